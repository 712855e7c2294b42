// Popups that were closed or replaced but are still held (a handle kept, or two activations
// delivered together), on a started main window. The first confirm, accept or submit tells the
// application once and closes. A second one on the closed instance runs its steps again: it tells
// and stores once more, and its close, finding the owner's id 0, requests no close. An older
// instance's action after a newer popup replaced it tells the application and leaves the newer
// popup and the owner's id alone. InlinePopup14's entries are the exception: once the popup is
// closed they tell nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "tests/popup_handlers/root_popups_fixture.h"
#include "ui/components/entry_forms/component_type10.h"
#include "ui/components/date_pickers/list_popup.h"
#include "ui/components/entry_forms/popup03.h"
#include "ui/components/entry_forms/popup08.h"
#include "ui/components/entry_forms/popup10.h"
#include "ui/components/entry_forms/popup_a.h"
#include "ui/components/entry_forms/popup_b_pair.h"
#include "ui/components/entry_forms/popup_c1.h"
#include "ui/components/date_pickers/twin_host.h"
#include "ui/components/entry_forms/twin_popup.h"
#include "ui/popup_handlers/popup14_builder.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui::main_window_test {
namespace {

// What the application was told, one line per callback call, named by the callback field.
std::vector<std::string>& told() {
  static std::vector<std::string> log;
  return log;
}
template <usize N>
struct Name {
  char text[N];
  constexpr Name(const char (&s)[N]) { std::copy_n(s, N, text); }
};
template <Name N, class... A>
void record(const A&...) {
  told().push_back(N.text);
}
template <Name N, class... A>
void listen(CallbackField<void(A...)>& field) {
  callbacks::set_plain_handler(field, &record<N, A...>);
}

class ClosedPopupsTest;

// The instance the test acts on, and the popup whose close it expects (the same one, or for the
// form's message box the form that shows it).
struct Held {
  InstanceHandle target;
  InstanceHandle closing;
};

struct ClosedCase {
  const char* name;
  Held (*open)(ClosedPopupsTest&);
  void (*act)(const InstanceHandle& target);  // as the window delivers it, the popup held
  std::vector<std::string> told;              // one action's calls, in order
  PopupId (*owner_id)(ClosedPopupsTest&);     // the owner's id field for the popup
  std::string (*stored)(ClosedPopupsTest&) = nullptr;  // what the action stores for the application
};

void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

class ClosedPopupsTest : public RootPopupsTest, public ::testing::WithParamInterface<ClosedCase> {
 public:
  using MainWindowTest::root;
  using MainWindowTest::w;
  using RootPopupsTest::globals;
  using RootPopupsTest::handle_of;
  using RootPopupsTest::internals;
  using RootPopupsTest::open;
  using RootPopupsTest::text;

  void SetUp() override {
    RootPopupsTest::SetUp();
    told().clear();
    make();
    GlobalContext& g = globals();
    listen<"Global07.callback_1">(g.global07->callback<1>());
    listen<"Global07.callback_2">(g.global07->callback<2>());
    listen<"Global07.callback_3">(g.global07->callback<3>());
    listen<"Global10.callback_1">(g.global10->callback<1>());
    listen<"Global10.callback_2">(g.global10->callback<2>());
    listen<"Global09.callback_2">(g.global09->callback<2>());
    listen<"root.callback_01">(w().callback_01);
    listen<"Global02.callback_3">(g.global02->callback<3>());
    listen<"Global02.callback_8">(g.global02->callback<8>());
    listen<"Global02.callback_10">(g.global02->callback<10>());
    listen<"Global02.callback_12">(g.global02->callback<12>());
    listen<"Global02.callback_13">(g.global02->callback<13>());
    listen<"Global03.date_chosen">(g.global03->callback<11>());
    listen<"Global05.date_chosen">(g.global05->callback<1>());
    listen<"Global05.callback_2">(g.global05->callback<2>());
    listen<"Global11.submit_new">(g.global11->submit_new());
    listen<"Global11.submit_change">(g.global11->submit_change());
    listen<"Global11.submit_current">(g.global11->submit_current());
  }
  void TearDown() override {
    held = {};
    RootPopupsTest::TearDown();
  }

