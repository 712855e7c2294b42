// The list page's large form on a started main window: shown and replaced through the page's id
// field, its submit decisions, its first field's key filter, the message box with its buttons,
// the field that keeps showing its global text after an edit, and its dynamic nodes.
#include <string>
#include <vector>

#include "text_and_globals/grapheme.h"
#include "tests/main_window/fixture.h"
#include "tests/support/stops.h"
#include "ui/components/entry_forms/component_type10.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui::main_window_test {
namespace {

using G = FormGlobals;
using T = ComponentType10;

// What the eighth callback of Global02 was handed, in the order it came.
std::vector<std::vector<std::string>> g_submitted;
void record_submit(const CountedText& a, const CountedText& b, const CountedText& c, const CountedText& d) {
  g_submitted.push_back({std::string(a.view()), std::string(b.view()), std::string(c.view()), std::string(d.view())});
}

class SectionCFormTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    g_submitted.clear();
    RootSectionC& page = w().section_c;
    page.float_002.set(600.0f);  // the page's width and height, as the window's layout gives them
    page.float_001.set(800.0f);
  }
  void TearDown() override {
    form.reset();
    MainWindowTest::TearDown();
  }
  Global02& g() { return *GlobalContext::of(w().self_ref.context).global02; }
  RootSectionC& page() { return w().section_c; }
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  // Shows the form and keeps a handle to the instance now shown.
  T& show() {
    show_component_type10(section_c_handle(root));
    const PopupRecord* shown = internals()->popups.find(page().popup_id_type10);
    EXPECT_NE(shown, nullptr);
    form = shown->component;
    return form.as<T>();
  }
  bool form_open() { return internals()->popups.find(page().popup_id_type10) != nullptr && page().popup_id_type10 != 0; }
  template <usize Cell>
  void text(std::string_view v) {
    g().cell<Cell>().set(strings::from_slice(v));
  }
  void connect_submit() { callbacks::set_plain_handler(g().callback<8>(), &record_submit); }
  DynamicSpan span(u32 d) { return form.operations()->dynamic_span(form.ref(), d); }

  InstanceHandle form;
};

TEST_F(SectionCFormTest, EachShowReplacesTheShownFormUnderANewId) {
  show();
  const PopupId first = page().popup_id_type10;
  ASSERT_NE(first, 0u);
  const InstanceHandle first_form = form;
  show();
  const PopupId second = page().popup_id_type10;
  EXPECT_NE(second, first) << "ids are never reused";
  EXPECT_EQ(internals()->popups.find(first), nullptr) << "the first form was closed";
  EXPECT_NE(form.header(), first_form.header());
  const PopupRecord* shown = internals()->popups.find(second);
  ASSERT_NE(shown, nullptr);
  // Centred over the page: 600 / 2 - 460 / 2, 800 / 2 - 560 / 2.
  EXPECT_EQ(shown->position.x, 70.0f);
  EXPECT_EQ(shown->position.y, 120.0f);
  EXPECT_EQ(shown->placement_policy, 2u);
}

TEST_F(SectionCFormTest, CloseButtonClosesOnceAndSubmitsNothing) {
  connect_submit();
  T& f = show();
  callbacks::invoke(f.trio_5.activated);
  EXPECT_EQ(page().popup_id_type10, 0u);
  EXPECT_TRUE(g_submitted.empty());
  const u64 closes = internals()->closed_popups.size();
  callbacks::invoke(f.trio_5.activated);  // id 0 now: nothing more to close
  EXPECT_EQ(internals()->closed_popups.size(), closes);
}

