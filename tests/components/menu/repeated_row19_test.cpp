// RepeatedRow19: its geometry in the popup, its colours and states, its pointer handlers, its
// row update and its item operations, with the popup alive and gone.
#include "platform/images/placeholder_images.h"
#include "tests/components/menu/menu_fixture.h"
#include "ui/components/menu/menu_row_check_mark.h"
#include "ui/components/menu/menu_row_submenu_arrow.h"
#include "ui/components/menu/menu_row_separator.h"

namespace ui::kit_test {
namespace {

using Row = RepeatedRow19;

Embedded19& content(Row& r) { return r.frame.content; }
// Turns the row's reference to itself into a full handle, which the operations table needs. The
// row stays alive as long as the result is held.
InstanceHandle handle_of(Row& r) { return tree::upgrade_self(r.self_ref); }

ItemRect rect_of(Row& r, u32 item) {
  // Held in a local variable so that the borrowed reference passed on below stays valid during the
  // call.
  const InstanceHandle h = handle_of(r);
  ItemRect out{};
  kit::ops_of<Row>.item_rect(&out, h.ref(), item);
  return out;
}

// The event carries only a button and a kind; the handler takes the position from the touch cells,
// so these must be written before the callback is invoked. The default position 0, 0 lies on the
// edge, which a release does not count as inside.
void pointer(Row& r, u32 kind, f32 x = 0, f32 y = 0) {
  Embedded19& c = content(r);
  kit::set(c.touch.pointer_x, x);
  kit::set(c.touch.pointer_y, y);
  callbacks::invoke(c.touch.pointer_event, PointerEvent{kPrimaryButton, kind});
}

// A scheme has one base colour, black when light and white when dark, and the paints differ only
// in alpha. The same row is read under both, so a paint that kept its first value would fail in
// the second round.
TEST_F(MenuTest, RowPaintsFollowTheSchemeByte) {
  struct Case {
    bool dark;
    u8 rgb;
    u8 text, highlight, current, normal, faint;
  };
  open({entry("A")});
  Embedded19& c = content(row(0));
  for (const Case k : {Case{false, 0, 153, 10, 230, 230, 115}, Case{true, 255, 201, 15, 255, 255, 20}}) {
    SCOPED_TRACE(k.dark);
    set_dark(k.dark);
    const auto is = [&](PropertyCell<Paint>& cell, u8 alpha) { EXPECT_EQ(cell.get().color(), (Color{k.rgb, k.rgb, k.rgb, alpha})); };
    is(c.text_paint, k.text);
    is(c.highlight_paint, k.highlight);
    is(c.label_paint_current, k.current);
    is(c.label_paint_normal, k.normal);
    is(c.faint_paint, k.faint);
    is(c.detail_item.color, k.text);
  }
}

// The highlight outranks the disabled state: a disabled row under the highlight shows
// kCurrentState and the normal factor. The touch area does not follow this, since its enabled cell
// depends on the flag alone.
TEST_F(MenuTest, RowStateFollowsTheHighlightAndTheEnabledFlag) {
  struct Case {
    u32 flags;
    bool highlighted;
    f64 state;
    bool highlight_paint;
    f32 factor;
  };
  const Case cases[] = {{0, false, 0, false, Row::kStateFactor[0]},
                        {kDisabled, false, Row::kDisabledState, false, Row::kStateFactor[1]},
                        {0, true, Row::kCurrentState, true, Row::kStateFactor[0]},
                        {kDisabled, true, Row::kCurrentState, true, Row::kStateFactor[0]}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.flags) + (k.highlighted ? " highlighted" : ""));
    Popup16& p = open({entry("A", k.flags)});
    kit::set(p.highlighted_index, k.highlighted ? 0 : -1);
    Embedded19& c = content(row(0));
    EXPECT_EQ(c.is_current.get(), k.highlighted);
    EXPECT_EQ(c.visual_state.get(), static_cast<i32>(k.state));
    // Without the highlight the background is fully transparent, hence an alpha of 0.
    EXPECT_EQ(c.rect.background.get().color().alpha, k.highlight_paint ? c.highlight_paint.get().color().alpha : 0);
    EXPECT_EQ(argb_of(c.label_item.color.get()),
              argb_of(k.highlight_paint ? c.label_paint_current.get() : c.label_paint_normal.get()));
    EXPECT_EQ(c.state_factor.value.get(), k.factor);
    EXPECT_EQ(c.touch.enabled.get(), (k.flags & kDisabled) == 0);
  }
}

