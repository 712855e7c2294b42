// The one-button inline message popups InlinePopup02, 04, 06 and 09 on a root-like owner with a
// recording window: what their builders show, their colours, face, geometry, queries and close.
#include "platform/brushes/brushes.h"
#include "platform/layout/text_metrics.h"
#include "tests/popup_handlers/fixture.h"
#include "ui/popup_handlers/inline_message_builders.h"

namespace ui::inline_test {
namespace {

using S = InlineShape;

// What the texts of each member must measure: the byte lengths of the texts its numbers name,
// so a text number off by one shows. 0: the message is not one global text.
template <class P>
struct Expected;
// The message here is built around a number, so its length changes with the owner's value. The 0
// makes the size check below drop out through if constexpr, and MessageNumber checks the whole
// text instead.
template <>
struct Expected<InlinePopup02> {
  static constexpr u64 header_bytes = 22, message_bytes = 0;
};
template <>
struct Expected<InlinePopup04> {
  static constexpr u64 header_bytes = 18, message_bytes = 42;
};
template <>
struct Expected<InlinePopup06> {
  static constexpr u64 header_bytes = 20, message_bytes = 64;
};
template <>
struct Expected<InlinePopup09> {
  static constexpr u64 header_bytes = 48, message_bytes = 55;
};

// Each test written on this fixture runs once for every type in Members. P is a template parameter
// and so are the bases that depend on it, which is why the tests reach inherited members through
// this->. The owner's field for a popup's id comes from P's Data as a pointer to member, so no
// test has to name a popup.
template <class P>
class OneButtonPopup : public InlinePopupTest {
 protected:
  using D = typename P::Data;
  // The owner's field is read afresh on each call: it gives 0 after a close and the new id after a
  // second build. A test that needs the former id copies it first, and one that drops the owner
  // calls this beforehand.
  PopupId& id() { return root().*D::template id_field<RootOwner>(); }
  // Builds and shows one; the popup as the window holds it.
  P& build() {
    // The builder writes the new id into the owner's field, and the next line looks the popup up
    // under it. The reference returned does not keep the popup alive, so a test that goes on using
    // it after a close also holds a handle.
    P::template build_and_show<RootOwner>(owner);
    return this->template shown<P>(id());
  }
  // The handle passed in is what keeps the popup, and with it the clicked field being invoked, in
  // existence while the handler closes it.
  void press_button(const InstanceHandle& popup) { this->press(popup, popup.as<P>().fields_6.clicked); }
};
using Members = ::testing::Types<InlinePopup02, InlinePopup04, InlinePopup06, InlinePopup09>;
TYPED_TEST_SUITE(OneButtonPopup, Members);

// Position, size and texts are read straight after the build, without any solve asked for first,
// so a value that is filled in late shows here.
TYPED_TEST(OneButtonPopup, ShowsOverTheOwnerWithItsSizeAndTexts) {
  using D = typename TestFixture::D;
  TypeParam& p = this->build();
  const ShownPopup& shown = this->window().last_popup();
  EXPECT_EQ(shown.placement_policy, 2u);
  EXPECT_FALSE(shown.flag);
  EXPECT_EQ(shown.owner, this->owner.header());
  EXPECT_EQ(shown.owner_index, 0u);
  // Centred over the 800 x 600 owner.
  EXPECT_EQ(shown.position.x, static_cast<f32>(400.0 - D::kWidth / 2.0));
  // Both halves are worked out in double and narrowed once, because the comparison is exact. A
  // height of 200 would give 300 - 100 = 200.
  EXPECT_EQ(shown.position.y, static_cast<f32>(300.0 - D::kHeight / 2.0));
  EXPECT_EQ(p.root_item.width.get(), D::kWidth);
  EXPECT_EQ(p.root_item.height.get(), D::kHeight);
  EXPECT_EQ(p.part_embedded05.title.get().size(), Expected<TypeParam>::header_bytes);
  EXPECT_EQ(p.fields_7.text.get().size(), 2u) << "the button's label";
  // The label is held in two cells, the button's own text and the copy that the label item answers
  // with; they must agree.
  EXPECT_EQ(p.label_text.get().view(), p.fields_7.text.get().view());
  if constexpr (Expected<TypeParam>::message_bytes != 0) {
    EXPECT_EQ(p.fields_4.text.get().size(), Expected<TypeParam>::message_bytes);
  }
  EXPECT_EQ(p.part_embedded05.x.get(), 14.0f);
  EXPECT_EQ(p.fields_6.enabled.get(), true);
}

// One popup is kept while the scheme turns dark, light and dark again. The bindings therefore have
// to follow a change in both directions; colours computed once at build time would fail in the
// second round.
TYPED_TEST(OneButtonPopup, ColoursFollowTheSchemeExceptAConstantMessage) {
  using D = typename TestFixture::D;
  TypeParam& p = this->build();
  for (const bool dark : {true, false, true}) {
    SCOPED_TRACE(dark);
    this->set_dark(dark);
    EXPECT_EQ(kit_test::argb_of(p.fields_3.background.get()), dark ? S::kPanelDark : S::kPanelLight);
    EXPECT_EQ(kit_test::argb_of(p.fields_7.color.get()), dark ? S::kTextDark : S::kTextLight);
    EXPECT_EQ(kit_test::argb_of(p.fields_5.border_color.get()), dark ? S::kEdgeDark : S::kEdgeLight);
    const u32 message = kit_test::argb_of(p.fields_4.color.get());
    // The choice is made at compile time from the member's Data. A constant message stays orange
    // in both schemes, while the other members' messages share the label's text colour.
    if constexpr (D::kMessagePaint == MessagePaint::constant) {
      EXPECT_EQ(message, S::kOrange);
    } else {
      EXPECT_EQ(message, dark ? S::kTextDark : S::kTextLight);
    }
  }
  // The right colour is not enough: a constant paint must also be marked as constant in its cell,
  // and a paint that follows the scheme must not be.
  EXPECT_EQ(runtime::is_marked_constant(&p.fields_4.color.handle_word), D::kMessagePaint == MessagePaint::constant);
}

// One step in a sequence. The steps run in order on the same popup, so each starts from the face
// that the step before it left.
struct FaceCase {
  bool pressed;
  bool hovered;
  f32 factor;  // NaN: the base paint itself
};

TYPED_TEST(OneButtonPopup, TheFaceFollowsPressAndHover) {
  // The manual clock is in place before the popup is built, so the face's animation runs on time
  // that the test moves by hand.
  platform::clock::ManualClockScope clock(1000);
  TypeParam& p = this->build();
  const Paint base = kit::solid(0xFF808080);
  // The face is derived from this scheme brush. Giving it a known paint lets the expected colour
  // be computed here with the same gradient function.
  this->scheme().brushes.paint_004.set(base);
  // The fourth case has both states set and expects the press factor, so a press wins over
  // hovering. The last repeats the first, which shows that the face returns to the base paint.
  const FaceCase cases[] = {
      {false, false, NAN}, {true, false, S::kPressFactor}, {false, true, S::kHoverFactor},
      {true, true, S::kPressFactor}, {false, false, NAN},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " hovered " << c.hovered);
    p.fields_6.pressed.set(c.pressed);
    p.fields_6.hovered.set(c.hovered);
    (void)p.fields_5.background.get();   // the animation starts towards the new target
    // The clock moves after the read above, not before it: the read is what starts the animation,
    // so time that passed earlier would not count towards it.
    platform::clock::advance_ms(1000);  // and has finished
    // NaN compares unequal to everything, itself included, so the marker has to be tested with
    // isnan.
    const Paint want = std::isnan(c.factor) ? base : brushes::make_gradient(base, c.factor);
    EXPECT_EQ(kit_test::argb_of(p.fields_5.background.get()), kit_test::argb_of(want));
  }
}

// The column cache holds a start and a length for each of five rows, hence ten elements: header at
// 0 and 1, spacer at 2 and 3, message at 4 and 5, spacer at 6 and 7, button row at 8 and 9. The
// row cache holds one such pair, for the button.
TYPED_TEST(OneButtonPopup, TheColumnAndTheButtonRowKeepTheirFixedLengths) {
  TypeParam& p = this->build();
  const f32 height = p.root_item.height.get();
  const CountedArray<f32> col = p.layout_cache.get();
  ASSERT_EQ(col.size(), 10u);
  EXPECT_EQ(col[0], S::kColumnPaddingStart);
  EXPECT_EQ(col[1], S::kHeaderHeight) << "the header row, whatever the part asks for";
  EXPECT_EQ(col[9], S::kButtonHeight) << "the button row";
  // The last row must end exactly where the bottom padding begins. Starts are sums of floats, so a
  // small tolerance is allowed here, while the fixed lengths above are compared exactly.
  EXPECT_NEAR(col[8] + col[9], height - S::kColumnPaddingEnd, 1e-3);
  EXPECT_EQ(col[3], col[7]) << "the two spacers share what is left";
  EXPECT_NEAR(col[5], text_metrics::line_height(0), 1e-4) << "the message's one line";

  // The button is 160 wide (its label is narrower), centred in the inner width.
  const CountedArray<f32> row = p.row_cache.get();
  // The 28 is the 14 on the left, seen as the header's x, and the same again on the right. A popup
  // 400 wide would have 372 inside, and its 160 wide button would start at (372 - 160) / 2 = 106.
  const f32 inner = p.root_item.width.get() - 28;
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[1], S::kButtonMinWidth);
  EXPECT_NEAR(row[0], (inner - row[1]) / 2, 1e-3);
  const f32 label = p.fields_7.width.get();
  EXPECT_NEAR(label, 2 * text_metrics::advance(13), 1e-4);
  EXPECT_NEAR(p.text_x.get(), (row[1] - label) / 2, 1e-4);
}

