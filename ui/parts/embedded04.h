// Embedded04: the single-line text field. A frame, the input line (a nested InputLinePart: a
// text input that scrolls sideways to keep its cursor in view, a placeholder text shown while the
// field is empty, and a popup area for the context menu), a clear button (IfPart05, slot 0) and
// a reveal button (IfPart06, slot 1) that come and go with conditions, and a focus line under
// the field shown while it has focus.
//
// Part-local items: 0 the root, 1 frame_item, 2 the input line's root, 3 and 4 the dynamic nodes
// of clear_slot and reveal_slot, 5 focus_item, 6 to 9 the input line's children box_item,
// placeholder_item, popup_area, text_input. Dynamic indices: local 0 clear_slot, 1 reveal_slot.
//
//   kit::init_embedded(self, rec.field, rec.self_ref, tree_index, first_child);  // Embedded04::init
//   kit::set(rec.field.height, 30.0f);          // the owner's settings follow the part's init
//   Embedded04::activate(kit::part_handle(self, &rec.field));   // once the owner is in its window
#pragma once

#include "platform/window/self_handler.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/kit/kit.h"

namespace ui {

struct IfPart05;
struct IfPart06;

// The input line: exists only inside Embedded04. Its root is the field's local item 2; its
// children are the field's local items 6 to 9.
struct InputLinePart {
  EmptyItemRecord root_item;
  Cells6Record box_item;                 // cells 1-5 constant; 6 bound to true
  Cells16StringsRecord placeholder_item;  // the placeholder text
  PopupAreaRecord popup_area;            // slot 3: the context menu's builder
  TextInputRecord text_input;            // text: the field's text, bound by owners
  PropertyCell<bool> has_focus;          // = text_input.has_focus
  PropertyCell<f32> height;              // = the field's height
  PropertyCell<i32> input_type;          // input; 1 conceals the text
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<f32> scroll_margin;       // 24, constant
  PropertyCell<bool> reveal_text;        // two ways with the reveal button's toggle
  PropertyCell<f32> text_info_h6;        // the placeholder's measured values: h along x, v along
  PropertyCell<f32> text_info_v1;        // y, the digit the position in the six-value record
  PropertyCell<f32> text_info_h1;
  PropertyCell<f32> text_info_v3;
  PropertyCell<f32> text_info_h3;
  PropertyCell<f32> text_info_v5;
  PropertyCell<f32> text_info_h5;
  PropertyCell<f32> text_info_v6;
  PropertyCell<Paint> placeholder_color;
  PropertyCell<CountedText> placeholder_text;  // input
  PropertyCell<Paint> text_color;
  PropertyCell<f32> scroll_offset;       // written by the cursor handler
  PropertyCell<f32> input_pref_height;
  PropertyCell<f32> input_pref_width;
  PropertyCell<f32> clamped_offset;      // scroll_offset kept inside the scrollable range
  PropertyCell<f32> visible_width;       // the input line's width in the field's row
  PropertyCell<f32> visible_x;           // its x
  CallbackField<void(CountedText)> on_accepted;
  CallbackField<void(CountedText)> on_edited;
  CallbackField<u32(KeyEvent)> on_key_pressed;
  CallbackField<u32(KeyEvent)> on_key_released;
  SelfHandlerField runtime_slot;         // the window's watch, set by Embedded04::activate
  SelfRefBlock self_ref;                 // {owner's header, this line}; indices: first_child + 1, + 5

  static constexpr f32 kScrollMargin = 24;
  static constexpr i32 kConcealed = 1;   // the input type of a concealed text

