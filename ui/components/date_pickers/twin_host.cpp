// TwinHostA, TwinHostB and their rows: the picker's bodies instantiated over panel two's traits,
// each type checked against its row of the type table.
#include "ui/components/date_pickers/twin_host.h"

#include "ui/components/date_pickers/date_picker_impl.h"

namespace ui {

template struct DatePicker<TwinHostATraits>;
template struct DatePickerNameRow<TwinHostATraits>;
template struct DatePickerWeekRow<TwinHostATraits>;
template struct DatePickerDayCell<TwinHostATraits>;
template struct DatePicker<TwinHostBTraits>;
template struct DatePickerNameRow<TwinHostBTraits>;
template struct DatePickerWeekRow<TwinHostBTraits>;
template struct DatePickerDayCell<TwinHostBTraits>;

static_assert(tree::matches_row<TwinHostA>("TwinHostA"));
static_assert(tree::matches_row<TwinRowA>("TwinRowA"));
static_assert(tree::matches_row<TwinGroupRowA>("TwinGroupRowA"));
static_assert(tree::matches_row<TwinSubRowA>("TwinSubRowA"));
static_assert(tree::matches_row<TwinHostB>("TwinHostB"));
static_assert(tree::matches_row<TwinRowB>("TwinRowB"));
static_assert(tree::matches_row<TwinGroupRowB>("TwinGroupRowB"));
static_assert(tree::matches_row<TwinSubRowB>("TwinSubRowB"));

}  // namespace ui
