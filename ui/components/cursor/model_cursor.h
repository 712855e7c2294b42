// ModelCursor: the selector part. It keeps a current index into a list model of texts, shows the
// row's text in a framed label with a small icon, steps the index on keys and the wheel, tells
// its owner of every step, and opens an AnimatedListPopup over itself to pick a row.
//
// It lives inline in its owner's record: its node is the owner's tree_index, its seven further
// nodes first_child .. first_child + 6 (local 1 to 7): the core's own node (1), frame (2), the
// pair_slot's dynamic node (3), the key item (4), the pointer item (5), label (6), icon (7).
// CursorCore, the embedded part inside it, holds the index, the text, the model, the two input
// items and the callbacks; it exists only inside a ModelCursor.
//
//   ModelCursor::init(kit::part_handle(owner, &part), context, tree_index, first_child);
//   owner binds part.core.model, part.width ...;       // then, once the owner's instance exists:
//   ModelCursor::connect_callbacks(owner, part);       // the three watches of the part
//   ModelCursor::advance_clamped(part.core);           // next row (the last row at most)
//
// Where the index lies: the steps keep it inside the model's rows and leave it alone when the
// model has none (nothing is reported then); an index written by an owner outside the rows
// shows the empty text (no row is read for it) until a step or the index watch brings it back.
// The watch writes an index of the part's own; one the owner binds keeps its binding and is
// shown inside the rows (it still follows the owner), until the user's first choice cuts it.
#pragma once

#include "platform/window/self_handler.h"
#include "ui/kit/kit.h"

namespace ui {

struct IfPair3;

struct CursorCore {
  CellsVecRecord key_item;                   // owner node first_child + 3: keys; a click focuses it
  Cells8CallbacksRecord pointer_item;        // first_child + 4: clicks and wheel events
  PropertyCell<i32> current_index;           // 0 at init; owners may bind it
  PropertyCell<CountedText> current_text;    // the row at current_index
  PropertyCell<bool> wheel_active;           // the wheel steps only while true
  PropertyCell<f32> core_height;             // = the part's height
  PropertyCell<RowSourceRc> model;           // bound by every owner; rows are texts
  PropertyCell<bool> open_flag;              // no writer among the part's operations
  PropertyCell<f32> core_width;              // = the part's width
  CallbackField<void()> close_popup;         // closes the part's popup
  CallbackField<void(CountedText)> current_changed;  // the owner's: told of every step
  CallbackField<void()> open_popup;          // opens the popup
  SelfHandlerField hook_a;                   // keeps the index inside the model's rows
  SelfHandlerField hook_b;                   // keeps a written text in step with its row
  SelfHandlerField hook_c;                   // closes the popup when the cursor is disabled
  SelfRefBlock self_ref;                     // {owner, this record}; own index = the part's first_child

  using C = CursorCore;
  using fields = kit::Fields<&C::key_item, &C::pointer_item, &C::current_index, &C::current_text, &C::wheel_active,
                             &C::core_height, &C::model, &C::open_flag, &C::core_width, &C::close_popup,
                             &C::current_changed, &C::open_popup, &C::hook_a, &C::hook_b, &C::hook_c, &C::self_ref>;
  // The core's own node (no item of its own) with the key and pointer items.
  static constexpr auto item_tree() {
    return kit::bare_item(kEmptyItemKind, kit::item<&C::key_item>(kKeyScopeKind),
                            kit::item<&C::pointer_item>(kTouchAreaKind));
  }

  CursorCore() = default;
  CursorCore(CursorCore&&) = default;
  ~CursorCore() { reset(); }
  void reset() { kit::release_fields(*this); }
};

struct ModelCursor {
  Cells4ArraysRecord frame;                      // first_child + 1
  Cells16StringsRecord label;                    // first_child + 5
  Cells6ImageRecord icon;                        // first_child + 6
  CursorCore core;                               // first_child, + 3, + 4
  PopupId popup_id = 0;                          // the AnimatedListPopup shown; 0 none
  PropertyCell<f32> row_width;                   // = width
  PropertyCell<f32> height;                      // input
  PropertyCell<f32> aux_value;                   // input; not read by the part
  PropertyCell<CountedArray<f32>> row_layout;    // label x, label width, icon x, icon width
  PropertyCell<LayoutConstraints> row_info_along;
  PropertyCell<LayoutConstraints> row_info_across;
  PropertyCell<LayoutConstraints> outer_info_along;
  PropertyCell<LayoutConstraints> outer_info_across;
  PropertyCell<f32> popup_offset;                // the popup's starting scroll offset
  PropertyCell<i32> visual_state;                // 0, or kDisabled, kPointerA, kPointerB
  PropertyCell<f32> width;                       // input
  PropertyCell<f32> x;                           // input
  PropertyCell<f32> y;                           // input
  CallbackField<void()> open_request;            // opens the popup
  ConditionalSlot pair_slot;                     // IfPair3 while the wheel is active and enabled
  SelfRefBlock self_ref;                         // {owner, this record}; own index, first child

