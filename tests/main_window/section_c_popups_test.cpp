// The list page's text entry PopupC1 and its twin popups on a started main window: shown and
// replaced through the page's id fields, their fields, key filter and length limit, and what
// confirm and cancel hand to Global02 and close.
#include <string>
#include <vector>

#include "tests/main_window/fixture.h"
#include "tests/support/stops.h"
#include "ui/components/entry_forms/twin_popup.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui::main_window_test {
namespace {

// Takes the page's three popups from show to close and checks what they hand over on the way. A
// test fills cells of Global02, shows a popup through the page's handler, then types or presses by
// invoking the component's own callbacks. The results are read from the page's id field, which is
// 0 once the popup is closed, and from two global vectors that the recording handlers append to.
// Those handlers are plain functions without state, hence the globals; SetUp empties them so that
// one test's records do not reach the next. A handler has to be connected before the confirm that
// should call it.
std::vector<std::pair<std::string, std::string>> g_pairs;
void record_pair(const CountedText& a, const CountedText& b) { g_pairs.emplace_back(a.view(), b.view()); }
std::vector<std::pair<std::string, i32>> g_choices;
void record_choice(const CountedText& a, const i32& v) { g_choices.emplace_back(std::string(a.view()), v); }

class SectionCPopupsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    g_pairs.clear();
    g_choices.clear();
    // float_002 is the width and float_001 the height. The expected positions in ShowTwice are
    // worked out from these two values.
    page().float_002.set(600.0f);
    page().float_001.set(800.0f);
  }
  void TearDown() override {
    popup.reset();
    MainWindowTest::TearDown();
  }
  Global02& g() { return *GlobalContext::of(w().self_ref.context).global02; }
  RootSectionC& page() { return w().section_c; }
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  // Assigning popup drops the handle to the component held before, so a reference from an earlier
  // call must not be used after the next one unless something else keeps that component alive.
  template <class P>
  P& shown(PopupId id) {
    const PopupRecord* rec = internals()->popups.find(id);
    EXPECT_NE(rec, nullptr);
    popup = rec->component;
    return popup.as<P>();
  }
  // The id is read after the handler returns, as each show writes a new one into the page.
  PopupC1& show_c1() {
    show_popup_c1(section_c_handle(root));
    return shown<PopupC1>(page().popup_id_c1);
  }
  TwinPopupA& show_a() {
    show_twin_popup_a(section_c_handle(root));
    return shown<TwinPopupA>(page().popup_id_twin_a);
  }
  TwinPopupB& show_b() {
    show_twin_popup_b(section_c_handle(root));
    return shown<TwinPopupB>(page().popup_id_twin_b);
  }
  // 0 is what the page holds when nothing is shown, so it counts as closed without a lookup.
  bool open(PopupId id) { return id != 0 && internals()->popups.find(id) != nullptr; }
  // The user types into a field: the input writes its own text and tells the field.
  static void type(Embedded04& f, std::string_view text) {
    // The text has to be written first: edited carries no argument, so whoever handles it can find
    // the new text only in the cell.
    f.input_line.text_input.text.set(strings::from_slice(text));
    callbacks::invoke(f.input_line.text_input.edited);
  }

  InstanceHandle popup;
};

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

