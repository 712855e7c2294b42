// Small component types shaped like the real ones, a recording visitor and a tree harness.
//
//  - TextRow: items only, with a parent (a repeated row): 4 nodes, 4 items, a callback field.
//  - DetailRow: one text item, the instance of ListHost's conditional element.
//  - ListHost: a root-like type whose tree holds a repeater node (dynamic 0, TextRow rows) and a
//    conditional node (dynamic 1, one DetailRow); the walk maps both in place through its list of
//    dynamic nodes, each a stand-in element with its refresh.
//  - PartHost: a type embedding a Panel part that occupies items 2 and 3 and node 4 of the
//    host's tree; the host's walk delegates its one dynamic node to its own visit, which passes it
//    to the part's range.
// Every tree is built from the records' fields (tree_builder.h).
#pragma once

#include <gtest/gtest.h>

#include "platform/window/headless_window.h"
#include "platform/window/item_kind.h"
#include "platform/text/strings.h"
#include "runtime/tree/make_ops.h"
#include "runtime/tree/tree_builder.h"

namespace ui::tree_test {

inline constexpr ItemKindOps kRectKind{"rectangle", 1};
inline constexpr ItemKindOps kTextKind{"text", 2};

struct RectItem {
  f32 width = 0;
  f32 height = 0;
};
struct TextItem {
  CountedText text;
};

// --- Recording visitor ----------------------------------------------------------------------

struct Visit {
  InstanceHeader* component;
  u32 index;
  const ItemKindOps* kind;
  void* item;
  u32 strong_during;  // the component's strong count while the visitor ran
};

struct RecordingVisitor {
  memory::Vector<Visit> visits;
  u64 stop_at = ~u64{0};  // the visit (counted from 0) that answers stop_value
  WalkResult stop_value = 0;
  TreeVisitor visitor();
};

inline WalkResult record_visit(const TreeVisitor* v, const InstanceHandle* c, u32 index, ItemPointer item) {
  auto& self = *static_cast<RecordingVisitor*>(v->data);
  self.visits.push_back({c->header(), index, item.kind, item.item, c->header()->strong});
  return self.visits.size() - 1 == self.stop_at ? self.stop_value : kWalkContinue;
}
inline constexpr TreeVisitorOps kRecordingVisitorOps{&record_visit};
inline TreeVisitor RecordingVisitor::visitor() { return {this, &kRecordingVisitorOps}; }

// --- Stand-ins for a repeater and a conditional element ----------------------------------------

struct MiniRepeater {
  i64 borrow = 0;  // 0 free, -1 exclusive, > 0 shared
  u64 first_row = 0;
  u64 model_rows = 0;  // how many rows the model asks for
  memory::Vector<InstanceHandle> rows;
  u32 refreshes = 0;
};

struct MiniConditional {
  bool condition = false;
  i64 borrow = 0;
  InstanceHandle instance;
  u32 refreshes = 0;
};

// Holds a borrow counter for the length of a scope.
struct BorrowScope {
  i64& counter;
  i64 taken;
  ~BorrowScope() { counter -= taken; }
};
inline BorrowScope exclusive(i64& counter) {
  if (counter != 0) panic::already_borrowed();
  counter = -1;
  return {counter, -1};
}
inline BorrowScope shared(i64& counter) {
  if (counter < 0) panic::already_mutably_borrowed();
  ++counter;
  return {counter, 1};
}

// The forms of the two stand-ins: visit, span and instance of what they hold.
struct MiniRowsForm {
  static WalkResult visit(MiniRepeater& r, u8 order, TreeVisitor visitor);
  static DynamicSpan span(MiniRepeater& r) { return tree::repeater_span(r.borrow, r.first_row, r.rows.size()); }
  static void instance(MiniRepeater& r, u64 row, InstanceWeak* out) {
    if (row < r.first_row || row - r.first_row >= r.rows.size()) return;
    *out = r.rows[row - r.first_row].downgrade();
  }
};
struct MiniConditionalForm {
  static WalkResult visit(MiniConditional& c, u8 order, TreeVisitor visitor);
  static DynamicSpan span(MiniConditional& c) { return tree::conditional_span(c.borrow, static_cast<bool>(c.instance)); }
  static void instance(MiniConditional& c, u64 row, InstanceWeak* out) {
    if (row == 0 && c.instance) *out = c.instance.downgrade();
  }
};

// --- TextRow: items only, with a parent -------------------------------------------------------

struct TextRow {
  RectItem frame;    // item 0
  TextItem label;    // item 1
  RectItem icon;     // item 2
  TextItem caption;  // item 3
  i32 row = -1;      // stands for the row's index cell
  u32 parent_node = 0;  // the node of the parent that holds this row
  LayoutConstraints layout_h;
  LayoutConstraints layout_v;
  tree::ActionField clicked;
  ParentedSelfRefBlock self_ref;

  // frame: label (with caption), icon
  static constexpr auto item_tree() {
    return tree::item<&TextRow::frame>(kRectKind, tree::item<&TextRow::label>(kTextKind, tree::item<&TextRow::caption>(kTextKind)),
                                       tree::item<&TextRow::icon>(kRectKind));
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    const TextRow& r = self.as<TextRow>();
    return tree::layout_cells(out, r.layout_h, r.layout_v, orientation);
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static u64 row_index(InstanceRef self) { return tree::row_index_of(self.as<TextRow>().row); }
  static constexpr auto item_role = &SharedItemRole::mapped<"item 1: 12; items 0, 2: 1">;
  static constexpr auto item_actions = &SharedItemRole::mapped<"items 0, 2: 1">;
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    if ((item == 0 || item == 2) && action->kind == 0) tree::invoke_handler(self.as<TextRow>().clicked);
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 1 || kind != 12) return false;
    *out = self.as<TextRow>().label.text;
    return true;
  }
  static void parent_link(InstanceRef self, ItemWeak* out) {
    const TextRow& r = self.as<TextRow>();
    tree::follow_parent(r.self_ref, [&](void*) { return r.parent_node; }, out);
  }
};

