// The rectangles, roles and texts of the last page (RootSectionD), local items 1 to 22.
//
// The page's item order (its item_tree) and which item takes which rule are the page's own: the
// element's fifteen children are the column's rows 0 to 14 (local 1 to 15: a spacer, the image
// row, two texts, the box row, three texts, a spacer, four texts, two spacers); the image row
// holds the image (16, the first row item); the box row holds the box and the touch item over it
// (17, 18, both the second row item); the box holds a grid cell (19, grid item two) and the first
// box text (20, grid item three); the grid cell holds the second box text (21, grid item one) and
// a plain cell (22, grid item four).
#include "platform/text/strings.h"
#include "ui/main_window/root_names.h"

namespace ui {
namespace {

using D = RootSectionD;

constexpr f32 kColumnX = 20;          // the column's left edge
constexpr f64 kMargin = -20;          // added twice to the column's width
constexpr f32 kDefaultWidth = 300;    // a rectangle's default size
constexpr f32 kDefaultHeight = 160;
constexpr f32 kRowP = 160;            // height of column rows 1 and 8, y of grid items three and four
constexpr f32 kRowQ = 24;             // height of column rows 4 and 13
constexpr f32 kGridItemHeight = 24;
constexpr f32 kSecondGridRowHeight = 24;
constexpr u32 kTextProperty = 12;

f32 at(PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); }

ItemRect column_row(D& s, u32 r) {
  const f32 y = at(names::page_box(s).cache, 2 * u64{r});
  const f32 w = static_cast<f32>(f64{s.float_002.get()} + kMargin + kMargin);
  f32 h;
  if (r == 1 || r == 8) h = kRowP;
  else if (r == 4 || r == 13) h = kRowQ;
  else h = at(names::page_box(s).cache, 2 * u64{r} + 1);
  return {kColumnX, y, w, h};
}

// Which text an item answers for kind 12.
enum class Answer : u8 { none, fixed, cell, global };
struct TextAnswer {
  Answer answer;
  std::string_view fixed;  // Answer::fixed
  Cells10StringRecord D::*item;  // Answer::cell
  usize global;            // Answer::global: the GlobalStaticTexts text number
};
TextAnswer text_answer(u32 local) {
  switch (local) {
    case 3: return {Answer::fixed, D::kText1, nullptr, 0};
    case 4: return {Answer::cell, {}, &D::cells10_string_2, 0};
    case 6: return {Answer::fixed, D::kText3, nullptr, 0};
    case 7: return {Answer::global, {}, nullptr, 3};
    case 8: return {Answer::global, {}, nullptr, 1};
    case 10: return {Answer::fixed, D::kText6, nullptr, 0};
    case 11: return {Answer::cell, {}, &D::cells10_string_7, 0};
    case 12: return {Answer::cell, {}, &D::cells10_string_8, 0};
    case 13: return {Answer::cell, {}, &D::cells10_string_9, 0};
    case 20: return {Answer::fixed, D::kText10, nullptr, 0};
    case 21: return {Answer::global, {}, nullptr, 6};
    default: return {Answer::none, {}, nullptr, 0};
  }
}

PropertyCell<CountedText>& static_text_cell(GlobalStaticTexts& g, usize n) {
  switch (n) {
    case 1: return g.cell<1>();
    case 3: return g.cell<3>();
    default: return g.cell<6>();
  }
}

}  // namespace

ItemRect* RootSectionD::item_rect(ItemRect* out, D& s, u32 local) {
  if (local >= 1 && local <= 15) {
    *out = column_row(s, local - 1);
    return out;
  }
  switch (local) {
    case 16: *out = {at(names::image_row(s).cache, 0), 0, kDefaultWidth, kDefaultHeight}; break;
    case 17:
    case 18: {
      const f32 x = at(names::box_row(s).cache, 0);
      *out = {x, 0, kDefaultWidth, at(names::page_box(s).cache, 1)};
      break;
    }
    case 19: {
      const f32 y = at(names::box_text(s).cache, 2);
      *out = {0, y, at(names::box_content(s).cache, 3), kSecondGridRowHeight};
      break;
    }
    case 20: {
      const f32 x = at(names::box_content(s).cache, 0);
      *out = {x, kRowP, at(names::box_content(s).cache, 1), kGridItemHeight};
      break;
    }
    case 21: {
      const f32 y = at(names::box_text(s).cache, 0);
      const f32 w = at(names::box_content(s).cache, 3);
      *out = {0, y, w, at(names::box_text(s).cache, 1)};
      break;
    }
    case 22: {
      const f32 x = at(names::box_content(s).cache, 2);
      *out = {x, kRowP, at(names::box_content(s).cache, 3), kGridItemHeight};
      break;
    }
    default: *out = {0, 0, 0, 0};
  }
  return out;
}

u32 RootSectionD::item_role(u32 local) {
  if (local == 16) return 5;  // the image
  return text_answer(local).answer != Answer::none ? 12 : 0;
}

bool RootSectionD::item_string_property(D& s, u32 local, u32 kind, CountedText* out) {
  if (kind != kTextProperty) return false;
  const TextAnswer a = text_answer(local);
  switch (a.answer) {
    case Answer::none: return false;
    case Answer::fixed: *out = strings::from_slice(a.fixed); return true;
    case Answer::cell: *out = (s.*a.item).text.get(); return true;
    case Answer::global:
      *out = static_text_cell(*kit::globals_of(s.self_ref).global_static_texts, a.global).get();
      return true;
  }
  return false;
}

}  // namespace ui
