// The conditional text family over a host of its shape (a width cell and two box caches): what
// create installs, the bindings' values and fallbacks, the queries, and that two members share
// the width but not the cache.
#include <cmath>

#include "tests/kit/fixture.h"
#include "ui/components/if_text.h"

namespace ui::kit_test {
namespace {

// The smallest host that a site can point into: both members read `width` through the same member
// pointer, while each takes its own box cache. The one-item tree and the zero rectangle only let
// it be created as an instance, as no test asks for its layout.
struct TextHost {
  PropertyCell<f32> width;
  PropertyCell<CountedArray<f32>> box_a;
  PropertyCell<CountedArray<f32>> box_b;
  SelfRefBlock self_ref;

  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 1, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kEmptyItemKind, 0}}}; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  TextHost() = default;
  TextHost(TextHost&&) = default;
  ~TextHost() { kit::release(width, box_a, box_b, self_ref); }
};

using TextA = IfText<IfTextSite<TextHost, &TextHost::width, &TextHost::box_a, 38, "IfText1">>;
using TextB = IfText<IfTextSite<TextHost, &TextHost::width, &TextHost::box_b, 75, "IfText7">>;
static_assert(tree::matches_row<TextA>("IfText1") && tree::matches_row<TextB>("IfText7"));

class IfTextTest : public KitTest {
 protected:
  void SetUp() override {
    // The first two elements of a box cache are indices into the same array: the y is read at the
    // index in element 0, the height at the index in element 1. So {0, 3, 5, 30} gives y 0 and
    // height 30, and box_b gives 40, which tells the two members apart.
    KitTest::SetUp();
    host = tree::create_without_parent(TextHost{}, &tree::ops_of<TextHost>, context, [](InstanceHandle&) {});
    set_cache(h().box_a, {0, 3, 5, 30});
    set_cache(h().box_b, {0, 3, 7, 40});
    h().width.set(100.0f);
  }
  // Handles go before the base tears down its context. Most tests leave b empty and
  // HostGoneGivesTheFallbacks has already reset host, so this relies on reset accepting an empty
  // handle.
  void TearDown() override {
    b.reset();
    a.reset();
    host.reset();
    KitTest::TearDown();
  }
  TextHost& h() { return host.as<TextHost>(); }
  // The handle in `into` keeps the instance alive; the reference returned is good only until that
  // handle is reset.
  template <class T>
  T& make(InstanceHandle& into) {
    into = unwrap(T::create(h().self_ref.self));
    return into.as<T>();
  }
  // A new solved cache in a host cell, as a new solve would give it (readers are told).
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::span<const f32> values) {
    // A binding left in place could compute over the value written next.
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(values);
    // The value was written straight into the cell, so dependents have to be told by hand;
    // otherwise a height already read would stay clean and keep its old value.
    runtime::notify_dependents(&cell.handle_word);
  }
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
    set_cache(cell, std::span<const f32>(values.begin(), values.size()));
  }
  // The rectangle starts zeroed, so an item that the query leaves alone reads as zero.
  static ItemRect rect(const InstanceHandle& t, u32 item) {
    ItemRect r{};
    t.operations()->item_rect(&r, t.ref(), item);
    return r;
  }

  InstanceHandle host;
  InstanceHandle a;
  InstanceHandle b;
};

TEST_F(IfTextTest, CreateFixesTheTextAndBindsTheRest) {
  Cells10StringRecord& l = make<TextA>(a).label;
  for (const u64* word : {&l.font_size.handle_word, &l.font_weight.handle_word, &l.text_option_1.handle_word,
                          &l.text.handle_word, &l.text_option_2.handle_word})
    EXPECT_TRUE(runtime::is_marked_constant(word));
  for (const u64* word : {&l.width.handle_word, &l.height.handle_word, &l.color.handle_word})
    EXPECT_FALSE(runtime::is_marked_constant(word));
  // This has to come before the first get on the width, since that get evaluates the binding and
  // clears the flag.
  EXPECT_EQ(l.width.binding()->dirty, 1) << "nothing is evaluated at creation";
  EXPECT_EQ(l.font_size.get(), 14.0f);
  EXPECT_EQ(l.font_weight.get(), 700);
  EXPECT_TRUE(l.text.get().empty());
  EXPECT_EQ(l.width.get(), 80.0f);
}

