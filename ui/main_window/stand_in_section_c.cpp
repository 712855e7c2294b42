// Stand-ins of the list page (RootSectionC) until its own watches and row type land: the four
// self handlers are installed as the start-up requires but act on nothing; a row holds its index
// and data and nothing else (no bindings), measures as the kit's constant and lies at zero.
#include "ui/main_window/root_sections.h"

namespace ui {
namespace {
void nothing_watched(InstanceHandle) {}
}  // namespace

void RootSectionC::set_self_handler_1(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}
void RootSectionC::set_self_handler_2(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}
void RootSectionC::set_self_handler_3(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}
void RootSectionC::set_self_handler_4(SelfHandlerField* field, InstanceWeak section, u32 flags) {
  self_handlers::set(field, &nothing_watched, std::move(section), flags);
}

namespace stand_in {

u32 RepeatedRow11::holding_index(void* section) { return kit::holding_index<&RootSectionC::repeater_1>(section); }

Result<InstanceHandle> RepeatedRow11::create(InstanceWeak parent) {
  return kit::create<RepeatedRow11, RootSectionC>(std::move(parent), [](const kit::Install&, RepeatedRow11&) {});
}

void RepeatedRow11::update_row(void* record, i32 row, RowValue&& value) {
  RepeatedRow11& r = *static_cast<RepeatedRow11*>(record);
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  r.row_index.set(row);
  r.row_data.set(std::move(value));
}

LayoutConstraints* RepeatedRow11::layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
  *out = kit::constant_constraints(self.as<RepeatedRow11>());
  return out;
}

ItemRect* RepeatedRow11::item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

}  // namespace stand_in
}  // namespace ui
