#include "runtime/repeater/list_view.h"

#include <cmath>
#include <limits>

#include "platform/layout/box.h"

namespace ui {

namespace list_view {
u64 saturating_row(f32 value) noexcept {
  const f32 r = std::round(value);
  if (!(r > 0)) return 0;  // NaN, zero and negatives
  if (r >= 18446744073709551616.0f) return ~u64{0};
  return static_cast<u64>(r);
}
}  // namespace list_view

namespace {

// What placement reads and what the update stores. Row heights, the viewport's size and its y come
// from cells that anything may have written; a value that is not finite (or a size below 0) would
// spread through every sum and comparison after it and, once in the cache, through every later
// update. They are read as 0 instead, and every value the update keeps or writes is finite.
// (One comparison each way: NaN fails both, an infinity the second.)
f32 size_or_zero(f32 value) noexcept {
  return value > 0 && value <= std::numeric_limits<f32>::max() ? value : 0.0f;
}
f32 offset_or_zero(f32 value) noexcept { return std::isfinite(value) ? value : 0.0f; }
// A result kept finite: an overflow gives the largest float of its sign.
f32 kept_finite(f32 value) noexcept {
  if (std::isfinite(value)) return value;
  return std::isnan(value) ? 0.0f : std::copysign(std::numeric_limits<f32>::max(), value);
}

// The state of one update, steps named as in the algorithm below.
struct Update {
  const ListViewRowHooks& hooks;
  const ListViewContext& ctx;
  RowRepeaterInner& cache;
  u64 count;
  const ListViewCells& cells;
  InstanceList& entries;
  NewInstanceList created;

  // Height of item 0 of the instance at position i, 0 when it has none.
  f32 item_height_at(u64 i) {
    InstanceHeader* h = entries.at(i).instance;
    return h == nullptr ? 0.0f : size_or_zero(hooks.item_height(handles::data_of(h)));
  }
  void bring(u64 i, u64 row) {
    if (hooks.update_entry(ctx, i, row)) created.push_back(i);
  }

  // Step 7: rows above the first placed one, taken from existing entries.
  void fill_above_from_entries(u64& n, f32& v) {
    while (n > cache.first_row && v > 0) {
      --n;
      v -= item_height_at(n - cache.first_row);
    }
  }
  // Step 8: rows above the list's first entry, created at the front. The positions recorded so
  // far move back; the new ones go in front, so the record stays increasing.
  void fill_above_with_new(u64& n, f32& v) {
    u64 j = 0;
    while (n > 0 && v > 0) {
      model::splice_insert(entries, 0, 1);
      --n;
      ++j;
      hooks.update_entry(ctx, 0, n);
      v -= item_height_at(0);
    }
    if (j > 0) {
      created.shift_and_prepend(j);
      cache.first_row = n;
    }
  }

