// The shared width, position and larger-of closures: their sums in double precision, the NaN
// rules, what they answer while the owner is gone, and the cells they follow; and the curves
// along which the shared animation parameter closures move a colour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/timers/clock.h"
#include "runtime/tree/make_ops.h"
#include "tests/properties/fixture.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "ui/kit/kit.h"

namespace ui::kit_test {
namespace {

// --- The two arithmetic rules ----------------------------------------------------------------

struct InsetCase {
  // Becomes the last part of the test's name through the lambda at the instantiation, so it must
  // be unique within the suite and hold only letters, digits and underscores.
  const char* name;
  f32 width;
  f32 want;
};

class WidthLess28 : public ::testing::TestWithParam<InsetCase> {};

TEST_P(WidthLess28, SubtractsTwoInsetsInDoublePrecision) {
  const InsetCase& c = GetParam();
  const f32 got = kit::width_less_28(c.width);
  // A NaN compares unequal to everything, itself included, so an equality check could not pass for
  // that case.
  if (std::isnan(c.want)) {
    EXPECT_TRUE(std::isnan(got));
  } else {
    EXPECT_EQ(got, c.want);
  }
}

constexpr f32 kInf = std::numeric_limits<f32>::infinity();

// Both roundings of the large case are ties. Below 2^26 single precision values lie 4 apart:
// 67108872 - 14 = 67108858 goes to the even neighbour 67108856, and 67108856 - 14 = 67108842 goes
// to 67108840.
INSTANTIATE_TEST_SUITE_P(
    Kit, WidthLess28,
    ::testing::Values(InsetCase{"popup_340", 340, 312}, InsetCase{"popup_420", 420, 392},
                      InsetCase{"zero", 0, -28}, InsetCase{"fraction", 100.25f, 72.25f},
                      // 67108872 - 14 - 14 in single precision rounds twice, to 67108840; in
                      // double precision the sum is exact and narrows to 67108844.
                      InsetCase{"large_width_rounds_once", 67108872.0f, 67108844.0f},
                      InsetCase{"nan_passes", NAN, NAN}, InsetCase{"infinity_passes", kInf, kInf}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaxCase {
  const char* name;
  f32 first;
  f32 second;
  f32 want;
};

class MaxIgnoringNan : public ::testing::TestWithParam<MaxCase> {};

TEST_P(MaxIgnoringNan, IgnoresANanAndKeepsTheFirstOnATie) {
  const MaxCase& c = GetParam();
  const f32 got = kit::max_ignoring_nan(c.first, c.second);
  // A NaN is wanted only when both arguments are NaN; with one NaN the other argument has to come
  // back.
  if (std::isnan(c.want)) {
    EXPECT_TRUE(std::isnan(got));
    return;
  }
  EXPECT_EQ(got, c.want);
  // Equality treats -0.0 and 0.0 as the same value, so the sign bit is what shows which argument
  // was returned on a tie. The two zero cases differ only in argument order, and the first has to
  // win in both.
  EXPECT_EQ(std::signbit(got), std::signbit(c.want));
}

INSTANTIATE_TEST_SUITE_P(Kit, MaxIgnoringNan,
                         ::testing::Values(MaxCase{"second_larger", 1, 2, 2}, MaxCase{"first_larger", 2, 1, 2},
                                           MaxCase{"nan_first", NAN, 3, 3}, MaxCase{"nan_second", 3, NAN, 3},
                                           MaxCase{"both_nan", NAN, NAN, NAN},
                                           MaxCase{"negative_zero_first", -0.0f, 0.0f, -0.0f},
                                           MaxCase{"positive_zero_first", 0.0f, -0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The closures on records ---------------------------------------------------------------------

// An owner shaped like the main window: its window item first.
struct OwnerWindow {
  Cells15ImageRecord root_item;
  SelfRefBlock self_ref;

  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 1, 0)};
  // A function and not a constant like the tree, because offsetof needs the complete type: inside
  // a member function body the class counts as complete, in a static member's initialiser it does
  // not.
  static constexpr std::array<ItemTableEntry, 1> item_entries() {
    return {{{&kWindowItemKind, offsetof(OwnerWindow, root_item)}}};
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  OwnerWindow() = default;
  OwnerWindow(OwnerWindow&&) = default;
  ~OwnerWindow() { kit::release(root_item, self_ref); }

  static InstanceHandle make(const ContextRef& context, f32 width, f32 height) {
    return tree::create_without_parent(OwnerWindow{}, &tree::ops_of<OwnerWindow>, context, [&](InstanceHandle& h) {
      kit::set(h.as<OwnerWindow>().root_item.width, width);
      kit::set(h.as<OwnerWindow>().root_item.height, height);
    });
  }
};

// A popup over that owner, with one cell per shared closure.
struct SharedPopup {
  Cells15ImageRecord root_item;
  PropertyCell<f32> inner_width;  // bind_01
  PropertyCell<f32> popup_x;      // bind_05
  PropertyCell<f32> popup_y;      // bind_02
  // make leaves this cell and the next without a value or binding; a test writes them itself to
  // drive text_width.
  PropertyCell<f32> text_h_field5;
  PropertyCell<f32> text_h_field3;
  PropertyCell<f32> text_width;   // bind_03 over the two cells above
  PropertyCell<f32> row_width;    // twin_width
  ParentedSelfRefBlock self_ref;

  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 1, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() {
    return {{{&kWindowItemKind, offsetof(SharedPopup, root_item)}}};
  }
  static u32 holding_index(void*) { return 0; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  SharedPopup() = default;
  SharedPopup(SharedPopup&&) = default;
  ~SharedPopup() {
    // The list is written by hand and names each field of the record, so a field added above has
    // to be added here too.
    kit::release(root_item, inner_width, popup_x, popup_y, text_h_field5, text_h_field3, text_width, row_width,
                 self_ref);
  }

  static InstanceHandle make(const InstanceHandle& owner, f32 width, f32 height) {
    // The owner is passed as a weak handle, so the popup does not keep it alive. The tests for a
    // gone owner depend on this: clearing their one handle must really end it.
    return unwrap(kit::create<SharedPopup, OwnerWindow>(owner.downgrade(), [&](const kit::Install& in, SharedPopup& r) {
      kit::set(r.root_item.width, width);
      kit::set(r.root_item.height, height);
      in.bind(r.inner_width, &SharedBinding::bind_01<SharedPopup>);
      in.bind(r.popup_x, &SharedBinding::bind_05<SharedPopup>);
      in.bind(r.popup_y, &SharedBinding::bind_02<SharedPopup>);
      in.bind(r.text_width, &SharedBinding::bind_03<&SharedPopup::text_h_field5, &SharedPopup::text_h_field3>);
      in.bind(r.row_width, &SharedBinding::twin_width<SharedPopup>);
    }));
  }
};
// Most closures bound above are given just the record type and no cell, so they rely on the window
// item being the record's first field. Putting another field ahead of root_item is stopped here at
// compile time.
static_assert(kit::LeadsWithWindowItem<SharedPopup> && kit::LeadsWithWindowItem<OwnerWindow>);

class SharedBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { context = RootWindowGlobals::init_globals(InstanceWeak{}); }
  void TearDown() override {
    // The handles and the context have to go before the count is checked, since anything they
    // still held would show up as a difference.
    owner = {};
    popup = {};
    context.reset();
    EXPECT_EQ(counters.delta_allocations(), 0) << "allocations left behind";
  }
  SharedPopup& rec() { return popup.as<SharedPopup>(); }

  // Counts from the fixture's construction, before SetUp allocates anything, so what the context
  // takes is part of the balance too.
  memory::CounterScope counters;
  ContextRef context;
  InstanceHandle owner;
  InstanceHandle popup;
};

TEST_F(SharedBindingTest, WidthsFollowTheirOwnRecordAndTheOwner) {
  owner = OwnerWindow::make(context, 400, 300);
  popup = SharedPopup::make(owner, 340, 220);
  EXPECT_EQ(rec().inner_width.get(), 312) << "the popup's own width less 28";
  EXPECT_EQ(rec().row_width.get(), 372) << "the owner's width less 28";
  rec().root_item.width.set(420.0f);
  EXPECT_EQ(rec().inner_width.get(), 392);
  // The flag is looked at before the next get, because a get would evaluate a dirty binding again
  // and hide that the popup's own width had marked it.
  EXPECT_EQ(rec().row_width.binding()->dirty, 0) << "the twin width reads only the owner";
  owner.as<OwnerWindow>().root_item.width.set(500.0f);
  EXPECT_EQ(rec().row_width.get(), 472);
}

TEST_F(SharedBindingTest, APopupIsCentredOverItsOwnerAndOverTheOriginOnceTheOwnerIsGone) {
  owner = OwnerWindow::make(context, 800, 600);
  popup = SharedPopup::make(owner, 340, 220);
  // 400 - 170 = 230 across and, below, 300 - 110 = 190 down.
  EXPECT_EQ(rec().popup_x.get(), 800 * 0.5f - 340 * 0.5f);
  EXPECT_EQ(rec().popup_y.get(), 600 * 0.5f - 220 * 0.5f);
  owner.as<OwnerWindow>().root_item.height.set(700.0f);
  EXPECT_EQ(rec().popup_y.get(), 700 * 0.5f - 220 * 0.5f) << "the owner's height is a dependency";
  // Only the owner's height changed, and the horizontal position does not read it, so this binding
  // must stay unmarked.
  EXPECT_EQ(rec().popup_x.binding()->dirty, 0);

  owner = {};
  // With the owner gone its half counts as 0, which leaves minus half of the popup's own size: 0 -
  // 300 * 0.5 = -150 and 0 - 200 * 0.5 = -100. New sizes are written so that the positions cannot
  // be the ones read earlier.
  rec().root_item.width.set(300.0f);
  rec().root_item.height.set(200.0f);
  EXPECT_EQ(rec().popup_x.get(), -150);
  EXPECT_EQ(rec().popup_y.get(), -100);
}

TEST_F(SharedBindingTest, TheTwinWidthOfAGoneOwnerIsMinus28) {
  owner = OwnerWindow::make(context, 400, 300);
  popup = SharedPopup::make(owner, 340, 220);
  owner = {};
  // The first read in this test comes after the owner has gone, so the width it would have given
  // counts as 0, and 0 - 28 = -28.
  EXPECT_EQ(rec().row_width.get(), -28);
}

TEST_F(SharedBindingTest, TheLargerOfTwoCellsFollowsBoth) {
  owner = OwnerWindow::make(context, 400, 300);
  popup = SharedPopup::make(owner, 340, 220);
  rec().text_h_field5.set(10.0f);
  rec().text_h_field3.set(NAN);
  EXPECT_EQ(rec().text_width.get(), 10) << "a NaN is ignored";
  // This write and the next each change a different cell and make it the larger one, 12 over 10
  // and then 20 over 12, so a missing dependency on either would leave the old result.
  rec().text_h_field3.set(12.0f);
  EXPECT_EQ(rec().text_width.get(), 12);
  rec().text_h_field5.set(20.0f);
  EXPECT_EQ(rec().text_width.get(), 20);
}

// --- The animation parameter closures ---------------------------------------------------------

// A colour that follows its target cell through the animation of one parameter closure.
struct Faded {
  PropertyCell<Color> target;
  PropertyCell<Color> shown;
};
// Reads the target through its cell, so that a later write to target reaches the animated cell as
// a change.
Color faded_target(InstanceHandle self) { return self.as<Faded>().target.get(); }

struct CurveCase {
  const char* name;
  ClosureBindingBox::Closure<AnimationParams> params;
  int quarter, half, three_quarters;  // alpha after 37, 75 and 112 ms
};

class ParameterCurve : public ::testing::TestWithParam<CurveCase> {
 protected:
  // The component is a local of the test body, so it has already been released when this check
  // runs.
  void TearDown() override { EXPECT_EQ(counters.delta_allocations(), 0) << "allocations left behind"; }
  memory::CounterScope counters;
  // Time starts at 0 and moves only when the test advances it, so the sampled values do not depend
  // on how fast the test runs.
  platform::clock::ManualClockScope clock{0};
};

// An alpha fade from 0xFF to 0x5E sampled at about a quarter, half and three quarters of 150 ms;
// after 150 ms every record has reached the target.
TEST_P(ParameterCurve, FadesTheAlphaAlongTheRecordsCurve) {
  const CurveCase& c = GetParam();
  InstanceHandle h = testing_support::make_component<Faded>();
  Faded& f = h.as<Faded>();
  f.target.set(Color::from_argb(0xFFFFFFFF));
  // Both closures get weak handles to the component that owns the cell. Strong ones would make the
  // component hold itself alive, and the allocation check would fail.
  properties::install_animation(&f.shown, {&faded_target, h.downgrade()}, {c.params, h.downgrade()});
  ASSERT_EQ(f.shown.get().to_argb(), 0xFFFFFFFFu) << "the first value shows at once";
  f.target.set(Color::from_argb(0x5EFFFFFF));
  // The read is needed, not just a check: without it the fade would begin at the first sample and
  // all the later values would be late.
  EXPECT_EQ(int{f.shown.get().alpha}, 0xFF) << "the fade starts at this read";
  // A quarter and three quarters of 150 ms are 37.5 and 112.5, cut to whole milliseconds.
  const std::pair<u64, int> samples[] = {{37, c.quarter}, {75, c.half}, {112, c.three_quarters}, {150, 0x5E}};
  u64 now = 0;
  for (const auto& [at, alpha] : samples) {
    // The clock takes a step and not a point in time, so the samples turn into steps of 37, 38, 37
    // and 38 ms.
    platform::clock::advance_ms(at - now);
    now = at;
    EXPECT_EQ(int{f.shown.get().alpha}, alpha) << at << " ms";
  }
}

// The linear values follow from the fall of 161, from 255 to 94: after 37 ms 255 - 161 * 37 / 150
// = 215.3, shown as 215; after 75 ms 174.5, shown as 175; after 112 ms 134.8, shown as 135. The
// eased curve drops faster at first, already 65 at the first sample against 40.
INSTANTIATE_TEST_SUITE_P(Kit, ParameterCurve,
                         ::testing::Values(CurveCase{"eased_record_01", &SharedBinding::const_record_01, 190, 126, 101},
                                           CurveCase{"linear_record_03", &SharedBinding::const_record_03, 215, 175, 135}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::kit_test