using ShowFn = void (*)(InstanceHandle);
struct ShowCase {
  const char* name;
  ShowFn show;
  // A pointer to member, so one test body can read whichever id field of the page belongs to the
  // popup under test.
  PopupId RootSectionC::*field;
};
class ShowTwice : public SectionCPopupsTest, public ::testing::WithParamInterface<ShowCase> {};
// The single expected position holds for all three cases because the popups share one size, 340 by
// 210.
TEST_P(ShowTwice, TheSecondShowClosesTheFirstUnderANewId) {
  const ShowCase& c = GetParam();
  c.show(section_c_handle(root));
  const PopupId first = page().*c.field;
  ASSERT_NE(first, 0u);
  c.show(section_c_handle(root));
  const PopupId second = page().*c.field;
  EXPECT_NE(second, first);
  EXPECT_FALSE(open(first));
  ASSERT_TRUE(open(second));
  const PopupRecord* rec = internals()->popups.find(second);
  // Centred over the page: 600 / 2 - 340 / 2 and 800 / 2 - 210 / 2.
  EXPECT_EQ(rec->position.x, 130.0f);
  EXPECT_EQ(rec->position.y, 295.0f);
}
INSTANTIATE_TEST_SUITE_P(Page, ShowTwice,
                         ::testing::Values(ShowCase{"popup_c1", &show_popup_c1, &RootSectionC::popup_id_c1},
                                           ShowCase{"twin_a", &show_twin_popup_a, &RootSectionC::popup_id_twin_a},
                                           ShowCase{"twin_b", &show_twin_popup_b, &RootSectionC::popup_id_twin_b}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel with the window's lookup failing: the stop comes, and the page's id no longer names the
// popup (the id is taken and zeroed before the window is asked for).
struct FailingCloseCase {
  const char* name;
  ShowFn show;
  PopupId RootSectionC::*field;
  // Finds the cancel button, which is a different member in the twins (trio_2) and in PopupC1
  // (cancel_button). The lambdas passed here capture nothing, so they convert to this plain
  // function pointer.
  ConditionalTrio& (*cancel)(const InstanceHandle& popup);
};
// Lets googletest print a failing case by its name; without it the struct would be shown as raw
// bytes.
void PrintTo(const FailingCloseCase& c, std::ostream* os) { *os << c.name; }
class CancelWithoutAWindow : public SectionCPopupsTest, public ::testing::WithParamInterface<FailingCloseCase> {};
TEST_P(CancelWithoutAWindow, StopsWithTheIdAlreadyZero) {
  const FailingCloseCase& c = GetParam();
  c.show(section_c_handle(root));
  const PopupId id = page().*c.field;
  ASSERT_TRUE(open(id));
  // The handle is taken while the id still leads to the popup, since the press below zeroes that
  // id.
  popup = internals()->popups.find(id)->component;
  {
    // The block confines the fault object to this one press: the show above has already run, and
    // the object is gone before teardown.
    platform::FaultScope faults;
    faults->get_adapter = true;
    EXPECT_EQ(test_support::stop_kind_of([&] { callbacks::invoke(c.cancel(popup).activated); }),
              StopKind::unwrap_failed);
  }
  EXPECT_EQ(page().*c.field, 0u) << "the id still names the popup it closed";
}
INSTANTIATE_TEST_SUITE_P(
    Page, CancelWithoutAWindow,
    ::testing::Values(
        FailingCloseCase{"twin_a", &show_twin_popup_a, &RootSectionC::popup_id_twin_a,
                         [](const InstanceHandle& p) -> ConditionalTrio& { return p.as<TwinPopupA>().trio_2; }},
        FailingCloseCase{"twin_b", &show_twin_popup_b, &RootSectionC::popup_id_twin_b,
                         [](const InstanceHandle& p) -> ConditionalTrio& { return p.as<TwinPopupB>().trio_2; }},
        FailingCloseCase{"popup_c1", &show_popup_c1, &RootSectionC::popup_id_c1,
                         [](const InstanceHandle& p) -> ConditionalTrio& { return p.as<PopupC1>().cancel_button; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The field follows cell 13 until the first edit. From then on the popup's own text stands, and
// later writes to the cell no longer reach it.
TEST_F(SectionCPopupsTest, TheEntryStartsFromTheGlobalTextAndThenKeepsTheEdits) {
  g().cell<13>().set(strings::from_slice("given"));
  PopupC1& p = show_c1();
  PropertyCell<CountedText>& field = p.input.input_line.text_input.text;
  EXPECT_EQ(field.get().view(), "given");
  g().cell<13>().set(strings::from_slice("changed"));
  EXPECT_EQ(field.get().view(), "changed");
  type(p.input, "typed");
  EXPECT_EQ(p.input_text.get().view(), "typed");
  // The same kind of write that showed up as "changed" above must now have no effect.
  g().cell<13>().set(strings::from_slice("later"));
  EXPECT_EQ(p.input_text.get().view(), "typed");
  // The popup's width of 340 less 28.
  EXPECT_EQ(p.inner_width.get(), 312.0f);
  EXPECT_EQ(p.header.width.get(), 312.0f);
}

// An edit is kept as the field reports it: a paste past 32 clusters is not cut.
TEST_F(SectionCPopupsTest, TheEntryKeepsWhatWasTypedUncut) {
  PopupC1& p = show_c1();
  // Eight bytes and two code points, but one cluster, so 40 repeats are 320 bytes and 40 clusters,
  // well past the limit of 32 that the key filter applies.
  const std::string flag = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";
  type(p.input, repeat(flag, 40));
  EXPECT_EQ(p.input_text.get().view(), repeat(flag, 40));
  EXPECT_EQ(p.input.input_line.text_input.text.get().view(), repeat(flag, 40));
  // Through the field's value action, as assistive tools set it.
  const ItemAction set_value{5, strings::from_slice(repeat("b", 33))};
  // Item 9 is the entry's field. 33 characters are one more than the key filter would let in one
  // at a time, and they too are kept whole.
  popup.operations()->item_action(popup.ref(), 9, &set_value);
  EXPECT_EQ(p.input_text.get().view(), repeat("b", 33));
}

struct EntryKeyCase {
  const char* name;
  std::string held;
  std::string key;
  // What the key callback returns: 1 when the filter takes the key, so that it is not inserted,
  // and 0 when the key passes on to the input.
  u32 want;
};
class EntryKeys : public SectionCPopupsTest, public ::testing::WithParamInterface<EntryKeyCase> {};
TEST_P(EntryKeys, AFullEntryTakesOnlyInsertingKeys) {
  const EntryKeyCase& c = GetParam();
  PopupC1& p = show_c1();
  // The held text goes in as an edit, so it is in place before the key arrives and the filter
  // judges the popup's current text.
  type(p.input, c.held);
  EXPECT_EQ(callbacks::invoke(p.input.input_line.on_key_pressed, KeyEvent{strings::from_slice(c.key)}), c.want);
}
// Three code points in 11 bytes that form one cluster. 31 of them are 341 bytes and still leave
// room for a key, which shows that the limit counts clusters and not bytes.
const std::string kZwj = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";
// The limit lies between 31 and 32 held clusters. Backspace and the arrow pass even when the entry
// is full, because they insert nothing; taking them would leave the user unable to shorten or move
// through a full text.
INSTANTIATE_TEST_SUITE_P(
    Page, EntryKeys,
    ::testing::Values(EntryKeyCase{"ascii_31", repeat("a", 31), "x", 0}, EntryKeyCase{"ascii_32", repeat("a", 32), "x", 1},
                      EntryKeyCase{"zwj_31", repeat(kZwj, 31), "x", 0}, EntryKeyCase{"zwj_32", repeat(kZwj, 32), "x", 1},
                      // Only a key of exactly one cluster is judged.
                      EntryKeyCase{"zwj_key_when_full", repeat("a", 32), kZwj, 1},
                      EntryKeyCase{"two_clusters_when_full", repeat("a", 32), "xy", 0},
                      EntryKeyCase{"two_clusters_when_past_full", repeat("a", 40), "xy", 0},
                      EntryKeyCase{"empty_key_when_full", repeat("a", 32), "", 0},
                      EntryKeyCase{"backspace_when_full", repeat("a", 32), "\x08", 0},
                      EntryKeyCase{"arrow_when_full", repeat("a", 32), "\xEF\x9C\x83", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionCPopupsTest, ConfirmHandsTheTextOverThenCloses) {
  callbacks::set_plain_handler(g().callback<12>(), &record_pair);
  // Cell 14 supplies the first half of the pair and the typed text the second.
  g().cell<14>().set(strings::from_slice("key"));
  PopupC1& p = show_c1();
  type(p.input, "value");
  callbacks::invoke(p.confirm_button.activated);
  ASSERT_EQ(g_pairs.size(), 1u);
  EXPECT_EQ(g_pairs[0], (std::pair<std::string, std::string>{"key", "value"}));
  EXPECT_EQ(page().popup_id_c1, 0u);
}

TEST_F(SectionCPopupsTest, CancelAndAnUnconnectedConfirmOnlyClose) {
  PopupC1& p = show_c1();
  callbacks::invoke(p.cancel_button.activated);
  EXPECT_EQ(page().popup_id_c1, 0u);
  // A second instance is needed because the first was closed by its cancel. Callback 12 has no
  // handler in this test, so the confirm has nobody to call and must still close.
  PopupC1& q = show_c1();
  callbacks::invoke(q.confirm_button.activated);
  EXPECT_EQ(page().popup_id_c1, 0u);
  EXPECT_TRUE(g_pairs.empty());
}

TEST_F(SectionCPopupsTest, TwinAConfirmsTheGlobalTextUntilEditedThenTheEdit) {
  callbacks::set_plain_handler(g().callback<13>(), &record_pair);
  g().cell<12>().set(strings::from_slice("four"));
  g().cell<15>().set(strings::from_slice("seven"));
  TwinPopupA& a = show_a();
  // Nothing was typed yet, so the second half of the pair comes from cell 15 and the first from
  // cell 12.
  callbacks::invoke(a.trio_1.activated);
  ASSERT_EQ(g_pairs.size(), 1u);
  EXPECT_EQ(g_pairs[0], (std::pair<std::string, std::string>{"four", "seven"}));
  EXPECT_EQ(page().popup_id_twin_a, 0u);
  TwinPopupA& b = show_a();
  type(b.embedded04, "mine");
  // Written after the edit, so it must not replace "mine" in text_a or in what the confirm hands
  // over.
  g().cell<15>().set(strings::from_slice("ignored"));
  EXPECT_EQ(b.text_a.get().view(), "mine");
  callbacks::invoke(b.trio_1.activated);
  // back() is used because the pair from the first confirm is still in the vector.
  EXPECT_EQ(g_pairs.back().second, "mine");
}

struct ChoiceCase {
  i32 index;
  i32 want;
};
class TwinBChoices : public SectionCPopupsTest, public ::testing::WithParamInterface<ChoiceCase> {};
// The cursor's index selects the number handed over: 0 gives 10, 1 gives 20, 2 gives 30 and the
// other tested indices give 40.
TEST_P(TwinBChoices, ConfirmMapsTheIndexToItsNumber) {
  callbacks::set_plain_handler(g().callback<10>(), &record_choice);
  g().cell<10>().set(strings::from_slice("three"));
  TwinPopupB& b = show_b();
  // Index 0 is not written, so that case also checks that a newly shown popup starts on the first
  // choice.
  if (GetParam().index != 0) b.cursor.core.current_index.set(GetParam().index);
  callbacks::invoke(b.trio_1.activated);
  ASSERT_EQ(g_choices.size(), 1u);
  EXPECT_EQ(g_choices[0], (std::pair<std::string, i32>{"three", GetParam().want}));
  EXPECT_EQ(page().popup_id_twin_b, 0u);
}
// 7 and -1 lie outside the four choices and give 40 as index 3 does. The negative one shows that
// the index is not clamped to the range, which would have given 10.
INSTANTIATE_TEST_SUITE_P(Page, TwinBChoices,
                         ::testing::Values(ChoiceCase{0, 10}, ChoiceCase{1, 20}, ChoiceCase{2, 30}, ChoiceCase{3, 40},
                                           ChoiceCase{7, 40}, ChoiceCase{-1, 40}));

// A confirm whose callback shows the same popup again: the new one stays shown.
InstanceHandle* g_root = nullptr;
// A plain handler cannot capture the fixture, so the root arrives through g_root, which the test
// sets before it connects this function.
void reshow(const CountedText&, const CountedText&) { show_twin_popup_a(section_c_handle(*g_root)); }
// The handler runs inside the first popup's confirm and puts a new id into the page. A confirm
// that closed whatever id it found there after the handler returned would close the replacement.
TEST_F(SectionCPopupsTest, APopupShownByTheConfirmCallbackStaysOpen) {
  g_root = &root;
  callbacks::set_plain_handler(g().callback<13>(), &reshow);
  TwinPopupA& a = show_a();
  const PopupId first = page().popup_id_twin_a;
  callbacks::invoke(a.trio_1.activated);
  EXPECT_NE(page().popup_id_twin_a, first);
  EXPECT_TRUE(open(page().popup_id_twin_a));
}

// Twin A has dynamic indices 0 to 7 and twin B 0 to 6. The last valid index answers with a span of
// at most one instance, and the next one stops.
TEST_F(SectionCPopupsTest, DynamicIndicesPastEachTypesPartsStop) {
  show_a();
  EXPECT_LE(popup.operations()->dynamic_span(popup.ref(), 7).end, 1u);
  EXPECT_EQ(test_support::stop_kind_of([&] { popup.operations()->dynamic_span(popup.ref(), 8); }),
            StopKind::with_formatted_message);
  // This also moves popup to twin B, so the queries below go to that type's table.
  show_b();
  EXPECT_LE(popup.operations()->dynamic_span(popup.ref(), 6).end, 1u);
  EXPECT_EQ(test_support::stop_kind_of([&] { popup.operations()->dynamic_span(popup.ref(), 7); }),
            StopKind::with_formatted_message);
  // Bit 3 for the cursor, matching its action 3, and bit 0 for the button below, matching a press.
  EXPECT_EQ(popup.operations()->item_actions(popup.ref(), 9), 8u);
  EXPECT_EQ(popup.operations()->item_actions(popup.ref(), 17), 1u);
}

TEST_F(SectionCPopupsTest, TheSchemeFlagRepaintsThePanelAndTheLabel) {
  TwinPopupB& b = show_b();
  PropertyCell<bool>& flag = GlobalContext::of(w().self_ref.context).scheme_flag->flag();
  // Both states are set explicitly, so the test does not depend on the flag's initial value. The
  // popup is not shown again in between: the colours have to follow the flag while it stays open.
  flag.set(false);
  EXPECT_EQ(b.box_1.background.get(), kit::solid(0xFFF0ECD9));
  EXPECT_EQ(b.label_1.color.get(), kit::solid(0xFF000000));
  flag.set(true);
  EXPECT_EQ(b.box_1.background.get(), kit::solid(0xFF252525));
  EXPECT_EQ(b.label_1.color.get(), kit::solid(0xFFE8E8E8));
}

}  // namespace
}  // namespace ui::main_window_test
