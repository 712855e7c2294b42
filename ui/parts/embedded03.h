// Embedded03: the scrolling table. A header row (a repeater of RepeatedRow01 over the columns
// model) above a body (a list view of ListViewRow over the rows model) that scrolls inside a
// viewport, with a vertical and a horizontal overlay scroll bar: a track, a thumb that grows while
// the pointer is over the bar, and two arrow buttons each. The part keeps a current row, moved by
// two keys and by clicks on rows and scrolled into view, and the column the header last sorted.
//
// Part-local items (the tree below): 1 clip, 2 header area, 3 key scope (the focus item), 4 header
// row, 5 body, 6 the header rows, 7 viewport, 8 and 9 the bars, 10 visible body, 11 the body rows,
// 12-21 the vertical bar's track, pointer area, thumb and buttons, 22-31 the horizontal bar's,
// 32-35 the content, corner, spacer and header item. Dynamic indices: local 0 the header rows,
// 1 the body rows.
//
//   Embedded03 table = Embedded03::construct_record();   // in the owner's default record
//   kit::init_embedded<&Owner::table>(self, rec);         // Embedded03::init
//   PropertyCell<i32>::pair_two_way_i32(&rec.table.current_row, &rec.selected);  // the owner's side
#pragma once

#include <optional>

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/kit/kit.h"

namespace ui {

struct RepeatedRow01;
struct ListViewRow;

// What a body row reports of a pointer event: the event, its row, the position in the table.
struct RowAction {
  PointerEvent event;
  i32 row = 0;
  f32 x = 0;
  f32 y = 0;
};

struct Embedded03 {
  EmptyItemRecord root_item;
  Cells6Record clip;                    // flag true
  CellsBoxedRecord viewport;            // x, y: the scroll offsets (0 or negative); w, h: the content
  Cells6Record vbar_clip;               // flag: not vbar_shown
  Cells4ArraysRecord vbar_track;
  Cells6Record vbar_thumb_clip;         // cells 1-4: 7, cell 5: 1
  Cells4ArraysRecord vbar_thumb;
  Cells8CallbacksRecord vbar_touch;     // drag, press, wheel
  PropertyCell<f32> vbar_up_opacity;
  Cells8CallbacksRecord vbar_up_touch;
  PropertyCell<f32> vbar_up_fade;
  Cells6ImageRecord vbar_up_icon;
  PropertyCell<f32> vbar_down_opacity;
  Cells8CallbacksRecord vbar_down_touch;
  PropertyCell<f32> vbar_down_fade;
  Cells6ImageRecord vbar_down_icon;
  Cells6Record hbar_clip;
  Cells4ArraysRecord hbar_track;
  Cells6Record hbar_thumb_clip;
  Cells4ArraysRecord hbar_thumb;
  Cells8CallbacksRecord hbar_touch;
  PropertyCell<f32> hbar_left_opacity;
  Cells8CallbacksRecord hbar_left_touch;
  PropertyCell<f32> hbar_left_fade;
  Cells6ImageRecord hbar_left_icon;
  PropertyCell<f32> hbar_right_opacity;
  Cells8CallbacksRecord hbar_right_touch;
  PropertyCell<f32> hbar_right_fade;
  Cells6ImageRecord hbar_right_icon;
  CellsVecRecord key_scope;             // takes the row keys
  PropertyCell<F32Pair> anchor_point;   // the root's window position, moved down by anchor_dy
  PropertyCell<RowSourceRc> columns;    // input: the columns model (StringWithScalars rows)
  PropertyCell<f32> current_row_y;      // the current row's top in the visible body
  PropertyCell<i32> current_row;        // input, linked two ways by the owner; -1: none
  PropertyCell<i32> sort_column;        // written by the header rows; -1: none
  PropertyCell<i32> vbar_down_state;
  PropertyCell<i32> hbar_right_state;
  PropertyCell<CountedArray<f32>> body_layout;  // {header y, header height, body y, body height}
  PropertyCell<LayoutConstraints> body_constraints_across;
  PropertyCell<LayoutConstraints> body_constraints_along;
  PropertyCell<f32> inner_width;
  PropertyCell<f32> visible_height;
  PropertyCell<f32> list_info_h_6;
  PropertyCell<f32> list_info_v_1;
  PropertyCell<f32> list_info_h_1;
  PropertyCell<f32> list_info_v_3;
  PropertyCell<f32> list_info_h_3;
  PropertyCell<f32> list_info_v_5;
  PropertyCell<f32> list_info_h_5;
  PropertyCell<f32> list_info_v_6;
  PropertyCell<f32> visible_width;
  PropertyCell<f32> header_extra;       // input; owners leave it at 0
  PropertyCell<f32> header_height;
  PropertyCell<CountedArray<f32>> header_layout;  // [0], [1]: where the columns' x and widths begin
  PropertyCell<LayoutConstraints> header_constraints;
  PropertyCell<f32> header_width;
  PropertyCell<f32> height;             // input
  PropertyCell<f32> hscroll_range;
  PropertyCell<i32> hbar_policy;        // 0: when needed, 2: always, other: never
  PropertyCell<f32> hbar_thickness;
  PropertyCell<i32> hbar_state;
  PropertyCell<bool> hbar_shown;
  PropertyCell<f32> hbar_track_length;
  PropertyCell<f32> row_height;
  PropertyCell<RowSourceRc> rows;       // input: the rows model (a model of texts per row)
  PropertyCell<LayoutConstraints> list_constraints_h;
  PropertyCell<LayoutConstraints> list_constraints_v;
  PropertyCell<i32> vbar_policy;
  PropertyCell<f32> vbar_thumb_length;
  PropertyCell<f32> vbar_thumb_thickness;
  PropertyCell<f32> vbar_thumb_position;
  PropertyCell<f32> hbar_thumb_thickness;
  PropertyCell<f32> hbar_thumb_length;
  PropertyCell<f32> hbar_thumb_position;
  PropertyCell<F32x4> vbar_drag;        // {range, -offset, pointer x, pointer y} at the press
  PropertyCell<F32x4> hbar_drag;
  PropertyCell<i32> vbar_up_state;
  PropertyCell<i32> hbar_left_state;
  PropertyCell<f32> vbar_track_length;
  PropertyCell<f32> vscroll_range;
  PropertyCell<f32> vbar_thickness;
  PropertyCell<i32> vbar_state;
  PropertyCell<bool> vbar_shown;
  PropertyCell<f32> width;              // input
  PropertyCell<f32> anchor_dy;          // input
  CallbackField<void(i32)> current_row_changed;
  CallbackField<void()> hbar_dragged;
  CallbackField<void(RowAction)> row_action;
  CallbackField<void(i32)> header_action_1;  // a column sorted ascending
  CallbackField<void(i32)> header_action_2;  // a column sorted descending
  CallbackField<void()> vbar_dragged;
  RowRepeater header_repeater;          // RepeatedRow01 per column
  RowRepeater row_list;                 // the list view of ListViewRow
  SelfRefBlock self_ref;

