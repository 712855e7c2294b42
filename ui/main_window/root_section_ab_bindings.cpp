// The data bindings of the twin pages RootSectionA and RootSectionB: the list's width, columns,
// model and place, the frames' and the text item's colours, the texts of the trios, the text item
// and the field, and the geometry their parts take from the page's caches. One body serves both
// pages; the table of differences is Twin<S> below.
#include "platform/models/row_data.h"
#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "ui/kit/shared_constants.h"
#include "ui/main_window/root_names.h"

namespace ui {
namespace {

// Supplies what the parts of two nearly identical pages display: widths, rows, colours, texts and
// positions. Each numbered closure hands its instance handle to TwinData, or for two enabled flags
// to a helper, which turns it into the page record and reads properties, global values or elements
// of a layout cache. Differences between the pages are settled at compile time, by overloads and
// by the Twin specialisations. No state is kept here, so a result depends on the properties and
// caches as they stand at the call. Cache elements are read by fixed index, which has to match the
// order in which the layout closures list a box's children.
constexpr f32 kOffsetWidth = -10;   // W: the list's width is the page width plus W
constexpr f64 kColumnDivisor = 5;   // D: A's four columns share the width as 2 : 1 : 1 : 1
constexpr f64 kColumnFactor = 0.5;  // M: B's two columns take half each

// (41, 40, 40) in the dark set, (124, 123, 113) in the light one; the text item light on dark.
constexpr u32 kFrameDark = 0xFF292828, kFrameLight = 0xFF7C7B71;
// The bytes after the leading FF are red, green and blue, so E8 means 232 in each channel. Dark
// and Light name the colour scheme and not the colour itself: kTextDark is the pale value, used
// while the scheme flag is set.
constexpr u32 kTextDark = 0xFFE8E8E8, kTextLight = 0xFF000000;

// Left undefined on purpose of the specialisations below: using it with another section type stops
// compilation. The layout code has its own Twin with different members, and the unnamed namespaces
// keep the two apart.
template <class S>
struct Twin;
template <>
struct Twin<RootSectionA> {
  // Entry K is the index of the global text for trio K + 1, so the second trio here shows text 22.
  // K in trio_text<K> must stay below 3 for this page and below 4 for RootSectionB.
  static constexpr usize trio_texts[3] = {3, 22, 15};
  static constexpr u32 trios = 3;
};
template <>
struct Twin<RootSectionB> {
  // Order matters: text 15 belongs to the third trio on A but to the second one here.
  static constexpr usize trio_texts[4] = {3, 15, 9, 46};
  static constexpr u32 trios = 4;
};

template <class S>
ConditionalTrio& trio(S& s, u32 k) {
  ConditionalTrio* trios[4] = {&s.trio_1, &s.trio_2, &s.trio_3, nullptr};
  if constexpr (requires { s.trio_4; }) trios[3] = &s.trio_4;
  return *trios[k];
}

template <class S>
GlobalContext& globals_of(S& s) {
  return kit::globals_of(s.self_ref);
}

bool dark(GlobalContext& g) { return names::scheme_flag(g).get(); }

// --- Column models -----------------------------------------------------------------------------

StringWithScalars column(CountedText title, f32 width) {
  // The empty braces give default values to whatever fields are not assigned below, so a column
  // never carries indeterminate data.
  StringWithScalars row{};
  row.title = std::move(title);
  row.width = width;
  return row;
}

// Four columns: the first title by the selector, twice as wide as the others.
RowSourceRc columns_of(RootSectionA& s) {
  const f32 p = names::page_width(s).get();
  GlobalContext& g = globals_of(s);
  const i32 selector = names::selector(g).get();
  // A selector of 0 gives title 67; a value further from 0 than the tolerance gives 68. The
  // integer is widened to f64 for the comparison.
  const usize first = kit::near(static_cast<f64>(selector), 0, shared_constants::kEqualityTolerance) ? 67 : 68;
  // The divisor is the sum of the shares, 2 + 1 + 1 + 1. A page width of 510 gives w = 100 and
  // columns of 200, 100, 100 and 100, which add up to the 500 that offset_width returns. The 10
  // repeats kOffsetWidth, so the two must change together, as must the divisor and the shares.
  const f64 w = (static_cast<f64>(p) - 10) / kColumnDivisor;
  // The array order is the order of the rows in the model, and the text indices do not ascend with
  // it: 67 or 68, then 69, 66 and 70. Doubling happens in f64, before the narrowing to f32.
  const StringWithScalars rows[4] = {column(names::global_text(g, first).get(), static_cast<f32>(2 * w)),
                                     column(names::global_text(g, 69).get(), static_cast<f32>(w)),
                                     column(names::global_text(g, 66).get(), static_cast<f32>(w)),
                                     column(names::global_text(g, 70).get(), static_cast<f32>(w))};
  return VecRowSource<StringWithScalars>::make(std::span<const StringWithScalars>(rows));
}

// Two columns of half the reduced width each.
RowSourceRc columns_of(RootSectionB& s) {
  const f32 p = names::page_width(s).get();
  GlobalContext& g = globals_of(s);
  // With a page width of 510 each column gets 250, again filling the list's 500. The factor is one
  // over the number of columns, so a third column would need a new factor.
  const f32 w = static_cast<f32>((static_cast<f64>(p) - 10) * kColumnFactor);
  const StringWithScalars rows[2] = {column(names::global_text(g, 64).get(), w),
                                     column(names::global_text(g, 65).get(), w)};
  return VecRowSource<StringWithScalars>::make(std::span<const StringWithScalars>(rows));
}

// The second text of the selected entry of B's list: the row Global07.int_1 names, itself a list
// of texts, and its row 1. Any of them missing gives the empty text.
CountedText selected_entry_text(RootSectionB& s) {
  GlobalContext& g = globals_of(s);
  // This is the same list that B::model returns, so the selected index counts the rows of the list
  // on the page.
  const RowSourceRc list = names::list_1(g, s).get();
  const i32 i = names::selected_entry(g).get();
  // The sign has to be tested before the cast below: -1 converted to u64 would become the largest
  // possible row number. A null list ends here too, before a row is requested from it.
  if (!list || i < 0) return CountedText();
  const RowSourceRc entry = model::row_data<RowSourceRc>(list, static_cast<u64>(i));
  if (!entry) return CountedText();
  // Rows count from 0, so 1 is the second text of the entry.
  return model::row_data<CountedText>(entry, 1);
}

// --- One page's closures --------------------------------------------------------------------------

template <class S>
struct TwinData {
  static f32 offset_width(InstanceHandle h) { return names::page_width(h.as<S>()).get() + kOffsetWidth; }
  static RowSourceRc columns(InstanceHandle h) { return columns_of(h.as<S>()); }
  // The list is looked up from both the globals and the section, which lets one body serve both
  // pages.
  static RowSourceRc model(InstanceHandle h) {
    S& s = h.as<S>();
    return names::list_1(globals_of(s), s).get();
  }
  // A solved cache holds a position and a size for each child in turn. The list is the page's
  // first child, so it owns elements 0 and 1; the upper column's size is element 3 and the lower
  // holder's is element 5.
  static f32 list_y(InstanceHandle h) { return kit::cache_at(names::page_box(h.as<S>()).cache, 0); }
  static f32 list_height(InstanceHandle h) { return kit::cache_at(names::page_box(h.as<S>()).cache, 1); }
  static Paint frame_color(InstanceHandle h) { return kit::pick(dark(globals_of(h.as<S>())), kFrameDark, kFrameLight); }
  static Paint text_color(InstanceHandle h) { return kit::pick(dark(globals_of(h.as<S>())), kTextDark, kTextLight); }
  // N is an index into the global texts, fixed at compile time; both pages use 118 and 201.
  template <usize N>
  static CountedText global_text(InstanceHandle h) {
    return names::global_text(globals_of(h.as<S>()), N).get();
  }
  template <u32 K>
  static CountedText trio_text(InstanceHandle h) {
    return names::global_text(globals_of(h.as<S>()), Twin<S>::trio_texts[K]).get();
  }
  static CountedText field_text(InstanceHandle h) {
    S& s = h.as<S>();
    return names::section_text(globals_of(s), s).get();
  }
  // Geometry: the trios' row height, their x and width; the item row's height, the text item's
  // width, the field's x and width.
  static f32 trio_height(InstanceHandle h) { return kit::cache_at(names::upper_frame(h.as<S>()).cache, 1); }
  // For trio k, counted from 0, E is 2k for x and 2k + 1 for the width: the third trio reads 4 and
  // 5. A's row has three children and so ends at element 5, while B's fourth trio extends it to 7.
  template <u64 E>
  static f32 trio_row_element(InstanceHandle h) {
    return kit::cache_at(names::trio_row(h.as<S>()).cache, E);
  }
  static f32 item_row_height(InstanceHandle h) { return kit::cache_at(names::lower_frame(h.as<S>()).cache, 1); }
  // The text item is the row's first child and the field its second, so 1 is the text item's
  // width, and 2 and 3 are the field's x and width.
  template <u64 E>
  static f32 item_row_element(InstanceHandle h) {
    return kit::cache_at(names::item_row(h.as<S>()).cache, E);
  }
};

using A = TwinData<RootSectionA>;
using B = TwinData<RootSectionB>;

}  // namespace

// RootSectionA.
f32 RootWindow::closure_013(InstanceHandle h) { return A::offset_width(std::move(h)); }
RowSourceRc RootWindow::closure_026(InstanceHandle h) { return A::columns(std::move(h)); }
f32 RootWindow::closure_027(InstanceHandle h) { return A::list_height(std::move(h)); }
RowSourceRc RootWindow::closure_028(InstanceHandle h) { return A::model(std::move(h)); }
f32 RootWindow::closure_031(InstanceHandle h) { return A::list_y(std::move(h)); }
Paint RootWindow::closure_032(InstanceHandle h) { return A::frame_color(std::move(h)); }
// From here the bindings come in groups of one trio each: height, text, width, then x. Width is
// read before x, hence the odd element first.
f32 RootWindow::closure_035(InstanceHandle h) { return A::trio_height(std::move(h)); }
CountedText RootWindow::closure_036(InstanceHandle h) { return A::trio_text<0>(std::move(h)); }
f32 RootWindow::closure_037(InstanceHandle h) { return A::trio_row_element<1>(std::move(h)); }
f32 RootWindow::closure_038(InstanceHandle h) { return A::trio_row_element<0>(std::move(h)); }
f32 RootWindow::closure_040(InstanceHandle h) { return A::trio_height(std::move(h)); }
CountedText RootWindow::closure_041(InstanceHandle h) { return A::trio_text<1>(std::move(h)); }
f32 RootWindow::closure_042(InstanceHandle h) { return A::trio_row_element<3>(std::move(h)); }
f32 RootWindow::closure_043(InstanceHandle h) { return A::trio_row_element<2>(std::move(h)); }
f32 RootWindow::closure_045(InstanceHandle h) { return A::trio_height(std::move(h)); }
CountedText RootWindow::closure_046(InstanceHandle h) { return A::trio_text<2>(std::move(h)); }
f32 RootWindow::closure_047(InstanceHandle h) { return A::trio_row_element<5>(std::move(h)); }
f32 RootWindow::closure_048(InstanceHandle h) { return A::trio_row_element<4>(std::move(h)); }
Paint RootWindow::closure_049(InstanceHandle h) { return A::frame_color(std::move(h)); }
Paint RootWindow::closure_050(InstanceHandle h) { return A::text_color(std::move(h)); }
f32 RootWindow::closure_051(InstanceHandle h) { return A::item_row_height(std::move(h)); }
CountedText RootWindow::closure_052(InstanceHandle h) { return A::global_text<118>(std::move(h)); }
f32 RootWindow::closure_053(InstanceHandle h) { return A::item_row_element<1>(std::move(h)); }
// The field takes the same height as the text item, since both are children of the one item row.
f32 RootWindow::closure_055(InstanceHandle h) { return A::item_row_height(std::move(h)); }
CountedText RootWindow::closure_056(InstanceHandle h) { return A::global_text<201>(std::move(h)); }
CountedText RootWindow::closure_057(InstanceHandle h) { return A::field_text(std::move(h)); }
f32 RootWindow::closure_058(InstanceHandle h) { return A::item_row_element<3>(std::move(h)); }
f32 RootWindow::closure_059(InstanceHandle h) { return A::item_row_element<2>(std::move(h)); }

// RootSectionB.
f32 RootWindow::closure_072(InstanceHandle h) { return B::offset_width(std::move(h)); }
// The page type is fixed in each wrapper and as<S>() relies on it, so a closure must only be given
// an instance of its own page.
RowSourceRc RootWindow::closure_085(InstanceHandle h) { return B::columns(std::move(h)); }
f32 RootWindow::closure_086(InstanceHandle h) { return B::list_height(std::move(h)); }
RowSourceRc RootWindow::closure_087(InstanceHandle h) { return B::model(std::move(h)); }
f32 RootWindow::closure_090(InstanceHandle h) { return B::list_y(std::move(h)); }
Paint RootWindow::closure_091(InstanceHandle h) { return B::frame_color(std::move(h)); }
f32 RootWindow::closure_093(InstanceHandle h) { return B::trio_height(std::move(h)); }
CountedText RootWindow::closure_094(InstanceHandle h) { return B::trio_text<0>(std::move(h)); }
f32 RootWindow::closure_095(InstanceHandle h) { return B::trio_row_element<1>(std::move(h)); }
f32 RootWindow::closure_096(InstanceHandle h) { return B::trio_row_element<0>(std::move(h)); }
f32 RootWindow::closure_098(InstanceHandle h) { return B::trio_height(std::move(h)); }
CountedText RootWindow::closure_099(InstanceHandle h) { return B::trio_text<1>(std::move(h)); }
f32 RootWindow::closure_100(InstanceHandle h) { return B::trio_row_element<3>(std::move(h)); }
f32 RootWindow::closure_101(InstanceHandle h) { return B::trio_row_element<2>(std::move(h)); }
// The third trio is enabled while the selected entry's second text is empty, the fourth while
// it is not.
bool RootWindow::closure_103(InstanceHandle h) { return strings::is_empty(selected_entry_text(h.as<RootSectionB>())); }
f32 RootWindow::closure_104(InstanceHandle h) { return B::trio_height(std::move(h)); }
CountedText RootWindow::closure_105(InstanceHandle h) { return B::trio_text<2>(std::move(h)); }
f32 RootWindow::closure_106(InstanceHandle h) { return B::trio_row_element<5>(std::move(h)); }
f32 RootWindow::closure_107(InstanceHandle h) { return B::trio_row_element<4>(std::move(h)); }
// Both flags test the same helper, so for the same data exactly one of the two trios is enabled.
// With no selection (index -1) the text is empty: closure_103 gives true and this gives false. The
// layout counts four trios either way, so the row keeps a cell for the disabled one.
bool RootWindow::closure_109(InstanceHandle h) { return !strings::is_empty(selected_entry_text(h.as<RootSectionB>())); }
f32 RootWindow::closure_110(InstanceHandle h) { return B::trio_height(std::move(h)); }
CountedText RootWindow::closure_111(InstanceHandle h) { return B::trio_text<3>(std::move(h)); }
// The fourth trio has k = 3, so its width is element 2 * 3 + 1 = 7 and its x is element 6.
f32 RootWindow::closure_112(InstanceHandle h) { return B::trio_row_element<7>(std::move(h)); }
f32 RootWindow::closure_113(InstanceHandle h) { return B::trio_row_element<6>(std::move(h)); }
Paint RootWindow::closure_114(InstanceHandle h) { return B::frame_color(std::move(h)); }
Paint RootWindow::closure_115(InstanceHandle h) { return B::text_color(std::move(h)); }
f32 RootWindow::closure_116(InstanceHandle h) { return B::item_row_height(std::move(h)); }
CountedText RootWindow::closure_117(InstanceHandle h) { return B::global_text<118>(std::move(h)); }
f32 RootWindow::closure_118(InstanceHandle h) { return B::item_row_element<1>(std::move(h)); }
f32 RootWindow::closure_120(InstanceHandle h) { return B::item_row_height(std::move(h)); }
CountedText RootWindow::closure_121(InstanceHandle h) { return B::global_text<201>(std::move(h)); }
CountedText RootWindow::closure_122(InstanceHandle h) { return B::field_text(std::move(h)); }
f32 RootWindow::closure_123(InstanceHandle h) { return B::item_row_element<3>(std::move(h)); }
// The extra trio does not shift this index, because the trios and the field are solved in separate
// rows with separate caches.
f32 RootWindow::closure_124(InstanceHandle h) { return B::item_row_element<2>(std::move(h)); }

}  // namespace ui
