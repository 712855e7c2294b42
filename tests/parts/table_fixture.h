// The fixture of the table's tests: a table host on a context whose window records what it is
// asked to do, and the table's row instances by position.
#pragma once

#include "tests/parts/field_host.h"
#include "tests/parts/table_host.h"

namespace ui::kit_test {

class TableFixture : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    host = TableHost::make(context);
  }
  void TearDown() override {
    host.reset();
    FieldFixture::TearDown();
  }
  Embedded03& table() { return host.as<TableHost>().table; }
  // The list view's rows (local dynamic 1) and the header rows (0), brought up to date.
  DynamicSpan body_rows() { return host.operations()->dynamic_span(host.ref(), 1); }
  DynamicSpan header_rows() { return host.operations()->dynamic_span(host.ref(), 0); }
  template <class Row>
  Row& instance(RowRepeater& r, u64 k) {
    return *static_cast<Row*>(handles::data_of(r.inner.entries[k].instance));
  }
  ListViewRow& body_row(u64 k) { return instance<ListViewRow>(table().row_list, k); }
  RepeatedRow01& header(u64 k) { return instance<RepeatedRow01>(table().header_repeater, k); }

  InstanceHandle host;
};

}  // namespace ui::kit_test