struct RectCase {
  u32 item;
  const char* what;
};

// The expected rectangles are put together from the same cells and caches that the popup reads, so
// they are compared without tolerance. An item wired to a neighbouring element shows as a wrong
// number.
TYPED_TEST(OneButtonPopup, ItemRectanglesReadTheCachesAndCells) {
  TypeParam& p = this->build();
  InstanceHandle h = this->handle_of(this->id());
  const CountedArray<f32> col = p.layout_cache.get();
  const CountedArray<f32> row = p.row_cache.get();
  const f32 w = p.root_item.width.get(), hgt = p.root_item.height.get();
  const f32 inner = kit::width_less_28(w);
  auto rect = [&](u32 item) {
    ItemRect r;
    h.header()->operations->item_rect(&r, h.ref(), item);
    return r;
  };
  auto expect = [&](u32 item, ItemRect want) {
    SCOPED_TRACE(item);
    const ItemRect got = rect(item);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
  };
  for (u32 item : {0u, 1u, 2u}) expect(item, {0, 0, w, hgt});
  // The header row's height is the fixed 30 and not a read of col[1], unlike the rows in the next
  // line.
  expect(3, {14, col[0], inner, 30});
  // Item 3 + k reads pair k of the column: item 4 takes col[2] and col[3], and item 7 takes col[8]
  // and col[9].
  for (u32 k = 1; k < 5; ++k) expect(3 + k, {14, col[2 * k], inner, col[2 * k + 1]});
  ItemRect header_text, header_rule;
  // Items 8 and 9 belong to the embedded header, so the popup must pass them on as the part's own
  // items 1 and 2.
  Embedded05::read_layout_arrays(&header_text, p.part_embedded05, 1);
  Embedded05::read_layout_arrays(&header_rule, p.part_embedded05, 2);
  expect(8, header_text);
  expect(9, header_rule);
  expect(10, {row[0], 0, row[1], S::kButtonHeight});
  expect(11, {0, 0, row[1], S::kButtonHeight});
  const f32 lh = p.fields_7.height.get();
  expect(12, {p.text_x.get(), (S::kButtonHeight - lh) / 2, p.fields_7.width.get(), lh});
  // Item 12 is the last one. Numbers beyond it, whether by one or by far, answer an empty
  // rectangle and do not stop the program.
  for (u32 item : {13u, 14u, 1000u}) expect(item, {0, 0, 0, 0});
}

