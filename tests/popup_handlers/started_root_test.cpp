// The inline message popups on a started main window: each builder as the handler of the root's
// callback field, the popups' texts and colours over the root's window, the timing of their
// animated faces (shared with the last page's box), and their close.
#include <iterator>
#include <vector>

#include "platform/brushes/brushes.h"
#include "platform/window/scheme.h"
#include "tests/support/kit_fixture.h"
#include "tests/main_window/fixture.h"
#include "ui/main_window/root_names.h"
#include "ui/popup_handlers/root_inline_popups.h"

namespace ui::main_window_test {
namespace {

using S = InlineShape;

class StartedRoot : public MainWindowTest {
 protected:
  // Goes through the root's context, so it is for use while the root exists. The test that drops
  // the root takes its popup handle before doing so.
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  const PopupRecord* open(PopupId id) { return internals()->popups.find(id); }
  template <class P>
  P& shown(PopupId id) {
    const PopupRecord* r = open(id);
    EXPECT_NE(r, nullptr) << "popup " << id << " is not open";
    return r->component.as<P>();
  }
  // The popup must be open: the record is used without a check for null. The returned handle then
  // keeps the popup alive by itself, even after a close.
  InstanceHandle handle_of(PopupId id) { return open(id)->component; }
  static void press(const InstanceHandle& popup, CallbackField<void()>& clicked) {
    // The handler may close the popup that holds the callback being run. This copy of the handle
    // keeps the popup, and the callback field in it, alive until the call returns.
    const InstanceHandle held = popup;
    callbacks::invoke(clicked);
  }
  GlobalContext& globals() { return GlobalContext::of(w().self_ref.context); }
  void set_dark(bool dark) { window::set_scheme_value(internals(), dark ? 1 : 0); }
};

// Each builder through the callback field the init installed it in.
struct BuilderCase {
  const char* name;
  void (*trigger)(RootWindow&);
  // The root's field that receives the shown popup's id. Reading it after the trigger is how the
  // tests find the popup, since a callback returns nothing.
  PopupId RootWindow::*id;
  f32 width, height;
  // The header's length in bytes, as size() counts it, not in characters.
  u64 header_bytes;
  u32 header_item;  // the header part's text item
};
// Turns a callback field into a plain function that fits BuilderCase::trigger. Each field gives a
// function of its own, so the table can name it by address.
template <auto Field>
void fire(RootWindow& w) {
  callbacks::invoke(w.*Field);
}
// callback_21 takes a text, so it does not fit the template above and gets a function that
// supplies one.
void fire_message(RootWindow& w) { callbacks::invoke(w.callback_21, strings::from_slice("hello")); }

class EachBuilder : public StartedRoot, public ::testing::WithParamInterface<BuilderCase> {};

// Fires the callback twice. The first round checks the record, size, position and header; the
// second checks that the open popup is replaced and the id field updated.
TEST_P(EachBuilder, ShowsItsPopupOverTheRootAndKeepsItsId) {
  const BuilderCase& c = GetParam();
  RootWindow& r = make();
  c.trigger(r);
  const PopupId id = r.*c.id;
  ASSERT_NE(id, 0u);
  const PopupRecord* shown = open(id);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->placement_policy, 2u);
  EXPECT_FALSE(shown->flag);
  EXPECT_EQ(shown->owner.component.header(), root.header());
  EXPECT_EQ(shown->owner.index, r.self_ref.own_index);
  Cells15ImageRecord& item = kit::leading_item(shown->component.data());
  EXPECT_EQ(item.width.get(), c.width);
  EXPECT_EQ(item.height.get(), c.height);
  const f32 root_w = r.cells15_image_1.width.get(), root_h = r.cells15_image_1.height.get();
  // The popup is centred on the root. In a root 1000 wide, a popup of 360 would start at 500 - 180
  // = 320. The factor 0.5 makes the sum f64, and it is narrowed once, which the exact comparison
  // relies on.
  EXPECT_EQ(shown->position.x, static_cast<f32>(root_w * 0.5 - c.width * 0.5));
  EXPECT_EQ(shown->position.y, static_cast<f32>(root_h * 0.5 - c.height * 0.5));
  // The header part's text (item 3's first child) through the item query.
  CountedText header;
  // A copy of the handle, independent of the record, which goes away when the second trigger
  // closes this popup.
  const InstanceHandle popup = shown->component;
  ASSERT_TRUE(popup.operations()->item_string_property(popup.ref(), c.header_item, S::kStringKind, &header));
  EXPECT_EQ(header.size(), c.header_bytes);
  // Triggered again: the first is closed, the new one shown.
  c.trigger(r);
  EXPECT_NE(r.*c.id, id);
  EXPECT_EQ(open(id), nullptr);
  EXPECT_NE(open(r.*c.id), nullptr);
}
// InlinePopup12 differs from the others: its header text is item 9, and its height is 310 while no
// notice is set. The last test sets a notice and gets 360.
INSTANTIATE_TEST_SUITE_P(
    Root, EachBuilder,
    ::testing::Values(BuilderCase{"InlinePopup02", &fire<&RootWindow::callback_04>, &RootWindow::inline_popup02_id, 360, 210, 22, 8},
                      BuilderCase{"InlinePopup04", &fire<&RootWindow::callback_09>, &RootWindow::inline_popup04_id, 360, 210, 18, 8},
                      BuilderCase{"InlinePopup06", &fire<&RootWindow::callback_10>, &RootWindow::inline_popup06_id, 340, 200, 20, 8},
                      BuilderCase{"InlinePopup09", &fire<&RootWindow::callback_06>, &RootWindow::inline_popup09_id, 420, 210, 48, 8},
                      BuilderCase{"InlinePopup11", &fire<&RootWindow::callback_03>, &RootWindow::inline_popup11_id, 420, 210, 46, 8},
                      BuilderCase{"InlinePopup12", &fire<&RootWindow::callback_11>, &RootWindow::inline_popup12_id, 360, 310, 18, 9},
                      BuilderCase{"InlinePopup13", &fire_message, &RootWindow::inline_popup13_id, 420, 210,
                                  GlobalTexts::static_text(235).size(), 8}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
  i32 number;
  const char* text;
};
class RootNumber : public StartedRoot, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(RootNumber, InlinePopup02ShowsTheRootsNumber) {
  RootWindow& r = make();
  EXPECT_EQ(r.int_003.get(), 0) << "the init's value";
  // The number is set before the popup is built, and the message puts it between texts 115 and
  // 116.
  r.int_003.set(GetParam().number);
  callbacks::invoke(r.callback_04);
  InlinePopup02& p = shown<InlinePopup02>(r.inline_popup02_id);
  const std::string want = std::string(GlobalTexts::static_text(115)) + GetParam().text +
                           std::string(GlobalTexts::static_text(116));
  EXPECT_EQ(p.fields_4.text.get().view(), want);
}
// The lowest i32 is written as -2147483647 - 1 because 2147483648 by itself does not fit an i32.
// The cases cover zero and both ends of the range, sign included.
INSTANTIATE_TEST_SUITE_P(Numbers, RootNumber,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{2147483647, "2147483647"},
                                           NumberCase{-2147483647 - 1, "-2147483648"}));

TEST_F(StartedRoot, WithTheRootGoneTheMessageShowsZeroAndTheButtonsCloseNothing) {
  RootWindow& r = make();
  r.int_003.set(77);
  callbacks::invoke(r.callback_04);
  // Taken while the root still exists; after the reset this handle is the only way left to reach
  // the popup.
  InstanceHandle popup = handle_of(r.inline_popup02_id);
  InlinePopup02& p = popup.as<InlinePopup02>();
  // Makes sure that the message did show the root's number at first, so the zero read later is a
  // real change and not the text it was built with.
  EXPECT_NE(p.fields_4.text.get().view().find("77"), std::string_view::npos);
  root.reset();  // the window goes with the root; the popup lives on in our handle
  const std::string want =
      std::string(GlobalTexts::static_text(115)) + "0" + std::string(GlobalTexts::static_text(116));
  // The text is derived on reading. With the root gone there is no number to read, and 0 takes its
  // place in the same sentence.
  EXPECT_EQ(p.fields_4.text.get().view(), want);
  // There is no root left to close the popup through, so the press has only to return.
  press(popup, p.fields_6.clicked);
}

TEST_F(StartedRoot, InlinePopup02And11CloseTheTimerPopupAndRunTheFirstTimer) {
  RootWindow& r = make();
  // The two builders must treat the timer popup alike, so the same steps run for each of them.
  for (void (*trigger)(RootWindow&) : {&fire<&RootWindow::callback_04>, &fire<&RootWindow::callback_03>}) {
    // A shown popup standing in for the timer popup, its id in the timer popup's field.
    callbacks::invoke(r.callback_09);
    // Moves the id out of InlinePopup04's field, leaving 0 there. The popup now counts only as the
    // timer popup, and the next round can open another InlinePopup04 without closing this one
    // through its old field.
    r.popup17_id = std::exchange(r.inline_popup04_id, 0);
    const PopupId timer_popup = r.popup17_id;
    // Cleared in each round, because the first trigger leaves it true and the second would then
    // pass without doing anything.
    r.timer_1_running.set(false);
    trigger(r);
    EXPECT_EQ(r.popup17_id, 0u);
    EXPECT_EQ(open(timer_popup), nullptr);
    EXPECT_TRUE(r.timer_1_running.get());
  }
}

TEST_F(StartedRoot, FacesAndSchemeColoursOverTheRootsWindow) {
  RootWindow& r = make();
  callbacks::invoke(r.callback_09);
  InlinePopup04& p = shown<InlinePopup04>(r.inline_popup04_id);
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark);
    set_dark(dark);
    EXPECT_EQ(kit_test::argb_of(p.fields_3.background.get()), dark ? S::kPanelDark : S::kPanelLight);
    EXPECT_EQ(kit_test::argb_of(p.fields_4.color.get()), dark ? S::kTextDark : S::kTextLight);
    EXPECT_EQ(kit_test::argb_of(p.fields_5.border_color.get()), dark ? S::kEdgeDark : S::kEdgeLight);
  }
  // Read after the loop, which ends on the light scheme; the scheme does not change again, so this
  // stays the base for all four cases below.
  const Paint base = kit::scheme_brushes(p.self_ref).paint_004.get();
  struct FaceCase {
    bool pressed, hovered;
    f32 factor;  // NaN: the base
  };
  // Pressed wins over hovered: with both set the face takes the press factor, as with pressed
  // alone. With neither it shows the base paint itself, not a gradient made from it.
  for (const FaceCase& c : {FaceCase{false, false, NAN}, FaceCase{true, false, S::kPressFactor},
                            FaceCase{false, true, S::kHoverFactor}, FaceCase{true, true, S::kPressFactor}}) {
    SCOPED_TRACE(testing::Message() << c.pressed << c.hovered);
    p.fields_6.pressed.set(c.pressed);
    p.fields_6.hovered.set(c.hovered);
    (void)p.fields_5.background.get();
    // The face is animated. The read just before lets it take up the new target at the current
    // time, and the second that follows gives the move time to finish before the comparison.
    platform::clock::advance_ms(1000);
    // NaN is not equal to itself, so the case without a factor has to be found with isnan.
    const Paint want = std::isnan(c.factor) ? base : brushes::make_gradient(base, c.factor);
    EXPECT_EQ(kit_test::argb_of(p.fields_5.background.get()), kit_test::argb_of(want));
  }
}

