// The list rows on the fixture section (list_rows_section.h), in a test of the kit's fixture.
//
//   RowsTest::SetUp: the kit fixture's context and scheme, then a section.
//   set_rows({entry("a", "key"), ...});      // the section's model; a walk creates the rows
//   Row& r = row(0);                          // the row of model row 0 (refreshed first)
//   set_current("key");                       // Global02 cell 6: row 0 becomes current
//   TearDown: rows, section and context released; the allocation counter back at its start.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/components/list_rows/list_rows_section.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/stops.h"

namespace ui::kit_test {

class RowsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    section = RowsSection::make(context);
    kit::set(rows_section().row_width, 400.0f);
    replace_cache(rows_section().row_layout_cache, {2, 3, 10, 200});
  }
  void TearDown() override {
    held.reset();
    section.reset();
    KitTest::TearDown();
  }

  RowsSection& rows_section() { return section.as<RowsSection>(); }
  GlobalContext& g() { return GlobalContext::of(context); }
  Global02& global02() { return *g().global02; }
  Global04& global04() { return *g().global04; }
  CountedText global_text(usize n) { return g().global_texts->text(n).get(); }
  std::string text_of(usize n) { return std::string(global_text(n).view()); }
  // The text of GlobalTexts cell c (cells counted from 1, the list models included).
  std::string cell_text_of(usize c) { return std::string(g().global_texts->text_cell(c)->get().view()); }

  void set_rows(std::initializer_list<ThreeStringRecord> rows) {
    kit::set(rows_section().rows.model, VecRowSource<ThreeStringRecord>::make(rows));
  }
  VecRowSource<ThreeStringRecord>& model() {
    return rows_section().rows.model.value.as<VecRowSource<ThreeStringRecord>>();
  }
  // Brings the section's repeater up to date with its model.
  void refresh_rows() {
    void* const word = &rows_section();
    RowsSection::refresh_rows(&rows_section().rows, &word);
  }
  // The row of model row k, after the section's repeater is brought up to date.
  Row& row(u64 k) {
    refresh_rows();
    const RowRepeaterEntry& e = rows_section().rows.inner.entries.at(k);
    return *static_cast<Row*>(handles::data_of(e.instance));
  }
  InstanceHandle row_handle(u64 k) { return tree::upgrade_self(row(k).self_ref); }
  RepeatedRow11Content& content(u64 k) { return row(k).content; }
  InstanceRef row_ref(u64 k) { return InstanceRef{&tree::ops_of<Row>, &row(k)}; }

  void set_current(std::string_view key) { kit::set(global02().cell<6>(), strings::from_slice(key)); }

  // The instance a slot of the row holds after the refresh of its dynamic node, or none.
  InstanceHandle block(u64 k, u32 dynamic_index) {
    InstanceWeak out;
    tree::ops_of<Row>.dynamic_instance(row_ref(k), dynamic_index, 0, &out);
    return out.upgrade();
  }

  ItemRect rect_of(const ComponentOps& ops, InstanceRef self, u32 item) {
    ItemRect r{};
    ops.item_rect(&r, self, item);
    return r;
  }

  InstanceHandle section;
  InstanceHandle held;  // an extra handle a test keeps past the section
};

inline u32 colour_of(const Paint& p) { return argb_of(p); }



}  // namespace ui::kit_test
