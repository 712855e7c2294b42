// InlinePopup11: two buttons, the second of which notifies Global02 after closing; its builder's
// steps before the build; a close from a replaced instance.
#include "platform/brushes/brushes.h"
#include "tests/popup_handlers/fixture.h"
#include "ui/popup_handlers/inline_popup11_builder.h"
#include "ui/popup_handlers/inline_message_builders.h"

namespace ui::inline_test {
namespace {

using S = InlineShape;

// What Global02's third callback was handed, and whether the popup's id was already cleared then.
struct Notified {
  // The notice's text is copied into a string, so the record stays readable after the callback's
  // argument is gone.
  std::string text;
  // Stays 0 both when the id is already cleared and when g_root is null, so a test that draws a
  // conclusion from it needs g_root set.
  PopupId id_at_call;
};
// The handler is a plain function and cannot capture the test object, so it reaches the running
// test through these two pointers. SetUp sets them and TearDown clears them.
std::vector<Notified>* g_notified = nullptr;
RootOwner* g_root = nullptr;
// Needs g_notified set, so it may run only between SetUp and TearDown; a null g_root is tolerated,
// for the test that drops the owner.
void record_notice(const CountedText& text) {
  g_notified->push_back({std::string(text.view()), g_root != nullptr ? g_root->inline_popup11_id : 0});
}

class InlinePopup11Test : public InlinePopupTest {
 protected:
  void SetUp() override {
    InlinePopupTest::SetUp();
    g_notified = &notified;
    g_root = &root();
    global02().cell<8>().set(text("eighth text"));
  }
  void TearDown() override {
    // Cleared before the base tears down, so neither pointer outlives what it points to.
    g_notified = nullptr;
    g_root = nullptr;
    InlinePopupTest::TearDown();
  }
  Global02& global02() { return *GlobalContext::of(context).global02; }
  // Left out of SetUp so that a test can press the second button with callback 3 still empty; a
  // test that expects a notice has to call this before the press.
  void connect() { callbacks::set_plain_handler(global02().callback<3>(), &record_notice); }
  // The returned reference follows the id the root holds after the show. A further build() puts
  // another id there, so a test that goes on using the older popup must hold a handle to it.
  InlinePopup11& build() {
    InlinePopup11::build_and_show<RootOwner>(owner);
    return shown<InlinePopup11>(root().inline_popup11_id);
  }
  std::vector<Notified> notified;
};

TEST_F(InlinePopup11Test, ShowsItsTextsAndTwoButtonsSideBySide) {
  InlinePopup11& p = build();
  EXPECT_EQ(window().last_popup().placement_policy, 2u);
  EXPECT_EQ(p.root_item.width.get(), 420.0f);
  EXPECT_EQ(p.root_item.height.get(), 210.0f);
  // Byte lengths of the texts the numbers name: header, message, the two labels.
  EXPECT_EQ(p.part_embedded05.title.get().size(), 46u);
  EXPECT_EQ(p.message_item.text.get().size(), 34u);
  EXPECT_EQ(p.button1_text.text.get().size(), 6u);
  EXPECT_EQ(p.button2_text.text.get().size(), 6u);
  EXPECT_EQ(p.button1_label_text.get().view(), p.button1_text.text.get().view());
  EXPECT_EQ(p.button2_label_text.get().view(), p.button2_text.text.get().view());
  EXPECT_EQ(kit_test::argb_of(p.message_item.color.get()), S::kOrange);

  const CountedArray<f32> row = p.button_row_cache.get();
  ASSERT_EQ(row.size(), 4u) << "the second label's x reads element 3 within bounds";
  // The row's cache holds an x and a width for each button: elements 0 and 1 for the first, 2 and
  // 3 for the second.
  EXPECT_EQ(row[1], S::kButtonMinWidth);
  EXPECT_EQ(row[3], S::kButtonMinWidth);
  EXPECT_NEAR(row[2] - (row[0] + row[1]), S::kColumnSpacing, 1e-4);
  const f32 inner = p.root_item.width.get() - 28;
  // The row is 420 - 28 = 392 wide. Centred means that the space left of the first button, row[0],
  // equals the space right of the second, 392 minus the second's right edge.
  EXPECT_NEAR(row[0], inner - (row[2] + row[3]), 1e-3) << "the pair is centred";
  // The label takes half of what its button's width leaves over, so x depends on the measured text
  // and cannot be a fixed number here.
  EXPECT_NEAR(p.button2_text_x.get(), (row[3] - p.button2_text.width.get()) / 2, 1e-4);
}

TEST_F(InlinePopup11Test, ItemRectanglesOfTheRow) {
  InlinePopup11& p = build();
  InstanceHandle h = handle_of(root().inline_popup11_id);
  const CountedArray<f32> row = p.button_row_cache.get();
  struct Case {
    u32 item;
    ItemRect want;
  };
  // Text heights are read from the popup instead of being written as numbers, since they come from
  // measuring the labels.
  const f32 h1 = p.button1_text.height.get(), h2 = p.button2_text.height.get();
  // Items 10 and 11 are placed within the row; 12 and 14 start at 0,0 and have the size of their
  // button; 13 and 15 are the labels, centred in both directions. Item 4 is inset by 14 on each
  // side, 420 - 2 * 14 = 392, and takes its y and height from elements 2 and 3 of the column's
  // cache. Item 16 has to give an empty rectangle.
  const Case cases[] = {
      {10, {row[0], 0, row[1], S::kButtonHeight}},
      {11, {row[2], 0, row[3], S::kButtonHeight}},
      {12, {0, 0, row[1], S::kButtonHeight}},
      {13, {p.button1_text_x.get(), (S::kButtonHeight - h1) / 2, p.button1_text.width.get(), h1}},
      {14, {0, 0, row[3], S::kButtonHeight}},
      {15, {p.button2_text_x.get(), (S::kButtonHeight - h2) / 2, p.button2_text.width.get(), h2}},
      {4, {14, p.layout_cache.get()[2], 392, p.layout_cache.get()[3]}},
      {16, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ItemRect got;
    h.header()->operations->item_rect(&got, h.ref(), c.item);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
  }
  const ComponentOps& ops = *h.header()->operations;
  // A preset value shows that a refused query leaves the output alone: item 9 has no such string,
  // and item 13 is asked for another kind.
  CountedText out = text("untouched");
  EXPECT_FALSE(ops.item_string_property(h.ref(), 9, S::kStringKind, &out));
  EXPECT_FALSE(ops.item_string_property(h.ref(), 13, 11, &out));
  EXPECT_EQ(out.view(), "untouched");
  ASSERT_TRUE(ops.item_string_property(h.ref(), 5, S::kStringKind, &out));
  EXPECT_EQ(out.view(), p.message_item.text.get().view());
  ASSERT_TRUE(ops.item_string_property(h.ref(), 15, S::kStringKind, &out));
  EXPECT_EQ(out.view(), p.button2_label_text.get().view());
  EXPECT_EQ(ops.item_role(h.ref(), 8), 12u);
  EXPECT_EQ(ops.item_role(h.ref(), 12), 0u);
  EXPECT_EQ(ops.item_actions(h.ref(), 12), 0u);
}

TEST_F(InlinePopup11Test, TheFirstButtonOnlyClosesTheSecondClosesThenNotifies) {
  connect();
  InlinePopup11& first = build();
  const PopupId one = root().inline_popup11_id;
  press(handle_of(one), first.button1_touch.clicked);
  EXPECT_EQ(root().inline_popup11_id, 0u);
  EXPECT_FALSE(window().is_open(one));
  // The callback is connected here, so an empty list means that the first button does not notify,
  // not that nobody was listening.
  EXPECT_TRUE(notified.empty());

  InlinePopup11& second = build();
  const PopupId two = root().inline_popup11_id;
  press(handle_of(two), second.button2_touch.clicked);
  EXPECT_FALSE(window().is_open(two));
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0].text, "eighth text");
  // g_root is set in this test, so 0 can only be the cleared field. A notice sent before the close
  // would have recorded the popup's id.
  EXPECT_EQ(notified[0].id_at_call, 0u) << "the close comes first";
}

TEST_F(InlinePopup11Test, WithoutAConnectedCallbackTheSecondButtonOnlyCloses) {
  InlinePopup11& p = build();
  const PopupId id = root().inline_popup11_id;
  press(handle_of(id), p.button2_touch.clicked);
  EXPECT_FALSE(window().is_open(id));
  // Shows that the press met an empty callback, which is the case under test.
  EXPECT_TRUE(global02().callback<3>().empty());
}

TEST_F(InlinePopup11Test, WithTheOwnerGoneTheSecondButtonStillNotifies) {
  connect();
  InlinePopup11& p = build();
  // This handle keeps the popup's instance, and with it the reference p, usable after the owner is
  // dropped.
  InstanceHandle keep = handle_of(root().inline_popup11_id);
  // Cleared before the owner goes, because record_notice would otherwise read the id through a
  // dangling pointer during the second press.
  g_root = nullptr;
  owner.reset();
  // Counted after the reset, so a close caused by dropping the owner is not charged to the two
  // presses.
  const u64 closed = window().closed_popups().size();
  press(keep, p.button1_touch.clicked);
  press(keep, p.button2_touch.clicked);
  EXPECT_EQ(window().closed_popups().size(), closed) << "nothing to close";
  // Both buttons were pressed, yet one notice arrives. Global02 is reached through the context, so
  // the second button does not need the owner for it.
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0].text, "eighth text");
}

