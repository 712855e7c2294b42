// Embedded11: one tab of panel three's header row (four of them, sharing the current and the
// focused index through two-way links). Items: its root (local 0) and seven descendants, among
// them the clip, the highlight, the touch area, the label (at local 3) and three conditional
// elements (IfPart34 to IfPart36, its dynamic indices 0 to 2).
//
// The record, in declared (drop) order. The stand-in init sets the self reference, context and
// indices only; the tab's registrations, bindings and handlers come with the tab itself.
#pragma once

#include "ui/kit/kit.h"
#include "ui/kit/text_items.h"
#include "ui/main_window/stand_in_closures.h"

namespace ui {

struct Embedded11 {
  EmptyItemRecord root_item;
  Cells6Record clip;                // radii, border width, enabled
  Cells4ArraysRecord highlight;     // background, border width, radius, border colour
  Cells8CallbacksRecord touch_area;
  Cells10StringRecord label;
  PropertyCell<i32> current_index;
  PropertyCell<i32> focused_index;
  PropertyCell<bool> has_focus;
  PropertyCell<f32> height;
  PropertyCell<bool> last_or_before_current;
  PropertyCell<CountedArray<f32>> label_row_layout_cache;
  PropertyCell<LayoutConstraints> label_row_layout_h;
  PropertyCell<LayoutConstraints> label_row_layout_v;
  PropertyCell<f32> label_min_height;
  PropertyCell<f32> label_min_width;
  PropertyCell<bool> selected;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<i32> count;
  PropertyCell<i32> index;
  PropertyCell<f32> width;
  PropertyCell<f32> x;
  CallbackField<void()> activate;
  ConditionalSlot separator_slot;    // IfPart34
  ConditionalSlot bottom_line_slot;  // IfPart35
  ConditionalSlot focus_frame_slot;  // IfPart36
  SelfRefBlock self_ref;

  using P = Embedded11;
  // The three conditional elements (their types land with the tab).
  using dynamic_nodes = kit::DynamicNodes<stand_in::unbuilt_slot<&P::separator_slot>,
                                          stand_in::unbuilt_slot<&P::bottom_line_slot>,
                                          stand_in::unbuilt_slot<&P::focus_frame_slot>>;
  // The root and its seven descendants: the label third.
  static constexpr auto item_tree() {
    return kit::item<&P::root_item>(kEmptyItemKind, kit::item<&P::clip>(kClipKind),
                                    kit::item<&P::highlight>(kRectangleKind), kit::item<&P::label>(kTextKind),
                                    kit::item<&P::touch_area>(kTouchAreaKind), kit::node<&P::separator_slot>(),
                                    kit::node<&P::bottom_line_slot>(), kit::node<&P::focus_frame_slot>());
  }
  using fields = kit::Fields<
      &P::root_item, &P::clip, &P::highlight, &P::touch_area, &P::label, &P::current_index, &P::focused_index,
      &P::has_focus, &P::height, &P::last_or_before_current, &P::label_row_layout_cache, &P::label_row_layout_h,
      &P::label_row_layout_v, &P::label_min_height, &P::label_min_width, &P::selected, &P::layout_h,
      &P::layout_v, &P::count, &P::index, &P::width, &P::x, &P::activate, &P::separator_slot,
      &P::bottom_line_slot, &P::focus_frame_slot, &P::self_ref>;

  Embedded11() = default;
  Embedded11(Embedded11&&) = default;
  ~Embedded11() { reset(); }
  void reset() { kit::release_fields(*this); }
  static WalkResult walk_dynamic(Embedded11& p, u32 local, u8 order, TreeVisitor v) {
    return kit::walk_part(p, local, order, v);
  }
  static DynamicSpan dynamic_span(Embedded11& p, u32 local) { return kit::span_of_part(p, local); }
  static void dynamic_instance(Embedded11& p, u32 local, u64 row, InstanceWeak* out) {
    kit::instance_of_part(p, local, row, out);
  }

  // Stand-in init: the self reference and context (once) and the indices.
  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);
};

}  // namespace ui
