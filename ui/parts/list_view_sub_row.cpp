/*
 * Draws one text cell of a list row and works out its share of the row's width. column_index picks
 * a column record through the row and the table, which gives the cell's width, maximum and
 * stretch. The row reads these through along_row and solves all its cells together into
 * cells_layout, and the cell reads its x and width back from there. Inside the cell, cell_layout
 * then places the text between the paddings. Row and table are reached by checked references, so a
 * cell that has lost them gets fallback values.
 */
#include "ui/parts/list_view_sub_row.h"

#include <cmath>

#include "platform/window/metrics.h"
#include "ui/parts/list_view_row.h"
#include "ui/parts/embedded03.h"

namespace ui {
namespace {

using S = ListViewSubRow;

// The column record of the cell's column, through the row and the table; none while either is
// gone, without a model, for a negative index or a row the model does not have.
std::optional<StringWithScalars> column_of(S& cell) {
  kit::OwnerRef<ListViewRow> row = kit::owner<ListViewRow>(cell.self_ref);
  if (!row) return std::nullopt;
  kit::OwnerRef<Embedded03> table = kit::owner<Embedded03>(row->self_ref);
  if (!table) return std::nullopt;
  return Embedded03::column_record(*table, cell.column_index.get());
}

// The larger of a record's width and minimum width; a NaN minimum gives the width.
f32 column_width_of(const StringWithScalars& c) { return std::isnan(c.min_width) ? c.width : std::fmax(c.min_width, c.width); }

// The cell's entry in the row's cells layout: element `slot` holds where the run of entries
// begins, the cell's own lies 2 x its column further; past the end, the fallback. A negative
// column has none.
f32 row_cache_entry(S& cell, u64 slot) {
  return kit::from_owner<ListViewRow>(cell.self_ref, 0.0f, [&](ListViewRow& row) {
    const CountedArray<f32> cache = row.cells_layout.get();
    const i32 column = cell.column_index.get();
    // The test comes before the cast below, which would turn -1 into a huge unsigned offset.
    if (column < 0) {
      layout::cache_at(cache, slot);  // the entry must exist all the same
      return kit::kCacheFallback;
    }
    // Entries come in pairs of x and width, hence the 2. If elements 0 and 1 hold 2 and 3, column
    // 2 finds its x in element 2 + 4 = 6 and its width in element 3 + 4 = 7.
    return layout::cache_jump(cache, slot, 2 * static_cast<u64>(column), kit::kCacheFallback);
  });
}

// Shared by items 2 and 3 and the text's height binding, so the three agree. The inset is added
// twice in f64, and the rounding to f32 happens once.
f32 text_height(S& cell) { return static_cast<f32>(f64{S::row_height(cell)} + S::kHeightInset + S::kHeightInset); }

}  // namespace

static_assert(tree::matches_row<ListViewSubRow>("ListViewSubRow"));

u32 ListViewSubRow::holding_index(void* row) { return kit::holding_index<&ListViewRow::cells>(row); }

Result<InstanceHandle> ListViewSubRow::create(InstanceWeak parent) {
  return kit::create<S, ListViewRow>(std::move(parent), [](const kit::Install& in, S& r) {
    in.bind(r.cell_layout, &closure_23);
    in.bind(r.layout_info_h, &closure_07);
    in.bind(r.layout_info_v, &closure_03);
    in.bind(r.column_stretch, &closure_04);
    in.bind(r.column_max_width, &closure_14);
    in.bind(r.column_width, &closure_05);
    in.bind(r.text_info_h, &closure_19);
    in.bind(r.text_info_v, &closure_09);
    // The digits in these names follow the record's order: 1 is max, 3 min, 5 preferred and 6
    // stretch. Places 2 and 4 are the percentages, which closure_09 and closure_19 fill with
    // constants.
    in.bind(r.text_h_6, &closure_text_info<0, &LayoutConstraints::stretch>);  // 10
    in.bind(r.text_v_1, &closure_text_info<1, &LayoutConstraints::max>);      // 08
    in.bind(r.text_h_1, &closure_text_info<0, &LayoutConstraints::max>);      // 16
    in.bind(r.text_v_3, &closure_text_info<1, &LayoutConstraints::min>);      // 06
    in.bind(r.text_h_3, &closure_text_info<0, &LayoutConstraints::min>);      // 11
    in.bind(r.text_v_5, &closure_text_info<1, &LayoutConstraints::preferred>);  // 12
    in.bind(r.text_h_5, &closure_text_info<0, &LayoutConstraints::preferred>);  // 13
    in.bind(r.text_v_6, &closure_text_info<1, &LayoutConstraints::stretch>);  // 21
    in.bind(r.cell_width, &closure_17);
    in.bind(r.cell_x, &closure_02);
    in.bind(r.frame_item.flag, &SharedBinding::const_true);
    in.bind(r.text_item.color, &closure_01);
    in.bind(r.text_item.font_size, &closure_18);
    kit::set(r.text_item.font_weight, kTextWeight);
    in.bind(r.text_item.height, &closure_22);
    kit::set(r.text_item.cell_12, 1);
    in.bind(r.text_item.text, &closure_20);
    kit::set(r.text_item.cell_8, 1);
    in.bind(r.text_item.width, &closure_15);
    kit::mark_constant(r.frame_item.cell_3, r.frame_item.cell_4, r.frame_item.cell_1, r.frame_item.cell_2,
                       r.frame_item.cell_5);
    kit::mark_constant(r.text_item.text_b, r.text_item.cell_10, r.text_item.font_weight, r.text_item.cell_7,
                       r.text_item.cell_13, r.text_item.cell_12, r.text_item.paint_b, r.text_item.cell_16,
                       r.text_item.cell_15, r.text_item.cell_8, r.text_item.cell_11);
  });
}

void ListViewSubRow::update_row(void* record, i32 index, CountedText&& text) {
  S& r = *static_cast<S*>(record);
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  PropertyCell<i32>::set_i32(&r.column_index, index);
  PropertyCell<CountedText>::set_string(&r.text, std::move(text));
}

f32 ListViewSubRow::row_height(S& cell) {
  return kit::from_owner<ListViewRow>(cell.self_ref, LayoutConstraints::DEFAULT.preferred,
                                      [](ListViewRow& row) { return ListViewRow::preferred_height(row); });
}

LayoutConstraints ListViewSubRow::along_row(S& cell) {
  const f32 max = cell.column_max_width.get();
  const LayoutConstraints m = layout::merge_constraints(LayoutConstraints::DEFAULT, cell.layout_info_h.get());
  const f32 width = cell.column_width.get();
  // The minimum and the preferred width are both the column's width, so the text's own measure
  // does not widen a column; of the merged record only the percentages are used. For a width of
  // 120 the cell asks for at least 120, and closure_14 either caps it at 120 as well, which fixes
  // it, or leaves it to grow by its stretch.
  return {max, m.max_percent, width, m.min_percent, cell.column_width.get(), cell.column_stretch.get()};
}

// Along the row this returns the record that ListViewRow takes from along_row, so the cell's own
// answer and the row's layout agree. Only orientation 1 goes to the vertical information.
LayoutConstraints* ListViewSubRow::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  S& r = self.as<S>();
  *out = orientation == 1 ? layout::merge_constraints(LayoutConstraints::DEFAULT, r.layout_info_v.get()) : along_row(r);
  return out;
}