  using L = InputLinePart;
  using fields = kit::Fields<&L::root_item, &L::box_item, &L::placeholder_item, &L::popup_area, &L::text_input,
                             &L::has_focus, &L::height, &L::input_type, &L::layout_h, &L::layout_v, &L::scroll_margin,
                             &L::reveal_text, &L::text_info_h6, &L::text_info_v1, &L::text_info_h1, &L::text_info_v3,
                             &L::text_info_h3, &L::text_info_v5, &L::text_info_h5, &L::text_info_v6,
                             &L::placeholder_color, &L::placeholder_text, &L::text_color, &L::scroll_offset,
                             &L::input_pref_height, &L::input_pref_width, &L::clamped_offset, &L::visible_width,
                             &L::visible_x, &L::on_accepted, &L::on_edited, &L::on_key_pressed, &L::on_key_released,
                             &L::runtime_slot, &L::self_ref>;

  // The line's root and its four children, as the field's tree holds them.
  static constexpr auto item_tree() {
    return kit::item<&L::root_item>(kEmptyItemKind, kit::item<&L::box_item>(kClipKind),
                                    kit::item<&L::placeholder_item>(kLabelKind),
                                    kit::item<&L::popup_area>(kPopupAreaKind),
                                    kit::item<&L::text_input>(kTextInputKind));
  }

  InputLinePart() = default;
  InputLinePart(InputLinePart&&) = default;
  ~InputLinePart() { reset(); }
  void reset() { kit::release_fields(*this); }

  // The line's own part of the field's init: its block, its registrations and its marks.
  static void init(InstanceHandle line, ContextRef context, u32 tree_index, u32 first_child);

  // Enter: on_accepted with the text the field holds now. The text input's own accept, and the
  // last step of each change that does not come from typing (the set-value action, the clear
  // button), which the owners hear of as they would hear of typing followed by Enter.
  static void accept_current_text(InputLinePart& line);

  // Handlers (each receives the input-line handle).
  static void on_accepted_event(InstanceHandle line);
  static void on_cursor_moved(InstanceHandle line, const EventPoint& at);
  static void on_edited_event(InstanceHandle line);
  static u32 on_key_pressed_event(InstanceHandle line, const KeyEvent& event);
  static u32 on_key_released_event(InstanceHandle line, const KeyEvent& event);
  // The window's watch over the line, run by the window at its steps.
  static void watch(InstanceHandle line);

  // Bindings.
  static bool closure_has_focus(InstanceHandle line);
  static LayoutConstraints closure_layout_h(InstanceHandle line);
  static LayoutConstraints closure_layout_v(InstanceHandle line);
  template <u32 Orientation, f32 LayoutConstraints::*Value>
  static f32 closure_text_info(InstanceHandle line);
  static f32 closure_input_pref_height(InstanceHandle line);
  static f32 closure_input_pref_width(InstanceHandle line);
  static f32 closure_clamped_offset(InstanceHandle line);
  static f32 closure_placeholder_width(InstanceHandle line);
  static f32 closure_line_height(InstanceHandle line);  // placeholder height and text input height
  static CountedText closure_placeholder_text(InstanceHandle line);
  static f32 closure_placeholder_font_size(InstanceHandle line);
  static i32 closure_placeholder_font_weight(InstanceHandle line);
  static i32 closure_placeholder_alignment(InstanceHandle line);
  static Paint closure_placeholder_paint(InstanceHandle line);
  static bool closure_popup_area_enabled(InstanceHandle line);
  static Paint closure_text_paint(InstanceHandle line);
  static i32 closure_input_type(InstanceHandle line);
  static f32 closure_text_input_width(InstanceHandle line);
};

struct Embedded04 {
  EmptyItemRecord root_item;            // local 0
  Cells4ArraysRecord frame_item;        // local 1
  Cells4ArraysRecord focus_item;        // local 5: the focus line
  InputLinePart input_line;             // local 2; its children local 6-9
  PropertyCell<f32> layout_width;       // = width
  PropertyCell<f32> height;             // input
  PropertyCell<f32> preset_value;       // set by the init, not read; owners mark it constant
  PropertyCell<CountedArray<f32>> layout_cache;  // the row solved: x and width per item
  PropertyCell<LayoutConstraints> row_info_h;
  PropertyCell<LayoutConstraints> row_info_v;
  PropertyCell<LayoutConstraints> horizontal_constraints;  // the part's, read by its owner
  PropertyCell<LayoutConstraints> vertical_constraints;
  PropertyCell<i32> visual_state;       // kFocused, 0 or kDisabled
  PropertyCell<f32> width;              // input
  PropertyCell<f32> x;                  // input, not read by the part
  PropertyCell<f32> y;                  // input, not read by the part
  CallbackField<void(CountedText)> set_text;
  ConditionalSlot clear_slot;           // IfPart05
  ConditionalSlot reveal_slot;          // IfPart06
  SelfRefBlock self_ref;

