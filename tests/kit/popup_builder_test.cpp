// The popup builder sequence and the popup's own close, on a small popup with a title part.
#include "tests/support/kit_fixture.h"

namespace ui::kit_test {
namespace {

// The popup: its root item, its size and position cells, and a title (its root the popup's node
// 1, its children from node 2).
struct TitledPopup {
  EmptyItemRecord root;
  PropertyCell<f32> width;
  PropertyCell<f32> height;
  PropertyCell<f32> x;
  PropertyCell<f32> y;
  Embedded05 header;
  ParentedSelfRefBlock self_ref;

  static constexpr f64 kOwnerFactor = 0.5, kOwnFactor = -0.5;  // centred on the owner
  using fields = kit::Fields<&TitledPopup::root, &TitledPopup::width, &TitledPopup::height, &TitledPopup::x,
                             &TitledPopup::y, &TitledPopup::header, &TitledPopup::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&TitledPopup::root>(kEmptyItemKind, kit::part<&TitledPopup::header>());
  }
  static u32 holding_index(void*) { return 0; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
    *out = kit::constant_constraints(self.as<TitledPopup>());
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }
  // Reads both cells at the moment of the call, so the answer comes from whatever the x and y
  // bindings give for the current sizes.
  static PopupPosition position(TitledPopup& r) { return {r.x.get(), r.y.get()}; }

  TitledPopup() = default;
  TitledPopup(TitledPopup&&) = default;
  ~TitledPopup() { kit::release_fields(*this); }

  // Placement: the owner's extent times one factor plus the popup's own times the other.
  template <auto Extent>
  static f32 placement(InstanceHandle self) {
    TitledPopup& r = self.as<TitledPopup>();
    const f64 owner = kit::from_owner<PopupOwner>(r.self_ref, 0.0, [](PopupOwner& o) { return f64{(o.*Extent).get()}; });
    // The popup's own axis is chosen by comparing the member pointer: the owner's width pairs with
    // the popup's width, and any other member falls through to height. A further instantiation
    // would therefore read the height without complaint.
    const f64 own = (r.*(Extent == &PopupOwner::width ? &TitledPopup::width : &TitledPopup::height)).get();
    // Because the own factor is negative, a plain sum centres the popup: for the vertical axis 300
    // * 0.5 + 100 * -0.5 = 100. Both extents are widened to f64 first, so only the final result is
    // narrowed to f32.
    return static_cast<f32>(owner * kOwnerFactor + own * kOwnFactor);
  }
  static f32 closure_x(InstanceHandle self) { return placement<&PopupOwner::width>(std::move(self)); }
  static f32 closure_y(InstanceHandle self) { return placement<&PopupOwner::height>(std::move(self)); }
  static CountedText closure_title(InstanceHandle) { return kit::static_text<"Title">(); }

  static void build_and_show(InstanceHandle owner) {
    kit::build_and_show<TitledPopup, &PopupOwner::popup_id>(std::move(owner), [](const kit::Install& in, TitledPopup& r) {
      kit::init_embedded<&TitledPopup::header>(in.self(), r);
      in.bind(r.header.title, &closure_title);
      kit::set(r.header.x, 14.0f);
      kit::set(r.width, 200.0f);
      kit::set(r.height, 100.0f);
      // The position is bound instead of set, so that it keeps following the sizes after the popup
      // is shown. The bindings read width and height, which get their values just above.
      in.bind(r.x, &closure_x);
      in.bind(r.y, &closure_y);
      kit::mark_constant(r.header.x);
    });
  }
  // Takes the popup, not the owner: the owner is reached from the popup's record, and its popup_id
  // says what to close. The field is left at 0, which is what makes a repeated call harmless.
  static void close(InstanceHandle self) { kit::close_popup<PopupOwner, &PopupOwner::popup_id>(self.as<TitledPopup>()); }
};

class PopupBuilderTest : public KitTest {
 protected:
  void SetUp() override {
    // The base must run first, since the owner and the window adapter are both obtained through
    // context.
    KitTest::SetUp();
    owner = PopupOwner::make(context);
    internals = unwrap(window::get_adapter(context.window_slot(), context.core())).internals();
  }
  void TearDown() override {
    owner.reset();
    KitTest::TearDown();
  }
  PopupOwner& rec() { return owner.as<PopupOwner>(); }
  // Looks the id up afresh on each call, so it follows the owner's field; the result is null when
  // the window lists no popup under that id.
  const PopupRecord* shown() { return internals->popups.find(rec().popup_id); }

