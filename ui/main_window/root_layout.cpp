// The layout of the main window itself: the main row across the window (the side column 200
// wide, the middle column, the content area), the side column (seven entries, a spacer, the foot
// text, the trio), the middle column (one item), the row of the six title texts, the content
// area's constraints merged from all seven pages, and the window's own constraints. The page
// sizes every page takes from it are bound here too.
#include "ui/main_window/root_layout_kit.h"

namespace ui {
namespace {

using R = RootWindow;
using root_layout::BoxShape;
using root_layout::fixed;
using root_layout::merged;
using root_layout::with_min;
using root_layout::with_stretch;

constexpr f32 kTopPadding = 10;         // the main row's top padding
constexpr f32 kHeightConstant = -kTopPadding;  // the columns and pages: the window height less it
constexpr f32 kSideWidth = 200;
constexpr f32 kEntryHeight = 40;
constexpr f32 kTextRowWidth = 1200;
constexpr f32 kPageMaxPercent = 100;    // every page's max_percent, replaced before the merge
constexpr f32 kMax = std::numeric_limits<f32>::max();

constexpr BoxShape kMainRow{0, {10, 0}, {kTopPadding, 0}, 0};
constexpr BoxShape kSideColumn{10, {0, 18}, {10, 0}, 0};
constexpr BoxShape kMiddleColumn{10, {10, 10}, {10, 10}, 0};
constexpr BoxShape kTextRow{0, {0, 0}, {0, 0}, 2};

// Constant records: the entries' explicit vertical one and the middle item's horizontal one
// (DEFAULT's preferred and stretch), and the window item's two.
constexpr LayoutConstraints kEntryRecord{kMax, 100, 0, 0, 0, 1};
constexpr LayoutConstraints kMiddleItemAcross{1, 100, 0, 0, 0, 1};
constexpr LayoutConstraints kWindowH{kMax, 100, 320, 0, 640, 0};
constexpr LayoutConstraints kWindowV{kMax, 100, 240, 0, 480, 0};

constexpr u32 kHorizontal = 0, kVertical = 1;

constexpr u32 kTitleOffset = root_layout::item_offset<&R::cells10_string_1>();
constexpr u32 kFootOffset = root_layout::item_offset<&R::cells10_string_7>();
static_assert(kTitleOffset == 5 && root_layout::item_offset<&R::cells10_string_6>() == 10,
              "the title texts are items 5 to 10");
static_assert(kFootOffset == 19, "the foot text is item 19");

LayoutConstraints text(R& r, u32 offset, u32 o) { return root_layout::measure_item<Cells10StringRecord>(r.self_ref, offset, o); }

// The columns' height: the window's height plus the height constant, in single precision.
f32 column_size(R& r) { return names::height(r).get() + kHeightConstant; }

std::array<LayoutConstraints, 3> main_row_children(R& r, u32 o) {
  const names::Box side = names::side_column(r), middle = names::middle_column(r);
  const names::Constraints content = names::content_layout(r);
  if (o == kHorizontal) return {fixed(side.h.get(), kSideWidth), middle.h.get(), with_stretch(content.h.get(), 1)};
  return {side.v.get(), middle.v.get(), content.v.get()};
}

std::array<LayoutConstraints, 10> side_children(R& r, u32 o) {
  std::array<LayoutConstraints, 10> kids{};
  for (u32 k = 0; k < 7; ++k) {
    const names::Constraints e = names::layout(names::entry(r, k));
    kids[k] = o == kVertical ? fixed(layout::merge_constraints(kEntryRecord, e.v.get()), kEntryHeight) : merged(e.h);
  }
  kids[7] = LayoutConstraints::DEFAULT;
  kids[8] = text(r, kFootOffset, o);
  ConditionalTrio& trio = r.trio_1;
  const names::Constraints t = names::layout(trio);
  if (o == kVertical) {
    kids[9] = with_stretch(fixed(t.v.get(), kEntryHeight), 0);
  } else {
    const LayoutConstraints h = t.h.get();
    kids[9] = with_stretch(with_min(h, trio.min_width.get()), 0);
  }
  return kids;
}

std::array<LayoutConstraints, 1> middle_children(u32 o) {
  return {o == kVertical ? LayoutConstraints::DEFAULT : kMiddleItemAcross};
}

std::array<LayoutConstraints, 6> title_children(R& r, u32 o) {
  std::array<LayoutConstraints, 6> kids{};
  for (u32 k = 0; k < 6; ++k) {
    const LayoutConstraints c = text(r, kTitleOffset + k, o);
    kids[k] = o == kHorizontal ? with_stretch(c, 0) : c;
  }
  return kids;
}

// One page's constraints in the content area: its cell read four times (max, min, preferred,
// stretch), its percentages replaced.
LayoutConstraints page_record(LayoutCell& cell) {
  const f32 max = cell.get().max;
  const f32 min = cell.get().min;
  const f32 preferred = cell.get().preferred;
  const f32 stretch = cell.get().stretch;
  return {max, kPageMaxPercent, min, 0, preferred, stretch};
}

// All seven pages, shown or not, in content-area order.
LayoutConstraints content(R& r, u32 o) {
  const auto cell = [o](names::Constraints c) -> LayoutCell& { return o == kHorizontal ? c.h : c.v; };
  LayoutCell* pages[7] = {&cell(names::page_layout(r.section_a)), &cell(names::page_layout(r.embedded07)),
                          &cell(names::page_layout(r.section_b)), &cell(names::page_layout(r.section_c)),
                          &cell(names::page_layout(r.embedded10)), &cell(names::page_layout(r.embedded16)),
                          &cell(names::page_layout(r.section_d))};
  LayoutConstraints acc = LayoutConstraints::DEFAULT;
  for (LayoutCell* page : pages) acc = layout::merge_constraints(acc, page_record(*page));
  return acc;
}

f32 main_row_element_5(InstanceHandle h) { return kit::cache_at(names::main_row(h.as<R>()).cache, 5); }

}  // namespace

// Text row (horizontal), not a child of the main row.
CountedArray<f32> RootWindow::closure_184(InstanceHandle h) {
  return root_layout::solve(kTextRow, kTextRowWidth, title_children(h.as<R>(), kHorizontal));
}
LayoutConstraints RootWindow::closure_185(InstanceHandle h) { return root_layout::along(kTextRow, title_children(h.as<R>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_186(InstanceHandle h) { return root_layout::across(kTextRow, title_children(h.as<R>(), kVertical)); }

// Main row (horizontal): the window's width.
CountedArray<f32> RootWindow::closure_187(InstanceHandle h) {
  R& r = h.as<R>();
  const auto kids = main_row_children(r, kHorizontal);
  return root_layout::solve(kMainRow, names::width(r).get(), kids);
}
LayoutConstraints RootWindow::closure_188(InstanceHandle h) { return root_layout::along(kMainRow, main_row_children(h.as<R>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_189(InstanceHandle h) { return root_layout::across(kMainRow, main_row_children(h.as<R>(), kVertical)); }

// Side column (vertical).
CountedArray<f32> RootWindow::closure_190(InstanceHandle h) {
  R& r = h.as<R>();
  const auto kids = side_children(r, kVertical);
  return root_layout::solve(kSideColumn, column_size(r), kids);
}
LayoutConstraints RootWindow::closure_191(InstanceHandle h) { return root_layout::across(kSideColumn, side_children(h.as<R>(), kHorizontal)); }
LayoutConstraints RootWindow::closure_192(InstanceHandle h) { return root_layout::along(kSideColumn, side_children(h.as<R>(), kVertical)); }

// Middle column (vertical).
CountedArray<f32> RootWindow::closure_193(InstanceHandle h) {
  return root_layout::solve(kMiddleColumn, column_size(h.as<R>()), middle_children(kVertical));
}
LayoutConstraints RootWindow::closure_194(InstanceHandle) { return root_layout::across(kMiddleColumn, middle_children(kHorizontal)); }
LayoutConstraints RootWindow::closure_195(InstanceHandle) { return root_layout::along(kMiddleColumn, middle_children(kVertical)); }

// The window's constraints: its item's constant records merged with the main row's.
LayoutConstraints RootWindow::closure_200(InstanceHandle h) {
  return layout::merge_constraints(kWindowH, names::main_row(h.as<R>()).h.get());
}
LayoutConstraints RootWindow::closure_201(InstanceHandle h) {
  return layout::merge_constraints(kWindowV, names::main_row(h.as<R>()).v.get());
}

// The content area.
LayoutConstraints RootWindow::closure_207(InstanceHandle h) { return content(h.as<R>(), kHorizontal); }
LayoutConstraints RootWindow::closure_208(InstanceHandle h) { return content(h.as<R>(), kVertical); }

// Every page's height (one closure for the seven height cells) and width.
f32 RootWindow::closure_273(InstanceHandle h) { return column_size(h.as<R>()); }
f32 RootWindow::closure_274(InstanceHandle h) { return main_row_element_5(std::move(h)); }
f32 RootWindow::closure_276(InstanceHandle h) { return main_row_element_5(std::move(h)); }
f32 RootWindow::closure_278(InstanceHandle h) { return main_row_element_5(std::move(h)); }
f32 RootWindow::closure_280(InstanceHandle h) { return main_row_element_5(std::move(h)); }
f32 RootWindow::closure_282(InstanceHandle h) { return main_row_element_5(std::move(h)); }
f32 RootWindow::closure_284(InstanceHandle h) { return main_row_element_5(std::move(h)); }
f32 RootWindow::closure_286(InstanceHandle h) { return main_row_element_5(std::move(h)); }

}  // namespace ui
