// IfPart59: the notice of InlinePopup12, one text item of the sixteen-cell kind that shows
// Global06's fourteenth cell in orange. It exists while that text is not empty (the condition of
// the popup's notice_if). It sits 14 from the popup's left, as wide as the popup less 28; its y and
// height come through the popup's column cache (the jump reads of elements 6 and 7: the element
// holds the index of the notice's pair, past the end gives 0). With the popup gone: width -28,
// y and height 0.
//
//   Result<InstanceHandle> n = IfPart59::create(popup.self_ref.self);   // by notice_if's refresh
//   n->as<IfPart59>().item.text.get();   // Global06's text
//
// Its geometry, measurement and closures are the popup column note's (popup_column_note.h).
#pragma once

#include "ui/components/inline_popups/popup_column_note.h"
#include "ui/kit/kit.h"

namespace ui {

struct InlinePopup12;

struct IfPart59 : PopupColumnNote<IfPart59, InlinePopup12> {
  Cells16StringsRecord item;  // item 0, the only one
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kX = 14;
  static constexpr u32 kOrange = 0xFFFF5722;
  static constexpr u32 kStringKind = 12;
  static constexpr u64 kYElement = 6, kHeightElement = 7;  // of the popup's column cache

  using fields = kit::Fields<&IfPart59::item, &IfPart59::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfPart59::item>(kLabelKind); }
  static u32 holding_index(void* popup);  // the popup's notice node

  IfPart59() = default;
  IfPart59(IfPart59&&) = default;
  ~IfPart59() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static constexpr auto item_role = SharedItemRole::text_root;
  static CountedText text(IfPart59& n);  // Global06's fourteenth cell
};

static_assert(tree::matches_row<IfPart59>("IfPart59"));

}  // namespace ui
