/*
 * Lays out one table row, colours it by its state and passes its pointer events to the table. The
 * list view puts in index, data and y; row_data feeds the repeater, whose cells give the
 * constraints behind the row's height and the cells' x and widths. The touch area and is_current
 * settle interaction_state, from which the background and the marker follow. A pointer event goes
 * through closure_02 and row_event to closure_14, which calls the table, while a click goes to
 * closure_07.
 */
#include "ui/parts/list_view_row.h"

#include <cmath>

#include "platform/core/memory_allocator.h"
#include "platform/window/focus.h"
#include "platform/window/metrics.h"
#include "ui/parts/list_view_sub_row.h"
#include "ui/parts/embedded03.h"

namespace ui {

static_assert(tree::matches_row<ListViewRow>("ListViewRow"));

namespace {

using R = ListViewRow;

bool near(f64 a, f64 b) { return outlined::number_equal(a, b); }

// The cells of the row, each as the row reads it, after the site's refresh: its six values
// along the row (horizontal) or its vertical information merged with the default record.
template <bool Along>
memory::Vector<LayoutConstraints> cell_items(R& r, void (*refresh)(RowRepeater*, void* const*)) {
  void* const word = &r;
  // The refresh comes before the borrow, and the borrow then spans the size and the entries, so
  // the vector has one item per entry. A row without cells gives an empty vector.
  refresh(&r.cells, &word);
  SharedBorrow shared(r.cells.borrow);
  memory::Vector<LayoutConstraints> items(r.cells.inner.entries.size());
  for (u64 i = 0; i < items.size(); ++i) {
    InstanceHeader* h = r.cells.inner.entries[i].instance;
    if (h == nullptr) panic::with_static_message("a row's cell entry without an instance");
    ListViewSubRow& cell = *static_cast<ListViewSubRow*>(handles::data_of(h));
    items[i] = Along ? ListViewSubRow::along_row(cell)
                     : layout::merge_constraints(LayoutConstraints::DEFAULT, cell.layout_info_v.get());
  }
  return items;
}

// The repeater takes its model from this row's row_data, so the set_model in update_row is what
// leads to new cells.
constexpr BindingOps kCellsModel = ClosureBindingBox::kBodyOps<RowSourceRc, &OutlinedBinding::bind_36<R, &R::row_data>>;

}  // namespace

u32 ListViewRow::holding_index(void* table) { return kit::holding_index<&Embedded03::row_list>(table); }

Result<InstanceHandle> ListViewRow::create(InstanceWeak parent) {
  return kit::create<R, Embedded03>(std::move(parent), [](const kit::Install& in, R& r) {
    in.bind_table(r.cells.model, &kCellsModel);
    in.bind(r.row_background.background, &closure_10);
    kit::set(r.row_background.border_radius, kBackgroundRadius);
    in.bind(r.row_height, &closure_09);
    in.bind(r.cell_height, &closure_09);
    in.bind(r.cells_layout, &closure_13);
    in.bind(r.layout_info_h, &closure_04);
    in.bind(r.layout_info_v, &closure_01);
    in.handler(r.row_event, &closure_14);
    in.bind(r.is_current, &closure_11);
    in.animate(r.marker_height, &closure_03, &SharedBinding::const_record_01);
    in.bind(r.marker_y, &closure_15);
    in.bind(r.interaction_state, &closure_12);
    in.bind(r.window_position, &closure_05);
    in.bind(r.row_width, &closure_06);
    in.handler(r.touch_area.clicked, &closure_07);
    kit::set(r.touch_area.enabled, true);
    in.handler(r.touch_area.pointer_event, &closure_02);
    in.bind(r.selection_marker.background, &closure_08);
    kit::set(r.selection_marker.border_radius, kMarkerRadius);
    kit::mark_constant(r.row_background.border_color, r.row_background.border_radius, r.row_background.border_width,
                       r.touch_area.enabled, r.touch_area.cell_8, r.selection_marker.border_color,
                       r.selection_marker.border_radius, r.selection_marker.border_width);
  });
}

void ListViewRow::update_row(void* record, i32 row, RowSourceRc&& data) {
  R& r = *static_cast<R*>(record);
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  PropertyCell<i32>::set_i32(&r.row_index, row);
  PropertyCell<RowSourceRc>::set_model(&r.row_data, std::move(data));
}

f32 ListViewRow::preferred_height(R& r) {
  return layout::merge_constraints(LayoutConstraints::DEFAULT, r.layout_info_v.get()).preferred;
}

f32 ListViewRow::table_row_width(R& r) {
  return kit::from_owner<Embedded03>(r.self_ref, 0.0f, [](Embedded03& t) { return t.viewport.viewport_width.get(); });
}


ItemRect* ListViewRow::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  R& r = self.as<R>();
  // Item 0 is placed by row_y in the list, and items 1 and 3 are relative to item 0, so they leave
  // the row's y out. Item 2 is the repeater, has no rectangle of its own and takes the default
  // branch.
  switch (item) {
    case 0: {
      const f32 y = r.row_y.get();
      const f32 w = table_row_width(r);
      *out = {0, y, w, preferred_height(r)};
      return out;
    }
    case 1: {
      const f32 w = table_row_width(r);
      *out = {0, 0, w, preferred_height(r)};
      return out;
    }
    case 3: {
      const f32 y = r.marker_y.get();
      *out = {0, y, kMarkerWidth, r.marker_height.get()};
      return out;
    }
    default: return tree::rect_zero(out);
  }
}

