// ConditionalTrio: an activatable box with a state-dependent fill and outline, an optional icon
// and label in a row, and a focus ring while it has focus. Its three conditional elements hold
// an IfPart02 (slot 0, the icon), an IfPart03 (slot 1, the label) and an IfPair1 (slot 2, the
// focus ring). Root item: the owner's node tree_index; children first_child .. first_child + 6:
// fill, outline, press, focus-ring slot, key, icon slot, label slot (its item_tree below).
#pragma once

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/kit/kit.h"

namespace ui {

struct IfPart02;
struct IfPart03;
struct IfPair1;

struct ConditionalTrio {
  EmptyItemRecord root_item;
  Cells4ArraysRecord fill_item;        // background animated; border_radius 4
  Cells4ArraysRecord outline_item;     // border_color bound; width 1, radius 4
  Cells8CallbacksRecord press_item;    // enabled linked with key_item's; clicked: activation
  CellsVecRecord key_item;             // enabled: the part's enabled flag; key_event: keys
  PropertyCell<bool> highlighted;      // input
  PropertyCell<bool> focused;          // key_item.has_focus
  PropertyCell<f32> height;            // input
  PropertyCell<f32> aux_length;        // input; 0 at init; never read by the part
  PropertyCell<f32> row_width;         // = width
  PropertyCell<CountedArray<f32>> row_cache;  // the icon-and-label row, solved
  PropertyCell<LayoutConstraints> row_info_h;
  PropertyCell<LayoutConstraints> row_info_v;
  PropertyCell<Image> icon;            // input; linked two ways with the icon instance's image
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<f32> min_width;
  PropertyCell<bool> pressed_enabled;
  PropertyCell<bool> flat;             // input: accent-style colours
  PropertyCell<i32> visual_state;      // D, P, H, K or 0
  PropertyCell<CountedText> text;      // input: the label text
  PropertyCell<Paint> text_paint;      // read by the label instance
  PropertyCell<f32> width;             // input
  PropertyCell<f32> pos_a;             // input, not read by the part
  PropertyCell<f32> pos_b;             // input, not read by the part
  CallbackField<void()> activate;      // calling it activates the part
  CallbackField<void()> activated;     // input: the owner's handler
  ConditionalSlot icon_slot;        // IfPart02
  ConditionalSlot label_slot;       // IfPart03
  ConditionalSlot focus_ring_slot;  // IfPair1
  SelfRefBlock self_ref;

  // The state numbers of visual_state and the tolerance of the colour tests.
  static constexpr f64 kDisabled = 1, kPressed = 2, kHover = 3, kHighlighted = 4, kStateTolerance = 0.01;
  // Row layout: spacing, leading padding (the trailing one is 12), the along-axis pair, the
  // across-axis pair; C0 the smallest extent of the part.
  static constexpr f32 kRowSpacing = 6, kRowPaddingBegin = 12, kRowPaddingEnd = 12;
  static constexpr layout::BoxPadding kRowInfoPadding{12, 12}, kRowInfoPaddingV{4, 4};
  static constexpr f32 kMinExtent = 30;
  static constexpr f32 kPressedFactor = -0.1f, kHoverFactor = 0.1f;  // the fill's derived paints
  static constexpr std::string_view kKeyTexts[2] = {" ", "\n"};

  using Trio = ConditionalTrio;
  using fields = kit::Fields<&Trio::root_item, &Trio::fill_item, &Trio::outline_item, &Trio::press_item,
                             &Trio::key_item, &Trio::highlighted, &Trio::focused, &Trio::height, &Trio::aux_length,
                             &Trio::row_width, &Trio::row_cache, &Trio::row_info_h, &Trio::row_info_v, &Trio::icon,
                             &Trio::layout_h, &Trio::layout_v, &Trio::min_width, &Trio::pressed_enabled, &Trio::flat,
                             &Trio::visual_state, &Trio::text, &Trio::text_paint, &Trio::width, &Trio::pos_a,
                             &Trio::pos_b, &Trio::activate, &Trio::activated, &Trio::icon_slot, &Trio::label_slot,
                             &Trio::focus_ring_slot, &Trio::self_ref>;

