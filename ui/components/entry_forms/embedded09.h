// Embedded09: a heading. One text item whose text, height and position its host gives, drawn at
// 14 and weight 700 in the scheme's text colour (light grey while the scheme flag is set, black
// otherwise). Its only host is ComponentType10, which embeds four of them.
//
//   kit::init_embedded<&Host::heading>(self, rec);  // Embedded09::init: two bindings, four marks
//   in.bind(rec.heading.text, &closure_title);       // the host's text, height and position
//
// The part's tree is its text item alone (a node without children); the host answers the
// queries for it.
#pragma once

#include "ui/kit/kit.h"

namespace ui {

struct Embedded09 {
  Cells10StringRecord item;                // the text item: text and colour bound by the part
  PropertyCell<CountedText> text;          // input: the heading's text
  PropertyCell<f32> size_value;            // input; not read by the part
  PropertyCell<f32> position_value;        // input; not read by the part
  SelfRefBlock self_ref;

  static constexpr f32 kFontSize = 14.0f;
  static constexpr i32 kFontWeight = 700;
  static constexpr u32 kLight = 0xFFE8E8E8, kDark = 0xFF000000;  // scheme flag set / clear

  using E = Embedded09;
  using fields = kit::Fields<&E::item, &E::text, &E::size_value, &E::position_value, &E::self_ref>;
  static constexpr auto item_tree() { return kit::item<&E::item>(kTextKind); }

  Embedded09() = default;
  Embedded09(Embedded09&&) = default;
  ~Embedded09() { reset(); }
  void reset() { kit::release_fields(*this); }

  static void init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child);

  static Paint closure_01(InstanceHandle self);       // the scheme's text colour
  static CountedText copy_text(InstanceHandle self);  // the shared text copy: `text`, cloned
};

}  // namespace ui
