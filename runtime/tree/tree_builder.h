// The compile-time builder of a type's static item tree and item table. A type (or an embedded
// part) names its items by their fields and nests them; the builder numbers the nodes, computes
// the child ranges, numbers the items and writes the item table with the fields' offsets.
//
//   struct Host {
//     Cells4ArraysRecord frame;  Cells10StringRecord title;  ConditionalSlot detail;  Panel panel;
//     ...
//     static constexpr auto item_tree() {                        // a function: Host is complete
//       return tree::item<&Host::frame>(kRectangleKind,          // node 0, item 0
//                                       tree::item<&Host::title>(kTextKind),   // node 1, item 1
//                                       tree::node<&Host::detail>(),           // node 2, dynamic
//                                       tree::part<&Host::panel>());           // node 3: the panel's root
//     }
//   };
//   tree::nodes_of<Host>();                  // std::array<TreeNode, 3 + the panel's nodes>
//   tree::entries_of<Host>();                // {kind, offset} per item, offsets within Host
//   tree::local_node<&Host::detail>() == 2;  // the node of a member in its record's own tree
//   tree::part_root<&Host::panel>() == 3;    // where the panel's root lies in Host's tree
//   tree::bare_item(kEmptyItemKind, ...)      // an item without a field (a spacer, a plain row)
//
// Layout: node 0 is the root; the children of a node take consecutive indices, allocated when
// the node is laid out, and each child's own descendants follow before the next child's, so every
// node's descendants form one block after its children. An embedded part's fragment therefore
// keeps, inside its owner, the shape it has on its own: its node with part-local index L (L >= 1)
// is the owner's node first_child + L - 1. A node without children gets the next free index as
// its first child. Items are numbered in node order, and the table lists them in that order.
//
// A dynamic node names its element (a conditional slot, a repeater, a list view); its dynamic
// index comes from the record's `dynamic_nodes` list (fillers.h). A part's fragment comes from the
// part's own `item_tree()`, its offsets rebased onto the part's field and its dynamic indices onto
// the part's range in the owner's list.
#pragma once

#include <array>

#include "platform/handles/item_table.h"
#include "runtime/tree/members.h"

