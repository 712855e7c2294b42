// The names a menu gives to the parts of its row value, a StringImageRecord: the label is the
// first text, the icon the image, the extra text the second text; the colour's four bytes are the
// first four flags and `byte` the fifth; the nested record is the detail text (the shortcut a row
// shows beside its label).
//
//   StringImageRecord e;
//   menu_entry::set_enabled(e, true);       // e.color.red == 1
//   menu_entry::is_separator(e);            // e.byte != 0
//
// Flags are bytes: any value but 0 counts as set; the setters write 0 or 1.
#pragma once

#include "runtime/properties/value_types.h"

namespace ui::menu_entry {

inline bool enabled(const StringImageRecord& e) noexcept { return e.color.red != 0; }
inline bool flag_b2(const StringImageRecord& e) noexcept { return e.color.blue != 0; }
inline bool has_sub_entries(const StringImageRecord& e) noexcept { return e.color.alpha != 0; }
inline bool is_separator(const StringImageRecord& e) noexcept { return e.byte != 0; }

inline void set_enabled(StringImageRecord& e, bool v) noexcept { e.color.red = v ? 1 : 0; }
inline void set_flag_b2(StringImageRecord& e, bool v) noexcept { e.color.blue = v ? 1 : 0; }
inline void set_has_sub_entries(StringImageRecord& e, bool v) noexcept { e.color.alpha = v ? 1 : 0; }
inline void set_is_separator(StringImageRecord& e, bool v) noexcept { e.byte = v ? 1 : 0; }

// The second flag (carried, never shown) holds, for the entries a menu adapter lists, the node index of the entry
// item they came from (menus have far fewer than 256 root children; 0 names no entry).
inline u8 source_item(const StringImageRecord& e) noexcept { return e.color.green; }
inline void set_source_item(StringImageRecord& e, u32 item) noexcept { e.color.green = item < 256 ? static_cast<u8>(item) : 0; }

}  // namespace ui::menu_entry
