// InlinePopup08: the context menu of a text field. The handler of the popup area of Embedded04's
// input line builds the menu's description (a ComponentType01 of four entries that cut, copy,
// paste and select the field's text), offers it to the window as a native menu and, when the
// window declines, shows it as a Popup16 at the point of the request, owned by the popup area.
//
//   // InputLinePart's init: li.handler(line.popup_area.popup_requested, &InlinePopup08::build_and_show);
//   // the window calls it with the line and the point; afterwards popup_area.popup_id names the
//   // menu shown (unchanged when the window showed a native menu), and the popup's activation of
//   // an entry runs that entry's text operation, then closes the menu.
//
// Counts of the menu adapter: the builder's own, one for each of the two popup handlers that
// run entries through it, and one for the native menu (its own clone, which the window keeps
// when it shows the menu and releases when it declines).
#pragma once

#include "ui/components/menu/component_type01.h"
#include "ui/components/menu/popup16.h"
#include "ui/parts/embedded04.h"

namespace ui {

struct InlinePopup08 {
  using Section = InputLinePart;  // the owner: its popup area keeps the menu's id

  // The entries' texts: the source texts, and the context and note every entry passes.
  static constexpr std::string_view kCut = "Cut", kCopy = "Copy", kPaste = "Paste", kSelectAll = "Select All";
  static constexpr std::string_view kContext = "text context", kNote = "menu entry of a text";
  // Items of the section, from its first child: the anchor of the menu, and the text input.
  static constexpr u32 kAnchorOffset = 2, kTextOffset = 3;

  static void build_and_show(InstanceHandle owner, const EventPoint& at);

  // Bindings and handlers of the description (each receives the ComponentType01 instance).
  static CountedText string_01(InstanceHandle menu);
  static CountedText string_02(InstanceHandle menu);
  static CountedText string_03(InstanceHandle menu);
  static CountedText string_04(InstanceHandle menu);
  static bool bind_01(InstanceHandle menu);
  static bool bind_02(InstanceHandle menu);
  static void window_01(InstanceHandle menu);
  static void window_02(InstanceHandle menu);
  static void window_03(InstanceHandle menu);
  static void window_04(InstanceHandle menu);

  // The section's id field of the menu it shows.
  static PopupId& menu_popup_id(Section& s) noexcept { return s.popup_area.popup_id; }
};

}  // namespace ui