f32 ListViewRow::item_height(void* record) {
  ItemRect rect;
  item_rect(&rect, InstanceRef{&kit::ops_of<R>, record}, 0);
  return rect.height;
}
void ListViewRow::set_y(void* record, f32 y) { PropertyCell<f32>::set_f32(&static_cast<R*>(record)->row_y, y); }
f32 ListViewRow::height(void* record) { return static_cast<R*>(record)->row_height.get(); }
LayoutConstraints ListViewRow::layout_info(void* record) { return static_cast<R*>(record)->layout_info_h.get(); }

// The six bodies are alike, one per use site: 1 serves closure_04, 2 closure_01 and 3 closure_13,
// while 5, 4 and 6 go to dynamic_nodes in that order.
void ListViewRow::refresh_repeater_1(RowRepeater* c, void* const* r) { repeater::UseSite<R, ListViewSubRow>::refresh(c, r); }
void ListViewRow::refresh_repeater_2(RowRepeater* c, void* const* r) { repeater::UseSite<R, ListViewSubRow>::refresh(c, r); }
void ListViewRow::refresh_repeater_3(RowRepeater* c, void* const* r) { repeater::UseSite<R, ListViewSubRow>::refresh(c, r); }
void ListViewRow::refresh_repeater_4(RowRepeater* c, void* const* r) { repeater::UseSite<R, ListViewSubRow>::refresh(c, r); }
void ListViewRow::refresh_repeater_5(RowRepeater* c, void* const* r) { repeater::UseSite<R, ListViewSubRow>::refresh(c, r); }
void ListViewRow::refresh_repeater_6(RowRepeater* c, void* const* r) { repeater::UseSite<R, ListViewSubRow>::refresh(c, r); }

// --- Bindings ---------------------------------------------------------------------------------

LayoutConstraints ListViewRow::closure_01(InstanceHandle self) {
  const memory::Vector<LayoutConstraints> items = cell_items<false>(self.as<R>(), &refresh_repeater_2);
  return layout::box_info_across(items.data(), items.size(), {0, 0});
}

LayoutConstraints ListViewRow::closure_04(InstanceHandle self) {
  const memory::Vector<LayoutConstraints> items = cell_items<true>(self.as<R>(), &refresh_repeater_1);
  return layout::box_info_along(items.data(), items.size(), 0, {0, 0}, 0);
}

// The cells side by side over the row's width, as one range: elements 0 and 1 hold where their
// x and widths begin.
CountedArray<f32> ListViewRow::closure_13(InstanceHandle self) {
  R& r = self.as<R>();
  const memory::Vector<LayoutConstraints> items = cell_items<true>(r, &refresh_repeater_3);
  const layout::BoxLayoutInput input{r.row_width.get(), 0, 0, 0, 0, items.data(), items.size()};
  // One range that starts at 0 and counts every cell. It makes the solver put positions in
  // elements 0 and 1, which row_cache_entry in the cells then follows; without a range the result
  // starts with the x and width themselves, as in a cell's own cell_layout.
  const u32 ranges[2] = {0, static_cast<u32>(items.size())};
  return layout::solve_box(input, ranges, 2);
}

f32 ListViewRow::closure_09(InstanceHandle self) { return preferred_height(self.as<R>()); }

f32 ListViewRow::closure_06(InstanceHandle self) { return table_row_width(self.as<R>()); }

// The table's current row; with the table gone, the index is compared with 0.
bool ListViewRow::closure_11(InstanceHandle self) {
  R& r = self.as<R>();
  const f64 index = r.row_index.get();
  const f64 current =
      kit::from_owner<Embedded03>(r.self_ref, 0.0, [](Embedded03& t) { return static_cast<f64>(t.current_row.get()); });
  return near(index, current);
}

// Pressed, else hovered, else current, else 0.
i32 ListViewRow::closure_12(InstanceHandle self) {
  R& r = self.as<R>();
  f64 state = 0;
  // The order decides when several are true: a current row under the pointer gets 2, not 3. That
  // is why closure_03 and closure_10 also read is_current.
  if (r.touch_area.pressed.get()) state = kPressed;
  else if (r.touch_area.hovered.get()) state = kHovered;
  else if (r.is_current.get()) state = kCurrent;
  return kit::saturate_i32(state);
}

