// Panel two's date pickers on a started main window, one typed fixture for both: Global05's date
// of the picker set, the picker opened through panel two's handler, its rows and cells reached
// through the popup's own dynamic queries.
//
//   set_date({15, 3, 2024});            // Global05 cell 13 for TwinHostA, cell 3 for TwinHostB
//   TypeParam& p = open();              // Embedded10::closure_062 or closure_071
//   click(16);  press(&TypeParam::accept_button);
//   TearDown (MainWindowTest): the window gone, every counter back at its start.
#pragma once

#include <vector>

#include "tests/main_window/fixture.h"
#include "ui/components/twin_host.h"

namespace ui::twin_host_test {

inline u32 argb_of(const Paint& p) { return p.color().to_argb(); }

// What the tests need to know of each twin, and of the other one.
template <class Picker>
struct TwinData;
template <>
struct TwinData<TwinHostA> {
  using Other = TwinHostB;
  static constexpr usize kDateCell = 13;
  static constexpr PopupId Embedded10::*kId = &Embedded10::popup_id_p2_81;
  static void open(InstanceHandle panel) { Embedded10::closure_062(std::move(panel)); }
  static ConditionalTrio& opener_trio(Embedded10& e) { return e.trio_2; }
};
template <>
struct TwinData<TwinHostB> {
  using Other = TwinHostA;
  static constexpr usize kDateCell = 3;
  static constexpr PopupId Embedded10::*kId = &Embedded10::popup_id_p2_82;
  static void open(InstanceHandle panel) { Embedded10::closure_071(std::move(panel)); }
  static ConditionalTrio& opener_trio(Embedded10& e) { return e.trio_3; }
};

template <class Picker>
class TwinHostTest : public main_window_test::MainWindowTest {
 protected:
  using Data = TwinData<Picker>;
  using Other = typename Data::Other;
  using Week = typename Picker::WeekRow;
  using Cell = typename Week::Cell;

  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }

  Embedded10& panel() { return w().embedded10; }
  InstanceHandle panel_handle() { return kit::part_handle(root, &panel()); }
  GlobalContext& globals() { return globals_of(w().self_ref); }
  Global05& g05() { return *globals().global05; }
  void set_dark(bool dark) { kit::set(globals().scheme_brushes->scheme_flag(), dark); }

  template <class P = Picker>
  PropertyCell<DateTriple>& date_cell() {
    return g05().template cell<TwinData<P>::kDateCell>();
  }
  void set_date(DateTriple d) { kit::set(date_cell(), d); }
  template <class P = Picker>
  DateTriple date() {
    return date_cell<P>().get();
  }

  template <class P = Picker>
  P& open() {
    TwinData<P>::open(panel_handle());
    return shown<P>();
  }
  template <class P = Picker>
  PopupId id() {
    return panel().*TwinData<P>::kId;
  }
  template <class P = Picker>
  const PopupRecord* record() {
    return window().internals.popups.find(id<P>());
  }
  template <class P = Picker>
  P& shown() {
    const PopupRecord* r = record<P>();
    if (r == nullptr) ADD_FAILURE() << "no picker shown";
    return r->component.template as<P>();
  }
  InstanceHandle handle() { return record()->component; }

  // The instances behind a dynamic node, brought up to date as the window's walk would.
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
  std::vector<InstanceHandle> names() { return instances<Picker>(handle(), 0); }
  std::vector<InstanceHandle> weeks() { return instances<Picker>(handle(), 1); }
  // Cell k of the grid, row-major over seven columns.
  InstanceHandle cell_handle(u32 k) { return instances<Week>(weeks().at(k / 7), 0).at(k % 7); }
  Cell& cell(u32 k) { return cell_handle(k).template as<Cell>(); }
  void click(u32 k) { callbacks::invoke(cell(k).pointer_area.clicked); }

  // A button pressed as the window presses it, with the popup held for the length of the event.
  void press(ConditionalTrio Picker::*button) {
    const InstanceHandle held = handle();
    callbacks::invoke((held.template as<Picker>().*button).press_item.clicked);
  }
};

}  // namespace ui::twin_host_test