struct WidthCase {
  const char* name;
  f32 host_width;
  f32 want;
};
class IfTextWidth : public IfTextTest, public ::testing::WithParamInterface<WidthCase> {};
// The label's cell and the item rectangle must agree. Nothing is clamped: a host width of 0 gives
// -20.
TEST_P(IfTextWidth, IsTheHostWidthLessTwentyInDouble) {
  h().width.set(GetParam().host_width);
  EXPECT_EQ(make<TextA>(a).label.width.get(), GetParam().want);
  EXPECT_EQ(rect(a, 0).width, GetParam().want);
}
// Floats of the size in the last case lie 8 apart. The exact result, -74375132, is halfway between
// two of them and rounds to the even multiple, -74375136. Taking off 10 twice in single precision
// would round to -74375120 and then to -74375128.
INSTANTIATE_TEST_SUITE_P(IfText, IfTextWidth,
                         ::testing::Values(WidthCase{"hundred", 100, 80}, WidthCase{"three_hundred", 300, 280},
                                           WidthCase{"zero", 0, -20}, WidthCase{"negative", -5, -25},
                                           // one rounding of the double sum; two single-precision
                                           // steps would give -74375128
                                           WidthCase{"rounded_once", -74375112.0f, -74375136.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CacheCase {
  const char* name;
  std::vector<f32> cache;
  f32 want_height;  // through element 1
  f32 want_y;       // through element 0
};
class IfTextCache : public IfTextTest, public ::testing::WithParamInterface<CacheCase> {};
// The index is cut to a whole number before use. With {1.9, 2.7, 6, 8}, element 1 becomes 2 and
// the height is 6, while element 0 becomes 1 and the y is 2.7.
TEST_P(IfTextCache, HeightAndYGoThroughTheNamedEntries) {
  const CacheCase& c = GetParam();
  set_cache(h().box_a, c.cache);
  EXPECT_EQ(make<TextA>(a).label.height.get(), c.want_height);
  const ItemRect at = rect(a, 0);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.y, c.want_y);
  EXPECT_EQ(at.height, c.want_height);
}
// In the NaN case the height falls back to entry 0, which is 7; the same 7 is also the index for
// the y, and as it lies past four entries the y is the fallback.
INSTANTIATE_TEST_SUITE_P(
    IfText, IfTextCache,
    ::testing::Values(CacheCase{"entries_named", {2, 3, 11, 22}, 22, 11},
                      CacheCase{"negative_names_entry_0", {2, -3, 11, 22}, 2, 11},
                      CacheCase{"nan_names_entry_0", {7, NAN, 11, 22}, 7, kit::kCacheFallback},
                      CacheCase{"past_the_end_gives_the_fallback", {0, 5, 9, 8}, kit::kCacheFallback, 0},
                      CacheCase{"fraction_truncated", {1.9f, 2.7f, 6, 8}, 6, 2.7f}),
    [](const auto& info) { return std::string(info.param.name); });

// An index that points past the end gives a fallback, but a cache too short to hold the index
// itself stops.
TEST_F(IfTextTest, ShortCachesStop) {
  make<TextA>(a);
  set_cache(h().box_a, {0});
  EXPECT_THROW(a.as<TextA>().label.height.get(), Stop) << "element 1 missing";
  set_cache(h().box_a, {});
  // Caught by hand because the kind of stop is checked as well as the throw.
  try {
    rect(a, 0);
    ADD_FAILURE() << "no stop";
  } catch (const Stop& s) {
    EXPECT_EQ(s.kind(), StopKind::index_out_of_bounds);
  }
  EXPECT_EQ(rect(a, 1).height, 0.0f) << "another item reads nothing";
}

TEST_F(IfTextTest, HostGoneGivesTheFallbacks) {
  Cells10StringRecord& l = make<TextA>(a).label;
  // Only the host goes; `a` still holds the instance, so `l` stays valid. The width is then
  // computed from 0, hence 0 - 20 = -20.
  host.reset();
  EXPECT_EQ(l.width.get(), -20.0f);
  EXPECT_EQ(l.height.get(), 0.0f);
  const ItemRect at = rect(a, 0);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.y, 0.0f);
  EXPECT_EQ(at.width, -20.0f);
  EXPECT_EQ(at.height, 0.0f);
  ItemWeak link;
  a.operations()->parent_link(a.ref(), &link);
  EXPECT_TRUE(link.component.is_null()) << "no host: the out slot is left as it was";
}

// The constants run opposite to the flag: off gives kDark, on gives kLight. The same record is
// read both times, so the colour has to come from its binding being evaluated again.
TEST_F(IfTextTest, ColourFollowsTheFlagWithoutANewInstance) {
  Cells10StringRecord& l = make<TextA>(a).label;
  set_dark(false);
  EXPECT_EQ(argb_of(l.color.get()), TextA::kDark);
  set_dark(true);
  EXPECT_EQ(argb_of(l.color.get()), TextA::kLight);
  EXPECT_EQ(l.color.get().kind(), PaintKind::solid);
}

TEST_F(IfTextTest, QueriesOfTheOneItem) {
  make<TextA>(a);
  const ComponentOps& ops = *a.operations();
  EXPECT_EQ(ops.item_role(a.ref(), 0), 12u);
  EXPECT_EQ(ops.item_role(a.ref(), 1), 0u);

  // Opened before "held" is made, so the count covers both its allocation and its release when the
  // answer replaces it.
  memory::CounterScope texts;
  CountedText slot = strings::from_slice("held");
  // First the right item with a wrong kind, then the right kind with a wrong item; only item 0
  // with kind 12 is answered.
  EXPECT_FALSE(ops.item_string_property(a.ref(), 0, 11, &slot));
  EXPECT_FALSE(ops.item_string_property(a.ref(), 1, 12, &slot));
  EXPECT_EQ(slot.view(), "held") << "no answer leaves the slot";
  EXPECT_TRUE(ops.item_string_property(a.ref(), 0, 12, &slot));
  EXPECT_TRUE(slot.empty());
  EXPECT_EQ(texts.delta_allocations(), 0) << "the old text was released";

  ItemWeak link;
  ops.parent_link(a.ref(), &link);
  EXPECT_EQ(link.component.header(), host.header());
  EXPECT_EQ(link.index, h().self_ref.first_child + 38);
}

TEST_F(IfTextTest, VerticalMaximumIsFiftyHorizontalIsTheMeasurement) {
  TextA& r = make<TextA>(a);
  const ComponentOps& ops = *a.operations();
  LayoutConstraints c[2]{};
  ops.layout_constraints(&c[0], a.ref(), 0);
  ops.layout_constraints(&c[1], a.ref(), 1);
  // Only the maximum for orientation 1 is replaced by 50; every other field compared comes from
  // measuring the label.
  for (u32 o : {0u, 1u}) {
    SCOPED_TRACE(o);
    const LayoutConstraints m = kit::measure_text(r.label, o);
    EXPECT_EQ(c[o].max, o == 1 ? 50.0f : m.max);
    EXPECT_EQ(c[o].min, m.min);
    EXPECT_EQ(c[o].preferred, m.preferred);
    EXPECT_EQ(c[o].stretch, m.stretch);
  }
}

TEST_F(IfTextTest, MembersShareTheWidthNotTheCache) {
  Cells10StringRecord& la = make<TextA>(a).label;
  Cells10StringRecord& lb = make<TextB>(b).label;
  EXPECT_EQ(la.height.get(), 30.0f);
  EXPECT_EQ(lb.height.get(), 40.0f);
  // These reads, like the two heights above, evaluate the bindings and clear their dirty flags.
  // Without them the flags would still be 1 from creation, and the checks below would prove
  // nothing about the changes.
  la.width.get();
  lb.width.get();
  set_cache(h().box_a, {0, 0, 1});
  EXPECT_EQ(la.height.binding()->dirty, 1);
  EXPECT_EQ(lb.height.binding()->dirty, 0) << "the other member's cache did not change";
  h().width.set(50.0f);
  EXPECT_EQ(la.width.binding()->dirty, 1);
  EXPECT_EQ(lb.width.binding()->dirty, 1);
  EXPECT_EQ(lb.width.get(), 30.0f);
  ItemWeak link;
  b.operations()->parent_link(b.ref(), &link);
  EXPECT_EQ(link.index, h().self_ref.first_child + 75);
}

}  // namespace
}  // namespace ui::kit_test
