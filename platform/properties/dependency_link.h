// DependencyLink: the node that records "binding B read cell C" in the property core.
//
// A node sits in two lists at once: B's dependency chain (singly linked through chain_next,
// owned by B's box, rebuilt at every evaluation of B) and C's dependents list (doubly linked
// through the embedded hook, walked by runtime::notify_dependents when C changes).
//
//   runtime::track_read(&c)        // B current: one node, chain head of B, first hook of c's list
//   runtime::notify_dependents(&c) // walks c's hooks: B dirty, then whatever depends on B's cell
//   DependencyLink::release_list(&b->dependencies)  // every node leaves its list, is freed
//
// Nodes are 32 bytes. An evaluation reuses the nodes of the chain it replaces: a node that is
// still first in the list of the cell the evaluation reads again stays where it is, and the
// others are unhooked and taken for the new links, so a graph that reads what it read before
// allocates and frees nothing.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

namespace ui {

struct BindingBox;

// The dependents-list part of a node. A list head is a 64-bit word whose bits 3-63 hold the
// address of the first hook (0: empty list) and whose low three bits belong to the word's owner
// (a cell's lock, binding and constant bits); every store into a head keeps those low bits.
struct DependentsHook {
  // Address of the next node's hook (which is its dependents-next field); 0 at the end.
  u64 next;
  // Invariant: the word that holds this hook's address, either the list head or the previous
  // hook's `next`, so unlinking is O(1) and never needs the list's owner. Bit 0 set means the
  // word is the list head itself (the first hook); bits 0-2 are masked off before the store.
  // 0: the node is in no list.
  u64 back;
};

struct DependencyLink {
  DependencyLink* chain_next;  // next node of the same binding's chain; null at its end
  DependentsHook hook;         // dependents next, dependents back
  // Runtime word: the address of the binding whose chain holds this node. Bit 0 (kStale) is
  // set only while that binding is being evaluated again and has not read the node's cell yet:
  // the node stays in the cell's list for reuse, but a change of the cell does not concern it.
  u64 runtime_word;

  static constexpr u64 kStale = 1;
  BindingBox* binding() const noexcept { return reinterpret_cast<BindingBox*>(runtime_word & ~kStale); }

  // Frees every node of the chain at `head`, from its last node back to its first; each node
  // leaves the dependents list it sits in (if any) just before it is freed. Iterative: a
  // binding with any number of dependencies releases in constant stack. Leaves *head null.
  static void release_list(DependencyLink** head) noexcept;
};
static_assert(sizeof(DependencyLink) == 32 && alignof(DependencyLink) == 8);
static_assert(offsetof(DependencyLink, hook) == 8 && offsetof(DependencyLink, runtime_word) == 24);

namespace links {

inline constexpr u64 kHeadTag = 1;          // hook.back names a list head
inline constexpr u64 kOwnerBits = 7;        // low bits of a head word that belong to its owner

inline DependentsHook* hook_at(u64 address_bits) noexcept {
  return reinterpret_cast<DependentsHook*>(address_bits & ~kOwnerBits);
}
inline DependencyLink* link_of(DependentsHook* hook) noexcept {
  return reinterpret_cast<DependencyLink*>(reinterpret_cast<char*>(hook) - offsetof(DependencyLink, hook));
}
inline u64* back_word(const DependentsHook* hook) noexcept { return reinterpret_cast<u64*>(hook->back & ~kOwnerBits); }

// Stores `hook_address` (or 0) into the word `target`, keeping the target's owner bits.
inline void store_address(u64* target, u64 hook_address) noexcept {
  *target = (*target & kOwnerBits) | hook_address;
}

// Takes a hook out of its list; its own fields are cleared. A hook in no list is left alone.
inline void unlink(DependentsHook* hook) noexcept {
  if (hook->back == 0) return;
  u64* back = back_word(hook);
  store_address(back, hook->next);
  if (hook->next != 0) hook_at(hook->next)->back = hook->back;  // the successor inherits the tag
  hook->next = 0;
  hook->back = 0;
}

// Puts a hook first in the list whose head word is `head`.
inline void push_front(u64* head, DependentsHook* hook) noexcept {
  const u64 first = *head & ~kOwnerBits;
  hook->next = first;
  hook->back = reinterpret_cast<u64>(head) | kHeadTag;
  if (first != 0) hook_at(first)->back = reinterpret_cast<u64>(&hook->next);
  store_address(head, reinterpret_cast<u64>(hook));
}

// Moves a whole list from the head word `from` to the head word `to` (whose address bits must
// be empty); both words keep their owner bits.
inline void move_list(u64* from, u64* to) noexcept {
  const u64 first = *from & ~kOwnerBits;
  store_address(from, 0);
  store_address(to, first);
  if (first != 0) hook_at(first)->back = reinterpret_cast<u64>(to) | kHeadTag;
}

}  // namespace links
}  // namespace ui
