// The root's item queries through its ComponentOps: the dispatch to the blocks of the numbering,
// the root's own rectangles from its caches, roles, texts with the slot protocol, actions.
#include <cmath>

#include "platform/text/strings.h"
#include "platform/window/testing/recording_window.h"
#include "tests/main_window/fixture.h"

namespace ui::main_window_test {
namespace {

// The handlers are installed as plain functions, which can't capture the fixture, so they report
// through these variables. SetUp clears them, since they outlive each test.
thread_local u32 g_calls = 0;
thread_local u64 g_text_size = 0;
void count_call() { ++g_calls; }
// Shares g_calls with count_call, so a test that installs both sees one running total.
void take_text(const CountedText& t) {
  ++g_calls;
  g_text_size = t.size();
}

class QueriesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    g_calls = 0;
    g_text_size = 0;
  }
  // The rectangle starts zeroed, so a query that writes nothing reads back as an empty rectangle
  // and not as stray values.
  ItemRect rect(u32 i) {
    ItemRect r{};
    ops().item_rect(&r, root.ref(), i);
    return r;
  }
  u32 role(u32 i) { return ops().item_role(root.ref(), i); }
  u32 actions(u32 i) { return ops().item_actions(root.ref(), i); }
  // The action is passed by address and lives on this frame for the length of the call; the text
  // is empty for kinds that carry none.
  void act(u32 i, u32 kind, CountedText text = {}) {
    const ItemAction a{kind, std::move(text)};
    ops().item_action(root.ref(), i, &a);
  }
  // The text an item answers for a kind, or nullopt (the slot then must be untouched).
  std::optional<std::string> text(u32 i, u32 kind) {
    // The slot starts with a known text, so a query that answers false but still writes is caught.
    // The check runs on every miss, in whichever test calls this.
    CountedText slot = strings::from_slice("untouched");
    if (!ops().item_string_property(root.ref(), i, kind, &slot)) {
      EXPECT_EQ(slot.view(), "untouched");
      return std::nullopt;
    }
    return std::string(slot.view());
  }
  // A new solved cache in a cell, as a new solve would give it.
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
    // The binding goes first, so that a later read gives the planted values and does not solve
    // again over them. The value is then stored directly, which is why the dependents have to be
    // notified by hand.
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(values);
    runtime::notify_dependents(&cell.handle_word);
  }
};

TEST_F(QueriesTest, IndicesOutsideEveryBlockAnswerNothing) {
  // 967 is the first index past the last page, which starts at 944 and has 22 as its highest local
  // index here; 5 is a gap between the page area at 4 and the titles from 6.
  for (u32 i : {967u, 5000u, 5u}) {
    SCOPED_TRACE(i);
    const ItemRect r = rect(i);
    EXPECT_EQ(r.width, 0.0f);
    EXPECT_EQ(r.height, 0.0f);
    EXPECT_EQ(role(i), 0u);
    EXPECT_FALSE(text(i, 12));
    EXPECT_EQ(actions(i), 0u);
    act(i, 0);
  }
}

// The window's own rectangles come from its caches and its size; a page covers the page area.
TEST_F(QueriesTest, OwnRectanglesFollowTheCaches) {
  RootWindow& r = w();
  r.cells15_image_1.width.set(1000.0f);
  r.cells15_image_1.height.set(700.0f);
  // The cache holds position and length pairs. Item 3 takes the second pair, 210 and 10; item 4
  // takes the third, 230 and 770, which ends at the window's width of 1000.
  set_cache(r.layout_cache_002, {0, 200, 210, 10, 230, 770});
  const ItemRect window = rect(0);
  EXPECT_EQ(window.width, 1000.0f);
  EXPECT_EQ(window.height, 700.0f);
  EXPECT_EQ(rect(3).x, 210.0f);
  EXPECT_EQ(rect(3).width, 10.0f);
  EXPECT_EQ(rect(4).x, 230.0f);
  // A page's x is 0 although the page area starts at 230, because the page is placed relative to
  // that area.
  for (u32 page : {58u, 141u, 289u, 380u, 382u, 512u, 944u}) {
    SCOPED_TRACE(page);
    const ItemRect p = rect(page);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.width, 770.0f) << "the page area's width";
    EXPECT_EQ(p.height, rect(4).height);
  }
  EXPECT_EQ(rect(381).width, 0.0f) << "the list page's rows node";
  // Four values leave out the third pair, from which the pages take their width, so the query must
  // stop and not read past the end.
  set_cache(r.layout_cache_002, {0, 200, 210, 10});
  EXPECT_EQ(stop_kind_of([&] { rect(944); }), StopKind::index_out_of_bounds) << "a cache too short stops";
}

