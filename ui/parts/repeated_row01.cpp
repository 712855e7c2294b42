/*
 * Drives one header cell of the table: it measures and places the title and sort indicator, paints
 * them, and turns clicks and drags into writes to the column's record. update_row supplies the
 * index and record, and the bindings installed by create derive the rest from these, the table and
 * the window. Width limits go up through layout_constraints. The solved x and width come back in
 * the table's header_layout, from which the content box, then the title box, are solved, and
 * item_rect reads the results. The handlers leave column_data alone and write to the table's
 * model, so the new record has to come back through update_row.
 */
#include "ui/parts/repeated_row01.h"

#include <cmath>

#include "platform/images/placeholder_images.h"
#include "platform/window/metrics.h"
#include "ui/parts/embedded03.h"

namespace ui {

static_assert(tree::matches_row<RepeatedRow01>("RepeatedRow01"));

namespace {

using H = RepeatedRow01;

// The integers compared here go through f64, which holds every i32 exactly, so the conversion
// cannot make two different indices equal.
bool near(f64 a, f64 b) { return outlined::number_equal(a, b); }
bool dark(H& r) { return kit::scheme_brushes(r.self_ref).scheme_flag.get(); }

// Values of the table; 0 while it is gone.
f32 header_height(H& r) {
  // This height serves the title box, the title and the indicator, while band_height below serves
  // the background, sort area, lines and grip.
  return kit::from_owner<Embedded03>(r.self_ref, 0.0f, [](Embedded03& t) { return t.header_height.get(); });
}
f32 band_height(H& r) {
  return kit::from_owner<Embedded03>(r.self_ref, 0.0f, [](Embedded03& t) { return kit::cache_at(t.body_layout, 1); });
}

// The column's entry in the table's header layout: element `slot` holds where the run begins,
// the column's own lies 2 x its index further; past the end, 0.
f32 header_entry(H& r, u64 slot) {
  // If element 1 of the cache holds 3, column 2 finds its width at element 3 + 2 * 2 = 7. The
  // factor 2 is there because x and width alternate within the run.
  return kit::from_owner<Embedded03>(r.self_ref, 0.0f, [&](Embedded03& t) {
    const CountedArray<f32> cache = t.header_layout.get();
    const i32 index = r.column_index.get();
    // A negative index is answered before the cast below, which would wrap it to a huge unsigned
    // offset.
    if (index < 0) {
      layout::cache_at(cache, slot);
      return 0.0f;
    }
    return layout::cache_jump(cache, slot, 2 * static_cast<u64>(index), 0.0f);
  });
}

// The title's and the indicator's layout information (the indicator's horizontal extent is 12).
LayoutConstraints title_info(H& r, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + 5);
  return kit::measure_label(r.title_label, orientation);
}
LayoutConstraints icon_info(H& r, u32 orientation) {
  const WindowPort port = kit::window_of(r.self_ref);
  const ItemLocator at = kit::locator(r.self_ref, r.self_ref.first_child + 6);
  LayoutConstraints c = kit::measure_image(r.sort_icon, orientation);
  // Equal limits pin the indicator at 12 along the row, whatever the image measures. The sort
  // order plays no part, so the title keeps its room when the indicator appears or goes.
  if (orientation == 0) c.max = c.min = H::kSortIconWidth;
  return c;
}

// With width 40 and min_width 60 this gives 60. A NaN on one side yields the other value, and NaN
// comes out only when both are NaN.
f32 larger_width(const StringWithScalars& c) { return std::isnan(c.min_width) ? c.width : std::fmax(c.width, c.min_width); }

// Row `index` of the table's columns model and whether it was there.
std::optional<StringWithScalars> column_row(Embedded03& t, i32 index) { return Embedded03::column_record(t, index); }

// Writes a column record back; only a row that was read is written (a missing row stays missing).
void write_column(Embedded03& t, i32 index, const std::optional<StringWithScalars>& read, i32 order) {
  if (!read) return;
  const RowSourceRc model = t.columns.get();
  if (!model) return;
  // write_row takes a whole record, so the one that was read is copied and only its sort order
  // changed. Title, widths and stretch go back as they were.
  StringWithScalars changed = *read;
  changed.sort_order = order;
  model.write_row(static_cast<u64>(index), std::move(changed));
}

}  // namespace

