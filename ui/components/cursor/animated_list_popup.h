// AnimatedListPopup: the list a ModelCursor opens over itself to pick a row. A rounded panel with
// a shadow and a border; a viewport in which one AnimatedListPopupRow per model row is stacked;
// a vertical and a horizontal scroll bar, each a track, a handle and two arrow buttons whose
// handles thicken and whose arrows appear while the pointer is over the bar.
//
//   ModelCursor::closure_26(owner)        // the cursor's open handler: AnimatedListPopup::show_for
//   //  built with the cursor part as its parent, shown at (popup_x, popup_y) with placement
//   //  policy 1 over the cursor's own node, the id kept in the cursor's popup_id, the key item
//   //  (node 1) focused
//   row picked / close key / reopen       // the cursor's popup_id closes it; a row or key of an
//                                         // older popup, replaced but still held, leaves the newer one
//
// Tree (34 nodes, the builder's layout below): node 1 the key item, node 5 the inner area whose
// layout the inner values stand for (the one item without a field of its own), node 9 the
// viewport that holds the rows:
//   0 root: 1 key_item, 2 shadow, 3 backdrop, 4 border, 5 area
//   5 area: 6 vbar_flag_item, 7 hbar_flag_item, 8 vtrack_touch (the vertical bar), 9 viewport,
//           10 htrack_touch (the horizontal bar)
//   8: vtrack, vhandle_frame (vhandle), and the up and down arrows (wrapper, button, icon
//      wrapper, icon); 9: the rows (dynamic index 0); 10: likewise for the horizontal bar.
#pragma once

#include "runtime/repeater/row_repeater.h"
#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"

namespace ui {

struct ModelCursor;
struct AnimatedListPopupRow;

struct AnimatedListPopup {
  // --- Items, in declared order ---
  Cells15ImageRecord root;
  CellsVecRecord key_item;
  Cells5Record shadow;
  Cells4ArraysRecord backdrop;
  Cells4ArraysRecord border;
  CellsBoxedRecord viewport;                  // its offsets are scroll_x and scroll_y (0 or negative)
  Cells6Record vbar_flag_item;
  Cells4ArraysRecord vtrack;
  Cells6Record vhandle_frame;
  Cells4ArraysRecord vhandle;
  Cells8CallbacksRecord vtrack_touch;
  Cell1Record vup_wrapper;
  Cells8CallbacksRecord vup_button;
  Cell1Record vup_icon_wrapper;
  Cells6ImageRecord vup_icon;
  Cell1Record vdown_wrapper;
  Cells8CallbacksRecord vdown_button;
  Cell1Record vdown_icon_wrapper;
  Cells6ImageRecord vdown_icon;
  Cells6Record hbar_flag_item;
  Cells4ArraysRecord htrack;
  Cells6Record hhandle_frame;
  Cells4ArraysRecord hhandle;
  Cells8CallbacksRecord htrack_touch;
  Cell1Record hleft_wrapper;
  Cells8CallbacksRecord hleft_button;
  Cell1Record hleft_icon_wrapper;
  Cells6ImageRecord hleft_icon;
  Cell1Record hright_wrapper;
  Cells8CallbacksRecord hright_button;
  Cell1Record hright_icon_wrapper;
  Cells6ImageRecord hright_icon;
  // --- Own cells, in declared order ---
  PropertyCell<i32> vdown_state;
  PropertyCell<i32> hright_state;
  PropertyCell<i32> hbar_policy;              // 0: shown while the content overflows
  PropertyCell<LayoutConstraints> inner_constraints_a;
  PropertyCell<LayoutConstraints> inner_constraints_b;
  PropertyCell<i32> vbar_policy;
  PropertyCell<f32> visible_height;
  PropertyCell<f32> visible_width;            // the width the rows take
  PropertyCell<CountedArray<f32>> row_positions;  // the rows' column, solved; read by the rows
  PropertyCell<LayoutConstraints> rows_across;
  PropertyCell<LayoutConstraints> rows_along;
  PropertyCell<f32> inner_a_sixth;
  PropertyCell<f32> inner_b_first;
  PropertyCell<f32> inner_a_first;
  PropertyCell<f32> inner_b_third;
  PropertyCell<f32> inner_a_third;
  PropertyCell<f32> inner_b_fifth;
  PropertyCell<f32> inner_a_fifth;
  PropertyCell<f32> inner_b_sixth;
  PropertyCell<f32> h_overflow;
  PropertyCell<f32> hbar_thickness;           // animated
  PropertyCell<i32> hbar_hovered;
  PropertyCell<bool> hbar_visible;
  PropertyCell<f32> hbar_length;
  PropertyCell<f32> area_height;
  PropertyCell<f32> area_width;
  PropertyCell<LayoutConstraints> constraints_a;  // the popup's layout information across x
  PropertyCell<LayoutConstraints> constraints_b;  // and along y
  PropertyCell<f32> inner_width;
  PropertyCell<f32> vhandle_length;           // animated
  PropertyCell<f32> vbar_thickness_shown;     // animated
  PropertyCell<f32> vhandle_pos;
  PropertyCell<f32> hbar_thickness_shown;     // animated
  PropertyCell<f32> hhandle_length;           // animated
  PropertyCell<f32> hhandle_pos;
  PropertyCell<F32x4> vdrag_capture;          // {overflow, -offset, pointer x, pointer y} at a press
  PropertyCell<F32x4> hdrag_capture;
  PropertyCell<i32> vup_state;
  PropertyCell<i32> hleft_state;
  PropertyCell<f32> vbar_length;
  PropertyCell<f32> v_overflow;
  PropertyCell<f32> vbar_thickness;           // animated
  PropertyCell<i32> vbar_hovered;
  PropertyCell<bool> vbar_visible;
  PropertyCell<f32> popup_x;                  // 0: where the opener shows the popup
  PropertyCell<f32> popup_y;                  // -4
  // --- The rest ---
  CallbackField<void()> h_scrolled;
  CallbackField<void()> v_scrolled;
  RowRepeater rows;
  ParentedSelfRefBlock self_ref;              // parent: {the cursor's owner, the cursor part}

