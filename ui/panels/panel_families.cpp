#include "ui/panels/panel_families.h"

#include <cmath>

#include "platform/text/strings.h"

namespace ui::panels {

using C = PanelConstants;

LayoutConstraints trio_record(ConditionalTrio& t, u32 orientation) {
  if (orientation == 0) {
    const LayoutConstraints m = t.layout_h.get();
    return {m.max, m.max_percent, t.min_width.get(), m.min_percent, m.preferred, 0};
  }
  const LayoutConstraints m = t.layout_v.get();
  const f32 inner = t.row_info_v.get().min;
  return {m.max, m.max_percent, std::fmax(inner, C::kTrioMinimum), m.min_percent, m.preferred, 0};
}

LayoutConstraints trio_record_fixed(ConditionalTrio& t, f32 min) {
  const LayoutConstraints m = t.layout_h.get();
  return {m.max, m.max_percent, min, m.min_percent, m.preferred, 0};
}

LayoutConstraints cursor_record(ModelCursor& c, u32 orientation) {
  if (orientation == 0) {
    const LayoutConstraints m = c.outer_info_along.get();
    const f32 inner = c.row_info_across.get().min;
    return {m.max, m.max_percent, std::fmax(inner, C::kCursorMinimum), m.min_percent, m.preferred, 1};
  }
  const LayoutConstraints m = c.outer_info_across.get();
  const f32 inner = c.row_info_across.get().min;
  return {m.max, m.max_percent, std::fmax(inner, C::kTrioMinimum), m.min_percent, m.preferred, 0};
}

bool text_equals(const CountedText& t, std::string_view bytes) noexcept {
  return t.size() == bytes.size() && t.view() == bytes;
}

CountedText column_text(const RowSourceRc& outer, i32 r, u64 k) {
  if (!outer) return strings::from_slice("");
  const RowSourceRc row = model::row_data<RowSourceRc>(outer, static_cast<u64>(static_cast<i64>(r)));
  if (!row) return strings::from_slice("");
  return model::row_data<CountedText>(row, k);
}

}  // namespace ui::panels

namespace ui::panels {

// The cursor is held for the call, as the trio's own root action holds its component.
void root_action(ModelCursor& c, const ItemAction* action) {
  if (action->kind != 3) return;
  const InstanceHandle component = tree::upgrade_self(c.self_ref);
  callbacks::invoke(c.open_request);
}

}  // namespace ui::panels
