// The last page (RootSectionD) where the user sees it, at two page heights: each row of its
// column at the slot the column's cache gives it, the image, the box and the box's children in
// the slots their rows and the box give them, every item inside its row's slot; the two spacer
// rows as high as panel three's thumbs reach across their bars; each text item answering the text
// its own record holds. Positions are in page coordinates: an item's rectangle plus those of its
// ancestors in the window's item tree, up to the page's own element.
#include <array>
#include <ostream>

#include "tests/main_window/fixture.h"
#include "ui/main_window/root_names.h"
#include "ui/panels/embedded16/scroll_bars.h"

namespace ui::main_window_test {
namespace {

constexpr u32 kPage = 944;          // the page's own element; its items are 945 to 966
constexpr u32 kFirstItem = 945, kLastItem = 966;
constexpr u32 kNoParent = ~0u;
constexpr f32 kPadding = 20;        // the page column's padding on all four sides
constexpr f32 kBoxInner = 36 - 12;  // the 36-high box less its padding pair across the content row
constexpr f32 kPageWidth = 500;
constexpr u32 kRows = 15;
// The column rows that measure the nine page texts (text_2, 3, 5, 6, 7, 9, 10, 11, 12).
constexpr u32 kTextRows[9] = {2, 3, 5, 6, 7, 9, 10, 11, 12};

struct PageHeight {
  const char* name;
  f32 height;
};
void PrintTo(const PageHeight& p, std::ostream* os) { *os << p.name << " (" << p.height << ")"; }

class SectionDGeometryTest : public MainWindowTest, public ::testing::WithParamInterface<PageHeight> {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    names::page_width(d()).set(kPageWidth);
    names::page_height(d()).set(GetParam().height);
    const auto [data, count] = ops().static_tree(root.ref());
    nodes_ = static_cast<const TreeNode*>(data);
    ASSERT_GT(count, u64{kLastItem});
    parent_.fill(kNoParent);
    for (u32 n = kPage; n <= kLastItem; ++n)
      if (nodes_[n].is_item())
        for (u32 c = 0; c < nodes_[n].count; ++c) parent_[nodes_[n].first_child + c] = n;
  }

  RootSectionD& d() { return w().section_d; }
  ItemRect rect(u32 i) {
    ItemRect r{};
    ops().item_rect(&r, root.ref(), i);
    return r;
  }
  u32 parent(u32 i) const { return parent_[i]; }
  // Item i's rectangle moved by each of its ancestors below the page's element.
  ItemRect on_page(u32 i) {
    ItemRect r = rect(i);
    for (u32 a = parent(i); a != kPage && a != kNoParent; a = parent(a)) {
      const ItemRect up = rect(a);
      r.x += up.x;
      r.y += up.y;
    }
    return r;
  }
  // The page's child r: the column's row r.
  u32 row(u32 r) const { return nodes_[kPage].first_child + r; }
  // The page row that holds item i.
  u32 row_of(u32 i) const {
    while (parent(i) != kPage) i = parent(i);
    return i - nodes_[kPage].first_child;
  }
  // The item whose record is `record`.
  u32 item_of(const void* record) {
    for (u32 i = kFirstItem; i <= kLastItem; ++i)
      if (ops().item_at(root.ref(), i).item == record) return i;
    ADD_FAILURE() << "no item of the page shows this record";
    return kPage;
  }
  // The child of `holder` other than `not_this` (the holder has two).
  u32 other_child(u32 holder, u32 not_this) const {
    const TreeNode& n = nodes_[holder];
    return n.first_child == not_this ? n.first_child + 1 : n.first_child;
  }
  f32 column(u64 k) { return kit::cache_at(names::page_box(d()).cache, k); }
  // The slot the column gives row r: its cache pair along, the column less its padding across.
  ItemRect slot(u32 r) { return {kPadding, column(2 * u64{r}), kPageWidth - 2 * kPadding, column(2 * u64{r} + 1)}; }