  // --- Constants ---
  static constexpr f64 kStateOne = 1.0, kStateTwo = 2.0, kBackStep = -1.0, kAccentTest = -2.0;
  static constexpr f32 kFull = 1.0f;
  static constexpr f32 kRadiusFactor = 0.5f;
  static constexpr f32 kBarEndAdjust = -8.0f;
  static constexpr f64 kTrackPad = -16.0, kHandleBase = 8.0;
  static constexpr f32 kHandleMin = 16.0f;
  static constexpr f32 kMaxRows = 8.0f;  // the rows that count towards the height; as the cursor's
  static constexpr f64 kRowHeight = 30.0, kListPad = 8.0;
  static constexpr f32 kLcBaseFront[4] = {0, 100, 0, 0};
  static constexpr f32 kLcHead[2] = {std::numeric_limits<f32>::max(), 100};
  static constexpr f32 kLcTail[2] = {0, 1};
  static constexpr f32 kRowMinAlong = 30.0f;
  static constexpr layout::BoxPadding kBoxPad{4, 4};  // as the column's solve pads it
  static constexpr f32 kBoxSolvePair[2] = {0, 4};  // spacing, padding begin (the end is 4)
  static constexpr f32 kButtonStepBack = 30.0f, kButtonStepForward = -30.0f;
  static constexpr std::string_view kKeyTextBack = "\xEF\x9C\x80";     // up arrow
  static constexpr std::string_view kKeyTextForward = "\xEF\x9C\x81";  // down arrow
  static constexpr std::string_view kKeyTextClose1 = "\x1B";           // escape
  static constexpr std::string_view kKeyTextClose2 = "\n";             // return
  // Item geometry: the bars are kBarSize thick at the far edges, their buttons kBarSize square,
  // the icons centred in them.
  static constexpr f32 kBarSize = 8, kBarOffset = -8;
  static constexpr f32 kIconBox = 8;
  static constexpr f64 kIconCentre = 0.5;
  static constexpr f32 kThicknessOn = 6, kThicknessOff = 2;
  static constexpr f32 kVIconWidth[2] = {6, 8}, kHIconWidth[2] = {4, 6};  // pressed, otherwise
  static constexpr f32 kPopupX = 0, kPopupY = -4;

  // The default record with its viewport handle made.
  AnimatedListPopup() = default;
  AnimatedListPopup(AnimatedListPopup&&) = default;
  ~AnimatedListPopup() { kit::release_fields(*this); }

