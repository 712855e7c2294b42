// InlinePopup14 on a started main window: the builder through the root's callback field (the
// text into Global10, the first timer stopped, the last popup replaced), the three entries' calls
// and close, an older instance's entry telling nothing and sparing the newer popup, and the
// items' answers.
#include "tests/popup_handlers/root_popups_fixture.h"

namespace ui::main_window_test {
namespace {

// Drives the popup from a started root window: a test calls make(), then request() invokes
// callback_22 with a text and returns the popup now shown. The text lands in Global10's second
// cell, which the popup's label follows. Recorders on three global callbacks append their names to
// one list, so the order of an entry's calls is checked along with their presence. An entry closes
// the popup and clears inline_popup14_id, so tests copy the id before pressing.
constexpr char k07[] = "Global07.callback_1", k10a[] = "Global10.callback_1", k10b[] = "Global10.callback_2";

std::vector<std::string> g07_args;
void on_global07(const CountedText& a, const CountedText& b) {
  calls().push_back(k07);
  g07_args = {std::string(a.view()), std::string(b.view())};
}

class InlinePopup14Test : public RootPopupsTest {
 protected:
  void SetUp() override {
    RootPopupsTest::SetUp();
    // Both lists can outlive a single test, so names left by the one before would otherwise be
    // compared in this one.
    calls().clear();
    g07_args.clear();
  }
  InlinePopup14& request(std::string_view text) {
    callbacks::invoke(w().callback_22, strings::from_slice(text));
    return shown<InlinePopup14>(w().inline_popup14_id);
  }
  // Not part of SetUp: a test that leaves this out runs with the global callbacks empty.
  void install_globals() {
    callbacks::set_plain_handler(globals().global07->callback<1>(), &on_global07);
    callbacks::set_plain_handler(globals().global10->callback<1>(), &record_call<k10a>);
    callbacks::set_plain_handler(globals().global10->callback<2>(), &record_call<k10b>);
  }
};

TEST_F(InlinePopup14Test, TheRequestStoresItsTextStopsTheTimerAndReplacesTheLastPopup) {
  RootWindow& r = make();
  // Proves that the timer runs at first; without it the later false would say nothing about the
  // request.
  ASSERT_TRUE(r.timer_1_running.get());
  InlinePopup14& first = request("alpha");
  const PopupId first_id = r.inline_popup14_id;
  EXPECT_FALSE(r.timer_1_running.get());
  EXPECT_EQ(globals().global10->cell<2>().get().view(), "alpha");
  EXPECT_EQ(first.item4_fields.text.get().view(), "For alpha");
  EXPECT_EQ(first.root_item.width.get(), 420.0f);
  EXPECT_EQ(first.root_item.height.get(), 420.0f);
  const PopupRecord* rec = open(first_id);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->placement_policy, 2u);
  EXPECT_FALSE(rec->flag);
  EXPECT_EQ(rec->owner.index, r.self_ref.own_index);
  // Half the image's width less 210, half of the popup's 420, centres it across: a width of 1000
  // gives 500 - 210 = 290.
  EXPECT_EQ(rec->position.x, static_cast<f32>(f64{r.cells15_image_1.width.get()} * 0.5 - 210.0));

