#include "platform/properties/property_core.h"

#include <pthread.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/core/memory.h"
#include "platform/core/stop.h"
#include "platform/properties/evaluation.h"

namespace ui {
namespace {

// A stack with room for N entries inline; it grows through the allocator and frees what it
// took when it goes away, so a notification allocates only for very wide graphs and leaks
// nothing.
template <class T, u64 N>
class WorkStack {
 public:
  WorkStack() = default;
  WorkStack(const WorkStack&) = delete;
  WorkStack& operator=(const WorkStack&) = delete;
  ~WorkStack() { release(); }

  void push(T value) {
    if (size_ == capacity_) grow();
    data_[size_++] = value;
  }
  T pop() noexcept { return data_[--size_]; }
  T& back() noexcept { return data_[size_ - 1]; }
  bool empty() const noexcept { return size_ == 0; }
  void clear() noexcept {
    size_ = 0;
    release();
  }

 private:
  void grow() {
    const u64 capacity = capacity_ * 2;
    T* data = static_cast<T*>(memory::alloc(capacity * sizeof(T), alignof(T)));
    std::memcpy(static_cast<void*>(data), data_, size_ * sizeof(T));
    release();
    data_ = data;
    capacity_ = capacity;
  }
  void release() noexcept {
    if (data_ != inline_) memory::free_record(data_, capacity_ * sizeof(T), alignof(T));
    data_ = inline_;
    capacity_ = N;
  }

