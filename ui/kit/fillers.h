// The dynamic-node fillers of the generated types: one per form of dynamic node, each named by the
// owner's member it fills and the refresh copies its use sites call.
//
//   using dynamic_nodes = kit::DynamicNodes<
//       kit::slot<&Trio::icon_slot, IfPart02, &Trio::refresh_if_9, &Trio::refresh_if_2,
//                        &Trio::refresh_if_6>,                 // 0: walk, span, instance refreshes
//       kit::rows<&Host::rows, HostRow, &Host::refresh_repeater_1>,     // 1: one refresh for all
//       kit::list_view_rows<&Table::row_list, ListViewRow, &Table::refresh_list_view_3,
//                      &Table::refresh_list_view_2, &Table::refresh_list_view_1>,
//       kit::part_range<&Host::trio>>;        // the trio's own three indices, rebased
//
// Each runs its refresh, then the slot's or repeater's visit, span or instance:
//  - slot: conditional::visit_conditional<Cond>, conditional::span, and the instance of
//    row 0 (nothing written for any other row, or without an instance);
//  - rows and list_view_rows: repeater::visit_repeater<Row>, repeater::repeater_span and the
//    instance of the model row (nothing written outside the entries); a list view differs only in
//    its refresh, which the owner writes as void(Owner&) since it passes the viewport's cells;
//  - part_range: the part's own walk_dynamic, dynamic_span and dynamic_instance with the index
//    rebased to the part's range, whose length the part exports in its own dynamic_nodes.
// dynamic_instance replaces the out reference only when the slot or repeater has an instance for
// the row asked for; any other row leaves the caller's reference as it was.
#pragma once

#include "runtime/conditional/conditional_slot.h"
#include "runtime/repeater/visit.h"
#include "runtime/tree/fillers.h"

namespace ui::kit {

template <class Cond>
struct ConditionalForm {
  static WalkResult visit(ConditionalSlot& slot, u8 order, TreeVisitor visitor) {
    return conditional::visit_conditional<Cond>(&slot, order, visitor);
  }
  static DynamicSpan span(ConditionalSlot& slot) { return conditional::span(slot); }
  static void instance(ConditionalSlot& slot, u64 row, InstanceWeak* out) { conditional::write_instance(&slot, row, out); }
};

template <class Row>
struct RepeaterForm {
  static WalkResult visit(RowRepeater& r, u8 order, TreeVisitor visitor) {
    return repeater::visit_repeater<Row>(&r, order, visitor);
  }
  static DynamicSpan span(RowRepeater& r) { return repeater::repeater_span(r); }
  static void instance(RowRepeater& r, u64 row, InstanceWeak* out) { repeater::repeater_instance(r, row, out); }
};

template <auto Slot, class Cond, auto WalkRefresh, auto SpanRefresh = WalkRefresh, auto InstanceRefresh = SpanRefresh>
using slot = tree::ElementNode<Slot, ConditionalForm<Cond>, WalkRefresh, SpanRefresh, InstanceRefresh>;

template <auto Repeater, class Row, auto WalkRefresh, auto SpanRefresh = WalkRefresh, auto InstanceRefresh = SpanRefresh>
using rows = tree::ElementNode<Repeater, RepeaterForm<Row>, WalkRefresh, SpanRefresh, InstanceRefresh>;

template <auto ListView, class Row, auto WalkRefresh, auto SpanRefresh = WalkRefresh, auto InstanceRefresh = SpanRefresh>
using list_view_rows = tree::ElementNode<ListView, RepeaterForm<Row>, WalkRefresh, SpanRefresh, InstanceRefresh>;

template <auto Part>
using part_range = tree::PartNode<Part>;

template <class... Nodes>
using DynamicNodes = tree::DynamicNodes<Nodes...>;

// A part's walk_dynamic, dynamic_span and dynamic_instance over its own list: an index outside
// every range stops with a message carrying the index.
template <class Part>
WalkResult walk_part(Part& part, u32 local, u8 order, TreeVisitor visitor) {
  return tree::walk_nodes<typename Part::dynamic_nodes>(&part, local, order, visitor);
}
template <class Part>
DynamicSpan span_of_part(Part& part, u32 local) {
  return tree::span_of_nodes<typename Part::dynamic_nodes>(&part, local);
}
template <class Part>
void instance_of_part(Part& part, u32 local, u64 row, InstanceWeak* out) {
  tree::instance_of_nodes<typename Part::dynamic_nodes>(&part, local, row, out);
}

// A type whose row says it walks its dynamic nodes itself, with its own span and instance members:
// the three members over its own list, taken by deriving from this (the ops table and the row
// check find them by name through the base):
//   struct Popup : kit::OwnDynamicNodes<Popup> { ...; using dynamic_nodes = kit::DynamicNodes<...>; };
// A type that walks its nodes itself but maps span and instance takes the walk alone:
//   static constexpr auto walk_dynamic_node = &kit::OwnDynamicNodes<Row>::walk_dynamic_node;
// The bodies read T::dynamic_nodes where they are used, so T is complete by then. The base is
// empty and adds nothing to the record's size.
template <class T>
struct OwnDynamicNodes {
  static WalkResult walk_dynamic_node(void* record, u8 order, TreeVisitor visitor, u32 dynamic_index) {
    return tree::walk_nodes<typename T::dynamic_nodes>(record, dynamic_index, order, visitor);
  }
  static DynamicSpan dynamic_span(InstanceRef self, u32 dynamic_index) {
    return tree::span_of_nodes<typename T::dynamic_nodes>(self.data, dynamic_index);
  }
  static void dynamic_instance(InstanceRef self, u32 dynamic_index, u64 row, InstanceWeak* out) {
    tree::instance_of_nodes<typename T::dynamic_nodes>(self.data, dynamic_index, row, out);
  }
};

// The same three members in the part form (walk_dynamic, dynamic_span, dynamic_instance over the
// record and a local index), for a part or an inline page whose owner's operations serve its
// range: walk_part, span_of_part and instance_of_part over its own list, taken by deriving:
//   struct Panel : kit::PartDynamicNodes<Panel> { ...; using dynamic_nodes = kit::DynamicNodes<...>; };
// As above, the bodies read T::dynamic_nodes only where they are used, and the base is empty.
template <class T>
struct PartDynamicNodes {
  static WalkResult walk_dynamic(T& p, u32 local, u8 order, TreeVisitor visitor) {
    return walk_part(p, local, order, visitor);
  }
  static DynamicSpan dynamic_span(T& p, u32 local) { return span_of_part(p, local); }
  static void dynamic_instance(T& p, u32 local, u64 row, InstanceWeak* out) { instance_of_part(p, local, row, out); }
};

// Whether a type or part has dynamic nodes of its own list, and how many.
template <class C>
inline constexpr u32 dynamic_count = [] {
  if constexpr (requires { C::dynamic_nodes::count; }) {
    return C::dynamic_nodes::count;
  } else {
    return u32{0};
  }
}();

}  // namespace ui::kit
