#include "ui/components/menu/component_type01.h"

namespace ui {

static_assert(tree::matches_row<ComponentType01>("ComponentType01"));

InstanceHandle ComponentType01::make_counted(ComponentType01&& built) {
  return ui::make_counted(std::move(built), &kit::ops_of<ComponentType01>);
}

void ComponentType01::set_handler(CallbackField<void()>& activated, HandlerRecord<void()> handler) {
  callbacks::set_handler(activated, std::move(handler));
}

// One constant value for either orientation, after the window and the self reference are checked.
LayoutConstraints* ComponentType01::layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
  *out = kit::constant_constraints(self.as<ComponentType01>());
  return out;
}


}  // namespace ui
