// What the second section's popups take in and hand on: PopupB1's key filter, stored code and
// confirm; the choices and texts that the popups read from Global07; PopupB2's and Popup08's
// confirms.
#include "tests/popup_handlers/section_b_fixture.h"

namespace ui::section_b_test {
namespace {

using F = DialogFamily;
// The filter's two answers: the key goes on to the entry, or it stops at the filter.
constexpr u32 kPasses = PopupB1::kKeyPasses, kConsumed = PopupB1::kKeyConsumed;

// PopupB1 opened with two choices and held by a handle. The helpers invoke the callbacks that the
// entry and the button would: key() asks the filter, edit() reports a whole new text, confirm()
// presses the button. They are independent steps, so a refused key does not stop a later edit().
class CodeEntry : public SectionBTest {
 protected:
  void SetUp() override {
    SectionBTest::SetUp();
    set_choices(texts({"alpha", "beta"}));
    id = open_b1();
    // The handle keeps the popup alive after a confirm has closed it, so p() can still be read and
    // pressed then.
    popup = handle_of(id);
  }
  void TearDown() override {
    // Released before the base's teardown, which expects every counter back at its start; a popup
    // still held here would be counted.
    popup.reset();
    SectionBTest::TearDown();
  }
  PopupB1& p() { return popup.as<PopupB1>(); }
  // Returns the filter's answer only. The key is not typed into the entry, so the stored code
  // stays as it was.
  u32 key(std::string_view typed) {
    return callbacks::invoke(p().entry.input_line.on_key_pressed, KeyEvent{strings::from_slice(typed)});
  }
  // Hands over the entry's full text, not an addition to it, and does so without asking the
  // filter.
  void edit(std::string_view typed) { callbacks::invoke(p().entry.input_line.on_edited, strings::from_slice(typed)); }
  void confirm() { press(popup, p().confirm_button); }

  PopupId id = 0;
  InstanceHandle popup;
};

// --- The key filter ----------------------------------------------------------------------------

struct KeyCase {
  // Each key is asked about twice, with the code empty and with ten clusters stored. Equal answers
  // mean that the length plays no part for that key.
  const char* name;
  std::string_view key;
  u32 on_empty;  // the answer while the code is empty
  u32 on_full;   // while it holds ten clusters
};
class KeyFilter : public CodeEntry, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilter, AnswersByTheKeysClustersAndTheCodesLength) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(key(c.key), c.on_empty) << "empty code";
  // Exactly ten clusters, the smallest length at which an allowed character is stopped.
  edit("1234567890");
  EXPECT_EQ(key(c.key), c.on_full) << "full code";
  // The filter decides; it stores nothing.
  EXPECT_EQ(text(p().entered_text.get()), "1234567890");
}

