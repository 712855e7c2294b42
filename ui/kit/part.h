// The embedded-part protocol: a part lives inside its owner's record, is held through the
// owner's handle with the part's address as data, and is initialised once per owner record.
//
//   // owner side (a create, after the owner's own block is set):
//   kit::init_embedded<&IfBlock1::trio>(self, rec);   // the indices where the builder laid it
//   //   strong +1 with data = &rec.trio, context +1 (none: a stop), then ConditionalTrio::init
//   // part side (inside ConditionalTrio::init):
//   kit::init_part(std::move(part), std::move(context), tree_index, first_child,
//                  [](const kit::Install& in, ConditionalTrio& p) { ...registrations... });
//   //   self reference and context set once (a second init releases the new ones), indices
//   //   always taken, registrations, then the part handle released
//
// Dynamic nodes: a part instance takes a contiguous range of its owner's dynamic indices, one per
// dynamic node, in the part's own order; the part lists them in its `dynamic_nodes` (fillers.h),
// which also says how many it takes, and an owner names the part's range with
// kit::part_range<&Owner::part>. An index outside every range stops with a message carrying it.
//
// Tree indices: an owner lays the part's fragment into its tree with kit::part<&Owner::part>()
// (tree_builder.h); kit::init_embedded<&Owner::part>(owner, record) then passes the part the
// indices of its root and first child that the builder gave them, so no owner writes them.
//
// Item queries: a part-local item index is 0 for the part's root node and i - first_child + 1 for
// the owner's node i among the part's children.
#pragma once

#include <span>

#include "runtime/tree/tree_builder.h"
#include "runtime/tree/walk.h"
#include "ui/kit/registrations.h"

namespace ui::kit {

// The part side of <Part>::init: its block (self reference and context once, the indices always),
// the part's registrations, then the release of the part handle (also when a stop unwinds).
template <class Part, class Registrations>
void init_part(InstanceHandle part_handle, ContextRef context, u32 tree_index, u32 first_child,
               Registrations&& registrations) {
  Part& part = part_handle.as<Part>();
  tree::init_embedded_part(part.self_ref, part_handle.header(), part_handle.data(), std::move(context), tree_index,
                           first_child);
  registrations(Install(part_handle), part);
}

// The strong part handle: the owner's header with the part's address (strong +1).
inline InstanceHandle part_handle(const InstanceHandle& owner, void* part) {
  InstanceHandle h = owner;
  return InstanceHandle::adopt(h.leak(), part);
}

// The owner side: a part handle, a clone of the owner's context (an empty context stops through
// panic::unwrap_none), then Part::init with the part's two indices in the owner's tree.
template <class Part, SelfBlock OwnerBlock>
void init_embedded(const InstanceHandle& owner, Part& part, const OwnerBlock& owner_block, u32 tree_index,
                   u32 first_child) {
  InstanceHandle handle = part_handle(owner, &part);
  ContextRef context = tree::context_of(owner_block);
  Part::init(std::move(handle), std::move(context), tree_index, first_child);
}

// The owner side for a part that the owner's tree builder placed: the indices come from where the
// builder laid the part's root and its first child, seen from the owner record's own place (a
// component's record is its tree's root; a part holding a part passes on its own offset). A part
// whose init takes no indices must be its owner's root element.
template <auto PartField, class Owner>
void init_embedded(const InstanceHandle& owner, Owner& record) {
  using Part = tree::MemberType<PartField>;
  constexpr u32 root = tree::part_root<PartField>();
  constexpr u32 first = tree::part_first_child<PartField>();
  Part& part = record.*PartField;
  if constexpr (requires { Part::init(InstanceHandle{}, ContextRef{}); }) {
    static_assert(root == 0 && first == 1, "a part whose init takes no indices is its owner's root element");
    Part::init(part_handle(owner, &part), tree::context_of(record.self_ref));
  } else {
    const u32 own = record.self_ref.own_index;
    const u32 from = record.self_ref.first_child;
    init_embedded(owner, part, record.self_ref, tree::owner_node(root, own, from), tree::owner_node(first, own, from));
  }
}

// Part-local index of an owner node that belongs to the part (first_child .. its last child).
constexpr u32 part_local_index(u32 owner_index, u32 first_child) noexcept { return owner_index - first_child + 1; }

// The tree builder, for the types' item_tree(): items by field, dynamic nodes by element, parts.
using tree::bare_item;
using tree::item;
using tree::node;
using tree::part;

}  // namespace ui::kit
