// IfPart55: the green note of InlinePopup07, one text item showing global text 103 in opaque
// green while Global09's second bool (flag_b) is set. It sits 14 from the popup's left, as wide
// as the popup less 28; its y and height come through the popup's column cache (elements 10 and
// 11 hold the index of the slot's pair). With the popup gone: width -28, y and height 0.
//
//   Result<InstanceHandle> n = IfPart55::create(popup.self_ref.self);   // by text_slot's refresh
//
// Its geometry, measurement and closures are the popup column note's (popup_column_note.h).
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/components/inline_popups/popup_column_note.h"
#include "ui/kit/kit.h"

namespace ui {

struct InlinePopup07;

struct IfPart55 : PopupColumnNote<IfPart55, InlinePopup07> {
  Cells10StringRecord item;  // item 0, the only one
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kX = 14;
  static constexpr u32 kGreen = 0xFF4CAF50;
  static constexpr u32 kStringKind = 12;
  static constexpr usize kText = 104;  // the note of 12 bytes
  static constexpr u64 kYElement = 10, kHeightElement = 11;  // of the popup's column cache

  using fields = kit::Fields<&IfPart55::item, &IfPart55::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart55::item>(kTextKind); }
  static u32 holding_index(void* popup);  // the popup's text_slot node

  IfPart55() = default;
  IfPart55(IfPart55&&) = default;
  ~IfPart55() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static constexpr auto item_role = SharedItemRole::text_root;
  static CountedText text(IfPart55& n);  // global text 104
};

}  // namespace ui
