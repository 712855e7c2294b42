// The side column's entries and the root's forwarding handlers on a started window: a click
// shows the entry's page and then tells the application, labels and places of the entries, their
// shared padding, the forwards to the application's fields with and without handlers, a handler
// that re-installs itself (the stop), and the resume of the first timer.
#include <cmath>

#include "platform/text/strings.h"
#include "tests/main_window/fixture.h"
#include "ui/main_window/root_names.h"

namespace ui::main_window_test {
namespace {

// What the application's handlers saw, in order.
struct Seen {
  std::vector<std::string> calls;
  RootWindow* window = nullptr;
};
thread_local Seen g_seen;

void on_page(const u8& page) {
  g_seen.calls.push_back("page " + std::to_string(page) + " shown " +
                         std::to_string(names::page(*g_seen.window).get()));
}
void on_notice() { g_seen.calls.push_back("notice"); }
void on_page_moves_on(const u8&) { names::page(*g_seen.window).set(u8{6}); }
void reinstall_page(const u8&) { callbacks::set_plain_handler(g_seen.window->callback_08, &on_page); }
void on_forward() {
  g_seen.calls.push_back("forwarded");
  callbacks::invoke(g_seen.window->callback_05);  // its own chain: finds the field empty
}
void installs_elsewhere() {
  g_seen.calls.push_back("forwarded");
  callbacks::set_plain_handler(g_seen.window->callback_26, &on_notice);
}

class SideColumnTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    g_seen = Seen{{}, &w()};
  }
  void TearDown() override {
    g_seen = Seen{};
    MainWindowTest::TearDown();
  }
  void click(u32 entry) { callbacks::invoke(names::clicked(names::entry(w(), entry))); }
  u32 current_count() {
    u32 n = 0;
    for (u32 k = 0; k < 7; ++k) n += names::current(names::entry(w(), k)).get() ? 1 : 0;
    return n;
  }
};

TEST_F(SideColumnTest, AClickShowsThePageThenTellsTheApplication) {
  RootWindow& r = w();
  EXPECT_TRUE(names::current(names::entry(r, 0)).get()) << "page 0 after the start";
  EXPECT_EQ(current_count(), 1u);
  callbacks::set_plain_handler(r.callback_08, &on_page);
  callbacks::set_plain_handler(r.callback_16, &on_notice);
  for (u32 k : {4u, 3u, 6u, 0u}) {
    SCOPED_TRACE(k);
    g_seen.calls.clear();
    click(k);
    const u8 page = names::page(r).get();
    EXPECT_TRUE(names::current(names::entry(r, k)).get());
    EXPECT_EQ(current_count(), 1u) << "one entry is current";
    const std::string shown = "page " + std::to_string(page) + " shown " + std::to_string(page);
    EXPECT_EQ(g_seen.calls, (std::vector<std::string>{shown, "notice"})) << "the page first, then the notice";
  }
  click(4);
  EXPECT_EQ(names::page(r).get(), 3) << "the fifth entry shows the list page";
  click(3);
  EXPECT_EQ(names::page(r).get(), 4) << "the fourth shows panel two";
  // A click on the current entry writes the same byte and still tells the application.
  g_seen.calls.clear();
  click(3);
  EXPECT_EQ(g_seen.calls.size(), 2u);
}

TEST_F(SideColumnTest, WithoutApplicationHandlersAClickOnlyShowsThePage) {
  click(6);
  EXPECT_EQ(names::page(w()).get(), 6);
  EXPECT_TRUE(w().callback_08.empty());
  EXPECT_TRUE(w().callback_16.empty());
}

TEST_F(SideColumnTest, AHandlerThatShowsAnotherPageKeepsIt) {
  callbacks::set_plain_handler(w().callback_08, &on_page_moves_on);
  click(1);
  EXPECT_EQ(names::page(w()).get(), 6) << "the entry does not write again after the call";
  EXPECT_TRUE(names::current(names::entry(w(), 6)).get());
}

TEST_F(SideColumnTest, AHandlerThatReinstallsItselfStopsBeforeTheNotice) {
  callbacks::set_plain_handler(w().callback_08, &reinstall_page);
  callbacks::set_plain_handler(w().callback_16, &on_notice);
  EXPECT_STOP(StopKind::with_formatted_message, click(2));
  EXPECT_TRUE(g_seen.calls.empty()) << "the notice is not given";
}