// The red channel of an animated colour at each millisecond after its target changed from black
// to white, until it shows white (at most kLongest ms).
struct Timing {
  // Bounds the sampling and also serves as the settling time before it, so an animation has to
  // finish within it to be measured.
  static constexpr u32 kLongest = 2000;
  std::vector<u32> red;  // element k: k + 1 ms after the start
  // The last millisecond still at black (the delay) and the first at white (delay + duration).
  u32 still() const {
    // Element k stands for millisecond k + 1, so the number of leading zeros is itself the last
    // black millisecond. Samples of 0, 0, 5 give 2. A movement too small to change the 8-bit
    // channel still counts as black.
    u32 k = 0;
    while (k < red.size() && red[k] == 0) ++k;
    return k;
  }
  u32 done() const {
    // Samples of 0, 0, 128, 255 give 4. A result of 0 means that white was never reached, which no
    // real sample can give since the first is millisecond 1.
    for (u32 k = 0; k < red.size(); ++k)
      if (red[k] == 255) return k + 1;
    return 0;
  }
};

// A face follows the scheme's fourth paint while its button is neither pressed nor hovered; the
// box fill of the last page too while its touch item is idle.
Paint scheme_paint_4_of(InstanceHandle root) {
  // A free function taking the root's instance, because the animation installed below is given its
  // address as the source of the target colour.
  return names::scheme_paint_4(GlobalContext::of(root.as<RootWindow>().self_ref.context)).get();
}

