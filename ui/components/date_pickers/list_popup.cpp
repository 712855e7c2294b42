// ListPopup1, ListPopup2 and their rows: the picker's bodies instantiated over both traits, each
// type checked against its row of the type table.
#include "ui/components/date_pickers/list_popup.h"

#include "ui/components/date_pickers/date_picker_impl.h"

namespace ui {

// Supplies the one explicit instantiation of the picker and its row types over both traits, which
// the extern template lines in the header leave to be linked. The bodies come from the impl
// header, so code that includes just list_popup.h does not compile them again. The assertions then
// stop the build when a type or a node number drifts from the expected layout.
template struct DatePicker<ListPopup1Traits>;
template struct DatePickerNameRow<ListPopup1Traits>;
template struct DatePickerWeekRow<ListPopup1Traits>;
template struct DatePickerDayCell<ListPopup1Traits>;
template struct DatePicker<ListPopup2Traits>;
template struct DatePickerNameRow<ListPopup2Traits>;
template struct DatePickerWeekRow<ListPopup2Traits>;
template struct DatePickerDayCell<ListPopup2Traits>;

static_assert(tree::matches_row<ListPopup1>("ListPopup1"));
static_assert(tree::matches_row<ListPopup1ItemRow>("ListPopup1ItemRow"));
static_assert(tree::matches_row<ListPopup1GroupRow>("ListPopup1GroupRow"));
static_assert(tree::matches_row<ListPopup1GroupItemRow>("ListPopup1GroupItemRow"));
static_assert(tree::matches_row<ListPopup2>("ListPopup2"));
static_assert(tree::matches_row<ListPopup2ItemRow>("ListPopup2ItemRow"));
static_assert(tree::matches_row<ListPopup2GroupRow>("ListPopup2GroupRow"));
static_assert(tree::matches_row<ListPopup2GroupItemRow>("ListPopup2GroupItemRow"));

// The nodes the description fixes: the buttons' roots and first children, the two repeaters.
static_assert(tree::part_root<&ListPopup1::previous_button>() == 9 &&
              tree::part_first_child<&ListPopup1::previous_button>() == 12);
// Sibling nodes are numbered before their children. The first children at 12 and 19 lie seven
// apart, as do 30 and 37, and 19 + 7 gives 26, the day names' node.
static_assert(tree::part_root<&ListPopup1::next_button>() == 11 &&
              tree::part_first_child<&ListPopup1::next_button>() == 19);
static_assert(tree::part_root<&ListPopup1::close_button>() == 28 &&
              tree::part_first_child<&ListPopup1::close_button>() == 30);
static_assert(tree::part_root<&ListPopup1::accept_button>() == 29 &&
              tree::part_first_child<&ListPopup1::accept_button>() == 37);
static_assert(tree::local_node<&ListPopup1::day_names>() == 26 && tree::local_node<&ListPopup1::weeks>() == 27);
static_assert(tree::local_node<&ListPopup1::heading>() == 3 && tree::local_node<&ListPopup1::date_text>() == 4 &&
              tree::local_node<&ListPopup1::title>() == 10);
// These indices are local to each row's own tree, not to the popup's.
static_assert(tree::local_node<&ListPopup1GroupRow::days>() == 1 && tree::local_node<&ListPopup1GroupItemRow::label>() == 2);

}  // namespace ui