u32 RepeatedRow01::holding_index(void* table) { return kit::holding_index<&Embedded03::header_repeater>(table); }

// Installs the handlers, bindings and fixed values on a new instance. Some functions serve several
// cells: closure_header_height feeds the indicator's frame, the title and the indicator, and
// closure_title_color both the title and the indicator, so changing one changes each of its users.
Result<InstanceHandle> RepeatedRow01::create(InstanceWeak parent) {
  return kit::create<H, Embedded03>(std::move(parent), [](const kit::Install& in, H& r) {
    in.handler(r.resize_dragged, &on_resize_dragged);
    in.bind(r.root.paint, &closure_root_background);
    in.bind(r.sort_icon_frame_height, &closure_header_height);
    in.bind(r.content_layout_cache, &closure_content_cache);
    in.bind(r.content_layout_h, &closure_content_h);
    in.bind(r.content_layout_v, &closure_content_v);
    in.bind(r.title_box_layout_cache, &closure_title_box_cache);
    in.bind(r.title_box_layout_h, &closure_title_box_h);
    in.bind(r.title_box_layout_v, &closure_title_box_v);
    in.bind(r.resize_area_height, &closure_resize_area_height);
    in.bind(r.sort_icon_y, &closure_sort_icon_y);
    in.bind(r.root_max_width, &closure_root_max_width);
    in.bind(r.root_min_width, &closure_root_min_width);
    in.bind(r.pointer_state, &closure_pointer_state);
    in.bind(r.sort_area_x, &closure_sort_area_x);
    in.bind(r.root_width, &closure_root_width);
    in.bind(r.root_x, &closure_root_x);
    in.handler(r.sort_area.clicked, &on_sort_clicked);
    kit::set(r.sort_area.enabled, true);
    in.bind(r.title_label.color, &closure_title_color);
    in.bind(r.title_label.font_size, &closure_title_font_size);
    kit::set(r.title_label.font_weight, kTitleWeight);
    in.bind(r.title_label.height, &closure_header_height);
    kit::set(r.title_label.cell_12, 1);
    in.bind(r.title_label.text, &closure_title_text);
    kit::set(r.title_label.cell_8, 1);
    in.bind(r.title_label.width, &closure_title_width);
    in.bind(r.sort_icon_clip.flag, &closure_sort_icon_clipped);
    // The title takes the same colour through a plain bind. Only the indicator's copy runs through
    // the animation record, which it shares with the grip's paint.
    in.animate(r.sort_icon.colorize, &closure_title_color, &SharedBinding::const_record_02);
    in.bind(r.sort_icon.height, &closure_header_height);
    kit::set(r.sort_icon.cell_4, 1);
    in.bind(r.sort_icon.image, &closure_sort_icon_source);
    kit::set(r.sort_icon.width, kSortIconWidth);
    in.bind(r.bottom_line.paint, &closure_bottom_line);
    in.animate(r.resize_grip.paint, &closure_resize_grip, &SharedBinding::const_record_02);
    kit::set(r.resize_area.enabled, true);
    kit::set(r.resize_area.cell_8, kResizeCursor);
    in.handler(r.resize_area.moved, &on_resize_moved);
    // None of the cells listed here has a binding, and the values set by hand are written before
    // this call. A cell that is later given a binding must leave this list.
    kit::mark_constant(r.sort_area.enabled, r.sort_area.cell_8, r.title_label.font_weight, r.title_label.cell_7,
                       r.title_label.cell_8, r.title_label.text_b, r.title_label.cell_10, r.title_label.cell_11,
                       r.title_label.cell_12, r.title_label.cell_13, r.title_label.paint_b, r.title_label.cell_15,
                       r.title_label.cell_16, r.sort_icon_clip.cell_1, r.sort_icon_clip.cell_2, r.sort_icon_clip.cell_3,
                       r.sort_icon_clip.cell_4, r.sort_icon_clip.cell_5, r.sort_icon.width, r.sort_icon.cell_4,
                       r.sort_icon.cell_5, r.resize_area.enabled, r.resize_area.cell_8);
  });
}