ItemRect* ListViewSubRow::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  S& r = self.as<S>();
  switch (item) {
    case 0: {
      const f32 x = r.cell_x.get();
      const f32 w = r.cell_width.get();
      *out = {x, 0, w, row_height(r)};
      return out;
    }
    case 1: {
      const f32 w = r.cell_width.get();
      *out = {0, 0, w, kit::from_owner<ListViewRow>(r.self_ref, 0.0f, [](ListViewRow& row) { return row.cell_height.get(); })};
      return out;
    }
    case 2: {
      // cell_layout is solved without ranges, so elements 0 and 1 are the text's x and width
      // themselves and need no jump. Item 3 sits inside item 2 at 0, 0 with the same size.
      const f32 x = kit::cache_at(r.cell_layout, 0);
      const f32 w = kit::cache_at(r.cell_layout, 1);
      *out = {x, kTextTop, w, text_height(r)};
      return out;
    }
    case 3: {
      const f32 w = kit::cache_at(r.cell_layout, 1);
      *out = {0, 0, w, text_height(r)};
      return out;
    }
    default: return tree::rect_zero(out);
  }
}

bool ListViewSubRow::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // Only the text item answers, and for one kind; otherwise out is left as it was.
  if (item != 3 || kind != 12) return false;
  *out = self.as<S>().text.get();
  return true;
}

// --- Bindings ---------------------------------------------------------------------------------

// Full strength on the rows whose index is a multiple of the stripe, dimmer on the others.
Paint ListViewSubRow::closure_01(InstanceHandle self) {
  S& r = self.as<S>();
  // A cell without its row counts as row 0 and so takes the full-strength pair.
  const f64 row = kit::from_owner<ListViewRow>(r.self_ref, 0.0, [](ListViewRow& x) { return f64{static_cast<f64>(x.row_index.get())}; });
  const bool dark = kit::scheme_brushes(r.self_ref).scheme_flag.get();
  if (outlined::number_equal(kit::remainder_up(row, kStripe), 0)) return kit::pick(dark, 0xFFFFFFFF, 0xE6000000);
  return kit::pick(dark, 0xC9FFFFFF, 0x99000000);
}

f32 ListViewSubRow::closure_02(InstanceHandle self) { return row_cache_entry(self.as<S>(), 0); }
f32 ListViewSubRow::closure_17(InstanceHandle self) { return row_cache_entry(self.as<S>(), 1); }

