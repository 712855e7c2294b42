// Popup17 on a started main window: both builders (the trio's activation and the root's callback
// field), the replaced popup freed, the text with the root's number, the scheme colours, the
// geometry, roles and strings of its items.
#include "tests/popup_handlers/root_popups_fixture.h"

namespace ui::main_window_test {
namespace {

using S = InlineShape;

// The text record_call logs for callback_15. It is a named array because a string literal cannot
// be a template argument.
constexpr char kShown[] = "callback_15";

// Both builders leave the id of the popup they show in popup17_id, and the tests reach the popup
// through that field. They trigger a builder by invoking a root callback directly, then compare
// the window's popup record, the popup's cells and its item operations with fixed numbers.
class Popup17Test : public RootPopupsTest {
 protected:
  void SetUp() override {
    RootPopupsTest::SetUp();
    // The log is a static shared by the tests of the process, so calls left by an earlier test
    // would upset the counts below.
    calls().clear();
  }
  // Looks the id up anew at each call. The reference holds no count, so it is good only while that
  // popup stays open; a test that outlives the popup takes a handle instead.
  Popup17& popup() { return shown<Popup17>(w().popup17_id); }
};

// One way to open the popup, with the two effects in which the builders differ. The rest of the
// test body is common to both.
struct BuilderCase {
  const char* name;
  void (*trigger)(RootWindow&);
  bool tells_the_application;  // callback_15 after the show
  bool clears_the_number;      // int_003 := 0 first
};
void by_trio(RootWindow& r) { callbacks::invoke(r.trio_1.activated); }
void by_callback_19(RootWindow& r) { callbacks::invoke(r.callback_19); }

class EachPopup17Builder : public Popup17Test, public ::testing::WithParamInterface<BuilderCase> {};

TEST_P(EachPopup17Builder, ShowsOverTheRootReplacesTheLastAndStopsTheFirstTimer) {
  const BuilderCase& c = GetParam();
  RootWindow& r = make();
  callbacks::set_plain_handler(r.callback_15, &record_call<kShown>);
  // A number other than 0 tells the builders apart: the trio's leaves 7 in place, callback_19's
  // turns it into 0.
  r.int_003.set(7);
  ASSERT_TRUE(r.timer_1_running.get()) << "the init starts the first timer";
  c.trigger(r);
  const PopupId first = r.popup17_id;
  ASSERT_NE(first, 0u);
  EXPECT_FALSE(r.timer_1_running.get());
  EXPECT_EQ(calls().size(), c.tells_the_application ? 1u : 0u);
  EXPECT_EQ(r.int_003.get(), c.clears_the_number ? 0 : 7);
  const PopupRecord* rec = open(first);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->placement_policy, 2u);
  EXPECT_FALSE(rec->flag);
  EXPECT_EQ(rec->owner.component.header(), root.header());
  EXPECT_EQ(rec->owner.index, r.self_ref.own_index);
  // The popup is centred on the root: half the root's size less half of 340 x 250. On a root 800
  // wide, x would be 400 - 170 = 230. The sum is made in f64 and narrowed once, since the
  // comparison is exact.
  const f32 rw = r.cells15_image_1.width.get(), rh = r.cells15_image_1.height.get();
  EXPECT_EQ(rec->position.x, static_cast<f32>(f64{rw} * 0.5 + 340.0 * -0.5));
  EXPECT_EQ(rec->position.y, static_cast<f32>(f64{rh} * 0.5 + 250.0 * -0.5));
  // The number ends the text, so a cleared number must already show as "0" in the popup just
  // opened.
  const std::string want = global_text(114) + (c.clears_the_number ? "0" : "7");
  EXPECT_EQ(popup().text1_fields.text.get().view(), want);

