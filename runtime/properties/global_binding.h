// Global bindings: cells of a global singleton computed by a closure over that singleton.
//
//   GlobalRef<Texts> texts = GlobalRef<Texts>::make(Texts{});          // strong 1, weak 1
//   install_global_binding<i32>(&texts->count, texts.downgrade(), &count_closure);  // weak 2
//   PropertyCell<i32>::get_i32(&texts->count);  // upgrade (strong 2), closure releases it
//
// A singleton lives in an allocation {plain strong count, plain weak count, record}. The box
// holds a weak reference (the allocation's address; all ones: dangling, refers to nothing) and
// the closure's address. The weak reference is dead when dangling or when the strong count is
// 0; the evaluation then takes the type's default. Counts are plain memory; an increment that
// wraps stops the program at once.
#pragma once

#include <new>
#include <utility>

#include "platform/core/memory.h"
#include "runtime/properties/closure_binding.h"

namespace ui {

struct GlobalRecordHeader {
  u64 strong;  // plain
  u64 weak;    // plain; one for all strong references together
};

template <class Record>
struct GlobalAllocation {
  GlobalRecordHeader counts;
  Record record;
};

template <class Record>
class GlobalWeak;

// One strong count of a singleton; releasing the last destroys the record.
template <class Record>
class GlobalRef {
 public:
  GlobalRef() noexcept = default;
  GlobalRef(const GlobalRef& o) noexcept : a_(o.a_) {
    if (a_ != nullptr) properties::raise_plain(a_->counts.strong);
  }
  GlobalRef(GlobalRef&& o) noexcept : a_(std::exchange(o.a_, nullptr)) {}
  GlobalRef& operator=(GlobalRef o) noexcept {
    std::swap(a_, o.a_);
    return *this;
  }
  ~GlobalRef() { reset(); }

  static GlobalRef make(Record&& record) {
    void* block = memory::alloc(sizeof(GlobalAllocation<Record>), alignof(GlobalAllocation<Record>));
    auto* a = new (block) GlobalAllocation<Record>{{1, 1}, std::move(record)};
    return GlobalRef(a);
  }
  static GlobalRef adopt(GlobalAllocation<Record>* a) noexcept { return GlobalRef(a); }

  void reset() noexcept {
    GlobalAllocation<Record>* a = std::exchange(a_, nullptr);
    if (a == nullptr || --a->counts.strong != 0) return;
    a->record.~Record();
    release_weak(a);
  }
  GlobalWeak<Record> downgrade() const noexcept;

  Record* operator->() const noexcept { return &a_->record; }
  Record& operator*() const noexcept { return a_->record; }
  explicit operator bool() const noexcept { return a_ != nullptr; }
  GlobalAllocation<Record>* allocation() const noexcept { return a_; }

  static void release_weak(GlobalAllocation<Record>* a) noexcept {
    if (--a->counts.weak == 0) memory::free_record(a, sizeof(*a), alignof(GlobalAllocation<Record>));
  }

 private:
  explicit GlobalRef(GlobalAllocation<Record>* a) noexcept : a_(a) {}
  GlobalAllocation<Record>* a_ = nullptr;
};

// The weak reference a global binding holds: the allocation's address, all ones when dangling.
template <class Record>
class GlobalWeak {
 public:
  static inline GlobalAllocation<Record>* const kDangling = reinterpret_cast<GlobalAllocation<Record>*>(~uintptr_t{0});

  GlobalWeak() noexcept = default;
  GlobalWeak(GlobalWeak&& o) noexcept : a_(std::exchange(o.a_, kDangling)) {}
  GlobalWeak(const GlobalWeak&) = delete;
  GlobalWeak& operator=(const GlobalWeak&) = delete;
  ~GlobalWeak() {
    if (a_ != kDangling) GlobalRef<Record>::release_weak(a_);
  }
  static GlobalWeak make(GlobalAllocation<Record>* a) noexcept {
    properties::raise_plain(a->counts.weak);
    return GlobalWeak(a);
  }
  GlobalRef<Record> upgrade() const noexcept {
    if (a_ == kDangling || a_->counts.strong == 0) return {};
    properties::raise_plain(a_->counts.strong);
    return GlobalRef<Record>::adopt(a_);
  }
  bool is_dangling() const noexcept { return a_ == kDangling; }

 private:
  explicit GlobalWeak(GlobalAllocation<Record>* a) noexcept : a_(a) {}
  GlobalAllocation<Record>* a_ = kDangling;
};

template <class Record>
GlobalWeak<Record> GlobalRef<Record>::downgrade() const noexcept {
  return GlobalWeak<Record>::make(a_);
}

struct GlobalBindingBox {
  template <class T, class Record>
  using Closure = T (*)(GlobalRef<Record> self);

  template <class T, class Record>
  struct Holder {
    BindingBox header;
    GlobalWeak<Record> record;
    Closure<T, Record> closure;
  };

  template <class T, class Record>
  static u64 evaluate(BindingBox* box, void* slot) {
    auto* holder = reinterpret_cast<Holder<T, Record>*>(box);
    GlobalRef<Record> strong = holder->record.upgrade();
    if (!strong) {
      properties::replace_value(static_cast<T*>(slot), T{});
      return 0;
    }
    T value = holder->closure(std::move(strong));
    properties::replace_value(static_cast<T*>(slot), std::move(value));
    return 0;
  }

  template <class T, class Record>
  static constexpr BindingOps kOps{&evaluate<T, Record>, &properties::drop_holder<Holder<T, Record>>, &refuse_binding,
                                   &refuse_write};
};

// Installs a global binding holding `record` (a weak reference, moved in).
template <class T, class Record>
void install_global_binding(PropertyCell<T>* cell, GlobalWeak<Record> record, GlobalBindingBox::Closure<T, Record> closure) {
  properties::install_and_notify(cell, GlobalBindingBox::Holder<T, Record>{
                                           new_box_header(&GlobalBindingBox::kOps<T, Record>), std::move(record), closure});
}

}  // namespace ui