namespace ui::tree {

// One node of a fragment, in preorder (a node, then its subtree).
struct BuildNode {
  bool dynamic = false;
  u32 children = 0;      // direct children (item nodes)
  u32 size = 1;          // nodes of the subtree, this one included
  u64 offset = 0;        // item: offset of its record inside the outermost record
  const ItemKindOps* kind = nullptr;
  u32 dynamic_index = 0;  // dynamic: the index in the outermost record's numbering
  MemberKey key{};   // the field (item) or element (dynamic) within its own record
  MemberKey part{};  // the part field of the outermost record it came through; empty: its own
  bool part_root = false;    // the root node of that part's fragment
};

template <usize N>
struct Fragment {
  std::array<BuildNode, N> nodes{};
  static constexpr usize size = N;
};

// An item at field F of its record, with its children.
template <auto F, usize... K>
consteval Fragment<1 + (0 + ... + K)> item(const ItemKindOps& kind, const Fragment<K>&... children) {
  Fragment<1 + (0 + ... + K)> out;
  out.nodes[0] = BuildNode{false, sizeof...(K), 1 + (0 + ... + K), offset_of<F>(), &kind, 0, key_of<F>, {}, false};
  usize at = 1;
  [[maybe_unused]] auto append = [&](const auto& child) {
    for (const BuildNode& n : child.nodes) out.nodes[at++] = n;
  };
  (append(children), ...);
  return out;
}

// An item that has no record of its own (a spacer, a row that only places its children): its
// table entry names the kind at offset 0, so the kind must be one that reads nothing there.
template <usize... K>
consteval Fragment<1 + (0 + ... + K)> bare_item(const ItemKindOps& kind, const Fragment<K>&... children) {
  Fragment<1 + (0 + ... + K)> out;
  out.nodes[0] = BuildNode{false, sizeof...(K), 1 + (0 + ... + K), 0, &kind, 0, MemberKey{}, {}, false};
  usize at = 1;
  [[maybe_unused]] auto append = [&](const auto& child) {
    for (const BuildNode& n : child.nodes) out.nodes[at++] = n;
  };
  (append(children), ...);
  return out;
}

// A dynamic node filled by the element E of the record (one of the record's `dynamic_nodes`).
template <auto E>
consteval Fragment<1> node() {
  using C = MemberClass<E>;
  Fragment<1> out;
  out.nodes[0] = BuildNode{true, 0, 1, 0, nullptr, C::dynamic_nodes::template first_of<E>(), key_of<E>, {}, false};
  return out;
}

// The fragment of the part at field P, placed into the record that holds it.
template <auto P>
consteval auto part() {
  using Owner = MemberClass<P>;
  using Part = MemberType<P>;
  constexpr auto own = Part::item_tree();
  auto out = own;
  u32 base = 0;
  if constexpr (requires { Part::dynamic_nodes::count; }) {
    if constexpr (Part::dynamic_nodes::count != 0) base = Owner::dynamic_nodes::template first_of<P>();
  }
  for (BuildNode& n : out.nodes) {
    n.offset += offset_of<P>();
    n.dynamic_index += n.dynamic ? base : 0;
    n.part = key_of<P>;
    n.part_root = false;
  }
  out.nodes[0].part_root = true;
  return out;
}

// --- Layout ---------------------------------------------------------------------------------------

template <usize N, usize M>
struct Layout {
  std::array<TreeNode, N> nodes{};
  std::array<ItemTableEntry, M> entries{};
  std::array<MemberKey, N> keys{};
  std::array<MemberKey, N> parts{};
  std::array<bool, N> part_roots{};
};

template <usize N>
consteval usize item_nodes_in(const Fragment<N>& f) {
  usize m = 0;
  for (const BuildNode& n : f.nodes) m += n.dynamic ? 0 : 1;
  return m;
}

namespace build {
// Places the children of the item at preorder position p (already at index[p]) and then lays out
// each child in turn.
template <usize N>
consteval void place_children(const Fragment<N>& f, usize p, std::array<u32, N>& index, std::array<u32, N>& first,
                              u32& next) {
  const BuildNode& n = f.nodes[p];
  first[p] = next;
  next += n.children;
  usize child = p + 1;
  for (u32 k = 0; k < n.children; ++k) {
    index[child] = first[p] + k;
    child += f.nodes[child].size;
  }
  child = p + 1;
  for (u32 k = 0; k < n.children; ++k) {
    if (!f.nodes[child].dynamic) place_children(f, child, index, first, next);
    child += f.nodes[child].size;
  }
}
}  // namespace build

template <usize M, usize N>
consteval Layout<N, M> lay_out(const Fragment<N>& f) {
  if (f.nodes[0].dynamic) throw "the root of a tree is an item";
  std::array<u32, N> index{};
  std::array<u32, N> first{};
  u32 next = 1;
  index[0] = 0;
  build::place_children(f, 0, index, first, next);
  Layout<N, M> out;
  std::array<usize, N> at{};  // preorder position of each node index
  for (usize p = 0; p < N; ++p) at[index[p]] = p;
  u32 items = 0;
  for (usize i = 0; i < N; ++i) {
    const BuildNode& n = f.nodes[at[i]];
    out.keys[i] = n.key;
    out.parts[i] = n.part;
    out.part_roots[i] = n.part_root;
    if (n.dynamic) {
      out.nodes[i] = TreeNode::dynamic(n.dynamic_index);
    } else {
      out.nodes[i] = TreeNode::item(n.children, first[at[i]], items);
      out.entries[items++] = ItemTableEntry{n.kind, n.offset};
    }
  }
  return out;
}

// The laid-out tree of a type that builds it.
template <class C>
concept BuildsTree = requires { C::item_tree(); };

// The layout with its keys serves the compile-time questions below; only the nodes and the item
// table exist at run time.
template <class C>
struct BuiltTree {
  static constexpr auto fragment = C::item_tree();
  static constexpr auto layout = lay_out<item_nodes_in(fragment)>(fragment);
  static constexpr auto nodes = layout.nodes;
  static constexpr auto entries = layout.entries;
};

// The static tree and the item table of C: built, or written out by the type (`tree` and
// `item_entries()`).
template <class C>
constexpr const auto& nodes_of() noexcept {
  if constexpr (BuildsTree<C>) {
    return BuiltTree<C>::nodes;
  } else {
    return C::tree;
  }
}
template <class C>
constexpr auto entries_of() noexcept {
  if constexpr (BuildsTree<C>) {
    return BuiltTree<C>::entries;
  } else {
    return C::item_entries();
  }
}

// --- Asking the builder where a member lies -------------------------------------------------------

template <class C>
consteval u32 find_node(MemberKey key, MemberKey part, bool part_root) {
  const auto& l = BuiltTree<C>::layout;
  for (u32 i = 0; i < l.nodes.size(); ++i)
    if (l.parts[i] == part && (part_root ? l.part_roots[i] : l.keys[i] == key)) return i;
  throw "the member is not a node of the record's tree";  // a compile-time error
}

// The node of member M (an item or a dynamic node) in the tree of its own record: for a part, its
// part-local index (0 the part's root, its children from 1).
template <auto M>
consteval u32 local_node() {
  return find_node<MemberClass<M>>(key_of<M>, MemberKey{}, false);
}

// The node of the root of the part at field P, and the first child of that root, in the tree of
// the record that holds the part.
template <auto P>
consteval u32 part_root() {
  return find_node<MemberClass<P>>(MemberKey{}, key_of<P>, true);
}
template <auto P>
consteval u32 part_first_child() {
  return BuiltTree<MemberClass<P>>::layout.nodes[part_root<P>()].first_child;
}

// A record's own node L seen from the owner tree it is laid into: the record's root is the owner's
// node own_index, its other nodes follow from first_child.
constexpr u32 owner_node(u32 local, u32 own_index, u32 first_child) noexcept {
  return local == 0 ? own_index : first_child + local - 1;
}

}  // namespace ui::tree
