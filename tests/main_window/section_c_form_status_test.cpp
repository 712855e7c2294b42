// The large form's status display and button states on a started main window: what the status
// value (Global02's int 6) makes of the status line, its colour, the three sizes and the buttons'
// enabling flags, the forwarding buttons and the scheme colours.
#include <string>

#include "tests/main_window/fixture.h"
#include "ui/components/entry_forms/component_type10.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui::main_window_test {
namespace {

using G = FormGlobals;
using T = ComponentType10;

// Global because the handler below is installed as a plain function pointer, which cannot capture
// a fixture; it holds the last text forwarded.
std::string g_forwarded;
void record_forward(const CountedText& t) { g_forwarded = std::string(t.view()); }

class FormStatusTest : public MainWindowTest {
 protected:
  // The window has to exist before the form can be shown in it. The recorded text is cleared here
  // because it outlives each test's fixture.
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    g_forwarded.clear();
    show_component_type10(section_c_handle(root));
    WindowInternals* in = w().self_ref.context.window_slot().get()->internals();
    // Showing the form comes first: the lookup goes by the popup id held in section C, and its
    // result is dereferenced unchecked, so the popup must already be registered with the window.
    form = in->popups.find(w().section_c.popup_id_type10)->component;
  }
  void TearDown() override {
    // The fixture's own handle to the form is dropped while the window still exists, before the
    // base class tears down.
    form.reset();
    MainWindowTest::TearDown();
  }
  GlobalContext& ctx() { return GlobalContext::of(w().self_ref.context); }
  Global02& g() { return *ctx().global02; }
  std::string text(usize n) { return std::string(ctx().global_texts->text(n).get().view()); }
  T& f() { return form.as<T>(); }
  InstanceHandle form;
};