// A row compares its own number with the popup's highlight, so moving the highlight takes one
// write and no row has to be told. -1 matches no row.
TEST_F(MenuTest, ExactlyTheHighlightedRowIsCurrent) {
  Popup16& p = open({entry("A"), entry("B"), entry("C")});
  for (const i32 h : {-1, 0, 2}) {
    kit::set(p.highlighted_index, h);
    for (u64 i = 0; i < 3; ++i) EXPECT_EQ(content(row(i)).is_current.get(), static_cast<i32>(i) == h) << h << " " << i;
  }
}

// A separator has the same value, 9, as its upper and lower height limit, so the layout can
// neither stretch nor shrink it. It also gives up the horizontal padding of a normal row, while
// its vertical padding has a value of its own.
TEST_F(MenuTest, SeparatorRowsAreCompact) {
  open({entry("A"), separator()});
  Row& plain = row(0);
  Row& sep = row(1);
  EXPECT_EQ(sep.frame.vertical_c0.get(), 9.0f);
  EXPECT_EQ(sep.frame.vertical_c2.get(), 9.0f);
  EXPECT_EQ(content(sep).separator_factor.get(), 4.0f);
  EXPECT_EQ(content(plain).separator_factor.get(), 1.0f);
  EXPECT_EQ(kit::cache_at(sep.frame.frame_cache, 0), 0.0f) << "no horizontal padding";
  EXPECT_EQ(kit::cache_at(plain.frame.frame_cache, 0), Row::kNormalPadding);
  EXPECT_FLOAT_EQ(sep.frame.frame_info_across.get().min - content(sep).content_info_across.get().min, 2 * Row::kSeparatorPadding);
  // Computed in double and then narrowed, because the comparison is exact; doing the arithmetic in
  // f32 could round differently.
  EXPECT_EQ(content(sep).content_height.get(), static_cast<f32>(9.0 - 2 * Row::kSeparatorHeightInset));
  EXPECT_EQ(rect_of(sep, 1).y, Row::kSeparatorPadding);
  EXPECT_EQ(rect_of(plain, 1).y, Row::kNormalPadding);
  EXPECT_TRUE(content(sep).item6.flag.get());
  EXPECT_GE(plain.frame.vertical_c2.get(), Row::kHeightFloor);
}

// A row has no geometry of its own: x is the left padding of 5, the width is the popup's less 5 on
// either side, and y and height come from the popup's layout cache.
TEST_F(MenuTest, RowGeometryComesFromThePopup) {
  Popup16& p = open({entry("A"), entry("B")});
  Row& r = row(1);
  EXPECT_EQ(r.frame.x.get(), 5.0f);
  EXPECT_EQ(r.frame.width.get(), p.root.width.get() - 10.0f);
  const CountedArray<f32> cache = p.layout_cache.get();
  // The first element gives the index where the pairs begin, and each row takes two values, y and
  // height. Row 1 is therefore 2 further on: with pairs starting at 2 it would read elements 4 and
  // 5.
  const u64 at = layout::held_index(cache[0]) + 2;
  EXPECT_EQ(r.frame.y.get(), cache[at]);
  EXPECT_EQ(r.frame.height.get(), cache[at + 1]);
  const ItemRect root = rect_of(r, 0);
  EXPECT_EQ(root.x, 5.0f);
  EXPECT_EQ(root.y, r.frame.y.get());
  EXPECT_EQ(root.width, r.frame.width.get());
  EXPECT_EQ(root.height, r.frame.height.get());
}

// Rows keep working as records when the popup has gone: they sit at 0 and are never current.
TEST_F(MenuTest, ARowWhosePopupWentAnswersItsFallbacks) {
  open({entry("A"), entry("B")});
  // This handle keeps the row alive after the popup and its repeaters have gone; without it r
  // would dangle.
  InstanceHandle kept = handle_of(row(0));
  Row& r = kept.as<Row>();
  ItemWeak link;
  // A marker value: parent_link must leave the link as it was when there is no popup to point to.
  link.index = 77;
  popup::close(window->internals(), owner.as<MenuOwner>().menu_id);
  menu.reset();
  // The missing popup's width counts as 0, and the two paddings are still taken off: 0 - 10 = -10.
  // The value is not clamped, so code that uses the width has to cope with a negative one.
  EXPECT_EQ(r.frame.width.get(), -10.0f);
  EXPECT_EQ(r.frame.y.get(), 0.0f);
  EXPECT_EQ(r.frame.height.get(), 0.0f);
  EXPECT_FALSE(content(r).is_current.get()) << "row 0 is not current without a popup";
  EXPECT_EQ(rect_of(r, 0).width, Row::kGoneOwnerWidth);
  kit::ops_of<Row>.parent_link(kept.ref(), &link);
  EXPECT_EQ(link.index, 77u);
  callbacks::invoke(content(r).make_current);  // a hover: nothing to do, nothing fails
  callbacks::invoke(content(r).clear_current);
  callbacks::invoke(content(r).activate, entry("A"), 0.0f);
  EXPECT_TRUE(take_log().empty());
}