  // --- Constants of the field ---
  static constexpr f32 kMeasureHint = kit::kMeasureHint;  // what every native measurement passes
  static constexpr f64 kEdge = 1;            // Kd: the cursor's slack at the right edge
  static constexpr f64 kTolerance = 0.01;    // of the state tests
  // The visual states. The disabled state is the first colour test's value and the focused state
  // the second's, so that every colour of the tables below can show.
  static constexpr f64 kDisabled = -kEdge;   // the first colour test's value
  static constexpr f64 kFocused = 2;         // the second colour test's value
  static constexpr f64 kTextSizeFactor = 1;  // times the window's text size
  static constexpr f32 kMinWidth = 64, kMinHeight = 30;            // the field's least size
  static constexpr layout::BoxPadding kRowInfoPadding{10, 12};      // of the row's measured length
  static constexpr f32 kRowSpacing = 4, kRowPaddingBegin = 10;      // of the row's box
  static constexpr f32 kRowPaddingEnd = 12;
  static constexpr f32 kHead[2] = {LayoutConstraints::DEFAULT.max, LayoutConstraints::DEFAULT.max_percent};  // C12
  static constexpr f32 kTail[2] = {0, 1};                                                                  // C56
  static constexpr LayoutConstraints kLineBase{kHead[0], kHead[1], 0, 0, kTail[0], kTail[1]};  // the line's base
  static constexpr f32 kGradientAngle = 90;  // of the frame's paint, in degrees
  static constexpr u32 kGradientStops[2] = {0x0F000000, 0x0F000000};
  static constexpr f32 kGradientPositions[2] = {0, 0.97f};
  static constexpr f32 kPresetValue = 1;
  // The focus line: {K1, h + K2, w + K3, K4}.
  static constexpr f32 kFocusLine[4] = {0, -2, 0, 2};
  static constexpr f32 kFrameBorderWidth = 1, kFrameRadius = 4, kFocusBorderRadius = 1;
  static constexpr i32 kTextWeight = 400;

  using E = Embedded04;
  using fields = kit::Fields<&E::root_item, &E::frame_item, &E::focus_item, &E::input_line, &E::layout_width,
                             &E::height, &E::preset_value, &E::layout_cache, &E::row_info_h, &E::row_info_v,
                             &E::horizontal_constraints, &E::vertical_constraints, &E::visual_state, &E::width, &E::x,
                             &E::y, &E::set_text, &E::clear_slot, &E::reveal_slot, &E::self_ref>;

  // The refresh of each call site: clear_slot's copies (2, 3, 6, 8, 9, 12) build IfPart05,
  // reveal_slot's (1, 4, 5, 7, 10, 11) IfPart06. Walk 6 and 5, span 9 and 4, instance 3 and 11;
  // the row's cache 8 and 1, along it 12 and 10, across it 2 and 7.
  static void refresh_if_1(ConditionalSlot*, void*), refresh_if_2(ConditionalSlot*, void*),
      refresh_if_3(ConditionalSlot*, void*), refresh_if_4(ConditionalSlot*, void*), refresh_if_5(ConditionalSlot*, void*),
      refresh_if_6(ConditionalSlot*, void*), refresh_if_7(ConditionalSlot*, void*), refresh_if_8(ConditionalSlot*, void*),
      refresh_if_9(ConditionalSlot*, void*), refresh_if_10(ConditionalSlot*, void*),
      refresh_if_11(ConditionalSlot*, void*), refresh_if_12(ConditionalSlot*, void*);