// Sizes that are not numbers pass through the rectangles as they are; nothing stops.
TEST_F(QueriesTest, NaNSizesPassThrough) {
  RootWindow& r = w();
  r.cells15_image_1.width.set(NAN);
  r.cells15_image_1.height.set(NAN);
  set_cache(r.layout_cache_002, {NAN, NAN, NAN, NAN, NAN, NAN});
  // NaN compares unequal to itself, so these checks need isnan and not EXPECT_EQ.
  EXPECT_TRUE(std::isnan(rect(0).width));
  EXPECT_TRUE(std::isnan(rect(4).height));
  EXPECT_TRUE(std::isnan(rect(944).width));
  w().section_a.float_003.set(NAN);
  // The condition is turned on before the conditional's instance is asked for, and the assert
  // below keeps an empty weak handle from being upgraded.
  w().section_a.conditional_1.condition.set(true);
  InstanceWeak text;
  ops().dynamic_instance(root.ref(), 3, 0, &text);
  ASSERT_FALSE(text.is_null());
  EXPECT_TRUE(std::isnan(text.upgrade().as<IfText1>().label.width.get())) << "the host's NaN width less 20";
}

TEST_F(QueriesTest, TheSideColumnItemsAnswerFromTheEntriesAndTheTrio) {
  RootWindow& r = w();
  r.embedded01_1.text.set(strings::from_slice("first"));
  EXPECT_EQ(text(24, 12), "first") << "the first entry's text item";
  EXPECT_FALSE(text(24, 11));
  EXPECT_FALSE(text(22, 12)) << "the entry's touch item";
  EXPECT_EQ(role(23), 5u);
  for (u32 i = 43; i <= 49; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(role(i), 0u);
    EXPECT_EQ(actions(i), 0u);
  }
  r.trio_1.width.set(150.0f);
  r.trio_1.height.set(30.0f);
  EXPECT_EQ(rect(44).width, 150.0f) << "the trio's children measure by the trio";
  // The trio's root (21) acts on kind 0 only.
  callbacks::set_plain_handler(r.trio_1.activate, &count_call);
  EXPECT_EQ(actions(21), 1u);
  // Kind 5 carries a text and is not among the trio's actions, so the handler must stay silent;
  // only the kind 0 call after it may raise the count.
  act(21, 5, strings::from_slice("x"));
  EXPECT_EQ(g_calls, 0u);
  act(21, 0);
  EXPECT_EQ(g_calls, 1u);
}

// The six titles show six texts of the global table, one numbering from 1: their byte lengths
// tell the texts apart.
TEST_F(QueriesTest, TitleAndPageTextsComeFromTheGlobalTable) {
  // Entry k belongs to item 6 + k, so item 8 must answer a text of 6 bytes.
  constexpr usize kLengths[6] = {10, 9, 6, 11, 7, 10};
  for (u32 k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const std::optional<std::string> t = text(6 + k, 12);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->size(), kLengths[k]);
    EXPECT_EQ(role(6 + k), 12u);
  }
  EXPECT_EQ(text(58 + 72, 12)->size(), 8u) << "RootSectionA's text item";
  EXPECT_EQ(text(289 + 80, 12)->size(), 8u) << "RootSectionB's text item";
  EXPECT_FALSE(text(58 + 71, 12)) << "the row around it";
}

TEST_F(QueriesTest, AnAnsweredTextReplacesTheSlotsText) {
  CountedText slot = strings::from_slice("a text held by the slot");
  // The scope opens after the slot has been filled, so it counts only the replacement. A net of -1
  // means the old text's block was freed and the new text took none.
  const memory::CounterScope texts;
  EXPECT_TRUE(ops().item_string_property(root.ref(), 6, 12, &slot));
  EXPECT_EQ(texts.delta_allocations(), -1) << "the slot's old text was released";
  EXPECT_EQ(slot.size(), 10u);
}