  // Step 9: rows from n placed from the top v until the viewport height is covered. A row that
  // lies wholly above the viewport's top while nothing is placed yet, and is not the model's last,
  // is passed over: the placement then starts at the row after it (first_row and top move on), and
  // the trim releases it. Rows far above the top reach the placement when the content moved
  // without the walk of step 6 seeing it (a reset, rows that changed height, a first row put back).
  struct Placement {
    u64 first_row;  // n: the first row placed
    f32 top;        // v: its top
    f32 bottom;     // P
    f32 width;      // Q
    u64 next_row;   // r
  };
  Placement place(u64 n, f32 v) {
    Placement out{n, v, v, size_or_zero(cells.viewport_width), n};
    const f32 vh = size_or_zero(cells.viewport_height);
    const u64 len = entries.size();  // the entries that existed when the placement began
    for (u64 p = n - cache.first_row; out.next_row < count; ++p) {
      if (p >= len) {
        // 9.2: the existing entries are used up; rows are appended while the viewport is open.
        if (!(out.bottom < vh)) break;
        model::splice_insert(entries, entries.size(), 1);
        p = entries.size() - 1;
      }
      bring(p, out.next_row);
      InstanceHeader* h = entries.at(p).instance;
      if (h == nullptr) panic::unwrap_none("list view entry without instance");
      void* record = handles::data_of(h);
      const f32 height = size_or_zero(hooks.height(record));
      ++out.next_row;
      if (out.next_row == out.first_row + 1 && out.top < 0 && !(out.top + height > 0) && out.next_row < count) {
        out.first_row = out.next_row;
        out.top = out.bottom = out.top + height;
        continue;
      }
      hooks.set_y(record, out.bottom);
      out.bottom += height;
      const f32 w = layout::merge_constraints(LayoutConstraints::DEFAULT, hooks.layout_info(record)).min;
      if (w > out.width && w <= std::numeric_limits<f32>::max()) out.width = w;
      // 9.1: placing stops as soon as a row reaches the viewport's bottom.
      if (out.bottom >= vh) break;
    }
    return out;
  }
};

}  // namespace

NewInstanceList update_list_view(const ListViewRowHooks& hooks, const ListViewContext& ctx, RowRepeaterInner& cache,
                                 u64 count, const ListViewCells& cells) {
  InstanceList& entries = *ctx.entries;
  Update u{hooks, ctx, cache, count, cells, entries, {}};
  ListViewCache& lc = cache.list_view_cache;
  const bool y_bound = cells.viewport_y->binding() != nullptr;

  if (count == 0) {
    model::drop_drain(entries, 0, entries.size());
    PropertyCell<f32>::set_f32(cells.content_height, 0.0f);
    // A bound viewport y is never written: a plain write would remove its binding.
    if (!y_bound) PropertyCell<f32>::set_f32(cells.viewport_y, 0.0f);
    PropertyCell<f32>::set_f32(cells.content_width, size_or_zero(cells.viewport_width));
    return std::move(u.created);
  }

  // 1. Viewport y, 0 when not finite; an unbound value is at most 0.
  f32 y = offset_or_zero(cells.viewport_y->get());
  if (!y_bound) y = std::min(y, 0.0f);

  // 2. Row height.
  f32 h = 0;
  if (lc.row_height > 0) {
    h = lc.row_height;
  } else {
    f32 sum = 0;
    u64 measured = 0;
    for (u64 i = 0; i < entries.size(); ++i) {
      if (entries[i].instance == nullptr) continue;
      sum += u.item_height_at(i);
      ++measured;
    }
    if (measured != 0) {
      h = kept_finite(sum / static_cast<f32>(measured));
    } else {
      cache.first_row = std::min(cache.first_row, count - 1);
      model::drop_drain(entries, 0, entries.size());
      model::splice_insert(entries, 0, 1);
      u.bring(0, cache.first_row);
      h = u.item_height_at(0);
    }
  }

  // 3. A window that lies past the model's end (rows removed without a notice, or a reset that
  // kept first_row) is pulled back; its entries then stand for other rows, so each is read again.
  if (cache.first_row > count - 1) {
    cache.first_row = count - 1;
    for (RowRepeaterEntry& e : entries.entries()) e.dirty = 1;
  }
  const u64 m = cache.first_row;
  const u64 len = entries.size();
  // The first row's nominal y as the last update left it: a notice that moved first_row since
  // keeps the rows on the screen where they were, and the viewport y written below follows them.
  const f32 fy = lc.first_row_y;

  // 4. Jump test (strict).
  const f32 vh = size_or_zero(cells.viewport_height);
  const bool jump = fy > (vh * list_view::kJumpFactorA) * list_view::kJumpFactorB - y ||
                    -y > (static_cast<f32>(len) * h + fy) + h;

  u64 n = m;
  f32 v = 0;
  if (jump) {
    // 5. The window starts again at the row under the viewport's top.
    model::drop_drain(entries, 0, entries.size());
    u.created.clear();
    cache.first_row = std::min(count - 1, list_view::saturating_row(-y / h));
    n = cache.first_row;
    v = 0;
  } else {
    // 6. The first row that reaches into the viewport, walking down when the content moved up.
    n = m;
    v = kept_finite(y + fy);
    if (lc.viewport_y > y) {
      u64 r = m;
      f32 t = v;
      bool found = false;
      for (u64 i = 0; i < len; ++i) {
        u.bring(i, r);
        const f32 b = t + u.item_height_at(i);
        if (b > 0 || r + 1 >= count) {
          n = r;
          v = t;
          found = true;
          break;
        }
        t = b;
        ++r;
      }
      if (!found) {
        n = m + len;
        v = t;
      }
    }
  }

  // 7, 8. The rows above the first placed one: existing entries, then new ones at the front.
  u.fill_above_from_entries(n, v);
  u.fill_above_with_new(n, v);
  // Row 0 has no estimate to correct: its top is the content's top, at the viewport's own y. The
  // rows above the window may be shorter or taller than the average the window was placed by;
  // when the fill reaches row 0 the error is dropped here, so that a list never shows a gap above
  // its first row that the viewport y does not ask for. A jump places its first row at the top
  // whichever row that is (row 0 too), and the viewport y written below follows it.
  if (n == 0 && !jump) v = y;
  // 9. The rows from n down until the viewport height is covered.
  Update::Placement placed = u.place(n, v);
  n = placed.first_row;
  v = placed.top;

  // A list scrolled past its end: the rows end above the viewport's bottom while rows lie above
  // its top. Move the content down by the gap (never past its first row) and place again; the
  // viewport y written below then follows. A bound viewport y is the owner's to keep.
  for (u32 pass = 0; pass < list_view::kEndCorrectionPasses && !y_bound; ++pass) {
    if (!(placed.bottom < vh) || (n == 0 && !(v < 0))) break;
    v += vh - placed.bottom;
    u.fill_above_from_entries(n, v);
    u.fill_above_with_new(n, v);
    if (n == 0 && v > 0) v = 0;
    placed = u.place(n, v);
    n = placed.first_row;
    v = placed.top;
  }

  // 10. Trim the entries in front of the first placed row and behind the last.
  const u64 d = n - cache.first_row;
  if (d > 0) {
    if (d > entries.size()) panic::slice_end_out_of_range(d, entries.size());
    model::drop_drain(entries, 0, d);
    u.created.drop_front_positions(d);
  }
  cache.first_row = n;
  const u64 placed_rows = placed.next_row - n;
  if (entries.size() > placed_rows) {
    model::drop_drain(entries, placed_rows, entries.size());
    u.created.drop_from(placed_rows);
  }

  // 11. Results.
  if (entries.empty()) {
    // Nothing placed (a viewport without height): the content size still follows the model.
    PropertyCell<f32>::set_f32(cells.content_height, kept_finite(static_cast<f32>(count) * h));
    PropertyCell<f32>::set_f32(cells.content_width, placed.width);
    return std::move(u.created);
  }
  lc.row_height = kept_finite((placed.bottom - v) / static_cast<f32>(entries.size()));
  lc.first_row_y = kept_finite(static_cast<f32>(cache.first_row) * lc.row_height);
  PropertyCell<f32>::set_f32(cells.content_height, kept_finite(static_cast<f32>(count) * lc.row_height));
  PropertyCell<f32>::set_f32(cells.content_width, placed.width);
  const f32 seen = cells.viewport_y->get();
  if (cells.viewport_y->binding() != nullptr) {
    lc.viewport_y = offset_or_zero(seen);
  } else {
    const f32 written = kept_finite(v - lc.first_row_y);
    if (!(written == seen)) PropertyCell<f32>::set_f32(cells.viewport_y, written);
    lc.viewport_y = written;
  }
  return std::move(u.created);
}

}  // namespace ui
