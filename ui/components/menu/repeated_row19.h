// RepeatedRow19: one entry row of a menu popup (Popup16.entry_rows). Three layers share one
// allocation: the content layer Embedded19 (the row's items, its three conditional parts and the
// content box), inside the frame layer (which pads the content and gives the row's constraints),
// inside the row layer (row value, row number, parent and window context). Content bindings
// receive the content layer ({row header, content address}); frame and row bindings receive the
// whole record.
//
//   row 0 root {1 content (the state factor's item) {2 rect, 3 separator flag item,
//     4 line (IfPart54, dynamic 2), 5 touch (the anchor), 6 icon slot {10 check mark (IfPart52,
//     dynamic 0), 11 icon}, 7 label slot {12 label}, 8 detail, 9 arrow (IfPart53, dynamic 1)}}
//
// Besides the cells, the row's root and the two slot containers are items of their own, whose
// records hold only the window's state.
//
// The conditions: cond_a (IfPart52) the entry's flag_b2, cond_b (IfPart53) has_sub_entries,
// cond_c (IfPart54) is_separator. Indices are node indices throughout.
#pragma once

#include "ui/components/menu/popup16.h"

namespace ui {

struct IfPart52;
struct IfPart53;
struct IfPart54;

// The content layer.
struct Embedded19 {
  Cells4ArraysRecord rect;           // highlight: background bound, radius 4 (by the frame)
  Cells6Record item6;                // flag: the entry is a separator
  Cells8CallbacksRecord touch;       // enabled: the entry's; slot 4: on_pointer_event
  Cells6ImageRecord icon_item;       // the entry's icon, icon_slot_width wide
  Cell1Record state_factor;          // the content's one-cell item: 1, or the disabled factor
  Cells10StringRecord label_item;    // the entry's label; size from the window, weight 400
  Cells10StringRecord detail_item;   // the entry's detail, formatted
  EmptyItemRecord icon_slot_item;    // the container of the icon (and of the check mark)
  EmptyItemRecord label_slot_item;   // the container of the label
  PropertyCell<Paint> text_paint;
  PropertyCell<f32> content_height_a;
  PropertyCell<f32> content_width_a;
  PropertyCell<Paint> highlight_paint;
  PropertyCell<Paint> label_paint_current;
  PropertyCell<Paint> label_paint_normal;
  PropertyCell<StringImageRecord> entry;  // = the row's row_data
  PropertyCell<f32> content_height;
  PropertyCell<f32> content_padding;
  PropertyCell<f32> icon_slot_width;
  PropertyCell<f32> icon_info_vertical;
  PropertyCell<f32> icon_info_horizontal;
  PropertyCell<f32> icon_y;
  PropertyCell<bool> is_current;
  PropertyCell<F32x4> label_metrics;       // text::item_metrics of the label
  PropertyCell<CountedArray<f32>> slot_cache;  // the content box: icon slot, label, detail[, arrow]
  PropertyCell<LayoutConstraints> content_info_along;
  PropertyCell<LayoutConstraints> content_info_across;
  PropertyCell<f32> spacing;
  PropertyCell<Paint> faint_paint;
  PropertyCell<i32> visual_state;          // 0, kCurrentState or kDisabledState
  PropertyCell<Image> glyph_image;         // the submenu arrow
  PropertyCell<F32Pair> anchor;            // window position of the touch item
  PropertyCell<f32> content_height_b;
  PropertyCell<f32> content_width_b;
  PropertyCell<f32> content_width;
  PropertyCell<f32> content_x;
  PropertyCell<f32> separator_factor;
  CallbackField<void(StringImageRecord, f32)> activate;  // handlers installed by the row layer
  CallbackField<void()> clear_current;
  CallbackField<void()> make_current;
  ConditionalSlot cond_a;  // IfPart52: the check mark
  ConditionalSlot cond_b;  // IfPart53: the submenu arrow, the content box's fourth slot
  ConditionalSlot cond_c;  // IfPart54: the separator line
  SelfHandlerField window_field;
  SelfRefBlock self_ref;   // {row header, this layer}, own index 1, first child 2

