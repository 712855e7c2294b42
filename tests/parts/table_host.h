// A host whose root element is an Embedded03 table (tree index 0, first child 1, so host node i
// is the table's local item i), and the models the table shows: columns of StringWithScalars,
// rows that are each a model of texts.
//
//   InstanceHandle host = TableHost::make(context);     // 300 x 200
//   kit::set(table.rows, rows_model(100, 3));           // 100 rows of 3 cells
//   table.walk / span of local 1                        // the list view builds its rows
#pragma once

#include <cstdio>
#include <string_view>

#include "platform/models/vec_row_source.h"
#include "tests/support/kit_hosts.h"
#include "ui/parts/list_view_row.h"
#include "ui/parts/list_view_sub_row.h"
#include "ui/parts/repeated_row01.h"
#include "ui/parts/embedded03.h"

namespace ui::kit_test {

struct TableHost {
  Cells4ArraysRecord backdrop;  // so that the table does not lie at the record's start
  Embedded03 table;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&TableHost::backdrop, &TableHost::table, &TableHost::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&TableHost::table>>;
  static constexpr auto item_tree() { return kit::part<&TableHost::table>(); }

  TableHost() = default;
  TableHost(TableHost&&) = default;
  ~TableHost() { kit::release_fields(*this); }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    if (item == 0) {
      *out = {0, 0, 300, 200};
      return out;
    }
    return Embedded03::item_rect(out, self.as<TableHost>().table, item);
  }

  // A host on `context` with the owner's usual settings: 300 wide, 200 high.
  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(TableHost{}, &tree::ops_of<TableHost>, context, [](InstanceHandle& h) {
      TableHost& r = h.as<TableHost>();
      kit::init_embedded<&TableHost::table>(h, r);
      kit::set(r.table.width, 300.0f);
      kit::set(r.table.height, 200.0f);
      kit::mark_constant(r.table.header_extra);
    });
  }
};

// A column record.
inline StringWithScalars column(std::string_view title, f32 min_width, f32 stretch, i32 order, f32 width) {
  return StringWithScalars{strings::from_slice(title), min_width, stretch, order, width};
}

// `rows` rows of `cells` texts "r<row>c<cell>".
inline RowSourceRc rows_model(u64 rows, u64 cells) {
  RowSourceRc m = VecRowSource<RowSourceRc>::make({});
  auto& v = m.as<VecRowSource<RowSourceRc>>();
  for (u64 r = 0; r < rows; ++r) {
    RowSourceRc row = VecRowSource<CountedText>::make({});
    auto& texts = row.as<VecRowSource<CountedText>>();
    for (u64 c = 0; c < cells; ++c) {
      char text[48];
      const int n = std::snprintf(text, sizeof text, "r%lluc%llu", static_cast<unsigned long long>(r),
                                  static_cast<unsigned long long>(c));
      texts.push_back(strings::from_slice(std::string_view(text, static_cast<usize>(n))));
    }
    v.push_back(std::move(row));
  }
  return m;
}

// `rows` rows that all show one model of `cells` texts: a model of any size without storage, whose
// reads allocate nothing.
struct SharedRows {
  using Row = RowSourceRc;
  RowSourceRc cells;
  u64 rows = 0;
  ChangeTracker tracker;
  u64 count_rows() const { return rows; }
  bool read_row(u64 row, RowSourceRc* out) const {
    if (row >= rows) return false;
    *out = cells;
    return true;
  }
  void write_row(u64, RowSourceRc&&) {}
  RowSourceTracker change_tracker() { return tracker.as_tracker(); }
  static RowSourceRc make(u64 rows, u64 cells) {
    SharedRows m;
    m.cells = rows_model(1, cells).as<VecRowSource<RowSourceRc>>()[0];
    m.rows = rows;
    return RowSourceRc::make(std::move(m));
  }
};

}  // namespace ui::kit_test
