// The second character list popup on a started main window (char_list_popup_fixture.h): opened
// the way the window runs panel one's trio, the application connected to Global03's slot 6 (told
// of each opening) and slot 3 (the seven committed texts), helpers for the popup's fields and
// selectors.
//
//   PopupId id = open();                   // panel one's part_p1_96 activated
//   CharListPopup2& p = shown();
//   edit(p.first_number_field, "9");       // as the user's edit: the field's text, then `edited`
//   u32 v = key(p.first_number_field, "7");   // the field's key filter
//   press(p.commit_button);
//   TearDown (MainWindowTest): the window gone, every counter back at its start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "tests/popup_handlers/char_list_popup_fixture.h"
#include "ui/components/char_lists/char_list_popup2_rows.h"

namespace ui::char_list_popup2_test {

using Rows = CharListPopup2Rows;

// The application's handlers of Global03's slots 6 and 3.
struct Calls {
  static inline int opened = 0;
  static inline std::function<void()> while_opening;
  static inline std::vector<std::vector<std::string>> committed;
  static void reset() {
    opened = 0;
    while_opening = nullptr;
    committed.clear();
  }
  static void on_opened() {
    ++opened;
    if (while_opening) while_opening();
  }
  static void on_committed(const CountedText& t0, const CountedText& t1, const CountedText& t5, const CountedText& t3,
                           const CountedText& t4, const CountedText& composed, const CountedText& s7) {
    committed.push_back({std::string(t0.view()), std::string(t1.view()), std::string(t5.view()),
                         std::string(t3.view()), std::string(t4.view()), std::string(composed.view()),
                         std::string(s7.view())});
  }
};

using char_list_test::argb;
using char_list_test::text;

inline RowSourceRc texts(std::vector<std::string_view> rows) {
  std::vector<CountedText> t;
  for (std::string_view r : rows) t.push_back(strings::from_slice(r));
  return VecRowSource<CountedText>::make(std::span<const CountedText>(t.data(), t.size()));
}

class CharListPopup2Test : public char_list_test::CharListPopupTest<CharListPopup2, &Embedded07::popup_id_p1_2> {
 protected:
  void SetUp() override {
    Calls::reset();
    CharListPopupTest::SetUp();
    callbacks::set_plain_handler(g03().callback<Rows::kOpenedSlot>(), &Calls::on_opened);
    callbacks::set_plain_handler(g03().callback<Rows::kCommittedSlot>(), &Calls::on_committed);
  }
  void TearDown() override {
    Calls::reset();
    CharListPopupTest::TearDown();
  }

  // Panel one's trio as the window activates it; the handle of the popup shown is kept in `held`.
  PopupId open() {
    callbacks::invoke(panel().part_p1_96.activated);
    if (const PopupRecord* r = record()) held = r->component;
    return panel().popup_id_p1_2;
  }
  CharListPopup2& shown() {
    if (!held) ADD_FAILURE() << "no CharListPopup2 opened";
    return held.as<CharListPopup2>();
  }

  // The user's edit of a field: its text stored, then the field's edited callback.
  void edit(Embedded04& field, std::string_view typed) {
    const InstanceHandle h = held;
    callbacks::invoke(field.set_text, strings::from_slice(typed));
  }
  // A row picked in a selector: its index set by the part, which reports the row's text.
  void choose(ModelCursor& cursor, i32 index) {
    const InstanceHandle h = held;
    ModelCursor::set_current_index(cursor.core, index);
  }
  // The text a selector reports, as its part passes it on.
  void report(ModelCursor& cursor, std::string_view reported) {
    const InstanceHandle h = held;
    callbacks::invoke(cursor.core.current_changed, strings::from_slice(reported));
  }

  // Global03's entry rows (each a list of texts, or none) and the row shown.
  void set_entry_rows(std::vector<RowSourceRc> rows, i32 index) {
    kit::set(g03().cell<Rows::kEntryRows>(),
             VecRowSource<RowSourceRc>::make(std::span<const RowSourceRc>(rows.data(), rows.size())));
    kit::set(g03().cell<Rows::kEntryRowIndex>(), index);
  }
};

}  // namespace ui::char_list_popup2_test
