// The list rows on a started main window: the list page's repeater makes RepeatedRow11 rows over
// the second global record's model; they take the page's width and their places from its cache,
// their blocks appear with their conditions, their clicks reach the window's global records, and a
// reset of the model drops them.
#include "platform/models/vec_row_source.h"
#include "tests/main_window/fixture.h"
#include "tests/support/stops.h"

namespace ui::main_window_test {
namespace {

// Runs the list rows inside a started main window, where their width, places and current key come
// from the page and the global records. Setup fixes the page's width and layout cache by hand; a
// test then puts a model into the second global record and asks the root for the instances of
// dynamic node kListPage. Rows and blocks come back as weak references, so a test that needs one
// to stay alive has to hold the upgraded handle.
constexpr u32 kListPage = 68;  // the window's dynamic node of the list page's rows

class ListRowsRootTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    // The page's width and its row layout cache, as the page's own bindings would give them.
    RootSectionC& page = w().section_c;
    // The rows take this as their available width, and a row's header line is 24 less: 300 gives
    // 276.
    page.float_002.set(300.0f);
    // The binding has to go before the value is written, or a later evaluation could put a solved
    // cache over it. Assigning value directly tells no reader, hence the notification that
    // follows.
    runtime::remove_binding(&page.layout_cache_001.handle_word);
    page.layout_cache_001.value = CountedArray<f32>::from_values({2, 3, 40, 90, 130, 90});
    runtime::notify_dependents(&page.layout_cache_001.handle_word);
  }
  GlobalContext& g() { return GlobalContext::of(w().self_ref.context); }
  void set_model(std::initializer_list<ThreeStringRecord> rows) {
    g().global02->cell<1>().set(VecRowSource<ThreeStringRecord>::make(rows));
  }
  // Gives null when the window writes no instance for k, since an untouched weak reference
  // upgrades to nothing. The result is a strong count on the row.
  InstanceHandle row(u64 k) {
    InstanceWeak out;
    ops().dynamic_instance(root.ref(), kListPage, k, &out);
    return out.upgrade();
  }
  static ThreeStringRecord entry(std::string_view first, std::string_view second, i32 code) {
    return ThreeStringRecord(strings::from_slice(first), strings::from_slice(second), strings::from_slice(""), code);
  }
};

TEST_F(ListRowsRootTest, ThePageMakesARowPerModelRow) {
  // Row 1 has an empty first string and code 9, so it takes both fallback texts checked below: the
  // empty-detail text after the detail text, and the unknown-code text.
  set_model({entry("a", "k0", 1), entry("", "k1", 9)});
  EXPECT_EQ(ops().dynamic_span(root.ref(), kListPage).end, 2u);
  const InstanceHandle second = row(1);
  ASSERT_TRUE(second);
  // The component's type is settled here because the cast that follows relies on it.
  ASSERT_EQ(second.operations(), &kit::ops_of<RepeatedRow11>);
  RepeatedRow11& r = second.as<RepeatedRow11>();
  EXPECT_EQ(r.self_ref.parent.data(), &w().section_c);
  EXPECT_EQ(ops().row_index(root.ref()), kNotARow);
  EXPECT_EQ(second.operations()->row_index(second.ref()), 1u);
  RepeatedRow11Content& c = r.content;
  EXPECT_EQ(c.detail_line.text.get().view(),
            std::string(g().global_texts->text(RepeatedRow11Content::kDetailText).get().view()) +
                std::string(g().global_texts->text(RepeatedRow11Content::kDetailEmptyText).get().view()));
  EXPECT_EQ(c.code_text.get().view(), g().global_texts->text(RepeatedRow11Content::kUnknownCodeText).get().view());
  EXPECT_EQ(c.available_width.get(), 300.0f);
  EXPECT_EQ(c.header_line.width.get(), 276.0f);
  EXPECT_EQ(c.row_y.get(), 130.0f) << "the page's cache: element 0 names element 2, row 1 two further";
  ItemRect at{};
  second.operations()->item_rect(&at, second.ref(), 0);
  EXPECT_EQ(at.width, 300.0f);
  EXPECT_EQ(at.y, 130.0f);
  ItemWeak link;
  second.operations()->parent_link(second.ref(), &link);
  EXPECT_EQ(link.component.header(), root.header());
  EXPECT_EQ(link.index, w().section_c.self_ref.first_child) << "the page's node of its rows";
}