  // Dynamic nodes: local 0 the clear button, 1 the reveal button (walk, span, instance copies).
  using dynamic_nodes =
      kit::DynamicNodes<kit::slot<&E::clear_slot, IfPart05, &refresh_if_6, &refresh_if_9, &refresh_if_3>,
                        kit::slot<&E::reveal_slot, IfPart06, &refresh_if_5, &refresh_if_4, &refresh_if_11>>;

  // The field's root and its five children; the input line's children follow (local 6 to 9).
  static constexpr auto item_tree() {
    return kit::item<&E::root_item>(kEmptyItemKind, kit::item<&E::frame_item>(kRectangleKind), kit::part<&E::input_line>(),
                                    kit::node<&E::clear_slot>(), kit::node<&E::reveal_slot>(),
                                    kit::item<&E::focus_item>(kRectangleKind));
  }

  Embedded04() = default;
  Embedded04(Embedded04&&) = default;
  ~Embedded04() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);
  static void activate(InstanceHandle part);

  // The cells of the input line that the slot conditions and the buttons read.
  static PropertyCell<CountedText>& text_of(Embedded04& p) { return p.input_line.text_input.text; }
  static PropertyCell<bool>& enabled_of(Embedded04& p) { return p.input_line.text_input.enabled; }
  static PropertyCell<bool>& read_only_of(Embedded04& p) { return p.input_line.text_input.read_only; }
  static PropertyCell<bool>& has_focus_of(Embedded04& p) { return p.input_line.has_focus; }
  static PropertyCell<i32>& input_type_of(Embedded04& p) { return p.input_line.input_type; }

  // The part's dynamic functions for its owners over its two nodes; any other index stops.
  static WalkResult walk_dynamic(Embedded04& p, u32 local, u8 order, TreeVisitor visitor);
  static DynamicSpan dynamic_span(Embedded04& p, u32 local);
  static void dynamic_instance(Embedded04& p, u32 local, u64 row, InstanceWeak* out);

  // Item queries with part-local indices.
  static ItemRect* item_rect(ItemRect* out, Embedded04& p, u32 local);
  static bool string_property_02(Embedded04& p, u32 local, u32 kind, CountedText* out);
  static void item_action(Embedded04& p, u32 local, const ItemAction* action);

  // Handlers. set_text writes the text, then reports it as a typed edit followed by Enter: the
  // edit with that text, then the accept with the text the field then holds.
  static void on_set_text(InstanceHandle self, const CountedText& text);

  // Bindings (each receives the part handle).
  static f32 closure_layout_width(InstanceHandle self);
  static CountedArray<f32> closure_layout_cache(InstanceHandle self);
  static LayoutConstraints closure_row_info_h(InstanceHandle self);
  static LayoutConstraints closure_row_info_v(InstanceHandle self);
  static LayoutConstraints closure_horizontal(InstanceHandle self);
  static LayoutConstraints closure_vertical(InstanceHandle self);
  static i32 closure_visual_state(InstanceHandle self);
  static Paint closure_frame(InstanceHandle self);
  static Paint closure_frame_gradient(InstanceHandle self);
  static Paint closure_focus(InstanceHandle self);
  static Paint closure_placeholder_color(InstanceHandle self);
  static Paint closure_text_color(InstanceHandle self);
  static Color closure_selection_color(InstanceHandle self);
  static Color closure_selection_text(InstanceHandle self);
  static f32 closure_text_size(InstanceHandle self);
  static f32 closure_line_height(InstanceHandle self);
  static f32 closure_visible_width(InstanceHandle self);
  static f32 closure_visible_x(InstanceHandle self);
};

}  // namespace ui
