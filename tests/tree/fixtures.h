// Small component types shaped like the real ones, a recording visitor and a tree harness.
//
//  - TextRow: items only, with a parent (a repeated row): 4 nodes, 4 items, a callback field.
//  - DetailRow: one text item, the instance of ListHost's conditional element.
//  - ListHost: a root-like type whose tree holds a repeater node (dynamic 0, TextRow rows) and a
//    conditional node (dynamic 1, one DetailRow); the walk maps both in place.
//  - PartHost: a type embedding a Panel part that occupies items 2 and 3 and node 4 of the
//    host's tree; the host's walk delegates its one dynamic node to the part's dynamic visit.
#pragma once

#include <gtest/gtest.h>

#include "platform/window/headless_window.h"
#include "platform/window/item_kind.h"
#include "platform/text/strings.h"
#include "runtime/tree/make_ops.h"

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

  static constexpr std::array<TreeNode, 4> tree{
      TreeNode::item(2, 1, 0), TreeNode::item(1, 3, 1), TreeNode::item(0, 0, 2), TreeNode::item(0, 0, 3)};
  static constexpr std::array<ItemTableEntry, 4> item_entries() {
    return {{{&kRectKind, offsetof(TextRow, frame)},
             {&kTextKind, offsetof(TextRow, label)},
             {&kRectKind, offsetof(TextRow, icon)},
             {&kTextKind, offsetof(TextRow, caption)}}};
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

  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 0, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kTextKind, offsetof(DetailRow, text)}}}; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static constexpr auto item_role = SharedItemRole::text_root;
  static u32 holding_index(void*) { return 3; }  // ListHost's conditional node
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
  static WalkResult walk_rows(void* record, u32 local, u8 order, TreeVisitor visitor);
  static DynamicSpan span_rows(void* record, u32 local);
  static void instance_rows(void* record, u32 local, u64 row, InstanceWeak* out);
  static WalkResult walk_detail(void* record, u32 local, u8 order, TreeVisitor visitor);
  static DynamicSpan span_detail(void* record, u32 local);
  static void instance_detail(void* record, u32 local, u64 row, InstanceWeak* out);

  static constexpr std::array<TreeNode, 4> tree{
      TreeNode::item(3, 1, 0), TreeNode::item(0, 0, 1), TreeNode::dynamic(0), TreeNode::dynamic(1)};
  static constexpr std::array<ItemTableEntry, 2> item_entries() {
    return {{{&kRectKind, offsetof(ListHost, frame)}, {&kTextKind, offsetof(ListHost, title)}}};
  }
  static constexpr std::array<tree::DynamicFiller, 2> dynamic_fillers{
      {{0, 1, &walk_rows, &span_rows, &instance_rows}, {1, 1, &walk_detail, &span_detail, &instance_detail}}};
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
  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 0, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kTextKind, offsetof(PartRow, text)}}}; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = LayoutConstraints::DEFAULT;
    return out;
  }
  static constexpr auto item_rect = &SharedComponentOps::zero_rect;
  static u32 holding_index(void* part);  // the panel's first child + 1: its dynamic node
};

struct Panel {
  TextItem heading;  // the part's root item
  RectItem badge;    // its first child
  MiniConditional extra;  // its dynamic node (local dynamic index 0), after the badge
  SelfRefBlock self_ref;  // own index and first child in the host's tree


  static WalkResult walk_dynamic(Panel& part, u32 local, u8 order, TreeVisitor visitor);
  static void refresh_extra(Panel& part);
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

  static constexpr std::array<TreeNode, 5> tree{TreeNode::item(2, 1, 0), TreeNode::item(0, 0, 1),
                                                TreeNode::item(2, 3, 2), TreeNode::item(0, 0, 3),
                                                TreeNode::dynamic(0)};
  static constexpr std::array<ItemTableEntry, 4> item_entries() {
    return {{{&kRectKind, offsetof(PartHost, frame)},
             {&kTextKind, offsetof(PartHost, name)},
             {&kTextKind, offsetof(PartHost, panel) + offsetof(Panel, heading)},
             {&kRectKind, offsetof(PartHost, panel) + offsetof(Panel, badge)}}};
  }
  static WalkResult walk_dynamic(void* record, u8 order, TreeVisitor visitor, u32 dynamic_index);
  static DynamicSpan dynamic_span(InstanceRef self, u32 dynamic_index);
  static void dynamic_instance(InstanceRef self, u32 dynamic_index, u64 row, InstanceWeak* out);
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
