// What fills a type's dynamic nodes, as a list of nodes: each node is an element of the record (a
// conditional slot, a repeater, a list view) with the refresh its use site calls, or an embedded
// part whose own dynamic nodes take a range of indices. The list numbers them, in the order
// given, and builds the one table that the walk, dynamic_span and dynamic_instance all read.
//
//   using dynamic_nodes = tree::DynamicNodes<
//       tree::ElementNode<&Host::rows, RowsForm, &Host::refresh_rows>,     // index 0
//       tree::PartNode<&Host::panel>>;                                     // 1 .. 1 + the panel's count
//   static_assert(Host::dynamic_nodes::count == 1 + Panel::dynamic_nodes::count);
//   Host::dynamic_nodes::first_of<&Host::panel>() == 1;   // where the builder places its nodes
//
// An element node runs, for each of the three operations, its refresh and then its form's visit,
// span or instance (refresh-then-visit, refresh-then-span, refresh-then-instance); the three
// refreshes may be three copies of one refresh (one per call site) or the same one. A refresh is
//   void(Element*, void* owner)            a conditional site's refresh,
//   void(Element*, void* const* owner)     a repeater site's refresh (a word holding the owner),
//   void(Owner&)                           the owner's own step (a list view with its cells).
// A form supplies, over its element type E:
//   static WalkResult visit(E&, u8 order, TreeVisitor);
//   static DynamicSpan span(E&);
//   static void instance(E&, u64 row, InstanceWeak* out);   // writes the row's instance
// The instance operation of every node writes `out` only when the element has an instance for the
// row (the new reference taken before the one `out` held is released); a row outside the
// element's instances leaves `out` holding what it held.
//
// A part node serves the part's range through the part's own dynamic functions
//   static WalkResult walk_dynamic(P&, u32 local, u8 order, TreeVisitor);
//   static DynamicSpan dynamic_span(P&, u32 local);
//   static void dynamic_instance(P&, u32 local, u64 row, InstanceWeak* out);
// and the part says how many indices it takes in `P::dynamic_nodes::count`.
#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "runtime/tree/members.h"
#include "runtime/tree/walk.h"

namespace ui::tree {

// Runs a refresh of one of the three accepted forms on an element of `owner`.
template <auto Refresh, class Element, class Owner>
void run_refresh(Element& element, Owner& owner) {
  using R = decltype(Refresh);
  if constexpr (std::is_same_v<R, void (*)(Element*, void*)>) {
    Refresh(&element, &owner);
  } else if constexpr (std::is_same_v<R, void (*)(Element*, void* const*)>) {
    void* const word = &owner;
    Refresh(&element, &word);
  } else {
    static_assert(std::is_same_v<R, void (*)(Owner&)>, "a refresh takes (element, owner), (element, owner word) or (owner)");
    Refresh(owner);
  }
}

template <auto Element, class Form, auto WalkRefresh, auto SpanRefresh = WalkRefresh, auto InstanceRefresh = SpanRefresh>
struct ElementNode {
  using Owner = MemberClass<Element>;
  static constexpr MemberKey key = key_of<Element>;
  static constexpr u32 count = 1;
  static constexpr bool part_range = false;

  static WalkResult walk(void* record, u32, u8 order, TreeVisitor visitor) {
    Owner& owner = *static_cast<Owner*>(record);
    run_refresh<WalkRefresh>(owner.*Element, owner);
    return Form::visit(owner.*Element, order, visitor);
  }
  static DynamicSpan span(void* record, u32) {
    Owner& owner = *static_cast<Owner*>(record);
    run_refresh<SpanRefresh>(owner.*Element, owner);
    return Form::span(owner.*Element);
  }
  static void instance(void* record, u32, u64 row, InstanceWeak* out) {
    Owner& owner = *static_cast<Owner*>(record);
    run_refresh<InstanceRefresh>(owner.*Element, owner);
    Form::instance(owner.*Element, row, out);
  }
};

template <auto PartMember>
struct PartNode {
  using Owner = MemberClass<PartMember>;
  using Part = MemberType<PartMember>;
  static constexpr MemberKey key = key_of<PartMember>;
  static constexpr u32 count = Part::dynamic_nodes::count;
  static constexpr bool part_range = true;

  static WalkResult walk(void* record, u32 local, u8 order, TreeVisitor visitor) {
    return Part::walk_dynamic(static_cast<Owner*>(record)->*PartMember, local, order, visitor);
  }
  static DynamicSpan span(void* record, u32 local) {
    return Part::dynamic_span(static_cast<Owner*>(record)->*PartMember, local);
  }
  static void instance(void* record, u32 local, u64 row, InstanceWeak* out) {
    Part::dynamic_instance(static_cast<Owner*>(record)->*PartMember, local, row, out);
  }
};

template <class N>
concept PartRange = requires { N::part_range; } && N::part_range;

template <class... Nodes>
struct DynamicNodes {
  static constexpr u32 count = (0 + ... + Nodes::count);
  static constexpr bool any_part_range = (false || ... || PartRange<Nodes>);
  static constexpr bool all_part_ranges = sizeof...(Nodes) != 0 && (true && ... && PartRange<Nodes>);

  // The table of the type: one filler per node, their ranges consecutive from 0.
  static constexpr std::array<DynamicFiller, sizeof...(Nodes)> table = [] {
    std::array<DynamicFiller, sizeof...(Nodes)> t{};
    u32 first = 0;
    usize k = 0;
    ((t[k++] = DynamicFiller{first, Nodes::count, &Nodes::walk, &Nodes::span, &Nodes::instance}, first += Nodes::count),
     ...);
    return t;
  }();

  // The first dynamic index of the node of member M; a member that is not one of the nodes does
  // not compile.
  template <auto M>
  static consteval u32 first_of() {
    return first_of(key_of<M>);
  }
  static consteval u32 first_of(MemberKey key) {
    const MemberKey keys[] = {Nodes::key..., MemberKey{}};
    const u32 counts[] = {Nodes::count..., 0};
    u32 first = 0;
    for (usize k = 0; k < sizeof...(Nodes); ++k) {
      if (keys[k] == key) return first;
      first += counts[k];
    }
    throw "not one of the type's dynamic nodes";  // a compile-time error
  }
};

// The filler of a local index among a part's own nodes (ranges tested in ascending order); an
// index outside every range stops with a message carrying the index.
template <class Nodes>
const DynamicFiller& filler_in(u32 local) {
  for (const DynamicFiller& f : Nodes::table)
    if (local >= f.first && local - f.first < f.count) return f;
  unknown_dynamic_index(local);
}

// A part's three dynamic functions over its node list, for the part to define them with.
template <class Nodes>
WalkResult walk_nodes(void* part, u32 local, u8 order, TreeVisitor visitor) {
  const DynamicFiller& f = filler_in<Nodes>(local);
  return f.walk(part, local - f.first, order, visitor);
}
template <class Nodes>
DynamicSpan span_of_nodes(void* part, u32 local) {
  const DynamicFiller& f = filler_in<Nodes>(local);
  return f.span(part, local - f.first);
}
template <class Nodes>
void instance_of_nodes(void* part, u32 local, u64 row, InstanceWeak* out) {
  const DynamicFiller& f = filler_in<Nodes>(local);
  f.instance(part, local - f.first, row, out);
}

}  // namespace ui::tree
