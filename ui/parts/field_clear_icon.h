// IfPart05: the text field's clear button (its slot 0). A 16-wide icon; a touch empties the
// field's text, reports it as a typed edit followed by Enter (the field's on_edited with the
// empty text, then its on_accepted) and gives the focus back to the text input. The shape it
// shares with the reveal button is FieldIconButton.
#pragma once

#include "ui/parts/field_icon_button.h"

namespace ui {

struct IfPart05 : FieldIconButton<IfPart05> {
  Cells14ImageRecord icon;            // image: the clear icon; width 16
  Cells8CallbacksRecord touch_area;   // slot 1: invokes `activated`
  PropertyCell<f32> x;                // the icon's x in the field's row
  CallbackField<void()> activated;    // the clear handler
  SelfRefBlock part_ref;              // the button part's block
  ParentedSelfRefBlock self_ref;

  static constexpr u64 kCachePosition = 2;
  static constexpr auto kSlot = &Embedded04::clear_slot;
  static constexpr f32 kIconWidth = 16;
  static constexpr f32 kIconRectY = 0, kIconRectWidth = kIconWidth;
  static constexpr i32 kIconSetting = 1;

  using fields = kit::Fields<&IfPart05::icon, &IfPart05::touch_area, &IfPart05::x, &IfPart05::activated,
                             &IfPart05::part_ref, &IfPart05::self_ref>;

  IfPart05() = default;
  IfPart05(IfPart05&&) = default;
  ~IfPart05() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static f32 icon_layout_width(IfPart05&) { return kIconWidth; }
  static ItemRect icon_rect(IfPart05& r);

  static void closure_04(InstanceHandle self);  // touch: invokes `activated`
  static void closure_07(InstanceHandle self);  // `activated`: the clear sequence
};

static_assert(tree::matches_row<IfPart05>("IfPart05"));

}  // namespace ui
