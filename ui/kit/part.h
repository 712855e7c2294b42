// The embedded-part protocol: a part lives inside its owner's record, is held through the
// owner's handle with the part's address as data, and is initialised once per owner record.
//
//   // owner side (a create, after the owner's own block is set):
//   kit::init_embedded<ConditionalTrio>(self, rec.trio, rec.self_ref, /*tree_index=*/0, 1);
//   //   strong +1 with data = &rec.trio, context +1 (none: a stop), then ConditionalTrio::init
//   // part side (inside ConditionalTrio::init):
//   kit::init_part(std::move(part), std::move(context), tree_index, first_child,
//                  [](const kit::Install& in, ConditionalTrio& p) { ...registrations... });
//   //   self reference and context set once (a second init releases the new ones), indices
//   //   always taken, registrations, then the part handle released
//
// Dynamic nodes: a part instance takes a contiguous range of its owner's dynamic indices, one per
// dynamic node, in the part's own order. kit::part_filler turns a part member into the tree
// layer's DynamicFiller for that range, so the owner's walk, span and instance queries share one
// mapping; kit::dispatch_* serve a part whose own nodes include nested parts. An index outside
// every range stops with a message carrying the index.
//
// Item queries: a part-local item index is 0 for the part's root node and i - first_child + 1 for
// the owner's node i among the part's children.
#pragma once

#include <span>

#include "runtime/tree/walk.h"
#include "ui/kit/registrations.h"

namespace ui::kit {

// The part side of <Part>::init: steps 1-4 (self reference and context once, the indices always),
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

// Part-local index of an owner node that belongs to the part (first_child .. its last child).
constexpr u32 part_local_index(u32 owner_index, u32 first_child) noexcept { return owner_index - first_child + 1; }

// --- Dynamic dispatch over part ranges --------------------------------------------------------

template <auto Member>
struct PartMember;
template <class Owner, class Part, Part Owner::*M>
struct PartMember<M> {
  static constexpr tree::DynamicFiller filler(u32 first, u32 count) { return tree::part_filler<Owner, Part, M>(first, count); }
};

// The tree layer's filler of the dynamic indices [first, first + count) that belong to the part
// at `Member`, its types read from the member.
template <auto Member>
constexpr tree::DynamicFiller part_filler(u32 first, u32 count) noexcept {
  return PartMember<Member>::filler(first, count);
}

// The filler of an index among `fillers` (tested in order); none: a stop with the index.
const tree::DynamicFiller& filler_for(std::span<const tree::DynamicFiller> fillers, u32 index);
WalkResult dispatch_walk(std::span<const tree::DynamicFiller> fillers, void* record, u32 index, u8 order,
                         TreeVisitor visitor);
DynamicSpan dispatch_span(std::span<const tree::DynamicFiller> fillers, void* record, u32 index);
void dispatch_instance(std::span<const tree::DynamicFiller> fillers, void* record, u32 index, u64 row,
                       InstanceWeak* out);

}  // namespace ui::kit
