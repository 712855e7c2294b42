// The builders of the popups that the main window's callbacks show, instantiated for the main
// window: each forwards to its popup type's own build-and-show with RootWindow as the owner, so
// a callback field holds it as a plain handler.
//
//   in.handler(r.callback_19, &root_popup_builders::Popup17::build_and_show_2);
#pragma once

#include <utility>

#include "platform/handles/instance.h"

namespace ui {

struct RootWindow;
struct Popup17;
struct InlinePopup05;
struct InlinePopup07;
struct InlinePopup14;
struct InlinePopup15;

namespace root_popup_builders {

template <class Popup>
struct ForRoot {
  template <class... A>
  static void build_and_show(InstanceHandle root, const A&... args) {
    Popup::template build_and_show<RootWindow>(std::move(root), args...);
  }
  static void build_and_show_2(InstanceHandle root) { Popup::template build_and_show_2<RootWindow>(std::move(root)); }
};
using Popup17 = ForRoot<::ui::Popup17>;
using InlinePopup05 = ForRoot<::ui::InlinePopup05>;
using InlinePopup07 = ForRoot<::ui::InlinePopup07>;
using InlinePopup14 = ForRoot<::ui::InlinePopup14>;
using InlinePopup15 = ForRoot<::ui::InlinePopup15>;

}  // namespace root_popup_builders
}  // namespace ui