// Goes through the pointer handler, unlike the popup's own hover tests, which invoke make_current.
// One hover has to set the highlight, its y and the timer flag, and give the focus to the popup's
// key item so that keys go on from this row.
TEST_F(MenuTest, HoverMakesAnotherRowCurrentAndStartsTheDelay) {
  Popup16& p = open({entry("A"), entry("B")});
  Row& b = row(1);
  pointer(b, Row::kHoverKind);
  EXPECT_EQ(p.highlighted_index.get(), 1);
  EXPECT_TRUE(p.timer_running.get());
  EXPECT_EQ(p.highlighted_y.get(), content(b).anchor.get().second);
  const auto focus = window->focus();
  ASSERT_TRUE(focus.has_value());
  EXPECT_EQ(focus->component.header(), menu.header());
  EXPECT_EQ(focus->index, 1u);
  // Over the current row again: nothing changes.
  kit::set(p.timer_running, false);
  pointer(b, Row::kHoverKind);
  EXPECT_FALSE(p.timer_running.get());
  callbacks::invoke(content(b).clear_current);
  EXPECT_EQ(p.highlighted_index.get(), -1);
}

// The four edges are outside: x must lie above 0 and below the width, and y likewise with the
// height. So x = w fails, while w - 0.5 with h - 0.5 still activates.
TEST_F(MenuTest, AReleaseActivatesOnlyStrictlyInsideTheContent) {
  open({entry("A")});
  Row& r = row(0);
  const f32 w = content(r).content_width.get();
  const f32 h = content(r).content_height.get();
  struct Case {
    f32 x, y;
    bool activates;
  };
  const Case cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {w, 1, false},
                        {1, h, false}, {w - 0.5f, h - 0.5f, true}, {-1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    pointer(r, Row::kReleaseKind, c.x, c.y);
    EXPECT_EQ(take_log(), c.activates ? (std::vector<std::string>{"activated A", "close"}) : std::vector<std::string>{});
  }
}

// Two event kinds can open a submenu, but kSubEntryKind does nothing on a plain entry, where a
// release would activate it. An unknown kind such as 99 is ignored.
TEST_F(MenuTest, PointerActivationRefusesDisabledEntries) {
  struct Case {
    u32 flags;
    u32 kind;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {kDisabled, Row::kReleaseKind, {}},
      {kDisabled | kSub, Row::kReleaseKind, {}},
      {kDisabled | kSub, Row::kSubEntryKind, {}},
      {0, Row::kSubEntryKind, {}},
      {kSub, Row::kSubEntryKind, {"sub_menu A"}},
      {kSub, Row::kReleaseKind, {"sub_menu A"}},
      {0, 99, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flags) + " kind " + std::to_string(c.kind));
    // The menu is opened anew for each case, because activating a row whose submenu is already
    // open reports nothing.
    open({entry("A", c.flags)});
    // The point 1, 1 is inside the content, so a release that does nothing was refused for the
    // entry's flags and not for its position.
    pointer(row(0), c.kind, 1, 1);
    EXPECT_EQ(take_log(), c.want);
  }
}

// update_row compares the new record with the one it holds and marks the binding dirty only on a
// difference. The whole record counts: a second_text of "x" is a change although the label still
// reads "A".
TEST_F(MenuTest, UpdateRowNotifiesOnlyWhatChanged) {
  Popup16& p = open({entry("A")});
  Row& r = row(0);
  const InstanceHandle h = handle_of(r);
  EXPECT_EQ(content(r).label_item.text.get().view(), "A");
  Row::update_row(&r, 0, entry("A"));
  EXPECT_EQ(content(r).entry.binding()->dirty, 0) << "an equal value notifies nobody";
  StringImageRecord extra = entry("A");
  extra.second_text = strings::from_slice("x");
  Row::update_row(&r, 0, std::move(extra));
  EXPECT_EQ(content(r).entry.binding()->dirty, 1) << "carried fields count";
  EXPECT_EQ(content(r).label_item.text.get().view(), "A");
  // A new row number alone moves the geometry and the highlight test.
  kit::set(p.highlighted_index, 3);
  // The highlight is 3, a number the one-row model does not have. The row becomes current as soon
  // as it is given that number, since it compares numbers and does not look at the model.
  Row::update_row(&r, 3, entry("A"));
  EXPECT_TRUE(content(r).is_current.get());
}

