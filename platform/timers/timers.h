// The thread's timer list on the platform clock (platform/timers/clock.h).
//
//   u64 field = 0;                                            // 0: never started
//   TimerListSlot* slot = timers::timer_list_slot();
//   TimerList* list = slot->state == 1 ? &slot->list : timers::init_timer_list(slot, 0);
//   { timers::ExclusiveBorrow b(*list);                       // borrow counter must be 0
//     field = timers::start(list, field != 0, field - 1, 1, /*s=*/1, /*ns=*/0, std::move(cb)) + 1; }
//   timers::is_running(field);  timers::interval(field) == {1, 0}
//   platform::clock::advance_ms(1000); timers::fire_due();    // cb runs once
//   timers::stop(field);                                      // the callback is dropped
//   timers::drop_timer(field);                                // field back to 0
//
// Rules:
//   - Ids are never reused. A timer field holds id + 1; 0 means never started. stop, is_running,
//     interval and drop_timer take the field and accept 0 (stop does nothing, is_running is
//     false, interval is {0, 0}); they also accept a field whose timer is gone or a list that is
//     not live, alike.
//   - start with a previous id that names a timer of the list restarts that timer: new interval,
//     mode and callback (the old callback is dropped), countdown from now, same id. Otherwise a
//     new timer with a new id starts. The callback is owned by the timer from then on.
//   - An interval below one millisecond (0 included) is scheduled as one millisecond, so a timer
//     of interval 0 cannot keep the event loop busy; interval() still reports what was given.
//   - Mode 0 is single shot: the timer fires once, through the callback's consuming call, and
//     then is stopped. Mode 1 (and every other code) repeats: each firing uses the invoking call.
//   - Callbacks run only inside fire_due, which the event loop calls (tests call it directly).
//     fire_due runs each due timer at most once per call, in start order; a repeating timer's
//     next deadline is one interval later, or one interval after now when it fell behind (missed
//     ticks are not replayed). Timers started by a callback first run in a later call. A nested
//     fire_due (from inside a callback) runs nothing.
//   - A callback may stop, restart or drop its own timer, or start others: the running callback
//     is held aside during its call and dropped afterwards when its timer no longer wants it.
//   - stop drops the callback at once, so a stopped timer holds no reference (the callbacks hold
//     weak references to their components).
//   - The list's borrow counter is the callers': they take it exclusively around start
//     (ExclusiveBorrow). fire_due does not take it, so callbacks may start timers.
//   - When the thread ends, the list drops every callback and its state becomes 2; init_timer_list
//     then answers null (the caller then starts no timer).
// Costs: start O(1) amortised, stop / is_running / interval O(log timers), fire_due O(timers);
// nothing allocates unless the list grows.
#pragma once

#include <optional>
#include <utility>

#include "platform/callbacks/boxed.h"
#include "platform/core/stop.h"

namespace ui {

enum class TimerMode : u8 { single_shot, repeated };
// 0 is single shot; every other code repeats.
inline TimerMode timer_mode_from_code(u32 code) noexcept {
  return code == 0 ? TimerMode::single_shot : TimerMode::repeated;
}

struct TimerEntry;

struct TimerList {
  i64 borrow = 0;  // 0: free; -1 (all ones): taken exclusively by a caller around start
  TimerEntry* entries = nullptr;  // sorted by id (ids only grow); dropped entries stay until compaction
  u64 length = 0;
  u64 capacity = 0;
  u64 next_id = 0;
  u64 dropped = 0;  // entries marked dropped, removed by the next compaction
  u32 firing = 0;   // depth of fire_due; no compaction while it runs
};

struct TimerListSlot {
  u8 state = 0;  // 0: not created yet; 1: live; 2: the thread is ending, no list any more
  TimerList list;
};

struct TimerInterval {
  u64 seconds = 0;
  u32 nanoseconds = 0;
  friend constexpr bool operator==(const TimerInterval&, const TimerInterval&) = default;
};

// The 64-bit field a component keeps for its timer: 0 while the runtime holds no timer for it,
// otherwise the timer's id + 1. Its release (reset or destruction) drops the timer, which stops
// it and drops its callback; a move takes the field and leaves 0.
struct TimerField {
  u64 word = 0;
  TimerField() noexcept = default;
  TimerField(TimerField&& o) noexcept : word(std::exchange(o.word, 0)) {}
  TimerField& operator=(TimerField&&) = delete;
  ~TimerField() { reset(); }
  void reset() noexcept;
};

namespace timers {

// An interval in milliseconds as the timer operations take it: whole seconds, and the rest in
// nanoseconds (1500 -> {1, 500000000}).
constexpr TimerInterval from_milliseconds(u64 ms) noexcept {
  return {ms / 1000, static_cast<u32>((ms % 1000) * 1'000'000)};
}

// The thread's slot (never null).
TimerListSlot* timer_list_slot() noexcept;
// Makes the slot's list live and answers it; null when the thread is ending (state 2).
// The second argument is reserved and passed as 0.
TimerList* init_timer_list(TimerListSlot* slot, u64 reserved);

// Starts or restarts a timer (rules above); answers its id. A null list stops with
// panic::unwrap_none. Nanoseconds above a second carry into the interval.
u64 start(TimerList* list, bool has_previous, u64 previous_id, u32 mode, u64 seconds, u32 nanoseconds,
          BoxedObject callback);

void stop(u64 field) noexcept;
bool is_running(u64 field) noexcept;
TimerInterval interval(u64 field) noexcept;
// Removes the field's timer (dropping its callback) and sets the field to 0.
void drop_timer(u64& field) noexcept;

// Runs the callbacks of the timers due on the platform clock; answers how many ran.
u64 fire_due();
// The earliest deadline of a running timer, in nanoseconds of the platform clock.
std::optional<u64> next_deadline_ns() noexcept;
// Running timers of the thread's list.
u64 running_count() noexcept;

// Drops every timer and frees the list's storage; the slot goes back to state 0 (or to 2 with
// `thread_ending`). Called when the thread ends; tests call it to start from a clean list.
void reset_timer_list(bool thread_ending = false) noexcept;

// The callers' exclusive borrow of the list around start: a counter that is not 0 stops with
// panic::already_borrowed; the counter goes back to 0 when the scope ends.
class ExclusiveBorrow {
 public:
  explicit ExclusiveBorrow(TimerList& list) : list_(list) {
    if (list_.borrow != 0) panic::already_borrowed();
    list_.borrow = -1;
  }
  ExclusiveBorrow(const ExclusiveBorrow&) = delete;
  ExclusiveBorrow& operator=(const ExclusiveBorrow&) = delete;
  ~ExclusiveBorrow() { list_.borrow = 0; }

 private:
  TimerList& list_;
};

// A timer callback over a record T (for example one holding an InstanceWeak): Run(T&) on every
// firing of a repeating timer, RunOnce(T&&) on the firing of a single-shot timer (the record is
// destroyed afterwards), T's destructor when the timer drops it.
template <class T, void (*Run)(T&), void (*RunOnce)(T&&)>
struct TimerCallbackOf {
  static void call_once(void* data, const void*, void*) {
    T* value = static_cast<T*>(data);
    struct Destroy {
      T* v;
      ~Destroy() { v->~T(); }
    } destroy{value};
    RunOnce(std::move(*value));
  }
  static void call(void* data, const void*, void*) { Run(*static_cast<T*>(data)); }
  static constexpr BoxedOps ops = kBoxedOpsOf<T, &call_once, &call>;
  static BoxedObject make(T value) { return BoxedObject::make(std::move(value), &ops); }
};

}  // namespace timers
}  // namespace ui
