// The closures whose code many registrations share: constants, the inset widths and positions of
// the popups, and the NaN-aware larger of two cells. Each receives the strong handle of the
// record it is installed on and releases it on return (its by-value parameter).
//
//   in.bind(rec.enabled, &SharedBinding::const_true);
//   in.animate(fill.background, &closure_fill, &SharedBinding::const_record_02);
//   in.bind(rec.label_width, &SharedBinding::bind_01<Popup08>);      // window width less 28
//   in.bind(rec.popup_y, &SharedBinding::bind_02<InlinePopup02>);    // placed over the owner
//   in.bind(rec.text.width, &SharedBinding::bind_03<&Popup::text_h_field5, &Popup::text_h_field3>);
//   in.bind(rec.title.width, &SharedBinding::twin_width<TwinIfPartA>);  // the owner's, less 28
//   in.handler(rec.touch.clicked, &SharedBinding::callback_01<&Popup::close_requested>);
//
// The width and position closures read the window item a record begins with (its root item, a
// Cells15ImageRecord whose cells 1 and 2 are the width and height): the record's own, or its
// owner's through the parent link. A record they are installed on states that shape
// (kit::LeadsWithWindowItem), and so does every owner they reach.
#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "runtime/properties/animated_binding.h"
#include "ui/kit/items.h"

namespace ui {

namespace kit {

// A record whose first field is its window item.
template <class Rec>
concept LeadsWithWindowItem = std::is_standard_layout_v<Rec> && requires {
  requires std::same_as<decltype(Rec::root_item), Cells15ImageRecord>;
} && offsetof(Rec, root_item) == 0;

// The window item at the start of a record (the record's address).
inline Cells15ImageRecord& leading_item(void* record) noexcept { return *static_cast<Cells15ImageRecord*>(record); }

// A row inset by 14 on both sides: the width widened to f64, -14 added twice (two additions),
// then narrowed to f32. NaN and infinities pass through.
inline f32 width_less_28(f32 width) noexcept {
  constexpr f64 kInset = -14.0;
  f64 w = static_cast<f64>(width);
  w += kInset;
  w += kInset;
  return static_cast<f32>(w);
}

// The larger of two values read first and second; a NaN is ignored (two NaN give NaN), and on a
// tie the first is kept (which tells -0 from +0).
inline f32 max_ignoring_nan(f32 first, f32 second) noexcept {
  if (std::isnan(first)) return second;
  if (std::isnan(second)) return first;
  return second > first ? second : first;
}

}  // namespace kit

struct SharedBinding {
  // The 16-byte timing constant of the first two animation records, and the easing curve of the
  // first.
  static constexpr AnimationHead kParamsA{150, 0, {0, 0}};
  static constexpr EasingPayload kParamsB{0.25f, 0.1f, 0.25f, 1.0f};
  // The timing of closure_01's record, the animated faces' own.
  static constexpr AnimationHead kFaceParams{300, 0, {0, 0}};
  // The timing of const_record_03's record, a constant of its own (the same 150 ms as the first
  // two records'): the cursor's border, the animated list rows' text and the check rows' label.
  static constexpr AnimationHead kParamsC{150, 0, {0, 0}};
  static constexpr f32 kConstF32 = 1.0f;
  // The factors that place a popup over its owner: owner size x kOwnerFactor plus the popup's own
  // size x kOwnFactor, which centres it.
  static constexpr f64 kOwnerFactor = 0.5;
  static constexpr f64 kOwnFactor = -0.5;
  // What twin_width answers while the owner is gone: a width of 0, less 28.
  static constexpr f32 kTwinWidthWithoutOwner = -28.0f;