struct SubmitCase {
  const char* name;
  i32 int4;  // S2 (2) asks for the pair check
  const char *t13, *t10, *t12, *t09;
  bool submitted;
};
class SubmitDecision : public SectionCFormTest, public ::testing::WithParamInterface<SubmitCase> {};
TEST_P(SubmitDecision, SubmitsOrBringsUpTheMessageBox) {
  const SubmitCase& c = GetParam();
  connect_submit();
  g().cell<G::kInt4>().set(c.int4);
  text<G::kText13>(c.t13);
  text<G::kText10>(c.t10);
  text<G::kText12>(c.t12);
  text<G::kText09>(c.t09);
  text<G::kText11>("eleven");
  text<G::kText14>("fourteen");
  T& f = show();
  callbacks::invoke(f.trio_4.activated);
  if (c.submitted) {
    ASSERT_EQ(g_submitted.size(), 1u);
    EXPECT_EQ(g_submitted[0], (std::vector<std::string>{"fourteen", c.t13, c.t12, "eleven"}));
    EXPECT_FALSE(form_open());
    EXPECT_FALSE(f.popup10_requested.get());
  } else {
    EXPECT_TRUE(g_submitted.empty());
    EXPECT_TRUE(form_open());
    EXPECT_TRUE(f.popup10_requested.get());
  }
}
INSTANTIATE_TEST_SUITE_P(
    Form, SubmitDecision,
    ::testing::Values(SubmitCase{"no_check_mismatched", 0, "a", "b", "c", "d", true},
                      SubmitCase{"checked_both_match", 2, "a", "a", "c", "c", true},
                      SubmitCase{"checked_empty_pairs", 2, "", "", "", "", true},
                      SubmitCase{"checked_first_differs", 2, "a", "b", "c", "c", false},
                      SubmitCase{"checked_second_differs", 2, "a", "a", "c", "d", false},
                      SubmitCase{"prefix_differs", 2, "ab", "a", "c", "c", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionCFormTest, SubmitWithoutAHandlerStillCloses) {
  T& f = show();
  callbacks::invoke(f.trio_4.activated);
  EXPECT_FALSE(form_open());
}

// A callback that shows the form again: the replacement stays open, the submitted one is gone.
InstanceHandle* g_root = nullptr;
void show_again(const CountedText&, const CountedText&, const CountedText&, const CountedText&) {
  show_component_type10(section_c_handle(*g_root));
}
TEST_F(SectionCFormTest, AFormShownByTheSubmitCallbackStaysOpen) {
  g_root = &root;
  callbacks::set_plain_handler(g().callback<8>(), &show_again);
  T& f = show();
  const PopupId first = page().popup_id_type10;
  callbacks::invoke(f.trio_4.activated);
  const PopupId now = page().popup_id_type10;
  EXPECT_NE(now, first);
  EXPECT_NE(internals()->popups.find(now), nullptr) << "the replacement is still shown";
  EXPECT_EQ(internals()->popups.find(first), nullptr);
}

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
struct KeyCase {
  const char* name;
  std::string held;  // Global02's text 13
  std::string key;
  u32 want;
};
class KeyFilter : public SectionCFormTest, public ::testing::WithParamInterface<KeyCase> {};
TEST_P(KeyFilter, TakesOneClusterKeysOnlyOnceTheFieldIsFull) {
  const KeyCase& c = GetParam();
  T& f = show();
  g().cell<G::kText13>().set(strings::from_slice(c.held));
  const u32 got = callbacks::invoke(f.embedded04_1.input_line.on_key_pressed, KeyEvent{strings::from_slice(c.key)});
  EXPECT_EQ(got, c.want);
}
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // ZWJ sequence
const std::string kFlag = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";                                        // two regional indicators
INSTANTIATE_TEST_SUITE_P(
    Form, KeyFilter,
    ::testing::Values(KeyCase{"ascii_31", repeat("a", 31), "x", 0}, KeyCase{"ascii_32", repeat("a", 32), "x", 1},
                      KeyCase{"ascii_40", repeat("a", 40), "x", 1},
                      KeyCase{"zwj_31", repeat(kFamily, 31), "x", 0}, KeyCase{"zwj_32", repeat(kFamily, 32), "x", 1},
                      KeyCase{"flags_31", repeat(kFlag, 31), "x", 0}, KeyCase{"flags_32", repeat(kFlag, 32), "x", 1},
                      // Only a key of exactly one cluster is judged: one of several bytes counts
                      // once, a key of two or three clusters passes.
                      KeyCase{"zwj_key_when_full", repeat("a", 32), kFamily, 1},
                      KeyCase{"two_clusters_when_full", repeat("a", 32), "xy", 0},
                      KeyCase{"paste_when_full", repeat("a", 32), "xyz", 0},
                      KeyCase{"backspace_when_full", repeat("a", 32), "\x08", 0},
                      KeyCase{"delete_when_full", repeat("a", 32), "\x7F", 0},
                      KeyCase{"arrow_when_full", repeat("a", 32), "\xEF\x9C\x82", 0},
                      KeyCase{"empty_key", repeat("a", 32), "", 0},
                      KeyCase{"invalid_utf8_held", repeat("\xFF", 40), "x", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionCFormTest, OnlyTheFirstFieldFiltersKeys) {
  T& f = show();
  EXPECT_FALSE(f.embedded04_1.input_line.on_key_pressed.empty());
  EXPECT_TRUE(f.embedded04_2.input_line.on_key_pressed.empty());
  EXPECT_TRUE(f.embedded04_3.input_line.on_key_pressed.empty());
}

TEST_F(SectionCFormTest, AFieldKeepsShowingItsGlobalTextAfterAnEdit) {
  T& f = show();
  PropertyCell<CountedText>& shown = f.embedded04_1.input_line.text_input.text;
  text<G::kText13>("start");
  EXPECT_EQ(shown.get().view(), "start");
  // The user types: the input writes its own text and tells the field.
  shown.set(strings::from_slice("typed"));
  callbacks::invoke(f.embedded04_1.input_line.text_input.edited);
  EXPECT_EQ(g().cell<G::kText13>().get().view(), "typed");
  // A later change of the global text (here by the cursor's report) still shows in the field.
  callbacks::invoke(f.cursor.core.current_changed, strings::from_slice("picked"));
  EXPECT_EQ(g().cell<G::kText13>().get().view(), "picked");
  EXPECT_EQ(shown.get().view(), "picked");
  text<G::kText13>("from the application");
  EXPECT_EQ(shown.get().view(), "from the application");
}

// A binding the application puts on text 13 once the form is gone: text 12 and a mark.
CountedText text_12_marked(InstanceHandle root) {
  Global02& g = *GlobalContext::of(root.as<RootWindow>().self_ref.context).global02;
  return strings::concat(g.cell<G::kText12>().get(), "!");
}
// The fields stay linked with their global texts only while the form lives: once it is dropped
// the texts are written, read and bound like any cell, and the next form shows them again.
TEST_F(SectionCFormTest, GlobalTextsKeepWorkingAfterTheFormIsDropped) {
  T& f = show();
  PropertyCell<CountedText>& first = f.embedded04_1.input_line.text_input.text;
  first.set(strings::from_slice("typed"));
  callbacks::invoke(f.embedded04_1.input_line.text_input.edited);
  callbacks::invoke(f.trio_5.activated);
  const InstanceWeak dropped = form.downgrade();
  form.reset();
  ASSERT_FALSE(dropped.upgrade()) << "closed and released: the form is gone";

  PropertyCell<CountedText>& t13 = g().cell<G::kText13>();
  EXPECT_EQ(t13.get().view(), "typed");
  text<G::kText13>("written");
  EXPECT_EQ(t13.get().view(), "written");
  install_closure_binding<CountedText>(&t13, root.downgrade(), &text_12_marked);
  text<G::kText12>("twelve");
  EXPECT_EQ(t13.get().view(), "twelve!");

  T& next = show();
  EXPECT_EQ(next.embedded04_1.input_line.text_input.text.get().view(), "twelve!");
  EXPECT_EQ(next.embedded04_2.input_line.text_input.text.get().view(), "twelve");
  text<G::kText12>("again");
  EXPECT_EQ(next.embedded04_1.input_line.text_input.text.get().view(), "again!");
  EXPECT_EQ(next.embedded04_2.input_line.text_input.text.get().view(), "again");
  // The new form's edit writes through and replaces the application's binding.
  next.embedded04_1.input_line.text_input.text.set(strings::from_slice("edited"));
  callbacks::invoke(next.embedded04_1.input_line.text_input.edited);
  text<G::kText12>("ignored");
  EXPECT_EQ(t13.get().view(), "edited");
}

TEST_F(SectionCFormTest, TheMessageBoxComesWithTheFailedCheckAndGoesWithItsButtons) {
  connect_submit();
  g().cell<G::kInt4>().set(2);
  text<G::kText13>("a");
  text<G::kText10>("b");
  T& f = show();
  EXPECT_EQ(span(0).end, 0u);
  EXPECT_EQ(f.popup10.instance, nullptr);
  callbacks::invoke(f.trio_4.activated);
  EXPECT_EQ(f.popup10.instance, nullptr) << "the box comes only with a refresh";
  EXPECT_EQ(span(0).end, 1u);
  ASSERT_NE(f.popup10.instance, nullptr);
  InstanceWeak out;
  form.operations()->dynamic_instance(form.ref(), 0, 0, &out);
  InstanceHandle box = out.upgrade();
  ASSERT_TRUE(box);
  Popup10& p = box.as<Popup10>();
  // The panel centred on the form: (460 - 360) / 2 and (560 - 220) / 2; the dim layer covers it.
  EXPECT_EQ(p.popup_x.get(), 50.0f);
  EXPECT_EQ(p.popup_y.get(), 170.0f);
  ItemRect at{};
  box.operations()->item_rect(&at, box.ref(), 2);
  EXPECT_EQ(at.x, 50.0f);
  EXPECT_EQ(at.y, 170.0f);
  box.operations()->item_rect(&at, box.ref(), 0);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.width, 460.0f);
  // The first button only hides the box.
  callbacks::invoke(p.button_1.activated);
  EXPECT_FALSE(f.popup10_requested.get());
  EXPECT_TRUE(form_open());
  EXPECT_EQ(span(0).end, 0u);
  EXPECT_TRUE(g_submitted.empty());
  // Again, and the second button: hidden, submitted, then the form closed.
  callbacks::invoke(f.trio_4.activated);
  EXPECT_EQ(span(0).end, 1u);
  form.operations()->dynamic_instance(form.ref(), 0, 0, &out);
  box = out.upgrade();
  callbacks::invoke(box.as<Popup10>().button_2.activated);
  EXPECT_FALSE(f.popup10_requested.get());
  EXPECT_EQ(g_submitted.size(), 1u);
  EXPECT_FALSE(form_open());
}

// The message box's two buttons stand apart, by the gap their row counts in the size it asks for:
// the row's preferred width is the two buttons and that gap, and the buttons lie inside the row.
TEST_F(SectionCFormTest, TheBoxsButtonsStandApartByTheGapTheirRowCounts) {
  g().cell<G::kInt4>().set(2);
  text<G::kText13>("a");
  T& f = show();
  f.popup10_requested.set(true);
  ASSERT_EQ(span(0).end, 1u);
  InstanceWeak out;
  form.operations()->dynamic_instance(form.ref(), 0, 0, &out);
  const InstanceHandle box = out.upgrade();
  ASSERT_TRUE(box);
  ItemRect row{}, first{}, second{};
  box.operations()->item_rect(&row, box.ref(), 6);
  box.operations()->item_rect(&first, box.ref(), 11);
  box.operations()->item_rect(&second, box.ref(), 12);
  const f32 gap = second.x - (first.x + first.width);
  EXPECT_GT(gap, 0.0f) << "the buttons do not touch";
  EXPECT_FLOAT_EQ(box.as<Popup10>().row_layout_horizontal.get().preferred, first.width + gap + second.width);
  EXPECT_GE(first.x, 0.0f);
  EXPECT_LE(second.x + second.width, row.width);
}

TEST_F(SectionCFormTest, BoxPlacementFollowsTheFormsSize) {
  g().cell<G::kInt4>().set(2);
  text<G::kText13>("a");
  T& f = show();
  f.popup10_requested.set(true);
  ASSERT_EQ(span(0).end, 1u);
  InstanceWeak out;
  form.operations()->dynamic_instance(form.ref(), 0, 0, &out);
  const InstanceHandle box = out.upgrade();
  f.root_item.width.set(560.0f);
  ItemRect at{};
  box.operations()->item_rect(&at, box.ref(), 3);
  EXPECT_EQ(at.x, 100.0f);
  // Six dynamic nodes, the buttons' three each: 5 is the last.
  EXPECT_LE(box.operations()->dynamic_span(box.ref(), 5).end, 1u);
  EXPECT_EQ(test_support::stop_kind_of([&] { box.operations()->dynamic_span(box.ref(), 6); }),
            StopKind::with_formatted_message);
}

TEST_F(SectionCFormTest, DynamicIndicesEndAtTwentyTwo) {
  show();
  const DynamicSpan last = span(22);
  EXPECT_LE(last.end, 1u);
  EXPECT_EQ(test_support::stop_kind_of([&] { span(23); }), StopKind::with_formatted_message);
}

TEST_F(SectionCFormTest, QueriesPastTheTreeAnswerNothing) {
  T& f = show();
  f.popup10_requested.set(true);
  ASSERT_EQ(span(0).end, 1u);
  InstanceWeak out = root.downgrade();
  form.operations()->dynamic_instance(form.ref(), 0, 1, &out);
  EXPECT_EQ(out.header(), root.header()) << "instance index 1 leaves the out handle as it was";
  const ComponentOps& ops = *form.operations();
  ItemRect at{1, 2, 3, 4};
  ops.item_rect(&at, form.ref(), 110);
  EXPECT_EQ(at.width, 0.0f);
  CountedText text = strings::from_slice("kept");
  EXPECT_FALSE(ops.item_string_property(form.ref(), 110, 12, &text));
  EXPECT_EQ(text.view(), "kept");
  EXPECT_FALSE(ops.item_string_property(form.ref(), 13, 12, &text));
  EXPECT_TRUE(ops.item_string_property(form.ref(), 12, 12, &text));
  EXPECT_EQ(text.view(), f.embedded05.title.get().view());
  EXPECT_EQ(ops.item_actions(form.ref(), 110), 0u);
  EXPECT_EQ(ops.item_role(form.ref(), 110), 0u);
}

TEST_F(SectionCFormTest, AFormWhosePageIsGoneKeepsItsOwnTerms) {
  T& f = show();
  const RowSourceRc none;
  root.reset();  // the window closes the form; the form itself lives on through `form`
  EXPECT_EQ(f.popup_x.get(), -230.0f);
  EXPECT_EQ(f.popup_y.get(), -280.0f);
  callbacks::invoke(f.trio_5.activated);  // nothing to close: no stop
  EXPECT_FALSE(f.self_ref.parent.upgrade());
}

TEST_F(SectionCFormTest, InsetWidthsFollowTheFormsWidth) {
  T& f = show();
  EXPECT_EQ(f.layout_c_width.get(), 432.0f);
  EXPECT_EQ(f.field.width.get(), 432.0f);
  f.root_item.width.set(500.0f);
  EXPECT_EQ(f.layout_k_width.get(), 472.0f);
  EXPECT_EQ(f.embedded09_4.item.width.get(), 472.0f);
}

TEST_F(SectionCFormTest, AWalkOfTheFormAllocatesNothing) {
  T& f = show();
  ItemRect at{};
  for (u32 i = 0; i < 110; ++i) form.operations()->item_rect(&at, form.ref(), i);  // brings every cache up to date
  (void)f;
  const memory::CounterScope scope;
  for (u32 i = 0; i < 110; ++i) form.operations()->item_rect(&at, form.ref(), i);
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui::main_window_test
