// A small component type for the window tests, written against the ComponentOps table directly:
// its tree, item rectangles, window and parent link are data the test sets.
//
//   FakeHandle c = make_fake({TreeNode::item(2, 1, 0), TreeNode::item(0, 0, 1), TreeNode::dynamic(0)});
//   fake(c).rects[1] = {5, 6, 10, 10};      // item 1 sits at (5, 6) in its parent item
//   fake(c).window.set(w.port());           // window_port answers this window
//   fake(c).parent = {owner.downgrade(), 3};// parent_link answers owner item 3
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "platform/core/memory.h"
#include "platform/handles/component_ops.h"
#include "platform/handles/tree_node.h"
#include "platform/window/item_kind.h"
#include "platform/window/menu.h"
#include "platform/window/text_item_ops.h"
#include "platform/window/tracked_value.h"
#include "platform/window/window_port.h"

namespace ui::window_test {

inline constexpr u32 kMaxNodes = 8;

// An entry item of a menu: a label, an enabled flag, and a count of activations.
struct EntryItem {
  CountedText label;
  bool enabled = true;
  u32 activations = 0;
};
inline CountedText entry_label(void* item) { return static_cast<EntryItem*>(item)->label; }
inline bool entry_enabled(void* item) { return static_cast<EntryItem*>(item)->enabled; }
inline void entry_activate(void* item) { ++static_cast<EntryItem*>(item)->activations; }
inline constexpr MenuEntryItemOps kEntryOps{&entry_label, &entry_enabled, &entry_activate};
inline constexpr ItemKindOps kEntryKind{"menu entry", 7, &kEntryOps};
inline constexpr ItemKindOps kPlainKind{"rectangle", 1};

// A text input item: its text and a count of writes.
struct TextInputItem {
  CountedText text;
  u32 writes = 0;
};
inline CountedText input_text(void* item) { return static_cast<TextInputItem*>(item)->text; }
inline void input_set_text(void* item, CountedText text) {
  auto* t = static_cast<TextInputItem*>(item);
  t->text = std::move(text);
  ++t->writes;
}
inline constexpr TextInputItemOps kTextInputOps{&input_text, &input_set_text};
inline constexpr ItemKindOps kTextInputKind{"text input", 8, nullptr, &kTextInputOps};

struct Fake {
  std::array<TreeNode, kMaxNodes> nodes{};
  u64 node_count = 0;
  std::array<ItemRect, kMaxNodes> rects{};
  TrackedValue<f32> tracked_x;        // added to item 1's x, read with tracking
  std::array<EntryItem, kMaxNodes> entries{};
  std::array<bool, kMaxNodes> is_entry{};
  std::array<TextInputItem, kMaxNodes> inputs{};
  std::array<bool, kMaxNodes> is_input{};
  OptionalWindowPort window;          // what window_port answers
  ItemWeak parent;                    // what parent_link answers (empty: none)
};

namespace fake_ops {
inline Fake& of(InstanceRef self) { return *static_cast<Fake*>(self.data); }
inline WalkResult walk(InstanceRef, u64, u8, TreeVisitor) { return kWalkContinue; }
inline ItemPointer item_at(InstanceRef self, u32 index) {
  Fake& f = of(self);
  if (index >= f.node_count) panic::index_out_of_bounds(index, f.node_count);
  if (f.is_input[index]) return {&kTextInputKind, &f.inputs[index]};
  return f.is_entry[index] ? ItemPointer{&kEntryKind, &f.entries[index]} : ItemPointer{&kPlainKind, &f.rects[index]};
}
inline DynamicSpan dynamic_span(InstanceRef, u32) { return {0, 0}; }
inline void dynamic_instance(InstanceRef, u32, u64, InstanceWeak*) {}
inline std::pair<const void*, u64> static_tree(InstanceRef self) { return {of(self).nodes.data(), of(self).node_count}; }
inline void parent_link(InstanceRef self, ItemWeak* out) {
  if (of(self).parent.component.is_alive()) *out = ItemWeak{of(self).parent.component.clone(), of(self).parent.index};
}
inline bool query_06(InstanceRef) { return false; }
inline u64 row_index(InstanceRef) { return kNotARow; }
inline LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) { return out; }
inline ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 index) {
  Fake& f = of(self);
  *out = index < f.node_count ? f.rects[index] : ItemRect{};
  if (index == 1) out->x += f.tracked_x.read();
  return out;
}
inline u32 item_role(InstanceRef, u32) { return 0; }
inline bool item_string_property(InstanceRef, u32, u32, CountedText*) { return false; }
inline void item_action(InstanceRef, u32, const ItemAction*) {}
inline u32 item_actions(InstanceRef, u32) { return 0; }
inline u64 query_14(InstanceRef) { return 0; }
inline void window_port(InstanceRef self, bool, OptionalWindowPort* out) {
  if (const WindowPort* p = of(self).window.get()) out->set(*p);
  else out->reset();
}
}  // namespace fake_ops