  // The popup shown under an id field, held as the window holds it.
  Held shown_under(PopupId id) {
    const InstanceHandle h = handle_of(id);
    EXPECT_TRUE(h) << "no popup under id " << id;
    return {h, h};
  }
  // The window's id of a shown popup (0: not shown).
  PopupId id_of(const InstanceHandle& popup) {
    for (const PopupRecord& r : internals()->popups.records) {
      if (r.component.header() == popup.header()) return r.id;
    }
    return 0;
  }
  InstanceHandle part(void* record) { return kit::part_handle(root, record); }
  RowSourceRc texts(std::initializer_list<std::string_view> rows) {
    std::vector<CountedText> t;
    for (std::string_view r : rows) t.push_back(text(r));
    return VecRowSource<CountedText>::make(std::span<const CountedText>(t.data(), t.size()));
  }
  static std::string date_text(const DateTriple& d) {
    return std::to_string(d.first) + "." + std::to_string(d.second) + "." + std::to_string(d.third);
  }

  Held held;
};

using C = ClosedPopupsTest;

// Each accept hands a date of its own, so that a second store shows; the last one handed.
DateTriple& handed_date() {
  static DateTriple date{0, 7, 2007};
  return date;
}
void accept_next_date(const InstanceHandle& picker, CallbackField<void(DateTriple)>& accepted) {
  DateTriple& date = handed_date();
  date.first = date.first % 28 + 1;
  const InstanceHandle keep = picker;
  callbacks::invoke(accepted, date);
}
template <class Picker>
void accept(const InstanceHandle& picker) {
  accept_next_date(picker, picker.as<Picker>().accepted);
}

// Section A's entry form shown by a trio, its two required inputs filled.
template <class P>
Held open_entry_form(C& t, ConditionalTrio RootSectionA::*trio, PopupId RootSectionA::*id) {
  callbacks::invoke((t.w().section_a.*trio).activated);
  Held h = t.shown_under(t.w().section_a.*id);
  if (!h.target) return h;
  P& p = h.target.as<P>();
  Embedded04::text_of(p.field_1_input).set(C::text("a"));
  Embedded04::text_of(p.field_2_input).set(C::text("b"));
  return h;
}

template <class P>
void press_trio(const InstanceHandle& popup, ConditionalTrio P::*button) {
  const InstanceHandle keep = popup;
  callbacks::invoke((popup.as<P>().*button).activated);
}

// Every popup whose handler runs its steps whatever the owner's id says.
const ClosedCase kCases[] = {
    // The root's inline popups.
    {"inline_popup15_confirm",
     [](C& t) {
       callbacks::invoke(t.w().callback_17);
       Held h = t.shown_under(t.w().inline_popup15_id);
       callbacks::invoke(h.target.as<InlinePopup15>().part_modelcursor.core.current_changed, C::text("row"));
       return h;
     },
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup15::entry_1); },
     {"Global07.callback_2"},
     [](C& t) { return t.w().inline_popup15_id; }},
    {"inline_popup11_second_button",
     [](C& t) {
       callbacks::invoke(t.w().callback_03);
       return t.shown_under(t.w().inline_popup11_id);
     },
     [](const InstanceHandle& p) {
       const InstanceHandle keep = p;
       callbacks::invoke(p.as<InlinePopup11>().button2_touch.clicked);
     },
     {"Global02.callback_3"},
     [](C& t) { return t.w().inline_popup11_id; }},
    {"inline_popup05_button",
     [](C& t) {
       callbacks::invoke(t.w().callback_18);
       return t.shown_under(t.w().inline_popup05_id);
     },
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup05::button); },
     {"root.callback_01"},
     [](C& t) { return t.w().inline_popup05_id; }},
    {"inline_popup07_button",
     [](C& t) {
       t.globals().global09->cell<8>().set(true);  // the button tells Global09 while this flag holds
       callbacks::invoke(t.w().callback_20);
       return t.shown_under(t.w().inline_popup07_id);
     },
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup07::button); },
     {"Global09.callback_2"},
     [](C& t) { return t.w().inline_popup07_id; }},
    // The first section's forms.
    {"popup_a1_confirm",
     [](C& t) { return open_entry_form<PopupA1>(t, &RootSectionA::trio_1, &RootSectionA::popup_a1_id); },
     [](const InstanceHandle& p) { press_trio(p, &PopupA1::confirm_button); },
     {"Global11.submit_new"},
     [](C& t) { return t.w().section_a.popup_a1_id; }},
    {"popup_a2_confirm",
     [](C& t) { return open_entry_form<PopupA2>(t, &RootSectionA::trio_2, &RootSectionA::popup_a2_id); },
     [](const InstanceHandle& p) { press_trio(p, &PopupA2::confirm_button); },
     {"Global11.submit_change"},
     [](C& t) { return t.w().section_a.popup_a2_id; }},
    {"popup03_confirm",
     [](C& t) {
       callbacks::invoke(t.w().section_a.trio_3.activated);
       return t.shown_under(t.w().section_a.popup03_id);
     },
     [](const InstanceHandle& p) { press_trio(p, &Popup03::confirm_button); },
     {"Global11.submit_current"},
     [](C& t) { return t.w().section_a.popup03_id; }},
    // The second section's dialogs.
    {"popup_b1_confirm",
     [](C& t) {
       callbacks::invoke(t.w().section_b.trio_1.activated);
       Held h = t.shown_under(t.w().section_b.popup_b1_id);
       callbacks::invoke(h.target.as<PopupB1>().entry.input_line.on_edited, C::text("1234567890"));
       return h;
     },
     [](const InstanceHandle& p) { press_trio(p, &PopupB1::confirm_button); },
     {"Global07.callback_1"},
     [](C& t) { return t.w().section_b.popup_b1_id; }},
    {"popup_b2_confirm",
     [](C& t) {
       callbacks::invoke(t.w().section_b.trio_3.activated);
       Held h = t.shown_under(t.w().section_b.popup_b2_id);
       callbacks::invoke(h.target.as<PopupB2>().chooser.core.current_changed, C::text("picked"));
       return h;
     },
     [](const InstanceHandle& p) { press_trio(p, &PopupB2::confirm_button); },
     {"Global07.callback_2"},
     [](C& t) { return t.w().section_b.popup_b2_id; }},
    {"popup08_confirm",
     [](C& t) {
       const RowSourceRc inner = t.texts({"chosen row"});
       const RowSourceRc lists = VecRowSource<RowSourceRc>::make(std::span<const RowSourceRc>(&inner, 1));
       kit::set(t.globals().global07->cell<DialogFamily::kNestedLists>(), lists);
       kit::set(t.globals().global07->cell<DialogFamily::kSelectedIndex>(), 0);
       callbacks::invoke(t.w().section_b.trio_2.activated);
       return t.shown_under(t.w().section_b.popup08_id);
     },
     [](const InstanceHandle& p) { press_trio(p, &Popup08::confirm_button); },
     {"Global07.callback_3"},
     [](C& t) { return t.w().section_b.popup08_id; }},
    // The date pickers of panels one and two: the date stored, then date_chosen.
    {"list_popup1_accept",
     [](C& t) {
       Embedded07::closure_065(t.part(&t.w().embedded07));
       return t.shown_under(t.w().embedded07.popup_id_p1_3);
     },
     &accept<ListPopup1>,
     {"Global03.date_chosen"},
     [](C& t) { return t.w().embedded07.popup_id_p1_3; },
     [](C& t) { return C::date_text(t.globals().global03->cell<34>().get()); }},
    {"list_popup2_accept",
     [](C& t) {
       Embedded07::closure_074(t.part(&t.w().embedded07));
       return t.shown_under(t.w().embedded07.popup_id_p1_4);
     },
     &accept<ListPopup2>,
     {"Global03.date_chosen"},
     [](C& t) { return t.w().embedded07.popup_id_p1_4; },
     [](C& t) { return C::date_text(t.globals().global03->cell<18>().get()); }},
    {"twin_host_a_accept",
     [](C& t) {
       Embedded10::closure_062(t.part(&t.w().embedded10));
       return t.shown_under(t.w().embedded10.popup_id_p2_81);
     },
     &accept<TwinHostA>,
     {"Global05.date_chosen"},
     [](C& t) { return t.w().embedded10.popup_id_p2_81; },
     [](C& t) { return C::date_text(t.globals().global05->cell<13>().get()); }},
    {"twin_host_b_accept",
     [](C& t) {
       Embedded10::closure_071(t.part(&t.w().embedded10));
       return t.shown_under(t.w().embedded10.popup_id_p2_82);
     },
     &accept<TwinHostB>,
     {"Global05.date_chosen"},
     [](C& t) { return t.w().embedded10.popup_id_p2_82; },
     [](C& t) { return C::date_text(t.globals().global05->cell<3>().get()); }},
    // Panel two's checklist.
    {"popup14_confirm",
     [](C& t) {
       Popup14::build_and_show(t.part(&t.w().embedded10));
       return t.shown_under(t.w().embedded10.popup_id_p2_80);
     },
     [](const InstanceHandle& p) {
       const InstanceHandle keep = p;
       callbacks::invoke(p.as<Popup14>().confirm.press_item.clicked);
     },
     {"Global05.callback_2"},
     [](C& t) { return t.w().embedded10.popup_id_p2_80; }},
    // The list page's popups.
    {"popup_c1_confirm",
     [](C& t) {
       show_popup_c1(section_c_handle(t.root));
       return t.shown_under(t.w().section_c.popup_id_c1);
     },
     [](const InstanceHandle& p) { press_trio(p, &PopupC1::confirm_button); },
     {"Global02.callback_12"},
     [](C& t) { return t.w().section_c.popup_id_c1; }},
    {"twin_popup_a_confirm",
     [](C& t) {
       show_twin_popup_a(section_c_handle(t.root));
       return t.shown_under(t.w().section_c.popup_id_twin_a);
     },
     [](const InstanceHandle& p) { press_trio(p, &TwinPopupA::trio_1); },
     {"Global02.callback_13"},
     [](C& t) { return t.w().section_c.popup_id_twin_a; }},
    {"twin_popup_b_confirm",
     [](C& t) {
       show_twin_popup_b(section_c_handle(t.root));
       return t.shown_under(t.w().section_c.popup_id_twin_b);
     },
     [](const InstanceHandle& p) { press_trio(p, &TwinPopupB::trio_1); },
     {"Global02.callback_10"},
     [](C& t) { return t.w().section_c.popup_id_twin_b; }},
    {"component_type10_submit",
     [](C& t) {
       show_component_type10(section_c_handle(t.root));
       return t.shown_under(t.w().section_c.popup_id_type10);
     },
     [](const InstanceHandle& p) { press_trio(p, &ComponentType10::trio_4); },
     {"Global02.callback_8"},
     [](C& t) { return t.w().section_c.popup_id_type10; }},
    {"popup10_second_button",
     [](C& t) {
       // A failed submit check (int 4 at 2, texts 13 and 10 apart) brings the message box up.
       Global02& g = *t.globals().global02;
       g.cell<FormGlobals::kInt4>().set(2);
       g.cell<FormGlobals::kText13>().set(C::text("a"));
       g.cell<FormGlobals::kText10>().set(C::text("b"));
       show_component_type10(section_c_handle(t.root));
       const InstanceHandle form = t.handle_of(t.w().section_c.popup_id_type10);
       press_trio(form, &ComponentType10::trio_4);
       const ComponentOps& ops = *form.operations();
       EXPECT_EQ(ops.dynamic_span(form.ref(), 0).end, 1u) << "the message box is up";
       InstanceWeak box;
       ops.dynamic_instance(form.ref(), 0, 0, &box);
       return Held{box.upgrade(), form};
     },
     [](const InstanceHandle& box) { press_trio(box, &Popup10::button_2); },
     {"Global02.callback_8"},
     [](C& t) { return t.w().section_c.popup_id_type10; }},
};

