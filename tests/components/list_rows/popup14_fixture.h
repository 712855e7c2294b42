// The checklist popup's tests: a started main window whose panel two opens Popup14 over Global05's
// models (cell 4 the rows' texts, cell 10 their integer states), with helpers to reach the shown
// popup and its rows.
//
//   set_rows({"a", "b"});  set_states({1, 0});
//   Popup14& p = open();            // Popup14::build_and_show on panel two
//   RepeatedRow12& r = row(1);      // the rows brought up to date first
//   TearDown (MainWindowTest): the window gone, every counter back at its start.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "tests/main_window/fixture.h"
#include "ui/popup_handlers/popup14_builder.h"

namespace ui::popup14_test {

inline u32 argb_of(const Paint& p) { return p.color().to_argb(); }

class Popup14Test : public main_window_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }

  Embedded10& panel() { return w().embedded10; }
  InstanceHandle panel_handle() { return kit::part_handle(root, &panel()); }
  GlobalContext& globals() { return globals_of(w().self_ref); }
  Global05& g05() { return *globals().global05; }

  void set_rows(std::initializer_list<const char*> texts) {
    std::vector<CountedText> rows;
    for (const char* t : texts) rows.push_back(strings::from_slice(t));
    kit::set(g05().cell<4>(), VecRowSource<CountedText>::make(std::span<const CountedText>(rows)));
  }
  void set_states(std::initializer_list<i32> states) {
    kit::set(g05().cell<10>(), VecRowSource<i32>::make(std::span<const i32>(states.begin(), states.size())));
  }
  // The integer model's entries as they are now.
  std::vector<i32> states() {
    const RowSourceRc m = g05().cell<10>().get();
    std::vector<i32> out;
    for (u64 i = 0; m && i < m.count_rows(); ++i) {
      i32 v = 0;
      m.read_row(i, &v);
      out.push_back(v);
    }
    return out;
  }

  Popup14& open() {
    Popup14::build_and_show(panel_handle());
    return shown();
  }
  const PopupRecord* record() { return window().internals.popups.find(panel().popup_id_p2_80); }
  bool is_shown() { return record() != nullptr; }
  Popup14& shown() {
    const PopupRecord* r = record();
    if (r == nullptr) ADD_FAILURE() << "no Popup14 shown";
    return r->component.as<Popup14>();
  }
  InstanceHandle popup_handle() { return record()->component; }

  // The rows, brought up to date as a walk of dynamic index 0 would.
  u64 row_count() {
    const InstanceHandle h = popup_handle();
    const DynamicSpan span = kit::ops_of<Popup14>.dynamic_span(h.ref(), 0);
    return span.end - span.start;
  }
  RepeatedRow12& row(u64 i) {
    row_count();
    InstanceHeader* h = shown().rows.inner.entries[i].instance;
    return *static_cast<RepeatedRow12*>(handles::data_of(h));
  }
  InstanceHandle row_handle(u64 i) { return tree::upgrade_self(row(i).self_ref); }

  ItemRect rect(u32 item) {
    const InstanceHandle h = popup_handle();
    ItemRect out{};
    kit::ops_of<Popup14>.item_rect(&out, h.ref(), item);
    return out;
  }

  // The window's action 0 on a button's root (41 cancel, 43 confirm).
  void press_button(u32 item) {
    const InstanceHandle h = popup_handle();
    const ItemAction action{0, {}};
    kit::ops_of<Popup14>.item_action(h.ref(), item, &action);
  }

  void press_key(Popup14& p, const char* text, u32* result = nullptr) {
    const u32 r = callbacks::invoke(p.key_item.key_event, KeyEvent{strings::from_slice(text)});
    if (result != nullptr) *result = r;
  }
};

}  // namespace ui::popup14_test
