// The layout of the last page, RootSectionD: a column of fifteen children (the image row, nine
// texts, four spacers with constant heights, the box row), the image row, the box row holding the
// fixed 300 x 36 box, the box's content row (a text and a two-item column) and that column.
// Fifteen closures: each box's cache and its constraints in both orientations. Every closure
// measures its own items; nothing is shared between them.
#include "ui/main_window/root_layout_kit.h"
#include "ui/main_window/root_section_d_sizes.h"

namespace ui {
namespace {

using D = RootSectionD;
using root_layout::BoxShape;
using root_layout::fixed;
using root_layout::merged;
using root_layout::with_stretch;
using section_d::kBoxHeight;
using section_d::kBoxWidth;
using section_d::kInnerHeight;
using section_d::kInnerPadding;

constexpr f32 kPageSpacing = 4;
constexpr f32 kSecondTextStretch = 1;  // the second box text across its column
constexpr f32 kSpacerWidth = 10;       // the column's spacer across

// The spacers' vertical records: their own max and min, each fixed at the height that the
// spacer's rectangle states too, DEFAULT's preferred and stretch. The first is empty_1's and
// empty_8's, the second empty_4's and empty_13's, the third empty_21's along its column.
constexpr LayoutConstraints kFirstSpacer = fixed(LayoutConstraints::DEFAULT, section_d::kRowP);
constexpr LayoutConstraints kSecondSpacer = fixed(LayoutConstraints::DEFAULT, section_d::kRowQ);
constexpr LayoutConstraints kThirdSpacer = fixed(LayoutConstraints::DEFAULT, section_d::kSecondGridRowHeight);
constexpr LayoutConstraints kThirdSpacerAcross{kSpacerWidth, 100, 0, 0, 0, 0};

constexpr BoxShape kPage{kPageSpacing, {20, 20}, {20, 20}, 2};
constexpr BoxShape kPageRow{0, {0, 0}, {0, 0}, 1};  // the image row and the box row
constexpr BoxShape kBoxContent{0, {kInnerPadding, kInnerPadding}, {kInnerPadding, kInnerPadding}, 1};
constexpr BoxShape kBoxText{section_d::kTextColumnSpacing, {0, 0}, {0, 0}, 1};

constexpr u32 kHorizontal = 0, kVertical = 1;

// The items' offsets from the page's first child, as the page's tree places them.
template <auto M>
constexpr u32 at = root_layout::item_offset<M>();
constexpr u32 kPageTexts[9] = {at<&D::cells10_string_1>, at<&D::cells10_string_2>, at<&D::cells10_string_3>,
                               at<&D::cells10_string_4>, at<&D::cells10_string_5>, at<&D::cells10_string_6>,
                               at<&D::cells10_string_7>, at<&D::cells10_string_8>, at<&D::cells10_string_9>};
static_assert(kPageTexts[0] == 2 && kPageTexts[4] == 7 && kPageTexts[8] == 12, "the page texts are items 2 to 12");
static_assert(at<&D::cells6_image_1> == 15 && at<&D::cells10_string_10> == 18 && at<&D::cells10_string_11> == 20,
              "the image is item 15, the box's two texts items 18 and 20");

LayoutConstraints text(D& s, u32 offset, u32 o) { return root_layout::measure_item<Cells10StringRecord>(s.self_ref, offset, o); }
LayoutConstraints image(D& s, u32 o) { return root_layout::measure_item<Cells6ImageRecord>(s.self_ref, at<&D::cells6_image_1>, o); }

// Both rows are given the page width less the column's two paddings.
f32 row_size(D& s) { return root_layout::reduced(names::page_width(s).get(), {-20, -20}); }

// The page column's fifteen children: along (vertical) or across (horizontal).
std::array<LayoutConstraints, 15> page_children(D& s, u32 o) {
  const bool v = o == kVertical;
  const auto spacer = [&](const LayoutConstraints& record) { return v ? record : LayoutConstraints::DEFAULT; };
  const names::Box image_row = names::image_row(s), box_row = names::box_row(s);
  std::array<LayoutConstraints, 15> kids{};
  kids[0] = v ? image_row.v.get() : image_row.h.get();
  kids[1] = spacer(kFirstSpacer);
  kids[2] = text(s, kPageTexts[0], o);
  kids[3] = text(s, kPageTexts[1], o);
  kids[4] = spacer(kSecondSpacer);
  kids[5] = text(s, kPageTexts[2], o);
  kids[6] = text(s, kPageTexts[3], o);
  kids[7] = text(s, kPageTexts[4], o);
  kids[8] = spacer(kFirstSpacer);
  kids[9] = text(s, kPageTexts[5], o);
  kids[10] = text(s, kPageTexts[6], o);
  kids[11] = text(s, kPageTexts[7], o);
  kids[12] = text(s, kPageTexts[8], o);
  kids[13] = spacer(kSecondSpacer);
  kids[14] = v ? box_row.v.get() : box_row.h.get();
  return kids;
}

std::array<LayoutConstraints, 1> image_row_children(D& s, u32 o) {
  const LayoutConstraints own = image(s, o);
  return {o == kHorizontal ? fixed(own, kBoxWidth) : own};
}

std::array<LayoutConstraints, 1> box_row_children(D& s, u32 o) {
  const names::Box content = names::box_content(s);
  if (o == kHorizontal) return {with_stretch(fixed(merged(content.h), kBoxWidth), 0)};
  return {fixed(merged(content.v), kBoxHeight)};
}

std::array<LayoutConstraints, 2> box_content_children(D& s, u32 o) {
  const LayoutConstraints first = text(s, at<&D::cells10_string_10>, o);
  const names::Box column = names::box_text(s);
  if (o == kHorizontal) return {with_stretch(first, 0), with_stretch(column.h.get(), 0)};
  return {first, column.v.get()};
}

std::array<LayoutConstraints, 2> box_text_children(D& s, u32 o) {
  const LayoutConstraints second = text(s, at<&D::cells10_string_11>, o);
  if (o == kVertical) return {second, kThirdSpacer};
  return {with_stretch(second, kSecondTextStretch), kThirdSpacerAcross};
}

}  // namespace

// Page column (vertical): size the page height.
CountedArray<f32> RootWindow::closure_144(InstanceHandle h) {
  D& s = h.as<D>();
  const auto kids = page_children(s, kVertical);
  return root_layout::solve(kPage, names::page_height(s).get(), kids);
}
LayoutConstraints RootWindow::closure_145(InstanceHandle h) { return root_layout::across(kPage, page_children(h.as<D>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_146(InstanceHandle h) { return root_layout::along(kPage, page_children(h.as<D>(), kVertical)); }

// Image row (horizontal): the image fixed at 300 along it.
CountedArray<f32> RootWindow::closure_132(InstanceHandle h) {
  D& s = h.as<D>();
  const auto kids = image_row_children(s, kHorizontal);
  return root_layout::solve(kPageRow, row_size(s), kids);
}
LayoutConstraints RootWindow::closure_133(InstanceHandle h) { return root_layout::along(kPageRow, image_row_children(h.as<D>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_134(InstanceHandle h) { return root_layout::across(kPageRow, image_row_children(h.as<D>(), kVertical)); }

// Box row (horizontal): the box fixed at 300 x 36.
CountedArray<f32> RootWindow::closure_135(InstanceHandle h) {
  D& s = h.as<D>();
  const auto kids = box_row_children(s, kHorizontal);
  return root_layout::solve(kPageRow, row_size(s), kids);
}
LayoutConstraints RootWindow::closure_136(InstanceHandle h) { return root_layout::along(kPageRow, box_row_children(h.as<D>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_137(InstanceHandle h) { return root_layout::across(kPageRow, box_row_children(h.as<D>(), kVertical)); }

// Box content row (horizontal): fills the box.
CountedArray<f32> RootWindow::closure_138(InstanceHandle h) {
  return root_layout::solve(kBoxContent, kBoxWidth, box_content_children(h.as<D>(), kHorizontal));
}
LayoutConstraints RootWindow::closure_139(InstanceHandle h) { return root_layout::along(kBoxContent, box_content_children(h.as<D>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_140(InstanceHandle h) { return root_layout::across(kBoxContent, box_content_children(h.as<D>(), kVertical)); }

// Box text column (vertical): the inner height.
CountedArray<f32> RootWindow::closure_141(InstanceHandle h) {
  return root_layout::solve(kBoxText, kInnerHeight, box_text_children(h.as<D>(), kVertical));
}
LayoutConstraints RootWindow::closure_142(InstanceHandle h) { return root_layout::across(kBoxText, box_text_children(h.as<D>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_143(InstanceHandle h) { return root_layout::along(kBoxText, box_text_children(h.as<D>(), kVertical)); }

}  // namespace ui
