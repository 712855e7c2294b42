// A popup closing itself, and the icon height that keeps an image's aspect ratio.
#include "tests/support/kit_fixture.h"

namespace ui::kit_test {
namespace {

// A bare popup: an empty item kind at the root, base constraints and a zero rectangle, so what the
// tests see comes from the popup id alone. Showing and closing name the same member,
// PopupOwner::popup_id, and so agree on the field in the owner that records the popup.
struct ClosingPopup {
  EmptyItemRecord root;
  ParentedSelfRefBlock self_ref;

  using fields = kit::Fields<&ClosingPopup::root, &ClosingPopup::self_ref>;
  static constexpr auto item_tree() { return kit::item<&ClosingPopup::root>(kEmptyItemKind); }
  static u32 holding_index(void*) { return 0; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }
  static PopupPosition position(ClosingPopup&) { return {}; }

  // Declaring the move constructor removes the implicit default one, and declaring the destructor
  // removes the implicit move, so both are asked for by name.
  ClosingPopup() = default;
  ClosingPopup(ClosingPopup&&) = default;
  ~ClosingPopup() { kit::release_fields(*this); }

  static void build_and_show(InstanceHandle owner) {
    kit::build_and_show<ClosingPopup, &PopupOwner::popup_id>(std::move(owner), [](const kit::Install&, ClosingPopup&) {});
  }
  // Takes the popup and no owner, so the owner has to be found from the popup itself. A replaced
  // or orphaned instance can therefore still make this call, and two of the tests do.
  static void close(ClosingPopup& r) { kit::close_popup<PopupOwner, &PopupOwner::popup_id>(r); }
};

class ClosePopupTest : public KitTest {
 protected:
  void SetUp() override {
    // The base runs first because the next lines use its context.
    KitTest::SetUp();
    owner = PopupOwner::make(context);
    internals = unwrap(window::get_adapter(context.window_slot(), context.core())).internals();
  }
  // Both handles go before the base tears down. In the last test `owner` is already empty here, so
  // its reset runs a second time.
  void TearDown() override {
    kept.reset();
    owner.reset();
    KitTest::TearDown();
  }
  // Returns the owner's live field, so a test that needs an earlier value must copy it. It reads
  // through `owner` and can't be called once that handle is reset.
  PopupId& id() { return owner.as<PopupOwner>().popup_id; }
  // Shows a popup and keeps a strong handle to it besides the window's.
  InstanceHandle show_and_keep() {
    ClosingPopup::build_and_show(owner);
    // The lookup relies on the id that the line above has just stored. The clone keeps the record
    // usable after the window lets go of it.
    return internals->popups.find(id())->component.clone();
  }

