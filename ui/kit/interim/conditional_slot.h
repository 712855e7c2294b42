// Interim: the conditional slot and its refresh, visit and instance queries, until the
// conditional layer provides them. Members use only ConditionalSlot<Cond> and the functions in
// namespace kit::conditional below, so the switch is confined to this file.
//
//   ConditionalSlot<IfPart02> icon_slot;                      // condition false, no instance
//   kit::conditional::refresh<IfPart02>(trio.icon_slot, trio.self_ref, &trio);
//   // condition true and empty: IfPart02::create(parent = the part's self reference)
//   // condition false: the instance is taken out, then released
//
// Cond supplies `static Result<InstanceHandle> create(InstanceWeak parent)` (an error stops) and, when
// it has one, `static void init_instance(void* record)`; otherwise the inline post-creation step
// (upgrade and release the new instance's self reference) runs.
//
// NOTE: interim. Borrow counter: 0 free, -1 exclusive, > 0 shared borrows.
#pragma once

#include <concepts>

#include "platform/core/result.h"
#include "runtime/properties/property_cell.h"
#include "runtime/tree/self_ref.h"

namespace ui {

template <class Cond>
struct ConditionalSlot {
  PropertyCell<bool> condition;  // bound by the owner's init to its outlined expression
  i64 borrow = 0;                // guards `instance`
  InstanceHandle instance;       // one strong count; empty: none

  // Released in field order: the condition, then the instance.
  void reset() {
    runtime::drop_cell(&condition.handle_word);
    instance.reset();
  }
};

namespace kit::conditional {

inline void check_shared(i64 borrow) {
  if (static_cast<u64>(borrow) >= 0x7FFFFFFFFFFFFFFFull) panic::already_mutably_borrowed();
}
inline void check_exclusive(i64 borrow) {
  if (borrow != 0) panic::already_borrowed();
}

// The post-creation step: the new instance's own self reference must be set and alive.
template <class Cond>
void post_create(const InstanceHandle& created) {
  if constexpr (requires(void* r) { Cond::init_instance(r); }) {
    Cond::init_instance(created.data());
  } else {
    const InstanceHandle self = tree::upgrade_self(created.as<Cond>().self_ref);
  }
}

// ConditionalSlot::refresh for the site's conditional type, with the owner part's block and
// address.
template <class Cond, SelfBlock Block>
void refresh(ConditionalSlot<Cond>& slot, const Block& owner_block, void* owner_part) {
  // 1-2. update, track, lock test (the getter's read does all three)
  const bool condition = slot.condition.get();
  if (!condition) {
    check_exclusive(slot.borrow);
    InstanceHandle taken = std::move(slot.instance);  // the slot reads none from here on
    return;                                           // `taken` released here
  }
  check_shared(slot.borrow);
  if (slot.instance) return;
  if (!tree::is_set(owner_block)) panic::unwrap_none("owner part has no self reference");
  InstanceWeak parent = InstanceWeak::make(owner_block.self.header(), owner_part);
  InstanceHandle created = unwrap(Cond::create(std::move(parent)));
  InstanceHandle kept = created;  // the refresh's own count until the end
  check_exclusive(slot.borrow);
  std::swap(slot.instance, created);  // `created` now holds what the slot held, if anything
  created.reset();
  post_create<Cond>(kept);
}

// Shared look at the instance: a counted copy for index 0, none otherwise.
template <class Cond>
InstanceHandle get_instance(ConditionalSlot<Cond>& slot, u64 index) {
  if (index != 0) return {};
  check_shared(slot.borrow);
  ++slot.borrow;
  InstanceHandle copy = slot.instance;
  --slot.borrow;
  return copy;
}

// <Cond>::visit_conditional: the instance's root alone; a stop inside it reports (0, 0).
template <class Cond>
WalkResult visit(ConditionalSlot<Cond>& slot, u8 order, TreeVisitor visitor) {
  check_shared(slot.borrow);
  ++slot.borrow;
  InstanceHandle held = slot.instance;
  --slot.borrow;
  if (!held) return kWalkContinue;
  const WalkResult r = held.operations()->walk_children(held.ref(), kRootOnly, order, visitor);
  return r == kWalkContinue ? kWalkContinue : static_tree::stop_result(0, 0);
}

// The span of a refreshed slot: {0, 1} with an instance, {0, 0} without.
template <class Cond>
DynamicSpan span(const ConditionalSlot<Cond>& slot) {
  check_shared(slot.borrow);
  return {0, slot.instance ? 1u : 0u};
}

// dynamic_instance of a refreshed slot: a weak handle replaces `out` for index 0 with an instance.
template <class Cond>
void instance(ConditionalSlot<Cond>& slot, u64 index, InstanceWeak* out) {
  if (index != 0) return;
  if (InstanceHandle h = get_instance(slot, 0)) *out = h.downgrade();
}

}  // namespace kit::conditional
}  // namespace ui
