// Panel one's date pickers on a started main window: Global03's two dates set, a picker opened
// through the panel's handler, its week rows and day cells reached through the popup's own
// dynamic queries.
//
//   set_date1({15, 3, 2024});
//   ListPopup1& p = open<ListPopup1>();   // Embedded07::closure_065
//   ListPopup1GroupItemRow& c = cell<ListPopup1>(9);   // week 1, column 2
//   TearDown (MainWindowTest): the window gone, every counter back at its start.
#pragma once

#include <vector>

#include "tests/main_window/fixture.h"
#include "ui/components/list_popup.h"

namespace ui::list_popup_test {

inline u32 argb_of(const Paint& p) { return p.color().to_argb(); }

template <class Picker>
struct PickerData;
template <>
struct PickerData<ListPopup1> {
  static constexpr usize kDateCell = 34;
  static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_3;
  static void open(const InstanceHandle& panel) { Embedded07::closure_065(panel); }
};
template <>
struct PickerData<ListPopup2> {
  static constexpr usize kDateCell = 18;
  static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_4;
  static void open(const InstanceHandle& panel) { Embedded07::closure_074(panel); }
};

class ListPopupTest : public main_window_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }

  Embedded07& panel() { return w().embedded07; }
  InstanceHandle panel_handle() { return kit::part_handle(root, &panel()); }
  GlobalContext& globals() { return globals_of(w().self_ref); }
  Global03& g03() { return *globals().global03; }
  void set_dark(bool dark) { kit::set(globals().scheme_brushes->scheme_flag(), dark); }

  template <class Picker>
  void set_date(DateTriple d) {
    kit::set(g03().cell<PickerData<Picker>::kDateCell>(), d);
  }
  template <class Picker>
  DateTriple date() {
    return g03().cell<PickerData<Picker>::kDateCell>().get();
  }

  template <class Picker>
  Picker& open() {
    PickerData<Picker>::open(panel_handle());
    return shown<Picker>();
  }
  template <class Picker>
  PopupId id() {
    return panel().*PickerData<Picker>::kId;
  }
  template <class Picker>
  const PopupRecord* record() {
    return window().internals.popups.find(id<Picker>());
  }
  template <class Picker>
  Picker& shown() {
    const PopupRecord* r = record<Picker>();
    if (r == nullptr) ADD_FAILURE() << "no picker shown";
    return r->component.template as<Picker>();
  }
  template <class Picker>
  InstanceHandle handle() {
    return record<Picker>()->component;
  }

  // The instances behind a repeater, brought up to date as the popup's own dynamic query does.
  template <class Owner>
  static std::vector<InstanceHandle> instances(const InstanceHandle& owner, u32 dynamic_index) {
    const ComponentOps& ops = kit::ops_of<Owner>;
    const DynamicSpan span = ops.dynamic_span(owner.ref(), dynamic_index);
    std::vector<InstanceHandle> out;
    for (u64 row = span.start; row < span.end; ++row) {
      InstanceWeak weak;
      ops.dynamic_instance(owner.ref(), dynamic_index, row, &weak);
      out.push_back(weak.upgrade());
    }
    return out;
  }
  template <class Picker>
  std::vector<InstanceHandle> weeks() {
    return instances<Picker>(handle<Picker>(), 1);
  }
  template <class Picker>
  std::vector<InstanceHandle> names() {
    return instances<Picker>(handle<Picker>(), 0);
  }
  // Cell k of the grid (row-major, seven columns).
  template <class Picker>
  InstanceHandle cell_handle(u32 k) {
    const std::vector<InstanceHandle> w = weeks<Picker>();
    const std::vector<InstanceHandle> cells = instances<typename Picker::WeekRow>(w.at(k / 7), 0);
    return cells.at(k % 7);
  }
  template <class Picker>
  typename Picker::WeekRow::Cell& cell(u32 k) {
    return cell_handle<Picker>(k).template as<typename Picker::WeekRow::Cell>();
  }
  // The days of the 42 cells, in grid order.
  template <class Picker>
  std::vector<i32> grid() {
    std::vector<i32> out;
    for (u32 k = 0; k < 42; ++k) out.push_back(cell<Picker>(k).day.get());
    return out;
  }
  template <class Picker>
  void click(u32 k) {
    callbacks::invoke(cell<Picker>(k).pointer_area.clicked);
  }

  // A cache cell given values as a new solve would give them (its binding removed, readers told).
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, const std::vector<f32>& values) {
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(std::span<const f32>(values));
    runtime::notify_dependents(&cell.handle_word);
  }

  // A button pressed as the window presses it: the popup held for the length of the event, so a
  // press that closes it drops it only afterwards.
  template <class Picker>
  void press(ConditionalTrio Picker::*button) {
    const InstanceHandle held = handle<Picker>();
    callbacks::invoke((held.as<Picker>().*button).press_item.clicked);
  }
};

}  // namespace ui::list_popup_test