  // The refresh copies of the three slots, one per call site.
  static void refresh_if_1(ConditionalSlot*, void*), refresh_if_2(ConditionalSlot*, void*),
      refresh_if_3(ConditionalSlot*, void*), refresh_if_4(ConditionalSlot*, void*), refresh_if_5(ConditionalSlot*, void*),
      refresh_if_6(ConditionalSlot*, void*), refresh_if_7(ConditionalSlot*, void*), refresh_if_8(ConditionalSlot*, void*),
      refresh_if_9(ConditionalSlot*, void*), refresh_if_10(ConditionalSlot*, void*),
      refresh_if_11(ConditionalSlot*, void*), refresh_if_12(ConditionalSlot*, void*),
      refresh_if_13(ConditionalSlot*, void*), refresh_if_14(ConditionalSlot*, void*),
      refresh_if_15(ConditionalSlot*, void*);

  // Dynamic nodes: local 0 the icon, 1 the label, 2 the focus ring; each refreshes its slot with
  // the copy of its call site (walk, span, instance) first.
  using dynamic_nodes = kit::DynamicNodes<
      kit::slot<&Trio::icon_slot, IfPart02, &refresh_if_9, &refresh_if_2, &refresh_if_6>,
      kit::slot<&Trio::label_slot, IfPart03, &refresh_if_10, &refresh_if_12, &refresh_if_3>,
      kit::slot<&Trio::focus_ring_slot, IfPair1, &refresh_if_7, &refresh_if_4, &refresh_if_8>>;

  // The part's root and its seven children, as its owner's tree holds them.
  static constexpr auto item_tree() {
    return kit::item<&Trio::root_item>(kEmptyItemKind, kit::item<&Trio::fill_item>(kRectangleKind),
                                       kit::item<&Trio::outline_item>(kRectangleKind),
                                       kit::item<&Trio::press_item>(kTouchAreaKind), kit::node<&Trio::focus_ring_slot>(),
                                       kit::item<&Trio::key_item>(kKeyScopeKind), kit::node<&Trio::icon_slot>(),
                                       kit::node<&Trio::label_slot>());
  }

  ConditionalTrio() = default;
  ConditionalTrio(ConditionalTrio&&) = default;
  ~ConditionalTrio() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);

  // The part's dynamic functions for its owners: local 0 icon, 1 label, any other index the focus
  // ring (owners pass only the three indices of their range).
  static WalkResult walk_dynamic(ConditionalTrio& p, u32 local, u8 order, TreeVisitor visitor);
  static DynamicSpan dynamic_span(ConditionalTrio& p, u32 local);
  static void dynamic_instance(ConditionalTrio& p, u32 local, u64 row, InstanceWeak* out);

  // Item queries with part-local indices, and the root item's action 0.
  static ItemRect* dispatch_kind5(ItemRect* out, ConditionalTrio& p, u32 local);
  static bool string_property_01(ConditionalTrio& p, u32 local, u32 kind, CountedText* out);
  static void item_action(ConditionalTrio& p, u32 local, const ItemAction* action);

  // Handlers.
  static void on_activate(InstanceHandle self);
  static void on_pressed(InstanceHandle self);
  static u32 on_key(InstanceHandle self, const KeyEvent& event);

  // Bindings.
  static bool closure_focused(InstanceHandle self);
  static f32 closure_row_width(InstanceHandle self);
  static CountedArray<f32> closure_004(InstanceHandle self);   // row_cache
  static LayoutConstraints closure_005(InstanceHandle self);   // row_info_h
  static LayoutConstraints closure_006(InstanceHandle self);   // row_info_v
  static LayoutConstraints closure_layout_h(InstanceHandle self);
  static LayoutConstraints closure_layout_v(InstanceHandle self);
  static f32 closure_min_width(InstanceHandle self);
  static bool closure_pressed_enabled(InstanceHandle self);
  static i32 closure_visual_state(InstanceHandle self);
  static Paint closure_text_paint(InstanceHandle self);
  static Paint closure_fill(InstanceHandle self);
  static Paint closure_outline(InstanceHandle self);
};

}  // namespace ui
