// IfPart02, IfPart03 and IfPair1: created from a live ConditionalTrio, their bindings follow the
// trio's cells; with the trio gone they answer their fallbacks; their item operations through
// their ComponentOps tables; their drop returns every allocation.
#include "platform/window/metrics.h"
#include "tests/support/kit_fixture.h"

namespace ui::kit_test {
namespace {

// The child under test is owned by the fixture and has only a weak link to the trio in the host.
// Either can therefore go first, which lets a test drop the host and read the child's fallbacks.
class TrioChildTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    host = TrioHost::make(context);
  }
  void TearDown() override {
    child.reset();
    host.reset();
    KitTest::TearDown();
  }
  ConditionalTrio& trio() { return host.as<TrioHost>().trio; }
  // Counts on the host's header while pointing at the trio inside the host's record, so it is the
  // host's release that ends it.
  InstanceWeak parent() { return InstanceWeak::make(host.header(), &trio()); }
  template <class C>
  C& make() {
    // Replaces the earlier child, so a reference from a previous make() ends here.
    child = unwrap(C::create(parent()));
    return child.as<C>();
  }
  ItemRect rect(u32 item) {
    ItemRect r{};
    child.operations()->item_rect(&r, child.ref(), item);
    return r;
  }
  // Replaces the trio's solved row by a fixture cache, as a new solve would (the binding goes, the
  // value changes, its readers are told).
  void set_row_cache(std::initializer_list<f32> values) {
    PropertyCell<CountedArray<f32>>& cell = trio().row_cache;
    // With the binding left in place a read could solve the row again and overwrite the fixture's
    // numbers. The value is then written past set(), so the readers have to be told by hand.
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(values);
    runtime::notify_dependents(&cell.handle_word);
  }

  platform::clock::ManualClockScope clock{1000};
  InstanceHandle host;
  InstanceHandle child;
};

// --- IfPart02 -----------------------------------------------------------------------------------

TEST_F(TrioChildTest, IfPart02HeightAndRectFollowTheTrio) {
  IfPart02& r = make<IfPart02>();
  // The icon is 10 lower than the trio: 30 gives 20, and 40 gives 30.
  EXPECT_EQ(r.icon.height.get(), 20.0f);
  trio().height.set(40.0f);
  EXPECT_EQ(r.icon.height.get(), 30.0f);
  // Element 0 holds 6, and element 6 holds 11, which becomes x. Below, 9 points past the eight
  // elements and gives the fallback 0, while an empty cache has no element 0 to read and stops.
  set_row_cache({6, 7, 0, 0, 0, 0, 11, 12});
  const ItemRect at = rect(0);
  EXPECT_EQ(at.x, 11.0f) << "element 6, named by element 0";
  EXPECT_EQ(at.y, IfPart02::kIconY);
  EXPECT_EQ(at.width, 20.0f);
  EXPECT_EQ(at.height, 30.0f);
  set_row_cache({9, 7, 0, 0, 0, 0, 11, 12});
  EXPECT_EQ(rect(0).x, 0.0f) << "an element number past the end answers the fallback";
  set_row_cache({});
  EXPECT_THROW(rect(0), Stop) << "a cache without element 0";
  EXPECT_EQ(rect(1).width, 0.0f);
}

TEST_F(TrioChildTest, IfPart02ImageIsOneValueWithTheTriosIcon) {
  IfPart02& r = make<IfPart02>();
  EXPECT_NE(r.icon.image.binding(), nullptr) << "linked both ways";
  // First the trio's side is written and the icon read, then the other way round, so each
  // direction of the link is exercised.
  trio().icon.set(Image::size_only(24, 16));
  EXPECT_EQ(images::natural_size(r.icon.image.get()).width, 24u);
  r.icon.image.set(Image::size_only(8, 8));
  EXPECT_EQ(images::natural_size(trio().icon.get()).height, 8u);
  EXPECT_TRUE(runtime::is_marked_constant(&r.icon.width.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&r.icon.cell_5.handle_word));
  EXPECT_FALSE(runtime::is_marked_constant(&r.icon.image.handle_word)) << "a linked cell holds a binding";
}