// --- DetailRow: one text item, the generic parent link ------------------------------------

struct DetailRow {
  TextItem text;  // item 0
  ParentedSelfRefBlock self_ref;

  static constexpr auto item_tree() { return tree::item<&DetailRow::text>(kTextKind); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static constexpr auto item_role = SharedItemRole::text_root;
  static u32 holding_index(void*);  // ListHost's conditional node
};

// --- ListHost: a repeater node and a conditional node, mapped in place ----------------------

struct ListHost {
  RectItem frame;  // item 0
  TextItem title;  // item 1
  MiniRepeater rows;       // node 2, dynamic index 0
  MiniConditional detail;  // node 3, dynamic index 1
  SelfRefBlock self_ref;


  static void refresh_rows(ListHost& host);
  static void refresh_detail(ListHost& host);

  using dynamic_nodes = tree::DynamicNodes<tree::ElementNode<&ListHost::rows, MiniRowsForm, &refresh_rows>,
                                           tree::ElementNode<&ListHost::detail, MiniConditionalForm, &refresh_detail>>;
  static constexpr auto item_tree() {
    return tree::item<&ListHost::frame>(kRectKind, tree::item<&ListHost::title>(kTextKind), tree::node<&ListHost::rows>(),
                                        tree::node<&ListHost::detail>());
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
};

// --- PartHost with an embedded Panel ---------------------------------------------------------

// A row shown inside the panel's conditional element; its parent is the panel part.
struct PartRow {
  TextItem text;
  ParentedSelfRefBlock self_ref;
  static constexpr auto item_tree() { return tree::item<&PartRow::text>(kTextKind); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static u32 holding_index(void* part);  // the panel's dynamic node, in its owner's tree
};

struct Panel {
  TextItem heading;  // the part's root item
  RectItem badge;    // its first child
  MiniConditional extra;  // its dynamic node (local dynamic index 0), after the badge
  SelfRefBlock self_ref;  // own index and first child in the host's tree


  static void refresh_extra(Panel& part);
  using dynamic_nodes = tree::DynamicNodes<tree::ElementNode<&Panel::extra, MiniConditionalForm, &refresh_extra>>;
  static constexpr auto item_tree() {
    return tree::item<&Panel::heading>(kTextKind, tree::item<&Panel::badge>(kRectKind), tree::node<&Panel::extra>());
  }
  static WalkResult walk_dynamic(Panel& part, u32 local, u8 order, TreeVisitor visitor) {
    return tree::walk_nodes<dynamic_nodes>(&part, local, order, visitor);
  }
  static DynamicSpan dynamic_span(Panel& part, u32 local) { return tree::span_of_nodes<dynamic_nodes>(&part, local); }
  static void dynamic_instance(Panel& part, u32 local, u64 row, InstanceWeak* out) {
    tree::instance_of_nodes<dynamic_nodes>(&part, local, row, out);
  }
  // The part's roles, relative to its own index: its root is a text, the badge a button.
  static u32 item_role(const Panel& part, u32 item) {
    if (item == part.self_ref.own_index) return 12;
    if (item == part.self_ref.first_child) return 1;
    return 0;
  }
};

struct PartHost {
  RectItem frame;  // item 0
  TextItem name;   // item 1
  Panel panel;     // items 2 and 3, node 4
  SelfRefBlock self_ref;

  using dynamic_nodes = tree::DynamicNodes<tree::PartNode<&PartHost::panel>>;
  static constexpr auto item_tree() {
    return tree::item<&PartHost::frame>(kRectKind, tree::item<&PartHost::name>(kTextKind), tree::part<&PartHost::panel>());
  }
  // The type's own visit of its dynamic nodes (the delegating form of the walk).
  static WalkResult walk_dynamic_node(void* record, u8 order, TreeVisitor visitor, u32 dynamic_index) {
    return tree::walk_nodes<dynamic_nodes>(record, dynamic_index, order, visitor);
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static u32 item_role(InstanceRef self, u32 item) {
    const PartHost& h = self.as<PartHost>();
    if (item == 1) return 12;
    return Panel::item_role(h.panel, item);
  }
};

// --- Building trees -------------------------------------------------------------------------

// A context of its own, with a headless window when asked for.
inline ContextRef make_context(bool with_window, platform::HeadlessOptions options = {}) {
  ContextRef ctx = ContextRef::make_core({});
  if (with_window) ctx.window_slot().set(platform::make_headless_window(options));
  return ctx;
}
inline platform::HeadlessWindow& headless(const ContextRef& ctx) { return platform::headless_of(ctx.window_slot().value()); }

InstanceHandle make_list_host(const ContextRef& ctx, u64 rows, bool detail);
InstanceHandle make_part_host(const ContextRef& ctx);

// A TextRow whose parent is the given weak pair, through the create steps with a parent.
InstanceHandle make_text_row(InstanceWeak parent, u32 parent_node, i32 row);

}  // namespace ui::tree_test

namespace ui::tree_test {

// Every suite checks that what its test built is gone again at the end.
class TreeTest : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(scope_.delta_allocations(), 0);
    EXPECT_EQ(scope_.delta_bytes(), 0);
  }
  memory::CounterScope scope_;
};

inline WalkResult walk(const InstanceHandle& h, u64 index, u8 order, RecordingVisitor& v) {
  return h.operations()->walk_children(h.ref(), index, order, v.visitor());
}

}  // namespace ui::tree_test
