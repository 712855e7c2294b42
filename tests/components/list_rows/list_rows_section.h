// A fixture section of list rows: a component that holds one repeater of RepeatedRow11 rows over
// a model of entries, a row width and a row layout cache, as the list page does. Shared by the
// tests and the benchmarks.
//
//   InstanceHandle s = RowsSection::make(context);
//   kit::set(s.as<RowsSection>().rows.model, VecRowSource<ThreeStringRecord>::make({entry("a", "key")}));
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "ui/components/list_rows/repeated_row11.h"

namespace ui::kit_test {

struct SectionSite;
using Row = RepeatedRow11Of<SectionSite>;

struct RowsSection {
  EmptyItemRecord root_item;
  PropertyCell<f32> row_width;
  PropertyCell<CountedArray<f32>> row_layout_cache;
  RowRepeater rows;
  SelfRefBlock self_ref;

  using S = RowsSection;
  using fields = kit::Fields<&S::root_item, &S::row_width, &S::row_layout_cache, &S::rows, &S::self_ref>;
  static void refresh_rows(RowRepeater* r, void* const* owner);
  using dynamic_nodes = kit::DynamicNodes<kit::rows<&S::rows, Row, &refresh_rows>>;
  static constexpr auto item_tree() { return kit::item<&S::root_item>(kEmptyItemKind, kit::node<&S::rows>()); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  RowsSection() = default;
  RowsSection(RowsSection&&) = default;
  ~RowsSection() { kit::release_fields(*this); }

  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(RowsSection{}, &tree::ops_of<RowsSection>, context, [](InstanceHandle&) {});
  }
};

struct SectionSite {
  using Owner = RowsSection;
  static PropertyCell<f32>& row_width(Owner& s) { return s.row_width; }
  static PropertyCell<CountedArray<f32>>& row_layout_cache(Owner& s) { return s.row_layout_cache; }
  static u32 holding_index(void* s) { return kit::holding_index<&RowsSection::rows>(s); }
};

inline void RowsSection::refresh_rows(RowRepeater* r, void* const* owner) {
  repeater::UseSite<RowsSection, Row>::refresh(r, owner);
}

// Replaces a cache cell's value as a new solve would: its binding goes, the value changes, its
// readers are told (array cells have no comparing setter).
inline void replace_cache(PropertyCell<CountedArray<f32>>& cell, CountedArray<f32> values) {
  runtime::remove_binding(&cell.handle_word);
  cell.value = std::move(values);
  runtime::notify_dependents(&cell.handle_word);
}
inline void replace_cache(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
  replace_cache(cell, CountedArray<f32>::from_values(values));
}

inline ThreeStringRecord entry(std::string_view first, std::string_view second, i32 code = 0,
                               std::string_view third = "") {
  return ThreeStringRecord(strings::from_slice(first), strings::from_slice(second), strings::from_slice(third), code);
}

}  // namespace ui::kit_test
