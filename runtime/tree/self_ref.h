// The self-reference block that ends every component record and every embedded part, and the
// steps that set it once and start from it.
//
//   struct Row { ...fields...; ParentedSelfRefBlock self_ref; };    // the block is last
//   InstanceHandle h = tree::create_with_parent(Row{}, parent, &ops, parent_context, init);
//   //  record moved in, parent upgraded, context cloned from the parent's block, window linked,
//   //  self set (weak +1), context set, own index 0, first child 1, then init(h)
//   InstanceHandle me = tree::upgrade_self(row.self_ref);          // strong +1, or a stop
//   tree::follow_parent(row.self_ref, holding_index, &out);        // out = the parent's item
//
// Set word: a full 64-bit word holding only 0 or 1, written once; readers test its low 32 bits
// against 1. The block's fields are released in declared order (self, parent, context), the
// context last of all.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/handles/item_locator.h"
#include "platform/handles/release_order.h"
#include "platform/window/window_services.h"
#include "runtime/tree/context_ref.h"

namespace ui {

// The block of a component without a parent, and of an embedded part.
struct SelfRefBlock {
  u64 set = 0;              // 0 unset, 1 set; nothing else is ever stored
  InstanceWeak self;        // {own header, own record} or, for a part, {owner's header, part}
  ContextRef context;       // the window's context; empty until set
  u32 own_index = 0;        // a part: index of its root item in the owner's tree; else 0
  u32 first_child = 0;      // a part: index of its first child node in the owner's tree; else 1

  SelfRefBlock() noexcept = default;
  SelfRefBlock(SelfRefBlock&&) noexcept = default;
  SelfRefBlock& operator=(SelfRefBlock&&) noexcept = default;
  ~SelfRefBlock() { release_in_order(self, context); }
};
static_assert(sizeof(SelfRefBlock) == 40);
static_assert(offsetof(SelfRefBlock, context) == sizeof(SelfRefBlock) - 16, "context: second-to-last word");

// The block of a component with a parent.
struct ParentedSelfRefBlock {
  u64 set = 0;
  InstanceWeak self;
  InstanceWeak parent;      // {parent's header or null, parent record or the part that holds the node}
  ContextRef context;
  u32 own_index = 0;
  u32 first_child = 0;