TYPED_TEST(OneButtonPopup, AnswersRolesAndTextsOfItsThreeTextItems) {
  TypeParam& p = this->build();
  InstanceHandle h = this->handle_of(this->id());
  const ComponentOps& ops = *h.header()->operations;
  // The loop runs to 13, one past the last item, so an unknown item is also shown to have role 0
  // and no string.
  for (u32 item = 0; item < 14; ++item) {
    SCOPED_TRACE(item);
    const bool text = item == 5 || item == 8 || item == 12;
    EXPECT_EQ(ops.item_role(h.ref(), item), text ? 12u : 0u);
    // The output starts with a known text because a query that answers false must leave it alone;
    // an empty start could not tell that from a query that clears it.
    CountedText out = this->text("untouched");
    EXPECT_EQ(ops.item_string_property(h.ref(), item, S::kStringKind, &out), text);
    if (!text) {
      EXPECT_EQ(out.view(), "untouched");
    }
    CountedText other = this->text("untouched");
    // A kind other than the string kind is refused even for the three items that do have a text.
    EXPECT_FALSE(ops.item_string_property(h.ref(), item, 11, &other));
    EXPECT_EQ(other.view(), "untouched");
  }
  CountedText out;
  ops.item_string_property(h.ref(), 5, S::kStringKind, &out);
  EXPECT_EQ(out.view(), p.fields_4.text.get().view());
  ops.item_string_property(h.ref(), 8, S::kStringKind, &out);
  EXPECT_EQ(out.view(), p.part_embedded05.title.get().view());
  ops.item_string_property(h.ref(), 12, S::kStringKind, &out);
  EXPECT_EQ(out.view(), p.label_text.get().view());
}

