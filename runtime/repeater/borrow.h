// The borrow counter that guards a repeater's instance list and a conditional element's instance.
//
//   i64 borrow = 0;                          // free
//   { ExclusiveBorrow x(borrow); ... }       // needs 0, holds -1 (all ones); back to 0 on exit
//   { SharedBorrow s(borrow); ... }          // needs < 2^63 - 1 read as unsigned; +1, then -1
//   borrow::check_shared(borrow);            // the shared test alone, counter untouched
//
// A conflict ends the program: an exclusive borrow of a counter that is not 0 with
// panic::already_borrowed, a shared borrow of an exclusively held (or saturated) counter with
// panic::already_mutably_borrowed. The counter is plain memory: it catches re-entrance on the
// one thread of the event handling, not concurrent use. The guards release on every way out.
#pragma once

#include "platform/core/stop.h"
#include "platform/core/types.h"

namespace ui {

namespace borrow {
inline constexpr u64 kSharedLimit = 0x7FFFFFFFFFFFFFFFull;

inline bool can_share(i64 counter) noexcept { return static_cast<u64>(counter) < kSharedLimit; }
inline void check_shared(i64 counter) {
  if (!can_share(counter)) panic::already_mutably_borrowed();
}
inline void check_exclusive(i64 counter) {
  if (counter != 0) panic::already_borrowed();
}
}  // namespace borrow

class ExclusiveBorrow {
 public:
  explicit ExclusiveBorrow(i64& counter) : counter_(&counter) {
    borrow::check_exclusive(counter);
    counter = -1;
  }
  ExclusiveBorrow(const ExclusiveBorrow&) = delete;
  ExclusiveBorrow& operator=(const ExclusiveBorrow&) = delete;
  ~ExclusiveBorrow() { release(); }
  void release() noexcept {
    if (counter_ != nullptr) *counter_ += 1;
    counter_ = nullptr;
  }

 private:
  i64* counter_;
};

class SharedBorrow {
 public:
  explicit SharedBorrow(i64& counter) : counter_(&counter) {
    borrow::check_shared(counter);
    counter += 1;
  }
  SharedBorrow(const SharedBorrow&) = delete;
  SharedBorrow& operator=(const SharedBorrow&) = delete;
  ~SharedBorrow() { release(); }
  void release() noexcept {
    if (counter_ != nullptr) *counter_ -= 1;
    counter_ = nullptr;
  }

 private:
  i64* counter_;
};

}  // namespace ui