  // visual_state codes.
  static constexpr f64 kDisabled = 1, kPointerA = 2, kPointerB = 3;
  // The label and icon row: spacing, paddings; the label's stretch and the icon's max and min.
  static constexpr f32 kRowSpacing = 11;
  static constexpr f32 kRowPaddingSolve[2] = {10, 10};
  static constexpr f32 kRowSpacingInfo = 11;
  static constexpr layout::BoxPadding kRowPaddingInfo{10, 10};
  static constexpr f32 kLabelStretch = 1, kIconMax = 12, kIconMin = 12;
  // Lower bounds of the whole part's constraints.
  static constexpr f32 kOuterMinimumAlong = 30, kOuterMinimumAcross = 30;
  static constexpr f64 kMetricFactor = 1.0;
  // The popup's starting offset: one row per index past the rows it shows (negative: the list
  // scrolls up).
  static constexpr f32 kPopupRowsLimit = 8, kPopupRowSize = -30;
  // Wheel deltas below the first step forward, above the second step back; the second is also
  // the icon's y.
  static constexpr f32 kWheelForwardLimit = 0, kWheelBackLimit = 0;
  static constexpr f32 kIconItemWidth = 12;
  static constexpr f32 kIconWidth = 12;
  // Key texts: up and down arrows step, space opens.
  static constexpr std::string_view kKeyTextBack = "\xEF\x9C\x80";
  static constexpr std::string_view kKeyTextForward = "\xEF\x9C\x81";
  static constexpr std::string_view kKeyTextOpen = " ";
  // String properties of the part's own node: the current text, and the two flags as texts.
  static constexpr u32 kTextKind = 12, kEnabledKind = 9, kOpenFlagKind = 7;
  static constexpr f32 kAuxDefault = 0;

  using M = ModelCursor;
  using fields = kit::Fields<&M::frame, &M::label, &M::icon, &M::core, &M::popup_id, &M::row_width, &M::height,
                             &M::aux_value, &M::row_layout, &M::row_info_along, &M::row_info_across,
                             &M::outer_info_along, &M::outer_info_across, &M::popup_offset, &M::visual_state, &M::width,
                             &M::x, &M::y, &M::open_request, &M::pair_slot, &M::self_ref>;

  // The refresh copies of the pair slot, one per call site: the walk, the span, the instance.
  static void refresh_if_1(ConditionalSlot* slot, void* part), refresh_if_2(ConditionalSlot* slot, void* part),
      refresh_if_3(ConditionalSlot* slot, void* part);
  using dynamic_nodes = kit::DynamicNodes<kit::slot<&M::pair_slot, IfPair3, &refresh_if_1, &refresh_if_2, &refresh_if_3>>;
  // The part's node (its kind the owner's; no item of its own): the core, the frame with the
  // label and the icon, the pair slot.
  static constexpr auto item_tree() {
    return kit::bare_item(kEmptyItemKind, kit::part<&M::core>(),
                            kit::item<&M::frame>(kRectangleKind, kit::item<&M::label>(kLabelKind),
                                                 kit::item<&M::icon>(kImageKind)),
                            kit::node<&M::pair_slot>());
  }

  ModelCursor() = default;
  ModelCursor(ModelCursor&&) = default;
  ~ModelCursor() { reset(); }
  void reset() { kit::release_fields(*this); }

  // --- Owner side ---
  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);
  static void connect_callbacks(const InstanceHandle& owner, ModelCursor& part);
  // Local items 1 to 7 (any other: zeros).
  static ItemRect* item_rect(ItemRect* out, ModelCursor& part, u32 local);
  // The part's own node (local 0) only.
  static bool item_string_property(ModelCursor& part, u32 local, u32 kind, CountedText* out);
  // The pair_slot's dynamic node (local dynamic index 0).
  static WalkResult walk_dynamic(ModelCursor& part, u32 local, u8 order, TreeVisitor visitor);
  static DynamicSpan dynamic_span(ModelCursor& part, u32 local);
  static void dynamic_instance(ModelCursor& part, u32 local, u64 row, InstanceWeak* out);

  // --- Cursor operations ---
  static void advance_clamped(CursorCore& core);
  static void step_back(CursorCore& core);
  static void set_current_index(CursorCore& core, i32 index);
  static void clamp_to_model(CursorCore& core);
  static void refresh_current_text(CursorCore& core);
  // The row count (tracked on the model's tracker) and the text of row `index` (the empty text
  // for an index outside the rows).
  static i32 row_count(CursorCore& core);
  static CountedText row_text(CursorCore& core, i32 index);

  // --- Closures (record: the core for 01, 07, 23, 06, 14, 24; the part for the others) ---
  static bool closure_01(InstanceHandle self);
  static LayoutConstraints closure_02(InstanceHandle self);
  static void closure_03(InstanceHandle self);
  static i32 closure_04(InstanceHandle self);
  static f32 closure_05(InstanceHandle self);
  static u32 closure_06(InstanceHandle self, const ScrollEvent& event);
  static CountedText closure_07(InstanceHandle self);
  static LayoutConstraints closure_09(InstanceHandle self);
  static Paint closure_10(InstanceHandle self);
  static CountedArray<f32> closure_11(InstanceHandle self);
  static f32 closure_12(InstanceHandle self);
  static Paint closure_13(InstanceHandle self);
  static u32 closure_14(InstanceHandle self, const KeyEvent& event);
  static LayoutConstraints closure_15(InstanceHandle self);
  static void closure_16(InstanceHandle self);
  static f32 closure_17(InstanceHandle self);
  static f32 closure_18(InstanceHandle self);
  static Paint closure_19(InstanceHandle self);
  static LayoutConstraints closure_20(InstanceHandle self);
  static Paint closure_21(InstanceHandle self);
  static CountedText closure_22(InstanceHandle self);
  static bool closure_23(InstanceHandle self);
  static void closure_24(InstanceHandle self);
  static f32 closure_25(InstanceHandle self);
  static void closure_26(InstanceHandle self);

  // The bodies of the three watches (record: the core).
  static void watch_index(InstanceHandle self);
  // The index watch's rule: `index` inside a model of n rows (an empty model leaves it); and
  // the same over the core's model, for an owner's binding the watch keeps (record: the core).
  static i32 clamped_index(i32 index, i32 n);
  static i32 owner_index_inside_rows(InstanceHandle self, i32 index);
  static void watch_text(InstanceHandle self);
  static void watch_enabled(InstanceHandle self);
};

}  // namespace ui
