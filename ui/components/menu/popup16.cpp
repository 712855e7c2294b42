// Popup16: create, bindings, repeaters and item operations. Showing, the timer and activation
// are in popup16_show.cpp, the keys in popup16_keys.cpp.
#include "ui/components/menu/popup16.h"

#include <cmath>

#include "platform/models/vec_row_source.h"
#include "platform/window/menu_entry_model.h"
#include "platform/window/metrics.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/menu/repeated_row19.h"
#include "ui/components/menu/repeated_row20.h"

namespace ui {

static_assert(tree::matches_row<Popup16>("Popup16"));

namespace {

using P16 = Popup16;

// The pair that starts every constraint record of the popup's layout: the base record's first
// two fields, and the record {P, 0, 0, Q} that merges the popup's growth in.
constexpr LayoutConstraints kBase{kit::kBaseConstraints.max, kit::kBaseConstraints.max_percent, 0, 0, 0, 0};
// With kGrowth at {0, 0} this record holds the same values as kBase; the two differ only once a
// growth constant becomes non-zero, and then every merge that uses this record picks it up.
constexpr LayoutConstraints kWithGrowth{kBase.max, kBase.max_percent, 0, 0, P16::kGrowth[0], P16::kGrowth[1]};

// The shadow's alpha, the panel's grey and the panel's second paint, by the scheme byte (1: the
// first of each pair).
constexpr u8 kShadowAlpha[2] = {36, 66};
// scheme_value is the index into these pairs: a clear flag reads element 0 (shadow alpha 36, grey
// 250) and a set flag reads element 1 (alpha 66, grey 28).
constexpr u8 kPanelGrey[2] = {250, 28};
constexpr u32 kPanelPaint4[2] = {0x73000000, 0x14FFFFFF};

// The scheme byte the colours follow (the brushes' colour-set flag), as 0 or 1.
u32 scheme_value(Popup16& p) { return kit::scheme_brushes(p.self_ref).scheme_flag.get() ? 1 : 0; }

// The window position of one of the popup's own items.
F32Pair window_position(Popup16& p, u32 item) {
  // The point (0, 0) is given in the item's own coordinates, so the result is where the item's top
  // left corner lies.
  const window::ItemPoint at = window::item_metric(kit::locator(p.self_ref, item), 0.0f, 0.0f);
  // Adding 0.0f changes nothing but a negative zero, which becomes a positive one.
  return {at.x + 0.0f, at.y + 0.0f};
}

// --- Row layouts -------------------------------------------------------------------------------

// The record each RepeatedRow19 row contributes to one of the three row bindings, in row order,
// after the repeater has been brought up to date by that binding's refresh copy. The list is the
// binding's own and goes with it.
template <class Item>
memory::Vector<LayoutConstraints> row_items(Popup16& p, void (*refresh)(Popup16&), Item&& item) {
  memory::Vector<LayoutConstraints> items;
  borrow::check_shared(p.entry_rows.borrow);
  // The size is read before the refresh and may be out of date, so it serves only as a capacity;
  // push_back still grows the list when the refresh adds rows.
  items.reserve(p.entry_rows.inner.entries.size());
  // The refresh has to come before the count below, or rows just added to or removed from the
  // model would be missed.
  refresh(p);
  const u64 count = p.entry_rows.inner.entries.size();
  for (u64 i = 0; i < count; ++i) {
    InstanceHandle row;
    {
      // The shared borrow covers only the lookup and ends with this block. The strong count taken
      // inside it keeps the row alive afterwards, so the item function can read the row's cells
      // without the repeater being borrowed.
      SharedBorrow shared(p.entry_rows.borrow);
      // The count was taken once, before the loop, while reading a row's cells can run other
      // bindings. An index that has since fallen off the end is skipped, so the result can be
      // shorter than count.
      if (i >= p.entry_rows.inner.entries.size()) continue;
      InstanceHeader* h = p.entry_rows.inner.entries[i].instance;
      if (h == nullptr) panic::with_static_message("a menu row entry holds no row");
      // adopt takes over a count that already exists, so the increment must come first; the handle
      // gives that count back when it goes out of scope.
      handles::atomic_add(h->strong, 1);
      row = InstanceHandle::adopt(h);
    }
    items.push_back(item(row.as<RepeatedRow19>().frame));
  }
  return items;
}

LayoutConstraints row_across(RepeatedRow19Frame& f) { return layout::merge_constraints(kWithGrowth, f.frame_info_along.get()); }

// Starts from the row's vertical record and replaces its max and min with the values of two
// separate cells; the percentages, preferred size and stretch stay as the record has them.
LayoutConstraints row_along(RepeatedRow19Frame& f) {
  LayoutConstraints v = f.frame_info_vertical.get();
  v.max = f.vertical_c0.get();
  v.min = f.vertical_c2.get();
  return v;
}

// --- Repeater sites ---------------------------------------------------------------------------

template <class Row>
void refresh_site(Popup16& p, RowRepeater Popup16::*repeater) {
  // The refresh takes the address of a pointer to the popup, not the popup's own address. This
  // local is that pointer and lives only until the call returns.
  void* owner = &p;
  repeater::UseSite<Popup16, Row>::refresh(&(p.*repeater), &owner);
}
void refresh_rows(Popup16& p) { refresh_site<RepeatedRow19>(p, &Popup16::entry_rows); }
void refresh_action_rows(Popup16& p) { refresh_site<RepeatedRow20>(p, &Popup16::entry_rows_b); }

// The two repeaters' models: copies of `entries`.
constexpr BindingOps kRowsModel = ClosureBindingBox::kBodyOps<RowSourceRc, &OutlinedBinding::bind_01<Popup16, &Popup16::entries>>;
// Both repeaters read the same `entries` cell, so replacing the model there changes the source of
// both kinds of row.
constexpr BindingOps kActionRowsModel =
    ClosureBindingBox::kBodyOps<RowSourceRc, &OutlinedBinding::bind_11<Popup16, &Popup16::entries>>;

}  // namespace

// Nine call sites: 2, 4, 5, 6, 7 and 9 serve entry_rows, 1, 3 and 8 entry_rows_b; each repeater
// has its own row type and factory, whatever the copy's number.
void Popup16::refresh_repeater_1(Popup16& p) { refresh_action_rows(p); }
// Copies 2, 7 and 9 are named in the dynamic_nodes table of the header, while 4, 5 and 6 are
// handed to row_items by the layout cache, across and along bindings.
void Popup16::refresh_repeater_2(Popup16& p) { refresh_rows(p); }
void Popup16::refresh_repeater_3(Popup16& p) { refresh_action_rows(p); }
void Popup16::refresh_repeater_4(Popup16& p) { refresh_rows(p); }
void Popup16::refresh_repeater_5(Popup16& p) { refresh_rows(p); }
void Popup16::refresh_repeater_6(Popup16& p) { refresh_rows(p); }
void Popup16::refresh_repeater_7(Popup16& p) { refresh_rows(p); }
void Popup16::refresh_repeater_8(Popup16& p) { refresh_action_rows(p); }
void Popup16::refresh_repeater_9(Popup16& p) { refresh_rows(p); }

// --- Creation ----------------------------------------------------------------------------------

Result<InstanceHandle> Popup16::create(ContextRef context) {
  // The popup starts as a default record that is moved into its instance; the function passed last
  // then works on the installed record through its handle, which is what the bindings and handlers
  // are tied to.
  return tree::create_without_parent(Popup16{}, &kit::ops_of<Popup16>, std::move(context), [](InstanceHandle& h) {
    const kit::Install in(h);
    Popup16& r = h.as<Popup16>();
    in.bind_table(r.entry_rows.model, &kRowsModel);
    in.bind_table(r.entry_rows_b.model, &kActionRowsModel);
    in.bind(r.origin, &bind_origin);
    kit::set(r.root.background, kit::solid(0x00000000));
    kit::set(r.highlighted_index, -1);
    kit::set(r.open_sub_index, -1);
    // This binding only supplies an empty model, so the row count is 0 until the builder sets a
    // real one.
    in.bind(r.entries, &bind_entries);
    in.bind(r.column_info_padded, &bind_column_info_padded);
    in.bind(r.layout_cache, &bind_layout_cache);
    in.bind(r.rows_info_across, &bind_rows_info_across);
    in.bind(r.rows_info_along, &bind_rows_info_along);
    in.bind(r.layout_info_horizontal, &bind_layout_info_horizontal);
    in.bind(r.layout_info_vertical, &bind_layout_info_vertical);
    kit::set(r.timer_interval_ms, kTimerIntervalMs);
    kit::set(r.timer_running, false);
    in.handler(r.timer_triggered, &on_timer);
    in.bind(r.menu_item_origin, &bind_menu_item_origin);
    kit::set(r.root.title, kit::static_text<"context menu">());
    kit::set(r.key_item.enabled, true);
    kit::set(r.key_item.cell_3, true);
    kit::set(r.key_item.cell_4, true);
    in.handler(r.key_item.key_event, &key_pressed);
    kit::set(r.layer_a.blur, 16.0f);
    kit::set(r.layer_a.radius, 7.0f);
    in.bind(r.layer_a.color, &bind_layer_a_color);
    kit::set(r.layer_a.offset_y, 8.0f);
    in.bind(r.layer_b.background, &bind_layer_b_paint);
    in.bind(r.layer_b.border_color, &bind_layer_b_paint_4);
    kit::set(r.layer_b.border_radius, 7.0f);
    kit::set(r.layer_b.border_width, 1.0f);
    kit::set(r.layer_c.cell_3, 7.0f);
    kit::set(r.layer_c.cell_4, 7.0f);
    kit::set(r.layer_c.cell_1, 7.0f);
    kit::set(r.layer_c.cell_2, 7.0f);
    kit::set(r.layer_c.cell_5, 1.0f);
    in.bind(r.layer_c.flag, &SharedBinding::const_true);
    in.handler(r.menu_item.menu_activated, &forward_activated);
    kit::set(r.menu_item.menu_flag, true);
    in.handler(r.menu_item.menu_open_sub_popup, &open_sub_popup);
    in.handler(r.menu_item.menu_sub_menu, &forward_sub_menu);
    // Only cells whose value stays fixed belong in this list. highlighted_index, open_sub_index
    // and timer_running are set above but left out, because they hold state that changes while the
    // popup is in use; key_pressed, for one, clears timer_running.
    kit::mark_constant(r.root.cell_10, r.root.background, r.root.text_b, r.root.cell_14, r.root.cell_15, r.root.image,
                       r.root.cell_8, r.timer_interval_ms, r.root.cell_9, r.root.title, r.key_item.enabled,
                       r.key_item.cell_3, r.key_item.cell_4, r.layer_a.blur, r.layer_a.radius, r.layer_a.offset_x,
                       r.layer_a.offset_y, r.layer_b.border_radius, r.layer_b.border_width, r.layer_c.cell_3,
                       r.layer_c.cell_4, r.layer_c.cell_1, r.layer_c.cell_2, r.layer_c.cell_5, r.menu_item.menu_flag);
  });
}

// --- Bindings ----------------------------------------------------------------------------------

F32Pair Popup16::bind_origin(InstanceHandle self) {
  Popup16& p = self.as<P16>();
  return window_position(p, p.self_ref.own_index);
}

F32Pair Popup16::bind_menu_item_origin(InstanceHandle self) {
  Popup16& p = self.as<P16>();
  // Child items are numbered in tree order, so with the key item first at index 1, first_child + 1
  // is index 2, the menu item. Reordering the children in item_tree would make this point at
  // another item.
  return window_position(p, p.self_ref.first_child + 1);
}

RowSourceRc Popup16::bind_entries(InstanceHandle) { return RowSourceRc::make(VecRowSource<StringImageRecord>()); }

LayoutConstraints Popup16::bind_column_info_padded(InstanceHandle self) {
  Popup16& p = self.as<P16>();
  const LayoutConstraints a = p.rows_info_across.get();
  // Raises the column's minimum to kMinWidth and gives it a stretch of 1: rows that need 80 yield
  // a minimum of 120, rows that need 200 keep 200. A NaN minimum also gives 120, since fmax
  // returns the other operand.
  const LayoutConstraints b{kBase.max, kBase.max_percent, std::fmax(a.min, kMinWidth), 0.0f, 0.0f, 1.0f};
  return layout::merge_constraints(b, p.rows_info_across.get());
}

CountedArray<f32> Popup16::bind_layout_cache(InstanceHandle self) {
  Popup16& p = self.as<P16>();
  const memory::Vector<LayoutConstraints> items = row_items(p, &refresh_repeater_4, &row_along);
  const f32 height = p.root.height.get();
  // The input holds a bare pointer into `items`, so that list has to outlive the solve_box call.
  const layout::BoxLayoutInput input{height, kRowsSpacing, kRowsPaddingBegin, 5.0f, 0, items.data(), items.size()};
  // All rows form one run, given as its first item and its length: three rows give {0, 3}, an
  // empty menu {0, 0}.
  const u32 rows[2] = {0, static_cast<u32>(items.size())};
  return layout::solve_box(input, rows, 2);
}

LayoutConstraints Popup16::bind_rows_info_across(InstanceHandle self) {
  const memory::Vector<LayoutConstraints> items = row_items(self.as<P16>(), &refresh_repeater_5, &row_across);
  return layout::box_info_across(items.data(), items.size(), kRowsPadding);
}

LayoutConstraints Popup16::bind_rows_info_along(InstanceHandle self) {
  const memory::Vector<LayoutConstraints> items = row_items(self.as<P16>(), &refresh_repeater_6, &row_along);
  return layout::box_info_along(items.data(), items.size(), 0.0f, kRowsPadding, 0);
}

LayoutConstraints Popup16::bind_layout_info_horizontal(InstanceHandle self) {
  const LayoutConstraints c = self.as<P16>().column_info_padded.get();
  return layout::merge_constraints(kBase, layout::merge_constraints(kWithGrowth, c));
}

LayoutConstraints Popup16::bind_layout_info_vertical(InstanceHandle self) {
  const LayoutConstraints v = self.as<P16>().rows_info_along.get();
  return layout::merge_constraints(kBase, layout::merge_constraints(kWithGrowth, layout::merge_constraints(kWithGrowth, v)));
}

Color Popup16::bind_layer_a_color(InstanceHandle self) {
  // The colour is black and only its alpha follows the scheme; it is wrapped in a Paint and read
  // back as a packed value because the cell wants a Color.
  const Paint shadow = Paint::solid(Color{0, 0, 0, kShadowAlpha[scheme_value(self.as<P16>())]});
  return Color::from_argb(window::query_u32(&shadow));
}

Paint Popup16::bind_layer_b_paint(InstanceHandle self) {
  const u8 grey = kPanelGrey[scheme_value(self.as<P16>())];
  return Paint::solid(Color{grey, grey, grey, 255});
}

Paint Popup16::bind_layer_b_paint_4(InstanceHandle self) { return kit::solid(kPanelPaint4[scheme_value(self.as<P16>())]); }

// --- Item operations ---------------------------------------------------------------------------

ItemRect* Popup16::rect_of_items(ItemRect* out, InstanceRef self, u32 item) {
  // The numbers are node indices from the header's tree. The menu item (2) and the row nodes (5
  // and 7) get the zero rectangle before width or height is read.
  if (item != 0 && item != 1 && item != 3 && item != 4 && item != 6) return tree::rect_zero(out);
  Popup16& p = self.as<P16>();
  const f32 height = p.root.height.get();
  const f32 width = p.root.width.get();
  *out = {0, 0, width, height};
  return out;
}

// --- Menu adapter rows and handlers ------------------------------------------------------------

StringImageRecord MenuEntryTraits<StringImageRecord>::from(const MenuEntry& e) {
  StringImageRecord row;
  row.text = e.label;
  menu_entry::set_enabled(row, e.enabled);
  menu_entry::set_has_sub_entries(row, e.has_sub_entries);
  menu_entry::set_is_separator(row, e.is_separator);
  // The adapter's own index travels with the row, so that the handlers below can name the entry to
  // the adapter when the row is chosen or its submenu is asked for.
  menu_entry::set_source_item(row, e.item_index);
  return row;
}

namespace {
// A handler that holds one count of a menu adapter.
struct AdapterHandler {
  MenuAdapterHandle adapter;
};
using EntryArgs = std::tuple<StringImageRecord>;

void activate_in_adapter(void* data, const void* args, void*) {
  // The arguments arrive untyped. The cast holds only while EntryArgs matches the argument list of
  // the callback field the handler is put in.
  const StringImageRecord& entry = std::get<0>(*static_cast<const EntryArgs*>(args));
  menu::activate_entry(static_cast<AdapterHandler*>(data)->adapter, menu_entry::source_item(entry));
}
void sub_entries_in_adapter(void* data, const void* args, void* result) {
  const StringImageRecord& entry = std::get<0>(*static_cast<const EntryArgs*>(args));
  if (!menu_entry::has_sub_entries(entry)) return;  // the caller's empty model stands
  *static_cast<RowSourceRc*>(result) =
      Popup16::entries_of(static_cast<AdapterHandler*>(data)->adapter, menu_entry::source_item(entry));
}
template <void (*Call)(void*, const void*, void*)>
void call_then_drop(void* data, const void* args, void* result) {
  struct Destroy {
    AdapterHandler* h;
    // Runs the destructor in place, after the call and on any way out of it, which gives up the
    // adapter count; the storage itself is not freed here.
    ~Destroy() { h->~AdapterHandler(); }
  } destroy{static_cast<AdapterHandler*>(data)};
  Call(data, args, result);
}
// The table carries two entry points for one action: the first uses the handler up with the call,
// the second leaves it in place for further calls.
constexpr BoxedOps kActivateOps = kBoxedOpsOf<AdapterHandler, &call_then_drop<&activate_in_adapter>, &activate_in_adapter>;
constexpr BoxedOps kSubEntriesOps =
    kBoxedOpsOf<AdapterHandler, &call_then_drop<&sub_entries_in_adapter>, &sub_entries_in_adapter>;
}  // namespace

RowSourceRc Popup16::entries_of(const MenuAdapterHandle& adapter, u32 level) {
  CountedArray<StringImageRecord> rows;
  // Level 0 lists the menu's own entries; for a submenu the level is the source_item of the entry
  // that opens it, as sub_entries_in_adapter passes it.
  menu::list_entries(adapter, level, &rows);
  return MenuEntryModel<StringImageRecord>::make(std::move(rows));
}

void Popup16::set_menu_callback_1(CallbackField<void(StringImageRecord)>& field, MenuAdapterHandle adapter) {
  field.put(BoxedObject::make(AdapterHandler{std::move(adapter)}, &kActivateOps));
}

void Popup16::set_menu_callback_3(CallbackField<RowSourceRc(StringImageRecord)>& field, MenuAdapterHandle adapter) {
  // The ops table must fit the field's signature: this one writes a RowSourceRc through the result
  // pointer, whereas kActivateOps ignores that pointer.
  field.put(BoxedObject::make(AdapterHandler{std::move(adapter)}, &kSubEntriesOps));
}

}  // namespace ui