// The content box keeps a fourth place for the arrow whether or not the entry has sub-entries. The
// span's end, 0 or 1, says whether it is filled, and an unfilled one must cost no width and no
// spacing.
TEST_F(MenuTest, TheArrowTakesTheFourthSlotOfTheContentBox) {
  open({entry("A"), entry("B", kSub)});
  Row& plain = row(0);
  Row& sub = row(1);
  EXPECT_EQ(kit::ops_of<Row>.dynamic_span(handle_of(plain).ref(), 1).end, 0u);
  EXPECT_EQ(kit::ops_of<Row>.dynamic_span(handle_of(sub).ref(), 1).end, 1u);
  // Equal labels: the one with sub-entries is wider by the arrow and one more spacing.
  const f32 arrow = static_cast<f32>(images::placeholders::glyph_image.natural.width);
  EXPECT_FLOAT_EQ(content(sub).content_info_along.get().preferred - content(plain).content_info_along.get().preferred,
                  arrow + content(sub).spacing.get());
  const CountedArray<f32> cache = content(sub).slot_cache.get();
  // The slots take two elements each, so the fourth begins at 2 * 3 = 6. That element holds the
  // index of the arrow's pair, which lies past the end of the array when there is no arrow.
  EXPECT_LT(layout::held_index(cache[6]), cache.size()) << "the arrow's pair is in the cache";
  EXPECT_GE(layout::held_index(content(plain).slot_cache.get()[6]), content(plain).slot_cache.get().size());
}

// The row's three conditional parts are numbered 0 for the check mark, 1 for the arrow and 2 for
// the line, and each has zero or one instance. One flag switches exactly one of them.
TEST_F(MenuTest, ConditionsFollowTheEntryFlags) {
  struct Case {
    u32 flags;
    u64 check, arrow, line;
  };
  for (const Case c : {Case{0, 0, 0, 0}, Case{kChecked, 1, 0, 0}, Case{kSub, 0, 1, 0}, Case{kSeparator, 0, 0, 1}}) {
    SCOPED_TRACE(c.flags);
    open({entry("A", c.flags)});
    const InstanceHandle h = handle_of(row(0));
    EXPECT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 0).end, c.check);
    EXPECT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 1).end, c.arrow);
    EXPECT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 2).end, c.line);
  }
  open({entry("A")});
  // There are only three conditional parts, so a number beyond them stops the program, which the
  // test sees as an exception, and does not count as an empty span.
  EXPECT_THROW(kit::ops_of<Row>.dynamic_span(handle_of(row(0)).ref(), 3), Stop);
}