// The popup is closed through the id in the owner's field, and that field is set to 0 on the way.
// This is what makes a second press harmless.
TYPED_TEST(OneButtonPopup, TheButtonClosesItOnceThroughTheOwnersField) {
  TypeParam& p = this->build();
  const PopupId id = this->id();
  // The window lets go of the popup when it closes. This handle keeps p valid for the presses that
  // follow.
  InstanceHandle keep = this->handle_of(id);
  this->press_button(keep);
  EXPECT_EQ(this->id(), 0u);
  ASSERT_EQ(this->window().closed_popups().size(), 1u);
  EXPECT_EQ(this->window().closed_popups()[0], id);
  this->press_button(keep);  // the field holds 0: nothing more
  EXPECT_EQ(this->window().closed_popups().size(), 1u);
  // An empty close field: the button does nothing.
  BoxedObject taken = p.close_requested.take();
  this->press_button(keep);
  EXPECT_TRUE(p.close_requested.empty());
}

TYPED_TEST(OneButtonPopup, ASecondBuildClosesTheFirstPopup) {
  this->build();
  // The id is copied because the second build overwrites the field it came from.
  const PopupId first = this->id();
  this->build();
  EXPECT_NE(this->id(), first);
  EXPECT_FALSE(this->window().is_open(first));
  EXPECT_TRUE(this->window().is_open(this->id()));
  EXPECT_EQ(this->window().open_popup_count(), 1u);
}

TYPED_TEST(OneButtonPopup, WithTheOwnerGoneItIsPlacedByItsOwnSizeAndCloseDoesNothing) {
  TypeParam& p = this->build();
  // Handle and count are both taken while the owner still exists, since the lookup goes through
  // the owner's id field.
  InstanceHandle keep = this->handle_of(this->id());
  const u64 closed = this->window().closed_popups().size();
  this->owner.reset();  // the owner's drop closes the popups it owns
  EXPECT_GT(this->window().closed_popups().size(), closed);
  p.root_item.width.set(300);
  p.root_item.height.set(100);
  // Without an owner the centre is taken as 0, so half the popup's size is subtracted from
  // nothing: 0 - 300 / 2 = -150 across and 0 - 100 / 2 = -50 down.
  EXPECT_EQ(p.popup_x.get(), -150.0f);
  EXPECT_EQ(p.popup_y.get(), -50.0f);
  // Counted again after the owner's drop, which has closed popups of its own; the press must add
  // nothing to this.
  const u64 after = this->window().closed_popups().size();
  this->press_button(keep);
  EXPECT_EQ(this->window().closed_popups().size(), after);
  // The parent link of a popup whose owner is gone leaves the slot as it was.
  ItemWeak slot;
  keep.header()->operations->parent_link(keep.ref(), &slot);
  EXPECT_FALSE(slot.component.upgrade());
}

