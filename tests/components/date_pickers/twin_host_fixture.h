// Panel two's date pickers on a started main window, one typed fixture for both
// (date_picker_fixture.h): Global05's date of the picker set, the picker opened through panel
// two's handler, its rows and cells reached through the popup's own dynamic queries.
//
//   set_date({15, 3, 2024});            // Global05 cell 13 for TwinHostA, cell 3 for TwinHostB
//   TypeParam& p = open();              // Embedded10::closure_062 or closure_071
//   click(16);  press(&TypeParam::accept_button);
#pragma once

#include "tests/components/date_pickers/date_picker_fixture.h"
#include "ui/components/date_pickers/twin_host.h"

namespace ui::date_picker_test {

// What the tests need to know of each twin, and of the other one.
template <>
struct PickerData<TwinHostA> {
  using Other = TwinHostB;
  static constexpr usize kDateCell = 13;
  static constexpr PopupId Embedded10::*kId = &Embedded10::popup_id_p2_81;
  static Embedded10& panel(RootWindow& w) { return w.embedded10; }
  static Global05& global(GlobalContext& g) { return *g.global05; }
  static void open(InstanceHandle panel) { Embedded10::closure_062(std::move(panel)); }
  static ConditionalTrio& opener_trio(Embedded10& e) { return e.trio_2; }
};
template <>
struct PickerData<TwinHostB> {
  using Other = TwinHostA;
  static constexpr usize kDateCell = 3;
  static constexpr PopupId Embedded10::*kId = &Embedded10::popup_id_p2_82;
  static Embedded10& panel(RootWindow& w) { return w.embedded10; }
  static Global05& global(GlobalContext& g) { return *g.global05; }
  static void open(InstanceHandle panel) { Embedded10::closure_071(std::move(panel)); }
  static ConditionalTrio& opener_trio(Embedded10& e) { return e.trio_3; }
};

}  // namespace ui::date_picker_test

namespace ui::twin_host_test {

using date_picker_test::argb_of;

template <class Picker>
class TwinHostTest : public date_picker_test::DatePickerTest<Picker> {
 protected:
  using Data = date_picker_test::PickerData<Picker>;
  using Other = typename Data::Other;
  using Week = typename Picker::WeekRow;
  using Cell = typename Week::Cell;

  Embedded10& panel() { return this->w().embedded10; }
  InstanceHandle panel_handle() { return kit::part_handle(this->root, &panel()); }
  Global05& g05() { return *this->globals().global05; }
};

}  // namespace ui::twin_host_test