  // --- Constants of the table ---
  static constexpr f64 kStatePressed = 1, kStateHovered = 2;
  // The bar tests: a state s passes test A when |s + kTestA| < kEpsilon. A is the pressed value
  // (which a bar's state takes while the pointer is over it), B the hovered one.
  static constexpr f64 kTestA = -kStatePressed, kTestB = -kStateHovered;
  static constexpr f64 kEpsilon = 0.001;
  static constexpr f32 kLevelFull = SharedBinding::kConstF32;
  static constexpr f32 kBarSpan = 10;       // the up and left step; the thumbs' far edge
  static constexpr f32 kStepForward = -10;  // the down and right step
  static constexpr f32 kBarGap = -14;       // a track's length change while the other bar shows
  static constexpr f32 kRadiusFactor = 0.5;
  static constexpr f64 kTrackExtra = -24;   // a track less its two buttons
  static constexpr f32 kThumbMin = 20;
  static constexpr f64 kThumbBase = 12;
  static constexpr f32 kHeaderInfo[4] = {32, 100, 32, 0};
  static constexpr f32 kInfoHead[2] = {LayoutConstraints::DEFAULT.max, LayoutConstraints::DEFAULT.max_percent};
  static constexpr f32 kInfoTail[2] = {0, 1};
  static constexpr layout::BoxPadding kHeaderPadding{0, 6};
  // Geometry of the bars.
  static constexpr f32 kBarWidth = 14, kBarInset = -14;
  static constexpr f32 kButtonLong = 12, kButtonShort = 14;
  static constexpr f64 kButtonOffsetA = -6, kButtonOffsetB = -6;
  static constexpr f32 kUpButtonPos[2] = {0, 0}, kDownButtonPos[2] = {0, 0};
  static constexpr f32 kLeftButtonPos[2] = {0, 0}, kRightButtonPos[2] = {0, 0};
  static constexpr f64 kIconBoxV[2] = {kButtonShort, kButtonLong}, kIconBoxH[2] = {kButtonLong, kButtonShort};
  static constexpr f64 kIconCentre[2] = {0.5, 0.5};
  static constexpr f32 kClipRadius = 7, kClipBorder = 1, kTrackRadius = 7, kTrackBorder = 1;
  // The two row keys: the row above and the row below.
  static constexpr std::string_view kKeyUp = "\xEF\x9C\x80", kKeyDown = "\xEF\x9C\x81";
  static_assert(kKeyUp.size() == 3 && kKeyDown.size() == 3);