 private:
  const TreeNode* nodes_ = nullptr;
  std::array<u32, kLastItem + 1> parent_{};
};

using Fixture = SectionDGeometryTest;

void expect_rect(const ItemRect& got, const ItemRect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.width, want.width);
  EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST_P(SectionDGeometryTest, EachRowOfTheColumnLiesInItsSlot) {
  for (u32 r = 0; r < kRows; ++r) {
    SCOPED_TRACE(r);
    expect_rect(on_page(row(r)), slot(r));
  }
  for (u32 k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(item_of(&names::page_text(d(), k)), row(kTextRows[k])) << "the row that measures the text shows it";
  }
}

// The items inside the rows: each at its holder's cache pair along the holder's axis; across it,
// the holder's whole extent, or (in the box's content row) the inner height somewhere inside the
// box. Holders come before what they hold.
struct Inner {
  const char* name;
  u32 (*item)(Fixture&);
  u32 (*holder)(Fixture&);
  CacheCell& (*cache)(RootSectionD&);
  u32 pair;
  bool vertical;  // the holder's axis
  f32 across;     // 0: the holder's whole extent; else this extent, inside the holder
};
u32 the_image(Fixture& f) { return f.item_of(&names::image_15(f.d())); }
u32 the_box(Fixture& f) { return f.item_of(&f.d().cells4_arrays_1); }
u32 the_touch(Fixture& f) { return f.item_of(&f.d().cells8_callbacks_1); }
u32 text_18(Fixture& f) { return f.item_of(&names::text_18(f.d())); }
u32 text_20(Fixture& f) { return f.item_of(&names::text_20(f.d())); }
u32 text_column(Fixture& f) { return f.parent(text_20(f)); }
u32 empty_21(Fixture& f) { return f.other_child(text_column(f), text_20(f)); }
u32 first_row(Fixture& f) { return f.row(0); }
u32 last_row(Fixture& f) { return f.row(kRows - 1); }
CacheCell& image_row(RootSectionD& d) { return names::image_row(d).cache; }
CacheCell& box_row(RootSectionD& d) { return names::box_row(d).cache; }
CacheCell& box_content(RootSectionD& d) { return names::box_content(d).cache; }
CacheCell& box_text(RootSectionD& d) { return names::box_text(d).cache; }

constexpr Inner kInner[] = {
    {"image", the_image, first_row, image_row, 0, false, 0},
    {"box", the_box, last_row, box_row, 0, false, 0},
    {"touch item over the box", the_touch, last_row, box_row, 0, false, 0},
    {"first box text", text_18, the_box, box_content, 0, false, kBoxInner},
    {"text column", text_column, the_box, box_content, 1, false, kBoxInner},
    {"second box text", text_20, text_column, box_text, 0, true, 0},
    {"plain cell under it", empty_21, text_column, box_text, 1, true, 0},
};

TEST_P(SectionDGeometryTest, TheImageTheBoxAndTheBoxsChildrenLieInTheirSlots) {
  for (const Inner& c : kInner) {
    SCOPED_TRACE(c.name);
    const ItemRect got = on_page(c.item(*this));
    const ItemRect in = on_page(c.holder(*this));
    CacheCell& cache = c.cache(d());
    const f32 at = kit::cache_at(cache, 2 * u64{c.pair}), size = kit::cache_at(cache, 2 * u64{c.pair} + 1);
    const auto [pos, len, other, other_len] = c.vertical ? std::array{got.y, got.height, got.x, got.width}
                                                         : std::array{got.x, got.width, got.y, got.height};
    const auto [base, other_base, holder_across] = c.vertical ? std::array{in.y, in.x, in.width}
                                                              : std::array{in.x, in.y, in.height};
    EXPECT_FLOAT_EQ(pos, base + at);
    EXPECT_FLOAT_EQ(len, size);
    if (c.across == 0) {
      EXPECT_FLOAT_EQ(other, other_base);
      EXPECT_FLOAT_EQ(other_len, holder_across);
    } else {
      EXPECT_FLOAT_EQ(other_len, c.across);
      EXPECT_GE(other, other_base);
      EXPECT_LE(other + other_len, other_base + holder_across);
    }
  }
}

TEST_P(SectionDGeometryTest, EveryItemLiesInsideItsRowsSlot) {
  constexpr f32 kSlack = 1e-3f;  // sums of f32 positions
  for (u32 i = kFirstItem; i <= kLastItem; ++i) {
    SCOPED_TRACE(i);
    const ItemRect r = on_page(i);
    const ItemRect s = slot(row_of(i));
    EXPECT_GE(r.y, s.y - kSlack);
    EXPECT_LE(r.y + r.height, s.y + s.height + kSlack);
    EXPECT_GE(r.x, s.x - kSlack);
    EXPECT_LE(r.x + r.width, s.x + s.width + kSlack);
  }
}

// Rows 4 and 13 are as high as panel three's thumbs reach across their bars: the far edge of a
// vertical bar's thumb, x plus width, whatever its thickness.
TEST_P(SectionDGeometryTest, TheSecondSpacerRowsAreAsHighAsTheThumbsFarEdge) {
  ItemRect thumb{};
  ops().item_rect(&thumb, root.ref(), 512 + tree::local_node<panel_three::kGroup1V.thumb>());
  ASSERT_GT(thumb.width, 0.0f);
  for (u32 r : {4u, 13u}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rect(row(r)).height, thumb.x + thumb.width);
    EXPECT_EQ(rect(row(r)).height, slot(r).height) << "the column gives the row that height";
  }
}

// Each item answers the text kind with the text its own record shows, and only the text items
// do; the text items take the text role, the image the image role, the others none.
TEST_P(SectionDGeometryTest, TextsAndRolesFollowTheItemsRecords) {
  u32 texts = 0;
  for (u32 i = kFirstItem; i <= kLastItem; ++i) {
    SCOPED_TRACE(i);
    const ItemPointer item = ops().item_at(root.ref(), i);
    CountedText slot;
    const bool is_text = item.kind == &kTextKind;
    ASSERT_EQ(ops().item_string_property(root.ref(), i, 12, &slot), is_text);
    if (is_text) {
      ++texts;
      EXPECT_EQ(slot.view(), static_cast<Cells10StringRecord*>(item.item)->text.get().view());
      EXPECT_EQ(ops().item_role(root.ref(), i), 12u);
    } else {
      EXPECT_EQ(ops().item_role(root.ref(), i), item.kind == &kImageKind ? 5u : 0u);
    }
  }
  EXPECT_EQ(texts, 11u) << "nine page texts and the two in the box";
}

INSTANTIATE_TEST_SUITE_P(Pages, SectionDGeometryTest,
                         ::testing::Values(PageHeight{"tall_enough", 900}, PageHeight{"too_short_for_the_column", 400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::main_window_test
