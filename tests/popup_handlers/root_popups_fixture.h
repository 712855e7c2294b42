// The fixture of the root's popups with entries and live parts, on a started main window: the
// popups it shows (by id), their handles, a press as the window delivers it, the colour set, the
// global records and a recorder of callback calls.
#pragma once

#include <string>
#include <vector>

#include "platform/window/scheme.h"
#include "tests/main_window/fixture.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/stops.h"
#include "ui/popup_handlers/root_inline_popups.h"

namespace ui::main_window_test {

class RootPopupsTest : public MainWindowTest {
 protected:
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  const PopupRecord* open(PopupId id) { return internals()->popups.find(id); }
  template <class P>
  P& shown(PopupId id) {
    const PopupRecord* r = open(id);
    EXPECT_NE(r, nullptr) << "popup " << id << " is not open";
    return r->component.as<P>();
  }
  InstanceHandle handle_of(PopupId id) {
    const PopupRecord* r = open(id);
    return r != nullptr ? r->component : InstanceHandle{};
  }
  // A callback field invoked while the popup is held, as the window holds a popup whose item it
  // delivers an event to.
  template <class... A>
  static void press(const InstanceHandle& popup, CallbackField<void(A...)>& field, const A&... args) {
    const InstanceHandle held = popup;
    callbacks::invoke(field, args...);
  }
  GlobalContext& globals() { return GlobalContext::of(w().self_ref.context); }
  void set_dark(bool dark) { window::set_scheme_value(internals(), dark ? 1 : 0); }
  static CountedText text(std::string_view s) { return strings::from_slice(s); }
  static std::string global_text(usize n) { return std::string(GlobalTexts::static_text(n)); }
  static ItemRect rect_of(const InstanceHandle& h, u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return r;
  }
  static u32 role_of(const InstanceHandle& h, u32 item) { return h.operations()->item_role(h.ref(), item); }
  // The string property (kind, item) of a component, or "<none>" when it answers false; the out
  // text must be left as it was then.
  static std::string string_of(const InstanceHandle& h, u32 item, u32 kind) {
    CountedText out = strings::from_slice("<none>");
    const bool yielded = h.operations()->item_string_property(h.ref(), item, kind, &out);
    const std::string got(out.view());
    if (!yielded && got != "<none>") ADD_FAILURE() << "a false answer changed the out text";
    return got;
  }
};

// The calls of the handlers the tests install, in the order they came.
inline std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}
template <const char* Name>
void record_call() {
  calls().push_back(Name);
}

}  // namespace ui::main_window_test