  using fields = kit::Fields<
      &Embedded19::rect, &Embedded19::item6, &Embedded19::touch, &Embedded19::icon_item, &Embedded19::state_factor,
      &Embedded19::label_item, &Embedded19::detail_item, &Embedded19::icon_slot_item, &Embedded19::label_slot_item,
      &Embedded19::text_paint, &Embedded19::content_height_a, &Embedded19::content_width_a,
      &Embedded19::highlight_paint, &Embedded19::label_paint_current, &Embedded19::label_paint_normal,
      &Embedded19::entry, &Embedded19::content_height, &Embedded19::content_padding, &Embedded19::icon_slot_width,
      &Embedded19::icon_info_vertical, &Embedded19::icon_info_horizontal, &Embedded19::icon_y,
      &Embedded19::is_current, &Embedded19::label_metrics, &Embedded19::slot_cache, &Embedded19::content_info_along,
      &Embedded19::content_info_across, &Embedded19::spacing, &Embedded19::faint_paint, &Embedded19::visual_state,
      &Embedded19::glyph_image, &Embedded19::anchor, &Embedded19::content_height_b, &Embedded19::content_width_b,
      &Embedded19::content_width, &Embedded19::content_x, &Embedded19::separator_factor, &Embedded19::activate,
      &Embedded19::clear_current, &Embedded19::make_current, &Embedded19::cond_a, &Embedded19::cond_b,
      &Embedded19::cond_c, &Embedded19::window_field, &Embedded19::self_ref>;

  // The row's conditional call sites, with this layer as their owner: cond_a (IfPart52) 4, 9,
  // 12; cond_b (IfPart53) 1, 2, 3, 6, 8, 10; cond_c (IfPart54) 5, 7, 11.
  static void refresh_if_1(ConditionalSlot*, void*), refresh_if_2(ConditionalSlot*, void*),
      refresh_if_3(ConditionalSlot*, void*), refresh_if_4(ConditionalSlot*, void*), refresh_if_5(ConditionalSlot*, void*),
      refresh_if_6(ConditionalSlot*, void*), refresh_if_7(ConditionalSlot*, void*), refresh_if_8(ConditionalSlot*, void*),
      refresh_if_9(ConditionalSlot*, void*), refresh_if_10(ConditionalSlot*, void*),
      refresh_if_11(ConditionalSlot*, void*), refresh_if_12(ConditionalSlot*, void*);

  // Dynamic nodes 0 to 2, each refreshed by its walk, span and instance copies.
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&Embedded19::cond_a, IfPart52, &refresh_if_4, &refresh_if_9, &refresh_if_12>,
      kit::slot<&Embedded19::cond_b, IfPart53, &refresh_if_1, &refresh_if_2, &refresh_if_3>,
      kit::slot<&Embedded19::cond_c, IfPart54, &refresh_if_5, &refresh_if_7, &refresh_if_11>>;
  static constexpr auto item_tree() {
    using E = Embedded19;
    return kit::item<&E::state_factor>(
        kOpacityKind, kit::item<&E::rect>(kRectangleKind), kit::item<&E::item6>(kClipKind), kit::node<&E::cond_c>(),
        kit::item<&E::touch>(kTouchAreaKind),
        kit::item<&E::icon_slot_item>(kEmptyItemKind, kit::node<&E::cond_a>(), kit::item<&E::icon_item>(kImageKind)),
        kit::item<&E::label_slot_item>(kEmptyItemKind, kit::item<&E::label_item>(kTextKind)),
        kit::item<&E::detail_item>(kTextKind), kit::node<&E::cond_b>());
  }
  static WalkResult walk_dynamic(Embedded19& c, u32 local, u8 order, TreeVisitor v) { return kit::walk_part(c, local, order, v); }
  static DynamicSpan dynamic_span(Embedded19& c, u32 local) { return kit::span_of_part(c, local); }
  static void dynamic_instance(Embedded19& c, u32 local, u64 row, InstanceWeak* out) {
    kit::instance_of_part(c, local, row, out);
  }

  Embedded19() = default;
  Embedded19(Embedded19&&) = default;
  ~Embedded19() { reset(); }
  void reset() { kit::release_fields(*this); }
};

// The frame layer.
struct RepeatedRow19Frame {
  EmptyItemRecord root_item;  // the row's root item
  Embedded19 content;
  PropertyCell<CountedArray<f32>> frame_cache;
  PropertyCell<LayoutConstraints> frame_info_along;
  PropertyCell<LayoutConstraints> frame_info_across;
  PropertyCell<f32> height;
  PropertyCell<LayoutConstraints> frame_info_vertical;
  PropertyCell<f32> vertical_c0;
  PropertyCell<f32> vertical_c2;
  PropertyCell<f32> width;
  PropertyCell<f32> x;
  PropertyCell<f32> y;
  SelfRefBlock self_ref;  // {row header, whole record}, own index 0, first child 1