  using T = Embedded03;
  using fields = kit::Fields<
      &T::root_item, &T::clip, &T::viewport, &T::vbar_clip, &T::vbar_track, &T::vbar_thumb_clip, &T::vbar_thumb,
      &T::vbar_touch, &T::vbar_up_opacity, &T::vbar_up_touch, &T::vbar_up_fade, &T::vbar_up_icon,
      &T::vbar_down_opacity, &T::vbar_down_touch, &T::vbar_down_fade, &T::vbar_down_icon, &T::hbar_clip,
      &T::hbar_track, &T::hbar_thumb_clip, &T::hbar_thumb, &T::hbar_touch, &T::hbar_left_opacity, &T::hbar_left_touch,
      &T::hbar_left_fade, &T::hbar_left_icon, &T::hbar_right_opacity, &T::hbar_right_touch, &T::hbar_right_fade,
      &T::hbar_right_icon, &T::key_scope, &T::anchor_point, &T::columns, &T::current_row_y, &T::current_row,
      &T::sort_column, &T::vbar_down_state, &T::hbar_right_state, &T::body_layout, &T::body_constraints_across,
      &T::body_constraints_along, &T::inner_width, &T::visible_height, &T::list_info_h_6, &T::list_info_v_1,
      &T::list_info_h_1, &T::list_info_v_3, &T::list_info_h_3, &T::list_info_v_5, &T::list_info_h_5,
      &T::list_info_v_6, &T::visible_width, &T::header_extra, &T::header_height, &T::header_layout,
      &T::header_constraints, &T::header_width, &T::height, &T::hscroll_range, &T::hbar_policy, &T::hbar_thickness,
      &T::hbar_state, &T::hbar_shown, &T::hbar_track_length, &T::row_height, &T::rows, &T::list_constraints_h,
      &T::list_constraints_v, &T::vbar_policy, &T::vbar_thumb_length, &T::vbar_thumb_thickness,
      &T::vbar_thumb_position, &T::hbar_thumb_thickness, &T::hbar_thumb_length, &T::hbar_thumb_position,
      &T::vbar_drag, &T::hbar_drag, &T::vbar_up_state, &T::hbar_left_state, &T::vbar_track_length,
      &T::vscroll_range, &T::vbar_thickness, &T::vbar_state, &T::vbar_shown, &T::width, &T::anchor_dy,
      &T::current_row_changed, &T::hbar_dragged, &T::row_action, &T::header_action_1, &T::header_action_2,
      &T::vbar_dragged, &T::header_repeater, &T::row_list, &T::self_ref>;

  // The refresh of each call site.
  static void refresh_repeater_1(RowRepeater*, void* const*), refresh_repeater_2(RowRepeater*, void* const*),
      refresh_repeater_3(RowRepeater*, void* const*), refresh_repeater_4(RowRepeater*, void* const*),
      refresh_repeater_5(RowRepeater*, void* const*);
  static void refresh_list_view_1(Embedded03&), refresh_list_view_2(Embedded03&), refresh_list_view_3(Embedded03&);

  // Dynamic nodes: local 0 the header rows, 1 the body rows (walk, span, instance copies).
  using dynamic_nodes = kit::DynamicNodes<
      kit::rows<&T::header_repeater, RepeatedRow01, &refresh_repeater_5, &refresh_repeater_3, &refresh_repeater_1>,
      kit::list_view_rows<&T::row_list, ListViewRow, &refresh_list_view_3, &refresh_list_view_2, &refresh_list_view_1>>;