Paint ListViewRow::closure_10(InstanceHandle self) {
  R& r = self.as<R>();
  const f64 state = r.interaction_state.get();
  auto scheme = [&](u32 dark, u32 light) { return kit::pick(kit::scheme_brushes(r.self_ref).scheme_flag.get(), dark, light); };
  // The pairs are crossed over: a pressed current row looks like a hovered other row, and a
  // pressed other row like a hovered current one. A current row has the same pair at rest and
  // pressed, and only hovering changes it.
  if (near(state, kPressed)) return r.is_current.get() ? scheme(0x0FFFFFFF, 0x0A000000) : scheme(0x0AFFFFFF, 0x05000000);
  if (near(state, kHovered)) return r.is_current.get() ? scheme(0x0AFFFFFF, 0x05000000) : scheme(0x0FFFFFFF, 0x0A000000);
  if (near(state, kCurrent)) return scheme(0x0FFFFFFF, 0x0A000000);
  // Reached in state 0 alone. Rows 0, 2 and 4 leave remainder 0 and take the stripe, while rows 1
  // and 3 take the brush below. In the dark scheme the stripe equals the current row's brush, so
  // there the marker tells the two apart.
  if (near(kit::remainder_up(r.row_index.get(), kStripe), 0)) return scheme(0x0FFFFFFF, 0xB3FFFFFF);
  return kit::solid(0x00000000);
}

// The marker shows while the row is current: hovered over the current row, or current.
f32 ListViewRow::closure_03(InstanceHandle self) {
  R& r = self.as<R>();
  const f64 state = r.interaction_state.get();
  // State 1 matches neither test, so a press takes the target to 0 even on the current row, and
  // the marker shrinks until the release.
  if (near(state, kHovered) && r.is_current.get()) return kMarkerFull;
  if (near(state, kCurrent)) return kMarkerFull;
  return 0;
}

f32 ListViewRow::closure_15(InstanceHandle self) {
  R& r = self.as<R>();
  // Half of the free height goes above the marker: a row of 40 with a marker of 16 gives 24 * 0.5
  // = 12. The animated height is read here, so a marker of 8 on its way up gives 16 and stays
  // centred.
  const f64 free = f64{preferred_height(r)} - f64{r.marker_height.get()};
  return static_cast<f32>(free * kAnchorFactor);
}

Paint ListViewRow::closure_08(InstanceHandle self) { return kit::scheme_brushes(self.as<R>().self_ref).paint_001.get(); }

F32Pair ListViewRow::closure_05(InstanceHandle self) {
  R& r = self.as<R>();
  const window::ItemPoint at = window::item_metric(kit::window_locator(r.self_ref, r.self_ref.first_child), 0, 0);
  return {at.x, at.y};
}

// --- Handlers ---------------------------------------------------------------------------------

void ListViewRow::closure_02(InstanceHandle self, const PointerEvent& event) {
  R& r = self.as<R>();
  const F32Pair origin = r.window_position.get();
  // Turns the position in the touch area into one in the window: an origin of {100, 200} and a
  // pointer at {5, 6} give {105, 206}.
  const f32 x = origin.first + r.touch_area.pointer_x.get();
  const f32 y = origin.second + r.touch_area.pointer_y.get();
  callbacks::invoke(r.row_event, RowEventArgs{event, x, y});
}

// The table learns of the event with the row and the position relative to its anchor; nothing
// happens once the table is gone.
void ListViewRow::closure_14(InstanceHandle self, const RowEventArgs& args) {
  R& r = self.as<R>();
  kit::OwnerRef<Embedded03> table = kit::owner<Embedded03>(r.self_ref);
  if (!table) return;
  const i32 row = r.row_index.get();
  const F32Pair origin = table->anchor_point.get();
  // Goes on from closure_02's window position: 105 less an anchor at 90 gives 15. The difference
  // is made in f64 and rounded to f32 once.
  const f32 x = static_cast<f32>(f64{args.x} - f64{origin.first});
  const f32 y = static_cast<f32>(f64{args.y} - f64{origin.second});
  callbacks::invoke(table->row_action, RowAction{args.event, row, x, y});
}

// A click gives the table's key scope the focus and makes this row the current row. A click
// that arrives after the table went does nothing.
void ListViewRow::closure_07(InstanceHandle self) {
  R& r = self.as<R>();
  const WindowPort port = kit::window_of(r.self_ref);
  {
    kit::OwnerRef<Embedded03> table = kit::owner<Embedded03>(r.self_ref);
    if (!table) return;
    // local_node gives the key scope's index inside the table's own tree; own_index and
    // first_child turn it into the index that the window's locator needs.
    const u32 focus_item = tree::owner_node(tree::local_node<&Embedded03::key_scope>(), table->self_ref.own_index,
                                            table->self_ref.first_child);
    window::set_focus_item(port.internals(), kit::window_locator(table->self_ref, focus_item), true, 0);
  }
  // The first reference ended with its block, so the table is looked up again; if it has gone by
  // now, no row is made current.
  if (kit::OwnerRef<Embedded03> table = kit::owner<Embedded03>(r.self_ref)) {
    Embedded03::apply_cells(*table, r.row_index.get());
  }
}

}  // namespace ui
