// The conditional text family over a host of its shape (a width cell and two box caches): what
// create installs, the bindings' values and fallbacks, the queries, and that two members share
// the width but not the cache.
#include <cmath>

#include "tests/support/kit_fixture.h"
#include "tests/support/stops.h"
#include "ui/components/small_parts/if_text.h"

namespace ui::kit_test {
namespace {

// These tags are never defined; they only select a site description. The specialisations have to
// stand in the template's own namespace and before the first use of IfText with the tag, which is
// why the test namespace is closed and reopened below.
struct TextA;
struct TextB;

// The node of a host's conditional element whose condition stays unbound (false): it never
// holds an instance; the walk visits nothing, the span is {0, 0} and the instance query leaves
// nothing in the out reference.
struct NeverShown {
  static WalkResult visit(ConditionalSlot&, u8, TreeVisitor) { return kWalkContinue; }
  static DynamicSpan span(ConditionalSlot& slot) { return conditional::span(slot); }
  static void instance(ConditionalSlot&, u64, InstanceWeak* out) { out->reset(); }
};

// A host of the family's shape: a width cell, two boxes' caches, two conditional elements whose
// nodes are its root's second and fourth children.
struct TextHost {
  EmptyItemRecord root_item;
  // The two plain items take child places 0 and 2, which puts the conditional elements at 1 and 3.
  // The sites' link numbers rely on this order.
  EmptyItemRecord before_a;
  EmptyItemRecord before_b;
  PropertyCell<f32> width;
  PropertyCell<CountedArray<f32>> box_a;
  PropertyCell<CountedArray<f32>> box_b;
  ConditionalSlot slot_a;
  ConditionalSlot slot_b;
  SelfRefBlock self_ref;

  using H = TextHost;
  using fields = kit::Fields<&H::root_item, &H::before_a, &H::before_b, &H::width, &H::box_a, &H::box_b, &H::slot_a,
                             &H::slot_b, &H::self_ref>;
  // The conditions never change, so there is nothing to refresh.
  static void no_refresh(H&) {}
  using dynamic_nodes = kit::DynamicNodes<tree::ElementNode<&H::slot_a, NeverShown, &no_refresh>,
                                          tree::ElementNode<&H::slot_b, NeverShown, &no_refresh>>;
  static constexpr auto item_tree() {
    return kit::item<&H::root_item>(kEmptyItemKind, kit::item<&H::before_a>(kEmptyItemKind), kit::node<&H::slot_a>(),
                                    kit::item<&H::before_b>(kEmptyItemKind), kit::node<&H::slot_b>());
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  TextHost() = default;
  // The declared destructor suppresses the implicit move constructor, and the fixture passes a
  // temporary host to the creating call, so the move has to be asked for.
  TextHost(TextHost&&) = default;
  // Release works from the fields list above, so a new member has to be added there as well.
  ~TextHost() { kit::release_fields(*this); }
};

}  // namespace
}  // namespace ui::kit_test

namespace ui {
// The first member stands as IfText1, the second as IfText7.
template <>
struct IfTextSite<kit_test::TextA> {
  using Owner = kit_test::TextHost;
  static constexpr auto width = &kit_test::TextHost::width;
  static constexpr auto cache = &kit_test::TextHost::box_a;
  static constexpr auto slot = &kit_test::TextHost::slot_a;
  static constexpr u32 link = 1;
  static constexpr tree::FixedText type_name{"IfText1"};
};
template <>
struct IfTextSite<kit_test::TextB> {
  using Owner = kit_test::TextHost;
  // The same width cell as the first member's; the cache, slot, link and type name are its own.
  static constexpr auto width = &kit_test::TextHost::width;
  static constexpr auto cache = &kit_test::TextHost::box_b;
  static constexpr auto slot = &kit_test::TextHost::slot_b;
  static constexpr u32 link = 3;
  static constexpr tree::FixedText type_name{"IfText7"};
};
}  // namespace ui

namespace ui::kit_test {
namespace {

using TextIfA = IfText<TextA>;
using TextIfB = IfText<TextB>;
// Moving a child in the host's tree without adjusting the link numbers fails here at compile time.
static_assert(link_matches_tree<TextA>() && link_matches_tree<TextB>());

class IfTextTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    host = tree::create_without_parent(TextHost{}, &tree::ops_of<TextHost>, context, [](InstanceHandle&) {});
    // Elements 0 and 1 name the entries that hold y and the height. Here 0 names entry 0, so y is
    // 0, and 3 names the last entry, so the height is 30. The second cache gives 40, which tells
    // the members apart.
    set_cache(h().box_a, {0, 3, 5, 30});
    set_cache(h().box_b, {0, 3, 7, 40});
    h().width.set(100.0f);
  }
  void TearDown() override {
    b.reset();
    a.reset();
    host.reset();
    KitTest::TearDown();
  }
  TextHost& h() { return host.as<TextHost>(); }
  template <class T>
  T& make(InstanceHandle& into) {
    // The handle is stored in the fixture before the reference is returned, and it keeps the
    // instance alive. Making another one into the same handle would drop the first, and references
    // to it with it.
    into = unwrap(T::create(h().self_ref.self));
    return into.as<T>();
  }
  // A new solved cache in a host cell, as a new solve would give it (readers are told).
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::span<const f32> values) {
    // The binding goes first, so that it cannot supply the value in place of the one written next.
    // That write goes straight to the field, so the dependents have to be notified by hand, and
    // only after the new value is in place.
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(values);
    runtime::notify_dependents(&cell.handle_word);
  }
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
    set_cache(cell, std::span<const f32>(values.begin(), values.size()));
  }
  static ItemRect rect(const InstanceHandle& t, u32 item) {
    ItemRect r{};
    // The call goes through the instance's operations table, so the same helper serves both
    // members and also checks that the table leads to the right function.
    t.operations()->item_rect(&r, t.ref(), item);
    return r;
  }

  InstanceHandle host;
  InstanceHandle a;
  InstanceHandle b;
};

