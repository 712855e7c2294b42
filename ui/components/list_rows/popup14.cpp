// Popup14: the builder's registrations, the item operations, closing and confirming, the keys
// and buttons. The layout, colour and text bindings are in popup14_bindings.cpp, the scroll area
// in popup14_scroll.cpp.
#include "ui/components/list_rows/popup14.h"

#include "platform/images/placeholder_images.h"
#include "platform/window/focus.h"
#include "ui/components/list_rows/repeated_row12.h"
#include "ui/panels/embedded10/embedded10.h"

namespace ui {

static_assert(tree::matches_row<Popup14>("Popup14"));

namespace {
using P = Popup14;

// Operations table for the rows' model: its body is bind_18 over this popup and yields a
// RowSourceRc. create installs it with bind_table instead of passing a closure.
constexpr BindingOps kRowsModel = ClosureBindingBox::kBodyOps<RowSourceRc, &OutlinedBinding::bind_18<P>>;

// The closures of one bar, in the order the bar registers them.
struct BarClosures {
  // The initialisers below are positional, and several neighbours have the same type (first_height
  // and first_width, for example), so two swapped entries would still compile.
  kit::Closure<bool> hidden;
  kit::Closure<Paint> track_paint, thumb_paint;
  kit::Closure<f32> thumb_radius;
  void (*moved)(InstanceHandle);
  void (*pressed)(InstanceHandle, const PointerEvent&);
  u32 (*wheel)(InstanceHandle, const ScrollEvent&);
  // One closure for both arrows: register_bar binds it to first_fade and to second_fade.
  kit::Closure<f32> fade;
  void (*first_clicked)(InstanceHandle);
  kit::Closure<Paint> first_paint;
  kit::Closure<f32> first_height, first_width;
  void (*second_clicked)(InstanceHandle);
  kit::Closure<Paint> second_paint;
  kit::Closure<f32> second_height, second_width;
  const images::EmbeddedImage* first_image;
  const images::EmbeddedImage* second_image;
};
// For the vertical bar "first" is the up arrow and "second" the down arrow; in the horizontal one
// they are left and right.
constexpr BarClosures kVertical{&P::closure_069, &P::closure_070, &P::closure_072, &P::closure_073, &P::closure_074,
                                &P::closure_075, &P::closure_076, &P::closure_077, &P::closure_078, &P::closure_081,
                                &P::closure_082, &P::closure_083, &P::closure_085, &P::closure_086, &P::closure_087,
                                &P::closure_088, &images::placeholders::scroll_arrow_up,
                                &images::placeholders::scroll_arrow_down};
constexpr BarClosures kHorizontal{&P::closure_090, &P::closure_091, &P::closure_092, &P::closure_093, &P::closure_094,
                                  &P::closure_095, &P::closure_096, &P::closure_097, &P::closure_098, &P::closure_099,
                                  &P::closure_100, &P::closure_101, &P::closure_103, &P::closure_104, &P::closure_105,
                                  &P::closure_106, &images::placeholders::scroll_arrow_left,
                                  &images::placeholders::scroll_arrow_right};

// One bar's registrations (069-089 vertical, 090-107 horizontal): hidden, the track's paint, the
// inner area's flag, the thumb's paint and radius, the thumb's three handlers, then per arrow its
// fade, its click, its icon's wrapper, paint, height and width.
void register_bar(const kit::Install& in, Popup14Bar& b, const BarClosures& c) {
  in.bind(b.container.flag, c.hidden);
  in.bind(b.track.background, c.track_paint);
  kit::set(b.track.border_width, 1.0f);
  kit::set(b.track.border_radius, 7.0f);
  in.bind(b.inner.flag, &SharedBinding::const_true);
  // Cells 1 to 4 and cell 5 repeat the track's 7 and 1 as separate constants; changing the track's
  // radius or border width does not change them.
  kit::set(b.inner.cell_1, 7.0f);
  kit::set(b.inner.cell_2, 7.0f);
  kit::set(b.inner.cell_3, 7.0f);
  kit::set(b.inner.cell_4, 7.0f);
  kit::set(b.inner.cell_5, 1.0f);
  in.bind(b.thumb.background, c.thumb_paint);
  in.bind(b.thumb.border_radius, c.thumb_radius);
  kit::set(b.thumb_input.enabled, true);
  in.handler(b.thumb_input.moved, c.moved);
  in.handler(b.thumb_input.pointer_event, c.pressed);
  in.handler(b.thumb_input.scroll_event, c.wheel);
  in.bind(b.first_fade.value, c.fade);
  kit::set(b.first_input.enabled, true);
  in.handler(b.first_input.clicked, c.first_clicked);
  in.animate(b.first_icon_wrap.value, &SharedBinding::const_f32, &SharedBinding::const_record_02);
  kit::set(b.first_icon.image, images::load_embedded(*c.first_image));
  in.animate(b.first_icon.colorize, c.first_paint, &SharedBinding::const_record_02);
  // The height follows its closure directly, while the width is registered with an animation; the
  // second arrow is set up the same way.
  in.bind(b.first_icon.height, c.first_height);
  in.animate(b.first_icon.width, c.first_width, &SharedBinding::const_record_01);
  in.bind(b.second_fade.value, c.fade);
  kit::set(b.second_input.enabled, true);
  in.handler(b.second_input.clicked, c.second_clicked);
  in.animate(b.second_icon_wrap.value, &SharedBinding::const_f32, &SharedBinding::const_record_02);
  kit::set(b.second_icon.image, images::load_embedded(*c.second_image));
  in.animate(b.second_icon.colorize, c.second_paint, &SharedBinding::const_record_02);
  in.bind(b.second_icon.height, c.second_height);
  in.animate(b.second_icon.width, c.second_width, &SharedBinding::const_record_01);
}

// Counterpart of register_bar: it marks the cells given plain values there, together with cells
// that get neither a value nor a binding, such as track.border_color. create calls it after both
// bars are registered, so the constants already hold their values. A cell that gains a binding in
// register_bar has to leave this list.
void mark_bar(Popup14Bar& b) {
  kit::mark_constant(b.container.cell_1, b.container.cell_2, b.container.cell_3, b.container.cell_4, b.container.cell_5);
  kit::mark_constant(b.track.border_width, b.track.border_radius, b.track.border_color);
  kit::mark_constant(b.inner.cell_1, b.inner.cell_2, b.inner.cell_3, b.inner.cell_4, b.inner.cell_5);
  kit::mark_constant(b.thumb.border_width, b.thumb.border_color);
  for (Cells8CallbacksRecord* input : {&b.thumb_input, &b.first_input, &b.second_input})
    kit::mark_constant(input->enabled, input->cell_4, input->cell_5, input->cell_8);
  kit::mark_constant(b.first_icon.image, b.first_icon.cell_4, b.first_icon.cell_5);
  kit::mark_constant(b.second_icon.image, b.second_icon.cell_4, b.second_icon.cell_5);
}

// Connects what differs between the two buttons. Their height is missing here because create sets
// it as a constant, and x goes into the trio's pos_a.
void register_button(const kit::Install& in, ConditionalTrio& t, void (*activated)(InstanceHandle),
                     kit::Closure<CountedText> caption, kit::Closure<f32> width, kit::Closure<f32> x) {
  in.handler(t.activated, activated);
  in.bind(t.text, caption);
  in.bind(t.width, width);
  in.bind(t.pos_a, x);
}

// The item that holds node `item` of the popup's tree when it lies in a part's range.
struct PartRange {
  // Both ends are inclusive: for the header they are 10 and 11, and item_rect compares with <=
  // last.
  u32 first, last;  // the part's children in the popup's tree
};
constexpr PartRange kHeaderChildren{tree::part_first_child<&P::header>(), tree::part_first_child<&P::header>() + 1};
constexpr u32 kCancelRoot = tree::part_root<&P::cancel>(), kConfirmRoot = tree::part_root<&P::confirm>();
constexpr u32 kCancelFirst = tree::part_first_child<&P::cancel>(), kConfirmFirst = tree::part_first_child<&P::confirm>();
// Cancel's children are therefore items 44 to 50 and confirm's 51 to 57, two ranges that touch
// without overlapping.
constexpr u32 kTrioChildren = 7;
// Roots and children lie apart: item 42, between the two roots, belongs to neither button, and
// item_rect addresses it as kCancelRoot + 1.
static_assert(kCancelRoot == 41 && kConfirmRoot == 43 && kCancelFirst == 44 && kConfirmFirst == 51,
              "the buttons where the description places them");
// item_rect uses literal item numbers for the column and the viewport. These checks stop the build
// if a change to the item tree moves the nodes those numbers rely on.
static_assert(tree::part_root<&P::header>() == 4 && kHeaderChildren.first == 10);
static_assert(tree::local_node<&P::key_item>() == 3 && tree::local_node<&P::viewport>() == 12 &&
              tree::local_node<&P::rows>() == 16);

// A button's root is one of the popup's own nodes, outside the range of the button's children, so
// it needs this separate lookup. Null means that the item is not a button root.
ConditionalTrio* trio_at_root(P& r, u32 item) {
  if (item == kCancelRoot) return &r.cancel;
  if (item == kConfirmRoot) return &r.confirm;
  return nullptr;
}
// A button together with the item's index in that button's own numbering, which is what the
// ConditionalTrio functions expect.
struct TrioChild {
  ConditionalTrio* trio;
  u32 local;
};
TrioChild trio_child(P& r, u32 item) {
  // Item 50 is the last one accepted here, since 44 + 7 = 51 is excluded and already belongs to
  // confirm.
  if (item >= kCancelFirst && item < kCancelFirst + kTrioChildren) return {&r.cancel, kit::part_local_index(item, kCancelFirst)};
  if (item >= kConfirmFirst && item < kConfirmFirst + kTrioChildren) {
    return {&r.confirm, kit::part_local_index(item, kConfirmFirst)};
  }
  // A null trio is the "not a button child" answer; callers test it before they use local.
  return {nullptr, 0};
}

}  // namespace

// --- Repeater sites ------------------------------------------------------------------------------

void P::refresh_repeater_1(RowRepeater* r, void* const* o) { repeater::UseSite<P, RepeatedRow12>::refresh(r, o); }
// The six functions share one body, so a change to how rows are refreshed belongs in UseSite and
// not in a single copy.
void P::refresh_repeater_2(RowRepeater* r, void* const* o) { repeater::UseSite<P, RepeatedRow12>::refresh(r, o); }
void P::refresh_repeater_3(RowRepeater* r, void* const* o) { repeater::UseSite<P, RepeatedRow12>::refresh(r, o); }
void P::refresh_repeater_4(RowRepeater* r, void* const* o) { repeater::UseSite<P, RepeatedRow12>::refresh(r, o); }
void P::refresh_repeater_5(RowRepeater* r, void* const* o) { repeater::UseSite<P, RepeatedRow12>::refresh(r, o); }
void P::refresh_repeater_6(RowRepeater* r, void* const* o) { repeater::UseSite<P, RepeatedRow12>::refresh(r, o); }

// Answers with the panel's own index, where the conditional parts look up the slot node that holds
// them. The cast is unchecked: panel must point to an Embedded10.
u32 P::holding_index(void* panel) { return static_cast<Embedded10*>(panel)->self_ref.own_index; }

kit::OwnerRef<Embedded10> P::panel(P& rec) noexcept { return kit::owner<Embedded10>(rec.self_ref); }

// --- Registrations -------------------------------------------------------------------------------

void P::create(const kit::Install& in, P& r) {
  in.bind_table(r.rows.model, &kRowsModel);
  // The three parts are initialised before the popup sets or binds their cells. A trio brings
  // values of its own, and the registrations further down are meant to replace them.
  kit::init_embedded<&P::header>(in.self(), r);
  kit::init_embedded<&P::cancel>(in.self(), r);
  kit::init_embedded<&P::confirm>(in.self(), r);
  // The constants of the record.
  kit::set(r.root_item.width, kWidth);
  kit::set(r.frame.radius, 8.0f);
  kit::set(r.frame.offset_x, 0.0f);
  kit::set(r.frame.offset_y, 4.0f);
  // Alpha 0x55 is 85 of 255, so this is black at one third opacity. The radius of 8 is the same as
  // that of background_box, which keeps the two outlines alike.
  kit::set(r.frame.color, Color::from_argb(0x55000000));
  kit::set(r.frame.blur, 16.0f);
  kit::set(r.background_box.border_radius, 8.0f);
  kit::set(r.key_item.enabled, true);
  kit::set(r.key_item.cell_3, true);
  kit::set(r.key_item.cell_4, true);
  kit::set(r.heading.font_weight, kHeadingWeight);
  // Negative, so the header begins kSideInset to the left of its parent's origin.
  kit::set(r.header.x, static_cast<f32>(-kSideInset));
  kit::set(r.cancel.height, kButtonHeight);
  kit::set(r.confirm.height, kButtonHeight);
  // Closures 001 to 068.
  in.bind(r.list_layout_cache, &closure_001);
  in.bind(r.list_constraints_h, &closure_002);
  in.bind(r.list_constraints_v, &closure_003);
  in.bind(r.vbar_down_state, &closure_004);
  in.bind(r.hbar_right_state, &closure_005);
  in.bind(r.column_cache, &closure_006);
  in.bind(r.column_constraints_h, &closure_007);
  in.bind(r.column_constraints_v, &closure_008);
  in.bind(r.scroll_area_height, &closure_009);
  in.bind(r.hbar_policy, &SharedBinding::const_false_i32);
  in.bind(r.scroll_constraints_h, &closure_011);
  in.bind(r.scroll_constraints_v, &closure_012);
  in.bind(r.vbar_policy, &SharedBinding::const_false_i32);
  in.bind(r.visible_height, &closure_013);
  in.bind(r.visible_width, &closure_014);
  // Header and heading use the same closure as visible_width, so all three widths come from one
  // calculation and change together.
  in.bind(r.header.width, &closure_014);
  in.bind(r.heading.width, &closure_014);
  in.bind(r.buttons_cache, &closure_015);
  in.bind(r.buttons_constraints_h, &closure_016);
  in.bind(r.buttons_constraints_v, &closure_017);
  in.bind(r.scroll_metric1, &closure_018);
  in.bind(r.scroll_metric2, &closure_019);
  in.bind(r.scroll_metric3, &closure_020);
  in.bind(r.scroll_metric4, &closure_021);
  in.bind(r.scroll_metric5, &closure_022);
  in.bind(r.scroll_metric6, &closure_023);
  in.bind(r.scroll_metric7, &closure_024);
  in.bind(r.scroll_metric8, &closure_025);
  in.bind(r.h_scroll_range, &closure_026);
  // Both directions share one handler, which receives only the popup's handle and so is not told
  // by its arguments which of them scrolled.
  in.handler(r.h_scrolled, &closure_027);
  in.handler(r.v_scrolled, &closure_027);
  // animate takes two closures: one for the target value and one for the animation's description.
  // The latter is shared, here and for the other bar sizes below.
  in.animate(r.hbar_thickness, &closure_028, &SharedBinding::const_record_01);
  in.bind(r.hbar_state, &closure_030);
  in.bind(r.hbar_visible, &closure_031);
  in.bind(r.hbar_length, &closure_032);
  in.bind(r.root_constraints_h, &closure_033);
  in.bind(r.root_constraints_v, &closure_034);
  in.bind(r.content_height, &copy_height);
  in.bind(r.content_width, &copy_width);
  in.animate(r.vbar_thumb_size, &closure_037, &SharedBinding::const_record_01);
  in.animate(r.vbar_thickness2, &closure_039, &SharedBinding::const_record_01);
  in.bind(r.vbar_thumb_pos, &closure_041);
  in.animate(r.hbar_thickness2, &closure_042, &SharedBinding::const_record_01);
  in.animate(r.hbar_thumb_size, &closure_044, &SharedBinding::const_record_01);
  in.bind(r.hbar_thumb_pos, &closure_046);
  in.bind(r.vbar_up_state, &closure_047);
  in.bind(r.hbar_left_state, &closure_048);
  in.bind(r.vbar_length, &closure_049);
  in.bind(r.v_scroll_range, &closure_050);
  in.animate(r.vbar_thickness, &closure_051, &SharedBinding::const_record_01);
  in.bind(r.vbar_state, &closure_053);
  in.bind(r.vbar_visible, &closure_054);
  in.bind(r.popup_x, &closure_055);
  in.bind(r.popup_y, &closure_056);
  in.bind(r.background_box.background, &closure_057);
  in.handler(r.key_item.key_event, &closure_058);
  in.bind(r.header.title, &closure_059);
  in.bind(r.header.y, &closure_060);
  in.bind(r.heading.color, &closure_061);
  in.bind(r.heading.height, &closure_062);
  in.bind(r.heading.text, &closure_063);
  in.bind(r.divider.paint, &closure_064);
  // Bound to a shared constant and not set, so these two cells do not appear among the constants
  // marked at the end. item_rect reads them as the origin of item 15.
  in.bind(r.viewport.viewport_x, &SharedBinding::const_false_f32);
  in.bind(r.viewport.viewport_y, &SharedBinding::const_false_f32);
  in.bind(r.viewport.viewport_height, &closure_066);
  in.bind(r.viewport.viewport_width, &closure_067);
  in.bind(r.viewport.cell_5, &SharedBinding::const_false);
  // 069-107: the two bars.
  register_bar(in, r.vbar, kVertical);
  register_bar(in, r.hbar, kHorizontal);
  // Closures 108 to 116.
  in.bind(r.footer.paint, &closure_108);
  // The two buttons differ in their handlers: cancel only closes, confirm runs the callback and
  // then closes.
  register_button(in, r.cancel, &closure_109, &closure_110, &closure_111, &closure_112);
  register_button(in, r.confirm, &closure_113, &closure_114, &closure_115, &closure_116);
  // Every cell without a binding (the window item's height and the input cells the window writes
  // are left to the window).
  kit::mark_constant(r.root_item.width, r.root_item.cell_3, r.root_item.cell_4, r.root_item.cell_5,
                     r.root_item.background, r.root_item.title, r.root_item.cell_8, r.root_item.cell_9,
                     r.root_item.cell_10, r.root_item.cell_11, r.root_item.image, r.root_item.text_b,
                     r.root_item.cell_14, r.root_item.cell_15);
  kit::mark_constant(r.frame.radius, r.frame.offset_x, r.frame.offset_y, r.frame.color, r.frame.blur);
  kit::mark_constant(r.background_box.border_width, r.background_box.border_radius, r.background_box.border_color);
  kit::mark_constant(r.key_item.enabled, r.key_item.cell_3, r.key_item.cell_4);
  kit::mark_constant(r.heading.font_size, r.heading.font_weight, r.heading.text_option_1, r.heading.text_option_2);
  mark_bar(r.vbar);
  mark_bar(r.hbar);
  kit::mark_constant(r.header.x);
  // Of these four only height was given a value above; the other three keep what the part's own
  // initialisation left in them.
  for (ConditionalTrio* t : {&r.cancel, &r.confirm}) kit::mark_constant(t->height, t->highlighted, t->flat, t->pos_b);
  kit::mark_constant(r.vbar_drag_start, r.hbar_drag_start);
}

PopupPosition P::position(P& rec) {
  // Read into a local so that popup_x is clearly evaluated before popup_y.
  const f32 x = rec.popup_x.get();
  return {x, rec.popup_y.get()};
}

void P::after_show(const InstanceHandle& popup) {
  P& r = popup.as<P>();
  const WindowPort port = kit::window_of(r.self_ref);
  // Gives the focus to the key item (node 3), whose key_event is closure_058. Without this step
  // the confirm and close keys would depend on the focus reaching that item in some other way.
  window::set_focus_item(port.internals(), kit::window_locator(r.self_ref, kit::node_of<&P::key_item>(r.self_ref)), true, 0);
}

// The popup keeps no id of its own here: the id to close is in the panel's popup_id_p2_80, reached
// through the owner link.
void P::close_popup(P& rec) { kit::close_popup<Embedded10, &Embedded10::popup_id_p2_80>(rec); }

// The single path for confirming, used by the confirm key and the confirm button. The callback
// runs while the popup is still open, and the popup closes afterwards. rec is used again after the
// callback, so the caller must keep the popup alive; both callers do so through their handle.
void P::invoke_callback_and_close(P& rec) {
  GlobalContext& g = globals_of(rec.self_ref);
  // Taken into a local first, so the callback gets its own reference to the model, even if it puts
  // another one into cell 10.
  RowSourceRc model = g.global05->cell<10>().get();
  callbacks::invoke(g.global05->callback<2>(), std::move(model));
  close_popup(rec);
}

// --- Keys and buttons ------------------------------------------------------------------------------

u32 P::closure_058(InstanceHandle self, const KeyEvent& event) {
  // A view into the event's text, valid only as long as the event; it is compared here and not
  // kept.
  const std::string_view key = event.text.view();
  if (key == kKeyConfirm) {
    invoke_callback_and_close(self.as<P>());
    return kEventUsed;
  }
  if (key == kKeyClose) {
    close_popup(self.as<P>());
    return kEventUsed;
  }
  // Any other key is reported as ignored, so the caller can tell that the popup did not use it.
  return kEventIgnored;
}
// Same effect as the close key: the model callback is not invoked.
void P::closure_109(InstanceHandle self) { close_popup(self.as<P>()); }
void P::closure_113(InstanceHandle self) { invoke_callback_and_close(self.as<P>()); }

// --- Item operations --------------------------------------------------------------------------------

ItemRect* P::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  P& r = self.as<P>();
  // Children of embedded parts come first: their numbers are translated into the part's own
  // numbering and the part supplies the rectangle. The switch then covers the popup's own nodes.
  if (item >= kHeaderChildren.first && item <= kHeaderChildren.last) {
    return Embedded05::read_layout_arrays(out, r.header, kit::part_local_index(item, kHeaderChildren.first));
  }
  if (const TrioChild c = trio_child(r, item); c.trio != nullptr) {
    return ConditionalTrio::dispatch_kind5(out, *c.trio, c.local);
  }
  // The column's children: x the column's padding, y and height from its cache (child k owns
  // 2k and 2k + 1), the column's inner width.
  const auto column_child = [&r](u64 k) {
    // For k = 2 the height is entry 5 and y is entry 4.
    const f32 height = kit::cache_at(r.column_cache, 2 * k + 1);
    const f32 width = r.visible_width.get();
    const f32 y = kit::cache_at(r.column_cache, 2 * k);
    return ItemRect{kColumnPadBegin, y, width, height};
  };
  const auto button = [&r](u64 k) {
    // The button row's cache is laid out in the same way: k = 1 reads its width from entry 3 and
    // its x from entry 2, so three children need six entries. y and height are fixed.
    const f32 width = kit::cache_at(r.buttons_cache, 2 * k + 1);
    const f32 x = kit::cache_at(r.buttons_cache, 2 * k);
    return ItemRect{x, 0, width, kButtonHeight};
  };
  switch (item) {
    // The four outermost items, down to the key item, all cover the whole window. The width is the
    // constant from create, the height the one the window wrote.
    case 0: case 1: case 2: case 3: {
      const f32 w = r.root_item.width.get();
      *out = {0, 0, w, r.root_item.height.get()};
      return out;
    }
    // Items 4 to 9 are column children 0 to 5, so k is the item number less 4: item 7 is child 3
    // and reads entries 6 and 7.
    case 4: *out = column_child(0); return out;
    case 5: *out = column_child(1); return out;
    case 6: *out = column_child(2); return out;
    case 7: *out = column_child(3); return out;
    case 8: *out = column_child(4); return out;
    case 9: *out = column_child(5); return out;
    // The visible part of the scroll area, placed at its parent's origin with the visible size.
    case 12: {
      const f32 w = r.visible_width.get();
      *out = {0, 0, w, r.visible_height.get()};
      return out;
    }
    // Unlike item 12, this one takes its origin and size from the viewport's cells, so it can be
    // displaced or larger than the visible part.
    case 15: {
      const f32 x = r.viewport.viewport_x.get();
      const f32 y = r.viewport.viewport_y.get();
      const f32 w = r.viewport.viewport_width.get();
      *out = {x, y, w, r.viewport.viewport_height.get()};
      return out;
    }
    case kCancelRoot: *out = button(0); return out;
    // The item between the buttons is a layout child too, which is why confirm is child 2 and not
    // 1.
    case kCancelRoot + 1: *out = button(1); return out;
    case kConfirmRoot: *out = button(2); return out;
    default: break;
  }
  // Whatever no case above has claimed, the items of the two bars included, is left to bar_rect.
  return bar_rect(out, r, item);
}

