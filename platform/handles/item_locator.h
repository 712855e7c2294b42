// ItemLocator and TreeVisitor: how a walk names one item to the window's visitor.
//
//   ItemLocator at{self.clone(), 3};                   // strong +1 while the locator lives
//   ItemPointer p = at.item_at();                      // the type's item_at: {kind, item address}
//   WalkResult r = tree_visitor::visit_item(v, self, 3, p);   // kWalkContinue: go on
//   ItemWeak w = static_tree::downgrade_ref(std::move(at));   // weak +1, strong -1, index kept
//
// A locator holds one strong count of its component for as long as it lives, so the item it
// names cannot go away under the visitor.
#pragma once

#include "platform/handles/component_ops.h"

namespace ui {

struct ItemLocator {
  InstanceHandle component;  // holds one strong count
  u32 index = 0;             // item index in the component's tree

  // The item through the component type's item_at.
  ItemPointer item_at() const { return component.operations()->item_at(component.ref(), index); }
};

// The visitor's operation table: one call per visited item.
//   visit_item(visitor copy, the walk's component handle, item index, item) -> result
struct TreeVisitorOps {
  WalkResult (*visit_item)(const TreeVisitor* visitor, const InstanceHandle* component, u32 index, ItemPointer item);
};

namespace tree_visitor {
inline WalkResult visit_item(const TreeVisitor& visitor, const InstanceHandle& component, u32 index, ItemPointer item) {
  return visitor.operations->visit_item(&visitor, &component, index, item);
}
}  // namespace tree_visitor

namespace static_tree {
// Turns a locator into a weak item reference: weak +1, and the locator's strong count released.
inline ItemWeak downgrade_ref(ItemLocator&& locator) {
  ItemWeak weak{locator.component.downgrade(), locator.index};
  locator.component.reset();
  return weak;
}
}  // namespace static_tree

}  // namespace ui
