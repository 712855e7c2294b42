// AnimatedListPopup: the record, the tree, the item queries, the row repeater, creation and the
// show sequence. The bindings are in animated_list_popup_bindings.cpp, the handlers in
// animated_list_popup_handlers.cpp.
#include "ui/components/cursor/animated_list_popup.h"

#include <optional>

#include "platform/images/placeholder_images.h"
#include "platform/window/focus.h"
#include "runtime/repeater/repeated_row.h"
#include "runtime/repeater/visit.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/cursor/animated_list_popup_closures.h"
#include "ui/components/cursor/animated_list_popup_row.h"
#include "ui/components/cursor/if_pair2.h"
#include "ui/components/cursor/model_cursor.h"

namespace ui {

using Popup = AnimatedListPopup;
using Row = AnimatedListPopupRow;

static_assert(tree::matches_row<AnimatedListPopup>("AnimatedListPopup"));
// Node numbers follow the order of item_tree: the root's five children take 1 to 5, then the
// area's children start at 6, so the viewport, its fourth, is 9. Code that uses these numbers as
// literals depends on them, and an item added or moved in the tree stops the build here.
static_assert(tree::local_node<&Popup::key_item>() == 1 && tree::local_node<&Popup::viewport>() == 9 &&
              tree::local_node<&Popup::vbar_flag_item>() == 6, "the nodes the rows, the opener and the inner values name");

// --- Row repeater ----------------------------------------------------------------------------

using P = AnimatedListPopup;

namespace {
// Site does not enter the computation; it only gives each reader its own instantiation of the same
// refresh.
template <int Site>
void refresh_rows(Popup& rec) {
  // The owner is passed as the address of this local, so that address is valid only until the call
  // returns.
  void* owner = &rec;
  repeater::UseSite<Popup, Row>::refresh(&rec.rows, &owner);
}
}  // namespace

// All six copies run the same refresh on rec.rows, so they must stay alike. The tree itself takes
// 3, 2 and 4 through dynamic_nodes.
void AnimatedListPopup::refresh_repeater_1(Popup& rec) { refresh_rows<1>(rec); }
void AnimatedListPopup::refresh_repeater_2(Popup& rec) { refresh_rows<2>(rec); }
void AnimatedListPopup::refresh_repeater_3(Popup& rec) { refresh_rows<3>(rec); }
void AnimatedListPopup::refresh_repeater_4(Popup& rec) { refresh_rows<4>(rec); }
void AnimatedListPopup::refresh_repeater_5(Popup& rec) { refresh_rows<5>(rec); }
void AnimatedListPopup::refresh_repeater_6(Popup& rec) { refresh_rows<6>(rec); }

// --- Item queries ----------------------------------------------------------------------------

kit::OwnerRef<ModelCursor> AnimatedListPopup::cursor(Popup& rec) noexcept { return kit::owner<ModelCursor>(rec.self_ref); }

void AnimatedListPopup::parent_link(InstanceRef self, ItemWeak* out) {
  // The owner component's item 0; the locator names the owner's own record.
  const kit::OwnerRef<ModelCursor> c = cursor(self.as<Popup>());
  // When the cursor's owner is gone, *out is left untouched, so the caller has to pass in a link
  // that already holds a meaningful value.
  if (!c) return;
  // The parent handle carries the cursor part as its data, while item 0 belongs to the component
  // that contains the cursor. with_data therefore swaps in the header's own data; without it the
  // locator would pair the owner's item number with the wrong record.
  ItemLocator at{c.handle().with_data(handles::data_of(c.handle().header())), 0};
  *out = static_tree::downgrade_ref(std::move(at));
}

namespace {

// An icon wrapper centred in its button: x = (box - width) * k, y likewise.
ItemRect centred(Cells6ImageRecord& icon) {
  // The offset follows the icon's current size: in the box of 8, a width of 6 gives x = (8 - 6) *
  // 0.5 = 1, and a width of 8 gives 0. While the width is animated, x moves with it and the icon
  // stays centred. An icon larger than the box would get a negative offset.
  const f32 w = icon.width.get();
  const f32 h = icon.height.get();
  const f64 k = Popup::kIconCentre;
  return {static_cast<f32>((f64{Popup::kIconBox} - w) * k), static_cast<f32>((f64{Popup::kIconBox} - h) * k), w, h};
}
// The icon sits at the origin of its wrapper, because the wrapper's rectangle from centred()
// already holds the offset. Adding it here as well would shift the icon twice.
ItemRect icon_rect(Cells6ImageRecord& icon) {
  const f32 w = icon.width.get();
  return {0, 0, w, icon.height.get()};
}

}  // namespace

// Fills *out with the rectangle of one node, relative to its parent item, and returns the same
// pointer. Moving a bar therefore moves its track, handle and buttons without any change to their
// own cases.
ItemRect* AnimatedListPopup::item_rect(ItemRect* out, InstanceRef self, u32 node) {
  Popup& r = self.as<Popup>();
  constexpr f32 s = kBarSize;
  // This literal has to follow item_tree, where the area is the root's fifth child. Swapping it
  // with one of its siblings would produce two equal case labels and fail to compile, and a child
  // added to the root would trip the assertion on vbar_flag_item above.
  constexpr u32 kArea = 5;  // the area has no field to name it by
  switch (node) {
    case tree::local_node<&P::root>(): {
      // The root answers from its own size cells, which are bound separately from the
      // visible_width and visible_height that the items over it use.
      const f32 w = r.root.width.get();
      *out = {0, 0, w, r.root.height.get()};
      break;
    }
    case tree::local_node<&P::key_item>():
    case tree::local_node<&P::shadow>():
    case tree::local_node<&P::backdrop>():
    case tree::local_node<&P::border>():
    case kArea: {  // the items over the whole popup
      const f32 w = r.visible_width.get();
      *out = {0, 0, w, r.visible_height.get()};
      break;
    }
    // kBarOffset is -8, so with a visible width of 200 the bar starts at x = 192 and its 8 units
    // end exactly at the popup's edge. The bar lies over the panel and adds nothing to its width.
    case tree::local_node<&P::vtrack_touch>():  // the vertical bar, at the right edge
      *out = {static_cast<f32>(f64{r.visible_width.get()} + kBarOffset), 0, s, r.vbar_length.get()};
      break;
    case tree::local_node<&P::vtrack>():
    case tree::local_node<&P::vhandle_frame>():  // inside the vertical bar
      *out = {0, 0, s, r.vbar_length.get()};
      break;
    case tree::local_node<&P::vhandle>(): {
      // Subtracting the thickness from the bar size keeps the handle's outer edge at 8 while it
      // grows inwards: a thickness of 2 gives x = 6, a thickness of 6 gives x = 2. The cell is
      // animated, so the rectangle passes through the values between.
      const f32 t = r.vbar_thickness_shown.get();
      const f32 y = r.vhandle_pos.get();
      *out = {static_cast<f32>(f64{s} - t), y, t, r.vhandle_length.get()};
      break;
    }
    // With a bar 240 long the button starts at 232, so it covers the last 8 units of the bar.
    case tree::local_node<&P::vdown_wrapper>():  // the down button, at the bar's end
      *out = {0, static_cast<f32>(f64{r.vbar_length.get()} - s), s, s};
      break;
    case tree::local_node<&P::htrack_touch>():  // the horizontal bar, at the bottom edge
      *out = {0, static_cast<f32>(f64{r.visible_height.get()} + kBarOffset), r.hbar_length.get(), s};
      break;
    case tree::local_node<&P::htrack>():
    case tree::local_node<&P::hhandle_frame>():
      *out = {0, 0, r.hbar_length.get(), s};
      break;
    case tree::local_node<&P::hhandle>(): {
      // Mirrors the vertical handle: the bottom edge stays at 8 and the handle thickens upwards,
      // while the position and length run along x.
      const f32 t = r.hbar_thickness_shown.get();
      const f32 x = r.hhandle_pos.get();
      *out = {x, static_cast<f32>(f64{s} - t), r.hhandle_length.get(), t};
      break;
    }
    case tree::local_node<&P::hright_wrapper>():  // the right button, at the bar's end
      *out = {static_cast<f32>(f64{r.hbar_length.get()} - s), 0, s, s};
      break;
    // Each button fills its wrapper exactly, so the pointer area and the faded arrow cover the
    // same square. The up and left wrappers need no offset, since they start where their bar
    // starts.
    case tree::local_node<&P::vup_wrapper>():  // the start buttons and the buttons inside
    case tree::local_node<&P::hleft_wrapper>():  // their wrappers: fixed squares
    case tree::local_node<&P::vup_button>():
    case tree::local_node<&P::vdown_button>():
    case tree::local_node<&P::hleft_button>():
    case tree::local_node<&P::hright_button>():
      *out = {0, 0, s, s};
      break;
    case tree::local_node<&P::viewport>(): {
      // The rectangle is that of the whole content, not of the visible part. Its offsets are zero
      // or negative: scrolled down by 60, y is -60 and the rows move up by that much.
      const f32 x = r.viewport.viewport_x.get();
      const f32 y = r.viewport.viewport_y.get();
      const f32 w = r.viewport.viewport_width.get();
      *out = {x, y, w, r.viewport.viewport_height.get()};
      break;
    }
    // An icon wrapper has no size of its own to read, so its rectangle is worked out from the icon
    // inside it.
    case tree::local_node<&P::vup_icon_wrapper>(): *out = centred(r.vup_icon); break;
    case tree::local_node<&P::vdown_icon_wrapper>(): *out = centred(r.vdown_icon); break;
    case tree::local_node<&P::hleft_icon_wrapper>(): *out = centred(r.hleft_icon); break;
    case tree::local_node<&P::hright_icon_wrapper>(): *out = centred(r.hright_icon); break;
    case tree::local_node<&P::vup_icon>(): *out = icon_rect(r.vup_icon); break;
    case tree::local_node<&P::vdown_icon>(): *out = icon_rect(r.vdown_icon); break;
    case tree::local_node<&P::hleft_icon>(): *out = icon_rect(r.hleft_icon); break;
    case tree::local_node<&P::hright_icon>(): *out = icon_rect(r.hright_icon); break;
    default:  // the flag items, the rows' node and any index past the tree
      // Writing zeros here means an unknown node never leaves the caller with a rectangle from an
      // earlier query.
      tree::rect_zero(out);
  }
  return out;
}

// --- Creation --------------------------------------------------------------------------------

namespace {

// The rows' model: the cursor's model while the cursor's owner lives, else none.
PropertyCell<RowSourceRc>& cursor_model(ModelCursor& c) { return c.core.model; }
// register_all hands out the address of this table, so it needs static storage, which a constant
// at namespace scope has.
constexpr BindingOps kRowsModel =
    ClosureBindingBox::kBodyOps<RowSourceRc, &OutlinedBinding::bind_06<Popup, ModelCursor, &cursor_model>>;

// The box registrations: the bound cell, then the radius, then the width.
void box(const kit::Install& in, Cells4ArraysRecord& b, PropertyCell<Paint>& bound, kit::Closure<Paint> closure,
         f32 radius, std::optional<f32> width) {
  in.bind(bound, closure);
  kit::set(b.border_radius, radius);
  // Without a width the cell keeps its default. The backdrop relies on this, because its outline
  // is drawn by the separate border item.
  if (width) kit::set(b.border_width, *width);
}

// A handle frame: cells 3, 4, 1, 2 = 7, cell 5 = 1, then cell 6 bound to true.
void handle_frame(const kit::Install& in, Cells6Record& f) {
  kit::set(f.cell_3, 7.0f);
  kit::set(f.cell_4, 7.0f);
  kit::set(f.cell_1, 7.0f);
  kit::set(f.cell_2, 7.0f);
  kit::set(f.cell_5, 1.0f);
  // This cell is bound, not set, and so the constant marking in register_all covers only cells 1
  // to 5 of a frame.
  in.bind(f.flag, &SharedBinding::const_true);
}

// An arrow: its wrapper's opacity, its button's click handler then enabled, its icon wrapper's
// animated opacity, and the icon: paint, height, image, width.
struct Arrow {
  // The fields are filled by position, and several share a type: the two wrappers, and the
  // closures for opacity, height and width. Exchanging two of these in a call still compiles, so
  // check the order against this list when editing an arrow.
  Cell1Record& wrapper;
  Cells8CallbacksRecord& button;
  Cell1Record& icon_wrapper;
  Cells6ImageRecord& icon;
  kit::Closure<f32> opacity;
  void (*clicked)(InstanceHandle);
  kit::Closure<Paint> paint;
  kit::Closure<f32> height;
  const images::EmbeddedImage& image;
  kit::Closure<f32> width;
};
void arrow(const kit::Install& in, const Arrow& a) {
  in.bind(a.wrapper.value, a.opacity);
  in.handler(a.button.clicked, a.clicked);
  kit::set(a.button.enabled, true);
  in.animate(a.icon_wrapper.value, &SharedBinding::const_f32, &SharedBinding::const_record_02);
  in.animate(a.icon.colorize, a.paint, &SharedBinding::const_record_02);
  // The height is bound without animation and takes a new value at once, while the paint and the
  // width ease towards theirs.
  in.bind(a.icon.height, a.height);
  kit::set(a.icon.image, images::load_embedded(a.image));
  in.animate(a.icon.width, a.width, &SharedBinding::const_record_01);
}

// The items of one bar whose cells are marked constant, in declared order.
struct BarItems {
  // The first button and icon are the up or left arrow, the second the down or right one. The
  // wrappers are absent because the one cell used on each is bound or animated, never constant.
  Cells6Record& flag;
  Cells4ArraysRecord& track;
  Cells6Record& frame;
  Cells4ArraysRecord& handle;
  Cells8CallbacksRecord& touch;
  Cells8CallbacksRecord& first_button;
  Cells6ImageRecord& first_icon;
  Cells8CallbacksRecord& second_button;
  Cells6ImageRecord& second_icon;
};

}  // namespace

// Gives a newly built record its bindings, handlers and fixed values. The marking comes last, when
// each marked cell already holds its final value, so a new kit::set belongs above that block.
void AnimatedListPopup::register_all(const kit::Install& in, Popup& r) {
  using B = AnimatedListPopupClosures;
  namespace img = images::placeholders;
  // The rows' model.
  in.bind_table(r.rows.model, &kRowsModel);
  // Own cells in declared order, with the root's height, the two scrolled handlers and the
  // root's width at their places.
  in.bind(r.vdown_state, &B::vdown_state);
  in.bind(r.hright_state, &B::hright_state);
  // Both bars share one policy closure, so a change to bar_policy affects the horizontal and the
  // vertical bar alike.
  in.bind(r.hbar_policy, &B::bar_policy);
  in.bind(r.inner_constraints_a, &B::inner_constraints_a);
  in.bind(r.inner_constraints_b, &B::inner_constraints_b);
  in.bind(r.vbar_policy, &B::bar_policy);
  in.bind(r.visible_height, &B::visible_height);
  in.bind(r.visible_width, &B::visible_width);
  in.bind(r.row_positions, &B::row_positions);
  in.bind(r.rows_across, &B::rows_across);
  in.bind(r.rows_along, &B::rows_along);
  // The a and b sets of inner values share their closures: inner_first, inner_sixth, and
  // inner_zero for the third and fifth. A value that should differ between the two directions
  // needs a closure of its own.
  in.bind(r.inner_a_sixth, &B::inner_sixth);
  in.bind(r.inner_b_first, &B::inner_first);
  in.bind(r.inner_a_first, &B::inner_first);
  in.bind(r.inner_b_third, &B::inner_zero);
  in.bind(r.inner_a_third, &B::inner_zero);
  in.bind(r.inner_b_fifth, &B::inner_zero);
  in.bind(r.inner_a_fifth, &B::inner_zero);
  in.bind(r.inner_b_sixth, &B::inner_sixth);
  in.bind(r.root.height, &B::root_height);
  in.bind(r.h_overflow, &B::h_overflow);
  in.handler(r.h_scrolled, &B::on_scrolled);
  in.animate(r.hbar_thickness, &B::hbar_thickness, &SharedBinding::const_record_01);
  in.bind(r.hbar_hovered, &B::hbar_hovered);
  in.bind(r.hbar_visible, &B::hbar_visible);
  in.bind(r.hbar_length, &B::hbar_length);
  in.bind(r.area_height, &B::area_height);
  in.bind(r.area_width, &B::width_copy);
  in.bind(r.constraints_a, &B::constraints_a);
  in.bind(r.constraints_b, &B::constraints_b);
  in.bind(r.inner_width, &B::width_copy);
  // The handle's length is animated but its position below is a plain binding, so the handle keeps
  // up with scrolling at once and only its size eases.
  in.animate(r.vhandle_length, &B::vhandle_length, &SharedBinding::const_record_01);
  in.animate(r.vbar_thickness_shown, &B::vbar_thickness_shown, &SharedBinding::const_record_01);
  in.bind(r.vhandle_pos, &B::vhandle_pos);
  in.animate(r.hbar_thickness_shown, &B::hbar_thickness_shown, &SharedBinding::const_record_01);
  in.animate(r.hhandle_length, &B::hhandle_length, &SharedBinding::const_record_01);
  in.bind(r.hhandle_pos, &B::hhandle_pos);
  in.bind(r.vup_state, &B::vup_state);
  in.bind(r.hleft_state, &B::hleft_state);
  in.bind(r.vbar_length, &B::vbar_length);
  in.bind(r.v_overflow, &B::v_overflow);
  in.handler(r.v_scrolled, &B::on_scrolled);
  in.animate(r.vbar_thickness, &B::vbar_thickness, &SharedBinding::const_record_01);
  in.bind(r.vbar_hovered, &B::vbar_hovered);
  in.bind(r.vbar_visible, &B::vbar_visible);
  in.bind(r.root.width, &B::root_width);
  // These are plain values, fixed before the popup is shown, and position() reads them back as {0,
  // -4}.
  kit::set(r.popup_x, kPopupX);
  kit::set(r.popup_y, kPopupY);
  // The items in declared order.
  kit::set(r.key_item.enabled, true);
  in.handler(r.key_item.focus_changed, &B::on_key_focus);
  kit::set(r.key_item.cell_3, true);
  kit::set(r.key_item.cell_4, true);
  in.handler(r.key_item.key_event, &B::on_key);
  kit::set(r.shadow.blur, 16.0f);
  // The radius matches the 7 of the backdrop and the border, so the three outlines share the same
  // corners.
  kit::set(r.shadow.radius, 7.0f);
  in.bind(r.shadow.color, &B::shadow_color);
  kit::set(r.shadow.offset_y, 8.0f);
  box(in, r.backdrop, r.backdrop.background, &B::backdrop_paint, 7.0f, std::nullopt);
  box(in, r.border, r.border.border_color, &B::border_paint, 7.0f, 1.0f);
  in.bind(r.viewport.viewport_x, &B::scroll_x);
  in.bind(r.viewport.viewport_y, &B::scroll_y);
  in.bind(r.viewport.viewport_width, &B::content_width);
  in.bind(r.viewport.viewport_height, &B::content_height);
  in.bind(r.viewport.cell_5, &SharedBinding::const_false);
  in.bind(r.vbar_flag_item.flag, &B::vbar_hidden);
  box(in, r.vtrack, r.vtrack.background, &B::vtrack_paint, 7.0f, 1.0f);
  handle_frame(in, r.vhandle_frame);
  in.bind(r.vhandle.background, &B::vhandle_paint);
  // The radius is bound here, whereas the track gets a fixed 7. For that reason the marking below
  // lists the track's border_radius but not the handle's.
  in.bind(r.vhandle.border_radius, &B::vhandle_radius);
  kit::set(r.vtrack_touch.enabled, true);
  in.handler(r.vtrack_touch.moved, &B::on_vtrack_moved);
  in.handler(r.vtrack_touch.pointer_event, &B::on_vtrack_pointer);
  in.handler(r.vtrack_touch.scroll_event, &B::on_vtrack_wheel);
  // Both arrows of a bar take the same opacity closure, so they appear and fade together.
  arrow(in, {r.vup_wrapper, r.vup_button, r.vup_icon_wrapper, r.vup_icon, &B::v_arrow_opacity, &B::on_vup_clicked,
             &B::vup_icon_paint, &B::vup_icon_height, img::scroll_arrow_up, &B::vup_icon_width});
  arrow(in, {r.vdown_wrapper, r.vdown_button, r.vdown_icon_wrapper, r.vdown_icon, &B::v_arrow_opacity,
             &B::on_vdown_clicked, &B::vdown_icon_paint, &B::vdown_icon_height, img::scroll_arrow_down,
             &B::vdown_icon_width});
  in.bind(r.hbar_flag_item.flag, &B::hbar_hidden);
  box(in, r.htrack, r.htrack.background, &B::htrack_paint, 7.0f, 1.0f);
  handle_frame(in, r.hhandle_frame);
  in.bind(r.hhandle.background, &B::hhandle_paint);
  in.bind(r.hhandle.border_radius, &B::hhandle_radius);
  kit::set(r.htrack_touch.enabled, true);
  in.handler(r.htrack_touch.moved, &B::on_htrack_moved);
  in.handler(r.htrack_touch.pointer_event, &B::on_htrack_pointer);
  in.handler(r.htrack_touch.scroll_event, &B::on_htrack_wheel);
  arrow(in, {r.hleft_wrapper, r.hleft_button, r.hleft_icon_wrapper, r.hleft_icon, &B::h_arrow_opacity,
             &B::on_hleft_clicked, &B::hleft_icon_paint, &B::hleft_icon_height, img::scroll_arrow_left,
             &B::hleft_icon_width});
  arrow(in, {r.hright_wrapper, r.hright_button, r.hright_icon_wrapper, r.hright_icon, &B::h_arrow_opacity,
             &B::on_hright_clicked, &B::hright_icon_paint, &B::hright_icon_height, img::scroll_arrow_right,
             &B::hright_icon_width});
  // Constant marking.
  kit::mark_constant(r.root.background, r.root.title, r.root.cell_8, r.root.cell_9, r.root.cell_10, r.root.image,
                     r.root.text_b, r.root.cell_14, r.root.cell_15);
  // The marked cells are those set once above or left at their defaults. Bound and animated cells,
  // such as shadow.color or the handles' radius, must stay out of these lists, since their values
  // can still change. A cell that gains a binding has to be removed here.
  kit::mark_constant(r.popup_x, r.popup_y);
  kit::mark_constant(r.key_item.enabled, r.key_item.cell_3, r.key_item.cell_4);
  kit::mark_constant(r.shadow.radius, r.shadow.offset_x, r.shadow.offset_y, r.shadow.blur);
  kit::mark_constant(r.backdrop.border_width, r.backdrop.border_radius, r.backdrop.border_color);
  kit::mark_constant(r.border.background, r.border.border_width, r.border.border_radius);
  // BarItems holds references, so the temporaries in this list copy no records, and the cells can
  // be marked even though b is const.
  for (const BarItems& b : {BarItems{r.vbar_flag_item, r.vtrack, r.vhandle_frame, r.vhandle, r.vtrack_touch,
                                            r.vup_button, r.vup_icon, r.vdown_button, r.vdown_icon},
                            BarItems{r.hbar_flag_item, r.htrack, r.hhandle_frame, r.hhandle, r.htrack_touch,
                                            r.hleft_button, r.hleft_icon, r.hright_button, r.hright_icon}}) {
    kit::mark_constant(b.flag.cell_1, b.flag.cell_2, b.flag.cell_3, b.flag.cell_4, b.flag.cell_5);
    kit::mark_constant(b.track.border_width, b.track.border_radius, b.track.border_color);
    kit::mark_constant(b.frame.cell_1, b.frame.cell_2, b.frame.cell_3, b.frame.cell_4, b.frame.cell_5);
    kit::mark_constant(b.handle.border_width, b.handle.border_color);
    kit::mark_constant(b.touch.enabled, b.touch.cell_8);
    kit::mark_constant(b.first_button.enabled, b.first_button.cell_8);
    kit::mark_constant(b.first_icon.image, b.first_icon.cell_4, b.first_icon.cell_5);
    kit::mark_constant(b.second_button.enabled, b.second_button.cell_8);
    kit::mark_constant(b.second_icon.image, b.second_icon.cell_4, b.second_icon.cell_5);
  }
}

// Uses the same register_all as show_for, so a popup made either way is set up identically.
// show_for does not call this function; it passes register_all to the kit itself.
Result<InstanceHandle> AnimatedListPopup::create(InstanceWeak owner) {
  return kit::create<Popup, ModelCursor>(std::move(owner), &register_all);
}

// Needs a record that register_all has already run on, because that is where the two cells get
// their values.
PopupPosition AnimatedListPopup::position(Popup& rec) {
  const f32 x = rec.popup_x.get();
  return {x, rec.popup_y.get()};
}

void AnimatedListPopup::after_show(const InstanceHandle& popup) {
  Popup& rec = popup.as<Popup>();
  const WindowPort port = kit::window_of(rec.self_ref);
  // first_child is the key item, because item_tree lists it first under the root, and the
  // assertion on node 1 holds it there. It needs the focus for on_key to receive the arrow, escape
  // and return keys.
  const ItemLocator key = kit::window_locator(rec.self_ref, rec.self_ref.first_child);
  window::set_focus_item(port.internals(), key, true, 0);
}

void AnimatedListPopup::show_for(InstanceHandle cursor) {
  // The member pointer tells the kit which cell of the cursor holds the popup's id, so one cursor
  // tracks one current popup. The handle is taken by value and moved on, so it must not be used
  // after this call.
  kit::build_and_show<Popup, &ModelCursor::popup_id>(std::move(cursor), &register_all, /*policy=*/1);
}

}  // namespace ui