// Only item 10, the header's first child, has a role other than 0. It is also the item for which
// item_string_property returns the title.
u32 P::item_role(InstanceRef, u32 item) { return item == kHeaderChildren.first ? 12 : 0; }

// Kind 12 of the texts: the header's title text, the heading; the buttons' roots and children
// answer as the buttons do.
bool P::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  P& r = self.as<P>();
  if (item == kHeaderChildren.first || item == tree::local_node<&P::heading>()) {
    // These two texts answer kind 12 alone; on any other kind out is left as it was.
    if (kind != 12) return false;
    *out = item == kHeaderChildren.first ? r.header.text_item.text.get() : r.heading.text.get();
    return true;
  }
  // A root is index 0 in the button's own numbering. The kind is passed on unchecked, so the
  // button decides which ones it answers.
  if (ConditionalTrio* t = trio_at_root(r, item)) return ConditionalTrio::string_property_01(*t, 0, kind, out);
  if (const TrioChild c = trio_child(r, item); c.trio != nullptr) {
    return ConditionalTrio::string_property_01(*c.trio, c.local, kind, out);
  }
  return false;
}

void P::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  // Actions take effect only on the button roots, items 41 and 43; on every other item, a button's
  // children included, the call does nothing.
  if (ConditionalTrio* t = trio_at_root(self.as<P>(), item)) ConditionalTrio::item_action(*t, 0, action);
}

}  // namespace ui
