// IfPart06: the text field's reveal button (its slot 1) for a concealed text. It shows one of two
// icons by its `state`, which is linked both ways with the field's reveal_text; a touch flips it.
// Its width is the natural width of the icon shown. The shape it shares with the clear button is
// FieldIconButton.
#pragma once

#include "ui/parts/field_icon_button.h"

namespace ui {

struct IfPart06 : FieldIconButton<IfPart06> {
  Cells14ImageRecord icon;            // image: image_on or image_off
  Cells8CallbacksRecord touch_area;   // slot 1: flips `state`
  PropertyCell<Image> image_on;       // shown while state is true
  PropertyCell<bool> state;           // two ways with the field's reveal_text
  PropertyCell<Image> image_off;      // shown while state is false
  PropertyCell<f32> x;
  CallbackField<void()> toggled;      // invoked after each flip; no handler is installed
  SelfRefBlock part_ref;
  ParentedSelfRefBlock self_ref;

  static constexpr u64 kCachePosition = 4;
  static constexpr auto kSlot = &Embedded04::reveal_slot;
  static constexpr i32 kIconSetting = 1;

  using fields = kit::Fields<&IfPart06::icon, &IfPart06::touch_area, &IfPart06::image_on, &IfPart06::state,
                             &IfPart06::image_off, &IfPart06::x, &IfPart06::toggled, &IfPart06::part_ref,
                             &IfPart06::self_ref>;

  IfPart06() = default;
  IfPart06(IfPart06&&) = default;
  ~IfPart06() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static f32 icon_layout_width(IfPart06& r) { return static_cast<f32>(natural_size_of(r).width); }
  static ItemRect icon_rect(IfPart06& r);

  static f32 closure_02(InstanceHandle self);    // icon width: the natural width
  static void closure_05(InstanceHandle self);   // touch: flips state, invokes `toggled`
  static Image closure_06(InstanceHandle self);  // icon image: by state
};

static_assert(tree::matches_row<IfPart06>("IfPart06"));

}  // namespace ui
