// The root's item tree through its ComponentOps: walks in both orders, item lookup, the 166
// dynamic nodes and the instances behind them, the window's constraints.
#include <algorithm>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "tests/main_window/fixture.h"
#include "tests/support/instance_queries.h"
#include "tests/support/stops.h"

namespace ui::main_window_test {
namespace {

struct Visit {
  const InstanceHeader* component;
  u32 index;
  const ItemKindOps* kind;
  friend bool operator==(const Visit&, const Visit&) = default;
};

// Records the visits of one level into fixed storage (a walk allocates nothing of its own).
struct LevelVisitor {
  std::array<Visit, 32> visits{};
  usize count = 0;
  static WalkResult record(const TreeVisitor* v, const InstanceHandle* c, u32 index, ItemPointer item) {
    LevelVisitor& self = *static_cast<LevelVisitor*>(v->data);
    if (self.count < self.visits.size()) self.visits[self.count] = {c->header(), index, item.kind};
    ++self.count;
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&record};
  TreeVisitor visitor() { return {this, &kOps}; }
};

// Walks every item, each visited item's children after it, in one order; answers every visit.
struct AllVisitor {
  std::vector<Visit> visits;
  std::vector<std::pair<InstanceHandle, u32>> pending;
  static WalkResult record(const TreeVisitor* v, const InstanceHandle* c, u32 index, ItemPointer item) {
    AllVisitor& self = *static_cast<AllVisitor*>(v->data);
    self.visits.push_back({c->header(), index, item.kind});
    self.pending.push_back({c->clone(), index});
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&record};
};
std::vector<Visit> walk_all(const InstanceHandle& root, u8 order) {
  AllVisitor all;
  const TreeVisitor visitor{&all, &AllVisitor::kOps};
  root.operations()->walk_children(root.ref(), kRootOnly, order, visitor);
  while (!all.pending.empty()) {
    auto [component, index] = std::move(all.pending.back());
    all.pending.pop_back();
    component.operations()->walk_children(component.ref(), index, order, visitor);
  }
  return std::move(all.visits);
}

class TreeTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
  LevelVisitor level(u64 index, u8 order) {
    LevelVisitor v;
    ops().walk_children(root.ref(), index, order, v.visitor());
    return v;
  }
  DynamicSpan span(u32 d) { return ops().dynamic_span(root.ref(), d); }
  InstanceWeak instance(u32 d, u64 row) {
    InstanceWeak out;
    ops().dynamic_instance(root.ref(), d, row, &out);
    return out;
  }
};

TEST_F(TreeTest, AllOnesVisitsTheWindowItemAlone) {
  const LevelVisitor v = level(kRootOnly, 0);
  ASSERT_EQ(v.count, 1u);
  EXPECT_EQ(v.visits[0].index, 0u);
  EXPECT_EQ(v.visits[0].kind, &kWindowItemKind);
  EXPECT_EQ(ops().item_at(root.ref(), 0).item, &w().cells15_image_1);
}

TEST_F(TreeTest, ChildrenInReverseAreTheSameInOppositeOrder) {
  for (u64 node : {u64{0}, u64{2}, u64{4}, u64{58}, u64{512}}) {
    SCOPED_TRACE(node);
    const LevelVisitor forward = level(node, 0);
    const LevelVisitor reverse = level(node, 255);
    ASSERT_EQ(forward.count, reverse.count);
    ASSERT_GT(forward.count, 0u);
    for (usize k = 0; k < forward.count; ++k) EXPECT_EQ(forward.visits[k], reverse.visits[forward.count - 1 - k]);
  }
}

TEST_F(TreeTest, AWalkInEitherOrderVisitsTheSameItems) {
  std::vector<Visit> forward = walk_all(root, 0);
  std::vector<Visit> reverse = walk_all(root, 1);
  // The window's 801 static items, and the instances shown from the start behind its dynamic
  // nodes (the lists' columns and rows, panel two's captioned trios and parts).
  const auto own = [&](const Visit& v) { return v.component == root.header(); };
  EXPECT_EQ(std::count_if(forward.begin(), forward.end(), own), 801) << "every item of the window itself";
  EXPECT_GT(forward.size(), 801u) << "the instances behind the dynamic nodes";
  const auto less = [](const Visit& a, const Visit& b) { return std::tie(a.component, a.index) < std::tie(b.component, b.index); };
  std::sort(forward.begin(), forward.end(), less);
  std::sort(reverse.begin(), reverse.end(), less);
  EXPECT_EQ(forward, reverse);
}

TEST_F(TreeTest, AWalkOfTheSettledTreeAllocatesNothing) {
  walk_all(root, 0);  // the conditions' first evaluations link their cells
  std::array<u64, 6> levels{0, 2, 4, 51, 58, 512};
  const memory::CounterScope walk;
  for (u64 node : levels) {
    level(node, 0);
    level(node, 1);
  }
  EXPECT_EQ(walk.allocations_made(), 0u);
}

TEST_F(TreeTest, LookupsPastTheTreeOrOfADynamicNodeStop) {
  EXPECT_EQ(stop_kind_of([&] { ops().item_at(root.ref(), 967); }), StopKind::index_out_of_bounds);
  EXPECT_EQ(stop_kind_of([&] { ops().item_at(root.ref(), 46); }), StopKind::with_formatted_message)
      << "node 46 is the root trio's focus-ring element";
  EXPECT_EQ(stop_kind_of([&] { level(967, 0); }), StopKind::index_out_of_bounds);
  EXPECT_EQ(ops().item_at(root.ref(), 966).kind, &kEmptyItemKind);
}

TEST_F(TreeTest, DynamicIndicesPastTheListStopWithTheIndex) {
  for (u32 d : {166u, 1000u}) {
    SCOPED_TRACE(d);
    EXPECT_STOP_TEXT(StopKind::with_formatted_message, std::to_string(d), span(d));
    EXPECT_EQ(stop_kind_of([&] { instance(d, 0); }), StopKind::with_formatted_message);
    EXPECT_EQ(stop_kind_of([&] { RootWindow::walk_dynamic(&w(), 0, LevelVisitor{}.visitor(), d); }),
              StopKind::with_formatted_message);
  }
}

TEST_F(TreeTest, ConstantFalseConditionsHoldNothing) {
  for (u32 d : {3u, 4u, 50u, 51u}) {
    SCOPED_TRACE(d);
    const DynamicSpan s = span(d);
    EXPECT_EQ(s.start, 0u);
    EXPECT_EQ(s.end, 0u);
    EXPECT_TRUE(instance(d, 0).is_null());
  }
}

// Every dynamic node of the window, its own and those of the sections, panels and parts it
// dispatches to: a row outside the instances leaves the caller's reference as it was.
TEST_F(TreeTest, AnInstanceQueryThatFindsNothingKeepsTheCallersReference) {
  walk_all(root, 0);  // the conditions' first evaluations
  EXPECT_GT(test_support::sweep_instance_queries(root, 166, root), 0u) << "some nodes hold instances from the start";
}

// A condition made true (its fixed binding replaced by a write): the element creates its text,
// whose parent link names the element's node in the window's tree.
TEST_F(TreeTest, AConditionalTextLivesBehindItsNode) {
  const usize before = walk_all(root, 0).size();
  w().section_a.conditional_2.condition.set(true);
  EXPECT_EQ(span(4).end, 1u);
  InstanceWeak text = instance(4, 0);
  ASSERT_FALSE(text.is_null());
  const InstanceHandle t = text.upgrade();
  ASSERT_EQ(t.operations(), &kit::ops_of<IfText2>);
  ItemWeak link;
  t.operations()->parent_link(t.ref(), &link);
  EXPECT_EQ(link.component.header(), root.header());
  EXPECT_EQ(link.index, 126u);
  EXPECT_TRUE(ops().item_at(root.ref(), 125).kind != nullptr) << "the node before it is an item";
  EXPECT_EQ(stop_kind_of([&] { ops().item_at(root.ref(), 126); }), StopKind::with_formatted_message);
  EXPECT_EQ(walk_all(root, 0).size(), before + 1) << "the text's own item joins the walk";
  w().section_a.conditional_2.condition.set(false);
  EXPECT_EQ(span(4).end, 0u) << "a false condition drops the instance at the next refresh";
}

// The seven conditional texts made to show (their fixed conditions replaced by writes) and asked
// for their item's string property: each answers kind 12 of item 0 with the empty text in place
// of what the slot held, and nothing for another kind or item.
TEST_F(TreeTest, EveryConditionalTextAnswersTheEmptyText) {
  struct TextCase {
    const char* name;
    ConditionalSlot& slot;
    const ComponentOps* ops;
  };
  RootWindow& r = w();
  const TextCase cases[] = {
      {"IfText1", r.section_a.conditional_1, &kit::ops_of<IfText1>},
      {"IfText2", r.section_a.conditional_2, &kit::ops_of<IfText2>},
      {"IfText3", r.embedded07.conditional_p1_71, &kit::ops_of<IfText3>},
      {"IfText4", r.embedded07.conditional_p1_72, &kit::ops_of<IfText4>},
      {"IfText5", r.embedded07.conditional_p1_73, &kit::ops_of<IfText5>},
      {"IfText6", r.section_b.conditional_1, &kit::ops_of<IfText6>},
      {"IfText7", r.section_b.conditional_2, &kit::ops_of<IfText7>},
  };
  for (const TextCase& c : cases) c.slot.condition.set(true);
  walk_all(root, 0);  // brings every element up to date
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const InstanceHandle t = conditional::get_instance(&c.slot, 0);
    ASSERT_TRUE(t);
    ASSERT_EQ(t.operations(), c.ops);
    CountedText slot = strings::from_slice("held");
    EXPECT_FALSE(t.operations()->item_string_property(t.ref(), 0, 11, &slot)) << "another kind";
    EXPECT_FALSE(t.operations()->item_string_property(t.ref(), 1, 12, &slot)) << "another item";
    EXPECT_EQ(slot.view(), "held") << "no answer leaves the slot";
    EXPECT_TRUE(t.operations()->item_string_property(t.ref(), 0, 12, &slot));
    EXPECT_EQ(slot.size(), 0u);
  }
}

