// Sizes and constraints from cells the application can write, through the box and grid solvers
// and the layout cache readers: NaN, infinities, negatives and huge values in every field, any
// spacing, padding and alignment code, and dynamic ranges (mostly well formed, sometimes raw).
// Checked: finite results, consistent constraint records, the cache format (each record's pair
// where the format puts it, equal to the solve without ranges), jump reads answering the
// instance or the fallback and never reading out of bounds, and the named stops of bad ranges.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "platform/layout/box.h"
#include "platform/layout/cache.h"
#include "platform/layout/grid.h"

namespace {

using namespace ui;
using namespace ui::layout;

bool finite(const LayoutConstraints& c) {
  return std::isfinite(c.max) && std::isfinite(c.max_percent) && std::isfinite(c.min) &&
         std::isfinite(c.min_percent) && std::isfinite(c.preferred) && std::isfinite(c.stretch);
}

// What a solver's constraint record promises: finite, min <= preferred <= max.
void check_info(const LayoutConstraints& c, const char* what) {
  if (!finite(c)) fuzz::fail(std::string(what) + ": a field is not finite");
  if (!(c.min <= c.preferred && c.preferred <= c.max)) fuzz::fail(std::string(what) + ": not min <= preferred <= max");
  if (!(c.min >= 0 && c.stretch >= 0)) fuzz::fail(std::string(what) + ": a negative min or stretch");
}

// A run of `count` {position, size} pairs: finite, sizes not negative.
void check_pairs(const CountedArray<f32>& out, u64 count, const char* what) {
  if (out.size() != 2 * count) fuzz::fail(std::string(what) + ": not one pair per record");
  for (u64 i = 0; i < out.size(); ++i) {
    if (!std::isfinite(out[i])) fuzz::fail(std::string(what) + ": a value is not finite");
    if (i % 2 == 1 && !(out[i] >= 0)) fuzz::fail(std::string(what) + ": a negative size");
  }
}

template <class F>
void expect_stop(StopKind kind, F&& call, const char* what) {
  try {
    call();
  } catch (const Stop& s) {
    if (s.kind() != kind) fuzz::fail(std::string(what) + ": stopped as " + std::string(stop_kind_name(s.kind())));
    return;
  }
  fuzz::fail(std::string(what) + ": did not stop");
}

LayoutConstraints take_constraints(fuzz::ByteReader& in) {
  LayoutConstraints c;
  c.max = in.take_float();
  c.max_percent = in.take_float();
  c.min = in.take_float();
  c.min_percent = in.take_float();
  c.preferred = in.take_float();
  c.stretch = in.take_float();
  return c;
}

// Well-formed ranges over `n` records: in order, not overlapping, empty ones included.
std::vector<u32> take_ranges(fuzz::ByteReader& in, u64 n) {
  std::vector<u32> ranges;
  u64 at = 0;
  const u32 wanted = in.below(5);
  for (u32 k = 0; k < wanted; ++k) {
    const u64 gap = in.below(3);
    const u64 length = in.below(5);
    if (at + gap + length > n) break;
    ranges.push_back(static_cast<u32>(at + gap));
    ranges.push_back(static_cast<u32>(length));
    at += gap + length;
  }
  return ranges;
}

// The cache format for these ranges: for each record, the index of its pair; for each range slot,
// its element index and its first record and count.
struct Format {
  std::vector<u64> pair_of_record;
  struct RangeSlot {
    u64 slot;
    u64 first;
    u64 count;
  };
  std::vector<RangeSlot> range_slots;
  u64 length = 0;
};

Format format_for(u64 n, const std::vector<u32>& ranges) {
  Format f;
  f.pair_of_record.assign(n, 0);
  const u64 range_count = ranges.size() / 2;
  u64 in_ranges = 0;
  for (u64 r = 0; r < range_count; ++r) in_ranges += ranges[2 * r + 1];
  const u64 slots = n - in_ranges + range_count;
  f.length = 2 * (n + range_count);
  // Slots in child order: a range takes its slot where it starts (before a static child at that
  // position); the instances' pairs follow all slot pairs, range after range.
  u64 slot = 0;
  u64 appended = 2 * slots;
  u64 r = 0;
  u64 i = 0;
  for (;;) {
    bool opened = false;
    while (r < range_count && ranges[2 * r] == i) {
      const u64 count = ranges[2 * r + 1];
      f.range_slots.push_back({slot++, i, count});
      for (u64 k = 0; k < count; ++k) f.pair_of_record[i + k] = appended + 2 * k;
      appended += 2 * count;
      ++r;
      if (count > 0) {
        i += count;
        opened = true;
        break;
      }
    }
    if (opened) continue;
    if (i == n) break;
    f.pair_of_record[i++] = 2 * slot++;
  }
  return f;
}

void check_box(fuzz::ByteReader& in, const std::vector<LayoutConstraints>& records) {
  const u64 n = records.size();
  BoxLayoutInput box;
  box.size = in.take_float();
  box.spacing = in.take_float();
  box.padding_begin = in.take_float();
  box.padding_end = in.take_float();
  box.alignment = in.take_bool() ? in.below(5) : in.take_u32();
  box.children = records.data();
  box.count = n;

  check_info(box_info_along(records.data(), n, box.spacing, {box.padding_begin, box.padding_end}, box.alignment),
             "box_info_along");
  check_info(box_info_across(records.data(), n, {box.padding_begin, box.padding_end}), "box_info_across");

  const CountedArray<f32> plain = solve_box(box, nullptr, 0);
  check_pairs(plain, n, "solve_box");

  if (in.take_u8() < 24) {
    // Raw ranges: either well formed after all, or one of the two named stops.
    std::vector<u32> raw;
    for (u32 k = in.below(6); k > 0; --k) raw.push_back(in.take_bool() ? in.below(static_cast<u32>(n) + 2) : in.take_u32());
    try {
      (void)solve_box(box, raw.data(), raw.size());
    } catch (const Stop& s) {
      fuzz::expect(s.kind() == StopKind::index_out_of_bounds || s.kind() == StopKind::with_formatted_message,
                   "bad ranges stopped with another kind");
    }
    return;
  }

  const std::vector<u32> ranges = take_ranges(in, n);
  const CountedArray<f32> cache = solve_box(box, ranges.data(), ranges.size());
  const Format f = format_for(n, ranges);
  fuzz::expect(cache.size() == f.length, "cache length is not two per record and two per range");
  for (u64 i = 0; i < n; ++i) {
    const u64 at = f.pair_of_record[i];
    fuzz::expect(at + 1 < cache.size(), "a record's pair lies past the cache");
    fuzz::expect(cache[at] == plain[2 * i] && cache[at + 1] == plain[2 * i + 1],
                 "a record's pair differs from the solve without ranges");
  }
  constexpr f32 kFallback = -7.5f;
  for (const Format::RangeSlot& s : f.range_slots) {
    if (s.count == 0)
      fuzz::expect(cache[2 * s.slot] == static_cast<f32>(f.length) && cache[2 * s.slot + 1] == static_cast<f32>(f.length + 1),
                   "an empty range does not point past the cache");
    for (u64 row = 0; row < s.count + 2; ++row) {
      const f32 pos = jump_position(cache, s.slot, row, kFallback);
      const f32 size = jump_size(cache, s.slot, row, kFallback);
      if (row < s.count) {
        fuzz::expect(pos == plain[2 * (s.first + row)] && size == plain[2 * (s.first + row) + 1],
                     "a jump read does not answer its instance");
      } else {
        // Past the range's own instances the index may still lie in the cache (the next range's
        // pairs); only past the end does the reader fall back.
        const u64 at = held_index(cache[2 * s.slot]) + 2 * row;
        const f32 want_pos = at < cache.size() ? cache[at] : kFallback;
        const f32 want_size = at + 1 < cache.size() ? cache[at + 1] : kFallback;
        fuzz::expect(pos == want_pos && size == want_size, "a jump read past a range's instances read out of place");
      }
    }
  }
  expect_stop(StopKind::index_out_of_bounds, [&] { (void)cache_at(cache, cache.size()); }, "a literal read past the cache");
}

// Jump reads of a cache that no solver made: any held floats, any element and offset.
void check_jumps(fuzz::ByteReader& in) {
  std::vector<f32> values(in.below(8));
  for (f32& v : values) v = in.take_float();
  const CountedArray<f32> cache = CountedArray<f32>::from_values(std::span<const f32>(values));
  for (u32 k = in.below(8); k > 0; --k) {
    const u64 element = in.below(10);
    const u64 offset = in.take_bool() ? in.below(10) : in.take_u64();
    if (element >= cache.size()) {
      expect_stop(StopKind::index_out_of_bounds, [&] { (void)cache_jump(cache, element, offset, 0); },
                  "a jump through an element past the cache");
      continue;
    }
    const f32 got = cache_jump(cache, element, offset, -1.0f);
    const u64 base = held_index(cache[element]);
    const bool inside = base < cache.size() && offset < cache.size() - base;
    fuzz::expect(inside ? got == cache[base + offset] || (std::isnan(got) && std::isnan(cache[base + offset])) : got == -1.0f,
                 "a jump read answered neither the held element nor the fallback");
  }
}

// Two bytes of 255 in a row: a far cell or a wide span, up to the saturation of the rows and
// columns. The track solvers cost a track per column up to it (up to 65,535 each), so grids with
// such a cell check their arrangement only.
bool far(fuzz::ByteReader& in, bool* any) {
  const bool is_far = in.take_u8() == 255 && in.take_u8() == 255;
  *any = *any || is_far;
  return is_far;
}

void check_grid(fuzz::ByteReader& in, const std::vector<LayoutConstraints>& records) {
  const u64 n = records.size();
  std::vector<GridCellDescriptor> cells(n);
  bool any_far = false;
  for (GridCellDescriptor& c : cells) {
    c.new_row = in.take_u8() < 64 ? 1 : 0;
    const bool fixed = in.take_bool();
    c.placement.column = fixed ? static_cast<u16>(far(in, &any_far) ? in.take_u16() : in.below(6)) : kAutoCell;
    c.placement.row = in.take_bool() ? static_cast<u16>(in.below(6)) : kAutoCell;
    c.placement.column_span = static_cast<u16>(far(in, &any_far) ? in.take_u16() : in.below(4));
    c.placement.row_span = static_cast<u16>(in.below(4));
  }
  const std::vector<u32> ranges = take_ranges(in, n);
  const CountedArray<u16> arrangement = solve_grid(cells.data(), n, ranges, {});
  fuzz::expect(arrangement.size() == 4 * n, "not four values per grid child");
  for (u64 i = 0; i < n; ++i) {
    fuzz::expect(arrangement[4 * i] != kAutoCell && arrangement[4 * i + 1] != kAutoCell, "an automatic cell left in");
    fuzz::expect(arrangement[4 * i + 2] >= 1 && arrangement[4 * i + 3] >= 1, "a span of 0 in the arrangement");
  }
  if (any_far) return;
  GridAxisInput axis;
  axis.size = in.take_float();
  axis.spacing = in.take_float();
  axis.padding_begin = in.take_float();
  axis.padding_end = in.take_float();
  axis.arrangement = &arrangement;
  for (u32 a = 0; a < 2; ++a) {
    check_pairs(solve_grid_axis(axis, records.data(), n, a, ranges, {}), n, "solve_grid_axis");
    check_info(grid_info(arrangement, records.data(), n, {}, ranges, axis.spacing,
                         {axis.padding_begin, axis.padding_end}, a),
               "grid_info");
  }
  if (n > 0) {
    // An arrangement of fewer children than the records: a named stop, no read past it.
    const CountedArray<u16> short_one = solve_grid(cells.data(), n - 1, {}, {});
    GridAxisInput cut = axis;
    cut.arrangement = &short_one;
    expect_stop(StopKind::index_out_of_bounds, [&] { (void)solve_grid_axis(cut, records.data(), n, 0, {}, {}); },
                "a grid axis over a short arrangement");
  }
}

}  // namespace