TEST_F(IfTextTest, CreateFixesTheTextAndBindsTheRest) {
  Cells10StringRecord& l = make<TextIfA>(a).label;
  for (const u64* word : {&l.font_size.handle_word, &l.font_weight.handle_word, &l.text_option_1.handle_word,
                          &l.text.handle_word, &l.text_option_2.handle_word})
    EXPECT_TRUE(runtime::is_marked_constant(word));
  for (const u64* word : {&l.width.handle_word, &l.height.handle_word, &l.color.handle_word})
    EXPECT_FALSE(runtime::is_marked_constant(word));
  // This has to come before the first get of the width, because reading evaluates the binding and
  // clears the mark.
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
// The result is not clamped: a width of 0 gives -20. In the last case the exact result is
// -74375132. Floats of that size lie 8 apart, so it falls midway between -74375128 and -74375136,
// and the tie goes to the even significand, -74375136. Subtracting 10 twice in single precision
// would pass through -74375120 and end at -74375128.
TEST_P(IfTextWidth, IsTheHostWidthLessTwentyInDouble) {
  h().width.set(GetParam().host_width);
  EXPECT_EQ(make<TextIfA>(a).label.width.get(), GetParam().want);
  EXPECT_EQ(rect(a, 0).width, GetParam().want);
}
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
// In {2, 3, 11, 22} element 0 names entry 2, so y is 11, and element 1 names entry 3, so the
// height is 22. A negative or NaN name counts as 0: {7, NAN, 11, 22} has height 7, while its y
// names entry 7, past the end, and gets the fallback. Names are truncated: 2.7 reads entry 2,
// which holds 6, and 1.9 reads entry 1, which holds 2.7.
TEST_P(IfTextCache, HeightAndYGoThroughTheNamedEntries) {
  const CacheCase& c = GetParam();
  set_cache(h().box_a, c.cache);
  EXPECT_EQ(make<TextIfA>(a).label.height.get(), c.want_height);
  const ItemRect at = rect(a, 0);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.y, c.want_y);
  EXPECT_EQ(at.height, c.want_height);
}
INSTANTIATE_TEST_SUITE_P(
    IfText, IfTextCache,
    ::testing::Values(CacheCase{"entries_named", {2, 3, 11, 22}, 22, 11},
                      CacheCase{"negative_names_entry_0", {2, -3, 11, 22}, 2, 11},
                      CacheCase{"nan_names_entry_0", {7, NAN, 11, 22}, 7, kit::kCacheFallback},
                      CacheCase{"past_the_end_gives_the_fallback", {0, 5, 9, 8}, kit::kCacheFallback, 0},
                      CacheCase{"fraction_truncated", {1.9f, 2.7f, 6, 8}, 6, 2.7f}),
    [](const auto& info) { return std::string(info.param.name); });

// A name that points past the end gives a fallback, but a cache too short to hold the name itself
// stops. One element still lacks the height's name; an empty cache lacks the name for y too.
TEST_F(IfTextTest, ShortCachesStop) {
  make<TextIfA>(a);
  set_cache(h().box_a, {0});
  EXPECT_THROW(a.as<TextIfA>().label.height.get(), Stop) << "element 1 missing";
  set_cache(h().box_a, {});
  EXPECT_STOP(StopKind::index_out_of_bounds, rect(a, 0));
  EXPECT_EQ(rect(a, 1).height, 0.0f) << "another item reads nothing";
}

