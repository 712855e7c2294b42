#include "tests/tree/fixtures.h"

namespace ui::tree_test {
namespace {
const ContextRef& list_host_context(void* parent) { return static_cast<ListHost*>(parent)->self_ref.context; }
}  // namespace

InstanceHandle make_text_row(InstanceWeak parent, u32 parent_node, i32 row) {
  TextRow built;
  built.row = row;
  built.parent_node = parent_node;
  built.label.text = strings::from_slice("row");
  return tree::create_with_parent(std::move(built), std::move(parent), &tree::ops_of<TextRow>, &list_host_context,
                                  [](const InstanceHandle&) {});
}

// --- ListHost ---------------------------------------------------------------------------------

void ListHost::refresh_rows(ListHost& host) {
  MiniRepeater& r = host.rows;
  ++r.refreshes;
  BorrowScope borrow = exclusive(r.borrow);
  while (r.rows.size() > r.model_rows) r.rows.pop_back();
  while (r.rows.size() < r.model_rows)
    r.rows.push_back(make_text_row(host.self_ref.self, 2, static_cast<i32>(r.first_row + r.rows.size())));
}

void ListHost::refresh_detail(ListHost& host) {
  MiniConditional& c = host.detail;
  ++c.refreshes;
  BorrowScope borrow = exclusive(c.borrow);
  if (!c.condition) {
    c.instance.reset();
  } else if (!c.instance) {
    c.instance = tree::create_with_parent(DetailRow{}, host.self_ref.self, &tree::ops_of<DetailRow>, &list_host_context,
                                          [](const InstanceHandle&) {});
  }
}

WalkResult ListHost::walk_rows(void* record, u32, u8 order, TreeVisitor visitor) {
  ListHost& host = *static_cast<ListHost*>(record);
  refresh_rows(host);
  BorrowScope borrow = shared(host.rows.borrow);
  const u64 n = host.rows.rows.size();
  for (u64 k = 0; k < n; ++k) {
    const u64 p = order == 0 ? k : n - 1 - k;
    const InstanceHandle& row = host.rows.rows[p];
    const WalkResult r = row.operations()->walk_children(row.ref(), kRootOnly, order, visitor);
    if (r != kWalkContinue) return static_tree::stop_result(static_cast<u32>(p), 0);
  }
  return kWalkContinue;
}

DynamicSpan ListHost::span_rows(void* record, u32) {
  ListHost& host = *static_cast<ListHost*>(record);
  refresh_rows(host);
  return tree::repeater_span(host.rows.borrow, host.rows.first_row, host.rows.rows.size());
}

void ListHost::instance_rows(void* record, u32, u64 row, InstanceWeak* out) {
  ListHost& host = *static_cast<ListHost*>(record);
  refresh_rows(host);
  const MiniRepeater& r = host.rows;
  if (row < r.first_row || row - r.first_row >= r.rows.size()) return;
  *out = r.rows[row - r.first_row].downgrade();
}

WalkResult ListHost::walk_detail(void* record, u32, u8 order, TreeVisitor visitor) {
  ListHost& host = *static_cast<ListHost*>(record);
  refresh_detail(host);
  BorrowScope borrow = shared(host.detail.borrow);
  const InstanceHandle& i = host.detail.instance;
  if (!i) return kWalkContinue;
  const WalkResult r = i.operations()->walk_children(i.ref(), kRootOnly, order, visitor);
  return r == kWalkContinue ? r : static_tree::stop_result(0, 0);
}

DynamicSpan ListHost::span_detail(void* record, u32) {
  ListHost& host = *static_cast<ListHost*>(record);
  refresh_detail(host);
  return tree::conditional_span(host.detail.borrow, static_cast<bool>(host.detail.instance));
}

void ListHost::instance_detail(void* record, u32, u64 row, InstanceWeak* out) {
  ListHost& host = *static_cast<ListHost*>(record);
  refresh_detail(host);
  if (row != 0 || !host.detail.instance) return;
  *out = host.detail.instance.downgrade();
}

InstanceHandle make_list_host(const ContextRef& ctx, u64 rows, bool detail) {
  ListHost built;
  built.rows.model_rows = rows;
  built.detail.condition = detail;
  return tree::create_without_parent(std::move(built), &tree::ops_of<ListHost>, ctx, [](const InstanceHandle&) {});
}

// --- PartHost ---------------------------------------------------------------------------------

namespace {
const ContextRef& panel_context(void* part) { return static_cast<Panel*>(part)->self_ref.context; }
}  // namespace

u32 PartRow::holding_index(void* part) { return static_cast<Panel*>(part)->self_ref.first_child + 1; }

void Panel::refresh_extra(Panel& part) {
  MiniConditional& c = part.extra;
  ++c.refreshes;
  BorrowScope borrow = exclusive(c.borrow);
  if (!c.condition) {
    c.instance.reset();
  } else if (!c.instance) {
    c.instance = tree::create_with_parent(PartRow{}, part.self_ref.self, &tree::ops_of<PartRow>, &panel_context,
                                          [](const InstanceHandle&) {});
  }
}

WalkResult Panel::walk_dynamic(Panel& part, u32 local, u8 order, TreeVisitor visitor) {
  if (local != 0) tree::unknown_dynamic_index(local);
  refresh_extra(part);
  BorrowScope borrow = shared(part.extra.borrow);
  const InstanceHandle& i = part.extra.instance;
  if (!i) return kWalkContinue;
  const WalkResult r = i.operations()->walk_children(i.ref(), kRootOnly, order, visitor);
  return r == kWalkContinue ? r : static_tree::stop_result(0, 0);
}

WalkResult PartHost::walk_dynamic(void* record, u8 order, TreeVisitor visitor, u32 dynamic_index) {
  PartHost& host = *static_cast<PartHost*>(record);
  if (dynamic_index == 0) return Panel::walk_dynamic(host.panel, 0, order, visitor);
  tree::unknown_dynamic_index(dynamic_index);
}

DynamicSpan PartHost::dynamic_span(InstanceRef self, u32 dynamic_index) {
  if (dynamic_index != 0) tree::unknown_dynamic_index(dynamic_index);
  Panel& part = self.as<PartHost>().panel;
  Panel::refresh_extra(part);
  return tree::conditional_span(part.extra.borrow, static_cast<bool>(part.extra.instance));
}

void PartHost::dynamic_instance(InstanceRef self, u32 dynamic_index, u64 row, InstanceWeak* out) {
  if (dynamic_index != 0) tree::unknown_dynamic_index(dynamic_index);
  Panel& part = self.as<PartHost>().panel;
  Panel::refresh_extra(part);
  if (row != 0 || !part.extra.instance) return;
  *out = part.extra.instance.downgrade();
}

InstanceHandle make_part_host(const ContextRef& ctx) {
  return tree::create_without_parent(PartHost{}, &tree::ops_of<PartHost>, ctx, [&](const InstanceHandle& h) {
    PartHost& host = h.as<PartHost>();
    tree::init_embedded_part(host.panel.self_ref, h.header(), &host.panel, ctx, 2, 3);
  });
}

}  // namespace ui::tree_test
