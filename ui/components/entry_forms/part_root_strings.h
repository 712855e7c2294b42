// The string properties that the list page's popups (PopupC1, the twin popups, ComponentType10)
// answer for the roots of their buttons (ConditionalTrio) and of their cursor (ModelCursor): the
// part's own cells for the kinds the popup answers itself, the part's own answer past them.
//
//   part_root_strings::button_root(r.confirm_button, 1, &out);   // "true" while it is enabled
//   part_root_strings::cursor_root(r.cursor, 4, &out);           // the cursor's current text
#pragma once

#include <string_view>

#include "ui/components/cursor/model_cursor.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"

namespace ui::part_root_strings {

inline constexpr std::string_view kTrue = "true", kFalse = "false";

inline CountedText flag_text(bool v) { return strings::from_slice(v ? kTrue : kFalse); }
inline bool give(CountedText* out, CountedText t) {
  *out = std::move(t);
  return true;
}

// A button's root: 0 its label, 1 its enabling flag, 2 its highlight, above 12 the part's own;
// the rest none.
inline bool button_root(ConditionalTrio& t, u32 kind, CountedText* out) {
  if (kind > 12) return ConditionalTrio::string_property_01(t, 0, kind, out);
  switch (kind) {
    case 0: return give(out, t.text.get());
    case 1: return give(out, flag_text(t.key_item.enabled.get()));
    case 2: return give(out, flag_text(t.highlighted.get()));
    default: return false;
  }
}
// A cursor's root: 4 its text, 5 its enabling flag, 6 open; outside 4 to 15 the part's own.
inline bool cursor_root(ModelCursor& m, u32 kind, CountedText* out) {
  if (kind < 4 || kind > 15) return ModelCursor::item_string_property(m, 0, kind, out);
  switch (kind) {
    case 4: return give(out, m.core.current_text.get());
    case 5: return give(out, flag_text(m.core.key_item.enabled.get()));
    case 6: return give(out, flag_text(m.core.open_flag.get()));
    default: return false;
  }
}

}  // namespace ui::part_root_strings
