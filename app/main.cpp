// The program: builds the main window on the headless platform, runs it for a while and reports.
//
//   ui_app --help           the usage on stdout, status 0 (nothing is run)
//   ui_app [--run-ms N]     N milliseconds of the event loop (default 3000), then:
//   ran 3000 ms: timer 1 fired 3 times, timer 2 0 times, <n> items walked, 0 popups open
//   dropped: 0 timers running, <a> live allocations (<a> before the start-up)
//
// The window runs on the platform's monotonic clock. The application's handlers of the two timer
// callbacks count the ticks; a one-shot timer ends the loop after N ms; the item tree is then
// walked once from the window's item, each visited item's children after it, into the
// instances behind the dynamic nodes. The root is then dropped, and the run ends with the check
// of a whole window's teardown: no timer left running, and (once the timer list is emptied) the
// live allocations back at their count before the start-up; anything left behind is reported as
// "error: left behind: ..." with status 1. Exit status 0; an error of the window: "error: <kind>"
// on stderr and 1; a stop: "stopped: <message>" on stderr and 101; an unknown or malformed
// argument: the usage on stderr and 2.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/memory.h"
#include "platform/timers/timers.h"
#include "platform/window/event_loop.h"
#include "ui/main_window/root_window.h"

namespace {

using namespace ui;

u64 g_ticks_1 = 0;
u64 g_ticks_2 = 0;
void on_timer_1_tick() { ++g_ticks_1; }
void on_timer_2_tick() { ++g_ticks_2; }

// The one-shot timer that ends the loop.
struct EndOfRun {};
void end_repeated(EndOfRun&) {}
void end_once(EndOfRun&&) { platform::quit_event_loop(); }

void start_end_of_run(u64 ms) {
  TimerListSlot* slot = timers::timer_list_slot();
  TimerList* list = slot->state == 1 ? &slot->list : timers::init_timer_list(slot, 0);
  if (list == nullptr) return;
  const TimerInterval after = timers::from_milliseconds(ms);
  timers::ExclusiveBorrow borrowed(*list);
  timers::start(list, false, 0, 0, after.seconds, after.nanoseconds,
                timers::TimerCallbackOf<EndOfRun, &end_repeated, &end_once>::make(EndOfRun{}));
}

// Walks every item: the window's own item, then for each visited item its children, forward.
struct Walk {
  struct Pending {
    InstanceHandle component;
    u64 index;
  };
  std::vector<Pending> pending;
  u64 items = 0;

  static WalkResult visit(const TreeVisitor* v, const InstanceHandle* component, u32 index, ItemPointer) {
    Walk& w = *static_cast<Walk*>(v->data);
    ++w.items;
    w.pending.push_back({component->clone(), index});
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&visit};

  u64 run(const InstanceHandle& root) {
    const TreeVisitor visitor{this, &kOps};
    root.operations()->walk_children(root.ref(), kRootOnly, 0, visitor);
    while (!pending.empty()) {
      Pending next = std::move(pending.back());
      pending.pop_back();
      next.component.operations()->walk_children(next.component.ref(), next.index, 0, visitor);
    }
    return items;
  }
};

constexpr const char* kUsage = "usage: ui_app [--run-ms N]\n";
constexpr const char* kHelp =
    "  --run-ms N  run the event loop for N milliseconds (default 3000), then report\n"
    "  --help      show this text\n";

enum class Parsed { run, help, bad };

// The arguments in order: the first --help, or the first that is unknown or malformed, ends the
// parse.
Parsed parse_arguments(int argc, char** argv, u64* ms) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return Parsed::help;
    if (arg != "--run-ms" || i + 1 >= argc) return Parsed::bad;
    const std::string_view value = argv[++i];
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), *ms);
    if (error != std::errc() || end != value.data() + value.size()) return Parsed::bad;
  }
  return Parsed::run;
}

int run(u64 run_ms) {
  const u64 before_start = memory::live_allocations();
  Result<InstanceHandle> made = RootWindow::new_window();
  if (!made) {
    std::fprintf(stderr, "error: %s\n", made.error().describe().c_str());
    return 1;
  }
  InstanceHandle root = std::move(*made);
  RootWindow& w = root.as<RootWindow>();
  callbacks::set_plain_handler(w.callback_14, &on_timer_1_tick);
  callbacks::set_plain_handler(w.callback_02, &on_timer_2_tick);
  start_end_of_run(run_ms);
  if (Status ran = RootWindow::run(root); !ran) {
    std::fprintf(stderr, "error: %s\n", ran.error().describe().c_str());
    return 1;
  }
  const u64 walked = Walk{}.run(root);
  const u64 open = w.self_ref.context.window_slot().get()->internals()->popups.size();
  std::printf("ran %llu ms: timer 1 fired %llu times, timer 2 %llu times, %llu items walked, %llu popups open\n",
              static_cast<unsigned long long>(run_ms), static_cast<unsigned long long>(g_ticks_1),
              static_cast<unsigned long long>(g_ticks_2), static_cast<unsigned long long>(walked),
              static_cast<unsigned long long>(open));
  root.reset();
  // What the drop must leave: no timer, and once the (thread's) timer list is gone, nothing.
  const u64 running = timers::running_count();
  timers::reset_timer_list();
  const u64 after_drop = memory::live_allocations();
  std::printf("dropped: %llu timers running, %llu live allocations (%llu before the start-up)\n",
              static_cast<unsigned long long>(running), static_cast<unsigned long long>(after_drop),
              static_cast<unsigned long long>(before_start));
  if (running != 0 || after_drop != before_start) {
    std::fprintf(stderr, "error: left behind: %llu timers running, %lld allocations\n",
                 static_cast<unsigned long long>(running),
                 static_cast<long long>(after_drop) - static_cast<long long>(before_start));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ui::install_stop_terminate_handler();
  ui::u64 run_ms = 3000;
  switch (parse_arguments(argc, argv, &run_ms)) {
    case Parsed::help:
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    case Parsed::bad:
      std::fputs(kUsage, stderr);
      return 2;
    case Parsed::run:
      break;
  }
  try {
    return run(run_ms);
  } catch (const ui::Stop& stop) {
    ui::report_stop_and_exit(stop);
  }
}