LayoutConstraints ListViewSubRow::closure_03(InstanceHandle self) {
  const LayoutConstraints info = self.as<S>().text_info_v.get();
  return layout::box_info_across(&info, 1, kPaddingAcross);
}

LayoutConstraints ListViewSubRow::closure_07(InstanceHandle self) {
  const LayoutConstraints info = self.as<S>().text_info_h.get();
  // closure_23 passes the same two paddings to the solver, so the space asked for here and the
  // space laid out there agree. Change them together.
  return layout::box_info_along(&info, 1, 0, {kPaddingStart, kPaddingEnd}, 0);
}

f32 ListViewSubRow::closure_04(InstanceHandle self) {
  const std::optional<StringWithScalars> c = column_of(self.as<S>());
  return c ? c->stretch : 0.0f;
}

f32 ListViewSubRow::closure_05(InstanceHandle self) {
  const std::optional<StringWithScalars> c = column_of(self.as<S>());
  // A column of width 80 with a minimum of 100 gives 100; without a record the width is 0.
  return c ? column_width_of(*c) : 0.0f;
}

// A column below the width threshold (or not a number), a missing record and a column past the
// model's rows leave the cell free to grow.
f32 ListViewSubRow::closure_14(InstanceHandle self) {
  S& r = self.as<S>();
  kit::OwnerRef<ListViewRow> row = kit::owner<ListViewRow>(r.self_ref);
  kit::OwnerRef<Embedded03> table = row ? kit::owner<Embedded03>(row->self_ref) : kit::OwnerRef<Embedded03>(InstanceHandle());
  const RowSourceRc model = table ? table->columns.get() : RowSourceRc();
  // Ties this binding to the model's row count, so that columns added or taken away later run it
  // again; without a model the empty tracker stands in.
  models::track_row_count(model ? model.change_tracker() : models::empty_tracker());
  const i64 count = model ? static_cast<i32>(model.count_rows()) : 0;
  const i32 index = r.column_index.get();
  // This also guards *table below: without a table the model is empty and count is 0, so no index
  // gets past this line.
  if (index < 0 || count <= index) return kUnboundedWidth;
  const std::optional<StringWithScalars> c = Embedded03::column_record(*table, index);
  // Written as a negated >= so that a NaN width, for which the comparison is false, is unbounded
  // too; a plain < would let it through.
  if (!c || !(c->width >= kWidthThreshold)) return kUnboundedWidth;
  return column_width_of(*c);
}

LayoutConstraints ListViewSubRow::closure_09(InstanceHandle self) {
  S& r = self.as<S>();
  const f32 v1 = r.text_v_1.get(), v3 = r.text_v_3.get(), v5 = r.text_v_5.get(), v6 = r.text_v_6.get();
  return layout::merge_constraints(LayoutConstraints::DEFAULT, LayoutConstraints{v1, 100, v3, 0, v5, v6});
}

LayoutConstraints ListViewSubRow::closure_19(InstanceHandle self) {
  S& r = self.as<S>();
  const f32 h1 = r.text_h_1.get(), h3 = r.text_h_3.get(), h5 = r.text_h_5.get(), h6 = r.text_h_6.get();
  return layout::merge_constraints(LayoutConstraints::DEFAULT, LayoutConstraints{h1, 100, h3, 0, h5, h6});
}

template <u32 Orientation, f32 LayoutConstraints::*Value>
f32 ListViewSubRow::closure_text_info(InstanceHandle self) {
  S& r = self.as<S>();
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + 2);
  // Each of the eight bindings made from this template measures the label itself and keeps one
  // field of the result.
  return kit::measure_label(r.text_item, Orientation).*Value;
}

f32 ListViewSubRow::closure_15(InstanceHandle self) { return kit::cache_at(self.as<S>().cell_layout, 1); }

f32 ListViewSubRow::closure_18(InstanceHandle self) {
  const InstanceHandle me = tree::upgrade_self(self.as<S>().self_ref);
  return static_cast<f32>(f64{window::component_metric(me)} * kFontFactor);
}

CountedText ListViewSubRow::closure_20(InstanceHandle self) { return self.as<S>().text.get(); }

f32 ListViewSubRow::closure_22(InstanceHandle self) { return text_height(self.as<S>()); }

CountedArray<f32> ListViewSubRow::closure_23(InstanceHandle self) {
  S& r = self.as<S>();
  const LayoutConstraints info = r.text_info_h.get();
  // The text is the single element, laid out in the width that the row gave the cell. With no
  // ranges the result holds plain x and width, which closure_15 and item_rect read by position.
  const layout::BoxLayoutInput input{r.cell_width.get(), 0, kPaddingStart, kPaddingEnd, 0, &info, 1};
  return layout::solve_box(input, nullptr, 0);
}

}  // namespace ui