void fuzz_layout(std::span<const u8> bytes) {
  fuzz::ByteReader in(bytes);
  std::vector<LayoutConstraints> records(in.below(20));
  for (LayoutConstraints& c : records) c = take_constraints(in);

  // Merges: finite operands give finite, consistent records; NaN fields never survive.
  for (usize i = 0; i + 1 < records.size(); i += 2) {
    const LayoutConstraints m = merge_constraints(records[i], records[i + 1]);
    fuzz::expect(!std::isnan(m.max) && !std::isnan(m.min) && !std::isnan(m.preferred) && !std::isnan(m.stretch) &&
                     !std::isnan(m.max_percent) && !std::isnan(m.min_percent),
                 "a merge kept a NaN");
    fuzz::expect(m.min <= m.preferred && m.preferred <= m.max, "a merge is not min <= preferred <= max");
    if (finite(records[i]) && finite(records[i + 1])) fuzz::expect(finite(m), "a merge of finite records is not finite");
  }
  // Stops are expected only where the checks above ask for them; any other is a finding.
  try {
    switch (in.below(3)) {
      case 0:
        check_box(in, records);
        break;
      case 1:
        check_grid(in, records);
        break;
      case 2:
        check_jumps(in);
        break;
    }
  } catch (const Stop& s) {
    fuzz::fail(std::string("a layout operation stopped: ") + s.what());
  }
}
