/*
 * Turns the layout cells of trios and cursors into box records with a chosen minimum and a fixed
 * stretch. The registration helpers fill one part's cells during a panel's init, and each has a
 * mark helper to run after it. The rest compares texts, looks them up in nested models and passes
 * a cursor root's action to its open request. No state is kept here; it all lives in the cells
 * passed in.
 */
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
  // The bound only raises: an inner minimum of 24 gives 30, while 42 stays 42.
  return {m.max, m.max_percent, std::fmax(inner, C::kTrioMinimum), m.min_percent, m.preferred, 0};
}

// Reads layout_h but not min_width, so a binding built on it does not depend on that cell.
LayoutConstraints trio_record_fixed(ConditionalTrio& t, f32 min) {
  const LayoutConstraints m = t.layout_h.get();
  return {m.max, m.max_percent, min, m.min_percent, m.preferred, 0};
}

LayoutConstraints cursor_record(ModelCursor& c, u32 orientation) {
  if (orientation == 0) {
    const LayoutConstraints m = c.outer_info_along.get();
    const f32 inner = c.row_info_across.get().min;
    // A cursor stretches along the row while trios do not, so it takes up spare width; an inner
    // minimum of 45 becomes 60.
    return {m.max, m.max_percent, std::fmax(inner, C::kCursorMinimum), m.min_percent, m.preferred, 1};
  }
  const LayoutConstraints m = c.outer_info_across.get();
  const f32 inner = c.row_info_across.get().min;
  return {m.max, m.max_percent, std::fmax(inner, C::kTrioMinimum), m.min_percent, m.preferred, 0};
}

void section(const kit::Install& in, Cells4ArraysRecord& box, Cells6Record& frame, kit::Closure<Paint> paint) {
  in.bind(box.background, paint);
  kit::set(box.border_radius, 8.0f);
  kit::set(frame.cell_3, 8.0f);
  kit::set(frame.cell_4, 8.0f);
  kit::set(frame.cell_1, 8.0f);
  kit::set(frame.cell_2, 8.0f);
  in.bind(frame.flag, &SharedBinding::const_false);
}

void text_item(const kit::Install& in, Cells10StringRecord& l, kit::Closure<Paint> paint, kit::Closure<f32> height,
               kit::Closure<CountedText> caption, kit::Closure<f32> width) {
  in.bind(l.color, paint);
  in.bind(l.height, height);
  in.bind(l.text, caption);
  kit::set(l.text_option_2, 1);
  in.bind(l.width, width);
}

void trio(const kit::Install& in, ConditionalTrio& t, void (*activated)(InstanceHandle), kit::Closure<f32> height,
          kit::Closure<CountedText> caption, kit::Closure<f32> width, kit::Closure<f32> x) {
  in.handler(t.activated, activated);
  in.bind(t.height, height);
  in.bind(t.text, caption);
  in.bind(t.width, width);
  in.bind(t.pos_a, x);
}

void cursor(const kit::Install& in, ModelCursor& c, kit::Closure<i32> row, kit::Closure<f32> height,
            kit::Closure<RowSourceRc> model, void (*action)(InstanceHandle, const CountedText&),
            kit::Closure<f32> width, kit::Closure<f32> x) {
  in.bind(c.core.current_index, row);
  in.bind(c.height, height);
  in.bind(c.core.model, model);
  in.handler(c.core.current_changed, action);
  in.bind(c.width, width);
  in.bind(c.x, x);
}

// The box's background and the frame's flag are left out because section() binds them.
void mark_box_frame(Cells4ArraysRecord& b, Cells6Record& f) noexcept {
  kit::mark_constant(b.border_color, b.border_radius, b.border_width, f.cell_3, f.cell_4, f.cell_1, f.cell_2, f.cell_5);
}
void mark_text_item(Cells10StringRecord& l) noexcept {
  kit::mark_constant(l.font_size, l.font_weight, l.text_option_1, l.text_option_2);
}
// trio() sets none of these four cells, so a caller that wants other values must set them before
// marking.
void mark_trio(ConditionalTrio& t) noexcept { kit::mark_constant(t.aux_length, t.icon, t.flat, t.pos_b); }
void mark_cursor(ModelCursor& c) noexcept { kit::mark_constant(c.aux_value, c.y); }

bool text_equals(const CountedText& t, std::string_view bytes) noexcept {
  // Compares exact bytes, so "rgb" does not match kTextA.
  return t.size() == bytes.size() && t.view() == bytes;
}

CountedText column_text(const RowSourceRc& outer, i32 r, u64 k) {
  if (!outer) return strings::from_slice("");
  // The cast through i64 turns row -1 into 2^64 - 1, an index beyond a real row count, rather than
  // a small valid one.
  const RowSourceRc row = model::row_data<RowSourceRc>(outer, static_cast<u64>(static_cast<i64>(r)));
  if (!row) return strings::from_slice("");
  return model::row_data<CountedText>(row, k);
}

}  // namespace ui::panels

namespace ui::panels {

// The cursor is held for the call, as the trio's own root action holds its component.
void root_action(ModelCursor& c, const ItemAction* action) {
  if (action->kind != 3) return;
  // Never read, yet needed: without this handle the handler could release the component while its
  // callback is still running.
  const InstanceHandle component = tree::upgrade_self(c.self_ref);
  callbacks::invoke(c.open_request);
}

}  // namespace ui::panels