TEST_F(IfTextTest, HostGoneGivesTheFallbacks) {
  Cells10StringRecord& l = make<TextIfA>(a).label;
  // The text does not keep its host alive, while the fixture's handle keeps the text, so the label
  // reference stays valid. A missing host counts as width 0, hence -20 below.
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

TEST_F(IfTextTest, ColourFollowsTheFlagWithoutANewInstance) {
  // The reference is taken once and read under both settings, so the change has to come through
  // the colour's binding.
  Cells10StringRecord& l = make<TextIfA>(a).label;
  set_dark(false);
  EXPECT_EQ(argb_of(l.color.get()), TextIfA::kDark);
  set_dark(true);
  EXPECT_EQ(argb_of(l.color.get()), TextIfA::kLight);
  EXPECT_EQ(l.color.get().kind(), PaintKind::solid);
}

TEST_F(IfTextTest, QueriesOfTheOneItem) {
  make<TextIfA>(a);
  const ComponentOps& ops = *a.operations();
  EXPECT_EQ(ops.item_role(a.ref(), 0), 12u);
  EXPECT_EQ(ops.item_role(a.ref(), 1), 0u);

  // The scope opens before the text is allocated, so it counts both that allocation and its
  // release. The final zero holds only if the answering call frees the old text as it overwrites
  // the slot.
  memory::CounterScope texts;
  CountedText slot = strings::from_slice("held");
  // Each of these two queries is wrong in one argument, the property or the item; only item 0 with
  // property 12 gets an answer.
  EXPECT_FALSE(ops.item_string_property(a.ref(), 0, 11, &slot));
  EXPECT_FALSE(ops.item_string_property(a.ref(), 1, 12, &slot));
  EXPECT_EQ(slot.view(), "held") << "no answer leaves the slot";
  EXPECT_TRUE(ops.item_string_property(a.ref(), 0, 12, &slot));
  EXPECT_TRUE(slot.empty());
  EXPECT_EQ(texts.delta_allocations(), 0) << "the old text was released";

  ItemWeak link;
  ops.parent_link(a.ref(), &link);
  EXPECT_EQ(link.component.header(), host.header());
  EXPECT_EQ(link.index, h().self_ref.first_child + IfTextSite<TextA>::link);
}

TEST_F(IfTextTest, VerticalMaximumIsFiftyHorizontalIsTheMeasurement) {
  TextIfA& r = make<TextIfA>(a);
  const ComponentOps& ops = *a.operations();
  // The index is the orientation: 0 for horizontal, 1 for vertical.
  LayoutConstraints c[2]{};
  ops.layout_constraints(&c[0], a.ref(), 0);
  ops.layout_constraints(&c[1], a.ref(), 1);
  for (u32 o : {0u, 1u}) {
    SCOPED_TRACE(o);
    const LayoutConstraints m = kit::measure_text(r.label, o);
    // The expectation is measured from the same label, so it does not depend on font metrics; only
    // the vertical maximum is replaced by the fixed 50.
    EXPECT_EQ(c[o].max, o == 1 ? 50.0f : m.max);
    EXPECT_EQ(c[o].min, m.min);
    EXPECT_EQ(c[o].preferred, m.preferred);
    EXPECT_EQ(c[o].stretch, m.stretch);
  }
}

TEST_F(IfTextTest, MembersShareTheWidthNotTheCache) {
  Cells10StringRecord& la = make<TextIfA>(a).label;
  Cells10StringRecord& lb = make<TextIfB>(b).label;
  EXPECT_EQ(la.height.get(), 30.0f);
  EXPECT_EQ(lb.height.get(), 40.0f);
  // Cells that were never read are dirty from creation. Reading both widths here, like both
  // heights above, clears the marks, so that a mark seen later can only come from the change under
  // test.
  la.width.get();
  lb.width.get();
  set_cache(h().box_a, {0, 0, 1});
  EXPECT_EQ(la.height.binding()->dirty, 1);
  EXPECT_EQ(lb.height.binding()->dirty, 0) << "the other member's cache did not change";
  h().width.set(50.0f);
  // The marks are checked before the next get, which would clear them; the width then follows as
  // 50 - 20 = 30.
  EXPECT_EQ(la.width.binding()->dirty, 1);
  EXPECT_EQ(lb.width.binding()->dirty, 1);
  EXPECT_EQ(lb.width.get(), 30.0f);
  ItemWeak link;
  b.operations()->parent_link(b.ref(), &link);
  EXPECT_EQ(link.index, h().self_ref.first_child + IfTextSite<TextB>::link);
}

}  // namespace
}  // namespace ui::kit_test
