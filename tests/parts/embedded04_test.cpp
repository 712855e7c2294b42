// Embedded04, the text field: the buttons' conditions, the visual state and its colours in both
// colour sets, the placeholder, the cursor's scrolling, the forwarding handlers, the row layout,
// the item queries, the two buttons' handlers, the changes that do not come from typing,
// activation and the drop.
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/window/metrics.h"
#include "tests/parts/field_host.h"
#include "tests/support/stops.h"

namespace ui::kit_test {
namespace {


// A counted handle of an instance a slot holds, kept past the slot's own count.
InstanceHandle hold(InstanceHeader* h) {
  // The count is raised first and the handle then takes that count over, so resetting the handle
  // gives back exactly what was added here. The header must not be null, as it is written to at
  // once.
  handles::atomic_add(h->strong, 1);
  return InstanceHandle::adopt(h);
}

// Gives each test a fresh host with one field in it. The helpers return references into the host's
// record or into a slot's instance, so they must not be used once the host is reset or the slot is
// emptied.
class FieldTest : public FieldFixture {
 protected:
  // The base runs first because the host is made from the fixture's context.
  void SetUp() override {
    FieldFixture::SetUp();
    host = FieldHost::make(context);
  }
  // The reverse order of SetUp: the host goes while the fixture it was made from still stands.
  // Resetting here is also fine after a test that has already reset the host itself.
  void TearDown() override {
    host.reset();
    FieldFixture::TearDown();
  }
  Embedded04& field() { return host.as<FieldHost>().field; }
  InputLinePart& line() { return field().input_line; }
  TextInputRecord& input() { return line().text_input; }
  // Writes the text cell directly, which raises no edited callback; tests that want the report
  // invoke the callback themselves.
  void type(std::string_view text) { kit::set(input().text, strings::from_slice(text)); }
  // Sets the text input's own flag only. The window's focus is separate and stays empty until
  // something asks the window for it, as the clear button does.
  void focus(bool on) { kit::set(input().has_focus, on); }
  // Instances of the clear (local 0) and reveal (local 1) slots after a refresh.
  u64 shown(u32 local) { return host.operations()->dynamic_span(host.ref(), local).end; }
  // Needs a filled slot: the instance pointer is null while the button is not there, so shown(0)
  // must have answered 1 first.
  IfPart05& clear_button() { return *static_cast<IfPart05*>(handles::data_of(field().clear_slot.instance)); }
  IfPart06& reveal_button() { return *static_cast<IfPart06*>(handles::data_of(field().reveal_slot.instance)); }

