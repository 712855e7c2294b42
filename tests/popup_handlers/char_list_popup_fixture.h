// The character list popups on a started main window, for both popups of panel one alike: the
// popup shown under the panel's id for its type, and the popup an event goes to (target(): the
// one a test keeps in `held`, else the one shown), held for the length of the event as the
// window holds it: a button's press, a number field's key, an item's rectangle.
//
//   class Popup2Test : public char_list_test::CharListPopupTest<CharListPopup2, &Embedded07::popup_id_p1_2> {
//     PopupId open() { ...; held = record()->component; ... }    // each popup opens its own way
//   };
//   press(p.commit_button);  key(p.first_number_field, "7");  rect(75);  set_dark(true);
//   rect_in<CharListPopup1>(other, 48);    // an item of another popup shown beside it
//   TearDown: `held` dropped, then the window gone and every counter back at its start.
#pragma once

#include <string>
#include <utility>

#include "platform/window/scheme.h"
#include "tests/main_window/fixture.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui::char_list_test {

inline u32 argb(const Paint& p) { return p.color().to_argb(); }
inline std::string text(const CountedText& t) { return std::string(t.view()); }

// The last two numbers of a composed text, the ones typed into the number fields: the number
// after 'T' and the one after the ':' that follows it ("2024-03-09T07:30:00Z" gives 7 and 30,
// "...T07:-3:00Z" gives 7 and -3). A number below 10 may stand behind its separator's padded
// form: that one leading zero is not part of the number.
inline std::pair<i64, i64> typed_numbers(const std::string& composed) {
  const auto field = [&](usize from, usize to) {
    std::string s = composed.substr(from, to - from);
    if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    return static_cast<i64>(std::stoll(s));
  };
  const usize t = composed.find('T');
  const usize first = composed.find(':', t);
  const usize second = composed.find(':', first + 1);
  return {field(t + 1, first), field(first + 1, second)};
}

template <class Popup, PopupId Embedded07::*Id>
class CharListPopupTest : public main_window_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
  void TearDown() override {
    held.reset();
    MainWindowTest::TearDown();
  }

  Embedded07& panel() { return w().embedded07; }
  GlobalContext& globals() { return globals_of(w().self_ref); }
  Global03& g03() { return *globals().global03; }
  WindowInternals& internals() { return window().internals; }

  // The popup the panel shows under its id for the type, or none.
  const PopupRecord* record() { return internals().popups.find(panel().*Id); }
  bool is_shown() { return record() != nullptr; }
  InstanceHandle target() { return held ? held : record()->component; }

  // A button's click as the window delivers it: the popup held while its handler runs.
  void press(ConditionalTrio& button) {
    const InstanceHandle h = target();
    callbacks::invoke(button.activated);
  }
  // A key as the window offers it to a number field: the field's filter's answer.
  u32 key(Embedded04& field, std::string_view typed) {
    const InstanceHandle h = target();
    return callbacks::invoke(field.input_line.on_key_pressed, KeyEvent{strings::from_slice(typed), 0, 0});
  }
  ItemRect rect(u32 item) { return rect_in<Popup>(target(), item); }
  // An item's rectangle in a popup of either type (one opened beside the popup under test).
  template <class Of>
  static ItemRect rect_in(const InstanceHandle& popup, u32 item) {
    ItemRect out{};
    kit::ops_of<Of>.item_rect(&out, popup.ref(), item);
    return out;
  }
  void set_dark(bool dark) { window::set_scheme_value(&internals(), dark ? 1 : 0); }

  InstanceHandle held;  // the popup events go to, when a test keeps one
};

}  // namespace ui::char_list_test