  static bool const_true(InstanceHandle) { return true; }
  static bool const_false(InstanceHandle) { return false; }
  // const_false's four zero bytes, as the integer and float cells that it binds read them (the
  // policies of a scroll bar, a viewport's offsets).
  static i32 const_false_i32(InstanceHandle) { return 0; }
  static f32 const_false_f32(InstanceHandle) { return 0.0f; }
  static f32 const_f32(InstanceHandle) { return kConstF32; }
  // Animation-parameter records: selector 1 with the second constant, selector 0 with zeros.
  static AnimationParams const_record_01(InstanceHandle) {
    return AnimationParams{kParamsA, EasingVariant::cubic_bezier, kParamsB, 0};
  }
  static AnimationParams const_record_02(InstanceHandle) {
    return AnimationParams{kParamsA, EasingVariant::linear, EasingPayload{}, 0};
  }
  // The parameters of the cursor's border colour, of the animated list rows' text colour and of
  // the check rows' label colour: linear (selector 0, zeros), with its own head.
  static AnimationParams const_record_03(InstanceHandle) {
    return AnimationParams{kParamsC, EasingVariant::linear, EasingPayload{}, 0};
  }
  // The parameters of the inline popups' button faces and of the last page's box fill: linear
  // (selector 0, zeros), with a timing of its own.
  static AnimationParams closure_01(InstanceHandle) {
    return AnimationParams{kFaceParams, EasingVariant::linear, EasingPayload{}, 0};
  }

  // A popup's button handler: the popup's own callback field (no arguments) invoked by take,
  // call, put back; an empty field does nothing.
  template <auto Field>
  static void callback_01(InstanceHandle self) {
    callbacks::invoke(self.as<RecordOf<Field>>().*Field);
  }

  // The record's own width less 28 (its window item's cell 1, a tracked read).
  template <kit::LeadsWithWindowItem Rec>
  static f32 bind_01(InstanceHandle self) {
    return kit::width_less_28(kit::leading_item(&self.as<Rec>()).width.get());
  }

  // Position of a popup over its owner, along y (bind_02) and x (bind_05): the owner's height
  // (width) x kOwnerFactor, 0 while the owner is gone, plus the popup's own height (width) x
  // kOwnFactor, in f64 and narrowed once. The owner's cell is read before the popup's.
  template <kit::LeadsWithWindowItem Rec>
  static f32 bind_02(InstanceHandle self) {
    return placed<Rec, &Cells15ImageRecord::height>(self.as<Rec>());
  }
  template <kit::LeadsWithWindowItem Rec>
  static f32 bind_05(InstanceHandle self) {
    return placed<Rec, &Cells15ImageRecord::width>(self.as<Rec>());
  }

  // The larger of two f32 cells of the record, First read first (kit::max_ignoring_nan).
  // bind_04 is the same body over another pair of cells.
  template <auto First, auto Second>
  static f32 bind_03(InstanceHandle self) {
    auto& rec = self.as<RecordOf<First>>();
    const f32 first = (rec.*First).get();
    const f32 second = (rec.*Second).get();
    return kit::max_ignoring_nan(first, second);
  }
  template <auto First, auto Second>
  static f32 bind_04(InstanceHandle self) {
    return bind_03<First, Second>(std::move(self));
  }

  // The owner's width less 28 (the owner's window item, through the record's parent link); a
  // gone owner gives kTwinWidthWithoutOwner. The owner's handle goes before the sum.
  template <class Rec>
  static f32 twin_width(InstanceHandle self) {
    InstanceHandle owner = self.as<Rec>().self_ref.parent.upgrade();
    if (!owner) return kTwinWidthWithoutOwner;
    const f32 width = kit::leading_item(owner.data()).width.get();
    owner.reset();
    return kit::width_less_28(width);
  }

 private:
  template <auto Member>
  struct MemberOf;
  template <class C, class T, T C::*M>
  struct MemberOf<M> {
    using Record = C;
  };
  template <auto Member>
  using RecordOf = typename MemberOf<Member>::Record;

  template <class Rec, PropertyCell<f32> Cells15ImageRecord::*Size>
  static f32 placed(Rec& rec) {
    f64 owner_term = 0.0;
    if (InstanceHandle owner = rec.self_ref.parent.upgrade()) {
      owner_term = static_cast<f64>((kit::leading_item(owner.data()).*Size).get()) * kOwnerFactor;
    }
    const f64 own_term = static_cast<f64>((kit::leading_item(&rec).*Size).get()) * kOwnFactor;
    return static_cast<f32>(owner_term + own_term);
  }
};

}  // namespace ui
