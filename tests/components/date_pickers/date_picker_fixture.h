// The date pickers on a started main window, for panel one's and panel two's alike: a picker's
// date set in its global, the picker opened through its panel's handler, its rows and day cells
// reached through the popup's own dynamic queries, its buttons pressed as the window presses them.
//
// Each picker says what the tests know of it, independently of its traits:
//   template <> struct PickerData<ListPopup1> {
//     static constexpr usize kDateCell = 34;                         // the cell of its global
//     static constexpr PopupId Embedded07::*kId = &Embedded07::popup_id_p1_3;
//     static Embedded07& panel(RootWindow& w) { return w.embedded07; }
//     static Global03& global(GlobalContext& g) { return *g.global03; }
//     static void open(InstanceHandle panel) { Embedded07::closure_065(std::move(panel)); }
//   };
// Every member takes the picker, `Default` when none is named:
//   DatePickerTest<>:           set_date<ListPopup1>({15, 3, 2024});  open<ListPopup1>();
//   DatePickerTest<TwinHostA>:  set_date({15, 3, 2024});  open();  click(16);
//   TearDown (MainWindowTest): the window gone, every counter back at its start.
#pragma once

#include <vector>

#include "tests/main_window/fixture.h"
#include "ui/components/date_pickers/date_picker.h"

namespace ui::date_picker_test {

inline u32 argb_of(const Paint& p) { return p.color().to_argb(); }

template <class Picker>
struct PickerData;

template <class Default = void>
class DatePickerTest : public main_window_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }

  GlobalContext& globals() { return globals_of(w().self_ref); }
  void set_dark(bool dark) { kit::set(globals().scheme_brushes->scheme_flag(), dark); }

  template <class P = Default>
  PropertyCell<DateTriple>& date_cell() {
    return PickerData<P>::global(globals()).template cell<PickerData<P>::kDateCell>();
  }
  template <class P = Default>
  void set_date(DateTriple d) {
    kit::set(date_cell<P>(), d);
  }
  template <class P = Default>
  DateTriple date() {
    return date_cell<P>().get();
  }

  template <class P = Default>
  P& open() {
    PickerData<P>::open(kit::part_handle(root, &PickerData<P>::panel(w())));
    return shown<P>();
  }
  template <class P = Default>
  PopupId id() {
    return PickerData<P>::panel(w()).*PickerData<P>::kId;
  }
  template <class P = Default>
  const PopupRecord* record() {
    return window().internals.popups.find(id<P>());
  }
  template <class P = Default>
  P& shown() {
    const PopupRecord* r = record<P>();
    if (r == nullptr) ADD_FAILURE() << "no picker shown";
    return r->component.template as<P>();
  }
  template <class P = Default>
  InstanceHandle handle() {
    return record<P>()->component;
  }

  // The instances behind a dynamic node, brought up to date as the popup's own dynamic query does.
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
  template <class P = Default>
  std::vector<InstanceHandle> names() {
    return instances<P>(handle<P>(), 0);
  }
  template <class P = Default>
  std::vector<InstanceHandle> weeks() {
    return instances<P>(handle<P>(), 1);
  }
  // Cell k of the grid (row-major, seven columns).
  template <class P = Default>
  InstanceHandle cell_handle(u32 k) {
    return instances<typename P::WeekRow>(weeks<P>().at(k / 7), 0).at(k % 7);
  }
  template <class P = Default>
  typename P::WeekRow::Cell& cell(u32 k) {
    return cell_handle<P>(k).template as<typename P::WeekRow::Cell>();
  }
  // The days of the 42 cells, in grid order.
  template <class P = Default>
  std::vector<i32> grid() {
    std::vector<i32> out;
    for (u32 k = 0; k < 42; ++k) out.push_back(cell<P>(k).day.get());
    return out;
  }
  template <class P = Default>
  void click(u32 k) {
    callbacks::invoke(cell<P>(k).pointer_area.clicked);
  }

  // A cache cell given values as a new solve would give them (its binding removed, readers told).
  static void set_cache(PropertyCell<CountedArray<f32>>& cell, const std::vector<f32>& values) {
    runtime::remove_binding(&cell.handle_word);
    cell.value = CountedArray<f32>::from_values(std::span<const f32>(values));
    runtime::notify_dependents(&cell.handle_word);
  }

  // A button pressed as the window presses it: the popup held for the length of the event, so a
  // press that closes it drops it only afterwards.
  template <class P>
  void press(ConditionalTrio P::*button) {
    const InstanceHandle held = handle<P>();
    callbacks::invoke((held.template as<P>().*button).press_item.clicked);
  }
};

}  // namespace ui::date_picker_test