// The list page's repeater follows the model of the second global record.
TEST_F(TreeTest, TheListPageRepeaterFollowsItsModel) {
  constexpr u32 kRows = 68;
  EXPECT_EQ(span(kRows).end, 0u) << "an empty model";
  PropertyCell<RowSourceRc>& model = GlobalContext::of(w().self_ref.context).global02->cell<1>();
  model.set(VecRowSource<ThreeStringRecord>::make({ThreeStringRecord{}, ThreeStringRecord{}, ThreeStringRecord{}}));
  const DynamicSpan s = span(kRows);
  EXPECT_EQ(s.start, 0u);
  EXPECT_EQ(s.end, 3u);
  EXPECT_TRUE(instance(kRows, 3).is_null()) << "instance 3 of three entries";
  const InstanceHandle third = instance(kRows, 2).upgrade();
  ASSERT_TRUE(third);
  EXPECT_EQ(third.as<RepeatedRow11>().row_index.get(), 2);
  model.set(VecRowSource<ThreeStringRecord>::make(std::span<const ThreeStringRecord>{}));
  EXPECT_EQ(span(kRows).end, 0u);
}

TEST_F(TreeTest, TheWindowsConstraintsComeFromTheirCellPerOrientation) {
  LayoutConstraints h{};
  h.max = 3000;
  h.max_percent = 90;
  h.min = 1;
  h.min_percent = 7;
  h.preferred = 2;
  h.stretch = 0.5f;
  LayoutConstraints v = h;
  v.max = 2000;
  w().constraints_009.set(h);
  w().constraints_010.set(v);
  LayoutConstraints out{};
  ops().layout_constraints(&out, root.ref(), 0);
  EXPECT_EQ(out.max, 3000.0f);
  EXPECT_EQ(out.max_percent, 90.0f);
  EXPECT_EQ(out.min_percent, 7.0f);
  EXPECT_EQ(out.stretch, 0.5f);
  EXPECT_EQ(out.min, RootWindow::kMinWidth) << "never the cell's";
  EXPECT_EQ(out.preferred, RootWindow::kPreferredWidth);
  ops().layout_constraints(&out, root.ref(), 1);
  EXPECT_EQ(out.max, 2000.0f);
  EXPECT_EQ(out.min, RootWindow::kMinHeight);
  EXPECT_EQ(out.preferred, RootWindow::kPreferredHeight);
  ops().layout_constraints(&out, root.ref(), 3);
  EXPECT_EQ(out.max, 2000.0f) << "only bit 0 of the orientation counts";
}

}  // namespace
}  // namespace ui::main_window_test