// The first action: told once, the popup closed and the owner's id 0.
void act_first(C& t, const ClosedCase& c, PopupId id) {
  c.act(t.held.target);
  EXPECT_EQ(told(), c.told);
  EXPECT_EQ(t.open(id), nullptr) << "the first action closes the popup";
  EXPECT_EQ(c.owner_id(t), 0u);
}
// Opens the case's popup and checks that the owner's id names it; its id.
PopupId open_held(C& t, const ClosedCase& c) {
  t.held = c.open(t);
  EXPECT_TRUE(t.held.target);
  if (!t.held.target) return 0;
  const PopupId id = t.id_of(t.held.closing);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(c.owner_id(t), id);
  EXPECT_TRUE(told().empty());
  return id;
}
std::vector<std::string> twice(const std::vector<std::string>& calls) {
  std::vector<std::string> both = calls;
  both.insert(both.end(), calls.begin(), calls.end());
  return both;
}

TEST_P(ClosedPopupsTest, ASecondActionOnTheClosedPopupTellsAndStoresAgainAndRequestsNoClose) {
  const ClosedCase& c = GetParam();
  const PopupId id = open_held(*this, c);
  ASSERT_NE(id, 0u);
  act_first(*this, c, id);
  if (c.stored != nullptr) {
    EXPECT_EQ(c.stored(*this), date_text(handed_date()));
  }
  const u64 closes = internals()->closed_popups.size();

  c.act(held.target);
  EXPECT_EQ(told(), twice(c.told)) << "the closed popup's action tells the application again";
  if (c.stored != nullptr) {
    EXPECT_EQ(c.stored(*this), date_text(handed_date())) << "the second accept stores its date";
  }
  EXPECT_EQ(c.owner_id(*this), 0u);
  EXPECT_EQ(internals()->closed_popups.size(), closes) << "with the id 0 no close is requested";
}