  // --- Data of the tree layer ---
  using P = AnimatedListPopup;
  using fields = kit::Fields<
      &P::root, &P::key_item, &P::shadow, &P::backdrop, &P::border, &P::viewport, &P::vbar_flag_item, &P::vtrack,
      &P::vhandle_frame, &P::vhandle, &P::vtrack_touch, &P::vup_wrapper, &P::vup_button, &P::vup_icon_wrapper,
      &P::vup_icon, &P::vdown_wrapper, &P::vdown_button, &P::vdown_icon_wrapper, &P::vdown_icon, &P::hbar_flag_item,
      &P::htrack, &P::hhandle_frame, &P::hhandle, &P::htrack_touch, &P::hleft_wrapper, &P::hleft_button,
      &P::hleft_icon_wrapper, &P::hleft_icon, &P::hright_wrapper, &P::hright_button, &P::hright_icon_wrapper,
      &P::hright_icon, &P::vdown_state, &P::hright_state, &P::hbar_policy, &P::inner_constraints_a,
      &P::inner_constraints_b, &P::vbar_policy, &P::visible_height, &P::visible_width, &P::row_positions,
      &P::rows_across, &P::rows_along, &P::inner_a_sixth, &P::inner_b_first, &P::inner_a_first, &P::inner_b_third,
      &P::inner_a_third, &P::inner_b_fifth, &P::inner_a_fifth, &P::inner_b_sixth, &P::h_overflow,
      &P::hbar_thickness, &P::hbar_hovered, &P::hbar_visible, &P::hbar_length, &P::area_height, &P::area_width,
      &P::constraints_a, &P::constraints_b, &P::inner_width, &P::vhandle_length, &P::vbar_thickness_shown,
      &P::vhandle_pos, &P::hbar_thickness_shown, &P::hhandle_length, &P::hhandle_pos, &P::vdrag_capture,
      &P::hdrag_capture, &P::vup_state, &P::hleft_state, &P::vbar_length, &P::v_overflow, &P::vbar_thickness,
      &P::vbar_hovered, &P::vbar_visible, &P::popup_x, &P::popup_y, &P::h_scrolled, &P::v_scrolled, &P::rows,
      &P::self_ref>;
  // The six refresh copies of the row repeater, one per reader: row_positions (1), the span (2),
  // the walk (3), the instance (4), rows_along (5), rows_across (6).
  static void refresh_repeater_1(P& rec), refresh_repeater_2(P& rec), refresh_repeater_3(P& rec),
      refresh_repeater_4(P& rec), refresh_repeater_5(P& rec), refresh_repeater_6(P& rec);
  using dynamic_nodes = kit::DynamicNodes<
      kit::rows<&P::rows, AnimatedListPopupRow, &refresh_repeater_3, &refresh_repeater_2, &refresh_repeater_4>>;
  // An arrow button: its wrapper, the button's pointer area, the icon's wrapper and the icon.
  template <auto Wrapper, auto Button, auto IconWrapper, auto Icon>
  static constexpr auto arrow_tree() {
    return kit::item<Wrapper>(
        kOpacityKind,
        kit::item<Button>(kTouchAreaKind, kit::item<IconWrapper>(kOpacityKind, kit::item<Icon>(kImageKind))));
  }
  static constexpr auto item_tree() {
    return kit::item<&P::root>(
        kWindowItemKind, kit::item<&P::key_item>(kKeyScopeKind), kit::item<&P::shadow>(kShadowKind),
        kit::item<&P::backdrop>(kRectangleKind), kit::item<&P::border>(kRectangleKind),
        kit::bare_item(  // the area over the whole popup, node 5
            kEmptyItemKind, kit::item<&P::vbar_flag_item>(kClipKind), kit::item<&P::hbar_flag_item>(kClipKind),
            kit::item<&P::vtrack_touch>(
                kTouchAreaKind, kit::item<&P::vtrack>(kRectangleKind),
                kit::item<&P::vhandle_frame>(kClipKind, kit::item<&P::vhandle>(kRectangleKind)),
                arrow_tree<&P::vup_wrapper, &P::vup_button, &P::vup_icon_wrapper, &P::vup_icon>(),
                arrow_tree<&P::vdown_wrapper, &P::vdown_button, &P::vdown_icon_wrapper, &P::vdown_icon>()),
            kit::item<&P::viewport>(kViewportKind, kit::node<&P::rows>()),
            kit::item<&P::htrack_touch>(
                kTouchAreaKind, kit::item<&P::htrack>(kRectangleKind),
                kit::item<&P::hhandle_frame>(kClipKind, kit::item<&P::hhandle>(kRectangleKind)),
                arrow_tree<&P::hleft_wrapper, &P::hleft_button, &P::hleft_icon_wrapper, &P::hleft_icon>(),
                arrow_tree<&P::hright_wrapper, &P::hright_button, &P::hright_icon_wrapper, &P::hright_icon>())));
  }
  static void parent_link(InstanceRef self, ItemWeak* out);
  // Orientation 0 constraints_a, 1 constraints_b.
  static constexpr auto layout_constraints = SharedLayout::cells<&P::constraints_a, &P::constraints_b>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 node);

  // --- Creation and showing ---
  // A new popup over the cursor whose handle (its owner's header, the cursor part as data) is
  // given: built, registered and marked, not yet shown.
  static Result<InstanceHandle> create(InstanceWeak owner);
  // The cursor's open handler: create, read the position, close the cursor's previous popup,
  // show, keep the id, focus the key item.
  static void show_for(InstanceHandle cursor);
  static PopupPosition position(AnimatedListPopup& rec);
  static void after_show(const InstanceHandle& popup);
  static void register_all(const kit::Install& in, AnimatedListPopup& rec);


  // The cursor that opened the popup, while its owner lives.
  static kit::OwnerRef<ModelCursor> cursor(AnimatedListPopup& rec) noexcept;
};

}  // namespace ui
