// Layout helpers of the generated types: layout-cache readers, the record-level measurements of
// native items (and text::item_metrics, the line metrics of a text item), the three forms of
// layout_constraints, and the item list of a box whose children include conditional elements.
//
//   f32 y = kit::cache_at(part.column_layout, 2);          // literal index: past the end stops
//   f32 x = kit::cache_jump(trio.row_cache, 0);            // cache[held(cache[0])] or the fallback
//   kit::BoxItems<2, 2> row;                                // fixed storage, nothing allocated
//   row.add_slot<IfPart02>(trio.icon_slot, 0);                        // the instance's constraints, or none
//   CountedArray<f32> cache = layout::solve_box(row.input(width, ...), row.ranges());
//
//   f32 h = kit::icon_height<images::placeholders::scroll_arrow_up>(icon.width);  // keeps its ratio
//
// System-wide constants: kMeasureHint (the f32 every native measurement passes), kCacheFallback
// (the answer of a jump read past the end), kBaseConstraints (the constant form's answer and the
// start of layout bindings).
#pragma once

#include <span>

#include "platform/layout/box.h"
#include "platform/layout/cache.h"
#include "platform/layout/item_info.h"
#include "platform/layout/text_metrics.h"
#include "platform/images/placeholder_images.h"
#include "ui/kit/closure_frame.h"
#include "runtime/conditional/conditional_slot.h"
#include "ui/kit/items.h"

namespace ui::kit {

inline constexpr f32 kMeasureHint = 0.0f;
inline constexpr f32 kCacheFallback = 0.0f;
inline constexpr LayoutConstraints kBaseConstraints = LayoutConstraints::DEFAULT;

// --- Cache readers ---------------------------------------------------------------------------

// Element k of the cache a cell holds (tracked read); k at or past the length stops with
// panic::index_out_of_bounds (k, length). The clone of the cache goes before the return.
inline f32 cache_at(PropertyCell<CountedArray<f32>>& cell, u64 k) {
  const CountedArray<f32> cache = cell.get();
  return layout::cache_at(cache, k);
}

// The element whose index element k holds (saturating conversion), or `fallback` when that index
// lies past the end; element k itself is read literally (past the end: the stop).
inline f32 cache_jump(PropertyCell<CountedArray<f32>>& cell, u64 k, f32 fallback = kCacheFallback) {
  const CountedArray<f32> cache = cell.get();
  return layout::cache_jump(cache, k, 0, fallback);
}

// --- Record-level measurement of native items (tracked reads of the item's cells) -------------

inline LayoutConstraints measure_text(Cells10StringRecord& item, u32 orientation) {
  const CountedText text = item.text.get();
  const f32 size = item.font_size.get();
  return layout::item_layout_info(layout::TextItemValues{text.view(), size, false}, orientation, kMeasureHint);
}

// The sixteen-cell text item: its text (cell 3) and font size (cell 4), measured as the second
// text kind.
inline LayoutConstraints measure_label(Cells16StringsRecord& item, u32 orientation) {
  const CountedText text = item.text.get();
  const f32 size = item.font_size.get();
  return layout::item_layout_info_b(layout::TextItemValues{text.view(), size, false}, orientation, kMeasureHint);
}

// The text input: its text (cell 1) and font size (cell 3).
inline LayoutConstraints measure_text_input(TextInputRecord& item, u32 orientation) {
  const CountedText text = item.text.get();
  const f32 size = item.font_size.get();
  return layout::item_layout_info_e(layout::TextInputValues{text.view(), size}, orientation, kMeasureHint);
}

template <class ImageItem>
LayoutConstraints measure_image(ImageItem& item, u32 orientation) {
  const Image image = item.image.get();
  const ImageSize size = images::natural_size(image);
  return layout::item_layout_info_c(layout::ImageItemValues{size.width, size.height}, orientation);
}

// --- Icons that keep their image's aspect ratio ----------------------------------------------

// The height of an icon `width` wide whose image has the natural size `natural`: the natural
// height over the natural width times the width, in f64, narrowed once. An image without width
// (the empty image, or bytes that did not decode) keeps its natural height rather than divide by
// 0; a width of 0 gives 0.
inline f32 icon_height(ImageSize natural, f32 width) noexcept {
  if (natural.width == 0) return static_cast<f32>(natural.height);
  if (width == 0) return 0.0f;
  return static_cast<f32>(static_cast<f64>(natural.height) / static_cast<f64>(natural.width) * static_cast<f64>(width));
}

// The same for an icon showing an embedded image, with its width cell (a tracked read). The
// image is decoded once, at the first call, for its natural size; later calls decode nothing.
template <const images::EmbeddedImage& Icon>
f32 icon_height(PropertyCell<f32>& width) {
  static const ImageSize natural = images::natural_size(images::load_embedded(Icon));
  return icon_height(natural, width.get());
}

// --- The three forms of layout_constraints ---------------------------------------------------

// Measured: context, window, self reference (each missing: a stop), the locator of the root item,
// then `measure(orientation)` of the root item's cells; the caller may replace fields after.
template <class Rec, class Measure>
LayoutConstraints measured(Rec& rec, u32 orientation, Measure&& measure) {
  const WindowPort port = window_of(rec.self_ref);
  const ItemLocator at = locator(rec.self_ref, rec.self_ref.own_index);
  return measure(orientation);
}

// Constant: the same checks, then kBaseConstraints in either orientation.
template <class Rec>
LayoutConstraints constant_constraints(Rec& rec) {
  const WindowPort port = window_of(rec.self_ref);
  const ItemLocator at = locator(rec.self_ref, rec.self_ref.own_index);
  return kBaseConstraints;
}

// From cells: the cell of the orientation (0: the first), read with tracking.
inline LayoutConstraints from_cells(PropertyCell<LayoutConstraints>& along_x, PropertyCell<LayoutConstraints>& along_y,
                                    u32 orientation) {
  return orientation == 0 ? along_x.get() : along_y.get();
}

// A record built from four f32 cells (read in the order maximum, minimum, preferred, stretch)
// as {maximum, 100, minimum, 0, preferred, stretch}, merged over `under`.
inline LayoutConstraints merged_over(const LayoutConstraints& under, PropertyCell<f32>& max, PropertyCell<f32>& min,
                                     PropertyCell<f32>& preferred, PropertyCell<f32>& stretch) {
  const f32 a = max.get();
  const f32 c = min.get();
  const f32 e = preferred.get();
  const f32 f = stretch.get();
  return layout::merge_constraints(under, LayoutConstraints{a, 100, c, 0, e, f});
}

// --- Box item lists with conditional children -------------------------------------------------

// The children of one box, in child order, with the {first record, count} pair of each
// conditional child. Capacity is fixed per box, so filling it allocates nothing.
template <u32 MaxItems, u32 MaxRanges>
class BoxItems {
 public:
  void add(const LayoutConstraints& c) { items_[count_++] = c; }

