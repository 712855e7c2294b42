// Panel two's handlers, driven through the callback fields the panel's init filled, against the
// application's handlers installed in Global05.
#include "tests/panels/fixture.h"
#include "ui/panels/panel_families.h"

namespace ui::panels_test {
namespace {

// Each test installs plain handlers in Global05's callback slots, fires one of panel two's own
// callbacks and checks what came out: the cells written, or the labels the handlers append to the
// shared calls() log. Because that log keeps order, comparing it whole proves both which slots ran
// and in what sequence. Handlers are bare functions without captures, so those needing the record
// reach it through a file-level pointer that the test must set before invoking.
constexpr char kG1[] = "g5.1", kG7[] = "g5.7", kG8[] = "g5.8", kG9[] = "g5.9", kG11[] = "g5.11", kG10[] = "g5.10";

class PanelTwoHandlers : public PanelTest {};

struct CodeCase {
  const char* name;
  std::string_view text;
  // Differs from the expected code in the mapping cases, so that a missing write shows: text_a
  // starts at 303 and must end at 302.
  i32 before;
  i32 after;
};

class PanelTwoCode : public PanelTest, public ::testing::WithParamInterface<CodeCase> {};

// Slot 11 sees the value already written.
i32 seen_code = 0;
Global05* seen_record = nullptr;
void note_code() {
  // Reads the cell during the call, so a handler that told slot 11 first would leave the old value
  // here.
  seen_code = seen_record->cell<1>().get();
  calls().push_back(kG11);
}

TEST_P(PanelTwoCode, MapsTextsAOrBAndLeavesOthersBeforeSlot11) {
  const CodeCase& c = GetParam();
  seen_record = &g05();
  kit::set(g05().cell<1>(), c.before);
  callbacks::set_plain_handler(g05().callback<11>(), &note_code);
  callbacks::invoke(two().cursor_1.core.current_changed, strings::from_slice(c.text));
  EXPECT_EQ(g05().cell<1>().get(), c.after);
  EXPECT_EQ(seen_code, c.after);
  // Slot 11 is told exactly once, even when the text matches neither and the cell keeps its value.
  EXPECT_EQ(calls(), Calls{kG11});
}
INSTANTIATE_TEST_SUITE_P(Panels, PanelTwoCode,
                         ::testing::Values(CodeCase{"text_a", panels::kTextA, 303, 302},
                                           CodeCase{"text_b", panels::kTextB, 0, 303},
                                           CodeCase{"empty_keeps", "", 303, 303},
                                           CodeCase{"other_keeps_last_code", "RG", 302, 302},
                                           CodeCase{"a_with_a_trailing_space_keeps", "RGB ", 7, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTwoHandlers, HeaderActionsPassTheirNumberWithTrueOrFalse) {
  callbacks::set_plain_handler(g05().callback<10>(), &note_int_bool<kG10>);
  callbacks::invoke(two().embedded03.header_action_1, 0);
  callbacks::invoke(two().embedded03.header_action_2, -1);
  // The largest i32 arrives unchanged, as does -1 above: the number is forwarded without a range
  // check.
  callbacks::invoke(two().embedded03.header_action_1, 2147483647);
  EXPECT_EQ(calls(), (Calls{"g5.10(0,true)", "g5.10(-1,false)", "g5.10(2147483647,true)"}));
}

TEST_F(PanelTwoHandlers, TrioHandlersCallTheirSlotThenSlot1EvenWhenTheFirstIsEmpty) {
  callbacks::set_plain_handler(g05().callback<1>(), &note<kG1>);
  callbacks::invoke(two().trio_4.activated);  // slot 7 empty
  callbacks::set_plain_handler(g05().callback<7>(), &note<kG7>);
  callbacks::set_plain_handler(g05().callback<8>(), &note<kG8>);
  callbacks::set_plain_handler(g05().callback<9>(), &note<kG9>);
  callbacks::invoke(two().trio_4.activated);
  callbacks::invoke(two().trio_5.activated);
  callbacks::invoke(two().trio_6.activated);
  // The empty slot 7 adds nothing, so the first activation logs only g5.1. After that trio_4 gives
  // 7 then 1, trio_5 gives 9 then 1, and trio_6 gives 8 then 1; the last two do not follow slot
  // order.
  EXPECT_EQ(calls(), (Calls{kG1, kG7, kG1, kG9, kG1, kG8, kG1}));
  EXPECT_FALSE(g05().callback<1>().empty()) << "a handler stays connected after its call";
}

TEST_F(PanelTwoHandlers, TheListsCurrentRowGoesToCell7) {
  EXPECT_EQ(g05().cell<7>().get(), -1);
  callbacks::invoke(two().embedded03.current_row_changed, 4);
  EXPECT_EQ(g05().cell<7>().get(), 4);
}

TEST_F(PanelTwoHandlers, TheSecondCursorMatchesText151ByteForByte) {
  const CountedText match = texts().text(151).get();
  ASSERT_EQ(match.size(), 13u);
  callbacks::invoke(two().cursor_2.core.current_changed, match);
  EXPECT_EQ(g05().cell<5>().get(), 1);
  // Starts from the 1 just stored, so the 0 expected next must come from a write made for the
  // 14-byte text.
  callbacks::invoke(two().cursor_2.core.current_changed, strings::concat(strings::from_slice(match.view()), " "));
  EXPECT_EQ(g05().cell<5>().get(), 0) << "a trailing space is another text";
  callbacks::invoke(two().cursor_2.core.current_changed, texts().text(153).get());
  EXPECT_EQ(g05().cell<5>().get(), 0);
}

// An application handler that puts another handler into the slot it was called from.
void refill_slot1();
Global05* refill_record = nullptr;
void refill_slot1() { callbacks::set_plain_handler(refill_record->callback<1>(), &note<kG1>); }

TEST_F(PanelTwoHandlers, AHandlerInstalledDuringItsOwnCallStops) {
  refill_record = &g05();
  callbacks::set_plain_handler(g05().callback<1>(), &refill_slot1);
  // Slot 7 is empty here, so control goes straight to slot 1, whose handler then replaces itself
  // while still running; that ends in a stop, not a silent swap.
  EXPECT_EQ(stop_kind_of([&] { callbacks::invoke(two().trio_4.activated); }), StopKind::with_formatted_message);
}

}  // namespace
}  // namespace ui::panels_test
