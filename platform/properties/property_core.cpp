#include "platform/properties/property_core.h"

#include <pthread.h>

#include <cstring>
#include <utility>

#include "platform/core/memory.h"
#include "platform/core/stop.h"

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

// Unwinding signal of an evaluation nested too deeply; never leaves the outermost update.
struct DeepEvaluation {};

struct PendingCell {
  CellWord* cell;
  void* value;
};

// The body of runtime::evaluate_binding, inlined into the cell update. The slot is this
// thread's; the core reaches it directly (the key's accessor exists for the scoped reads,
// whose callers may run while the thread's storage goes away).
[[gnu::always_inline]] inline bool evaluate_in_scope(void* value_slot, BindingBox* box) {
  struct Scope {
    CurrentBindingScope saved;
    ~Scope() { detail::tls_current_binding = saved; }
  } scope{detail::tls_current_binding};
  detail::tls_current_binding = {1, box};
  return box->operations->evaluate(box, value_slot) != 0;
}

constinit thread_local u32 tls_depth = 0;                  // evaluations in progress
constinit thread_local const char* tls_stack_base = nullptr;  // frame of the outermost update
thread_local WorkStack<PendingCell, 8> tls_pending;        // cells to evaluate first, deepest last

constinit thread_local u64 tls_stack_budget = 0;  // bytes nested evaluations may use

u64 stack_used() noexcept {
  const char* here = static_cast<const char*>(__builtin_frame_address(0));
  return tls_stack_base > here ? static_cast<u64>(tls_stack_base - here) : 0;
}

constinit thread_local bool tls_stack_looked_up = false;
constinit thread_local const char* tls_stack_low = nullptr;  // null: the bounds cannot be read

// The lowest address of the calling thread's stack, read once per thread (reading the bounds
// can be slow; the bounds do not change).
const char* stack_low() noexcept {
  if (!tls_stack_looked_up) {
    tls_stack_looked_up = true;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return nullptr;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attr, &low, &size) == 0) tls_stack_low = static_cast<const char*>(low);
    pthread_attr_destroy(&attr);
  }
  return tls_stack_low;
}

// Half of the stack left below `frame`, the frame of an outermost update; measured at every
// outermost update, since one may start much lower on the stack than the thread's first did.
// kEvaluationStackBudget when the bounds cannot be read.
u64 stack_budget_below(const char* frame) noexcept {
  const char* low = stack_low();
  if (low == nullptr || frame <= low) return kEvaluationStackBudget;
  return static_cast<u64>(frame - low) / 2;
}

// Evaluates the dirty binding `box` of the cell, steps in order: lock, detach and release the
// old chain, evaluate with the cell locked, unlock, remove when asked.
//
// The dirty byte is cleared before the evaluation, not after it: a cell that the binding read
// and that changes while the binding runs (a nested evaluation writing it) marks the binding
// dirty again and is not lost. Writes by the binding itself to cells it read do not mark it
// (notify_dependents skips the current binding), so a binding that writes back what it read
// still settles after one evaluation.
[[gnu::always_inline]] inline void update_dirty(CellWord* cell, void* value, BindingBox* box) {
  if (tls_depth != 0 && stack_used() > tls_stack_budget) {
    tls_pending.push({cell, value});
    throw DeepEvaluation{};
  }
  *cell |= cell_word::kLocked;
  DependencyLink* old_chain = box->dependencies;
  box->dependencies = nullptr;
  if (old_chain != nullptr) {
    runtime::release_dependencies(&old_chain);
    DependencyLink::release_list(&old_chain);
  }

  struct Unwind {
    CellWord* cell;
    BindingBox* box;
    bool finished = false;
    ~Unwind() {
      if (!finished) box->dirty = 1;  // an interrupted evaluation left a stale value
      *cell &= ~cell_word::kLocked;
      --tls_depth;
    }
  };
  bool remove = false;
  {
    Unwind unwind{cell, box};
    box->dirty = 0;
    ++tls_depth;
    remove = evaluate_in_scope(value, box);  // runtime::evaluate_binding
    unwind.finished = true;
  }
  if (remove) runtime::remove_binding(cell);
}

