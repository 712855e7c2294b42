// Items without a record of their own: the builder numbers them like any item, gives their table
// entry offset 0, and lays their children out as a field item's. Checked when this compiles.
#include "tests/tree/fixtures.h"

namespace ui::tree_test {
namespace {

inline constexpr ItemKindOps kPlainKind{"plain", 0};

// root(rect) -> [spacer, row -> [label], label_b]
struct RowWithSpacer {
  RectItem root;
  TextItem label;
  TextItem label_b;

  static constexpr auto item_tree() {
    return tree::item<&RowWithSpacer::root>(
        kRectKind, tree::bare_item(kPlainKind), tree::bare_item(kPlainKind, tree::item<&RowWithSpacer::label>(kTextKind)),
        tree::item<&RowWithSpacer::label_b>(kTextKind));
  }
};

constexpr auto& kNodes = tree::nodes_of<RowWithSpacer>();
constexpr auto kEntries = tree::entries_of<RowWithSpacer>();

static_assert(kNodes.size() == 5 && kEntries.size() == 5);
// The root's three children are nodes 1-3; the row's child follows them.
static_assert(kNodes[0].count == 3 && kNodes[0].first_child == 1);
static_assert(kNodes[1].count == 0 && kNodes[2].count == 1 && kNodes[2].first_child == 4);
static_assert(tree::local_node<&RowWithSpacer::label>() == 4 && tree::local_node<&RowWithSpacer::label_b>() == 3);
// Bare items name their kind at offset 0; field items keep their own offsets.
static_assert(kEntries[1].kind == &kPlainKind && kEntries[1].offset == 0);
static_assert(kEntries[2].kind == &kPlainKind && kEntries[2].offset == 0);
static_assert(kEntries[4].offset == offsetof(RowWithSpacer, label));
static_assert(kEntries[3].offset == offsetof(RowWithSpacer, label_b));

}  // namespace
}  // namespace ui::tree_test