  // A weak handle, since a strong one would keep the replaced popup alive and upgrade() would
  // succeed. From the second request on, first must not be read.
  const InstanceWeak first_popup = handle_of(first_id).downgrade();
  // Set again by hand so that the second request has a running timer to stop.
  r.timer_1_running.set(true);
  InlinePopup14& second = request("beta");
  EXPECT_NE(r.inline_popup14_id, first_id);
  EXPECT_EQ(open(first_id), nullptr);
  EXPECT_FALSE(first_popup.upgrade()) << "the replaced popup is freed";
  EXPECT_FALSE(r.timer_1_running.get());
  EXPECT_EQ(second.item4_fields.text.get().view(), "For beta");
  globals().global10->cell<2>().set(strings::from_slice("gamma"));
  EXPECT_EQ(second.item4_fields.text.get().view(), "For gamma") << "the label follows Global10's text";
}

struct EntryCase {
  const char* name;
  // A pointer to member, so that one test body can press a different entry of the popup for each
  // case.
  ConditionalTrio InlinePopup14::*entry;
  std::vector<std::string> calls;
  usize label_text;
};
class EachEntry : public InlinePopup14Test, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EachEntry, TellsTheApplicationThenCloses) {
  const EntryCase& c = GetParam();
  RootWindow& r = make();
  install_globals();
  InlinePopup14& p = request("chosen");
  const PopupId id = r.inline_popup14_id;
  const InstanceHandle popup = handle_of(id);
  EXPECT_EQ((p.*c.entry).text.get().view(), global_text(c.label_text));
  press(popup, (p.*c.entry).activated);
  EXPECT_EQ(calls(), c.calls);
  if (!c.calls.empty() && c.calls[0] == k07) {
    EXPECT_EQ(g07_args, (std::vector<std::string>{"chosen", ""}));
  }
  EXPECT_EQ(r.inline_popup14_id, 0u);
  EXPECT_EQ(open(id), nullptr);
}
INSTANTIATE_TEST_SUITE_P(
    Entries, EachEntry,
    ::testing::Values(EntryCase{"first", &InlinePopup14::entry_1, {k07, k10a}, 5},
                      EntryCase{"second", &InlinePopup14::entry_2, {k07, k10b, k10a}, 6},
                      EntryCase{"third", &InlinePopup14::entry_3, {k10a}, 19}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InlinePopup14Test, WithEmptyGlobalCallbacksAnEntryOnlyCloses) {
  RootWindow& r = make();
  InlinePopup14& p = request("x");
  const PopupId id = r.inline_popup14_id;
  press(handle_of(id), p.entry_2.activated);
  EXPECT_EQ(r.inline_popup14_id, 0u);
  EXPECT_EQ(open(id), nullptr);
}

TEST_F(InlinePopup14Test, AnOlderInstancesEntryTellsNothingAndSparesTheNewerPopup) {
  RootWindow& r = make();
  install_globals();
  request("old");
  // Held strongly, so that the replaced instance still exists and its entry can be pressed after
  // the second request.
  const InstanceHandle old_popup = handle_of(r.inline_popup14_id);
  request("new");
  const PopupId newer = r.inline_popup14_id;
  press(old_popup, old_popup.as<InlinePopup14>().entry_3.activated);
  EXPECT_TRUE(calls().empty()) << "a replaced popup tells nothing";
  EXPECT_EQ(r.inline_popup14_id, newer);
  EXPECT_NE(open(newer), nullptr) << "the newer popup stays open";
}

TEST_F(InlinePopup14Test, WithTheRootGoneAnEntryClosesNothingAndThePositionLosesTheRootsTerm) {
  RootWindow& r = make();
  request("x");
  const InstanceHandle popup = handle_of(r.inline_popup14_id);
  root.reset();
  InlinePopup14& p = popup.as<InlinePopup14>();
  // With the root gone its half-width term drops out and 420 * -0.5 = -210 is left.
  EXPECT_EQ(p.popup_x.get(), static_cast<f32>(420.0 * -0.5));
  press(popup, p.entry_1.activated);
}

TEST_F(InlinePopup14Test, RowsRolesStringsAndActions) {
  RootWindow& r = make();
  InlinePopup14& p = request("q");
  const InstanceHandle h = handle_of(r.inline_popup14_id);
  // Parts number their inner items in runs after the popup's own: the entries start seven apart,
  // at 10, 17 and 24, so 30 is the last index and 31, asked for below, answers an empty rectangle.
  EXPECT_EQ(p.entry_1.self_ref.first_child, 10u);
  EXPECT_EQ(p.entry_2.self_ref.first_child, 17u);
  EXPECT_EQ(p.entry_3.self_ref.first_child, 24u);
  EXPECT_EQ(p.part_embedded05.self_ref.first_child, 8u);
  const CountedArray<f32> col = p.layout_cache.get();
  // Two values for each of five rows, position then height. Items 3 to 7 are the rows, so item 5,
  // the first entry, has its y in col[4].
  ASSERT_EQ(col.size(), 10u);
  for (u32 item = 3; item <= 7; ++item) {
    const ItemRect got = rect_of(h, item);
    EXPECT_EQ(got.x, 14.0f);
    EXPECT_EQ(got.y, col[2 * (item - 3)]) << item;
    EXPECT_EQ(got.width, 392.0f);
    EXPECT_EQ(got.height, 30.0f);
  }
  EXPECT_EQ(p.entry_1.pos_b.get(), col[4]);
  EXPECT_EQ(p.entry_3.pos_b.get(), col[8]);
  EXPECT_EQ(p.entry_2.width.get(), 392.0f);
  EXPECT_EQ(p.part_embedded05.y.get(), col[0]);
  for (u32 k = 0; k < 5; ++k) {
    EXPECT_EQ(col[2 * k], 14.0f + static_cast<f32>(k) * (30.0f + InlineShape::kColumnSpacing)) << k;
    EXPECT_EQ(col[2 * k + 1], 30.0f) << "every row 30 high, whatever its part asks";
  }
  const ItemRect zero = rect_of(h, 31);
  EXPECT_EQ(zero.x + zero.y + zero.width + zero.height, 0.0f);
  // Item 10 is the first child of entry_1, so the popup must pass it on as the part's own item 1;
  // item 5 is the part's item 0.
  const ItemRect in_entry = rect_of(h, 10), part_own = [&] {
    ItemRect out{};
    ConditionalTrio::dispatch_kind5(&out, p.entry_1, 1);
    return out;
  }();
  EXPECT_EQ(in_entry.width, part_own.width);
  EXPECT_EQ(in_entry.height, part_own.height);

  for (const u32 item : {4u, 8u}) EXPECT_EQ(role_of(h, item), 12u) << item;
  for (const u32 item : {5u, 6u, 7u}) {
    EXPECT_EQ(role_of(h, item), 1u) << item;
    EXPECT_EQ(h.operations()->item_actions(h.ref(), item), 1u) << item;
  }
  for (const u32 item : {0u, 3u, 9u, 10u}) EXPECT_EQ(h.operations()->item_actions(h.ref(), item), 0u) << item;
  EXPECT_EQ(string_of(h, 4, 12), "For q");
  EXPECT_EQ(string_of(h, 8, 12), global_text(230));
  EXPECT_EQ(string_of(h, 4, 11), "<none>");
  EXPECT_EQ(string_of(h, 3, 12), "<none>");
  EXPECT_EQ(string_of(h, 9, 12), "<none>");
  // Item 6 is the root of entry_2, so the expected text is what the part answers for its item 0,
  // with the same fallback if it gives none.
  EXPECT_EQ(string_of(h, 6, 12), [&] {
    CountedText out = strings::from_slice("<none>");
    ConditionalTrio::string_property_01(p.entry_2, 0, 12, &out);
    return std::string(out.view());
  }());

  // Action 0 on an entry's root activates it (its handler closes the popup); kind 1 does nothing.
  const PopupId id = r.inline_popup14_id;
  const ItemAction other{1, {}};
  h.operations()->item_action(h.ref(), 5, &other);
  EXPECT_EQ(r.inline_popup14_id, id);
  const ItemAction activate{0, {}};
  h.operations()->item_action(h.ref(), 6, &activate);
  EXPECT_EQ(r.inline_popup14_id, 0u);
  EXPECT_EQ(open(id), nullptr);
}

TEST_F(InlinePopup14Test, TheWidthStaysWritableAndWidensTheRows) {
  RootWindow& r = make();
  InlinePopup14& p = request("q");
  p.root_item.width.set(400.0f);
  // 400 - 2 * 14 = 372, so the rows follow the width field and not a fixed 420.
  EXPECT_EQ(p.item4_fields.width.get(), 372.0f);
  EXPECT_EQ(rect_of(handle_of(r.inline_popup14_id), 6).width, 372.0f);
}

TEST_F(InlinePopup14Test, SchemeColours) {
  make();
  InlinePopup14& p = request("q");
  for (const bool dark : {true, false}) {
    set_dark(dark);
    EXPECT_EQ(kit_test::argb_of(p.item2_fields.background.get()), dark ? 0xFF252525u : 0xFFF0ECD9u);
    EXPECT_EQ(kit_test::argb_of(p.item4_fields.color.get()), dark ? 0xFFE8E8E8u : 0xFF000000u);
  }
}

TEST_F(InlinePopup14Test, AStaleIdInTheFieldIsPassedOnAndTheNewPopupShown) {
  RootWindow& r = make();
  // A request closes the popup whose id the field holds, so an unknown id must neither stop the
  // new popup from being shown nor stay in the field.
  r.inline_popup14_id = 0x7fff0000;  // an id the window never gave out
  request("x");
  EXPECT_NE(r.inline_popup14_id, 0x7fff0000u);
  EXPECT_NE(open(r.inline_popup14_id), nullptr);
}

}  // namespace
}  // namespace ui::main_window_test