// Rectangles are relative to the parent item. Item 7 has its x from the slot cache, while item 12
// starts at 0 again with the same width, slots[3]. Items 6, 7 and 8 take their x from elements 0,
// 2 and 4, but item 6 has a fixed width of 12. An index far out of range, such as 400, gives an
// empty rectangle.
TEST_F(MenuTest, RowItemRectsByForm) {
  open({entry("Label")});
  Row& r = row(0);
  Embedded19& c = content(r);
  const CountedArray<f32> slots = c.slot_cache.get();
  const f32 w = c.content_width.get();
  const f32 h = c.content_height.get();
  struct Case {
    u32 item;
    ItemRect want;
  };
  const F32x4 m = c.label_metrics.get();
  const Case cases[] = {
      {2, {0, 0, w, h}},
      {3, {0, 0, w, h}},
      {4, {0, 0, 0, 0}},
      {5, {0, 0, w, h}},
      {6, {slots[0], 0, 12, h}},
      {7, {slots[2], 0, slots[3], h}},
      {8, {slots[4], 0, slots[5], h}},
      {9, {0, 0, 0, 0}},
      {10, {0, 0, 0, 0}},
      {11, {0, c.icon_y.get(), 12, m.v0 - m.v1}},
      {12, {0, 0, slots[3], h}},
      {13, {0, 0, 0, 0}},
      {400, {0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item);
    const ItemRect got = rect_of(r, k.item);
    EXPECT_EQ(got.x, k.want.x);
    EXPECT_EQ(got.y, k.want.y);
    EXPECT_EQ(got.width, k.want.width);
    EXPECT_EQ(got.height, k.want.height);
  }
  // Item 1 sits in the frame and not in the content box, so its x is the frame's padding.
  const ItemRect in_frame = rect_of(r, 1);
  EXPECT_EQ(in_frame.x, kit::cache_at(r.frame.frame_cache, 0));
  EXPECT_EQ(in_frame.width, w);
}

// Items 8 and 12 are the two that carry text, and they are also the only ones of the fourteen with
// a role other than 0.
TEST_F(MenuTest, RowTextsRolesLinksAndConstraints) {
  open({entry("Label")});
  Row& r = row(0);
  const InstanceHandle h = handle_of(r);
  const ComponentOps& ops = kit::ops_of<Row>;
  CountedText out;
  EXPECT_TRUE(ops.item_string_property(h.ref(), 12, 12, &out));
  EXPECT_EQ(out.view(), "Label");
  EXPECT_TRUE(ops.item_string_property(h.ref(), 8, 12, &out));
  EXPECT_EQ(out.view(), content(r).detail_item.text.get().view());
  // A marker value: when the property or the item does not fit, the call returns false and leaves
  // the output alone. Both ways are tried, a text item with property 11 and a plain item with
  // property 12.
  out = strings::from_slice("kept");
  EXPECT_FALSE(ops.item_string_property(h.ref(), 12, 11, &out));
  EXPECT_FALSE(ops.item_string_property(h.ref(), 5, 12, &out));
  EXPECT_EQ(out.view(), "kept");
  for (u32 i = 0; i < 14; ++i) EXPECT_EQ(ops.item_role(h.ref(), i), i == 8 || i == 12 ? 12u : 0u) << i;
  ItemWeak link;
  ops.parent_link(h.ref(), &link);
  EXPECT_EQ(link.component.header(), menu.header());
  // The row hangs below item 7 of the popup, the place of its repeater.
  EXPECT_EQ(link.index, 7u);
  EXPECT_EQ(ops.row_index(h.ref()), 0u);
  LayoutConstraints v{};
  // The last argument picks the axis: 1 is vertical, where the limits come from vertical_c0 as
  // maximum and vertical_c2 as minimum, and 0 is along the row.
  ops.layout_constraints(&v, h.ref(), 1);
  EXPECT_EQ(v.max, r.frame.vertical_c0.get());
  EXPECT_EQ(v.min, r.frame.vertical_c2.get());
  EXPECT_EQ(v.preferred, r.frame.frame_info_vertical.get().preferred);
  LayoutConstraints along{};
  ops.layout_constraints(&along, h.ref(), 0);
  EXPECT_EQ(along.preferred, r.frame.frame_info_along.get().preferred);
}

// The first label is a three-byte sequence cut off after two bytes, and the second begins with
// bytes that cannot occur in UTF-8. Measuring must still give a width that is not negative, and
// the text must not be emptied.
TEST_F(MenuTest, ARowWithAnInvalidUtf8LabelStillMeasures) {
  open({entry("\xE2\x9C"), entry("\xFF\xFE ok")});
  for (u64 i = 0; i < 2; ++i) {
    Embedded19& c = content(row(i));
    EXPECT_GE(c.content_info_along.get().preferred, 0.0f);
    EXPECT_GT(c.label_item.text.get().size(), 0u);
  }
}

// After one open and close (the window's lists and the watch list have grown to their size), a
// further open and close returns every allocation it made.
TEST_F(MenuTest, RowsGoWithThePopupAndReturnEveryAllocation) {
  window->state().keep_logs = false;  // the window's own logs would grow
  // One full life of a menu with differently flagged rows. The spans are read so that whatever
  // they allocate enters the balance, and the hover leaves a timer running that the close has to
  // clear away.
  const auto cycle = [&] {
    open({entry("A", kChecked), entry("B", kSub), separator(), entry("C", kDisabled)});
    for (u64 i = 0; i < 4; ++i) {
      const InstanceHandle h = handle_of(row(i));
      for (u32 d = 0; d < 3; ++d) kit::ops_of<Row>.dynamic_span(h.ref(), d);
    }
    callbacks::invoke(content(row(1)).make_current);
    settle();
    // The window, the fixture's menu handle and the model are let go in turn; a handle still held
    // at the end would keep its allocations and upset the balance.
    popup::close(window->internals(), owner.as<MenuOwner>().menu_id);
    menu.reset();
    model.reset();
    settle();
  };
  cycle();
  memory::CounterScope scope;
  cycle();
  // This is a balance of allocations against releases, so the cycle may allocate as long as it
  // gives everything back. The timer tick's test is stricter and permits no allocation.
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui::kit_test