  T inline_[N];
  T* data_ = inline_;
  u64 size_ = 0;
  u64 capacity_ = N;
};

using evaluation::DeepEvaluation;

struct PendingCell {
  CellWord* cell;
  void* value;
};
thread_local WorkStack<PendingCell, 8> tls_pending;  // cells to evaluate first, deepest last

// The evaluation every kind has: its evaluate member.
struct Evaluate {
  BindingBox* box;
  void* value;
  u64 operator()() const { return box->operations->evaluate(box, value); }
};

// The update of one cell at the outermost level (while draining what deep evaluations left).
void update_pending(CellWord* cell, void* value) {
  const u64 word = *cell;
  if (cell_word::is_locked(word)) panic::locked_cell();
  BindingBox* box = cell_word::attached_box(word);
  if (box == nullptr || box->dirty != 1) return;
  if (evaluation::evaluate_dirty(cell, box, Evaluate{box, value})) runtime::remove_binding(cell);
}

// Evaluates the cells that deep evaluations left behind, the most recently found first.
void drain_pending() {
  while (!tls_pending.empty()) {
    const PendingCell next = tls_pending.back();
    try {
      update_pending(next.cell, next.value);
      tls_pending.pop();
    } catch (const DeepEvaluation&) {
      // a deeper cell was pushed; it goes first
    }
  }
  tls_pending.clear();
}

void generic_update(CellWord* cell, void* value, BindingBox* box) {
  evaluation::update_dirty(cell, value, box, Evaluate{box, value});
}

// The binding of the node at `hook` when the node is not stale and the binding was not dirty:
// marked dirty, with the head of its own dependents list (0 if none) as the answer. 0 otherwise.
template <bool kMaySkip>
[[gnu::always_inline]] inline u64 mark_node(u64 hook, const BindingBox* skip) noexcept {
  const u64 word = links::link_of(reinterpret_cast<DependentsHook*>(hook))->runtime_word;
  auto* binding = reinterpret_cast<BindingBox*>(word);
  if ((word & DependencyLink::kStale) != 0 || binding->dirty == 1) return 0;
  if (kMaySkip && binding == skip) return 0;
  binding->dirty = 1;
  return binding->reserved & ~links::kOwnerBits;
}

// Marks every binding of the list at `first` dirty and continues through the dependents of each
// binding it newly marks; stale nodes are passed over, and `skip` (the binding that writes, if
// any) is left as it is among the written cell's own readers. The last node of a list goes
// straight on with its binding's dependents, so a chain never touches the work stack; lists met
// earlier in a list wait on it. List addresses carry no bits.
void mark_dirty_from(u64 first, BindingBox* skip) {
  WorkStack<u64, 64> work;
  u64 h = first;
  // The written cell's own readers.
  for (;;) {
    const u64 following = reinterpret_cast<DependentsHook*>(h)->next;
    const u64 dependents = mark_node<true>(h, skip);
    if (dependents != 0 && following == 0) {
      h = dependents;
      break;
    }
    if (dependents != 0) work.push(dependents);
    if (following != 0) {
      h = following;
      continue;
    }
    if (work.empty()) return;
    h = work.pop();
    break;
  }
  // Everything that depends on them.
  for (;;) {
    const u64 following = reinterpret_cast<DependentsHook*>(h)->next;
    const u64 dependents = mark_node<false>(h, nullptr);
    if (dependents != 0) {
      if (following == 0) {
        h = dependents;
        continue;
      }
      work.push(dependents);
    }
    if (following != 0) {
      h = following;
      continue;
    }
    if (work.empty()) return;
    h = work.pop();
  }
}

}  // namespace

namespace evaluation {
void defer_deep(CellWord* cell, void* value) {
  detail::tls_deep = true;
  tls_pending.push({cell, value});
  throw DeepEvaluation{};
}

void link_new(u64* head, BindingBox* current) {
  auto* link = static_cast<DependencyLink*>(memory::alloc(sizeof(DependencyLink), alignof(DependencyLink)));
  link->chain_next = current->dependencies;
  link->runtime_word = reinterpret_cast<u64>(current);
  current->dependencies = link;
  links::push_front(head, &link->hook);
}

namespace detail {
constinit thread_local const char* tls_stack_low = nullptr;
constinit thread_local bool tls_deep = false;
}

// The stack's bounds, looked up once per thread (reading them can be slow; they do not change);
// kEvaluationStackBudget below `frame` when they cannot be read.
const char* look_up_stack_limit(const char* frame) noexcept {
  const char*& low = detail::tls_stack_low;
  if (low == nullptr) {
    low = detail::kUnknownStack;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      void* address = nullptr;
      size_t size = 0;
      if (pthread_attr_getstack(&attr, &address, &size) == 0 && address != nullptr) {
        low = static_cast<const char*>(address);
      }
      pthread_attr_destroy(&attr);
    }
  }
  if (low != detail::kUnknownStack && frame > low) return low + static_cast<u64>(frame - low) / 2;
  const auto at = reinterpret_cast<std::uintptr_t>(frame);
  return kEvaluationStackBudget < at ? frame - kEvaluationStackBudget : detail::kUnknownStack;
}

void end_outermost() noexcept {
  ui::detail::tls_core.stack_limit = nullptr;
  for (DependencyLink* node = std::exchange(ui::detail::tls_core.reuse, nullptr); node != nullptr;) {
    DependencyLink* next = node->chain_next;
    links::unlink(&node->hook);
    memory::free_record(node, sizeof(DependencyLink), alignof(DependencyLink));
    node = next;
  }
  if (detail::tls_deep) {
    detail::tls_deep = false;
    tls_pending.clear();
  }
}

void finish_deep_and_end(CellWord* cell, void* value) {
  struct End {
    ~End() { end_outermost(); }
  } end;
  for (;;) {
    drain_pending();
    try {
      update_pending(cell, value);
      return;
    } catch (const DeepEvaluation&) {
    }
  }
}

void remove_after_evaluation(CellWord* cell) { runtime::remove_binding(cell); }

}  // namespace evaluation

void DependencyLink::release_list(DependencyLink** head) noexcept {
  if (*head != nullptr && (*head)->chain_next == nullptr) {  // one node: nothing to reverse
    DependencyLink* node = std::exchange(*head, nullptr);
    links::unlink(&node->hook);
    memory::free_record(node, sizeof(DependencyLink), alignof(DependencyLink));
    return;
  }
  // Reverse the chain in place, then free from its old end back to its old first node.
  DependencyLink* reversed = nullptr;
  for (DependencyLink* node = *head; node != nullptr;) {
    DependencyLink* next = node->chain_next;
    node->chain_next = reversed;
    reversed = node;
    node = next;
  }
  *head = nullptr;
  while (reversed != nullptr) {
    DependencyLink* next = reversed->chain_next;
    links::unlink(&reversed->hook);
    memory::free_record(reversed, sizeof(DependencyLink), alignof(DependencyLink));
    reversed = next;
  }
}