TEST_F(TrioChildTest, IfPart02QueriesAndParentLink) {
  make<IfPart02>();
  const ComponentOps& ops = *child.operations();
  EXPECT_EQ(ops.item_role(child.ref(), 0), 5u);
  EXPECT_EQ(ops.item_role(child.ref(), 1), 0u);
  CountedText out;
  EXPECT_FALSE(ops.item_string_property(child.ref(), 0, 0, &out));
  ItemWeak link;
  ops.parent_link(child.ref(), &link);
  EXPECT_EQ(link.component.header(), host.header());
  EXPECT_EQ(link.index, trio().self_ref.first_child + 5);
  // Orientation 0 is fixed at both ends by the icon's width of 20. Orientation 1 takes its minimum
  // from the height, 30 - 10, and leaves the maximum elsewhere.
  LayoutConstraints c{};
  ops.layout_constraints(&c, child.ref(), 0);
  EXPECT_EQ(c.max, 20.0f);
  EXPECT_EQ(c.min, 20.0f);
  ops.layout_constraints(&c, child.ref(), 1);
  EXPECT_EQ(c.min, 20.0f);
  EXPECT_NE(c.max, 20.0f);
}

TEST_F(TrioChildTest, IfPart02WithTheTrioGone) {
  IfPart02& r = make<IfPart02>();
  ItemWeak link;
  // A mark that parent_link must leave alone when there is no parent to write.
  link.index = 77;
  host.reset();
  // The trio's height falls back to 0 and the 10 still comes off, hence -10.
  EXPECT_EQ(r.icon.height.get(), -10.0f);
  const ItemRect at = rect(0);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.height, -10.0f);
  child.operations()->parent_link(child.ref(), &link);
  EXPECT_EQ(link.index, 77u) << "out value unchanged";
}

// --- IfPart03 -----------------------------------------------------------------------------------

TEST_F(TrioChildTest, IfPart03FollowsTheTriosTextHeightAndRow) {
  IfPart03& r = make<IfPart03>();
  trio().text.set(strings::from_slice("Label"));
  EXPECT_EQ(r.label.text.get().view(), "Label");
  EXPECT_EQ(r.label.height.get(), 20.0f);
  // Element 2 holds 8 and leads to x 50; element 3 holds 9 and leads to width 60. With 40 in
  // element 3 the lookup runs past the ten elements and answers 0.
  set_row_cache({6, 7, 8, 9, 0, 0, 0, 0, 50, 60});
  const ItemRect at = rect(0);
  EXPECT_EQ(at.x, 50.0f);
  EXPECT_EQ(at.width, 60.0f);
  EXPECT_EQ(at.y, IfPart03::kLabelY);
  EXPECT_EQ(at.height, 20.0f);
  EXPECT_EQ(r.label.width.get(), 60.0f);
  set_row_cache({6, 7, 8, 40, 0, 0, 0, 0, 50, 60});
  EXPECT_EQ(r.label.width.get(), 0.0f);
  set_row_cache({6, 7, 8});
  EXPECT_THROW(r.label.width.get(), Stop) << "index 3 past a cache of three";
  const WindowPort port = window::window_of(context);
  window::set_text_size(port.internals(), 20.0f);
  // Read between the two changes, so the second text size has to invalidate a value that was
  // already computed.
  EXPECT_EQ(r.label.font_size.get(), static_cast<f32>(20.0 * IfPart03::kTitleFontFactor));
  window::set_text_size(port.internals(), 24.0f);
  EXPECT_EQ(r.label.font_size.get(), static_cast<f32>(24.0 * IfPart03::kTitleFontFactor)) << "follows the window";
  EXPECT_EQ(child.operations()->item_role(child.ref(), 0), 0u);
}

TEST_F(TrioChildTest, IfPart03ColourAnimatesTowardsTheTriosTextPaint) {
  IfPart03& r = make<IfPart03>();
  trio().text_paint.set(kit::solid(0xFF000000));
  EXPECT_EQ(argb_of(r.label.color.get()), 0xFF000000u) << "the first read shows the target";
  trio().text_paint.set(kit::solid(0xFFFFFFFF));
  // This read takes up the new target and starts the animation at the present time, so the half
  // duration below counts from here; a further full duration then takes it past its end.
  EXPECT_EQ(argb_of(r.label.color.get()), 0xFF000000u) << "the animation starts where it stood";
  platform::clock::advance_ms(SharedBinding::kParamsA.duration_ms / 2);
  const u32 halfway = argb_of(r.label.color.get());
  EXPECT_NE(halfway, 0xFF000000u);
  EXPECT_NE(halfway, 0xFFFFFFFFu);
  platform::clock::advance_ms(SharedBinding::kParamsA.duration_ms);
  EXPECT_EQ(argb_of(r.label.color.get()), 0xFFFFFFFFu);
}