  // Shown again while the first is open: the first closed and freed, the field on the new one.
  const InstanceWeak first_popup = handle_of(first).downgrade();
  // The first opening left the timer stopped. Set running again, it shows that the second opening
  // stops it too.
  r.timer_1_running.set(true);
  c.trigger(r);
  EXPECT_NE(r.popup17_id, first);
  EXPECT_EQ(open(first), nullptr);
  EXPECT_NE(open(r.popup17_id), nullptr);
  // The upgrade fails only when no strong count is left. The handle taken to make this weak one
  // was a temporary, so it does not keep the popup alive.
  EXPECT_FALSE(first_popup.upgrade()) << "a replaced popup keeps no count of the builder's";
  EXPECT_FALSE(r.timer_1_running.get());
  EXPECT_EQ(calls().size(), c.tells_the_application ? 2u : 0u);
}
// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Root, EachPopup17Builder,
                         ::testing::Values(BuilderCase{"trio", &by_trio, true, false},
                                           BuilderCase{"callback_19", &by_callback_19, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The trio's builder invokes callback_15 after the show. With no handler installed, that call must
// neither stop the opening nor fill the field.
TEST_F(Popup17Test, WithoutAnApplicationHandlerTheFirstBuilderCompletesAndTheFieldStaysEmpty) {
  RootWindow& r = make();
  by_trio(r);
  EXPECT_NE(r.popup17_id, 0u);
  EXPECT_TRUE(r.callback_15.empty());
}

TEST_F(Popup17Test, TheTextFollowsTheRootsNumberAndShowsZeroWithTheRootGone) {
  RootWindow& r = make();
  by_trio(r);
  // Taken before the root goes: without this count the popup would be freed with the window and p
  // would dangle.
  const InstanceHandle held = handle_of(r.popup17_id);
  Popup17& p = held.as<Popup17>();
  // Zero, a negative number and the largest i32 go through the live binding; the popup is not
  // opened again between them.
  for (const i32 n : {0, -1, 2147483647}) {
    r.int_003.set(n);
    EXPECT_EQ(p.text1_fields.text.get().view(), global_text(114) + std::string(strings::from_number(n).view()));
  }
  // With 12 in the cell, the "0" expected below can only come from the root being gone, not from
  // the last number stored.
  r.int_003.set(12);
  root.reset();  // the window and its popups go with the root; our handle keeps the popup
  EXPECT_EQ(p.text1_fields.text.get().view(), global_text(114) + "0");
  // Only the popup's own half is left: 340 * -0.5 = -170.
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(340.0 * -0.5)) << "the owner's term is 0";
}

TEST_F(Popup17Test, ColoursFollowTheColourSet) {
  RootWindow& r = make();
  by_trio(r);
  Popup17& p = popup();
  // Dark, light and dark again, on one open popup: the colours must change in both directions
  // without a new opening.
  for (const bool dark : {true, false, true}) {
    SCOPED_TRACE(dark);
    set_dark(dark);
    EXPECT_EQ(kit_test::argb_of(p.item2_fields.background.get()), dark ? 0xFF252525u : 0xFFF0ECD9u);
    EXPECT_EQ(kit_test::argb_of(p.text1_fields.color.get()), dark ? 0xFFE8E8E8u : 0xFF000000u);
    EXPECT_EQ(kit_test::argb_of(p.text2_fields.color.get()), dark ? 0xFF9E9E9Eu : 0xFF000000u);
  }
}

TEST_F(Popup17Test, RowsInsetByFourteenAndTheFixedHeadingAndIndicator) {
  RootWindow& r = make();
  by_trio(r);
  const InstanceHandle h = handle_of(r.popup17_id);
  Popup17& p = h.as<Popup17>();
  // 340 less the inset of 14 on both sides.
  EXPECT_EQ(p.part_embedded05.width.get(), 312.0f);
  for (const u32 item : {0u, 1u, 2u}) {
    const ItemRect got = rect_of(h, item);
    EXPECT_EQ(got.x, 0.0f);
    EXPECT_EQ(got.y, 0.0f);
    EXPECT_EQ(got.width, 340.0f);
    EXPECT_EQ(got.height, 250.0f);
  }
  const CountedArray<f32> col = p.layout_cache.get();
  // Four rows with two values each: the row's position, then its height. Item 5, for example, is
  // row 2 and reads col[4] and col[5].
  ASSERT_EQ(col.size(), 8u);
  for (u32 item = 3; item <= 6; ++item) {
    SCOPED_TRACE(item);
    const ItemRect got = rect_of(h, item);
    EXPECT_EQ(got.x, 14.0f);
    EXPECT_EQ(got.width, 312.0f);
    EXPECT_EQ(got.y, col[2 * (item - 3)]);
    // Item 3 is the heading, whose height is fixed at 30; the other rows take theirs from the
    // cache.
    EXPECT_EQ(got.height, item == 3 ? 30.0f : col[2 * (item - 3) + 1]);
  }
  EXPECT_EQ(col[1], 30.0f) << "the heading row is 30 high whatever the part asks";
  EXPECT_EQ(col[0], 14.0f);
  const ItemRect indicator = rect_of(h, 13);
  EXPECT_EQ(indicator.width, 30.0f);
  EXPECT_EQ(indicator.height, 30.0f);
  EXPECT_EQ(indicator.x, p.part_embedded08.host_offset.get());
  const ItemRect inner = rect_of(h, 14);
  EXPECT_EQ(inner.width, 30.0f);
  EXPECT_EQ(inner.height, 30.0f);
  const ItemRect zero = rect_of(h, 16);
  EXPECT_EQ(zero.x + zero.y + zero.width + zero.height, 0.0f);
  // The texts sit in the inner column, as wide as the content row.
  const ItemRect text1 = rect_of(h, 11);
  EXPECT_EQ(text1.width, p.text1_fields.width.get());
  EXPECT_EQ(text1.height, p.text1_fields.height.get());

  // The size is not constant: a wider popup moves it and widens its rows.
  const f32 x = p.popup_x.get();
  // 60 wider than 340: x moves left by half of that, 30, and the rows become 400 - 28 = 372 wide.
  p.root_item.width.set(400.0f);
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(x + 60.0 * -0.5));
  EXPECT_EQ(rect_of(h, 5).width, 372.0f);
  EXPECT_EQ(p.part_embedded05.width.get(), 372.0f);
}

TEST_F(Popup17Test, RolesAndStrings) {
  RootWindow& r = make();
  by_trio(r);
  const InstanceHandle h = handle_of(r.popup17_id);
  struct RoleCase {
    u32 item, role;
  };
  // Items with role 0 are listed beside those with a role, so a role given to the wrong index
  // shows up.
  for (const RoleCase c : {RoleCase{0, 0}, RoleCase{3, 0}, RoleCase{7, 12}, RoleCase{8, 0}, RoleCase{11, 12},
                           RoleCase{12, 12}, RoleCase{13, 15}, RoleCase{14, 0}, RoleCase{16, 0}}) {
    EXPECT_EQ(role_of(h, c.item), c.role) << "item " << c.item;
  }
  struct StringCase {
    u32 item, kind;
    std::string want;
  };
  const StringCase cases[] = {
      {7, 12, global_text(224)},
      {11, 12, global_text(114) + "0"},
      {12, 12, global_text(102)},
      {13, 16, std::string(strings::from_number(Popup17::kIndicatorNumber).view())},
      {13, 17, "0"},
      {13, 15, std::string(h.as<Popup17>().part_embedded08.value_text.get().view())},
      {11, 15, "<none>"},
      {8, 12, "<none>"},
      {13, 12, "<none>"},
      {16, 12, "<none>"},
  };
  for (const StringCase& c : cases) EXPECT_EQ(string_of(h, c.item, c.kind), c.want) << c.item << "/" << c.kind;
  ItemWeak parent;
  h.operations()->parent_link(h.ref(), &parent);
  EXPECT_EQ(parent.component.header(), root.header());
  EXPECT_EQ(parent.index, 0u);
}

TEST_F(Popup17Test, TheIndicatorSpinsAndTheSizeCellsStayWritable) {
  RootWindow& r = make();
  by_callback_19(r);
  Popup17& p = popup();
  EXPECT_TRUE(p.part_embedded08.indicator.indeterminate.get());
  EXPECT_EQ(p.text1_fields.text_option_1.get(), 3);
  EXPECT_EQ(p.text2_fields.text_option_1.get(), 3);
  EXPECT_EQ(p.item1_fields.color.get(), Color::from_argb(0x55000000));
  p.root_item.height.set(300.0f);
  // The last row's position plus its height, entries 6 and 7. The rows fill the new height down to
  // the bottom inset, so the last one ends at 286.
  EXPECT_EQ(p.layout_cache.get()[7] + p.layout_cache.get()[6], 300.0f - 14.0f);
}

}  // namespace
}  // namespace ui::main_window_test
