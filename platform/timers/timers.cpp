#include "platform/timers/timers.h"

#include <algorithm>
#include <utility>

#include "platform/timers/clock.h"

namespace ui {

struct TimerEntry {
  u64 id = 0;
  TimerInterval interval;
  u64 period_ns = 0;  // the interval as scheduled: at least kMinPeriodNs
  u64 deadline_ns = 0;
  TimerMode mode = TimerMode::repeated;
  bool running = false;
  bool dropped = false;
  bool in_flight = false;  // its callback is held aside by fire_due while it runs
  BoxedObject callback;
};

namespace timers {
namespace {

// Plain storage: it outlives every other thread-local object, so a timer field dropped during the
// thread's teardown still finds a valid slot (state 2).
thread_local TimerListSlot t_slot;

// Set up on the first init_timer_list; its destructor ends the list when the thread ends.
struct ThreadEnd {
  ~ThreadEnd() { reset_timer_list(/*thread_ending=*/true); }
};

constexpr u64 kNsPerSecond = 1'000'000'000;
// A zero (or sub-millisecond) interval is scheduled as one millisecond: a repeating timer of
// period 0 would otherwise be due at every turn of the event loop and keep it spinning.
constexpr u64 kMinPeriodNs = 1'000'000;

u64 saturating_add(u64 a, u64 b) noexcept { return a > ~u64{0} - b ? ~u64{0} : a + b; }

TimerList* live_list() noexcept { return t_slot.state == 1 ? &t_slot.list : nullptr; }

TimerEntry* find(TimerList& list, u64 id) noexcept {
  TimerEntry* end = list.entries + list.length;
  TimerEntry* it = std::lower_bound(list.entries, end, id, [](const TimerEntry& e, u64 v) { return e.id < v; });
  if (it == end || it->id != id || it->dropped) return nullptr;
  return it;
}

TimerEntry* find_field(u64 field) noexcept {
  if (field == 0) return nullptr;
  TimerList* list = live_list();
  return list == nullptr ? nullptr : find(*list, field - 1);
}

void grow(TimerList& list) {
  const u64 capacity = list.capacity == 0 ? 8 : list.capacity * 2;
  if (capacity > static_cast<u64>(INT64_MAX) / sizeof(TimerEntry)) panic::vec_alloc_failed();
  auto* fresh = static_cast<TimerEntry*>(memory::alloc(capacity * sizeof(TimerEntry), alignof(TimerEntry)));
  for (u64 i = 0; i < list.length; ++i) {
    new (fresh + i) TimerEntry(std::move(list.entries[i]));
    list.entries[i].~TimerEntry();
  }
  if (list.entries != nullptr) memory::free_record(list.entries, list.capacity * sizeof(TimerEntry), alignof(TimerEntry));
  list.entries = fresh;
  list.capacity = capacity;
}

// Removes dropped entries once they are half the list; never while fire_due walks it.
void compact(TimerList& list) noexcept {
  if (list.firing != 0 || list.dropped == 0 || list.dropped * 2 < list.length) return;
  u64 kept = 0;
  for (u64 i = 0; i < list.length; ++i) {
    if (list.entries[i].dropped) continue;
    if (kept != i) list.entries[kept] = std::move(list.entries[i]);
    ++kept;
  }
  for (u64 i = kept; i < list.length; ++i) list.entries[i].~TimerEntry();
  list.length = kept;
  list.dropped = 0;
}

void arm(TimerEntry& e, TimerMode mode, u64 seconds, u32 nanoseconds, BoxedObject callback) {
  const u64 carried = saturating_add(seconds, nanoseconds / kNsPerSecond);
  e.interval = {carried, nanoseconds % static_cast<u32>(kNsPerSecond)};
  const u64 exact = carried > ~u64{0} / kNsPerSecond ? ~u64{0} : saturating_add(carried * kNsPerSecond, e.interval.nanoseconds);
  e.period_ns = std::max(exact, kMinPeriodNs);
  e.deadline_ns = saturating_add(platform::clock::now_ns(), e.period_ns);
  e.mode = mode;
  e.running = true;
  e.callback = std::move(callback);  // an old callback is dropped here (or, in flight, later)
}

}  // namespace

TimerListSlot* timer_list_slot() noexcept { return &t_slot; }

TimerList* init_timer_list(TimerListSlot* slot, u64 /*reserved*/) {
  if (slot->state == 2) return nullptr;
  if (slot->state == 0) {
    thread_local ThreadEnd t_end;
    (void)t_end;
    slot->state = 1;  // the list is empty here: never used, or emptied by reset_timer_list
  }
  return &slot->list;
}

u64 start(TimerList* list, bool has_previous, u64 previous_id, u32 mode, u64 seconds, u32 nanoseconds,
          BoxedObject callback) {
  if (list == nullptr) panic::unwrap_none("timer list");
  const TimerMode m = timer_mode_from_code(mode);
  if (has_previous) {
    if (TimerEntry* e = find(*list, previous_id)) {
      arm(*e, m, seconds, nanoseconds, std::move(callback));
      return e->id;
    }
  }
  if (list->length == list->capacity) grow(*list);
  TimerEntry* e = new (list->entries + list->length) TimerEntry();
  ++list->length;
  e->id = list->next_id++;
  arm(*e, m, seconds, nanoseconds, std::move(callback));
  return e->id;
}

void stop(u64 field) noexcept {
  if (TimerEntry* e = find_field(field)) {
    e->running = false;
    e->callback.reset();
  }
}

bool is_running(u64 field) noexcept {
  const TimerEntry* e = find_field(field);
  return e != nullptr && e->running;
}

TimerInterval interval(u64 field) noexcept {
  const TimerEntry* e = find_field(field);
  return e == nullptr ? TimerInterval{} : e->interval;
}

void drop_timer(u64& field) noexcept {
  if (TimerEntry* e = find_field(field)) {
    e->running = false;
    e->dropped = true;
    e->callback.reset();
    TimerList& list = t_slot.list;
    ++list.dropped;
    compact(list);
  }
  field = 0;
}

u64 fire_due() {
  TimerList* list = live_list();
  if (list == nullptr || list->firing != 0) return 0;
  struct Depth {
    TimerList& list;
    explicit Depth(TimerList& l) : list(l) { ++list.firing; }
    ~Depth() {
      if (list.firing > 0) --list.firing;  // reset_timer_list from a callback cleared it
      compact(list);
    }
  } depth(*list);

  const u64 now = platform::clock::now_ns();
  const u64 walked = list->length;  // timers started by a callback wait for the next call
  u64 ran = 0;
  for (u64 i = 0; i < walked && i < list->length; ++i) {
    TimerEntry& e = list->entries[i];
    if (e.dropped || !e.running || e.in_flight || e.deadline_ns > now) continue;
    ++ran;
    BoxedObject taken = std::move(e.callback);
    if (e.mode == TimerMode::single_shot) {
      e.running = false;
      if (taken) std::move(taken).call_once(nullptr, nullptr);
      continue;
    }
    const u64 next = saturating_add(e.deadline_ns, e.period_ns);
    e.deadline_ns = next > now ? next : saturating_add(now, e.period_ns);
    e.in_flight = true;
    // `entries` may move while the callback runs (it may start timers): index, do not hold `e`.
    struct PutBack {
      TimerList& list;
      u64 index;
      u64 id;
      BoxedObject& taken;
      ~PutBack() {
        if (index >= list.length || list.entries[index].id != id) return;  // the list was reset
        TimerEntry& after = list.entries[index];
        after.in_flight = false;
        if (!after.dropped && after.running && !after.callback) after.callback = std::move(taken);
        // otherwise `taken` is dropped with the scope: the timer was stopped, dropped or restarted
      }
    } put_back{*list, i, e.id, taken};
    if (taken) taken.call(nullptr, nullptr);
  }
  return ran;
}

std::optional<u64> next_deadline_ns() noexcept {
  const TimerList* list = live_list();
  if (list == nullptr) return std::nullopt;
  std::optional<u64> earliest;
  for (u64 i = 0; i < list->length; ++i) {
    const TimerEntry& e = list->entries[i];
    if (e.dropped || !e.running) continue;
    if (!earliest || e.deadline_ns < *earliest) earliest = e.deadline_ns;
  }
  return earliest;
}

u64 running_count() noexcept {
  const TimerList* list = live_list();
  if (list == nullptr) return 0;
  u64 n = 0;
  for (u64 i = 0; i < list->length; ++i) n += (!list->entries[i].dropped && list->entries[i].running) ? 1 : 0;
  return n;
}

void reset_timer_list(bool thread_ending) noexcept {
  const bool was_live = t_slot.state == 1;
  // The slot is emptied before any callback is dropped: a drop may release a component whose
  // drop step calls drop_timer (it then finds no list) or even starts a timer (on a fresh list).
  TimerList old = std::exchange(t_slot.list, TimerList{});
  t_slot.list.next_id = old.next_id;  // ids stay unique for the thread's whole life
  t_slot.state = thread_ending ? 2 : 0;
  if (!was_live) return;
  for (u64 i = 0; i < old.length; ++i) old.entries[i].~TimerEntry();
  if (old.entries != nullptr) memory::free_record(old.entries, old.capacity * sizeof(TimerEntry), alignof(TimerEntry));
}

}  // namespace timers
}  // namespace ui

namespace ui {
void TimerField::reset() noexcept { timers::drop_timer(word); }
}  // namespace ui
