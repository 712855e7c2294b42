// ConditionalTrio: visual states and colour tables, the three slots through the walk and the
// span and instance queries, the row layout, handlers and item queries, and the drop.
#include <cmath>

#include "tests/support/kit_fixture.h"

namespace ui::kit_test {
namespace {

class TrioTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    scheme().brushes.paint_001.set(kit::solid(0xFF005FB8));
    scheme().brushes.paint_002.set(kit::solid(0xFF202020));
    scheme().brushes.paint_005.set(kit::solid(0xFF505050));
    host = TrioHost::make(context);
  }
  void TearDown() override {
    host.reset();
    KitTest::TearDown();
  }
  ConditionalTrio& trio() { return host.as<TrioHost>().trio; }
  // The fill shows its target at once on the first read; later targets after the animation.
  u32 fill() {
    trio().fill_item.background.get();
    platform::clock::advance_ms(1000);
    return argb_of(trio().fill_item.background.get());
  }
  u32 outline() { return argb_of(trio().outline_item.border_color.get()); }
  u32 text() { return argb_of(trio().text_paint.get()); }

  platform::clock::ManualClockScope clock{1000};
  InstanceHandle host;
};

// --- Visual state and colours ---------------------------------------------------------------

struct StateCase {
  const char* name;
  bool enabled, pressed, hovered, highlighted, flat, dark;
  i32 state;
  u32 fill, outline, text;
};