// The number of clusters in the key decides first. A single one must be among the allowed
// characters and find fewer than ten stored: "7" passes on an empty code and stops on a full one,
// while "g" stops on both. The mark case is one cluster that differs from "1", so it is refused
// although it starts with an allowed digit.
INSTANTIATE_TEST_SUITE_P(
    PopupB1, KeyFilter,
    ::testing::Values(
        KeyCase{"digit", "7", kPasses, kConsumed},                      // one of the sixteen
        KeyCase{"zero", "0", kPasses, kConsumed},                       // the one compared first
        KeyCase{"lower_letter_converted", "c", kPasses, kConsumed},     // compared after conversion
        KeyCase{"upper_letter", "F", kPasses, kConsumed},
        KeyCase{"refused_letter", "g", kConsumed, kConsumed},
        KeyCase{"refused_sign", "-", kConsumed, kConsumed},
        KeyCase{"combining_mark_cluster", "1\xCC\x81", kConsumed, kConsumed},  // one cluster, three bytes
        KeyCase{"emoji", "\xF0\x9F\x98\x80", kConsumed, kConsumed},
        KeyCase{"invalid_utf8", "\xFF", kConsumed, kConsumed},
        KeyCase{"no_text", "", kPasses, kPasses},
        // Editing keys reach the entry also when the code is full, so that it can be corrected.
        KeyCase{"backspace", "\x08", kPasses, kPasses},
        KeyCase{"delete", "\x7F", kPasses, kPasses},
        KeyCase{"arrow", "\xEF\x9C\x82", kPasses, kPasses},
        // A key of other than one cluster goes on to the entry whatever the code holds.
        KeyCase{"two_allowed", "12", kPasses, kPasses},
        KeyCase{"two_with_refused", "1x", kPasses, kPasses},
        KeyCase{"two_lower_letters", "ab", kPasses, kPasses},
        KeyCase{"eleven_allowed", "12345678901", kPasses, kPasses}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeEntry, TheFilterCountsTheStoredCodeNotTheKeysBeforeIt) {
  edit("123456789");
  EXPECT_EQ(key("5"), kPasses);  // nine held: below ten
  EXPECT_EQ(key("56"), kPasses) << "two clusters: not judged";
  // An edit may store more than ten clusters, so the filter has to test for ten or more, not for
  // exactly ten.
  edit("12345678901");
  EXPECT_EQ(key("5"), kConsumed) << "ten or more held";
}

TEST_F(CodeEntry, AKeyOnAFullCodeAllocatesOnlyItsConvertedText) {
  edit("1234567890");
  // Built before the scope opens, so the allocations of the event's own text are not counted
  // against the filter.
  const KeyEvent k{strings::from_slice("7")};
  const memory::CounterScope scope;
  EXPECT_EQ(callbacks::invoke(p().entry.input_line.on_key_pressed, k), kConsumed);
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// --- What an edit stores -----------------------------------------------------------------------

struct EditCase {
  // The text the entry reports and the text that must be stored for it.
  const char* name;
  std::string_view edited;
  std::string_view stored;
};
class StoredCode : public CodeEntry, public ::testing::WithParamInterface<EditCase> {};

// An edit changes lower-case letters to upper case and keeps the rest, whether or not the filter
// would let it through: "12-34 x" is stored as "12-34 X". The result is read from the popup's cell
// and from the entry, since the two must agree.
TEST_P(StoredCode, IsTheConvertedText) {
  const EditCase& c = GetParam();
  edit(c.edited);
  EXPECT_EQ(text(p().entered_text.get()), c.stored);
  // The entry shows the stored code.
  EXPECT_EQ(text(Embedded04::text_of(p().entry).get()), c.stored);
}

// Nothing is cut: the paste of 100 characters is stored whole, and bytes that are not valid UTF-8
// stay as they are. Literals such as "\xCC\x81" "2" are split because a hex escape would otherwise
// take the following digit as part of itself.
INSTANTIATE_TEST_SUITE_P(
    PopupB1, StoredCode,
    ::testing::Values(EditCase{"converted", "ab12cd", "AB12CD"}, EditCase{"refused_kept", "12-34 x", "12-34 X"},
                      EditCase{"paste_of_100", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123"
                                               "456789abcdef0123456789abcdef0123",
                               "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123"
                               "456789ABCDEF0123456789ABCDEF0123"},
                      EditCase{"combining_marks_kept", "1\xCC\x81" "2", "1\xCC\x81" "2"},
                      EditCase{"emoji_kept", "\xF0\x9F\x98\x80" "9", "\xF0\x9F\x98\x80" "9"},
                      EditCase{"invalid_utf8_kept", "\xC3" "7\xFF", "\xC3" "7\xFF"}, EditCase{"emptied", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Confirm -----------------------------------------------------------------------------------

struct ConfirmCase {
  // One code, the way it reaches the cell, and whether a confirm takes it.
  const char* name;
  std::string_view code;
  bool through_edit;  // false: the cell is written directly, past the edit's checks
  bool accepted;
};
class CodeConfirm : public CodeEntry, public ::testing::WithParamInterface<ConfirmCase> {};

// The length alone decides: ten clusters of whatever characters are accepted, nine or eleven
// refused. An acceptance tells the application once, zeroes the section's id and closes the popup;
// a refusal marks the entry and leaves everything else as it was.
TEST_P(CodeConfirm, AcceptsAnyCodeOfTenClusters) {
  const ConfirmCase& c = GetParam();
  if (c.through_edit) {
    // The expected log line below is built from c.code, so codes taking this path must hold no
    // lower-case letters: the edit would convert them.
    edit(c.code);
  } else {
    // Writes the cell without on_edited, so the confirm sees the text exactly as given.
    PropertyCell<CountedText>::set_string(&p().entered_text, strings::from_slice(c.code));
  }
  confirm();
  EXPECT_EQ(p().entry_invalid.get(), !c.accepted);
  EXPECT_EQ(argb(p().entry_frame.border_color.get()), c.accepted ? F::kClearFrame : F::kInvalidFrame);
  if (c.accepted) {
    // "alpha" is the first row of the fixture's choices, the one in force while the chooser has
    // reported nothing.
    EXPECT_EQ(Calls::log(), std::vector<std::string>{"code " + std::string(c.code) + " | alpha"});
    EXPECT_EQ(section().popup_b1_id, 0u);
    EXPECT_EQ(open(id), nullptr);
  } else {
    EXPECT_TRUE(Calls::log().empty());
    EXPECT_EQ(section().popup_b1_id, id);
    EXPECT_NE(open(id), nullptr);
  }
}

// Clusters are counted, not bytes: the digit with its mark followed by nine plain digits is ten
// clusters in twelve bytes and is accepted, and one more digit makes eleven and is refused.
INSTANTIATE_TEST_SUITE_P(PopupB1, CodeConfirm,
                         ::testing::Values(ConfirmCase{"nine", "123456789", true, false},
                                           ConfirmCase{"ten", "1234567890", true, true},
                                           ConfirmCase{"ten_letters", "ABCDEF0123", true, true},
                                           ConfirmCase{"eleven_written", "12345678901", false, false},
                                           ConfirmCase{"other_character_written", "12345G7890", false, true},
                                           ConfirmCase{"ten_with_a_mark_written", "1\xCC\x81" "23456789" "0", false, true},
                                           ConfirmCase{"pasted_other_characters", "G-H.I/J K!", true, true},
                                           ConfirmCase{"eleven_with_a_mark_written", "1\xCC\x81" "234567890" "1", false, false},
                                           ConfirmCase{"empty", "", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeEntry, ARefusalStaysUntilAConfirmFindsTheCodeValid) {
  edit("12345");
  confirm();
  EXPECT_TRUE(p().entry_invalid.get());
  // The flag is computed by a confirm, not bound to the text, so a corrected code stays marked
  // until the next press.
  edit("1234567890");  // typing does not clear it
  EXPECT_TRUE(p().entry_invalid.get());
  confirm();
  EXPECT_FALSE(p().entry_invalid.get());
  EXPECT_EQ(argb(p().entry_frame.border_color.get()), F::kClearFrame);
  // One line for two confirms: the refused one told the application nothing.
  EXPECT_EQ(Calls::log().size(), 1u);
}

TEST_F(CodeEntry, ConfirmWithoutAnApplicationHandlerStillCloses) {
  // Moves the handler out of the field, which leaves the callback empty for the confirm below.
  BoxedObject gone = g07().callback<1>().take();
  edit("1234567890");
  confirm();
  EXPECT_EQ(section().popup_b1_id, 0u);
  EXPECT_TRUE(Calls::log().empty());
}

TEST_F(CodeEntry, ASecondConfirmOfAClosedPopupClosesNothing) {
  edit("1234567890");
  confirm();
  // Counted after the first confirm. The section's id is 0 by then, so the second one, on a popup
  // that only the fixture's handle keeps alive, has nothing left to close.
  const u64 closes = internals()->closed_popups.size();
  confirm();
  EXPECT_EQ(internals()->closed_popups.size(), closes);
  EXPECT_EQ(section().popup_b1_id, 0u);
}

// --- The choice --------------------------------------------------------------------------------

TEST_F(CodeEntry, TheChoiceFollowsTheListsFirstRowUntilTheChooserReports) {
  EXPECT_EQ(text(p().chosen_text.get()), "alpha");
  EXPECT_EQ(text(p().chooser.core.current_text.get()), "alpha");
  // Changes the row inside the same list. The choice follows because it is bound to the row, not
  // copied from it at the opening.
  g07().cell<F::kChoiceList>().get().as<VecRowSource<CountedText>>().set_row(0, strings::from_slice("gamma"));
  EXPECT_EQ(text(p().chosen_text.get()), "gamma");
  // A report from the chooser replaces the binding with a plain value, which is why the new list
  // set below no longer reaches it.
  callbacks::invoke(p().chooser.core.current_changed, strings::from_slice("beta"));
  EXPECT_EQ(text(p().chosen_text.get()), "beta");
  set_choices(texts({"delta"}));  // the reported choice keeps
  EXPECT_EQ(text(p().chosen_text.get()), "beta");
  edit("1234567890");
  confirm();
  EXPECT_EQ(Calls::log(), std::vector<std::string>{"code 1234567890 | beta"});
}

// A missing list and a list without rows are separate cases: both give an empty choice, but only
// the second leaves the chooser with a model.
struct ChoicesCase {
  const char* name;
  bool has_list;
  std::initializer_list<std::string_view> rows;
};
// Built on SectionBTest and not on CodeEntry, whose SetUp already sets two choices and opens the
// popup.
class EmptyChoices : public SectionBTest, public ::testing::WithParamInterface<ChoicesCase> {};

TEST_P(EmptyChoices, GiveAnEmptyChoice) {
  const ChoicesCase& c = GetParam();
  set_choices(c.has_list ? texts(c.rows) : RowSourceRc());
  PopupB1& p = shown<PopupB1>(open_b1());
  EXPECT_EQ(text(p.chosen_text.get()), "");
  EXPECT_EQ(text(p.chooser.core.current_text.get()), "");
  // The chooser gets the model as Global07 holds it: a null one stays null and is not replaced by
  // an empty list.
  EXPECT_EQ(static_cast<bool>(p.chooser.core.model.get()), c.has_list);
}

INSTANTIATE_TEST_SUITE_P(PopupB1, EmptyChoices,
                         ::testing::Values(ChoicesCase{"no_list", false, {}}, ChoicesCase{"empty_list", true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- PopupB2 -----------------------------------------------------------------------------------

TEST_F(SectionBTest, PopupB2RefusesAConfirmWithNothingChosen) {
  set_lists({texts({"first"})}, 0);
  const PopupId id = open_b2();
  // Keeps the popup alive past the closing confirm, after which p is still read.
  const InstanceHandle h = handle_of(id);
  PopupB2& p = h.as<PopupB2>();
  EXPECT_EQ(text(p.chosen_text.get()), "");
  // The entry already holds "first", so the missing choice alone is what refuses this confirm.
  press(h, p.confirm_button);
  EXPECT_TRUE(p.choice_invalid.get());
  EXPECT_EQ(argb(p.choice_frame.border_color.get()), F::kInvalidFrame);
  EXPECT_TRUE(Calls::log().empty());
  EXPECT_EQ(section().popup_b2_id, id);
  // A choice, then confirm: (text, choice, true) once, the flag cleared, the popup closed.
  callbacks::invoke(p.chooser.core.current_changed, strings::from_slice("picked"));
  press(h, p.confirm_button);
  EXPECT_FALSE(p.choice_invalid.get());
  EXPECT_EQ(argb(p.choice_frame.border_color.get()), F::kClearFrame);
  // A single line although confirm was pressed twice: the refused press logged nothing.
  EXPECT_EQ(Calls::log(), std::vector<std::string>{"entry first | picked | true"});
  EXPECT_EQ(section().popup_b2_id, 0u);
  EXPECT_EQ(open(id), nullptr);
}

TEST_F(SectionBTest, PopupB2sTextFollowsTheSelectedListUntilTheEntryReports) {
  set_lists({texts({"zero"}), texts({"one", "uno"})}, 1);
  const InstanceHandle h = handle_of(open_b2());
  PopupB2& p = h.as<PopupB2>();
  EXPECT_EQ(text(p.entered_text.get()), "one");
  EXPECT_EQ(text(Embedded04::text_of(p.entry).get()), "one");
  // Only the index changes; the text moves from row 0 of list 1, "one", to row 0 of list 0,
  // "zero".
  kit::set(g07().cell<F::kSelectedIndex>(), 0);
  EXPECT_EQ(text(p.entered_text.get()), "zero");
  // The entry reports a text: kept as it is (no conversion), and later changes no longer reach it.
  callbacks::invoke(p.entry.input_line.on_edited, strings::from_slice("typed text"));
  // The index now points at "one" again. Were the text still bound, it would change here.
  kit::set(g07().cell<F::kSelectedIndex>(), 1);
  EXPECT_EQ(text(p.entered_text.get()), "typed text");
}

// A selected index with the text it must give, and whether the outer list is asked for a row on
// the way.
struct LookupCase {
  const char* name;
  i32 index;
  bool inner_has_row;
  std::string_view want;
  bool asks_for_a_row;
};
class SelectedValue : public SectionBTest, public ::testing::WithParamInterface<LookupCase> {};

// Popup08's value and PopupB2's starting text: row 0 of the selected list, or empty.
TEST_P(SelectedValue, IsRowZeroOfTheSelectedListOrEmpty) {
  const LookupCase& c = GetParam();
  // Index 1 gives "b0", row 0 of the second list. Index 2 is past both lists and gives the empty
  // text.
  set_lists({texts({"a0"}), c.inner_has_row ? texts({"b0", "b1"}) : texts({})}, c.index);
  Popup08& p8 = shown<Popup08>(open_08());
  PopupB2& b2 = shown<PopupB2>(open_b2());
  EXPECT_EQ(text(p8.shown_value.get()), c.want);
  EXPECT_EQ(text(p8.value_text.text.get()), c.want);
  EXPECT_EQ(text(b2.entered_text.get()), c.want);
  // SetUp sets the counter to 0, and only the outer list counts, so reads of a text inside a list
  // do not show here.
  EXPECT_EQ(CountingLists::reads != 0, c.asks_for_a_row);
}

// The smallest i32 is written as a subtraction because the literal 2147483648 does not fit an i32.
INSTANTIATE_TEST_SUITE_P(SectionB, SelectedValue,
                         ::testing::Values(LookupCase{"second_list", 1, true, "b0", true},
                                           LookupCase{"first_list", 0, true, "a0", true},
                                           LookupCase{"inner_list_empty", 1, false, "", true},
                                           LookupCase{"past_the_end", 2, true, "", true},
                                           // A negative index selects nothing; no row is asked for.
                                           LookupCase{"negative", -1, true, "", false},
                                           LookupCase{"most_negative", -2147483647 - 1, true, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Popup08 -----------------------------------------------------------------------------------

// Confirm hands the shown value, whatever it is, to Global07's third callback once and closes the
// popup: an empty value (no lists, no list at the index, a chosen list without rows, a chosen row
// whose text is empty) is handed on as the empty text.
struct Popup08ConfirmCase {
  const char* name;
  bool lists_set;                       // false: Global07 holds no list of lists at all
  std::vector<std::vector<std::string_view>> lists;
  i32 index;
  // The whole expected log, so a second call or a missing one fails as well as a wrong text.
  std::vector<std::string> told;
};
// Found by argument-dependent lookup, so it has to stay in the namespace of the type. Without it
// GoogleTest would print the parameter as raw bytes.
void PrintTo(const Popup08ConfirmCase& c, std::ostream* os) { *os << c.name; }
class Popup08Confirm : public SectionBTest, public ::testing::WithParamInterface<Popup08ConfirmCase> {};

TEST_P(Popup08Confirm, HandsTheShownValueOnOnceAndCloses) {
  const Popup08ConfirmCase& c = GetParam();
  // Skipped for the case without a model, which leaves Global07's list as the window's start left
  // it.
  if (c.lists_set) {
    std::vector<RowSourceRc> lists;
    for (const auto& rows : c.lists) {
      std::vector<CountedText> t;
      // Built by hand because texts() takes an initializer list, while the rows here come from a
      // vector.
      for (std::string_view r : rows) t.push_back(strings::from_slice(r));
      lists.push_back(VecRowSource<CountedText>::make(std::span<const CountedText>(t.data(), t.size())));
    }
    set_lists(std::move(lists), c.index);
  }
  const PopupId id = open_08();
  // press() copies the handle, so the popup lives until its handler returns although that handler
  // closes it.
  press(handle_of(id), shown<Popup08>(id).confirm_button);
  EXPECT_EQ(Calls::log(), c.told);
  EXPECT_EQ(section().popup08_id, 0u);
  EXPECT_EQ(open(id), nullptr);
}

// In the lists, {} is a model with no lists and {{}} a model holding one list without rows. The
// empty text is logged as "confirmed " with its trailing space, which shows that the callback ran.
INSTANTIATE_TEST_SUITE_P(
    SectionB, Popup08Confirm,
    ::testing::Values(Popup08ConfirmCase{"chosen_row", true, {{"chosen row"}}, 0, {"confirmed chosen row"}},
                      Popup08ConfirmCase{"no_model", false, {}, 0, {"confirmed "}},
                      Popup08ConfirmCase{"empty_model", true, {}, 0, {"confirmed "}},
                      Popup08ConfirmCase{"index_past_the_lists", true, {{"a0"}}, 1, {"confirmed "}},
                      Popup08ConfirmCase{"chosen_list_without_rows", true, {{}}, 0, {"confirmed "}},
                      Popup08ConfirmCase{"chosen_row_text_empty", true, {{""}}, 0, {"confirmed "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionBTest, Popup08FollowsTheSelectedRowWhileShown) {
  // This handle and the outer list share one inner list, so the row written through inner below is
  // the one the popup shows.
  RowSourceRc inner = texts({"before"});
  set_lists({inner}, 0);
  Popup08& p = shown<Popup08>(open_08());
  EXPECT_EQ(text(p.value_text.text.get()), "before");
  inner.as<VecRowSource<CountedText>>().set_row(0, strings::from_slice("after"));
  EXPECT_EQ(text(p.value_text.text.get()), "after");
}

}  // namespace
}  // namespace ui::section_b_test
