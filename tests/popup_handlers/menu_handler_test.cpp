// The context menu of a text field: the native menu offered first, the menu popup shown when the
// window declines, its entries' states, and what each entry does to the field's text through the
// window's clipboard.
#include "platform/timers/timers.h"
#include "platform/window/popup_service.h"
#include "platform/window/self_handler.h"
#include "tests/parts/field_host.h"
#include "ui/popup_handlers/inline_popup08.h"

namespace ui::kit_test {
namespace {

class MenuHandlerTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    timers::reset_timer_list();
    host = FieldHost::make(context);
  }
  void TearDown() override {
    popup::close_all(window->internals());
    popup::close_native_menu(window->internals());
    host.reset();
    timers::reset_timer_list();
    FieldFixture::TearDown();
  }
  InputLinePart& line() { return host.as<FieldHost>().field.input_line; }
  TextInputRecord& input() { return line().text_input; }
  PopupId& menu_id() { return line().popup_area.popup_id; }
  // The window asks for the menu at the point (x, y) of the popup area.
  void request(f32 x, f32 y) { callbacks::invoke(line().popup_area.popup_requested, EventPoint{x, y}); }
  Popup16& shown_menu() {
    const PopupRecord* r = window->open_popup(menu_id());
    if (r == nullptr) panic::unwrap_none("no menu shown");
    return r->component.as<Popup16>();
  }
  // The description the window shows as a native menu.
  ComponentType01& native_description() {
    return window->state().native_menu.menu().as<ComponentType01>();
  }
  std::vector<std::string> labels(Popup16& p) {
    std::vector<std::string> out;
    const RowSourceRc m = p.entries.get();
    for (u64 i = 0; i < m.count_rows(); ++i) {
      StringImageRecord e;
      m.read_row(i, &e);
      out.emplace_back(e.text.view());
    }
    return out;
  }
  // The shown menu, held as the window holds a component while it runs one of its handlers.
  InstanceHandle held_menu() { return window->open_popup(menu_id())->component; }
  // The window's key event on the shown menu.
  u32 press(std::string_view key) {
    const InstanceHandle m = held_menu();
    KeyEvent e;
    e.text = strings::from_slice(key);
    return callbacks::invoke(m.as<Popup16>().key_item.key_event, e);
  }
  // Row `i` of the shown menu chosen by the keys: highlighted, then activated.
  void choose(u64 i) {
    kit::set(shown_menu().highlighted_index, static_cast<i32>(i));
    press(Popup16::kKeyActivate);
  }

  InstanceHandle host;
};

TEST_F(MenuHandlerTest, DeclinedTheMenuPopupIsShownAtThePointAndOwnedByThePopupArea) {
  request(30, 12);
  ASSERT_NE(menu_id(), 0u);
  const ShownPopup& s = window->last_popup();
  EXPECT_EQ(s.id, menu_id());
  EXPECT_EQ(s.position.x, 30.0f);
  EXPECT_EQ(s.position.y, 12.0f);
  EXPECT_EQ(s.placement_policy, 1u);
  EXPECT_TRUE(s.flag);
  EXPECT_EQ(s.owner, host.header());
  EXPECT_EQ(s.owner_index, line().self_ref.first_child + 2);
  EXPECT_TRUE(window->closed_popups().empty());
  ASSERT_EQ(window->native_menu_offers().size(), 1u);
  EXPECT_FALSE(window->native_menu_offers()[0].accepted);
  EXPECT_EQ(window->native_menu_offers()[0].owner_index, line().self_ref.first_child + 2);
  Popup16& p = shown_menu();
  EXPECT_EQ(labels(p), (std::vector<std::string>{"Cut", "Copy", "Paste", "Select All"}));
  const auto focus = window->focus();
  ASSERT_TRUE(focus.has_value());
  EXPECT_EQ(focus->index, 1u) << "the menu's key item";
}

TEST_F(MenuHandlerTest, ASecondRequestClosesTheMenuShownBefore) {
  request(1, 1);
  const PopupId first = menu_id();
  request(5, 5);
  EXPECT_NE(menu_id(), first);
  EXPECT_FALSE(window->is_open(first));
  ASSERT_EQ(window->closed_popups().size(), 1u);
  EXPECT_EQ(window->closed_popups()[0], first);
  EXPECT_TRUE(window->is_open(menu_id()));
}

// The window takes the menu: nothing is shown or closed, the id the area keeps stays, and the
// menu popup built for it goes; the adapter is held by the window alone.
TEST_F(MenuHandlerTest, AcceptedNothingIsShownAndTheIdIsKept) {
  request(1, 1);
  const PopupId kept = menu_id();
  const u64 shown = window->shown_popups().size();
  window->accept_native_menus();
  request(7, 9);
  EXPECT_EQ(menu_id(), kept);
  EXPECT_TRUE(window->is_open(kept));
  EXPECT_EQ(window->shown_popups().size(), shown);
  EXPECT_TRUE(window->closed_popups().empty());
  ASSERT_EQ(window->native_menu_offers().size(), 2u);
  const NativeMenuOffer& offer = window->native_menu_offers()[1];
  EXPECT_TRUE(offer.accepted);
  EXPECT_EQ(offer.position.x, 7.0f);
  EXPECT_EQ(offer.position.y, 9.0f);
  EXPECT_EQ(window->state().native_menu.strong_count(), 1u) << "the builder and the unshown popup gave theirs back";
  EXPECT_EQ(window->state().native_menu.menu().header()->strong, 1u);
}