  using F = RepeatedRow19Frame;
  using fields = kit::Fields<&F::root_item, &F::content, &F::frame_cache, &F::frame_info_along, &F::frame_info_across,
                             &F::height, &F::frame_info_vertical, &F::vertical_c0, &F::vertical_c2, &F::width, &F::x,
                             &F::y, &F::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&F::content>>;
  static constexpr auto item_tree() { return kit::item<&F::root_item>(kEmptyItemKind, kit::part<&F::content>()); }
  static WalkResult walk_dynamic(F& f, u32 local, u8 order, TreeVisitor v) { return kit::walk_part(f, local, order, v); }
  static DynamicSpan dynamic_span(F& f, u32 local) { return kit::span_of_part(f, local); }
  static void dynamic_instance(F& f, u32 local, u64 row, InstanceWeak* out) { kit::instance_of_part(f, local, row, out); }

  RepeatedRow19Frame() = default;
  RepeatedRow19Frame(RepeatedRow19Frame&&) = default;
  ~RepeatedRow19Frame() { reset(); }
  void reset() { kit::release_fields(*this); }
};

struct RepeatedRow19 : kit::OwnDynamicNodes<RepeatedRow19> {
  using RowValue = StringImageRecord;

  RepeatedRow19Frame frame;
  PropertyCell<StringImageRecord> row_data;
  PropertyCell<i32> row_index;
  PropertyCell<F32Pair> window_anchor;
  SelfHandlerField window_field;
  ParentedSelfRefBlock self_ref;  // parent: the Popup16

  // --- Constants of the description ---
  static constexpr LayoutConstraints kConstraint = kit::kBaseConstraints;  // {c0, c1, 0, 0, c4, c5}
  static constexpr f32 kLayoutArgument = kit::kMeasureHint;
  static constexpr f32 kNormalPadding = 4, kSeparatorPadding = 3;
  static constexpr f64 kHeightInset = 4, kSeparatorHeightInset = 3;
  static constexpr f32 kHeightFloor = 24, kSeparatorHeight = 9;
  static constexpr f64 kCentring = 0.5, kSizeFactor = 1.0;
  static constexpr f32 kAnchorShiftX = 0;
  static constexpr f64 kCurrentState = 2, kDisabledState = 1;
  static constexpr f64 kHighlightTest = kCurrentState, kFactorTest = kDisabledState;
  static constexpr f32 kStateFactor[2] = {1.0f, 0.5f};  // normal, disabled
  static constexpr f64 kTolerance = 1e-3;
  static constexpr f32 kOwnerCacheFallback = 0;
  static constexpr f32 kGoneOwnerWidth = -10;  // the width binding's value with the owner gone
  // The text of the detail item: the entry's detail in the window's text form.
  static constexpr std::string_view kDetailPiece = "{}";
  // The pointer event kinds the row answers: a press opens a submenu at once, a release inside
  // the content activates, a move makes the row current.
  static constexpr u32 kSubEntryKind = kPointerPressed, kReleaseKind = kPointerReleased, kHoverKind = kPointerMoved;

  using fields = kit::Fields<&RepeatedRow19::frame, &RepeatedRow19::row_data, &RepeatedRow19::row_index,
                             &RepeatedRow19::window_anchor, &RepeatedRow19::window_field, &RepeatedRow19::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&RepeatedRow19::frame>>;
  static constexpr auto item_tree() { return kit::part<&RepeatedRow19::frame>(); }
  static u32 holding_index(void* popup) { return kit::holding_index<&Popup16::entry_rows>(popup); }

  RepeatedRow19() = default;
  RepeatedRow19(RepeatedRow19&&) = default;
  ~RepeatedRow19() { kit::release_fields(*this); }

  // --- Creation and rows ---
  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record);
  static void update_row(void* record, i32 row, StringImageRecord&& value);

  // --- Handlers ---
  static void on_pointer_event(InstanceHandle content, const PointerEvent& event);
  static void forward_activate(InstanceHandle self, const StringImageRecord& entry, const f32& y);
  static void clear_owner_highlight(InstanceHandle self);
  static void make_owner_current(InstanceHandle self);

  // --- ComponentOps members ---
  static constexpr auto row_index_op = &SharedRowIndex::cell<&RepeatedRow19::row_index>;
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::mapped<"items 8, 12: 12">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
};

}  // namespace ui

// The conditional types the content layer's nodes hold (their tables are instantiated with them).
#include "ui/components/menu/menu_row_check_mark.h"
#include "ui/components/menu/menu_row_submenu_arrow.h"
#include "ui/components/menu/menu_row_separator.h"