// One row of the status table. trio_2 is also the expected flag of the third trio, and trio_4 that
// of the first embedded field's text input.
struct StatusCase {
  const char* name;
  i32 status;
  u32 colour;             // of the status line
  bool trio_1, trio_2, trio_4;
  f32 onecell_1, onecell_2, onecell_3;
};
class StatusDisplay : public FormStatusTest, public ::testing::WithParamInterface<StatusCase> {};
TEST_P(StatusDisplay, FollowsTheStatusValue) {
  const StatusCase& c = GetParam();
  g().cell<G::kInt6>().set(c.status);
  g().cell<G::kInt7>().set(7);
  EXPECT_EQ(f().label_1.color.get(), kit::solid(c.colour));
  EXPECT_EQ(f().trio_1.key_item.enabled.get(), c.trio_1);
  EXPECT_EQ(f().trio_2.key_item.enabled.get(), c.trio_2);
  EXPECT_EQ(f().trio_3.key_item.enabled.get(), c.trio_2);
  EXPECT_EQ(f().trio_4.key_item.enabled.get(), c.trio_4);
  EXPECT_EQ(f().embedded04_1.input_line.text_input.enabled.get(), c.trio_4);
  EXPECT_EQ(f().onecell_1.value.get(), c.onecell_1);
  EXPECT_EQ(f().onecell_2.value.get(), c.onecell_2);
  EXPECT_EQ(f().onecell_3.value.get(), c.onecell_3);
}
// Status 0 alone has its own line colour. The three sizes are 1 at status 0, at 0 and 1, and at 1
// and 2 respectively, otherwise 0. Status 9 stands for values outside 0 to 4: every flag is off
// and every size 0.
INSTANTIATE_TEST_SUITE_P(
    Form, StatusDisplay,
    ::testing::Values(StatusCase{"zero", 0, 0xFFFF5722, true, true, false, 1, 1, 0},
                      StatusCase{"s1", 1, 0xFF4CAF50, false, true, false, 0, 1, 1},
                      StatusCase{"s2", 2, 0xFF4CAF50, false, false, false, 0, 0, 1},
                      StatusCase{"s3", 3, 0xFF4CAF50, false, false, true, 0, 0, 0},
                      StatusCase{"s4", 4, 0xFF4CAF50, false, false, true, 0, 0, 0},
                      StatusCase{"other", 9, 0xFF4CAF50, false, false, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Status 1 puts int 7 between texts 271 and 272; 0 shows text 270 alone, and 5, which has no text
// of its own, shows 269.
TEST_F(FormStatusTest, TheStatusLineComposesTheNumberOnlyAtS1) {
  g().cell<G::kInt6>().set(0);
  EXPECT_EQ(f().label_1.text.get().view(), text(270));
  g().cell<G::kInt6>().set(1);
  g().cell<G::kInt7>().set(7);
  EXPECT_EQ(f().label_1.text.get().view(), text(271) + "7" + text(272));
  // Only the number changes while the status stays 1, so the line has to depend on int 7 as well.
  g().cell<G::kInt7>().set(12);
  EXPECT_EQ(f().label_1.text.get().view(), text(271) + "12" + text(272));
  g().cell<G::kInt6>().set(5);
  EXPECT_EQ(f().label_1.text.get().view(), text(269));
}

TEST_F(FormStatusTest, TheForwardingButtonsHandTextFourteenToTheirCallbacks) {
  g().cell<G::kText14>().set(strings::from_slice("the key"));
  struct Case {
    CallbackField<void()>* button;
    CallbackField<void(CountedText)>* callback;
  };
  // The callback numbers do not follow the trio order: trios 1, 2 and 3 forward to callbacks 1, 6
  // and 4.
  for (const Case& c : {Case{&f().trio_1.activated, &g().callback<1>()}, Case{&f().trio_2.activated, &g().callback<6>()},
                        Case{&f().trio_3.activated, &g().callback<4>()}}) {
    callbacks::invoke(*c.button);  // no handler yet: nothing happens
    EXPECT_EQ(g_forwarded, "");
    callbacks::set_plain_handler(*c.callback, &record_forward);
    callbacks::invoke(*c.button);
    EXPECT_EQ(g_forwarded, "the key");
    g_forwarded.clear();
    // With the handler taken out again, a later button wired to this callback by mistake would
    // record nothing and fail its own check.
    c.callback->take();
  }
  EXPECT_NE(w().section_c.popup_id_type10, 0u) << "forwarding leaves the form open";
}

// The form is already open when the flag changes, so the colours must follow without reopening it.
// The field differs from the labels only while the flag is true; with false both are black.
TEST_F(FormStatusTest, TheSchemeFlagSwapsEveryColourAtOnce) {
  PropertyCell<bool>& flag = ctx().scheme_flag->flag();
  flag.set(true);
  EXPECT_EQ(f().box_1.background.get(), kit::solid(0xFF252525));
  EXPECT_EQ(f().label_2.color.get(), kit::solid(0xFFE8E8E8));
  EXPECT_EQ(f().field.color.get(), kit::solid(0xFF9E9E9E));
  EXPECT_EQ(f().embedded09_1.item.color.get(), kit::solid(0xFFE8E8E8));
  flag.set(false);
  EXPECT_EQ(f().box_1.background.get(), kit::solid(0xFFF0ECD9));
  EXPECT_EQ(f().label_2.color.get(), kit::solid(0xFF000000));
  EXPECT_EQ(f().field.color.get(), kit::solid(0xFF000000));
  EXPECT_EQ(f().embedded09_1.item.color.get(), kit::solid(0xFF000000));
}

TEST_F(FormStatusTest, TheCursorModelIsGlobal02sSecondModel) {
  EXPECT_TRUE(f().cursor.core.model.get() == g().cell<G::kModel2>().get());
  // Equality alone could also hold between two handles without a model, so the cursor's must be
  // shown to have one.
  EXPECT_TRUE(f().cursor.core.model.get().has_model());
}

}  // namespace
}  // namespace ui::main_window_test