TEST_P(ClosedPopupsTest, AnOlderPopupsActionTellsAndLeavesTheNewerPopupAndItsIdAlone) {
  const ClosedCase& c = GetParam();
  const PopupId older = open_held(*this, c);
  ASSERT_NE(older, 0u);
  const Held older_popup = held;
  const PopupId newer = open_held(*this, c);  // the builder closes the older popup first
  ASSERT_NE(newer, 0u);
  ASSERT_NE(newer, older);
  ASSERT_EQ(open(older), nullptr);
  const u64 closes = internals()->closed_popups.size();
  told().clear();

  c.act(older_popup.target);
  EXPECT_EQ(told(), c.told) << "the replaced popup's action tells the application";
  if (c.stored != nullptr) {
    EXPECT_EQ(c.stored(*this), date_text(handed_date())) << "the replaced picker's accept stores its date";
  }
  EXPECT_EQ(c.owner_id(*this), newer) << "the owner still names the newer popup";
  EXPECT_NE(open(newer), nullptr) << "the newer popup stays open";
  EXPECT_EQ(internals()->closed_popups.size(), closes) << "no close was requested";
}
INSTANTIATE_TEST_SUITE_P(Popups, ClosedPopupsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// InlinePopup14's entries run no more once the popup is closed, though it is still held.
class ClosedInlinePopup14Test : public ClosedPopupsTest {};

// Each case opens the popup from a choice the root reports, and reads the root's id for it.
Held open_inline_popup14(C& t) {
  callbacks::invoke(t.w().callback_22, C::text("chosen"));
  return t.shown_under(t.w().inline_popup14_id);
}
PopupId inline_popup14_id(C& t) { return t.w().inline_popup14_id; }

const ClosedCase kInlinePopup14Cases[] = {
    {"inline_popup14_entry_1",
     &open_inline_popup14,
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup14::entry_1); },
     {"Global07.callback_1", "Global10.callback_1"},
     &inline_popup14_id},
    {"inline_popup14_entry_2",
     &open_inline_popup14,
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup14::entry_2); },
     {"Global07.callback_1", "Global10.callback_2", "Global10.callback_1"},
     &inline_popup14_id},
    {"inline_popup14_entry_3",
     &open_inline_popup14,
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup14::entry_3); },
     {"Global10.callback_1"},
     &inline_popup14_id},
};

TEST_P(ClosedInlinePopup14Test, TheFirstEntryTellsOnceAndClosesASecondOnTheHeldPopupTellsNothing) {
  const ClosedCase& c = GetParam();
  const PopupId id = open_held(*this, c);
  ASSERT_NE(id, 0u);
  act_first(*this, c, id);
  const u64 closes = internals()->closed_popups.size();

  c.act(held.target);
  EXPECT_EQ(told(), c.told) << "the closed popup told the application again";
  EXPECT_EQ(c.owner_id(*this), 0u);
  EXPECT_EQ(internals()->closed_popups.size(), closes);
}
INSTANTIATE_TEST_SUITE_P(Popups, ClosedInlinePopup14Test, ::testing::ValuesIn(kInlinePopup14Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::main_window_test