TEST_F(InlinePopup11Test, AReplacedPopupsButtonLeavesTheNewerOneShown) {
  InlinePopup11& older = build();
  InstanceHandle keep = handle_of(root().inline_popup11_id);  // as a window dispatching to it would
  build();
  const PopupId newer = root().inline_popup11_id;
  // The root's field now holds the newer popup's id. A close that took whatever id stands there
  // would shut the wrong popup.
  press(keep, older.button1_touch.clicked);
  EXPECT_EQ(root().inline_popup11_id, newer);
  EXPECT_TRUE(window().is_open(newer));
}

TEST_F(InlinePopup11Test, BuildingClosesTheTimerPopupAndRunsTheTimer) {
  InlinePopup04::build_and_show<RootOwner>(owner);
  // An InlinePopup04 plays the timer popup: its id moves into popup17_id and its own field becomes
  // 0, so one field alone refers to it.
  root().popup17_id = std::exchange(root().inline_popup04_id, 0);
  const PopupId timer_popup = root().popup17_id;
  // Set to false first, so that true afterwards must come from the build.
  root().timer1_running.set(false);
  build();
  EXPECT_EQ(root().popup17_id, 0u);
  EXPECT_FALSE(window().is_open(timer_popup));
  EXPECT_TRUE(root().timer1_running.get());
  // Without a timer popup: nothing more is closed.
  const u64 closed = window().closed_popups().size();
  // popup17_id is 0 by now, so the one additional close belongs to the InlinePopup11 that this
  // build replaces.
  build();
  EXPECT_EQ(window().closed_popups().size(), closed + 1) << "only the previous InlinePopup11";
}

