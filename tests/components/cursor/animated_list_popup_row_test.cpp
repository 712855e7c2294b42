// AnimatedListPopupRow in an open popup: its interaction state and colours, its geometry in the
// popup's column, its fallbacks when the popup or the cursor goes, its item queries; IfPair2 made
// directly over a row, and IfPair3 over a cursor.
#include <limits>

#include "tests/components/cursor/cursor_fixture.h"
#include "tests/support/animated.h"
#include "ui/components/cursor/if_pair2.h"

namespace ui::kit_test {
namespace {

// Drives one row of a shown popup and reads back what it derives. The fixture supplies the steps:
// set_rows gives the cursor its model, open shows the popup, and row(i) returns the row and leaves
// its handle in held. Tests then write the row's inputs, or drop host, popup and held in a chosen
// order, and compare properties or the answers of the operations table for an item number. The two
// tests at the end make a pair over a weak reference and call init_instance themselves before they
// read anything.
struct StateCase {
  const char* name;
  bool pressed, hovered, current;
  // Expected interaction_state: 1 pressed, 2 hovered, 3 current and left alone, 0 for the rest.
  // Pressed and hovered both win over current.
  i32 state;
  u32 light, dark;  // highlight
  f32 marker;
  u32 text_light, text_dark;
};

TEST_F(PopupTest, RowStateColoursAndMarker) {
  // The highlight has a strong tone (0x0A light, 0x0F dark) and a weak one (0x05, 0x0A). The
  // current row is strong at rest and weakens on hover; another row is clear at rest and strong on
  // hover. Pressing leaves the current row strong and makes another row weak.
  const StateCase cases[] = {
      {"current_rests", false, false, true, 3, 0x0A000000, 0x0FFFFFFF, 16, 0xE6000000, 0xFFFFFFFF},
      {"pressed_current_keeps_its_tone_but_no_marker", true, false, true, 1, 0x0A000000, 0x0FFFFFFF, 0, 0xE6000000,
       0xFFFFFFFF},
      {"pressed_other_row", true, false, false, 1, 0x05000000, 0x0AFFFFFF, 0, 0xE6000000, 0xFFFFFFFF},
      {"hovered_current_weakens_and_keeps_the_marker", false, true, true, 2, 0x05000000, 0x0AFFFFFF, 16, 0x99000000,
       0xC9FFFFFF},
      {"hovered_other_row", false, true, false, 2, 0x0A000000, 0x0FFFFFFF, 0, 0x99000000, 0xC9FFFFFF},
      {"neither_is_transparent", false, false, false, 0, 0x00000000, 0x00000000, 0, 0xE6000000, 0xFFFFFFFF},
  };
  set_rows({"a", "b"});
  open();
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Row 1 is under test, so index 1 makes it current and index 0 hands that to its neighbour.
    ModelCursor::set_current_index(core(), c.current ? 1 : 0);
    Row& r = row(1);
    r.touch_area.pressed.set(c.pressed);
    r.touch_area.hovered.set(c.hovered);
    EXPECT_EQ(r.is_current.get(), c.current);
    EXPECT_EQ(r.interaction_state.get(), c.state);
    EXPECT_EQ(r.marker_height.get(), c.marker);
    for (const bool d : {false, true}) {
      set_dark(d);
      // The highlight is compared at once because it does not animate. The text colour is read
      // first so that it takes up the new target before the clock moves, and only then compared.
      EXPECT_EQ(argb_of(r.highlight.background.get()), d ? c.dark : c.light);
      (void)r.text_item.color.get();
      platform::clock::advance_ms(1000);  // the text colour animates to its target
      EXPECT_EQ(argb_of(r.text_item.color.get()), d ? c.text_dark : c.text_light);
    }
    set_dark(false);
  }
}

// A row's text colour animates with the parameter closure the cursor's border shares.
TEST_F(PopupTest, RowTextTakesTheCursorsParameterClosure) {
  set_rows({"a"});
  open();
  EXPECT_EQ(testing_support::params_closure_of(row(0).text_item.color), &SharedBinding::const_record_03);
}

TEST_F(PopupTest, RowGeometryInThePopupsColumn) {
  set_rows({"a", "b"});
  Popup& p = open();
  Row& r = row(1);
  const f32 lw = p.visible_width.get();
  ASSERT_EQ(lw, 200.0f);
  const f32 h = r.row_height.get();
  // With the width of 200 the text area and the highlight are 186 wide, and the row itself is 192.
  EXPECT_EQ(r.text_area_width.get(), lw - 14);
  // 6 is the room left beside the highlight, (200 - 8) - (200 - 14), and 4 is the room left above
  // and below it, h - (h - 4). The placement factor shares that room out.
  EXPECT_EQ(r.highlight_x.get(), static_cast<f32>(6 * Row::kPlacementFactor));
  EXPECT_EQ(r.highlight_y.get(), static_cast<f32>(4 * Row::kPlacementFactor));
  ItemRect root{}, highlight{}, touch{}, text{}, marker{}, slot{};
  const ComponentOps& ops = *held.operations();
  ops.item_rect(&root, held.ref(), 0);
  ops.item_rect(&highlight, held.ref(), 2);
  ops.item_rect(&touch, held.ref(), 3);
  ops.item_rect(&text, held.ref(), 4);
  ops.item_rect(&marker, held.ref(), 5);
  ops.item_rect(&slot, held.ref(), 1);
  EXPECT_EQ(root.x, Row::kRowX);
  EXPECT_EQ(root.y, r.row_y.get());
  EXPECT_EQ(root.width, lw - 8);
  EXPECT_EQ(root.height, h);
  EXPECT_EQ(touch.width, lw - 8);
  EXPECT_EQ(highlight.width, lw - 14);
  EXPECT_EQ(highlight.height, h - 4);
  EXPECT_EQ(text.height, h - 4);
  EXPECT_EQ(text.width, r.text_item.width.get());
  EXPECT_EQ(marker.width, Row::kMarkerWidth);
  // The marker is placed by the same factor in what its own height leaves of h - 4, so its y moves
  // whenever its height changes.
  EXPECT_EQ(marker.y, static_cast<f32>((h - 4 - r.marker_height.get()) * Row::kPlacementFactor));
  EXPECT_EQ(slot.width + slot.height, 0.0f);
  ItemWeak link;
  ops.parent_link(held.ref(), &link);
  // The link counts from the popup's first child and holds the popup weakly, hence the upgrade
  // before the comparison.
  EXPECT_EQ(link.index, p.self_ref.first_child + 8);
  EXPECT_EQ(link.component.upgrade(), popup);
}

TEST_F(PopupTest, ARowPastTheColumnReadsTheFallback) {
  set_rows({"a"});
  open();
  Row& r = row(0);
  // One index past the single row, a negative one, and the largest i32, which would expose an
  // index that overflows on its way into the column's cache.
  for (const i32 index : {5, -1, std::numeric_limits<i32>::max()}) {
    SCOPED_TRACE(index);
    r.row_index.set(index);
    EXPECT_EQ(r.row_height.get(), Row::kCacheFallback);
    EXPECT_EQ(r.row_y.get(), Row::kCacheFallback);
  }
}

TEST_F(PopupTest, RowWithoutItsPopupOrItsCursor) {
  set_rows({"a", "b"});
  open();
  InstanceHandle kept = popup;  // the test's own handle of the row keeps it after the popup goes
  Row& r = row(1);
  // A second handle of the row, so that r stays valid after held is reset below.
  InstanceHandle row_handle = held;
  // The cursor's owner goes first: only row 0 reads as current.
  host.reset();
  // Without a cursor the current index counts as 0, so the same row turns current once its own
  // index is 0.
  EXPECT_FALSE(r.is_current.get());
  r.row_index.set(0);
  EXPECT_TRUE(r.is_current.get());
  // Then the popup.
  popup::close_all(internals);
  kept.reset();
  popup.reset();
  held.reset();
  // A missing popup counts as width 0, which gives 0 - 14 here and 0 - 8 for the root below. The
  // highlight's x stays as it was, since the width cancels out of it.
  EXPECT_EQ(r.text_area_width.get(), -14.0f);
  EXPECT_EQ(r.highlight_x.get(), static_cast<f32>(6 * Row::kPlacementFactor));
  // A missing popup gives height 0, unlike an index outside the column, which gives
  // kCacheFallback.
  EXPECT_EQ(r.row_height.get(), 0.0f);
  ItemRect root{};
  row_handle.operations()->item_rect(&root, row_handle.ref(), 0);
  EXPECT_EQ(root.width, -8.0f);
  ItemWeak link;
  row_handle.operations()->parent_link(row_handle.ref(), &link);
  EXPECT_TRUE(link.component.is_null());
  callbacks::invoke(r.touch_area.clicked);  // nothing to pick into: nothing happens
}

TEST_F(PopupTest, RowQueriesAndTheSlotThatNeverFills) {
  set_rows({"a", "b"});
  open();
  Row& r = row(1);
  const ComponentOps& ops = *held.operations();
  EXPECT_EQ(ops.item_role(held.ref(), 0), 18u);
  EXPECT_EQ(ops.item_role(held.ref(), 2), 0u);
  EXPECT_EQ(ops.row_index(held.ref()), 1u);
  // The text starts as "x" so that each answer is seen to be written by the query.
  CountedText out = kit::static_text<"x">();
  EXPECT_TRUE(ops.item_string_property(held.ref(), 0, Row::kTextKind, &out));
  EXPECT_EQ(out.view(), "b");
  EXPECT_TRUE(ops.item_string_property(held.ref(), 0, Row::kCurrentKind, &out));
  EXPECT_EQ(out.view(), "false");
  EXPECT_TRUE(ops.item_string_property(held.ref(), 0, Row::kZeroKind, &out));
  EXPECT_EQ(out.view(), "0");
  // Strings are answered for item 0 and the known kinds; another item or an unknown kind returns
  // false.
  EXPECT_FALSE(ops.item_string_property(held.ref(), 2, Row::kTextKind, &out));
  EXPECT_FALSE(ops.item_string_property(held.ref(), 0, 8, &out));
  // The outlines' condition is constant false.
  EXPECT_EQ(ops.dynamic_span(held.ref(), 0).end, 0u);
  InstanceWeak w = host.downgrade();
  // Counted after the downgrade, so w itself is included and an unchanged count means the call
  // neither took nor dropped a reference.
  const auto weak_before = host.header()->weak;
  ops.dynamic_instance(held.ref(), 0, 0, &w);
  EXPECT_EQ(w.header(), host.header()) << "no instance: the out reference keeps what it held";
  EXPECT_EQ(host.header()->weak, weak_before);
  EXPECT_THROW(ops.dynamic_span(held.ref(), 1), Stop);
  // An update with the same index and text notifies nobody.
  (void)r.text_item.text.get();
  // The text was read just before, which leaves its binding clean. Without that read a dirty flag
  // could be left over from earlier and the check would prove nothing.
  Row::update_row(&r, 1, strings::from_slice("b"));
  EXPECT_FALSE(r.text_item.text.binding()->dirty);
}

TEST_F(PopupTest, RowLayoutConstraints) {
  set_rows({"a"});
  open();
  LayoutConstraints v{}, h{};
  held = InstanceHandle();
  Row& r = row(0);
  // Orientation 1 is vertical and 0 horizontal. The vertical minimum has a floor, while the
  // horizontal one comes straight from the row's layout info.
  held.operations()->layout_constraints(&v, held.ref(), 1);
  held.operations()->layout_constraints(&h, held.ref(), 0);
  EXPECT_GE(v.min, Row::kVFloor);
  EXPECT_EQ(v.stretch, 0.0f);
  EXPECT_EQ(h.min, r.layout_info_h.get().min);
  EXPECT_EQ(h.stretch, Row::kHSixth);
}

// --- IfPair2, made directly over a row --------------------------------------------------------

TEST_F(PopupTest, IfPair2SizesItselfToItsRow) {
  set_rows({"a"});
  open();
  Row& r = row(0);
  // The reference to the row is weak, so the pair does not keep the row alive and the fallbacks at
  // the end can be reached.
  InstanceHandle pair = unwrap(IfPair2::create(InstanceWeak::make(held.header(), &r)));
  IfPair2::init_instance(pair.data());
  IfPair2& q = pair.as<IfPair2>();
  EXPECT_EQ(q.rings.ring_width.get(), 200.0f - 8);
  EXPECT_EQ(q.rings.ring_height.get(), r.row_height.get());
  ItemRect box_a{}, box_b{}, other{};
  pair.operations()->item_rect(&box_a, pair.ref(), 0);
  pair.operations()->item_rect(&box_b, pair.ref(), 1);
  pair.operations()->item_rect(&other, pair.ref(), 2);
  EXPECT_EQ(box_a.width, 192.0f);
  EXPECT_EQ(box_a.height, r.row_height.get());
  // The second box is the first one grown by the size delta; an item number past the two boxes
  // gets an empty rectangle.
  EXPECT_EQ(box_b.width, 192.0f + IfPair2::kRingSizeDelta[0]);
  EXPECT_EQ(other.width + other.height, 0.0f);
  LayoutConstraints c0{}, c1{};
  pair.operations()->layout_constraints(&c0, pair.ref(), 0);
  pair.operations()->layout_constraints(&c1, pair.ref(), 1);
  EXPECT_EQ(c0, c1);
  EXPECT_EQ(q.rings.outer_ring_item.border_radius.get(), IfPair2::kOuterRadius);
  ItemWeak link;
  pair.operations()->parent_link(pair.ref(), &link);
  EXPECT_EQ(link.index, 1u) << "the row's outlines node";
  // The popup goes: the width falls back; then the row: the height.
  popup::close_all(internals);
  popup.reset();
  // held still keeps the row here, so only the width loses its source: 0 - 8. The height follows
  // once the row goes too.
  EXPECT_EQ(q.rings.ring_width.get(), -8.0f);
  held.reset();
  EXPECT_EQ(q.rings.ring_height.get(), 0.0f);
}

// --- IfPair3 over the cursor ------------------------------------------------------------------

TEST_F(CursorTest, IfPair3FollowsTheCursorsSizeAndFallsBackWithoutIt) {
  // The cursor is a part inside the host's record, so the weak reference pairs the host's header
  // with the cursor's own address.
  InstanceHandle pair = unwrap(IfPair3::create(InstanceWeak::make(host.header(), &cursor())));
  IfPair3::init_instance(pair.data());
  IfPair3& q = pair.as<IfPair3>();
  EXPECT_EQ(q.outline.ring_width.get(), 200.0f);
  EXPECT_EQ(q.outline.ring_height.get(), 30.0f);
  cursor().height.set(40.0f);
  EXPECT_EQ(q.outline.ring_height.get(), 40.0f);
  EXPECT_EQ(q.outline.outer_ring_item.border_radius.get(), IfPair3::kOuterRadius);
  ItemRect inner{};
  pair.operations()->item_rect(&inner, pair.ref(), 1);
  EXPECT_EQ(inner.x, IfPair3::kInnerOffset[0]);
  EXPECT_EQ(inner.height, 40.0f + IfPair3::kInnerSizeDelta[1]);
  ItemWeak link;
  pair.operations()->parent_link(pair.ref(), &link);
  EXPECT_EQ(link.index, cursor().self_ref.first_child + 2);
  host.reset();
  // The cursor's width is used without a deduction, so the fallback is plain 0 and not the -8 of
  // the pair over a row.
  EXPECT_EQ(q.outline.ring_width.get(), 0.0f);
  ItemRect outer{};
  pair.operations()->item_rect(&outer, pair.ref(), 0);
  EXPECT_EQ(outer.width + outer.height, 0.0f);
}

}  // namespace
}  // namespace ui::kit_test