namespace runtime {

void install_binding(CellWord* cell, BindingBox* box) {
  const u64 word = *cell;
  if (cell_word::is_locked(word)) {
    box->operations->drop(box);  // the cell never took it; nothing else owns it
    panic::locked_cell();
  }
  if (BindingBox* old = cell_word::attached_box(word)) {
    if (old->operations->intercept_set_binding(old, box)) return;
    links::move_list(&old->reserved, &box->reserved);
    *cell = reinterpret_cast<u64>(box) | cell_word::kBinding;
    old->operations->drop(old);
  } else {
    links::move_list(cell, &box->reserved);
    *cell = reinterpret_cast<u64>(box) | cell_word::kBinding;
  }
  notify_dependents(cell);
}

void remove_attached_binding(CellWord* cell) {
  const u64 word = *cell;
  BindingBox* box = cell_word::attached_box(word);
  if (cell_word::is_locked(word)) panic::locked_cell();
  *cell = 0;
  links::move_list(&box->reserved, cell);
  box->operations->drop(box);
}

void notify_dependents(CellWord* cell) {
  const u64 first = *dependents_head(cell) & ~links::kOwnerBits;
  if (first == 0) return;
  mark_dirty_from(first, current_binding());
}

bool evaluate_binding(void* value_slot, BindingBox* box) {
  struct Restore {
    CurrentBindingScope saved;
    ~Restore() { detail::tls_core.current_binding = saved; }
  } restore{detail::tls_core.current_binding};
  detail::tls_core.current_binding = {1, box};
  return box->operations->evaluate(box, value_slot) != 0;
}

void track_read_slow(CellWord* cell, BindingBox* current) { evaluation::track(cell, current); }

void release_dependencies(DependencyLink* const* head) noexcept {
  for (DependencyLink* node = *head; node != nullptr; node = node->chain_next) links::unlink(&node->hook);
}

void drop_cell(CellWord* cell) {
  if (cell_word::is_locked(*cell)) panic::locked_cell();
  notify_dependents(cell);
  u64* head = dependents_head(cell);
  for (u64 h = *head & ~links::kOwnerBits; h != 0;) {
    DependentsHook* hook = links::hook_at(h);
    h = hook->next;
    hook->next = 0;
    hook->back = 0;
  }
  links::store_address(head, 0);
  BindingBox* box = cell_word::attached_box(*cell);
  *cell = 0;
  if (box != nullptr) box->operations->drop(box);
}

void mark_constant(CellWord* cell) noexcept {
  if (cell_word::attached_box(*cell) == nullptr) *cell |= cell_word::kConstant;
}

bool is_marked_constant(const CellWord* cell) noexcept {
  return cell_word::attached_box(*cell) == nullptr && (*cell & cell_word::kConstant) != 0;
}

void transfer_handle_word(CellWord* from, CellWord* to) noexcept {
  BindingBox* box = cell_word::attached_box(*from);
  if (box == nullptr) return;
  // The readers of `from` read that cell, not its binding: their list comes back into the
  // emptied word, and the box goes on with no dependents of its own.
  *to = reinterpret_cast<u64>(box) | cell_word::kBinding;
  *from = 0;
  links::move_list(&box->reserved, from);
}

void update_cell(CellWord* cell, void* value) {
  const u64 word = *cell;
  if (cell_word::is_locked(word)) panic::locked_cell();
  BindingBox* box = cell_word::attached_box(word);
  if (box == nullptr || box->dirty != 1) return;
  update_dirty_cell(cell, value, box);
}

void update_dirty_cell(CellWord* cell, void* value, BindingBox* box) { generic_update(cell, value, box); }

void update_and_track(CellWord* cell, void* value, BindingBox* box) {
  evaluation::update_and_track(cell, value, box, Evaluate{box, value});
}

u64 dependent_count(CellWord* cell) noexcept {
  u64 n = 0;
  for (u64 h = *dependents_head(cell) & ~links::kOwnerBits; h != 0; h = links::hook_at(h)->next) {
    if ((links::link_of(links::hook_at(h))->runtime_word & DependencyLink::kStale) == 0) ++n;
  }
  return n;
}

u64 dependency_count(const BindingBox* box) noexcept {
  u64 n = 0;
  for (const DependencyLink* node = box->dependencies; node != nullptr; node = node->chain_next) ++n;
  return n;
}

}  // namespace runtime
}  // namespace ui
