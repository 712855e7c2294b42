// ConditionalSlot: one conditional element inside its owner's record, and the one refresh that
// every call site of every conditional type runs.
//
//   ConditionalSlot slot;                       // condition unbound and false, no instance
//   install a binding on slot.condition;        // the owner's initialisation
//   conditional::refresh<IfPart05>(&slot, part);   // condition read (tracked): true and empty:
//                                               // created with the part as parent, stored,
//                                               // post-creation step; false: instance dropped
//   WalkResult r = conditional::visit_conditional<IfPart05>(&slot, order, visitor);
//
// Nothing watches the condition: the slot says what its last refresh decided. The tracked read
// makes the binding or query that refreshes depend on the condition, so a change reaches it.
// The slot owns one strong count of its instance; the instance holds its owner only weakly.
// The borrow counter is only tested here, never held across a call.
//
// A conditional type C supplies `static Result<InstanceHandle> create(InstanceWeak parent)` (it
// takes the weak count) and either `static void init_instance(void* record)` or a self-reference
// block `self_ref`, which the inline post-creation step checks. A call site is one line:
//   static constexpr auto refresh_if_3 = &conditional::Site<InlinePopup12, IfPart59>::refresh;
#pragma once

#include <concepts>
#include <utility>

#include "platform/core/result.h"
#include "runtime/properties/property_cell.h"
#include "runtime/repeater/borrow.h"
#include "runtime/repeater/repeated_row.h"
#include "runtime/repeater/visit.h"

namespace ui {

struct ConditionalSlot {
  PropertyCell<bool> condition;        // bound by the owner's initialisation
  i64 borrow = 0;                      // 0 free, -1 exclusive, > 0 shared readers
  InstanceHeader* instance = nullptr;  // owns one strong count; null: no instance

  ConditionalSlot() noexcept = default;
  ConditionalSlot(const ConditionalSlot&) = delete;
  ConditionalSlot& operator=(const ConditionalSlot&) = delete;
  // Moves only while nothing is linked or held (records are built, then moved in place).
  ConditionalSlot(ConditionalSlot&& o) : condition(std::move(o.condition)), borrow(o.borrow) {
    if (o.instance != nullptr) panic::with_static_message("a conditional slot with an instance cannot move");
  }
  ~ConditionalSlot() { reset(); }

  // The drop in field order: the condition (binding and links), then the instance. The borrow
  // counter is not consulted.
  void reset() {
    if (condition.handle_word != 0) runtime::drop_cell(&condition.handle_word);
    if (InstanceHeader* h = std::exchange(instance, nullptr)) handles::release_strong(h);
  }
};
static_assert(sizeof(ConditionalSlot) == 32);

template <class C>
concept ConditionalType = requires(InstanceWeak parent) {
  { C::create(std::move(parent)) } -> std::same_as<Result<InstanceHandle>>;
};

namespace conditional {

// The post-creation step: the type's init when it has one; otherwise the new instance's own self
// reference must be set and alive (the strong handle obtained is released at once). The parts
// embedded in the instance would each receive a clone of that handle; none of them keeps it.
template <ConditionalType C>
void post_creation_step(void* record) {
  if constexpr (requires { C::init_instance(record); }) {
    C::init_instance(record);
  } else {
    repeater::upgrade_own_self<C>(record);
  }
}

// ConditionalSlot::refresh for the conditional type C; `owner` is the owner part, whose
// self-reference block SelfRef gives the parent of a new instance.
template <ConditionalType C, class Owner, auto SelfRef = &Owner::self_ref>
void refresh(ConditionalSlot* slot, Owner& owner) {
  // Tracked read; a locked condition (its own binding running) stops.
  if (!PropertyCell<bool>::get_bool(&slot->condition)) {
    // Drop branch: the slot reads empty before the instance goes.
    borrow::check_exclusive(slot->borrow);
    if (InstanceHeader* h = std::exchange(slot->instance, nullptr)) handles::release_strong(h);
    return;
  }
  // A slot borrowed exclusively stops; an instance already there is kept.
  borrow::check_shared(slot->borrow);
  if (slot->instance != nullptr) return;
  // Create branch.
  const auto& block = owner.*SelfRef;
  if (static_cast<u32>(block.set) != 1) panic::unwrap_none("owner self reference not set");
  InstanceWeak parent = block.self;
  Result<InstanceHandle> made = C::create(std::move(parent));
  if (!made) panic::unwrap_failed(made.error().describe());
  InstanceHandle stored = std::move(*made);
  const InstanceHandle kept = stored.clone();  // held until the post-creation step is done
  borrow::check_exclusive(slot->borrow);
  // A refresh of this slot that ran inside the create may have filled it: that one goes.
  if (InstanceHeader* old = std::exchange(slot->instance, stored.leak())) handles::release_strong(old);
  post_creation_step<C>(kept.data());
}

// ConditionalSlot::get_instance: a counted copy of the instance for index 0; none otherwise.
inline InstanceHandle get_instance(ConditionalSlot* slot, u64 index) {
  if (index != 0) return {};
  SharedBorrow shared(slot->borrow);
  InstanceHeader* h = slot->instance;
  if (h == nullptr) return {};
  handles::atomic_add(h->strong, 1);
  return InstanceHandle::adopt(h);
}

// What a dynamic node of a conditional element spans after its refresh: 0..1 or 0..0.
inline DynamicSpan span(const ConditionalSlot& slot) {
  borrow::check_shared(slot.borrow);
  return {0, slot.instance != nullptr ? u64{1} : u64{0}};
}

// The weak handle <Owner>::dynamic_instance writes: the out slot keeps what it held when there
// is no instance or the index is not 0.
inline void write_instance(ConditionalSlot* slot, u64 index, InstanceWeak* out) {
  const InstanceHandle h = get_instance(slot, index);
  if (h) *out = h.downgrade();
}

// <Cond>::visit_conditional: the held instance's root item, a stop inside it reported as (0, 0).
template <ConditionalType C>
WalkResult visit_conditional(ConditionalSlot* slot, u8 order, TreeVisitor visitor) {
  InstanceHandle held;
  {
    SharedBorrow shared(slot->borrow);
    InstanceHeader* h = slot->instance;
    if (h == nullptr) return kWalkContinue;
    handles::atomic_add(h->strong, 1);
    held = InstanceHandle::adopt(h);
  }
  if (repeater::visit_row_entry<C>(held.ref(), order, visitor) == kWalkContinue) return kWalkContinue;
  const WalkResult stop = static_tree::stop_result(0, 0);
  held.reset();
  return stop;
}

// One call site: the owner part type and the conditional type.
template <class Owner, ConditionalType C, auto SelfRef = &Owner::self_ref>
struct Site {
  // <Owner>::refresh_if_<n>(slot, owner part's address).
  static void refresh(ConditionalSlot* slot, void* owner) {
    conditional::refresh<C, Owner, SelfRef>(slot, *static_cast<Owner*>(owner));
  }
  // The form that receives the address of a word holding the owner part's address.
  static void refresh_through_word(ConditionalSlot* slot, void* const* owner_word) { refresh(slot, *owner_word); }
};

}  // namespace conditional
}  // namespace ui