  ParentedSelfRefBlock() noexcept = default;
  ParentedSelfRefBlock(ParentedSelfRefBlock&&) noexcept = default;
  ParentedSelfRefBlock& operator=(ParentedSelfRefBlock&&) noexcept = default;
  ~ParentedSelfRefBlock() { release_in_order(self, parent, context); }
};
static_assert(sizeof(ParentedSelfRefBlock) == 56);
static_assert(offsetof(ParentedSelfRefBlock, context) == sizeof(ParentedSelfRefBlock) - 16);

template <class B>
concept SelfBlock = std::same_as<B, SelfRefBlock> || std::same_as<B, ParentedSelfRefBlock>;

namespace tree {

template <SelfBlock B>
bool is_set(const B& block) noexcept {
  return static_cast<u32>(block.set) == 1;
}

// Sets self once: weak +1 on the header; when the block is already set that weak count is given
// back and the block keeps its first value.
template <SelfBlock B>
void set_self_once(B& block, InstanceHeader* header, void* data) noexcept {
  InstanceWeak weak = InstanceWeak::make(header, data);
  if (is_set(block)) return;  // `weak` goes back on the way out
  block.set = 1;
  block.self = std::move(weak);
}

// Stores the context when the block has none; otherwise the offered clone is released.
template <SelfBlock B>
void set_context_once(B& block, ContextRef context) noexcept {
  if (!block.context) block.context = std::move(context);
}

// Start from the self reference: the block must be set and its instance alive, else the walk,
// query or closure stops through panic::unwrap_none.
template <SelfBlock B>
InstanceHandle upgrade_self(const B& block) {
  if (!is_set(block)) panic::unwrap_none("self reference not set");
  InstanceHandle h = block.self.upgrade();
  if (!h) panic::unwrap_none("component is gone");
  return h;
}

// The context of a block; a block without one stops through panic::unwrap_none.
template <SelfBlock B>
const ContextRef& context_of(const B& block) {
  if (!block.context) panic::unwrap_none("component has no context");
  return block.context;
}

// Initialises an embedded part: self = {owner's header, part}, the context when it has none,
// then its item indices in the owner's tree.
inline void init_embedded_part(SelfRefBlock& part, InstanceHeader* owner, void* part_address, ContextRef context,
                               u32 own_index, u32 first_child) noexcept {
  set_self_once(part, owner, part_address);
  set_context_once(part, std::move(context));
  part.own_index = own_index;
  part.first_child = first_child;
}

// Sets the fields of a new component's block once it lives in its allocation: self, context,
// own index 0 and first child 1. Used by both create forms.
template <SelfBlock B>
void set_component_block(B& block, const InstanceHandle& self, ContextRef context) noexcept {
  set_self_once(block, self.header(), self.data());
  set_context_once(block, std::move(context));
  block.own_index = 0;
  block.first_child = 1;
}

// Creates a component with a parent, in the fixed order of every such create:
//  1. the parent weak goes into the record's block (weak +1), 2. the record moves into its
//  allocation, 3. the parent is upgraded (a null or dead parent stops through
//  panic::unwrap_none), 4. the context is cloned from the parent's block through
//  `parent_context(parent data address)` (none: panic::unwrap_none) and the parent's strong
//  handle released, 5. the window is linked, 6-8. the block is set, 9. `init(handle)` installs
//  the bindings, 10. the handle is returned and the incoming parent weak released.
// C keeps its ParentedSelfRefBlock in the member `self_ref`.
template <class C, class ParentContext, class Init>
InstanceHandle create_with_parent(C&& built, InstanceWeak parent, const ComponentOps* operations,
                                  ParentContext&& parent_context, Init&& init) {
  built.self_ref.parent = parent;                                      // 1
  InstanceHandle handle = make_counted(std::move(built), operations);  // 2
  ContextRef context;
  {
    InstanceHandle up = parent.upgrade();                              // 3
    if (!up) panic::unwrap_none("parent is gone");
    const ContextRef& found = parent_context(up.data());               // 4
    if (!found) panic::unwrap_none("parent has no context");
    context = found;
  }
  window::link_component(handle, context.window_slot().get());        // 5
  set_component_block(handle.as<C>().self_ref, handle, std::move(context));  // 6-8
  init(handle);                                                        // 9
  return handle;                                                       // 10
}

// Creates a component without a parent (root windows, parentless popups): the context comes from
// the creator. C keeps its SelfRefBlock in `self_ref`.
template <class C, class Init>
InstanceHandle create_without_parent(C&& built, const ComponentOps* operations, ContextRef context, Init&& init) {
  InstanceHandle handle = make_counted(std::move(built), operations);
  window::link_component(handle, context ? context.window_slot().get() : nullptr);
  set_component_block(handle.as<C>().self_ref, handle, std::move(context));
  init(handle);
  return handle;
}

// Follows the parent link: the ItemWeak of the parent's item that holds this instance. The out
// value is left as it was when the parent link is null or the parent is gone.
// `holding_index(parent data address)` gives the node's index in the parent's tree: the base
// index kept in the parent record or part plus the node's local position.
template <class HoldingIndex>
void follow_parent(const ParentedSelfRefBlock& block, HoldingIndex&& holding_index, ItemWeak* out) {
  if (block.parent.is_null()) return;                     // 1
  InstanceWeak weak = block.parent;                       // 2
  if (!weak.is_alive()) return;
  InstanceHandle up = weak.upgrade();                     // 3
  const u32 index = holding_index(up.data());
  // The item is the parent component's: a parent that is a part (its data the part's address)
  // is named by the component's own handle, whose data the window's queries read as its record.
  ItemLocator locator{InstanceHandle::adopt(up.leak()), index};
  *out = static_tree::downgrade_ref(std::move(locator));  // releases the weak the out value held
}

}  // namespace tree
}  // namespace ui
