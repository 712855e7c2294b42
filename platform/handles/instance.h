// Counted component instances: a 24-byte header {operations, strong, weak, data offset}
// followed by the component record.
//
//   InstanceHandle h = make_counted<Row>(Row{}, &Row_ops);  // strong 1, weak 1 (the strong share)
//   InstanceWeak w = h.downgrade();                          // weak 2
//   InstanceHandle again = w.upgrade();                      // strong 2 (plain read, then +1)
//   again = {}; h = {};                                      // strong 0: record dropped through
//                                                            // destroy_record; weak still 1, so the
//                                                            // record area keeps {size, alignment}
//   w = {};                                                  // weak 0: free_record frees it
//
// Strong and weak counts change with sequentially consistent atomic increments and decrements,
// though all handle traffic runs on the one thread of the event handling; the upgrade is a read
// followed by an increment, not a compare-and-swap loop. No overflow test is made on the counts.
#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/core/memory.h"
#include "platform/core/stop.h"

namespace ui {

struct ComponentOps;

struct InstanceHeader {
  const ComponentOps* operations;  // the type's table; also the first argument of free_allocation
  u32 strong;                      // strong references
  u32 weak;                        // weak references plus one held jointly by all strong ones
  u16 data_offset;                 // from the header's start to the record
};
static_assert(sizeof(InstanceHeader) == 24 && alignof(InstanceHeader) == 8);

// {size, alignment} of a component record, as the type's destroy_record reports it.
struct RecordLayout {
  u64 size;
  u64 alignment;
};

// Uncounted {table, data}: the first argument of every component operation. Valid only while the
// caller holds a strong handle to the same instance, or inside the instance's drop step.
struct InstanceRef {
  const ComponentOps* operations = nullptr;
  void* data = nullptr;

  template <class T>
  T& as() const noexcept {
    return *static_cast<T*>(data);
  }
};

namespace handles {

inline u32 atomic_add(u32& count, u32 delta) noexcept {
  return std::atomic_ref<u32>(count).fetch_add(delta, std::memory_order_seq_cst) + delta;
}
inline u32 atomic_sub(u32& count, u32 delta) noexcept {
  return std::atomic_ref<u32>(count).fetch_sub(delta, std::memory_order_seq_cst) - delta;
}

inline void* data_of(InstanceHeader* header) noexcept {
  return reinterpret_cast<char*>(header) + header->data_offset;
}

// Drops the record in place through the type's destroy_record; yields its layout.
RecordLayout drop_data(const ComponentOps* operations, void* data);
// Frees an allocation whose weak count reached 0, through the type's free_record (which stops
// through panic::unwrap_failed on a layout that memory::check_layout rejects).
void free_allocation(const ComponentOps* operations, InstanceHeader* header, u64 size, u64 alignment);

// The release of one strong reference: at 0 the record is dropped; the allocation is freed
// at once when no other weak reference remains, otherwise its size and alignment are kept in
// the first two words of the record area for the last weak release.
// A stop raised by the drop (a drop step that cannot run) passes through after the strong
// side's weak share has been released, so the allocation is not lost: destroy_record leaves
// the allocation layout in the record area when it unwinds (see ComponentOps::destroy_record).
// Call it through InstanceHandle::reset() where a stop must reach the caller; a handle's
// destructor cannot pass a stop on.
void release_strong(InstanceHeader* header);
// The part of release_strong after the strong count reached 0 (the drop and the frees).
void release_last_strong(InstanceHeader* header);
// The release of one weak reference: at 0 the allocation is freed with the kept layout.
void release_weak(InstanceHeader* header) noexcept;

// Bytes of the record area that keep {size, alignment} after the record is dropped.
inline constexpr u64 kKeptLayoutBytes = 16;

// Allocation size and alignment of a record of the given layout; an invalid or overflowing
// layout stops through panic::unwrap_failed. A record smaller than the two kept words gets a
// record area of those 16 bytes, so the kept layout never lands past the allocation's end.
RecordLayout allocation_layout(RecordLayout record);

}  // namespace handles

class InstanceWeak;

// Strong reference {header, data}. Empty (header null) means no instance.
//
// A lent handle (InstanceHandle::lend) names an instance that its lender keeps alive for the
// handle's whole life, so it raises and releases no count itself: a binding evaluation that
// already holds its component lends it to the closure it calls. Whatever leaves the lent handle
// (a copy, a move, a swap, leak) leaves as an ordinary counted reference (strong +1), so a
// lent reference never outlives its lender.
class InstanceHandle {
 public:
  InstanceHandle() noexcept = default;
  InstanceHandle(const InstanceHandle& o) noexcept : bits_(o.bits_ & ~kLent), data_(o.data_) {
    if (bits_ != 0) handles::atomic_add(header()->strong, 1);
  }
  InstanceHandle(InstanceHandle&& o) noexcept : bits_(std::exchange(o.bits_, 0)), data_(std::exchange(o.data_, nullptr)) {
    own();
  }
  InstanceHandle& operator=(const InstanceHandle& o) {
    InstanceHandle copy(o);
    exchange(copy);
    return *this;
  }
  InstanceHandle& operator=(InstanceHandle&& o) {
    InstanceHandle taken(std::move(o));
    exchange(taken);
    return *this;
  }
  ~InstanceHandle() {
    if ((bits_ & kLent) != 0 || bits_ == 0) return;
    auto* h = reinterpret_cast<InstanceHeader*>(bits_);
    if (handles::atomic_sub(h->strong, 1) == 0) handles::release_last_strong(h);
  }

