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
  static Part& of(void* owner) noexcept { return static_cast<Owner*>(owner)->*M; }
  static WalkResult walk(void* owner, u32 local, u8 order, TreeVisitor visitor) {
    return Part::walk_dynamic(of(owner), local, order, visitor);
  }
  static DynamicSpan span(void* owner, u32 local) { return Part::dynamic_span(of(owner), local); }
  static void instance(void* owner, u32 local, u64 row, InstanceWeak* out) {
    Part::dynamic_instance(of(owner), local, row, out);
  }
};

// The filler of the dynamic indices [first, first + count) that belong to the part at `Member`.
template <auto Member>
constexpr tree::DynamicFiller part_filler(u32 first, u32 count) noexcept {
  using M = PartMember<Member>;
  return {first, count, &M::walk, &M::span, &M::instance};
}

inline const tree::DynamicFiller& filler_for(std::span<const tree::DynamicFiller> fillers, u32 index) {
  for (const tree::DynamicFiller& f : fillers)
    if (index >= f.first && index - f.first < f.count) return f;
  tree::unknown_dynamic_index(index);
}

inline WalkResult dispatch_walk(std::span<const tree::DynamicFiller> fillers, void* record, u32 index, u8 order,
                                TreeVisitor visitor) {
  const tree::DynamicFiller& f = filler_for(fillers, index);
  return f.walk(record, index - f.first, order, visitor);
}
inline DynamicSpan dispatch_span(std::span<const tree::DynamicFiller> fillers, void* record, u32 index) {
  const tree::DynamicFiller& f = filler_for(fillers, index);
  return f.span(record, index - f.first);
}
inline void dispatch_instance(std::span<const tree::DynamicFiller> fillers, void* record, u32 index, u64 row,
                              InstanceWeak* out) {
  const tree::DynamicFiller& f = filler_for(fillers, index);
  f.instance(record, index - f.first, row, out);
}

}  // namespace ui::kit
