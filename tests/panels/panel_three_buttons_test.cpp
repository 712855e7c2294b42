// Panel three's scroll-bar buttons as the window draws them: the window's tree walked from its
// root item down, each item placed in window coordinates by adding its rectangle to its parent's
// place, and drawn with the product of the opacities above it. With the content overflowing (the
// bars shown), each icon lies inside its button, at rest and while the button is pressed, and
// fades with its button's opacity.
#include <map>
#include <vector>

#include "tests/panels/panel_three_fixture.h"

namespace ui::panels_test {
namespace {

using namespace panel_three;

// One item of the window as drawn.
struct Drawn {
  ItemRect rect;   // in window coordinates
  f32 opacity;     // the product of the opacity items above it, its own included
};

// Every item of the window's own tree (not the instances behind its dynamic nodes), by item
// address, found by the walk.
class Scene {
 public:
  explicit Scene(const InstanceHandle& root) : root_(root) { descend(kRootOnly, 0, 0, 1.0f); }

  const Drawn& of(const void* item) const {
    const auto at = items_.find(item);
    if (at == items_.end()) ADD_FAILURE() << "the item is not reached by the walk";
    static const Drawn kNone{{0, 0, 0, 0}, -1};
    return at == items_.end() ? kNone : at->second;
  }

 private:
  struct Child {
    u32 index;
    ItemPointer item;
  };
  struct Level {
    const InstanceHeader* own;
    std::vector<Child> children;
    static WalkResult record(const TreeVisitor* v, const InstanceHandle* c, u32 index, ItemPointer item) {
      Level& self = *static_cast<Level*>(v->data);
      if (c->header() == self.own) self.children.push_back({index, item});
      return kWalkContinue;
    }
    static constexpr TreeVisitorOps kOps{&record};
  };

  void descend(u64 node, f32 x, f32 y, f32 opacity) {
    Level level{root_.header(), {}};
    root_.operations()->walk_children(root_.ref(), node, 0, TreeVisitor{&level, &Level::kOps});
    for (const Child& c : level.children) {
      ItemRect r{};
      root_.operations()->item_rect(&r, root_.ref(), c.index);
      const f32 own = c.item.kind == &kOpacityKind ? static_cast<Cell1Record*>(c.item.item)->value.get() : 1.0f;
      const Drawn d{{x + r.x, y + r.y, r.width, r.height}, opacity * own};
      items_[c.item.item] = d;
      descend(c.index, d.rect.x, d.rect.y, d.opacity);
    }
  }

