// Popup16: keyboard navigation, and the reading of its entries that the handlers share.
#include <cmath>
#include <limits>

#include "platform/models/row_data.h"
#include "ui/components/menu/popup16_entries.h"
#include "ui/components/menu/repeated_row19.h"

namespace ui {
namespace menu_rows {

u64 count(Popup16& p) {
  const RowSourceRc model = p.entries.get();
  if (!model) return 0;
  models::track_row_count(model.change_tracker());
  return model.count_rows();
}

StringImageRecord tracked_entry(Popup16& p, i64 row) {
  StringImageRecord entry;
  const RowSourceRc model = p.entries.get();
  if (!model || row < 0) return entry;
  models::track_row(model.change_tracker(), static_cast<u64>(row));
  if (!model.read_row(static_cast<u64>(row), &entry)) entry = StringImageRecord{};
  return entry;
}

StringImageRecord generic_entry(Popup16& p, i64 row) {
  if (row < 0) return StringImageRecord{};
  return model::row_data<StringImageRecord>(p.entries.get(), static_cast<u64>(row));
}

f32 row_y(Popup16& p, i32 index) {
  if (index < 0) return 0;
  InstanceWeak row;
  kit::ops_of<Popup16>.dynamic_instance(InstanceRef{&kit::ops_of<Popup16>, &p}, 0, static_cast<u64>(index), &row);
  const InstanceHandle r = row.upgrade();
  return r ? r.as<RepeatedRow19>().frame.content.anchor.get().second : 0.0f;
}

void highlight(Popup16& p, i32 index) {
  kit::set(p.highlighted_y, row_y(p, index));
  kit::set(p.highlighted_index, index);
}

}  // namespace menu_rows

namespace {

using P16 = Popup16;

// Index arithmetic in double precision, back to i32 with saturation (NaN gives 0).
i32 to_index(f64 v) {
  if (std::isnan(v)) return 0;
  if (v <= f64{std::numeric_limits<i32>::min()}) return std::numeric_limits<i32>::min();
  if (v >= f64{std::numeric_limits<i32>::max()}) return std::numeric_limits<i32>::max();
  return static_cast<i32>(v);
}

enum class Key : u8 { previous, next, activate, submenu, close, other };

Key key_of(std::string_view text) {
  if (text == P16::kKeyPrevious) return Key::previous;
  if (text == P16::kKeyNext) return Key::next;
  if (text == P16::kKeyActivate) return Key::activate;
  if (text == P16::kKeySubmenu) return Key::submenu;
  if (text == P16::kKeyClose) return Key::close;
  return Key::other;
}

// The highlight after one step from `from` over `count` rows. Only the row the step lands on is
// looked at: a separator there is stepped over to the row beyond it, whatever that row holds
// (past the last row included); a step past either end wraps to the row at the other end as it
// is. With no rows, previous gives -1 and next gives 0.
i32 step(Popup16& p, i32 from, bool next, u64 count) {
  const f64 i = from;
  const f64 n = static_cast<f64>(count);
  if (next) {
    if (i >= n - 1) return 0;
    return menu_entry::is_separator(menu_rows::tracked_entry(p, to_index(i + 1))) ? to_index(i + 2) : to_index(i + 1);
  }
  if (i <= 0) return to_index(n - 1);
  return menu_entry::is_separator(menu_rows::tracked_entry(p, to_index(i - 1))) ? to_index(i - 2) : to_index(i - 1);
}

}  // namespace

u32 Popup16::key_pressed(InstanceHandle self, const KeyEvent& event) {
  Popup16& p = self.as<P16>();
  // Any key ends a pending hover delay.
  kit::set(p.timer_running, false);
  const Key key = key_of(event.text.view());
  switch (key) {
    case Key::previous:
    case Key::next: {
      // The highlight steps to the next or previous entry, over a separator it would land on.
      const i32 from = p.highlighted_index.get();
      const u64 n = menu_rows::count(p);
      menu_rows::highlight(p, step(p, from, key == Key::next, n));
      return 1;
    }
    case Key::activate: {
      // The highlighted entry, when enabled, is chosen (or its submenu opens).
      const i32 i = p.highlighted_index.get();
      if (i < 0 || static_cast<u64>(i) >= menu_rows::count(p)) return 1;
      if (!menu_entry::enabled(menu_rows::tracked_entry(p, i))) return 1;
      const i32 index = p.highlighted_index.get();
      const StringImageRecord entry = menu_rows::generic_entry(p, index);
      clear_flag_and_dispatch(p, entry, p.highlighted_y.get(), p.highlighted_index.get());
      return 1;
    }
    case Key::submenu: {
      // The highlighted entry's submenu opens, when it has one and is enabled.
      const i32 i = p.highlighted_index.get();
      if (i < 0 || static_cast<u64>(i) >= menu_rows::count(p)) return 1;
      if (!menu_entry::has_sub_entries(menu_rows::generic_entry(p, p.highlighted_index.get()))) return 1;
      if (!menu_entry::enabled(menu_rows::generic_entry(p, p.highlighted_index.get()))) return 1;
      const StringImageRecord entry = menu_rows::generic_entry(p, p.highlighted_index.get());
      clear_flag_and_dispatch(p, entry, p.highlighted_y.get(), p.highlighted_index.get());
      return 1;
    }
    case Key::close:
      // Closed, and the key left to whoever handles keys next.
      callbacks::invoke(p.close_requested);
      return 0;
    case Key::other:
      return 0;
  }
  return 0;
}

}  // namespace ui