// The index first, then the record: each notifies only when it changed.
void RepeatedRow01::update_row(void* record, i32 index, StringWithScalars&& value) {
  H& r = *static_cast<H*>(record);
  // The strong handle keeps the row alive while both writes notify their dependents. Between the
  // writes the new index stands beside the old record.
  const InstanceHandle self = tree::upgrade_self(r.self_ref);
  PropertyCell<i32>::set_i32(&r.column_index, index);
  PropertyCell<StringWithScalars>::set_string_with_scalars(&r.column_data, std::move(value));
}

// Bit 0 of the orientation selects the vertical case, which passes the content's constraints on.
// The horizontal case takes its limits from the column's record instead.
LayoutConstraints* RepeatedRow01::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  H& r = self.as<H>();
  if ((orientation & 1) != 0) {
    *out = layout::merge_constraints(kPlainItem, r.content_layout_v.get());
    return out;
  }
  // Only the percent limits of this merge are used below, so a long title does not widen its
  // column. Width 150 with min_width 80 gives max, min and preferred 150, a fixed column. Width 0
  // with min_width 80 gives min and preferred 80 and max 100000, and the stretch then shares out
  // the free space.
  const LayoutConstraints m =
      layout::merge_constraints(layout::merge_constraints(kPlainItem, kPlainItem), r.content_layout_h.get());
  const f32 max = r.root_max_width.get();
  const f32 min = r.root_min_width.get();
  const f32 preferred = r.root_min_width.get();
  *out = {max, m.max_percent, min, m.min_percent, preferred, r.column_data.get().stretch};
  return out;
}

// Rectangles are relative to the parent item: the title's x counts from the title box and the
// pointer area's from the grip. The sizes come from cells solved earlier, so nothing is laid out
// here.
ItemRect* RepeatedRow01::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  H& r = self.as<H>();
  switch (item) {
    case 0: {
      const f32 x = r.root_x.get();
      const f32 w = r.root_width.get();
      *out = {x, 0, w, band_height(r)};
      return out;
    }
    case 1: {
      const f32 x = r.sort_area_x.get();
      // The margin is negative: a column 120 wide has a sort area of 119, which
      // closure_sort_area_x centres.
      const f32 w = r.root_width.get() + kSortAreaMargin;
      *out = {x, 0, w, band_height(r)};
      return out;
    }
    case 2: {
      const f32 x = kit::cache_at(r.content_layout_cache, 0);
      const f32 w = kit::cache_at(r.content_layout_cache, 1);
      *out = {x, 0, w, header_height(r)};
      return out;
    }
    case 4: {
      const f32 y = band_height(r) + kMeasureHint;
      *out = {0, y, r.root_width.get(), kWidthThreshold};
      return out;
    }
    case 5: {
      const f32 x = r.root_width.get() + kMeasureHint;
      *out = {x, 0, kWidthThreshold, band_height(r)};
      return out;
    }
    case 6: {
      const f32 x = kit::cache_at(r.title_box_layout_cache, 0);
      const f32 w = kit::cache_at(r.title_box_layout_cache, 1);
      *out = {x, 0, w, header_height(r)};
      return out;
    }
    case 7: {
      // The content cache holds x and width pairs, so element 2 is the x of the second item, the
      // indicator.
      const f32 x = kit::cache_at(r.content_layout_cache, 2);
      const f32 y = r.sort_icon_y.get();
      *out = {x, y, kSortIconWidth, header_height(r)};
      return out;
    }
    // Measured from the grip's left edge, the area runs from -4 to 4, so it reaches to both sides
    // of the thin grip and is easier to catch.
    case 8: *out = {kResizeAreaOffset, 0, kResizeAreaWidth, r.resize_area_height.get()}; return out;
    // The indicator's clip, item 3, lands here. Its empty rectangle hides the indicator while the
    // clip's flag is set, and its zero origin lets item 7 use the content's coordinates directly.
    default: return tree::rect_zero(out);
  }
}