  const InstanceHandle& root_;
  std::map<const void*, Drawn> items_;
};

bool inside(const ItemRect& in, const ItemRect& out) {
  return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
         in.y + in.height <= out.y + out.height;
}
::testing::AssertionResult lies_inside(const char* in_name, const char* out_name, const ItemRect& in,
                                       const ItemRect& out) {
  if (inside(in, out)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << in_name << " {" << in.x << ", " << in.y << ", " << in.width << ", "
                                       << in.height << "} is not inside " << out_name << " {" << out.x << ", "
                                       << out.y << ", " << out.width << ", " << out.height << "}";
}

// A bar, the tab that shows its group, and whether its button is pressed.
struct ButtonCase {
  const char* name;
  const Bar* bar;
  i32 tab;
  bool pressed;
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class PanelThreeButtons : public PanelThreeTest, public ::testing::WithParamInterface<ButtonCase> {
 protected:
  void SetUp() override {
    PanelThreeTest::SetUp();
    const ButtonCase& c = GetParam();
    kit::set(three().embedded11_1.current_index, c.tab);
    for (const Bar* b : group_bars()) overflow_by(*b, 200);
    settle();
  }
  // Both bars of the case's group.
  std::array<const Bar*, 2> group_bars() const {
    const Bar* all[] = {&kGroup1V, &kGroup1H, &kGroup2V, &kGroup2H, &kGroup3V, &kGroup3H, &kGroup4V, &kGroup4H};
    const u32 g = static_cast<u32>(GetParam().tab);
    return {all[2 * g], all[2 * g + 1]};
  }
  const Bar& bar() const { return *GetParam().bar; }
  // Presses (and hovers) both buttons when the case asks for it, and lets the icons' widths end
  // their animation.
  void press_buttons() {
    if (!GetParam().pressed) return;
    for (Cells8CallbacksRecord P::*button : {bar().start_button, bar().end_button}) {
      (three().*button).hovered.set(true);
      (three().*button).pressed.set(true);
    }
    (void)(three().*bar().start_icon).width.get();
    (void)(three().*bar().end_icon).width.get();
    settle();
  }
};

TEST_P(PanelThreeButtons, EachIconLiesInsideItsButtonInWindowCoordinates) {
  Embedded16& p = three();
  const Bar& b = bar();
  ASSERT_TRUE((p.*b.visible).get()) << "the content overflows: the bar shows";
  ASSERT_FALSE((p.*b.clip).flag.get());
  press_buttons();
  const Scene scene(root);
  const ItemRect bar_rect = scene.of(&(p.*b.clip)).rect;
  const ItemRect start = scene.of(&(p.*b.start_button)).rect;
  const ItemRect end = scene.of(&(p.*b.end_button)).rect;
  const ItemRect start_icon = scene.of(&(p.*b.start_icon)).rect;
  const ItemRect end_icon = scene.of(&(p.*b.end_icon)).rect;
  EXPECT_PRED_FORMAT2(lies_inside, start, bar_rect);
  EXPECT_PRED_FORMAT2(lies_inside, end, bar_rect);
  EXPECT_PRED_FORMAT2(lies_inside, start_icon, start);
  EXPECT_PRED_FORMAT2(lies_inside, end_icon, end);
  // The icons have their own size, not zero, and they are not drawn over each other.
  EXPECT_GT(start_icon.width, 0.0f);
  EXPECT_GT(end_icon.height, 0.0f);
  if (GetParam().pressed) {
    EXPECT_LT(end_icon.width, end.width) << "a pressed button's icon is narrower than its button";
  }
  if (b.vertical) {
    EXPECT_GT(end_icon.y, start_icon.y + start_icon.height) << "the end icon lies towards the bar's far end";
  } else {
    EXPECT_GT(end_icon.x, start_icon.x + start_icon.width) << "the end icon lies towards the bar's far end";
  }
}

TEST_P(PanelThreeButtons, EachIconFadesWithItsButton) {
  Embedded16& p = three();
  const Bar& b = bar();
  press_buttons();
  (p.*b.track).hovered.set(false);
  for (Cells8CallbacksRecord P::*button : {b.start_button, b.end_button}) (p.*button).hovered.set(false);
  {
    SCOPED_TRACE("the pointer away from the bar: the buttons hidden");
    const Scene scene(root);
    EXPECT_EQ(scene.of(&(p.*b.start_opacity)).opacity, 0.0f);
    EXPECT_EQ(scene.of(&(p.*b.start_icon)).opacity, 0.0f);
    EXPECT_EQ(scene.of(&(p.*b.end_icon)).opacity, 0.0f);
  }
  (p.*b.track).hovered.set(true);
  {
    SCOPED_TRACE("the pointer over the track: the buttons shown");
    const Scene scene(root);
    EXPECT_GT(scene.of(&(p.*b.start_icon)).opacity, 0.0f);
    EXPECT_GT(scene.of(&(p.*b.end_icon)).opacity, 0.0f);
  }
  // Each button's opacity holds its own icon only.
  kit::set((p.*b.end_opacity).value, 0.0f);
  const Scene scene(root);
  EXPECT_EQ(scene.of(&(p.*b.end_icon)).opacity, 0.0f);
  EXPECT_GT(scene.of(&(p.*b.start_icon)).opacity, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelThreeButtons,
    ::testing::Values(ButtonCase{"group_1_vertical", &kGroup1V, 0, false},
                      ButtonCase{"group_1_horizontal", &kGroup1H, 0, false},
                      ButtonCase{"group_2_vertical", &kGroup2V, 1, false},
                      ButtonCase{"group_2_horizontal", &kGroup2H, 1, false},
                      ButtonCase{"group_3_vertical", &kGroup3V, 2, false},
                      ButtonCase{"group_3_horizontal", &kGroup3H, 2, false},
                      ButtonCase{"group_4_vertical", &kGroup4V, 3, false},
                      ButtonCase{"group_4_horizontal", &kGroup4H, 3, false},
                      ButtonCase{"group_1_vertical_pressed", &kGroup1V, 0, true},
                      ButtonCase{"group_3_horizontal_pressed", &kGroup3H, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the items that a walk visits.
struct VisitCount {
  usize visits = 0;
  static WalkResult record(const TreeVisitor* v, const InstanceHandle*, u32, ItemPointer) {
    ++static_cast<VisitCount*>(v->data)->visits;
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&record};
};

// The buttons' levels walk like every static level: nothing allocated.
TEST_F(PanelThreeTest, WalkingABarsButtonsAllocatesNothing) {
  const ComponentOps& ops = *root.operations();
  const u64 nodes[] = {tree::local_node<kGroup2H.clip>(), tree::local_node<kGroup2H.start_button>(),
                       tree::local_node<kGroup2H.start_opacity>(), tree::local_node<kGroup2H.end_wrapper>()};
  VisitCount count;
  const memory::CounterScope walk;
  for (u64 node : nodes) {
    ops.walk_children(root.ref(), Embedded16::kTreeIndex + node, 0, TreeVisitor{&count, &VisitCount::kOps});
  }
  EXPECT_EQ(walk.allocations_made(), 0u);
  EXPECT_GT(count.visits, 0u);
}

}  // namespace
}  // namespace ui::panels_test