TYPED_TEST(OneButtonPopup, ShowAndCloseLeaveTheCountersWhereTheyWere) {
  this->build();
  this->press_button(this->handle_of(this->id()));  // the window's lists now exist
  const memory::CounterScope scope;
  for (int cycle = 0; cycle < 3; ++cycle) {
    this->build();
    // Proves that the counter does see a popup's allocations; without it, the zero after the close
    // could mean that nothing was being counted.
    EXPECT_GT(scope.delta_allocations(), 0);
    this->press_button(this->handle_of(this->id()));
    EXPECT_EQ(scope.delta_allocations(), 0) << "cycle " << cycle;
  }
}

TEST_F(InlinePopupTest, PopupsOfTwoMembersKeepTheirOwnIds) {
  InlinePopup06::build_and_show<RootOwner>(owner);
  InlinePopup09::build_and_show<RootOwner>(owner);
  const PopupId six = root().inline_popup06_id, nine = root().inline_popup09_id;
  EXPECT_TRUE(window().is_open(six) && window().is_open(nine));
  // The press closes the popup built last. The other one must keep both its id and its place in
  // the window, so a close that went through the wrong field would show.
  press(handle_of(nine), shown<InlinePopup09>(nine).fields_6.clicked);
  EXPECT_EQ(root().inline_popup06_id, six);
  EXPECT_TRUE(window().is_open(six));
  EXPECT_EQ(root().inline_popup09_id, 0u);
}

// --- InlinePopup02: its message and the steps before its builder ---------------------------------

struct NumberCase {
  i32 number;
  const char* text;
};
class MessageNumber : public InlinePopupTest, public ::testing::WithParamInterface<NumberCase> {};

// The wanted text is joined here from the two global texts and the digits, so a stray space or
// separator fails. For -12 it is 8 + 3 + 24 = 35 bytes long.
TEST_P(MessageNumber, TheMessageIsHeadNumberTailWithNothingBetween) {
  root().message_number.set(GetParam().number);
  InlinePopup02::build_and_show<RootOwner>(owner);
  InlinePopup02& p = shown<InlinePopup02>(root().inline_popup02_id);
  const std::string want = std::string(global_text(115)) + GetParam().text + std::string(global_text(116));
  EXPECT_EQ(p.fields_4.text.get().view(), want);
  EXPECT_EQ(global_text(115).size(), 8u);
  EXPECT_EQ(global_text(116).size(), 24u);
  CountedText item5;
  InstanceHandle h = handle_of(root().inline_popup02_id);
  ASSERT_TRUE(h.header()->operations->item_string_property(h.ref(), 5, S::kStringKind, &item5));
  EXPECT_EQ(item5.view(), want) << "the message item answers its cell";
}
// The two extremes of i32 are included. The lowest is written as -2147483647 - 1 because
// 2147483648 by itself does not fit an i32.
INSTANTIATE_TEST_SUITE_P(Numbers, MessageNumber,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{7, "7"}, NumberCase{-12, "-12"},
                                           NumberCase{2147483647, "2147483647"},
                                           NumberCase{-2147483647 - 1, "-2147483648"}));

TEST_F(InlinePopupTest, InlinePopup02FollowsTheNumberAndShowsZeroWithoutItsOwner) {
  InlinePopup02::build_and_show<RootOwner>(owner);
  InlinePopup02& p = shown<InlinePopup02>(root().inline_popup02_id);
  InstanceHandle keep = handle_of(root().inline_popup02_id);
  const std::string head(global_text(115)), tail(global_text(116));
  root().message_number.set(41);
  EXPECT_EQ(p.fields_4.text.get().view(), head + "41" + tail);
  // A value other than 0 is written just before the owner goes, so a message that merely kept its
  // last number could not pass for the 0 expected below.
  root().message_number.set(-3);
  owner.reset();
  EXPECT_EQ(p.fields_4.text.get().view(), head + "0" + tail);
}