  InstanceHandle owner;
  InstanceHandle kept;
  WindowInternals* internals = nullptr;
};

TEST_F(ClosePopupTest, APopupClosesItselfAndClearsItsId) {
  kept = show_and_keep();
  // Copied because the field is 0 after the close, while is_open must still be asked about the old
  // id.
  const PopupId shown = id();
  ClosingPopup::close(kept.as<ClosingPopup>());
  EXPECT_EQ(id(), 0u);
  EXPECT_FALSE(popup::is_open(internals, shown));
  ClosingPopup::close(kept.as<ClosingPopup>());  // again: nothing left to do
  // Two calls leave one entry, so the second close never reached the window's list.
  EXPECT_EQ(internals->closed_popups.size(), 1u);
}

TEST_F(ClosePopupTest, AnOlderInstanceClosingSparesTheNewerPopup) {
  kept = show_and_keep();             // the first popup, kept alive past its close
  ClosingPopup::build_and_show(owner);  // the second replaces it: the first is closed
  // The owner's field is nonzero and names an open popup, so a nonzero id is no proof that the
  // closing instance is the one it names.
  const PopupId newer = id();
  ASSERT_TRUE(popup::is_open(internals, newer));
  // Taken after the replacement, which has itself closed the first popup; only a further close
  // would change the count.
  const u64 closes = internals->closed_popups.size();

  ClosingPopup::close(kept.as<ClosingPopup>());  // a late close from the first instance
  EXPECT_EQ(id(), newer) << "the owner still names the newer popup";
  EXPECT_TRUE(popup::is_open(internals, newer));
  EXPECT_EQ(internals->closed_popups.size(), closes);
}

TEST_F(ClosePopupTest, AnIdTheWindowAlreadyClosedIsClearedWithoutAClose) {
  kept = show_and_keep();
  popup::close(internals, id());  // the window closed it on its own
  // Counted after the window's own close, so a repeated close from the popup would show as one
  // more.
  const u64 closes = internals->closed_popups.size();
  ClosingPopup::close(kept.as<ClosingPopup>());
  EXPECT_EQ(id(), 0u);
  EXPECT_EQ(internals->closed_popups.size(), closes);
}

TEST_F(ClosePopupTest, APopupWhoseOwnerIsGoneDoesNothing) {
  kept = show_and_keep();
  owner.reset();  // its drop closes the popups it owns; ours lives on through `kept`
  // Read after the owner's drop, whose own close is then part of the baseline. The id can't be
  // checked here, as the field went with the owner.
  const u64 closes = internals->closed_popups.size();
  ClosingPopup::close(kept.as<ClosingPopup>());
  EXPECT_EQ(internals->closed_popups.size(), closes);
}

// --- Icon height --------------------------------------------------------------------------------

struct IconCase {
  const char* name;
  ImageSize natural;
  f32 width;
  f32 want;
};

class IconHeight : public ::testing::TestWithParam<IconCase> {};

// The height is width * natural height / natural width: 16 * 6 / 8 = 12. With a natural width of 0
// there is no ratio and the natural height stands, so {0, 5} at width 16 gives 5.
TEST_P(IconHeight, KeepsTheAspectRatioWithoutDividingByZero) {
  const IconCase& c = GetParam();
  EXPECT_EQ(kit::icon_height(c.natural, c.width), c.want);
}

INSTANTIATE_TEST_SUITE_P(Kit, IconHeight,
                         ::testing::Values(IconCase{"scaled", {8, 6}, 16, 12}, IconCase{"same_size", {8, 6}, 8, 6},
                                           IconCase{"empty_image", {0, 0}, 16, 0},
                                           IconCase{"no_width_keeps_natural_height", {0, 5}, 16, 5},
                                           IconCase{"zero_width", {8, 6}, 0, 0},
                                           IconCase{"zero_height_image", {8, 0}, 16, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

f32 arrow_height(InstanceHandle self);
struct IconHost {
  PropertyCell<f32> width;
  PropertyCell<f32> height;
  PropertyCell<f32> plain;  // reads the width alone: what an evaluation costs without a decode
};
f32 plain_width(InstanceHandle self) { return self.as<IconHost>().width.get(); }
f32 arrow_height(InstanceHandle self) {
  return kit::icon_height<images::placeholders::scroll_arrow_up>(self.as<IconHost>().width);
}

TEST_F(KitTest, AnEmbeddedIconIsDecodedOnceAndItsHeightFollowsItsWidth) {
  // The handle below releases its record through these two functions, so `ops` is declared first
  // and outlives it.
  const ComponentOps ops = [] {
    ComponentOps o{};
    o.destroy_record = &destroy_record_of<IconHost>;
    o.free_record = &free_record_default;
    return o;
  }();
  InstanceHandle h = make_counted(IconHost{}, &ops);
  IconHost& r = h.as<IconHost>();
  kit::Install(h).bind(r.height, &arrow_height);
  kit::Install(h).bind(r.plain, &plain_width);
  const ImageSize natural = images::placeholders::scroll_arrow_up.natural;
  r.width.set(static_cast<f32>(natural.width) * 2);
  EXPECT_EQ(r.height.get(), static_cast<f32>(natural.height) * 2);
  EXPECT_EQ(r.plain.get(), static_cast<f32>(natural.width) * 2);
  // Changing the width makes both bound cells stale, so each read below really evaluates instead
  // of returning a stored value.
  r.width.set(static_cast<f32>(natural.width));
  const u64 before_plain = memory::total_allocations();
  r.plain.get();
  // Evaluating a binding may allocate by itself, so the icon's cost is compared with this one and
  // not with zero.
  const u64 plain_cost = memory::total_allocations() - before_plain;
  const u64 before_icon = memory::total_allocations();
  EXPECT_EQ(r.height.get(), static_cast<f32>(natural.height));
  EXPECT_EQ(memory::total_allocations() - before_icon, plain_cost) << "no decode after the first call";
}

}  // namespace
}  // namespace ui::kit_test
