// The rectangles, roles and texts of the last page (RootSectionD), local items 1 to 22.
//
// The page's item order (its item_tree) follows its column, and each item inside a row finds its
// rule and its text from the tree, by its record: the element's fifteen children are the column's
// rows 0 to 14 (local 1 to 15, checked against the tree below); the image row holds the image (the second row item: its
// height is the image row's); the box row holds the box and the touch item over it (both the
// first row item: the box's fixed size); the box holds the first box text (grid item three) and
// the text column (grid item four), which holds the second box text (grid item one) and a plain
// cell (grid item two).
#include "platform/text/strings.h"
#include "ui/main_window/root_names.h"
#include "ui/main_window/root_section_d_sizes.h"

namespace ui {
namespace {

using D = RootSectionD;

// An item's local index, from the page's tree.
template <auto M>
constexpr u32 local = tree::local_node<M>();

static_assert(local<&D::plain_item_002> == 1 && local<&D::plain_item_007> == 15,
              "the image row and the box row are the column's first and last rows");
static_assert(local<&D::plain_item_003> == 2 && local<&D::plain_item_005> == 9, "rows 1 and 8: the first spacer");
static_assert(local<&D::plain_item_004> == 5 && local<&D::plain_item_006> == 14, "rows 4 and 13: the second spacer");

constexpr f32 kColumnX = 20;          // the column's left edge
constexpr f64 kMargin = -20;          // added twice to the column's width
constexpr f32 kDefaultWidth = section_d::kBoxWidth;  // a rectangle's default size: the box's
constexpr f32 kDefaultHeight = section_d::kBoxHeight;
constexpr f32 kGridItemHeight = section_d::kInnerHeight;  // the box's two children
using section_d::kRowP;  // height of column rows 1 and 8, y of grid items three and four
using section_d::kRowQ;  // height of column rows 4 and 13
using section_d::kSecondGridRowHeight;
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
TextAnswer text_answer(u32 i) {
  switch (i) {
    case local<&D::cells10_string_1>: return {Answer::fixed, D::kText1, nullptr, 0};
    case local<&D::cells10_string_2>: return {Answer::cell, {}, &D::cells10_string_2, 0};
    case local<&D::cells10_string_3>: return {Answer::fixed, D::kText3, nullptr, 0};
    case local<&D::cells10_string_4>: return {Answer::global, {}, nullptr, 3};
    case local<&D::cells10_string_5>: return {Answer::global, {}, nullptr, 1};
    case local<&D::cells10_string_6>: return {Answer::fixed, D::kText6, nullptr, 0};
    case local<&D::cells10_string_7>: return {Answer::cell, {}, &D::cells10_string_7, 0};
    case local<&D::cells10_string_8>: return {Answer::cell, {}, &D::cells10_string_8, 0};
    case local<&D::cells10_string_9>: return {Answer::cell, {}, &D::cells10_string_9, 0};
    case local<&D::cells10_string_10>: return {Answer::fixed, D::kText10, nullptr, 0};
    case local<&D::cells10_string_11>: return {Answer::global, {}, nullptr, 6};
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

ItemRect* RootSectionD::item_rect(ItemRect* out, D& s, u32 i) {
  if (i >= 1 && i <= 15) {
    *out = column_row(s, i - 1);
    return out;
  }
  switch (i) {
    case local<&D::cells6_image_1>: {
      const f32 x = at(names::image_row(s).cache, 0);
      *out = {x, 0, kDefaultWidth, at(names::page_box(s).cache, 1)};
      break;
    }
    case local<&D::cells4_arrays_1>:
    case local<&D::cells8_callbacks_1>:
      *out = {at(names::box_row(s).cache, 0), 0, kDefaultWidth, kDefaultHeight};
      break;
    case local<&D::cells10_string_11>: {
      const f32 y = at(names::box_text(s).cache, 0);
      const f32 w = at(names::box_content(s).cache, 3);
      *out = {0, y, w, at(names::box_text(s).cache, 1)};
      break;
    }
    case local<&D::plain_item_009>: {
      const f32 y = at(names::box_text(s).cache, 2);
      *out = {0, y, at(names::box_content(s).cache, 3), kSecondGridRowHeight};
      break;
    }
    case local<&D::cells10_string_10>: {
      const f32 x = at(names::box_content(s).cache, 0);
      *out = {x, kRowP, at(names::box_content(s).cache, 1), kGridItemHeight};
      break;
    }
    case local<&D::plain_item_008>: {
      const f32 x = at(names::box_content(s).cache, 2);
      *out = {x, kRowP, at(names::box_content(s).cache, 3), kGridItemHeight};
      break;
    }
    default: *out = {0, 0, 0, 0};
  }
  return out;
}

u32 RootSectionD::item_role(u32 i) {
  if (i == local<&D::cells6_image_1>) return 5;
  return text_answer(i).answer != Answer::none ? 12 : 0;
}

bool RootSectionD::item_string_property(D& s, u32 i, u32 kind, CountedText* out) {
  if (kind != kTextProperty) return false;
  const TextAnswer a = text_answer(i);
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
