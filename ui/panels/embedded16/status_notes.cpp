#include "ui/panels/embedded16/status_notes.h"

namespace ui {

static_assert(tree::matches_row<IfPart40>("IfPart40"));
static_assert(tree::matches_row<IfPart44>("IfPart44"));

namespace {
using E = Embedded12;

// IfPart40: the row's own height (element 1 of the body's cache, literal: a shorter cache stops
// with 1), the row's entries of its slot (elements 5 and 4 name them; literal reads first).
f32 row_height(E& e) { return kit::cache_at(e.section_2_body_layout_cache, 1); }
f32 note_width(E& e) { return kit::cache_jump(e.section_2_info_row_layout_cache, 5); }
f32 note_x(E& e) { return kit::cache_jump(e.section_2_info_row_layout_cache, 4); }

// IfPart44: the body's entries of its slot (elements 5 and 4), and the owner's width less 44.
f32 notice_height(E& e) { return kit::cache_jump(e.section_2_body_layout_cache, 5); }
f32 notice_y(E& e) { return kit::cache_jump(e.section_2_body_layout_cache, 4); }
f32 notice_width(E& e) { return panel_three::row_width(e.width.get()); }

CountedText notice_text(const ParentedSelfRefBlock& b) { return globals_of(b).global09->cell<5>().get(); }
}  // namespace

// --- IfPart40 ------------------------------------------------------------------------------------

Result<InstanceHandle> IfPart40::create(InstanceWeak parent) {
  return kit::create<IfPart40, E>(std::move(parent), [](const kit::Install& in, IfPart40& r) {
    kit::set(r.label.color, kit::solid(kGreen));
    kit::set(r.label.font_weight, kFontWeight);
    in.bind(r.label.height, &closure_01);
    in.bind(r.label.text, &closure_02);
    kit::set(r.label.text_option_2, kSetting2);
    in.bind(r.label.width, &closure_03);
    kit::mark_constant(r.label.color, r.label.font_size, r.label.font_weight, r.label.text_option_1,
                       r.label.text_option_2);
  });
}

// Measured; across the row (orientation 0) without stretch.
LayoutConstraints* IfPart40::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  IfPart40& r = self.as<IfPart40>();
  *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
  if (orientation == 0) out->stretch = 0;
  return out;
}

// Item 0: height, width, x in that order, each through the owner afresh; zeros with it gone.
ItemRect* IfPart40::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  const ParentedSelfRefBlock& b = self.as<IfPart40>().self_ref;
  const f32 h = kit::from_owner<E>(b, 0.0f, row_height);
  const f32 w = kit::from_owner<E>(b, 0.0f, note_width);
  const f32 x = kit::from_owner<E>(b, 0.0f, note_x);
  *out = {x, 0, w, h};
  return out;
}

// Kind 12 of item 0: the item's own text cell.
bool IfPart40::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  if (item != 0 || kind != 12) return false;
  *out = self.as<IfPart40>().label.text.get();
  return true;
}

f32 IfPart40::closure_01(InstanceHandle self) { return kit::from_owner<E>(self.as<IfPart40>().self_ref, 0.0f, row_height); }
CountedText IfPart40::closure_02(InstanceHandle self) {
  const ParentedSelfRefBlock& b = self.as<IfPart40>().self_ref;
  CountedText lead = globals_of(b).global_texts->text(kLeadText).get();
  const CountedText middle = globals_of(b).global09->cell<9>().get();
  CountedText joined = strings::concat(std::move(lead), middle.view());
  const CountedText suffix = strings::from_slice(kSuffix);
  return strings::concat(std::move(joined), suffix.view());
}
f32 IfPart40::closure_03(InstanceHandle self) { return kit::from_owner<E>(self.as<IfPart40>().self_ref, 0.0f, note_width); }

// --- IfPart44 ------------------------------------------------------------------------------------

Result<InstanceHandle> IfPart44::create(InstanceWeak parent) {
  return kit::create<IfPart44, E>(std::move(parent), [](const kit::Install& in, IfPart44& r) {
    kit::set(r.label.color, kit::solid(kOrange));
    in.bind(r.label.height, &closure_01);
    in.bind(r.label.text, &closure_02);
    in.bind(r.label.width, &closure_03);
    kit::mark_constant(r.label.color, r.label.font_size, r.label.font_weight, r.label.text_option_1,
                       r.label.text_option_2);
  });
}

// Measured, unchanged in both orientations.
LayoutConstraints* IfPart44::layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
  IfPart44& r = self.as<IfPart44>();
  *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
  return out;
}

// Item 0: height, width, y in that order, each through the owner afresh; {7, 0, -44, 0} with it
// gone.
ItemRect* IfPart44::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  if (item != 0) return tree::rect_zero(out);
  const ParentedSelfRefBlock& b = self.as<IfPart44>().self_ref;
  const f32 h = kit::from_owner<E>(b, 0.0f, notice_height);
  const f32 w = kit::from_owner<E>(b, kGoneWidth, notice_width);
  const f32 y = kit::from_owner<E>(b, 0.0f, notice_y);
  *out = {kX, y, w, h};
  return out;
}

// Kind 12 of item 0: Global09 cell 5 read afresh (the item's own text cell is not read).
bool IfPart44::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  if (item != 0 || kind != 12) return false;
  *out = notice_text(self.as<IfPart44>().self_ref);
  return true;
}

f32 IfPart44::closure_01(InstanceHandle self) {
  return kit::from_owner<E>(self.as<IfPart44>().self_ref, 0.0f, notice_height);
}
CountedText IfPart44::closure_02(InstanceHandle self) { return notice_text(self.as<IfPart44>().self_ref); }
f32 IfPart44::closure_03(InstanceHandle self) {
  return kit::from_owner<E>(self.as<IfPart44>().self_ref, kGoneWidth, notice_width);
}

}  // namespace ui