bool RepeatedRow01::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  // On false the output is left untouched. The title is the one string this row reports.
  if (item != 6 || kind != 12) return false;
  *out = self.as<H>().column_data.get().title;
  return true;
}

// --- Handlers ---------------------------------------------------------------------------------

// A click cycles the column through 1 and 2, and returns the column sorted before to 0; the
// model is written first, then the table is told, then the sorted column set. Only rows the
// model has are written.
void RepeatedRow01::on_sort_clicked(InstanceHandle self) {
  H& r = self.as<H>();
  kit::OwnerRef<Embedded03> table = kit::owner<Embedded03>(r.self_ref);
  if (!table) return;
  Embedded03& t = *table;
  const i32 i = r.column_index.get();
  const i32 s = t.sort_column.get();
  // The old column is reset only when it differs from the clicked one. Otherwise the reset would
  // wipe the order read just below, and a second click could never reach 2.
  if (!near(static_cast<f64>(s), static_cast<f64>(i))) write_column(t, s, column_row(t, s), 0);
  const std::optional<StringWithScalars> own = column_row(t, i);
  // With column 0 sorted, a click on column 2 sets column 0 to 0 and column 2 to 1. The next click
  // on column 2 gives 2, and the one after that 1 again. If the record is missing, the else branch
  // still tells the table but writes nothing.
  if (own && own->sort_order == 1) {
    write_column(t, i, own, 2);
    callbacks::invoke(t.header_action_2, i);
  } else {
    write_column(t, i, own, 1);
    callbacks::invoke(t.header_action_1, i);
  }
  // Because this is set last, the callbacks above still see the previously sorted column in
  // sort_column.
  PropertyCell<i32>::set_i32(&t.sort_column, i);
}

void RepeatedRow01::on_resize_moved(InstanceHandle self) {
  H& r = self.as<H>();
  if (!r.resize_area.pressed.get()) return;
  // The receiver adds this difference to the current width, so it must be the step still to be
  // made, not the total since the drag began.
  const f32 delta = r.resize_area.pointer_x.get() - r.resize_area.cell_4.get();
  callbacks::invoke(r.resize_dragged, delta);
}

// The column's new width, never below the threshold, written into its record in the model.
void RepeatedRow01::on_resize_dragged(InstanceHandle self, const f32& delta) {
  H& r = self.as<H>();
  // Unlike a click, which returns quietly without a table, a drag stops the program here if the
  // table is gone.
  const InstanceHandle table = r.self_ref.parent.upgrade_or_stop("the table of a column header is gone");
  const i32 index = r.column_index.get();
  StringWithScalars changed = r.column_data.get();
  const f32 sum = delta + r.root_width.get();
  // Width 120 with a delta of 5 gives 125, and width 30 with -50 gives 1. The floor equals the
  // threshold in closure_root_max_width, so a dragged column keeps an explicit width and never
  // turns back into a free one.
  changed.width = std::isnan(sum) ? kWidthThreshold : std::fmax(sum, kWidthThreshold);
  // This check must come before the cast to an unsigned row number.
  if (index < 0) return;
  repeater::set_repeater_row_data<H>(static_cast<Embedded03*>(table.data())->header_repeater, static_cast<u64>(index),
                                     std::move(changed));
}

// --- Bindings ---------------------------------------------------------------------------------