  // Takes over one strong reference already counted for this holder.
  static InstanceHandle adopt(InstanceHeader* header) noexcept {
    return header == nullptr ? InstanceHandle() : InstanceHandle(header, handles::data_of(header));
  }
  static InstanceHandle adopt(InstanceHeader* header, void* data) noexcept { return InstanceHandle(header, data); }
  // A lent handle to a live instance whose strong reference the caller holds until the handle
  // is gone; no count changes, now or when it goes.
  static InstanceHandle lend(InstanceHeader* header, void* data) noexcept {
    InstanceHandle h(header, data);
    h.bits_ |= kLent;
    return h;
  }
  // Gives the strong reference away (a lent handle gives a new one).
  InstanceHeader* leak() noexcept {
    own();
    data_ = nullptr;
    return reinterpret_cast<InstanceHeader*>(std::exchange(bits_, 0));
  }

  void reset() {
    const uptr bits = std::exchange(bits_, 0);
    data_ = nullptr;
    if (bits == 0 || (bits & kLent) != 0) return;
    auto* h = reinterpret_cast<InstanceHeader*>(bits);
    if (handles::atomic_sub(h->strong, 1) == 0) handles::release_last_strong(h);
  }
  // One more strong reference to the same {header, data} (strong +1).
  InstanceHandle clone() const noexcept { return *this; }
  // The same instance with another data address (a part inside the record); strong +1.
  InstanceHandle with_data(void* data) const noexcept {
    InstanceHandle copy(*this);
    copy.data_ = data;
    return copy;
  }
  void swap(InstanceHandle& o) noexcept {
    own();
    o.own();
    exchange(o);
  }

  explicit operator bool() const noexcept { return bits_ != 0; }
  bool is_lent() const noexcept { return (bits_ & kLent) != 0; }
  InstanceHeader* header() const noexcept { return reinterpret_cast<InstanceHeader*>(bits_ & ~kLent); }
  void* data() const noexcept { return data_; }
  const ComponentOps* operations() const noexcept { return header()->operations; }
  InstanceRef ref() const noexcept { return {header()->operations, data_}; }
  template <class T>
  T& as() const noexcept {
    return *static_cast<T*>(data_);
  }

  InstanceWeak downgrade() const noexcept;

  friend bool operator==(const InstanceHandle& a, const InstanceHandle& b) noexcept { return a.header() == b.header(); }

 private:
  using uptr = std::uintptr_t;
  static constexpr uptr kLent = 1;  // headers are 8-aligned: bit 0 is free

  InstanceHandle(InstanceHeader* header, void* data) noexcept : bits_(reinterpret_cast<uptr>(header)), data_(data) {}
  // A lent reference becomes a counted one (strong +1).
  void own() noexcept {
    if ((bits_ & kLent) == 0) return;
    bits_ &= ~kLent;
    handles::atomic_add(header()->strong, 1);
  }
  void exchange(InstanceHandle& o) noexcept {
    std::swap(bits_, o.bits_);
    std::swap(data_, o.data_);
  }