  InstanceHandle host;
};

// --- Conditions of the two buttons ------------------------------------------------------------

struct ButtonCase {
  const char* name;
  const char* text;
  // 1 is the type that conceals the text and can offer the reveal button; 0 and 2 can offer the
  // clear button.
  i32 input_type;
  bool enabled, read_only, focused;
  bool clear, reveal;
};

class FieldButtons : public FieldTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(FieldButtons, ShowByTextTypeFlagsAndFocus) {
  const ButtonCase& c = GetParam();
  type(c.text);
  kit::set(line().input_type, c.input_type);
  // The flags are written only when a case departs from the defaults, so the other cases also test
  // what init leaves in place.
  if (!c.enabled) kit::set(input().enabled, false);
  if (c.read_only) kit::set(input().read_only, true);
  focus(c.focused);
  EXPECT_EQ(shown(0), c.clear ? 1u : 0u);
  EXPECT_EQ(shown(1), c.reveal ? 1u : 0u);
}

// Both buttons need text and focus, and the type picks which one may show. The clear button also
// needs an enabled, writable field. The reveal button does not depend on enabled, since it changes
// how the text is displayed and not the text.
INSTANTIATE_TEST_SUITE_P(
    Field, FieldButtons,
    ::testing::Values(
        // name, text, input type, enabled, read only, focused, clear, reveal
        ButtonCase{"plain_text_focused_clears", "abc", 0, true, false, true, true, false},
        ButtonCase{"type_2_clears_too", "abc", 2, true, false, true, true, false},
        ButtonCase{"concealed_text_reveals", "abc", 1, true, false, true, false, true},
        ButtonCase{"empty_text_shows_neither", "", 0, true, false, true, false, false},
        ButtonCase{"empty_concealed_shows_neither", "", 1, true, false, true, false, false},
        ButtonCase{"unfocused_shows_neither", "abc", 0, true, false, false, false, false},
        ButtonCase{"unfocused_concealed_shows_neither", "abc", 1, true, false, false, false, false},
        ButtonCase{"disabled_does_not_clear", "abc", 0, false, false, true, false, false},
        ButtonCase{"read_only_does_not_clear", "abc", 0, true, true, true, false, false},
        ButtonCase{"disabled_concealed_still_reveals", "abc", 1, false, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldTest, ButtonsGoWhenTheirConditionFails) {
  type("abc");
  focus(true);
  ASSERT_EQ(shown(0), 1u);
  // Losing the focus does not empty the slot by itself; the span query that follows does.
  focus(false);
  EXPECT_EQ(shown(0), 0u) << "the next refresh drops the instance";
  EXPECT_EQ(field().clear_slot.instance, nullptr);
}

// The local dynamic indices are 0 and 1; any other index stops instead of aliasing a slot.
TEST_F(FieldTest, UnknownDynamicIndexStops) {
  Embedded04& f = field();
  InstanceWeak out;
  EXPECT_EQ(test_support::stop_kind_of([&] { Embedded04::dynamic_span(f, 2); }), StopKind::with_formatted_message);
  EXPECT_EQ(test_support::stop_kind_of([&] { Embedded04::dynamic_instance(f, 3, 0, &out); }), StopKind::with_formatted_message);
  RecordingVisitor v;
  EXPECT_EQ(test_support::stop_kind_of([&] { Embedded04::walk_dynamic(f, 2, 0, v.visitor()); }), StopKind::with_formatted_message);
  EXPECT_EQ(field().clear_slot.instance, nullptr) << "index 2 did not reach the clear slot";
}

// The out reference is replaced by row 0 of a filled slot; any other question leaves the
// reference it held as it was.
TEST_F(FieldTest, DynamicInstanceNamesRowZeroOfAFilledSlotAndKeepsTheOutReferenceOtherwise) {
  type("abc");
  focus(true);
  InstanceWeak out;
  Embedded04::dynamic_instance(field(), 0, 0, &out);
  EXPECT_EQ(out.header(), field().clear_slot.instance);
  // Kept so that the two questions below, which find no instance, can be seen to leave the
  // reference alone instead of clearing it.
  InstanceHeader* const clear = out.header();
  Embedded04::dynamic_instance(field(), 0, 1, &out);
  EXPECT_EQ(out.header(), clear) << "row 1 of a slot has no instance";
  Embedded04::dynamic_instance(field(), 1, 0, &out);
  EXPECT_EQ(out.header(), clear) << "the empty reveal slot";
}

// --- Visual state and colours -------------------------------------------------------------------

struct FieldColourCase {
  const char* name;
  bool enabled, focused, dark;
  // 0 at rest, 2 with focus, -1 when disabled.
  i32 state;
  // Expected colours as 0xAARRGGBB; an alpha of 00, as in the focus line without focus, means that
  // nothing is painted.
  u32 frame, focus_line, placeholder, text, selection;
};

class FieldColours : public FieldTest, public ::testing::WithParamInterface<FieldColourCase> {};

TEST_P(FieldColours, FollowStateAndScheme) {
  const FieldColourCase& c = GetParam();
  set_dark(c.dark);
  if (!c.enabled) kit::set(input().enabled, false);
  focus(c.focused);
  Embedded04& f = field();
  EXPECT_EQ(f.visual_state.get(), c.state);
  EXPECT_EQ(argb_of(f.frame_item.background.get()), c.frame);
  EXPECT_EQ(argb_of(f.focus_item.background.get()), c.focus_line);
  EXPECT_EQ(argb_of(line().placeholder_color.get()), c.placeholder);
  EXPECT_EQ(argb_of(line().text_color.get()), c.text);
  EXPECT_EQ(argb_of(input().color.get()), c.text) << "the text input paints in the text colour";
  EXPECT_EQ(input().selection_color.get().to_argb(), c.selection);
}

// The disabled_light case has the focus as well, yet expects state -1 and a transparent focus
// line: disabled is decided before focus. When disabled, the text takes the same colour as the
// placeholder.
INSTANTIATE_TEST_SUITE_P(
    Field, FieldColours,
    ::testing::Values(
        // name, enabled, focused, dark, state, frame, focus line, placeholder, text, selection
        FieldColourCase{"rest_light", true, false, false, 0, 0xB3FFFFFF, 0x00000000, 0x99000000, 0xE6000000, 0xFFFFFFFF},
        FieldColourCase{"rest_dark", true, false, true, 0, 0x0FFFFFFF, 0x00000000, 0xC9FFFFFF, 0xFFFFFFFF, 0xFF000000},
        FieldColourCase{"focused_light", true, true, false, 2, 0xFFFFFFFF, 0xFF005FB8, 0x99000000, 0xE6000000,
                        0xFFFFFFFF},
        FieldColourCase{"focused_dark", true, true, true, 2, 0xB31E1E1E, 0xFF005FB8, 0xC9FFFFFF, 0xFFFFFFFF, 0xFF000000},
        FieldColourCase{"disabled_light", false, true, false, -1, 0x4DF9F9F9, 0x00000000, 0x5E000000, 0x5E000000,
                        0xFFFFFFFF},
        FieldColourCase{"disabled_dark", false, false, true, -1, 0x0AFFFFFF, 0x00000000, 0x5EFFFFFF, 0x5EFFFFFF,
                        0x87FFFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldTest, TextSizeFollowsTheWindowsTextSize) {
  ASSERT_TRUE(window::set_text_size(window->internals(), 17.0f));
  // The product is formed in double and narrowed once, so the exact comparison holds only if the
  // field computes it the same way.
  EXPECT_EQ(input().font_size.get(), static_cast<f32>(17.0 * Embedded04::kTextSizeFactor));
  // The placeholder stands where the typed text will be, so both must have one size.
  EXPECT_EQ(line().placeholder_item.font_size.get(), input().font_size.get());
  ASSERT_TRUE(window::set_text_size(window->internals(), 11.0f));
  EXPECT_EQ(input().font_size.get(), static_cast<f32>(11.0 * Embedded04::kTextSizeFactor));
}

TEST_F(FieldTest, DisabledStateDoesNotReadTheFocus) {
  kit::set(input().enabled, false);
  // This read evaluates the binding and records what it depends on. Without it the binding would
  // not be clean, and the check for dirty after the focus change would prove nothing.
  field().visual_state.get();
  focus(true);
  EXPECT_EQ(field().visual_state.binding()->dirty, 0) << "the focus is not a dependency while disabled";
}

TEST_F(FieldTest, FrameGradientEndsInTheSchemesColour) {
  for (const bool dark : {false, true}) {
    set_dark(dark);
    const Paint g = field().frame_item.border_color.get();
    const auto stops = brushes::colour_stops(g);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[2].color.to_argb(), dark ? 0x8AFFFFFFu : 0x73000000u);
    EXPECT_EQ(stops[2].position, 1.0f);
    EXPECT_EQ(brushes::gradient_angle(g), Embedded04::kGradientAngle);
  }
}

// --- Placeholder, input type, scrolling ---------------------------------------------------------

struct PlaceholderCase {
  const char* name;
  const char* text;
  // Text still being composed by an input method. It is not part of the text cell yet, but it
  // already takes the placeholder's room.
  const char* preedit;
  const char* shown;
};

class FieldPlaceholder : public FieldTest, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(FieldPlaceholder, ShowsOnlyWhileNothingIsTyped) {
  const PlaceholderCase& c = GetParam();
  kit::set(line().placeholder_text, strings::from_slice("Name"));
  type(c.text);
  kit::set(input().preedit, strings::from_slice(c.preedit));
  EXPECT_EQ(line().placeholder_item.text.get().view(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Field, FieldPlaceholder,
                         ::testing::Values(PlaceholderCase{"empty_field", "", "", "Name"},
                                           PlaceholderCase{"typed_text_hides_it", "a", "", ""},
                                           PlaceholderCase{"composed_text_hides_it", "", "x", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldTest, RevealedTextIsPlainInputWhateverTheType) {
  kit::set(line().input_type, 1);
  EXPECT_EQ(input().input_type.get(), 1);
  kit::set(line().reveal_text, true);
  // Besides checking the value, this read records the new dependencies: once the text is revealed,
  // the type is no longer one of them, so the change to 2 must leave the binding clean.
  EXPECT_EQ(input().input_type.get(), 0);
  kit::set(line().input_type, 2);
  EXPECT_EQ(input().input_type.binding()->dirty, 0) << "the type is not read while revealed";
}

struct CursorCase {
  const char* name;
  f32 offset;  // scroll_offset before the move
  f32 x;
  f32 want;    // scroll_offset after
};

class FieldCursor : public FieldTest, public ::testing::WithParamInterface<CursorCase> {};

// With the margin 24, a visible width of 100 and the edge slack Kd = 1: a cursor left of the
// margin comes to the margin, one right of 100 - 24 + 1 comes to that line.
TEST_P(FieldCursor, KeepsTheCursorInView) {
  const CursorCase& c = GetParam();
  kit::set(line().visible_width, 100.0f);
  kit::set(line().scroll_offset, c.offset);
  // The y of 999 is far outside the field to show that only x matters: the line scrolls sideways
  // and not up or down.
  callbacks::invoke(input().cursor_moved, EventPoint{c.x, 999});
  EXPECT_EQ(line().scroll_offset.get(), c.want);
  // The raw offset may go above 0, as 14 does in the first case; the clamped one is what must stay
  // at or below 0.
  EXPECT_LE(line().clamped_offset.get(), 0.0f);
}

// The cursor is seen at x + offset. 10 + 0 is left of 24, so the offset becomes 24 - 10 = 14. 90
// is right of 77, giving 77 - 90 = -13. With -20 and x 30 the cursor is at 10, giving 24 - 30 =
// -6, while x 60 is at 40 and needs no move.
INSTANTIATE_TEST_SUITE_P(Field, FieldCursor,
                         ::testing::Values(CursorCase{"left_of_margin", 0, 10, 14},
                                           CursorCase{"in_between", 0, 50, 0},
                                           CursorCase{"at_far_line_stays", 0, 77, 0},
                                           CursorCase{"right_of_far_line", 0, 90, -13},
                                           CursorCase{"scrolled_left_of_margin", -20, 30, -6},
                                           CursorCase{"scrolled_in_between", -20, 60, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
  const char* name;
  f32 offset, visible, text_width, want;
};

class FieldClamp : public FieldTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(FieldClamp, OffsetStaysInTheScrollableRange) {
  const ClampCase& c = GetParam();
  kit::set(line().scroll_offset, c.offset);
  kit::set(line().visible_width, c.visible);
  kit::set(input().width, c.text_width);
  EXPECT_EQ(line().clamped_offset.get(), c.want);
}

// The lower limit for a text of 150 in 100 is 100 - 150 + 1 = -49, where -80 stops. A NaN offset
// drops out of the comparison and leaves that limit. For a text of 50 the same sum is 51, which is
// cut to 0, so nothing scrolls.
INSTANTIATE_TEST_SUITE_P(Field, FieldClamp,
                         ::testing::Values(ClampCase{"positive_offset_gives_0", 14, 100, 150, 0},
                                           ClampCase{"inside_range", -13, 100, 150, -13},
                                           ClampCase{"past_the_end_stops_at_it", -80, 100, 150, -49},
                                           ClampCase{"nan_offset_is_ignored", NAN, 100, 150, -49},
                                           ClampCase{"short_text_does_not_scroll", -5, 100, 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Forwarding handlers ----------------------------------------------------------------------

struct Seen {
  static inline std::vector<std::string> texts;
  // What the key handler returns. A test sets it to a value other than 0 to tell a forwarded
  // answer from the one given without a handler.
  static inline u32 key_answer = 0;
  static void text(const CountedText& t) { texts.emplace_back(t.view()); }
  static u32 key(const KeyEvent& e) {
    texts.emplace_back(e.text.view());
    return key_answer;
  }
};

TEST_F(FieldTest, TextInputEventsReachTheLinesCallbacks) {
  Seen::texts.clear();
  callbacks::set_plain_handler(line().on_accepted, &Seen::text);
  callbacks::set_plain_handler(line().on_edited, &Seen::text);
  type("hi");
  // The text input's callbacks carry no argument here. The line's handlers have to read the
  // current text and pass it on, which is why both listeners hear "hi".
  callbacks::invoke(input().accepted);
  callbacks::invoke(input().edited);
  EXPECT_EQ(Seen::texts, (std::vector<std::string>{"hi", "hi"}));
}

TEST_F(FieldTest, KeyCallbacksAnswerTheirHandlerOrZero) {
  const KeyEvent key{strings::from_slice("k"), 0, 0};
  EXPECT_EQ(callbacks::invoke(input().key_pressed, key), 0u) << "no handler: 0";
  EXPECT_EQ(callbacks::invoke(input().key_released, key), 0u);
  Seen::texts.clear();
  Seen::key_answer = 1;
  callbacks::set_plain_handler(line().on_key_pressed, &Seen::key);
  EXPECT_EQ(callbacks::invoke(input().key_pressed, key), 1u);
  EXPECT_EQ(Seen::texts, (std::vector<std::string>{"k"}));
}

TEST_F(FieldTest, SetTextWithTheSameTextStillReportsTheEdit) {
  Seen::texts.clear();
  callbacks::set_plain_handler(line().on_edited, &Seen::text);
  type("same");
  // Evaluates the layout so that it starts clean; otherwise the dirty check below could not show
  // whether the set notified anyone.
  field().layout_cache.get();
  callbacks::invoke(field().set_text, strings::from_slice("same"));
  EXPECT_EQ(field().layout_cache.binding()->dirty, 0) << "an equal text notifies nothing";
  EXPECT_EQ(Seen::texts, (std::vector<std::string>{"same"}));
}

// A typed character reaches the cells that read the text, and through them the layout; the
// state and the colours, which never read it, stay clean.
TEST_F(FieldTest, TypingDirtiesOnlyWhatReadsTheText) {
  focus(true);
  type("a");
  Embedded04& f = field();
  std::vector<PropertyCell<Paint>*> colours = {&f.frame_item.background, &f.frame_item.border_color,
                                                &f.focus_item.background, &line().placeholder_color,
                                                &line().text_color, &input().color};
  // Every cell under test is read once before the text changes. A binding that was never evaluated
  // has recorded no dependencies, so its dirty flag would say nothing about what it reads.
  for (PropertyCell<Paint>* c : colours) c->get();
  f.visual_state.get();
  f.layout_cache.get();
  line().placeholder_item.text.get();
  type("ab");
  for (PropertyCell<Paint>* c : colours) EXPECT_EQ(c->binding()->dirty, 0);
  EXPECT_EQ(f.visual_state.binding()->dirty, 0);
  EXPECT_EQ(line().placeholder_item.text.binding()->dirty, 1) << "the placeholder rule reads the text";
  EXPECT_EQ(line().input_pref_width.binding()->dirty, 1) << "the text's width is measured again";
}

// --- Item queries -------------------------------------------------------------------------------

TEST_F(FieldTest, RectanglesOfTheFieldsItems) {
  ItemRect r;
  for (const u32 local : {0u, 3u, 4u, 10u}) {
    Embedded04::item_rect(&r, field(), local);
    EXPECT_EQ(r, (ItemRect{0, 0, 0, 0})) << local;
  }
  Embedded04::item_rect(&r, field(), 1);
  EXPECT_EQ(r, (ItemRect{0, 0, 200, 30}));
  Embedded04::item_rect(&r, field(), 2);
  // The layout's first two elements are the input line's position and width.
  EXPECT_EQ(r.x, kit::cache_at(field().layout_cache, 0));
  EXPECT_EQ(r.width, kit::cache_at(field().layout_cache, 1));
  EXPECT_EQ(r.width, line().visible_width.get());
  Embedded04::item_rect(&r, field(), 5);
  EXPECT_EQ(r, (ItemRect{0, 28, 200, 2})) << "the focus line along the bottom edge";
  // The text is made 400 wide so that -5 lies inside the scrollable range; with a shorter text the
  // clamp would bring the offset back to 0.
  kit::set(line().scroll_offset, -5.0f);
  kit::set(input().width, 400.0f);
  Embedded04::item_rect(&r, field(), 9);
  EXPECT_EQ(r, (ItemRect{-5, 0, 400, 30})) << "the text input scrolls";
  // Item 7 is the part that stays in place: it keeps x at 0 and the visible width while the text
  // input moves beneath it.
  Embedded04::item_rect(&r, field(), 7);
  EXPECT_EQ(r, (ItemRect{0, 0, line().visible_width.get(), 30}));
}

TEST_F(FieldTest, RootStringPropertiesAndTheTextAction) {
  // Filled beforehand, so that a query which answers false and still writes to the out value would
  // be noticed.
  CountedText out = strings::from_slice("kept");
  for (u32 kind = 0; kind < 20; ++kind) EXPECT_FALSE(Embedded04::string_property_02(field(), 1, kind, &out));
  EXPECT_EQ(out.view(), "kept");
  type("value");
  ASSERT_TRUE(Embedded04::string_property_02(field(), 0, 12, &out));
  EXPECT_EQ(out.view(), "value");
  ASSERT_TRUE(Embedded04::string_property_02(field(), 0, 9, &out));
  EXPECT_EQ(out.view(), "true");
  ASSERT_TRUE(Embedded04::string_property_02(field(), 0, 10, &out));
  EXPECT_EQ(out.view(), "false");

  Seen::texts.clear();
  callbacks::set_plain_handler(line().on_edited, &Seen::text);
  const ItemAction set{5, strings::from_slice("from action")};
  Embedded04::item_action(field(), 3, &set);
  // The action is meant for the field's root, local 0; sent to another item it must change neither
  // the text nor the log.
  EXPECT_EQ(input().text.get().view(), "value") << "local 3 does nothing";
  Embedded04::item_action(field(), 0, &set);
  EXPECT_EQ(input().text.get().view(), "from action");
  EXPECT_EQ(Seen::texts, (std::vector<std::string>{"from action"}));
}

// --- Row layout with the buttons --------------------------------------------------------------

TEST_F(FieldTest, ButtonsTakeTheirPlaceInTheRow) {
  const f32 alone = line().visible_width.get();
  type("abc");
  focus(true);
  // Reading the width runs the layout again, now with the clear button's condition true, so the
  // button's room is already taken off.
  const f32 with_button = line().visible_width.get();
  EXPECT_LT(with_button, alone) << "the clear button takes room from the input line";
  ASSERT_EQ(shown(0), 1u);
  IfPart05& clear = clear_button();
  const CountedArray<f32> cache = field().layout_cache.get();
  // The number of button instances varies, so their positions are found through an index stored in
  // the cache and not at a fixed element.
  EXPECT_EQ(clear.x.get(), layout::cache_jump(cache, 2, 0, 0)) << "entry 2 holds the index of its x";
  EXPECT_GT(clear.x.get(), line().visible_x.get());
  EXPECT_EQ(clear.icon.height.get(), 30.0f);
}

// --- The clear button -------------------------------------------------------------------------

TEST_F(FieldTest, ClearButtonEmptiesReportsAndFocusesTheTextInput) {
  Seen::texts.clear();
  callbacks::set_plain_handler(line().on_edited, &Seen::text);
  type("abc");
  focus(true);
  ASSERT_EQ(shown(0), 1u);
  // This reference is good only until the span is asked for again: the last check of this test
  // empties the slot.
  IfPart05& clear = clear_button();
  callbacks::invoke(clear.touch_area.clicked);
  EXPECT_EQ(input().text.get().view(), "");
  EXPECT_EQ(Seen::texts, (std::vector<std::string>{""}));
  const std::optional<ItemLocator> f = window->focus();
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->component.header(), host.header());
  EXPECT_EQ(f->index, 9u) << "the text input (the line's first child + 3), not a dynamic node";
  EXPECT_EQ(shown(0), 0u) << "an empty text drops the button";
}

TEST_F(FieldTest, ClearButtonOnAnEmptyTextNotifiesNothingButReportsAndFocuses) {
  type("abc");
  focus(true);
  ASSERT_EQ(shown(0), 1u);
  // The extra count keeps the button alive after its text is gone, so that its handler can run
  // against a field that is already empty.
  InstanceHandle held = hold(field().clear_slot.instance);
  type("");
  // Leaves the placeholder clean, so that setting an empty text over an empty one can be seen to
  // mark nothing.
  line().placeholder_item.text.get();
  Seen::texts.clear();
  callbacks::set_plain_handler(line().on_edited, &Seen::text);
  callbacks::invoke(held.as<IfPart05>().activated);
  EXPECT_EQ(line().placeholder_item.text.binding()->dirty, 0);
  EXPECT_EQ(Seen::texts, (std::vector<std::string>{""}));
  EXPECT_TRUE(window->focus().has_value());
  held.reset();
}

TEST_F(FieldTest, ButtonValuesFallBackWhenTheFieldIsGone) {
  type("abc");
  focus(true);
  ASSERT_EQ(shown(0), 1u);
  InstanceHandle clear = hold(field().clear_slot.instance);
  // The button outlives its field here. Its bindings cannot reach the parent any more and have to
  // answer with defaults instead of reading a dropped record.
  host.reset();
  IfPart05& c = clear.as<IfPart05>();
  EXPECT_EQ(c.x.get(), 0.0f);
  EXPECT_EQ(c.icon.height.get(), 0.0f);
  EXPECT_EQ(c.icon.colorize.get(), Paint());
  ItemRect r;
  IfPart05::item_rect(&r, clear.ref(), 0);
  EXPECT_EQ(r, (ItemRect{0, IfPart05::kIconRectY, IfPart05::kIconRectWidth, 0}));
  callbacks::invoke(c.activated);  // the clear sequence does nothing
  EXPECT_FALSE(window->focus().has_value());
  clear.reset();
}

// --- Changes that do not come from typing -----------------------------------------------------

// The set-value action and the clear button reach the owner as a typed edit followed by Enter
// would: the edit, then the accept, once each, whichever of the two the owner listens to.
enum class Change { set_value_action, clear_button };
// The listener decides what the following accept sees: rewrites changes the text from inside the
// edit report.
enum class EditListener { none, records, rewrites };  // rewrites: records, then sets "filtered"
struct ReportCase {
  const char* name;
  Change change;
  EditListener edits;
  bool accepts;
  // The full log in order, so a report that is doubled, missing or out of turn fails the case.
  std::vector<std::string> heard;
};
struct Heard {
  static inline std::vector<std::string> log;
  // The handlers are plain functions and cannot capture the field, so the test stores its address
  // here and clears it at the end, before the field goes.
  static inline Embedded04* field = nullptr;
  static void edit(const CountedText& t) { log.push_back("edit:" + std::string(t.view())); }
  static void edit_and_rewrite(const CountedText& t) {
    edit(t);
    // Writes the text cell and not set_text, so the rewrite raises no second edit report.
    kit::set(Embedded04::text_of(*field), strings::from_slice("filtered"));
  }
  static void accept(const CountedText& t) { log.push_back("accept:" + std::string(t.view())); }
};
// GoogleTest finds this by its name and prints the case's name with it; without it the struct
// would be dumped as raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
class FieldChange : public FieldTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(FieldChange, ReportsAsAnEditThenEnter) {
  const ReportCase& c = GetParam();
  Heard::log.clear();
  Heard::field = &field();
  // The clear button exists only with text and focus. The listeners are installed afterwards, so
  // the log starts with the click.
  if (c.change == Change::clear_button) {
    type("abc");
    focus(true);
    ASSERT_EQ(shown(0), 1u);
  }
  if (c.edits == EditListener::records) callbacks::set_plain_handler(line().on_edited, &Heard::edit);
  if (c.edits == EditListener::rewrites) callbacks::set_plain_handler(line().on_edited, &Heard::edit_and_rewrite);
  if (c.accepts) callbacks::set_plain_handler(line().on_accepted, &Heard::accept);
  switch (c.change) {
    // The braces give the action a scope of its own; without them the jump to the next label would
    // pass its initialisation, which C++ does not allow.
    case Change::set_value_action: {
      const ItemAction set{5, strings::from_slice("42")};
      Embedded04::item_action(field(), 0, &set);
      break;
    }
    case Change::clear_button: callbacks::invoke(clear_button().touch_area.clicked); break;
  }
  EXPECT_EQ(Heard::log, c.heard);
  Heard::field = nullptr;
}
// In the rewriting cases the edit is logged with the new text, then the handler stores "filtered",
// and the accept reports that: the text has to be read again between the two calls and not passed
// on from the first.
INSTANTIATE_TEST_SUITE_P(
    Field, FieldChange,
    ::testing::Values(
        ReportCase{"action_to_an_edit_listener", Change::set_value_action, EditListener::records, false, {"edit:42"}},
        ReportCase{"action_to_an_accept_listener", Change::set_value_action, EditListener::none, true, {"accept:42"}},
        ReportCase{"action_to_both_edit_first", Change::set_value_action, EditListener::records, true,
                   {"edit:42", "accept:42"}},
        ReportCase{"action_accepts_what_the_edit_left", Change::set_value_action, EditListener::rewrites, true,
                   {"edit:42", "accept:filtered"}},
        ReportCase{"clear_to_an_edit_listener", Change::clear_button, EditListener::records, false, {"edit:"}},
        ReportCase{"clear_to_an_accept_listener", Change::clear_button, EditListener::none, true, {"accept:"}},
        ReportCase{"clear_to_both_edit_first", Change::clear_button, EditListener::records, true, {"edit:", "accept:"}},
        ReportCase{"clear_accepts_what_the_edit_left", Change::clear_button, EditListener::rewrites, true,
                   {"edit:", "accept:filtered"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The reveal button ------------------------------------------------------------------------

TEST_F(FieldTest, RevealButtonTogglesTheFieldsFlagAndItsIcon) {
  kit::set(line().input_type, 1);
  type("secret");
  focus(true);
  ASSERT_EQ(shown(1), 1u);
  IfPart06& reveal = reveal_button();
  EXPECT_FALSE(reveal.state.get());
  const ImageSize off = images::placeholders::toggle_off_icon.natural;
  EXPECT_EQ(reveal.icon.width.get(), static_cast<f32>(off.width));
  // The line's type stays 1 and only the flag flips, so the button's own condition still holds and
  // the same instance takes the second click.
  callbacks::invoke(reveal.touch_area.clicked);
  EXPECT_TRUE(line().reveal_text.get()) << "the field sees the flip at once";
  EXPECT_EQ(input().input_type.get(), 0);
  EXPECT_TRUE(images::equal(reveal.icon.image.get(), reveal.image_on.get()));
  callbacks::invoke(reveal.touch_area.clicked);
  EXPECT_FALSE(line().reveal_text.get()) << "two touches leave the flag as it was";
  EXPECT_TRUE(images::equal(reveal.icon.image.get(), reveal.image_off.get()));
}

TEST_F(FieldTest, NewRevealButtonStartsWithTheFieldsFlag) {
  kit::set(line().input_type, 1);
  // Set before the button exists, so the button has to take its first state from the field and not
  // start at false.
  kit::set(line().reveal_text, true);
  type("secret");
  focus(true);
  ASSERT_EQ(shown(1), 1u);
  EXPECT_TRUE(reveal_button().state.get());
  LayoutConstraints h;
  IfPart06::layout_constraints(&h, InstanceRef{&tree::ops_of<IfPart06>, &reveal_button()}, 0);
  const ImageSize on = images::placeholders::toggle_on_icon.natural;
  // Minimum and maximum are both the image's natural width, which gives the button a fixed width
  // that the row cannot stretch or shrink.
  EXPECT_EQ(h.max, static_cast<f32>(on.width));
  EXPECT_EQ(h.min, static_cast<f32>(on.width));
}

// --- Activation and the record's life ---------------------------------------------------------

TEST_F(FieldTest, ActivationStartsTheWindowsWatchUntilTheDrop) {
  // The count is global, so the test compares with a baseline: one more after activation, and back
  // to the same number after the drop.
  const u64 before = self_handlers::live_count();
  Embedded04::activate(kit::part_handle(host, &field()));
  EXPECT_EQ(self_handlers::live_count(), before + 1);
  EXPECT_FALSE(line().runtime_slot.empty());
  host.reset();
  EXPECT_EQ(self_handlers::live_count(), before);
}

// One counted allocation for the host's record, then one block per holder and handler that the
// field's init installs, and nothing else: sets, marks and the indices allocate nothing.
TEST_F(FieldTest, CreatingAFieldAllocatesTheRecordAndOneBlockPerHolder) {
  constexpr u64 kRecord = 1;
  constexpr u64 kConditions = 2;        // table-form holders
  // The counts follow the field's init and come to 57 in all: 1 + 2 + 47 + 7. A binding or handler
  // added to init or removed from it needs the matching constant changed.
  constexpr u64 kClosureBindings = 47;  // 29 on the input line, 18 of the field's own
  constexpr u64 kHandlers = 7;          // six of the input line, set_text
  quiet_window();
  const memory::CounterScope scope;
  InstanceHandle other = FieldHost::make(context);
  EXPECT_EQ(scope.allocations_made(), kRecord + kConditions + kClosureBindings + kHandlers);
  other.reset();
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST_F(FieldTest, DropWithButtonsLeavesNothingBehind) {
  quiet_window();
  const memory::CounterScope scope;
  {
    InstanceHandle other = FieldHost::make(context);
    Embedded04& f = other.as<FieldHost>().field;
    kit::set(f.input_line.text_input.text, strings::from_slice("abc"));
    kit::set(f.input_line.text_input.has_focus, true);
    // Reading the layout is enough to fill the slots, because the row has to know which buttons
    // take part.
    f.layout_cache.get();
    EXPECT_NE(f.clear_slot.instance, nullptr);
    // Activated too, so that the drop must also release the window watch.
    Embedded04::activate(kit::part_handle(other, &f));
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui::kit_test

namespace ui::kit_test {
namespace {

// Bytes that are not UTF-8, and sizes that are not numbers, give finite layouts without reading
// past the text.
TEST_F(FieldTest, InvalidTextAndSizesGiveAConsistentLayout) {
  focus(true);
  // FF and FE never occur in UTF-8, and C3 opens a two-byte sequence that the text cuts off. The
  // literal is split because the letter a is a hex digit and would otherwise be read as part of
  // the escape before it.
  type(std::string_view("\xff\xfe" "a\xc3", 4));
  EXPECT_TRUE(std::isfinite(line().input_pref_width.get()));
  EXPECT_EQ(shown(0), 1u) << "any bytes are a text";
  // The clear button is in the row at this point, so the sizes go through the layout with a
  // dynamic part and not only the input line.
  for (const f32 w : {NAN, -50.0f, INFINITY}) {
    kit::set(field().width, w);
    const CountedArray<f32> cache = field().layout_cache.get();
    ASSERT_GE(cache.size(), 6u);
    for (u64 k = 0; k < cache.size(); ++k) EXPECT_TRUE(std::isfinite(cache[k])) << w << " element " << k;
    EXPECT_TRUE(std::isfinite(field().input_line.clamped_offset.get()));
    EXPECT_LE(field().input_line.clamped_offset.get(), 0.0f);
  }
}

}  // namespace
}  // namespace ui::kit_test