TEST_F(InlinePopupTest, InlinePopup02ClosesTheTimerPopupAndRunsTheTimerFirst) {
  // A popup standing in for the timer popup: shown, its id moved into the timer popup's field.
  InlinePopup04::build_and_show<RootOwner>(owner);
  // The exchange leaves 0 in the first field and so moves the id without closing the popup. The
  // window still has it open, now under the timer popup's field.
  root().popup17_id = std::exchange(root().inline_popup04_id, 0);
  const PopupId timer_popup = root().popup17_id;
  // Starts as false so that the builder's write of true can be seen.
  root().timer1_running.set(false);
  InlinePopup02::build_and_show<RootOwner>(owner);
  EXPECT_EQ(root().popup17_id, 0u);
  EXPECT_FALSE(window().is_open(timer_popup));
  ASSERT_EQ(window().closed_popups().size(), 1u);
  EXPECT_EQ(window().closed_popups()[0], timer_popup);
  EXPECT_TRUE(root().timer1_running.get());
  EXPECT_TRUE(window().is_open(root().inline_popup02_id));
  // The timer popup was closed before the new popup was shown.
  EXPECT_LT(timer_popup, root().inline_popup02_id);
}

TEST_F(InlinePopupTest, InlinePopup02WithoutATimerPopupClosesNothingAndTellsNoOneOfAnUnchangedTimer) {
  root().timer1_running.set(true);
  // The lambda below is turned into a plain function pointer and cannot capture, so its counter
  // has to be static. It is set to 0 separately because a static keeps its value if the test is
  // run again.
  static int notified = 0;
  notified = 0;
  // A binding that follows the running cell: it is told only when the cell changes.
  PropertyCell<bool> follower;
  install_closure_binding<bool>(&follower, owner.downgrade(), +[](InstanceHandle self) {
    ++notified;
    return self.as<RootOwner>().timer1_running.get();
  });
  // This first read evaluates the binding and so makes it depend on the running cell; the count
  // taken next is the baseline.
  EXPECT_TRUE(follower.get());
  const int evaluations = notified;
  InlinePopup02::build_and_show<RootOwner>(owner);
  EXPECT_TRUE(window().closed_popups().empty());
  EXPECT_TRUE(follower.get());
  EXPECT_EQ(notified, evaluations) << "true written over true notifies no one";
  // The follower is a local cell whose binding reads a cell of the owner, so it is released before
  // it goes out of scope.
  kit::release(follower);
}

TEST_F(InlinePopupTest, OnlyInlinePopup02TouchesTheTimerPopup) {
  // Had one of the three builders closed the timer popup, the field would hold 0 afterwards, as it
  // does for InlinePopup02.
  root().popup17_id = 4242;  // an id the window does not know
  root().timer1_running.set(false);
  InlinePopup04::build_and_show<RootOwner>(owner);
  InlinePopup06::build_and_show<RootOwner>(owner);
  InlinePopup09::build_and_show<RootOwner>(owner);
  EXPECT_EQ(root().popup17_id, 4242u);
  EXPECT_FALSE(root().timer1_running.get());
}

// --- The label's larger-of over NaN ----------------------------------------------------------------

TEST_F(InlinePopupTest, TheLabelTakesTheOtherMeasureWhenOneIsNaN) {
  // The label's size is the larger of two measures. A plain std::max with NaN gives a result that
  // depends on the order of its arguments, so each measure is made NaN in turn.
  InlinePopup04::build_and_show<RootOwner>(owner);
  InlinePopup04& p = shown<InlinePopup04>(root().inline_popup04_id);
  const f32 measured = p.fields_7.width.get();
  p.text_h_field5.set(NAN);  // the write removes the measuring binding
  EXPECT_EQ(p.fields_7.width.get(), p.text_h_field3.get());
  p.text_h_field3.set(NAN);
  EXPECT_TRUE(std::isnan(p.fields_7.width.get()));
  p.text_h_field5.set(measured + 5);
  EXPECT_EQ(p.fields_7.width.get(), measured + 5);
  // The vertical pair is tried with the other measure missing, so that NaN is covered on both
  // sides of the comparison.
  p.text_v_field3.set(NAN);
  EXPECT_EQ(p.fields_7.height.get(), p.text_v_field5.get());
}

}  // namespace
}  // namespace ui::inline_test