TEST_F(TrioChildTest, IfPart03WithTheTrioGone) {
  IfPart03& r = make<IfPart03>();
  host.reset();
  EXPECT_EQ(r.label.text.get().view(), "");
  EXPECT_EQ(r.label.height.get(), -10.0f);
  EXPECT_EQ(r.label.width.get(), 0.0f);
  const ItemRect at = rect(0);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.width, 0.0f);
}

// --- IfPair1 ------------------------------------------------------------------------------------

TEST_F(TrioChildTest, IfPair1RingsCoverTheTrio) {
  IfPair1& r = make<IfPair1>();
  IfPair1::init_instance(&r);
  EXPECT_EQ(rect(0).width, 160.0f);
  EXPECT_EQ(rect(0).height, 30.0f);
  const ItemRect inner = rect(1);
  EXPECT_EQ(inner.x, IfPair1::kInnerFrameOffset);
  EXPECT_EQ(inner.width, 160.0f + IfPair1::kInnerFrameGrowth[0]);
  EXPECT_EQ(inner.height, 30.0f + IfPair1::kInnerFrameGrowth[1]);
  trio().width.set(220.0f);
  EXPECT_EQ(r.frame.ring_width.get(), 220.0f);
  EXPECT_EQ(rect(0).width, 220.0f);
  EXPECT_EQ(rect(2).width, 0.0f);
  EXPECT_EQ(r.frame.outer_ring_item.border_radius.get(), 4.0f);
  EXPECT_EQ(r.frame.inner_ring_item.border_radius.get(), static_cast<f32>(4.0 + Embedded02::kInnerRadiusOffset));
}

TEST_F(TrioChildTest, IfPair1ConstantConstraintsAndParentLink) {
  make<IfPair1>();
  LayoutConstraints a{}, b{};
  child.operations()->layout_constraints(&a, child.ref(), 0);
  // The width changes between the two queries, and each asks for another orientation, yet both
  // answers are the base constraints.
  trio().width.set(500.0f);
  child.operations()->layout_constraints(&b, child.ref(), 1);
  EXPECT_EQ(a, kit::kBaseConstraints);
  EXPECT_EQ(b, kit::kBaseConstraints);
  ItemWeak link;
  child.operations()->parent_link(child.ref(), &link);
  EXPECT_EQ(link.index, trio().self_ref.first_child + 3);
}

TEST_F(TrioChildTest, IfPair1WalksItsTwoRingsInBothOrders) {
  make<IfPair1>();
  RecordingVisitor root, forward, backward;
  child.operations()->walk_children(child.ref(), kRootOnly, 0, root.visitor());
  // The outer ring is the root, item 0, and the inner ring is its single child, item 1. A walk
  // from the root therefore makes the same one visit in either order.
  child.operations()->walk_children(child.ref(), 0, 0, forward.visitor());
  child.operations()->walk_children(child.ref(), 0, 1, backward.visitor());
  ASSERT_EQ(root.visits.size(), 1u);
  EXPECT_EQ(root.visits[0].index, 0u);
  ASSERT_EQ(forward.visits.size(), 1u);
  EXPECT_EQ(forward.visits[0].index, 1u);
  ASSERT_EQ(backward.visits.size(), 1u);
  EXPECT_EQ(backward.visits[0].index, 1u);
}

TEST_F(TrioChildTest, IfPair1WithTheTrioGone) {
  IfPair1& r = make<IfPair1>();
  host.reset();
  // The ring takes the trio's height without the 10 that the icon and label subtract, so its
  // fallback is a plain 0.
  EXPECT_EQ(r.frame.ring_height.get(), 0.0f);
  EXPECT_EQ(rect(0).width, 0.0f);
  set_dark(true);
  EXPECT_EQ(argb_of(r.frame.outer_ring_item.border_color.get()), 0xFFFFFFFFu) << "the part's own context stays";
}

TEST_F(TrioChildTest, DropOfEachTypeReturnsItsAllocations) {
  const memory::CounterScope scope;
  child = unwrap(IfPart03::create(parent()));
  // The assignment drops the IfPart03, so the check for 0 covers both types. IfPart02 has to come
  // after that check, because its link leaves two allocations behind.
  child = unwrap(IfPair1::create(parent()));
  child.reset();
  EXPECT_EQ(scope.delta_allocations(), 0);
  child = unwrap(IfPart02::create(parent()));
  child.reset();
  // The trio's icon stays in the link: its own two-way box and the shared cell, until it goes.
  EXPECT_EQ(scope.delta_allocations(), 2);
}

}  // namespace
}  // namespace ui::kit_test