// Labels are the titles' texts (the last page has no title); places come from the side column.
TEST_F(SideColumnTest, LabelsAndPlaces) {
  RootWindow& r = w();
  for (u32 k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const CountedText label = names::label(names::entry(r, k)).get();
    bool is_title = false;
    for (u32 t = 0; t < 6; ++t) is_title |= label.header() == names::title(r, t).text.get().header();
    EXPECT_EQ(is_title, k != 6);
    EXPECT_EQ(names::entry(r, k).y.get(), kit::cache_at(names::side_column(r).cache, 2 * k));
  }
  // A side column of twelve elements places six entries and stops at the seventh's.
  runtime::remove_binding(&names::side_column(r).cache.handle_word);
  names::side_column(r).cache.value = CountedArray<f32>::from_values(std::vector<f32>(12, 5.0f));
  runtime::notify_dependents(&names::side_column(r).cache.handle_word);
  for (u32 k = 0; k < 6; ++k) EXPECT_EQ(names::entry(r, k).y.get(), 5.0f);
  EXPECT_STOP_TEXT(StopKind::index_out_of_bounds, "12", names::entry(r, 6).y.get());
}

// One padding for the seven entries, from the widest title; never below the entries' own bound.
TEST_F(SideColumnTest, PaddingFollowsTheWidestTitle) {
  RootWindow& r = w();
  PropertyCell<f32>& widest = names::text_width_max(r);
  widest.set(20.0f);
  const f32 narrow = names::padding_left(names::entry(r, 0)).get();
  widest.set(60.0f);
  const f32 wide = names::padding_left(names::entry(r, 0)).get();
  EXPECT_GT(narrow, wide) << "a wider title leaves less padding";
  for (u32 k = 1; k < 7; ++k) EXPECT_EQ(names::padding_left(names::entry(r, k)).get(), wide) << k;
  widest.set(NAN);
  const f32 least = names::padding_left(names::entry(r, 0)).get();
  EXPECT_FALSE(std::isnan(least));
  widest.set(1e9f);
  EXPECT_EQ(names::padding_left(names::entry(r, 0)).get(), least) << "the bound, also for NaN";
  widest.set(INFINITY);
  EXPECT_EQ(names::padding_left(names::entry(r, 0)).get(), least);
}

// A title too wide for any padding leaves every entry the least padding, and an entry's row starts
// its image at just that padding: the bound the column gives is the bound the entry's row keeps.
TEST_F(SideColumnTest, TheLeastPaddingIsTheOneTheEntriesRowsKeep) {
  RootWindow& r = w();
  names::text_width_max(r).set(1e9f);
  for (u32 k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    Embedded01& entry = names::entry(r, k);
    ItemRect image{};
    Embedded01::item_rect(&image, entry, 2);
    EXPECT_EQ(image.x, names::padding_left(entry).get());
  }
}

TEST_F(SideColumnTest, ForwardsReachTheApplicationsField) {
  RootWindow& r = w();
  callbacks::invoke(r.callback_05);
  EXPECT_TRUE(r.callback_25.empty()) << "no handler: nothing happens, the field stays empty";
  callbacks::set_plain_handler(r.callback_25, &on_forward);
  callbacks::invoke(r.callback_05);
  EXPECT_EQ(g_seen.calls, std::vector<std::string>{"forwarded"}) << "the nested chain found the field empty";
  EXPECT_FALSE(r.callback_25.empty()) << "and the handler is back";
  callbacks::set_plain_handler(r.callback_25, &installs_elsewhere);
  callbacks::invoke(r.callback_05);
  EXPECT_FALSE(r.callback_26.empty()) << "another field may be filled during the call";
}

TEST_F(SideColumnTest, TheResumeHandlerSetsTheFirstTimerRunning) {
  RootWindow& r = w();
  r.timer_1_running.set(false);
  callbacks::invoke(r.callback_23);
  EXPECT_TRUE(r.timer_1_running.get());
  callbacks::invoke(r.callback_23);
  EXPECT_TRUE(r.timer_1_running.get());
}

}  // namespace
}  // namespace ui::main_window_test