// All seven popups are opened together and driven by one change of the shared base paint. Their
// colours are sampled each millisecond, and every curve is compared with the first one.
TEST_F(StartedRoot, EveryButtonFaceAndTheBoxFillMoveLinearlyOnOneTimingOfTheirOwn) {
  RootWindow& r = make();
  callbacks::invoke(r.callback_04);
  callbacks::invoke(r.callback_09);
  callbacks::invoke(r.callback_10);
  callbacks::invoke(r.callback_06);
  callbacks::invoke(r.callback_03);
  callbacks::invoke(r.callback_11);
  fire_message(r);
  InlinePopup11& eleven = shown<InlinePopup11>(r.inline_popup11_id);
  struct Site {
    const char* name;
    // A reference to the live cell, since the colour must be read again at every tick; a copied
    // paint would not move.
    PropertyCell<Paint>& cell;
  };
  const Site sites[] = {
      {"InlinePopup02", shown<InlinePopup02>(r.inline_popup02_id).fields_5.background},
      {"InlinePopup04", shown<InlinePopup04>(r.inline_popup04_id).fields_5.background},
      {"InlinePopup06", shown<InlinePopup06>(r.inline_popup06_id).fields_5.background},
      {"InlinePopup09", shown<InlinePopup09>(r.inline_popup09_id).fields_5.background},
      {"InlinePopup11 first button", eleven.button1_frame.background},
      {"InlinePopup11 second button", eleven.button2_frame.background},
      {"InlinePopup12", shown<InlinePopup12>(r.inline_popup12_id).button_frame.background},
      {"InlinePopup13", shown<InlinePopup13>(r.inline_popup13_id).fields_5.background},
      {"the last page's box", names::box_background(r.section_d)},
  };
  // The same colour through the record every animation of the second kind carries.
  PropertyCell<Paint> reference;
  kit::Install(root).animate(reference, &scheme_paint_4_of, &SharedBinding::const_record_02);

  PropertyCell<Paint>& base = names::scheme_paint_4(globals());
  std::vector<PropertyCell<Paint>*> cells;
  for (const Site& s : sites) cells.push_back(&s.cell);
  // Appended last, so indices into cells match those of sites and the reference is the last
  // element of seen.
  cells.push_back(&reference);
  base.set(kit::solid(0xFF000000));
  // Reads each cell once so that it takes up black as its target before the clock moves on. The
  // assertion after the wait is fatal because the measurements only make sense from a settled
  // black.
  for (PropertyCell<Paint>* c : cells) (void)c->get();
  platform::clock::advance_ms(Timing::kLongest);
  for (PropertyCell<Paint>* c : cells) ASSERT_EQ(kit_test::argb_of(c->get()), 0xFF000000u);
  base.set(kit::solid(0xFFFFFFFF));
  // This read at an unchanged clock also starts the move in every cell at the same moment, so that
  // millisecond 1 means the same for all of them.
  for (PropertyCell<Paint>* c : cells) EXPECT_EQ(kit_test::argb_of(c->get()), 0xFF000000u) << "starts where it stood";
  std::vector<Timing> seen(cells.size());
  for (u32 ms = 0; ms < Timing::kLongest; ++ms) {
    platform::clock::advance_ms(1);
    // Bits 16 to 23 of the ARGB value are red. As the colour runs from black to white, this one
    // channel shows the whole progress.
    for (u64 i = 0; i < cells.size(); ++i) seen[i].red.push_back((kit_test::argb_of(cells[i]->get()) >> 16) & 0xFF);
  }

  const Timing& first = seen[0];
  const u32 start = first.still();
  const u32 end = first.done();
  // Also fails when white was never reached, since done() is then 0, and keeps the divisor of the
  // line below from being zero.
  ASSERT_GT(end, start + 1) << "the face moves over more than a millisecond";
  // Linear: the channel at each millisecond is the straight line from the start to the end.
  for (u32 k = start; k < end; ++k) {
    // With a start of 100 and an end of 300, millisecond 200 (k = 199) should show 255 * 100 / 200
    // = 127.5. The tolerance of 2 takes up the rounding of the channel and of the start to whole
    // steps.
    const f64 line = 255.0 * (k + 1 - start) / (end - start);
    EXPECT_NEAR(first.red[k], line, 2.0) << "at " << k + 1 << " ms";
  }
  // Begins at 1 because site 0 is the yardstick, and ends at the size of sites, which leaves out
  // the reference cell with its different record.
  for (u64 i = 1; i < std::size(sites); ++i) {
    SCOPED_TRACE(sites[i].name);
    EXPECT_EQ(seen[i].still(), start) << "the delay";
    EXPECT_EQ(seen[i].done(), end) << "the duration";
    EXPECT_EQ(seen[i].red, first.red) << "one timing and one curve at every site";
  }
  const Timing& other = seen.back();
  // Has to hold for the next line to mean anything: without a finish the unsigned difference would
  // wrap round to a huge number and pass as different.
  EXPECT_GT(other.done(), 0u);
  EXPECT_NE(other.done() - other.still(), end - start) << "a duration of its own, not the other records'";
}