TEST_F(InlinePopup11Test, PressingOneButtonChangesOnlyItsFace) {
  platform::clock::ManualClockScope clock(1000);
  InlinePopup11& p = build();
  const Paint base = kit::solid(0xFF808080);
  scheme().brushes.paint_004.set(base);
  (void)p.button1_frame.background.get();
  (void)p.button2_frame.background.get();
  // Both backgrounds were read unpressed before this, and the second is read again before the
  // clock moves. A colour change over time thus has its start value and start time, and after the
  // 1000 ms step the face must show its final colour.
  p.button2_touch.pressed.set(true);
  (void)p.button2_frame.background.get();
  platform::clock::advance_ms(1000);
  EXPECT_EQ(kit_test::argb_of(p.button1_frame.background.get()), kit_test::argb_of(base));
  EXPECT_EQ(kit_test::argb_of(p.button2_frame.background.get()),
            kit_test::argb_of(brushes::make_gradient(base, S::kPressFactor)));
}

TEST_F(InlinePopup11Test, ShowsAndClosesByEitherButtonLeaveNothing) {
  connect();
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second);
    expect_cycles_leave_nothing(
        [&] {
          build();
          return root().inline_popup11_id;
        },
        [&](PopupId id) {
          // Looked up by id in every cycle, since each cycle shows a new instance.
          InlinePopup11& p = shown<InlinePopup11>(id);
          press(handle_of(id), second ? p.button2_touch.clicked : p.button1_touch.clicked);
        });
  }
}

}  // namespace
}  // namespace ui::inline_test