TEST_F(MenuHandlerTest, ChoosingAnEntryRunsItAndClosesTheMenu) {
  kit::set(input().text, strings::from_slice("hello"));
  request(1, 1);
  choose(1);  // copy
  EXPECT_EQ(window->state().clipboard.view(), "hello");
  EXPECT_EQ(input().text.get().view(), "hello");
  EXPECT_EQ(menu_id(), 0u);
  EXPECT_EQ(window->open_popup_count(), 0u);

  request(1, 1);
  choose(0);  // cut
  EXPECT_EQ(window->state().clipboard.view(), "hello");
  EXPECT_TRUE(input().text.get().empty());

  request(1, 1);
  choose(2);  // paste
  EXPECT_EQ(input().text.get().view(), "hello");

  request(1, 1);
  choose(3);  // select all
  const ItemWeak& selected = window->state().text_selection;
  EXPECT_EQ(selected.component.header(), host.header());
  EXPECT_EQ(selected.index, line().self_ref.first_child + 3);
}

TEST_F(MenuHandlerTest, DisabledEntriesAreRefusedAndTheMenuStaysOpen) {
  request(1, 1);  // an empty field: copy and select all are disabled
  const PopupId id = menu_id();
  choose(1);
  EXPECT_EQ(menu_id(), id);
  EXPECT_TRUE(window->is_open(id));
  EXPECT_TRUE(window->state().clipboard.empty());
}

// The first flag of each entry: cut and paste while the field takes text (not read-only, then
// enabled), copy and select all while it holds text.
TEST_F(MenuHandlerTest, EntryFlagsFollowTheField) {
  struct Case {
    const char* text;
    bool read_only;
    bool enabled;
    std::array<bool, 4> want;
  };
  const Case cases[] = {
      {"", false, true, {true, false, true, false}},
      {"x", false, true, {true, true, true, true}},
      {"x", true, true, {false, true, false, true}},
      {"x", true, false, {false, true, false, true}},
      {"x", false, false, {false, true, false, true}},
      {"", true, false, {false, false, false, false}},
  };
  window->accept_native_menus();
  request(0, 0);
  ComponentType01& d = native_description();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.read_only ? " read-only" : "") + (c.enabled ? " enabled" : ""));
    kit::set(input().text, strings::from_slice(c.text));
    kit::set(input().read_only, c.read_only);
    kit::set(input().enabled, c.enabled);
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ((d.*ComponentType01::kEntries[i]).flag_a.get(), c.want[i]) << "entry " << i + 1;
  }
  // While read-only, the enabled flag is not read: no dependency on it.
  kit::set(input().read_only, true);
  EXPECT_FALSE(d.entry_1.flag_a.get());
  kit::set(input().enabled, !input().enabled.get());
  EXPECT_EQ(d.entry_1.flag_a.binding()->dirty, 0);
  EXPECT_EQ(d.entry_1.text.get().view(), "Cut");
  EXPECT_EQ(d.entry_4.text.get().view(), "Select All");
}

TEST_F(MenuHandlerTest, TheDescriptionWithItsFieldGone) {
  window->accept_native_menus();
  kit::set(input().text, strings::from_slice("x"));
  request(0, 0);
  ComponentType01& d = native_description();
  host.reset();
  for (u32 i = 0; i < 4; ++i) EXPECT_FALSE((d.*ComponentType01::kEntries[i]).flag_a.get()) << i;
  for (u32 i = 0; i < 4; ++i) callbacks::invoke((d.*ComponentType01::kEntries[i]).activated);  // nothing, no stop
  EXPECT_TRUE(window->state().clipboard.empty());
}

TEST_F(MenuHandlerTest, TheKeysOfTheMenuReachTheField) {
  kit::set(input().text, strings::from_slice("abc"));
  request(1, 1);
  press(Popup16::kKeyNext);
  press(Popup16::kKeyNext);
  EXPECT_EQ(shown_menu().highlighted_index.get(), 1);
  press(Popup16::kKeyActivate);
  EXPECT_EQ(window->state().clipboard.view(), "abc");
  EXPECT_EQ(menu_id(), 0u);
}

TEST_F(MenuHandlerTest, TheCloseKeyClosesTheMenu) {
  request(1, 1);
  EXPECT_EQ(press(Popup16::kKeyClose), 0u);
  EXPECT_EQ(menu_id(), 0u);
  EXPECT_EQ(window->open_popup_count(), 0u);
}

TEST_F(MenuHandlerTest, OpeningAndClosingReturnsEveryAllocation) {
  quiet_window();
  kit::set(input().text, strings::from_slice("abc"));
  request(1, 1);
  popup::close(window->internals(), std::exchange(menu_id(), 0));
  self_handlers::run_pending();
  const memory::CounterScope scope;
  request(1, 1);
  choose(3);
  ASSERT_EQ(menu_id(), 0u) << "select all ran and closed the menu";
  self_handlers::run_pending();
  window->accept_native_menus();
  request(1, 1);
  popup::close_native_menu(window->internals());
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui::kit_test