TEST_F(QueriesTest, SectionTriosAndFieldsAct) {
  RootSectionB& b = w().section_b;
  callbacks::set_plain_handler(b.trio_1.activate, &count_call);
  EXPECT_EQ(role(332), 1u);
  // The answer is a bit mask with one bit per action kind: 1 is bit 0, the trio's kind 0, and 0x20
  // is 1 << 5, the field's kind 5.
  EXPECT_EQ(actions(332), 1u);
  act(332, 5, strings::from_slice("x"));
  EXPECT_EQ(g_calls, 0u) << "kind 5 on a trio does nothing";
  act(332, 0);
  EXPECT_EQ(g_calls, 1u);
  callbacks::set_plain_handler(b.embedded04.set_text, &take_text);
  EXPECT_EQ(role(370), 16u);
  EXPECT_EQ(actions(370), 0x20u);
  act(370, 0);
  EXPECT_EQ(g_calls, 1u) << "kind 0 on the field does nothing";
  act(370, 5, strings::from_slice("typed"));
  EXPECT_EQ(g_calls, 2u);
  EXPECT_EQ(g_text_size, 5u);
  // The same on RootSectionA (its trios at 101-103, its field at 131).
  RootSectionA& a = w().section_a;
  callbacks::set_plain_handler(a.trio_3.activate, &count_call);
  EXPECT_EQ(actions(103), 1u);
  act(103, 0);
  // The count runs on from section B: one trio press, one text and now this press make 3.
  EXPECT_EQ(g_calls, 3u);
  EXPECT_EQ(actions(131), 0x20u);
  EXPECT_EQ(actions(132), 0u) << "the field's children carry no action";
}

TEST_F(QueriesTest, SectionRolesAndGeometry) {
  EXPECT_EQ(role(59), 13u) << "the list's root";
  EXPECT_EQ(role(63), 6u);
  EXPECT_EQ(role(64), 0u);
  RootSectionB& b = w().section_b;
  b.float_003.set(100.0f);
  // The second pair gives the frame its y of 5 and its height of 40. The width doesn't come from
  // this cache but from float_003: 100 plus twice 10 is 120.
  set_cache(b.layout_cache_001, {0, 0, 5, 40});
  const ItemRect frame = rect(289 + 40);
  EXPECT_EQ(frame.y, 5.0f);
  EXPECT_EQ(frame.width, 120.0f) << "the width plus twice the inset, in double";
  EXPECT_EQ(frame.height, 40.0f);
  EXPECT_EQ(rect(289 + 41).y, 0.0f) << "the clip lies at the column's origin";
}

TEST_F(QueriesTest, TheLastPageAnswersItsTexts) {
  RootSectionD& d = w().section_d;
  EXPECT_EQ(text(944 + 3, 12)->size(), 28u);
  EXPECT_EQ(text(944 + 19, 12)->size(), 20u) << "the first text in the box";
  GlobalStaticTexts& statics = *GlobalContext::of(w().self_ref.context).global_static_texts;
  // Changing the global cell after the window was built shows that the item reads the table when
  // asked and keeps no copy from its construction.
  statics.cell<3>().set(strings::from_slice("from the globals"));
  EXPECT_EQ(text(944 + 7, 12), "from the globals");
  d.cells10_string_2.text.set(strings::from_slice("cell"));
  EXPECT_EQ(text(944 + 4, 12), "cell");
  for (u32 local : {1u, 2u, 22u}) EXPECT_FALSE(text(944 + local, 12)) << local;
  EXPECT_FALSE(text(944 + 3, 11));
  EXPECT_FALSE(text(944 + 3, 13));
  EXPECT_EQ(role(944 + 3), 12u);
  EXPECT_EQ(role(945), 0u);
  // Local index 22 is the last of this page, so 966 is still inside the block although it has no
  // role.
  EXPECT_EQ(role(966), 0u);
  // Every column row has the column's width less the two margins and the same x.
  d.float_002.set(500.0f);
  // Fifteen position and length pairs, one for each local index from 1 to 15. Each position is the
  // one before plus its length, as in 10 + 20 = 30.
  set_cache(d.layout_cache_005, {0, 10, 10, 20, 30, 10, 40, 10, 50, 20, 70, 10, 80, 10, 90, 10, 100, 20, 120, 10,
                                 130, 10, 140, 10, 150, 10, 160, 20, 180, 10});
  for (u32 local = 1; local <= 15; ++local) {
    SCOPED_TRACE(local);
    EXPECT_EQ(rect(944 + local).width, 460.0f);
    EXPECT_EQ(rect(944 + local).x, rect(945).x);
  }
}

TEST_F(QueriesTest, WindowPortGivesTheContextsWindow) {
  const WindowPort* held = w().self_ref.context.window_slot().get();
  ASSERT_NE(held, nullptr);
  for (bool create : {false, true}) {
    SCOPED_TRACE(create);
    platform::testing::RecordingWindow other;
    // The slot starts with another window's port, so the check can't pass on a slot that was left
    // alone. The window is declared before the slot and therefore outlives the port held in it.
    OptionalWindowPort slot;
    slot.set(other.port());
    ops().window_port(root.ref(), create, &slot);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot.value().internals(), held->internals()) << "the slot's old port was replaced";
  }
}

}  // namespace
}  // namespace ui::main_window_test