// The update of one cell below the outermost level.
void update_nested(CellWord* cell, void* value) {
  const u64 word = *cell;
  if (cell_word::is_locked(word)) panic::locked_cell();
  BindingBox* box = cell_word::attached_box(word);
  if (box == nullptr || box->dirty != 1) return;
  update_dirty(cell, value, box);
}

// Evaluates the cells that deep evaluations left behind, the most recently found first.
void drain_pending() {
  while (!tls_pending.empty()) {
    const PendingCell next = tls_pending.back();
    try {
      update_nested(next.cell, next.value);
      tls_pending.pop();
    } catch (const DeepEvaluation&) {
      // a deeper cell was pushed; it goes first
    }
  }
  tls_pending.clear();
}

// Marks every binding of the list at `first` dirty and continues through the dependents of each
// binding it newly marks. One list to continue with is kept in hand, so a chain never touches
// the work stack; further lists wait on it.
void mark_dirty_from(u64 first, BindingBox* skip) {
  WorkStack<u64, 64> work;
  u64 list = first;
  for (;;) {
    u64 next_list = 0;
    for (u64 h = list; h != 0;) {
      DependentsHook* hook = links::hook_at(h);
      BindingBox* binding = links::link_of(hook)->binding;
      h = hook->next;
      if (binding == skip || binding->dirty == 1) continue;
      binding->dirty = 1;
      const u64 dependents = binding->reserved & ~links::kOwnerBits;
      if (dependents == 0) continue;
      if (next_list == 0) {
        next_list = dependents;
      } else {
        work.push(dependents);
      }
    }
    skip = nullptr;  // only the written cell's own readers may be the writing binding
    if (next_list != 0) {
      list = next_list;
    } else if (!work.empty()) {
      list = work.pop();
    } else {
      return;
    }
  }
}

}  // namespace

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

bool evaluate_binding(void* value_slot, BindingBox* box) { return evaluate_in_scope(value_slot, box); }

void track_read_slow(CellWord* cell, BindingBox* current) {
  if (BindingBox* own = cell_word::attached_box(*cell); own != nullptr && own->dirty == 1) current->dirty = 1;
  u64* head = dependents_head(cell);
  // A run of reads of one cell links it once.
  if (current->dependencies != nullptr &&
      (*head & ~links::kOwnerBits) == reinterpret_cast<u64>(&current->dependencies->hook)) {
    return;
  }
  auto* link = static_cast<DependencyLink*>(memory::alloc(sizeof(DependencyLink), alignof(DependencyLink)));
  link->chain_next = current->dependencies;
  link->binding = current;
  current->dependencies = link;
  links::push_front(head, &link->hook);
}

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
  if (tls_depth != 0) {
    update_dirty(cell, value, box);
    return;
  }
  // The outermost update: nested evaluations that run out of stack budget unwind to here.
  tls_stack_base = static_cast<const char*>(__builtin_frame_address(0));
  tls_stack_budget = stack_budget_below(tls_stack_base);
  try {
    update_dirty(cell, value, box);
    return;
  } catch (const DeepEvaluation&) {
  } catch (...) {
    tls_pending.clear();
    throw;
  }
  try {
    for (;;) {
      drain_pending();
      try {
        update_nested(cell, value);
        return;
      } catch (const DeepEvaluation&) {
      }
    }
  } catch (...) {
    tls_pending.clear();
    throw;
  }
}

u64 dependent_count(CellWord* cell) noexcept {
  u64 n = 0;
  for (u64 h = *dependents_head(cell) & ~links::kOwnerBits; h != 0; h = links::hook_at(h)->next) ++n;
  return n;
}

u64 dependency_count(const BindingBox* box) noexcept {
  u64 n = 0;
  for (const DependencyLink* node = box->dependencies; node != nullptr; node = node->chain_next) ++n;
  return n;
}

}  // namespace runtime
}  // namespace ui