  // A refreshed conditional slot: the instance's constraints for `orientation` when it holds one
  // (the instance cloned under a shared look at the borrow counter, released after the call).
  template <class Cond>
  void add_slot(ConditionalSlot& slot, u32 orientation) {
    InstanceHandle held = conditional::get_instance(&slot, 0);
    ranges_[2 * range_count_] = count_;
    ranges_[2 * range_count_ + 1] = held ? 1 : 0;
    ++range_count_;
    if (held) Cond::layout_constraints(&items_[count_++], held.ref(), orientation);
  }

  const LayoutConstraints* data() const noexcept { return items_; }
  u64 size() const noexcept { return count_; }
  std::span<const u32> ranges() const noexcept { return {ranges_, 2 * u64{range_count_}}; }

 private:
  LayoutConstraints items_[MaxItems];
  u32 ranges_[2 * MaxRanges] = {};
  u32 count_ = 0;
  u32 range_count_ = 0;
};

}  // namespace ui::kit

namespace ui::text {

// The line metrics of a text item as four f32: ascent, descent (negative), x-height and cap
// height, from its font size (a tracked read). [0] - [1] is the item's line height.
inline F32x4 item_metrics(Cells10StringRecord& item) {
  const text_metrics::FontMetrics m = text_metrics::font_metrics(item.font_size.get());
  return F32x4{m.ascent, m.descent, m.x_height, m.cap_height};
}

}  // namespace ui::text
