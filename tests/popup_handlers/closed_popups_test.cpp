// Popups that were closed but are still held (a handle kept, or two activations delivered
// together), on a started main window: the first confirm, accept or submit tells the application
// once and closes; a second one on the same instance tells nothing more and stores nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "tests/popup_handlers/root_popups_fixture.h"
#include "ui/components/entry_forms/component_type10.h"
#include "ui/components/date_pickers/list_popup.h"
#include "ui/components/entry_forms/popup08.h"
#include "ui/components/entry_forms/popup10.h"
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
  std::vector<std::string> told;              // the first action's calls, in order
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

// Each accept hands a date of its own, so that a second store would show.
void accept_next_date(const InstanceHandle& picker, CallbackField<void(DateTriple)>& accepted) {
  static i32 day = 0;
  day = day % 28 + 1;
  const InstanceHandle keep = picker;
  callbacks::invoke(accepted, DateTriple{day, 7, 2007});
}
template <class Picker>
void accept(const InstanceHandle& picker) {
  accept_next_date(picker, picker.as<Picker>().accepted);
}

template <class P>
void press_trio(const InstanceHandle& popup, ConditionalTrio P::*button) {
  const InstanceHandle keep = popup;
  callbacks::invoke((popup.as<P>().*button).activated);
}

using C = ClosedPopupsTest;

const ClosedCase kCases[] = {
    // The root's inline popups.
    {"inline_popup14_entry_1",
     [](C& t) {
       callbacks::invoke(t.w().callback_22, C::text("chosen"));
       return t.shown_under(t.w().inline_popup14_id);
     },
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup14::entry_1); },
     {"Global07.callback_1", "Global10.callback_1"},
     [](C& t) { return t.w().inline_popup14_id; }},
    {"inline_popup14_entry_2",
     [](C& t) {
       callbacks::invoke(t.w().callback_22, C::text("chosen"));
       return t.shown_under(t.w().inline_popup14_id);
     },
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup14::entry_2); },
     {"Global07.callback_1", "Global10.callback_2", "Global10.callback_1"},
     [](C& t) { return t.w().inline_popup14_id; }},
    {"inline_popup14_entry_3",
     [](C& t) {
       callbacks::invoke(t.w().callback_22, C::text("chosen"));
       return t.shown_under(t.w().inline_popup14_id);
     },
     [](const InstanceHandle& p) { press_trio(p, &InlinePopup14::entry_3); },
     {"Global10.callback_1"},
     [](C& t) { return t.w().inline_popup14_id; }},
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

TEST_P(ClosedPopupsTest, TheFirstActionTellsOnceAndClosesASecondOnTheHeldPopupTellsNothing) {
  const ClosedCase& c = GetParam();
  held = c.open(*this);
  ASSERT_TRUE(held.target);
  const PopupId id = id_of(held.closing);
  ASSERT_NE(id, 0u);
  ASSERT_EQ(c.owner_id(*this), id);
  ASSERT_TRUE(told().empty());

  c.act(held.target);
  EXPECT_EQ(told(), c.told);
  EXPECT_EQ(open(id), nullptr) << "the first action closes the popup";
  EXPECT_EQ(c.owner_id(*this), 0u);
  const std::string stored = c.stored != nullptr ? c.stored(*this) : std::string();

  c.act(held.target);
  EXPECT_EQ(told(), c.told) << "the closed popup told the application again";
  if (c.stored != nullptr) {
    EXPECT_EQ(c.stored(*this), stored) << "the closed popup stored again";
  }
  EXPECT_EQ(c.owner_id(*this), 0u);
}
INSTANTIATE_TEST_SUITE_P(Popups, ClosedPopupsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::main_window_test