Paint RepeatedRow01::closure_root_background(InstanceHandle self) {
  H& r = self.as<H>();
  const f64 state = r.pointer_state.get();
  // In each pick the dark scheme's colour comes first. The pressed and hovered colours are
  // translucent, while the resting ones are opaque.
  if (near(state, kPressed)) return kit::pick(dark(r), 0x14FFFFFF, 0x80F9F9F9);
  if (near(state, kHovered)) return kit::pick(dark(r), 0x0AFFFFFF, 0x05000000);
  return kit::pick(dark(r), 0xFF1C1C1C, 0xFFFAFAFA);
}

f32 RepeatedRow01::closure_header_height(InstanceHandle self) { return header_height(self.as<H>()); }

// Solves the title box and the indicator side by side. At a column width of 200, the paddings of
// 12 and 12, the spacing of 4 and the indicator's 12 leave 160 for the title box. If it takes all
// of that, the indicator starts at 12 + 160 + 4 = 176.
CountedArray<f32> RepeatedRow01::closure_content_cache(InstanceHandle self) {
  H& r = self.as<H>();
  const LayoutConstraints items[2] = {r.title_box_layout_h.get(), icon_info(r, 0)};
  const layout::BoxLayoutInput input{r.root_width.get(), kContentSpacing, kContentPaddingStart, kContentPaddingEnd, 0,
                                     items, 2};
  return layout::solve_box(input, nullptr, 0);
}

// The items, their order, the spacing and the paddings must match closure_content_cache, or the
// reported constraints would describe another layout than the one solved.
LayoutConstraints RepeatedRow01::closure_content_h(InstanceHandle self) {
  H& r = self.as<H>();
  const LayoutConstraints items[2] = {r.title_box_layout_h.get(), icon_info(r, 0)};
  return layout::box_info_along(items, 2, kContentSpacing, {kContentPaddingStart, kContentPaddingEnd}, 0);
}

LayoutConstraints RepeatedRow01::closure_content_v(InstanceHandle self) {
  H& r = self.as<H>();
  const LayoutConstraints items[2] = {r.title_box_layout_v.get(), icon_info(r, 1)};
  return layout::box_info_across(items, 2, {0, 0});
}

CountedArray<f32> RepeatedRow01::closure_title_box_cache(InstanceHandle self) {
  H& r = self.as<H>();
  // Element 1 is the title box's solved width, so this cache follows the content cache, which
  // follows root_width.
  const f32 size = kit::cache_at(r.content_layout_cache, 1);
  const LayoutConstraints item = title_info(r, 0);
  return layout::solve_box(layout::BoxLayoutInput{size, 0, 0, 0, 0, &item, 1}, nullptr, 0);
}

// Built from the measured title alone. Reading a solved width here would close a loop, since the
// content cache needs this value before the title box can be solved.
LayoutConstraints RepeatedRow01::closure_title_box_h(InstanceHandle self) {
  const LayoutConstraints item = title_info(self.as<H>(), 0);
  return layout::box_info_along(&item, 1, 0, {0, 0}, 0);
}

LayoutConstraints RepeatedRow01::closure_title_box_v(InstanceHandle self) {
  const LayoutConstraints item = title_info(self.as<H>(), 1);
  return layout::box_info_across(&item, 1, {0, 0});
}

f32 RepeatedRow01::closure_resize_area_height(InstanceHandle self) { return band_height(self.as<H>()); }

f32 RepeatedRow01::closure_sort_icon_y(InstanceHandle self) {
  H& r = self.as<H>();
  const f64 band = header_height(r);
  // The frame height is bound to the same header height, so the two cancel and the indicator's y
  // is 0. It would move only if the frame got a height of its own.
  return static_cast<f32>((band - f64{r.sort_icon_frame_height.get()}) * kAnchorFactor);
}

