// The shape of IfPart17 and IfPart21: one text item in a fixed colour.
//   IfPart17  green (0xFF4CAF50), in a row block (IfPart18, its text slot): a caption of
//             GlobalTexts (123) followed by Global04 cell 10, or cell 9 as a number when 10 is
//             empty; x and width from the block's cache (entries 4 and 5), height from the row's
//             column cache through the block (entry 3).               (ui/components/list_rows/row_coloured_text.h)
//   IfPart21  deep orange (0xFFFF5722), in a list row (its fourth slot): Global04 cell 4; x 12,
//             width the row's width less 24, y and height the row's column entries 12 and 13.
//                                                                     (ui/components/list_rows/row_note.h)
//
//   InstanceHandle t = unwrap(IfPart21::create(row_content.self_ref.self));
//   t.as<IfPart21>().label.width.get();   // row width - 12 - 12 (double), -24 with the row gone
//
// A member states its host, colour, the text's second option, its three bindings (height,
// text, width: closure_01 to closure_03 of the type), its rectangle, the text of its kind-12
// string property and the host node that holds it:
//   using Host;  static constexpr auto kSlot;  static constexpr u32 kColour;  kTextOption2 (0: unset)
//   static f32 height(block), width(block);  static CountedText text(block);
//   static ItemRect rect(block);  static CountedText string_text(record);
// The text item's measurement is its layout constraints, unchanged, in both orientations.
#pragma once

#include "ui/kit/kit.h"

namespace ui {

template <class Member>
struct ColouredText {
  using Host = typename Member::Host;

  Cells10StringRecord label;      // item 0, the only item
  ParentedSelfRefBlock self_ref;  // parent: the host

  using T = ColouredText;
  using fields = kit::Fields<&T::label, &T::self_ref>;
  static constexpr auto item_tree() { return kit::item<&T::label>(kTextKind); }
  static u32 holding_index(void* host) { return kit::holding_index<Member::kSlot>(host); }

  ColouredText() = default;
  ColouredText(ColouredText&&) = default;
  ~ColouredText() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    return kit::create<T, Host>(std::move(parent), [](const kit::Install& in, T& r) {
      kit::set(r.label.color, kit::solid(Member::kColour));
      in.bind(r.label.height, &closure_01);
      in.bind(r.label.text, &closure_02);
      if constexpr (Member::kTextOption2 != 0) kit::set(r.label.text_option_2, Member::kTextOption2);
      in.bind(r.label.width, &closure_03);
      kit::mark_constant(r.label.color, r.label.font_size, r.label.font_weight, r.label.text_option_1,
                         r.label.text_option_2);
    });
  }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    T& r = self.as<T>();
    *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    if (item != 0) return tree::rect_zero(out);
    *out = Member::rect(self.as<T>().self_ref);
    return out;
  }
  static constexpr auto item_role = SharedItemRole::text_root;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 0 || kind != 12) return false;
    *out = Member::string_text(self.as<T>());
    return true;
  }

  static f32 closure_01(InstanceHandle self) { return Member::height(self.as<T>().self_ref); }
  static CountedText closure_02(InstanceHandle self) { return Member::text(self.as<T>().self_ref); }
  static f32 closure_03(InstanceHandle self) { return Member::width(self.as<T>().self_ref); }
};

}  // namespace ui