inline constexpr ComponentOps kFakeOps{
    &fake_ops::walk,          &fake_ops::item_at,   &fake_ops::dynamic_span,         &fake_ops::dynamic_instance,
    &fake_ops::static_tree,   &fake_ops::parent_link, &fake_ops::query_06,           &fake_ops::row_index,
    &fake_ops::layout_constraints, &fake_ops::item_rect, &fake_ops::item_role,       &fake_ops::item_string_property,
    &fake_ops::item_action,   &fake_ops::item_actions, &fake_ops::query_14,          &fake_ops::window_port,
    &destroy_record_of<Fake>, &free_record_default};

// The table of a plain record type T that has no items and no window (for tests that need only
// a counted component around some cells).
namespace plain_ops {
inline ItemPointer item_at(InstanceRef, u32 index) { panic::index_out_of_bounds(index, 0); }
inline std::pair<const void*, u64> static_tree(InstanceRef) { return {nullptr, 0}; }
inline void parent_link(InstanceRef, ItemWeak*) {}
inline ItemRect* item_rect(ItemRect* out, InstanceRef, u32) {
  *out = {};
  return out;
}
inline void window_port(InstanceRef, bool, OptionalWindowPort* out) { out->reset(); }
}  // namespace plain_ops
template <class T>
inline constexpr ComponentOps kPlainOps{
    &fake_ops::walk,          &plain_ops::item_at,   &fake_ops::dynamic_span,         &fake_ops::dynamic_instance,
    &plain_ops::static_tree,  &plain_ops::parent_link, &fake_ops::query_06,           &fake_ops::row_index,
    &fake_ops::layout_constraints, &plain_ops::item_rect, &fake_ops::item_role,       &fake_ops::item_string_property,
    &fake_ops::item_action,   &fake_ops::item_actions, &fake_ops::query_14,          &plain_ops::window_port,
    &destroy_record_of<T>,    &free_record_default};

inline InstanceHandle make_fake(std::initializer_list<TreeNode> nodes) {
  Fake f;
  for (const TreeNode& n : nodes) f.nodes[f.node_count++] = n;
  return make_counted(std::move(f), &kFakeOps);
}
// Root with `children` item children (nodes 1..children).
inline InstanceHandle make_flat(u32 children) {
  InstanceHandle h = make_fake({TreeNode::item(children, 1, 0)});
  Fake& f = h.as<Fake>();
  for (u32 i = 1; i <= children; ++i) f.nodes[f.node_count++] = TreeNode::item(0, 0, i);
  return h;
}
inline Fake& fake(const InstanceHandle& h) { return h.as<Fake>(); }

// Checks at the end of a test that everything the test allocated was given back.
class LeakCheck : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(counters_.delta_allocations(), 0) << "live allocations left behind"; }

 private:
  memory::CounterScope counters_;
};

}  // namespace ui::window_test