TEST_F(ListRowsRootTest, TheCurrentRowShowsItsBlocksAndItsClicksReachTheGlobals) {
  set_model({entry("a", "k0", 0), entry("b", "k1", 1)});
  // The current key is matched with an entry's second string, so "k1" makes row 1 current and
  // leaves row 0 not current.
  g().global02->cell<6>().set(strings::from_slice("k1"));
  g().global04->cell<6>().set(true);
  const InstanceHandle first = row(0);
  const InstanceHandle second = row(1);
  InstanceWeak out;
  second.operations()->dynamic_instance(second.ref(), 0, 0, &out);
  const InstanceHandle block = out.upgrade();
  ASSERT_TRUE(block) << "the current row's first block";
  first.operations()->dynamic_instance(first.ref(), 0, 0, &out);
  EXPECT_EQ(out.header(), block.header()) << "the other row is not current: the out reference keeps what it held";
  InstanceWeak indicator;
  block.operations()->dynamic_instance(block.ref(), 0, 0, &indicator);
  EXPECT_TRUE(indicator.is_alive()) << "the block's indicator";
  InstanceWeak action;
  first.operations()->dynamic_instance(first.ref(), 4, 0, &action);
  EXPECT_TRUE(action.is_alive()) << "row 0's code 0 shows its first action block";
  const ItemAction press{0, {}};
  // The click copies row 1's entry into the second global record: the key "k1" to cell 14, the
  // first string "b" to cell 13 and the code 1 to cell 2.
  second.operations()->item_action(second.ref(), 10, &press);
  EXPECT_EQ(g().global02->cell<14>().get().view(), "k1");
  EXPECT_EQ(g().global02->cell<13>().get().view(), "b");
  EXPECT_EQ(g().global02->cell<2>().get(), 1);
}

TEST_F(ListRowsRootTest, AResetDropsTheRowsAndTheirBlocks) {
  set_model({entry("a", "k0", 0), entry("b", "k1", 1)});
  g().global02->cell<6>().set(strings::from_slice("k0"));
  // A weak reference, so the test does not itself keep alive what the reset must free; the handle
  // from row(0) is gone at the end of the statement.
  const InstanceWeak kept = row(0).downgrade();
  InstanceWeak block;
  row(0).operations()->dynamic_instance(row(0).ref(), 0, 0, &block);
  ASSERT_TRUE(block.is_alive());
  set_model({});
  // Asking for the span brings the rows in line with the empty model, so it stands before the
  // checks that the old row and its block are gone.
  EXPECT_EQ(ops().dynamic_span(root.ref(), kListPage).end, 0u);
  EXPECT_FALSE(kept.is_alive());
  EXPECT_FALSE(block.is_alive());
  // The fixture's end checks that the window leaves nothing allocated.
}

TEST_F(ListRowsRootTest, ThePageCacheMustHoldItsFirstElement) {
  set_model({entry("a", "k0", 1)});
  RootSectionC& page = w().section_c;
  runtime::remove_binding(&page.layout_cache_001.handle_word);
  page.layout_cache_001.value = CountedArray<f32>();
  runtime::notify_dependents(&page.layout_cache_001.handle_word);
  // The row is made outside EXPECT_STOP, so this has to succeed with an empty cache; the stop
  // comes when row_y is read and looks up element 0.
  const InstanceHandle r = row(0);
  EXPECT_STOP(StopKind::index_out_of_bounds, r.as<RepeatedRow11>().content.row_y.get());
}

}  // namespace
}  // namespace ui::main_window_test