class TrioColours : public TrioTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(TrioColours, FollowStateAccentAndScheme) {
  const StateCase& c = GetParam();
  set_dark(c.dark);
  ConditionalTrio& t = trio();
  if (!c.enabled) t.key_item.enabled.set(false);
  t.press_item.pressed.set(c.pressed);
  t.press_item.hovered.set(c.hovered);
  t.highlighted.set(c.highlighted);
  t.flat.set(c.flat);
  EXPECT_EQ(t.visual_state.get(), c.state);
  EXPECT_EQ(fill(), c.fill);
  EXPECT_EQ(outline(), c.outline);
  EXPECT_EQ(text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Trio, TrioColours,
    ::testing::Values(
        // name, enabled, pressed, hovered, highlighted, flat, dark, state, fill, outline, text
        StateCase{"rest_light", true, false, false, false, false, false, 0, 0xB3FFFFFF, 0xFF505050, 0xE6000000},
        StateCase{"rest_dark", true, false, false, false, false, true, 0, 0x0FFFFFFF, 0xFF505050, 0xFFFFFFFF},
        StateCase{"rest_flat", true, false, false, false, true, false, 0, 0xFF005FB8, 0xFF202020, 0xFFFFFFFF},
        StateCase{"hover_takes_rest_outline_and_text", true, false, true, false, false, true, 3, 0x14FFFFFF, 0xFF505050,
                  0xFFFFFFFF},
        StateCase{"pressed_wins_over_hover", true, true, true, false, false, false, 2, 0x4DF9F9F9, 0x73000000, 0x99000000},
        StateCase{"highlighted", true, false, false, true, false, true, 4, 0xFF005FB8, 0xFF202020, 0xFF000000},
        StateCase{"disabled_ignores_flags", false, true, true, true, false, true, 1, 0x29FFFFFF, 0x00000000, 0x87FFFFFF},
        StateCase{"disabled_plain_light", false, false, false, false, false, false, 1, 0x4DF9F9F9, 0x73000000,
                  0x5E000000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrioTest, SchemeFlagChangeReevaluatesColours) {
  set_dark(false);
  EXPECT_EQ(text(), 0xE6000000u);
  set_dark(true);
  EXPECT_EQ(text(), 0xFFFFFFFFu);
  EXPECT_EQ(fill(), 0x0FFFFFFFu);
}

TEST_F(TrioTest, PressedAccentFillDerivesFromTheAccentBrush) {
  trio().flat.set(true);
  trio().press_item.pressed.set(true);
  const Paint expected = brushes::make_gradient(kit::solid(0xFF005FB8), ConditionalTrio::kPressedFactor);
  EXPECT_EQ(fill(), argb_of(expected));
}

// --- Registration order ---------------------------------------------------------------------------

TEST_F(TrioTest, BindingOverTheTwoWayLinkFeedsBothCellsUntilAWriteReplacesIt) {
  ConditionalTrio& t = trio();
  // The link was made before key_item.enabled was bound to constant true: both cells show it.
  EXPECT_TRUE(t.press_item.enabled.get());
  EXPECT_TRUE(t.key_item.enabled.get());
  t.press_item.enabled.set(false);  // a write through the link ends the shared binding
  EXPECT_FALSE(t.key_item.enabled.get());
  EXPECT_EQ(t.visual_state.get(), 1);
}

TEST_F(TrioTest, InputCellsStayUnmarkedAndSetCellsAreMarked) {
  ConditionalTrio& t = trio();
  for (CellWord* w : {&t.height.handle_word, &t.width.handle_word, &t.text.handle_word, &t.flat.handle_word,
                      &t.aux_length.handle_word, &t.highlighted.handle_word})
    EXPECT_FALSE(runtime::is_marked_constant(w));
  for (CellWord* w : {&t.icon.handle_word, &t.fill_item.border_radius.handle_word, &t.outline_item.border_width.handle_word,
                      &t.press_item.cell_8.handle_word, &t.key_item.cell_3.handle_word})
    EXPECT_TRUE(runtime::is_marked_constant(w));
  EXPECT_EQ(t.outline_item.border_width.value, 1.0f);
  EXPECT_EQ(t.fill_item.border_radius.value, 4.0f);
}

// --- Slots through the item tree ----------------------------------------------------------------------

TEST_F(TrioTest, WalkVisitsChildrenInBothOrdersWithTheSlotInstances) {
  trio().text.set(strings::from_slice("OK"));
  trio().key_item.has_focus.set(true);
  RecordingVisitor forward, backward;
  ASSERT_EQ(host.operations()->walk_children(host.ref(), 0, 0, forward.visitor()), kWalkContinue);
  ASSERT_EQ(host.operations()->walk_children(host.ref(), 0, 1, backward.visitor()), kWalkContinue);
  // fill, outline, press, the ring instance's root, key, (no icon), the label instance's root
  ASSERT_EQ(forward.visits.size(), 6u);
  const InstanceHeader* ring = trio().focus_ring_slot.instance;
  const InstanceHeader* label = trio().label_slot.instance;
  const InstanceHeader* expected[] = {host.header(), host.header(), host.header(), ring, host.header(), label};
  for (u64 i = 0; i < 6; ++i) {
    EXPECT_EQ(forward.visits[i].component, expected[i]) << i;
    EXPECT_EQ(backward.visits[5 - i].component, expected[i]) << i;
  }
  EXPECT_EQ(forward.visits[0].index, 1u);
  EXPECT_EQ(forward.visits[3].index, 0u) << "an instance is visited at its own root";
}

TEST_F(TrioTest, SpanAndInstanceFollowTheConditionsAtTheNextRefresh) {
  ConditionalTrio& t = trio();
  EXPECT_EQ(ConditionalTrio::dynamic_span(t, 1).end, 0u);
  t.text.set(strings::from_slice(" "));
  EXPECT_EQ(ConditionalTrio::dynamic_span(t, 1).end, 1u);
  InstanceWeak out;
  ConditionalTrio::dynamic_instance(t, 1, 1, &out);
  EXPECT_TRUE(out.is_null()) << "instance index 1 names no instance";
  ConditionalTrio::dynamic_instance(t, 1, 0, &out);
  EXPECT_EQ(out.header(), t.label_slot.instance);
  t.text.set(CountedText());
  EXPECT_EQ(ConditionalTrio::dynamic_span(t, 1).end, 0u) << "empty text removes the label";
  EXPECT_FALSE(out.is_alive());
  // The icon's condition asks for the size of the empty image: never true.
  EXPECT_EQ(ConditionalTrio::dynamic_span(t, 0).end, 0u);
  // Any index past 1 serves the focus ring; disabling hides it.
  t.key_item.has_focus.set(true);
  EXPECT_EQ(ConditionalTrio::dynamic_span(t, 5).end, 1u);
  t.key_item.enabled.set(false);
  EXPECT_EQ(ConditionalTrio::dynamic_span(t, 2).end, 0u);
}

TEST_F(TrioTest, RowLayoutSolvesWithTheLabelAloneAndFollowsTheCondition) {
  ConditionalTrio& t = trio();
  t.text.set(strings::from_slice("Label"));
  const CountedArray<f32> cache = t.row_cache.get();
  // Slots: icon (empty range) then label; the label's pair is appended after the four slot elements.
  ASSERT_EQ(cache.size(), 6u);
  EXPECT_EQ(cache[2], 4.0f);
  EXPECT_EQ(cache[3], 5.0f);
  EXPECT_GT(t.row_info_h.get().min, 0.0f);
  EXPECT_EQ(t.min_width.get(), std::fmax(t.row_info_h.get().min, ConditionalTrio::kMinExtent));
  t.text.set(CountedText());  // the condition changes: the cache binding is dirty and re-solves
  EXPECT_EQ(t.row_cache.get().size(), 4u);
  EXPECT_EQ(t.layout_h.get().min, ConditionalTrio::kMinExtent);
}

// An instance query that finds no instance writes nothing: the out value keeps the reference it
// held, and its weak count is neither raised nor released.
TEST_F(TrioTest, InstanceQueriesWithoutAnInstanceKeepTheOutReference) {
  ConditionalTrio& t = trio();
  const ComponentOps& ops = *host.operations();
  t.text.set(strings::from_slice("label"));
  InstanceWeak out;
  ops.dynamic_instance(host.ref(), 1, 0, &out);
  ASSERT_EQ(out.header(), t.label_slot.instance);
  InstanceHeader* const label = out.header();
  const auto weak = label->weak;
  ops.dynamic_instance(host.ref(), 1, 1, &out);
  EXPECT_EQ(out.header(), label) << "row 1 of a conditional element";
  EXPECT_EQ(label->weak, weak);
  ops.dynamic_instance(host.ref(), 0, 0, &out);
  EXPECT_EQ(out.header(), label) << "a slot that never held an instance";
  t.text.set(CountedText());
  ops.dynamic_instance(host.ref(), 1, 0, &out);  // the refresh drops the label
  EXPECT_EQ(out.header(), label) << "the slot emptied by the refresh";
  EXPECT_FALSE(out.is_alive()) << "the label it still names is gone";
}

// A walk of every node of the host, with instances in two slots, allocates nothing.
TEST_F(TrioTest, WalkingTheWholeHostAllocatesNothing) {
  trio().text.set(strings::from_slice("OK"));
  trio().key_item.has_focus.set(true);
  struct Count {
    u64 visits = 0;
    static WalkResult visit(const TreeVisitor* v, const InstanceHandle*, u32, ItemPointer) {
      ++static_cast<Count*>(v->data)->visits;
      return kWalkContinue;
    }
  } count;
  static constexpr TreeVisitorOps kCountOps{&Count::visit};
  host.operations()->walk_children(host.ref(), 0, 0, TreeVisitor{&count, &kCountOps});  // instances made
  const memory::CounterScope scope;
  for (u8 order : {u8{0}, u8{1}}) {
    host.operations()->walk_children(host.ref(), kRootOnly, order, TreeVisitor{&count, &kCountOps});
    host.operations()->walk_children(host.ref(), 0, order, TreeVisitor{&count, &kCountOps});
  }
  EXPECT_EQ(scope.allocations_made(), 0u);
  EXPECT_EQ(count.visits, 6u + 2 * (1 + 6));
}

// --- Handlers and item queries -------------------------------------------------------------------

struct ActivationCount {
  static inline int calls = 0;
  static void on(InstanceHandle) { ++calls; }
};

TEST_F(TrioTest, EveryActivationReachesTheOwnersHandler) {
  ConditionalTrio& t = trio();
  kit::Install(kit::part_handle(host, &t)).handler(t.activated, &ActivationCount::on);
  ActivationCount::calls = 0;
  callbacks::invoke(t.press_item.clicked);
  callbacks::invoke(t.activate);
  const ItemAction action0{0, {}};
  ConditionalTrio::item_action(t, 0, &action0);
  EXPECT_EQ(ActivationCount::calls, 3);
  EXPECT_EQ(callbacks::invoke(t.key_item.key_event, KeyEvent{strings::from_slice(" ")}), 1u);
  EXPECT_EQ(callbacks::invoke(t.key_item.key_event, KeyEvent{strings::from_slice("x")}), 0u);
  EXPECT_EQ(ActivationCount::calls, 4) << "a key that is neither key text does not activate";
  EXPECT_FALSE(t.activated.empty()) << "the handler is put back after each call";
}

TEST_F(TrioTest, ItemQueriesAnswerFromTheCells) {
  ConditionalTrio& t = trio();
  ItemRect r{};
  ConditionalTrio::dispatch_kind5(&r, t, 1);
  EXPECT_EQ(r.width, 160.0f);
  EXPECT_EQ(r.height, 30.0f);
  ConditionalTrio::dispatch_kind5(&r, t, 5);
  EXPECT_EQ(r.width, 0.0f);
  ConditionalTrio::dispatch_kind5(&r, t, 6);
  EXPECT_EQ(r.height, 0.0f);
  CountedText out = strings::from_slice("old");
  EXPECT_FALSE(ConditionalTrio::string_property_01(t, 1, 3, &out));
  EXPECT_EQ(out.view(), "old");
  t.highlighted.set(true);
  ASSERT_TRUE(ConditionalTrio::string_property_01(t, 0, 8, &out));
  EXPECT_EQ(out.view(), "true");
  t.text.set(strings::from_slice("abc"));
  ASSERT_TRUE(ConditionalTrio::string_property_01(t, 0, 3, &out));
  EXPECT_EQ(out.view(), "abc");
}

TEST_F(TrioTest, DropReleasesInstancesAndHolders) {
  trio().text.set(strings::from_slice("x"));
  trio().key_item.has_focus.set(true);
  ConditionalTrio::dynamic_span(trio(), 1);
  ConditionalTrio::dynamic_span(trio(), 2);
  InstanceWeak label = InstanceWeak::make(trio().label_slot.instance, nullptr);
  host.reset();
  EXPECT_FALSE(label.is_alive());
  // TearDown checks the counters.
}

TEST_F(TrioTest, ConditionBindingsStopWhenThePartIsGone) {
  // A condition cell kept past its part's owner: its evaluation finds the part gone and stops,
  // where a closure binding would have taken the default.
  ConditionalSlot& slot = trio().focus_ring_slot;
  PropertyCell<bool> orphan;
  runtime::transfer_handle_word(&slot.condition.handle_word, &orphan.handle_word);
  host.reset();
  EXPECT_THROW(orphan.get(), Stop);
}

}  // namespace
}  // namespace ui::kit_test
