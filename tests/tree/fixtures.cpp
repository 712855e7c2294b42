/*
 * Builds the fixture trees and keeps their dynamic parts up to date. The make functions only
 * record what is wanted; a refresh compares that with what is held and creates or drops instances,
 * and the visit functions then walk those instances. A refresh borrows its element exclusively and
 * a visit shares it, so overlapping the two panics. Children hold their parent weakly and get
 * their context from the parent's record.
 */
#include "tests/tree/fixtures.h"

namespace ui::tree_test {
namespace {
const ContextRef& list_host_context(void* parent) { return static_cast<ListHost*>(parent)->self_ref.context; }
}  // namespace

// The parent must be a ListHost, because list_host_context casts its record to one.
InstanceHandle make_text_row(InstanceWeak parent, u32 parent_node, i32 row) {
  TextRow built;
  built.row = row;
  built.parent_node = parent_node;
  built.label.text = strings::from_slice("row");
  return tree::create_with_parent(std::move(built), std::move(parent), &tree::ops_of<TextRow>, &list_host_context,
                                  [](const InstanceHandle&) {});
}

// ListHost is the root of its own tree, so the local node needs no translation: frame 0, title 1,
// rows 2, detail 3.
u32 DetailRow::holding_index(void*) { return tree::local_node<&ListHost::detail>(); }

// --- ListHost ---------------------------------------------------------------------------------

void ListHost::refresh_rows(ListHost& host) {
  MiniRepeater& r = host.rows;
  ++r.refreshes;
  BorrowScope borrow = exclusive(r.borrow);
  while (r.rows.size() > r.model_rows) r.rows.pop_back();
  // Rows already held are kept. A new row's number comes from the size before it is added: with
  // first_row 5 and two rows held, the next is row 7.
  while (r.rows.size() < r.model_rows)
    r.rows.push_back(make_text_row(host.self_ref.self, tree::local_node<&ListHost::rows>(),
                                   static_cast<i32>(r.first_row + r.rows.size())));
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

WalkResult MiniRowsForm::visit(MiniRepeater& rows, u8 order, TreeVisitor visitor) {
  BorrowScope borrow = shared(rows.borrow);
  const u64 n = rows.rows.size();
  for (u64 k = 0; k < n; ++k) {
    // Order 0 goes front to back, any other value back to front: three rows give 2, 1, 0.
    const u64 p = order == 0 ? k : n - 1 - k;
    const InstanceHandle& row = rows.rows[p];
    const WalkResult r = row.operations()->walk_children(row.ref(), kRootOnly, order, visitor);
    // The row's own stop value is replaced by one naming its position among the held rows, without
    // first_row.
    if (r != kWalkContinue) return static_tree::stop_result(static_cast<u32>(p), 0);
  }
  return kWalkContinue;
}

WalkResult MiniConditionalForm::visit(MiniConditional& c, u8 order, TreeVisitor visitor) {
  BorrowScope borrow = shared(c.borrow);
  const InstanceHandle& i = c.instance;
  if (!i) return kWalkContinue;
  const WalkResult r = i.operations()->walk_children(i.ref(), kRootOnly, order, visitor);
  return r == kWalkContinue ? r : static_tree::stop_result(0, 0);
}

InstanceHandle make_list_host(const ContextRef& ctx, u64 rows, bool detail) {
  ListHost built;
  // No row is created yet; the first walk's refresh does that.
  built.rows.model_rows = rows;
  built.detail.condition = detail;
  return tree::create_without_parent(std::move(built), &tree::ops_of<ListHost>, ctx, [](const InstanceHandle&) {});
}

// --- PartHost ---------------------------------------------------------------------------------

namespace {
const ContextRef& panel_context(void* part) { return static_cast<Panel*>(part)->self_ref.context; }
}  // namespace

u32 PartRow::holding_index(void* part) {
  const SelfRefBlock& block = static_cast<Panel*>(part)->self_ref;
  // Translates the panel's node into the host's tree: with own index 2 and first child 3, local
  // node 2 becomes node 4.
  return tree::owner_node(tree::local_node<&Panel::extra>(), block.own_index, block.first_child);
}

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

InstanceHandle make_part_host(const ContextRef& ctx) {
  return tree::create_without_parent(PartHost{}, &tree::ops_of<PartHost>, ctx, [&](const InstanceHandle& h) {
    PartHost& host = h.as<PartHost>();
    // The part's self reference needs the host's header and the panel's final address, which exist
    // only once the record is in its allocation. refresh_extra relies on it for the parent and
    // context of its row.
    tree::init_embedded_part(host.panel.self_ref, h.header(), &host.panel, ctx, tree::part_root<&PartHost::panel>(),
                             tree::part_first_child<&PartHost::panel>());
  });
}

}  // namespace ui::tree_test