  uptr bits_ = 0;         // the header's address; bit 0 set: lent
  void* data_ = nullptr;  // the record, or a part inside it
};

// Weak reference {header or null, data}. For the self reference of an embedded part the data
// address is the part inside its owner's record.
class InstanceWeak {
 public:
  InstanceWeak() noexcept = default;
  InstanceWeak(const InstanceWeak& o) noexcept : header_(o.header_), data_(o.data_) {
    if (header_ != nullptr) handles::atomic_add(header_->weak, 1);
  }
  InstanceWeak(InstanceWeak&& o) noexcept
      : header_(std::exchange(o.header_, nullptr)), data_(std::exchange(o.data_, nullptr)) {}
  InstanceWeak& operator=(const InstanceWeak& o) noexcept {
    InstanceWeak copy(o);
    swap(copy);
    return *this;
  }
  InstanceWeak& operator=(InstanceWeak&& o) noexcept {
    InstanceWeak taken(std::move(o));
    swap(taken);
    return *this;
  }
  ~InstanceWeak() { reset(); }

  // A new weak reference {header, data} (weak +1).
  static InstanceWeak make(InstanceHeader* header, void* data) noexcept {
    if (header != nullptr) handles::atomic_add(header->weak, 1);
    return InstanceWeak(header, data);
  }
  static InstanceWeak adopt(InstanceHeader* header, void* data) noexcept { return InstanceWeak(header, data); }

  void reset() noexcept {
    if (InstanceHeader* h = std::exchange(header_, nullptr)) handles::release_weak(h);
    data_ = nullptr;
  }
  // One more weak reference to the same pair (weak +1; an empty weak stays empty).
  InstanceWeak clone() const noexcept { return *this; }
  void swap(InstanceWeak& o) noexcept {
    std::swap(header_, o.header_);
    std::swap(data_, o.data_);
  }

  // Fails (empty handle) when the header is null or the record has been dropped (strong 0).
  InstanceHandle upgrade() const noexcept {
    if (header_ == nullptr || header_->strong == 0) return {};
    handles::atomic_add(header_->strong, 1);
    return InstanceHandle::adopt(header_, data_);
  }
  // upgrade(), stopping through panic::unwrap_none when it fails.
  InstanceHandle upgrade_or_stop(std::string_view what = "instance is gone") const {
    InstanceHandle h = upgrade();
    if (!h) panic::unwrap_none(what);
    return h;
  }

  bool is_null() const noexcept { return header_ == nullptr; }
  bool is_alive() const noexcept { return header_ != nullptr && header_->strong != 0; }
  InstanceHeader* header() const noexcept { return header_; }
  void* data() const noexcept { return data_; }

  friend bool operator==(const InstanceWeak& a, const InstanceWeak& b) noexcept {
    return a.header_ == b.header_ && a.data_ == b.data_;
  }

 private:
  InstanceWeak(InstanceHeader* header, void* data) noexcept : header_(header), data_(data) {}
  InstanceHeader* header_ = nullptr;
  void* data_ = nullptr;
};

inline InstanceWeak InstanceHandle::downgrade() const noexcept { return InstanceWeak::make(header(), data_); }

// Weak reference to one item: {component, item index in its tree}; the out value of parent_link.
struct ItemWeak {
  InstanceWeak component;
  u32 index = 0;
};

// Moves a record built in temporary storage into a new counted allocation with strong 1 and
// weak 1. T's alignment decides the header part: 24 rounded up to alignof(T).
template <class T>
InstanceHandle make_counted(T&& record, const ComponentOps* operations) {
  constexpr u64 kHeaderPart = (sizeof(InstanceHeader) + alignof(T) - 1) / alignof(T) * alignof(T);
  static_assert(kHeaderPart <= 0xFFFF);
  const RecordLayout layout = handles::allocation_layout({sizeof(T), alignof(T)});
  void* block = memory::alloc(layout.size, layout.alignment);
  T* data;
  try {
    data = new (static_cast<char*>(block) + kHeaderPart) T(std::move(record));
  } catch (...) {
    memory::free_record(block, layout.size, layout.alignment);
    throw;
  }
  auto* header = static_cast<InstanceHeader*>(block);
  header->operations = operations;
  header->strong = 1;
  header->weak = 1;
  header->data_offset = static_cast<u16>(kHeaderPart);
  return InstanceHandle::adopt(header, data);
}

}  // namespace ui
