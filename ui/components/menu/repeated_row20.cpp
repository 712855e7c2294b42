#include "ui/components/menu/repeated_row20.h"

#include <cmath>

namespace ui {

static_assert(tree::matches_row<RepeatedRow20>("RepeatedRow20"));

namespace {
using Row = RepeatedRow20;

// The larger of two values, a NaN operand ignored (the first read wins a tie).
f32 larger(f32 a, f32 b) {
  if (std::isnan(b)) return a;
  if (std::isnan(a)) return b;
  return b > a ? b : a;
}

// The zero sizes ask the window and the row's own reference first, and stop as those do.
f32 zero_size(Row& r) {
  const WindowPort port = kit::window_of(r.self_ref);
  const InstanceHandle me = tree::upgrade_self(r.self_ref);
  return 0.0f;
}

// (owner extent - own extent) x a; the owner gone counts as 0.
template <auto OwnerExtent, auto OwnExtent>
f32 placement(Row& r) {
  const f64 owner = kit::from_owner<Popup16>(r.self_ref, 0.0, [](Popup16& p) { return f64{(p.root.*OwnerExtent).get()}; });
  return static_cast<f32>((owner - f64{(r.*OwnExtent).get()}) * Row::kPlacement);
}
}  // namespace

Result<InstanceHandle> RepeatedRow20::create(InstanceWeak parent) {
  return kit::create<Row, Popup16>(std::move(parent), [](const kit::Install& in, Row& r) {
    in.handler(r.root_item.callback, &handler_01);
    in.bind(r.root_item.enabled, &bind_01);
    in.bind(r.height, &bind_02);
    in.bind(r.root_item.detail, &bind_03);
    in.bind(r.height_a, &bind_04);
    in.bind(r.width_a, &bind_05);
    in.bind(r.height_b, &bind_06);
    in.bind(r.width_b, &bind_07);
    in.bind(r.width, &bind_08);
    in.bind(r.x, &bind_09);
    in.bind(r.y, &bind_10);
  });
}

void RepeatedRow20::update_row(void* record, i32 row, StringImageRecord&& value) {
  Row& r = *static_cast<Row*>(record);
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  PropertyCell<i32>::set_i32(&r.row_index, row);
  PropertyCell<StringImageRecord>::set_string_image_record(&r.row_data, std::move(value));
}

// The window chose this row: a copy of its entry goes to the popup's activated callback, whatever
// the entry's flags. Nothing else of the popup is touched here (no close request, no submenu, the
// highlight and the hover flag as they are): those belong to the popup's own activation.
void RepeatedRow20::handler_01(InstanceHandle self) {
  Row& r = self.as<Row>();
  const kit::OwnerRef<Popup16> owner = kit::owner<Popup16>(r.self_ref);
  if (!owner) return;
  const StringImageRecord entry = r.row_data.get();
  callbacks::invoke(owner->activated, entry);
}

bool RepeatedRow20::bind_01(InstanceHandle self) { return menu_entry::enabled(self.as<Row>().row_data.get()); }

f32 RepeatedRow20::bind_02(InstanceHandle self) {
  Row& r = self.as<Row>();
  const f32 a = r.height_a.get();
  return larger(a, r.height_b.get());
}

StringWithTwoScalars RepeatedRow20::bind_03(InstanceHandle self) { return self.as<Row>().row_data.get().extra; }

f32 RepeatedRow20::bind_04(InstanceHandle self) { return zero_size(self.as<Row>()); }
f32 RepeatedRow20::bind_05(InstanceHandle self) { return zero_size(self.as<Row>()); }
f32 RepeatedRow20::bind_06(InstanceHandle self) { return zero_size(self.as<Row>()); }
f32 RepeatedRow20::bind_07(InstanceHandle self) { return zero_size(self.as<Row>()); }

f32 RepeatedRow20::bind_08(InstanceHandle self) {
  Row& r = self.as<Row>();
  const f32 a = r.width_a.get();
  return larger(a, r.width_b.get());
}

f32 RepeatedRow20::bind_09(InstanceHandle self) { return placement<&Cells15ImageRecord::width, &Row::width>(self.as<Row>()); }
f32 RepeatedRow20::bind_10(InstanceHandle self) { return placement<&Cells15ImageRecord::height, &Row::height>(self.as<Row>()); }

LayoutConstraints* RepeatedRow20::layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
  zero_size(self.as<Row>());
  *out = {kit::kBaseConstraints.max, kit::kBaseConstraints.max_percent, 0, 0, 0, 0};
  return out;
}

}  // namespace ui
