// IfPart52: the check mark of a menu row (its cond_a, while the entry's flag_b2 is set): one fixed
// text, measured by the window, in the scheme's eighth paint, centred in the row's icon slot by a
// factor of the free space.
#pragma once

#include "ui/components/menu/repeated_row19.h"

namespace ui {

struct IfPart52 {
  Cells10StringRecord label;  // item 0: width, height, text, size, weight, colour, two settings
  PropertyCell<f32> min_height;
  PropertyCell<f32> min_width;
  PropertyCell<f32> preferred_height;
  PropertyCell<f32> preferred_width;
  PropertyCell<f32> x;
  PropertyCell<f32> y;
  ParentedSelfRefBlock self_ref;  // parent: the row's content layer

  static constexpr f64 kFactor = 0.5;  // K: the share of the free space before the mark
  static CountedText mark() { return kit::static_text<"\xE2\x9C\x93">(); }

  using fields = kit::Fields<&IfPart52::label, &IfPart52::min_height, &IfPart52::min_width, &IfPart52::preferred_height,
                             &IfPart52::preferred_width, &IfPart52::x, &IfPart52::y, &IfPart52::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart52::label>(kTextKind); }
  static u32 holding_index(void* content) { return kit::holding_index<&Embedded19::cond_a>(content); }

  IfPart52() = default;
  IfPart52(IfPart52&&) = default;
  ~IfPart52() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  // {x, y, width, height} of item 0 (read height, width, x, y); zero for any other.
  static ItemRect* rect_of_item(ItemRect* out, InstanceRef self, u32 item);
  static constexpr tree::TableMember<tree::RectMember::cells, &rect_of_item> item_rect{};
  static constexpr auto item_role = SharedItemRole::text_root;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  static Paint closure_01(InstanceHandle self);
  static f32 closure_02(InstanceHandle self);
  static f32 closure_03(InstanceHandle self);
  static f32 closure_04(InstanceHandle self);
  static f32 closure_05(InstanceHandle self);
  static f32 closure_06(InstanceHandle self);
  static f32 closure_07(InstanceHandle self);
  static f32 closure_08(InstanceHandle self);
  static f32 closure_09(InstanceHandle self);
};

}  // namespace ui