  InstanceHandle owner;
  WindowInternals* internals = nullptr;
};

TEST_F(PopupBuilderTest, ShowsAtThePositionItsBindingsGiveAndKeepsTheId) {
  TitledPopup::build_and_show(owner);
  ASSERT_NE(rec().popup_id, 0u);
  const PopupRecord* r = shown();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->position.x, 100.0f);  // 400 / 2 - 200 / 2
  EXPECT_EQ(r->position.y, 100.0f);  // 300 / 2 - 100 / 2
  EXPECT_EQ(r->placement_policy, 2u);
  EXPECT_FALSE(r->flag);
  EXPECT_EQ(r->owner.component.header(), owner.header());
  EXPECT_EQ(r->owner.index, 0u);
  TitledPopup& popup = r->component.as<TitledPopup>();
  EXPECT_EQ(popup.header.text_item.text.get().view(), "Title");
  EXPECT_EQ(popup.header.self_ref.first_child, 2u);
  EXPECT_EQ(popup.self_ref.parent.header(), owner.header());
  // The popup variable above is a plain reference into the record and adds nothing to this count.
  EXPECT_EQ(r->component.header()->strong, 1u) << "the window holds the only strong count";
  // Size cells stay writable and their readers follow.
  EXPECT_FALSE(runtime::is_marked_constant(&popup.width.handle_word));
  // Widening the popup moves it left: 400 * 0.5 - 300 * 0.5 = 50, where the width of 200 gave 100.
  popup.width.set(300.0f);
  EXPECT_EQ(popup.x.get(), 50.0f);
}

TEST_F(PopupBuilderTest, TriggeringTwiceClosesTheFirstPopup) {
  TitledPopup::build_and_show(owner);
  // Copied before the second call, which overwrites the owner's field with the new id.
  const PopupId first = rec().popup_id;
  TitledPopup::build_and_show(owner);
  EXPECT_NE(rec().popup_id, first);
  ASSERT_EQ(internals->closed_popups.size(), 1u);
  EXPECT_EQ(internals->closed_popups[0], first);
  EXPECT_EQ(internals->popups.size(), 1u);
}

TEST_F(PopupBuilderTest, ClosingFromWithinClearsTheOwnersFieldOnce) {
  TitledPopup::build_and_show(owner);
  const PopupId id = rec().popup_id;
  // A strong handle of the test's own keeps the popup's record alive after the window drops it, so
  // that close can be called on it again below.
  InstanceHandle popup = shown()->component;
  TitledPopup::close(popup);
  EXPECT_EQ(rec().popup_id, 0u);
  ASSERT_EQ(internals->closed_popups.size(), 1u);
  EXPECT_EQ(internals->closed_popups[0], id);
  TitledPopup::close(popup);  // the field holds 0: nothing more is closed
  EXPECT_EQ(internals->closed_popups.size(), 1u);
  // The popup's link does not keep its owner alive, so dropping this handle is enough to leave the
  // popup without one.
  owner.reset();
  TitledPopup::close(popup);  // the owner is gone: nothing to do
  EXPECT_EQ(internals->closed_popups.size(), 1u);
  popup.reset();
}

TEST_F(PopupBuilderTest, AnOwnerWithoutSelfReferenceStops) {
  PopupOwner loose;  // never created: its self reference is unset
  // The handle is made from the real owner but points at loose, so the builder meets the unset
  // self reference when it reads the record.
  InstanceHandle fake = kit::part_handle(owner, &loose);
  EXPECT_THROW(TitledPopup::build_and_show(std::move(fake)), Stop);
}

}  // namespace
}  // namespace ui::kit_test