  // An item without data of its own (the header and body items, the icon boxes, ...) names the
  // part's root record, which the window reads nothing of for an empty item.
  static consteval auto empty() { return kit::item<&T::root_item>(kEmptyItemKind); }
  template <class... Children>
  static consteval auto empty(const Children&... children) {
    return kit::item<&T::root_item>(kEmptyItemKind, children...);
  }
  template <auto Touch, auto Icon>
  static consteval auto button() {
    return kit::item<Touch>(kTouchAreaKind, empty(kit::item<Icon>(kImageKind)));
  }
  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(
        kEmptyItemKind,
        kit::item<&T::clip>(
            kClipKind,
            empty(kit::node<&T::header_repeater>()),  // 4: the header row
            empty(kit::item<&T::viewport>(kViewportKind, kit::node<&T::row_list>()),  // 5: the body
                  kit::item<&T::vbar_clip>(kClipKind, kit::item<&T::vbar_track>(kRectangleKind),
                                           kit::item<&T::vbar_touch>(kTouchAreaKind),
                                           kit::item<&T::vbar_thumb_clip>(kClipKind, kit::item<&T::vbar_thumb>(kRectangleKind)),
                                           button<&T::vbar_up_touch, &T::vbar_up_icon>(),
                                           button<&T::vbar_down_touch, &T::vbar_down_icon>()),
                  kit::item<&T::hbar_clip>(kClipKind, kit::item<&T::hbar_track>(kRectangleKind),
                                           kit::item<&T::hbar_touch>(kTouchAreaKind),
                                           kit::item<&T::hbar_thumb_clip>(kClipKind, kit::item<&T::hbar_thumb>(kRectangleKind)),
                                           button<&T::hbar_left_touch, &T::hbar_left_icon>(),
                                           button<&T::hbar_right_touch, &T::hbar_right_icon>()),
                  empty(empty(empty(), empty())))),  // 10: the visible body; 32 its content
        empty(empty()),                              // 2: the header area; 35 the header item
        kit::item<&T::key_scope>(kKeyScopeKind));
  }

  Embedded03() = default;
  Embedded03(Embedded03&&) = default;
  ~Embedded03() { reset(); }
  void reset() { kit::release_fields(*this); }

  // The default record, as the owner's default record holds it.
  static Embedded03 construct_record() { return Embedded03(); }
  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);

  // Dynamic functions for the owners; the instance query is the part's update_list_view.
  static WalkResult walk_dynamic(Embedded03& p, u32 local, u8 order, TreeVisitor visitor);
  static DynamicSpan dynamic_span(Embedded03& p, u32 local);
  static void update_list_view(Embedded03& p, u32 local, u64 row, InstanceWeak* out);
  static void dynamic_instance(Embedded03& p, u32 local, u64 row, InstanceWeak* out) {
    update_list_view(p, local, row, out);
  }

  // Makes `row` the current row and scrolls it into view; a row that is negative or not below
  // the rows model's count (none without a model) is ignored.
  static void apply_cells(Embedded03& p, i32 row);
  static ItemRect* item_rect(ItemRect* out, Embedded03& p, u32 local);

  // Row `index` of the columns model, read with tracking; none without a model, for a negative
  // index or for a row the model does not have.
  static std::optional<StringWithScalars> column_record(Embedded03& p, i32 index);

  // Handlers (closures 024, 051 to 053, 055, 059, 067 to 069, 071, 075, 079).
  static void closure_024(InstanceHandle self);
  static void closure_051(InstanceHandle self);
  static void closure_052(InstanceHandle self, const PointerEvent& event);
  static u32 closure_053(InstanceHandle self, const ScrollEvent& event);
  static void closure_055(InstanceHandle self);
  static void closure_059(InstanceHandle self);
  static void closure_067(InstanceHandle self);
  static void closure_068(InstanceHandle self, const PointerEvent& event);
  static u32 closure_069(InstanceHandle self, const ScrollEvent& event);
  static void closure_071(InstanceHandle self);
  static void closure_075(InstanceHandle self);
  static u32 closure_079(InstanceHandle self, const KeyEvent& event);
};

}  // namespace ui