// A column with an explicit width (at least the threshold, and inside the model's rows) is
// capped at it; any other grows freely by its stretch.
f32 RepeatedRow01::closure_root_max_width(InstanceHandle self) {
  H& r = self.as<H>();
  const i32 index = r.column_index.get();
  const i32 count = kit::from_owner<Embedded03>(r.self_ref, 0, [](Embedded03& t) {
    const RowSourceRc model = t.columns.get();
    // Tracking the row count makes this binding depend on it, so it is worked out again when
    // columns are added or removed. Without a model the empty tracker stands in and the count is
    // 0.
    models::track_row_count(model ? model.change_tracker() : models::empty_tracker());
    return model ? static_cast<i32>(model.count_rows()) : 0;
  });
  const StringWithScalars c = r.column_data.get();
  // Width 150 with min_width 200 caps the column at 200, the same value closure_root_min_width
  // gives, so it cannot stretch. A width of 0.5 or NaN fails the test and leaves the column free.
  if (index < count && c.width >= kWidthThreshold) return larger_width(c);
  return kUnboundedWidth;
}

f32 RepeatedRow01::closure_root_min_width(InstanceHandle self) { return larger_width(self.as<H>().column_data.get()); }

i32 RepeatedRow01::closure_pointer_state(InstanceHandle self) {
  H& r = self.as<H>();
  f64 state = 0;
  // A pressed area can be hovered as well, so pressed is tested first and wins.
  if (r.sort_area.pressed.get()) state = kPressed;
  else if (r.sort_area.hovered.get()) state = kHovered;
  return kit::saturate_i32(state);
}

f32 RepeatedRow01::closure_sort_area_x(InstanceHandle self) {
  H& r = self.as<H>();
  const f64 w = r.root_width.get();
  // For a width of 120 this is 119, and half the difference puts the sort area at 0.5.
  const f64 wider = f64{r.root_width.get()} + f64{kSortAreaMargin};
  return static_cast<f32>((w - wider) * kAnchorFactor);
}

// Slots 0 and 1 of the table's header layout lead to the x and width runs. Both give 0 once the
// table is gone.
f32 RepeatedRow01::closure_root_width(InstanceHandle self) { return header_entry(self.as<H>(), 1); }
f32 RepeatedRow01::closure_root_x(InstanceHandle self) { return header_entry(self.as<H>(), 0); }

Paint RepeatedRow01::closure_title_color(InstanceHandle self) { return kit::pick(dark(self.as<H>()), 0xC9FFFFFF, 0x99000000); }

f32 RepeatedRow01::closure_title_font_size(InstanceHandle self) {
  const InstanceHandle me = tree::upgrade_self(self.as<H>().self_ref);
  return static_cast<f32>(f64{window::component_metric(me)} * kFontFactor);
}

CountedText RepeatedRow01::closure_title_text(InstanceHandle self) { return self.as<H>().column_data.get().title; }

f32 RepeatedRow01::closure_title_width(InstanceHandle self) { return kit::cache_at(self.as<H>().title_box_layout_cache, 1); }

// Orders 1 and 2 both show the indicator. Only 0 turns on the clip, whose rectangle is empty.
bool RepeatedRow01::closure_sort_icon_clipped(InstanceHandle self) { return self.as<H>().column_data.get().sort_order == 0; }

Image RepeatedRow01::closure_sort_icon_source(InstanceHandle self) {
  const bool ascending = self.as<H>().column_data.get().sort_order == 1;
  // Order 0 also gets the second image. It is clipped then, but icon_info still measures it for
  // the row's height.
  return images::load_embedded(ascending ? images::placeholders::sort_icon_first : images::placeholders::sort_icon_second);
}

Paint RepeatedRow01::closure_bottom_line(InstanceHandle self) { return kit::pick(dark(self.as<H>()), 0x14FFFFFF, 0x14000000); }

// The grip shows while the pointer is over it; the scheme is read only then.
Paint RepeatedRow01::closure_resize_grip(InstanceHandle self) {
  H& r = self.as<H>();
  // The paint is installed with an animation record, so the change between this transparent colour
  // and the hover colour goes through that animation.
  if (!r.resize_area.hovered.get()) return kit::solid(0x00000000);
  return kit::pick(dark(r), 0x14FFFFFF, 0x80F9F9F9);
}

}  // namespace ui