TEST_F(StartedRoot, EachButtonClosesItsPopupAndInlinePopup11NotifiesGlobal02) {
  RootWindow& r = make();
  // Static so that the handler below can write to it: a lambda turned into a plain function
  // pointer cannot capture a local. It keeps its value between repeated runs, hence the clear.
  static std::string handed;
  handed.clear();
  Global02& g = *globals().global02;
  g.cell<8>().set(strings::from_slice("from the root"));
  callbacks::set_plain_handler(g.callback<3>(), +[](const CountedText& t) { handed = std::string(t.view()); });
  callbacks::invoke(r.callback_03);
  const PopupId eleven = r.inline_popup11_id;
  // The second button does two things: it closes the popup, and it hands the text in cell 8 of
  // Global02 to that object's callback 3.
  press(handle_of(eleven), shown<InlinePopup11>(eleven).button2_touch.clicked);
  EXPECT_EQ(r.inline_popup11_id, 0u);
  EXPECT_EQ(open(eleven), nullptr);
  EXPECT_EQ(handed, "from the root");

  callbacks::invoke(r.callback_21, strings::from_slice(InlinePopup13Data::kMessages[0].key));
  InlinePopup13& m = shown<InlinePopup13>(r.inline_popup13_id);
  // A known key is replaced on screen by its display text, in green, while text_001 of the root
  // keeps the key itself.
  EXPECT_EQ(m.fields_4.text.get().view(), GlobalTexts::static_text(InlinePopup13Data::kMessages[0].display_text));
  EXPECT_EQ(kit_test::argb_of(m.fields_4.color.get()), S::kGreen);
  EXPECT_EQ(r.text_001.get().view(), InlinePopup13Data::kMessages[0].key);
  // Saved before the press, so that the popup can still be looked up by its old id afterwards.
  const PopupId thirteen = r.inline_popup13_id;
  press(handle_of(thirteen), m.fields_6.clicked);
  EXPECT_EQ(open(thirteen), nullptr);

  // Set before the popup is built. The notice makes it 50 higher, 360 in place of the 310 in the
  // table of builders.
  globals().global06->cell<14>().set(strings::from_slice("a notice"));
  callbacks::invoke(r.callback_11);
  InlinePopup12& twelve = shown<InlinePopup12>(r.inline_popup12_id);
  EXPECT_EQ(twelve.root_item.height.get(), 360.0f);
  (void)twelve.layout_cache.get();
  const InstanceHandle notice = conditional::get_instance(&twelve.notice_if, 0);
  ASSERT_TRUE(notice);
  // 332 is the popup's width of 360 less 28.
  EXPECT_EQ(notice.as<IfPart59>().item.width.get(), 332.0f);
  const PopupId id12 = r.inline_popup12_id;
  press(handle_of(id12), twelve.button_touch.clicked);
  EXPECT_EQ(open(id12), nullptr);
}

}  // namespace
}  // namespace ui::main_window_test
