// RepeatedRow12 and its label (IfPart25) and focus frame (IfPart26) in a shown Popup14: the mark
// from Global05's integer model, the toggle and its write-back, keys, the visual states and their
// colours, the placement in the popup's list, and the two conditional parts.
#include <cmath>

#include "platform/images/decode.h"
#include "tests/components/list_rows/popup14_fixture.h"
#include "tests/support/animated.h"
#include "ui/main_window/root_names.h"

namespace ui::popup14_test {
namespace {

using Row = RepeatedRow12;

// Calls the row's own handler directly, with no pointer event and no change to pressed or hovered,
// so refusing a click on a disabled row is up to the handler.
void click(Row& r) { callbacks::invoke(r.root.input.clicked); }
// Hands the text straight to the key handler and returns its answer, kEventUsed or kEventIgnored.
// The focus and the enabled flag of the key item are not consulted on the way.
u32 key(Row& r, const char* text) { return callbacks::invoke(r.root.key.key_event, KeyEvent{strings::from_slice(text)}); }
u32 argb(const Paint& p) { return p.color().to_argb(); }

// The on value is 1. Entry 5 shows that a nonzero value is not enough, and the fourth row that a
// missing entry counts as off.
TEST_F(Popup14Test, MarkShowsExactlyTheEntriesEqualToTheOnValue) {
  set_rows({"a", "b", "c", "d"});
  set_states({1, 0, 5});  // the fourth row has no entry
  open();
  const bool want[] = {true, false, false, false};
  for (u64 i = 0; i < 4; ++i) EXPECT_EQ(row(i).root.is_on.get(), want[i]) << i;
}

TEST_F(Popup14Test, WithoutAnIntegerModelEveryRowIsOffAndToggleWritesNothing) {
  set_rows({"a"});
  // The cell is emptied before the popup opens, so the row has no model from its first read on.
  // The last check reads the cell again to see that the click has put nothing in it.
  kit::set(g05().cell<10>(), RowSourceRc());
  open();
  Row& r = row(0);
  EXPECT_FALSE(r.root.is_on.get());
  click(r);
  EXPECT_TRUE(r.root.is_on.get()) << "the row's own mark changes";
  EXPECT_FALSE(g05().cell<10>().get());
}

TEST_F(Popup14Test, ToggleFlipsTheMarkAndWritesTheModelBack) {
  set_rows({"a", "b"});
  set_states({1, 0});
  open();
  // One click in each direction: row 0 goes from 1 to 0 and row 1 from 0 to 1, so {1, 0} becomes
  // {0, 1}.
  click(row(0));
  click(row(1));
  EXPECT_EQ(states(), (std::vector<i32>{0, 1}));
  EXPECT_FALSE(row(0).root.is_on.get());
  EXPECT_TRUE(row(1).root.is_on.get());
  click(row(1));
  EXPECT_EQ(states(), (std::vector<i32>{0, 0})) << "twice returns to 0";
  EXPECT_FALSE(row(1).root.is_on.get());
}

// A model that records every write it is given, in range or not, and has entries for its first
// rows only (the on value 1 at row 0, 0 after it).
struct Write {
  u64 row;
  i32 value;
  bool operator==(const Write&) const = default;
};
struct RecordingStates {
  using Row = i32;
  // Limits count_rows and read_row only; write_row takes any index.
  u64 rows = 1;
  // Borrowed from the test body, which must keep the vector alive for as long as rows may still be
  // clicked.
  std::vector<Write>* writes;
  u64 count_rows() const noexcept { return rows; }
  // Past the end it answers false and leaves the output as it was, which is how a row learns that
  // it has no entry.
  bool read_row(u64 row, i32* out) const noexcept {
    if (row >= rows) return false;
    *out = row == 0 ? 1 : 0;
    return true;
  }
  // Changes nothing that read_row returns: row 0 keeps reading 1 and the others 0, whatever has
  // been written.
  void write_row(u64 row, i32&& value) { writes->push_back({row, value}); }
  // Writes are announced to nobody, so a mark that changes after a click was changed by the row
  // itself.
  RowSourceTracker change_tracker() noexcept { return models::empty_tracker(); }
};

// The toggle hands every row's write to the model, rows past the model's end included: 0 for an
// entry that was on, the on value for any other entry and for a missing one.
TEST_F(Popup14Test, ToggleWritesEveryRowToTheModelThatDecides) {
  std::vector<Write> writes;
  set_rows({"a", "b", "c", "d"});
  // Two entries for four rows: row 0 reads 1 and gets 0 written, row 1 reads 0 and gets 1, and
  // rows 2 and 3 have no entry and get 1 as well.
  kit::set(g05().cell<10>(), RowSourceRc::make(RecordingStates{2, &writes}));
  open();
  for (u64 i : {0, 1, 2, 3}) click(row(i));
  EXPECT_EQ(writes, (std::vector<Write>{{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_TRUE(row(2).root.is_on.get()) << "the row's own mark turns on";
}

TEST_F(Popup14Test, KeysActivateTheRowAndOthersAreRefused) {
  set_rows({"a"});
  set_states({0});
  open();
  Row& r = row(0);
  // Space and newline each toggle once, taking the entry from 0 to 1 and back. The refused keys
  // after them must leave it at 0.
  EXPECT_EQ(key(r, " "), kEventUsed);
  EXPECT_TRUE(r.root.is_on.get());
  EXPECT_EQ(key(r, "\n"), kEventUsed);
  EXPECT_FALSE(r.root.is_on.get());
  EXPECT_EQ(key(r, "x"), kEventIgnored);
  EXPECT_EQ(key(r, ""), kEventIgnored);
  EXPECT_FALSE(r.root.is_on.get());
  EXPECT_EQ(states(), (std::vector<i32>{0}));
}

TEST_F(Popup14Test, DisabledRowIgnoresClicksAndKeysYetAcceptsTheKeys) {
  set_rows({"a"});
  set_states({0});
  open();
  Row& r = row(0);
  // Only the input side is set; the key item has to follow through the link between the two cells.
  kit::set(r.root.input.enabled, false);
  EXPECT_FALSE(r.root.key.enabled.get()) << "both sides of the link";
  click(r);
  // The key counts as used although nothing toggles, so the caller cannot tell from the answer
  // whether the mark has changed.
  EXPECT_EQ(key(r, " "), kEventUsed);
  // The third way into the toggle, after the click and the key, has to respect the disabled state
  // too.
  callbacks::invoke(r.root.activate);
  EXPECT_FALSE(r.root.is_on.get());
  EXPECT_EQ(states(), (std::vector<i32>{0}));
}

TEST_F(Popup14Test, ItemActionOnTheRootTogglesAndOtherActionsDoNothing) {
  set_rows({"a"});
  set_states({0});
  open();
  // The handle is held for the whole test because the operations below work on references borrowed
  // from it.
  const InstanceHandle h = row_handle(0);
  const ItemAction other{1, {}}, first{0, {}};
  // Each of the two refused calls differs from the accepted one in a single part: first the action
  // kind, then the item index.
  kit::ops_of<Row>.item_action(h.ref(), 0, &other);
  kit::ops_of<Row>.item_action(h.ref(), 1, &first);
  EXPECT_FALSE(row(0).root.is_on.get());
  kit::ops_of<Row>.item_action(h.ref(), 0, &first);
  EXPECT_TRUE(row(0).root.is_on.get());
  EXPECT_EQ(kit::ops_of<Row>.item_actions(h.ref(), 0), 1u);
}

// The five states by priority, and their colours in both sets (dark: the scheme flag set).
TEST_F(Popup14Test, StatesAndTheirColours) {
  struct Case {
    const char* name;
    // Inputs of the row. The disabled case also sets the other three and the pressed case also
    // sets hovered, so the expected state proves the priority and not just the single flag.
    bool enabled, pressed, hovered, on;
    i32 state;
    // Expected ARGB values, in pairs for the dark and the light set: the label is read from
    // state_color, the frame from box2's border, the mark from the image's colorize and the fill
    // from box1's background.
    u32 label_dark, label_light, frame_dark, frame_light, mark_dark, mark_light, fill_dark, fill_light;
  };
  // Differs from every other fill in the table, so finding it in the checked case shows that the
  // fill comes from the scheme's brush.
  constexpr u32 kBrush = 0xFF2196F3;
  const Case cases[] = {
      {"normal", true, false, false, false, 0, 0xFFFFFFFF, 0xE6000000, 0x99FFFFFF, 0x99000000, 0xFF000000, 0xFFFFFFFF,
       0x1A000000, 0x05000000},
      {"disabled", false, true, true, true, 1, 0x5EFFFFFF, 0x5E000000, 0x29FFFFFF, 0x38000000, 0x87FFFFFF, 0xFFFFFFFF,
       0x29FFFFFF, 0x38000000},
      {"pressed", true, true, true, false, 2, 0xFFFFFFFF, 0xE6000000, 0x29FFFFFF, 0x38000000, 0x80000000, 0xB3FFFFFF,
       0x12FFFFFF, 0x17000000},
      {"hovered", true, false, true, false, 3, 0xFFFFFFFF, 0xE6000000, 0x99FFFFFF, 0x99000000, 0xFF000000, 0xFFFFFFFF,
       0x0AFFFFFF, 0x0F000000},
      {"checked", true, false, false, true, 4, 0xFFFFFFFF, 0xE6000000, 0x99FFFFFF, 0x99000000, 0xFF000000, 0xFFFFFFFF,
       kBrush, kBrush},
  };
  set_rows({"a"});
  for (const Case& c : cases) {
    for (const bool dark : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (dark ? " dark" : " light"));
      // The model and the popup are set up again for each pass, so that the mark starts from the
      // case's own value.
      set_states({c.on ? 1 : 0});
      open();
      kit::SchemeBrushes b = kit::scheme_brushes(globals());
      kit::set(b.scheme_flag, dark);
      kit::set(b.paint_001, kit::solid(kBrush));
      Row& r = row(0);
      kit::set(r.root.input.enabled, c.enabled);
      kit::set(r.root.input.pressed, c.pressed);
      kit::set(r.root.input.hovered, c.hovered);
      platform::clock::advance_ms(10'000);  // any animation running has ended
      EXPECT_EQ(r.root.state_code.get(), c.state);
      (void)r.root.state_color.get();
      (void)r.root.box1.background.get();
      (void)r.root.image.colorize.get();
      // An animated colour starts to move when it is first read after a change. The reads above
      // start the animations and this step runs past their end, so the checks below see final
      // colours and not the first frame.
      platform::clock::advance_ms(10'000);
      EXPECT_EQ(r.root.state_color.get().to_argb(), dark ? c.label_dark : c.label_light);
      EXPECT_EQ(argb(r.root.box2.border_color.get()), dark ? c.frame_dark : c.frame_light);
      EXPECT_EQ(argb(r.root.image.colorize.get()), dark ? c.mark_dark : c.mark_light);
      EXPECT_EQ(argb(r.root.box1.background.get()), dark ? c.fill_dark : c.fill_light);
    }
  }
}

TEST_F(Popup14Test, PressedOrHoveredCheckedRowsFillWithABrushDerivedFromTheFirst) {
  set_rows({"a"});
  set_states({1});
  open();
  // A middle grey leaves room to go both lighter and darker. With three equal channels, comparing
  // red is enough.
  kit::set(kit::scheme_brushes(globals()).paint_001, kit::solid(0xFF808080));
  Row& r = row(0);
  kit::set(r.root.input.hovered, true);
  platform::clock::advance_ms(10'000);
  (void)r.root.box1.background.get();
  // The read above started the change towards the hovered fill; the clock has to pass its end
  // before the colour is taken.
  platform::clock::advance_ms(10'000);
  const Color hovered = r.root.box1.background.get().color();
  // Hovered stays set, so a darker result also shows that pressed takes precedence over it.
  kit::set(r.root.input.pressed, true);
  (void)r.root.box1.background.get();
  platform::clock::advance_ms(10'000);
  const Color pressed = r.root.box1.background.get().color();
  EXPECT_GT(hovered.red, 0x80) << "lighter";
  EXPECT_LT(pressed.red, 0x80) << "darker";
  EXPECT_EQ(pressed.alpha, 0xFF);
}

TEST_F(Popup14Test, RowsTakeTheirPlaceFromThePopupsList) {
  set_rows({"a", "b", "c"});
  set_states({});
  Popup14& p = open();
  Row& r = row(2);
  const CountedArray<f32> cache = p.list_layout_cache.get();
  // Element 0 holds the index where the rows' pairs of position and size begin. Row 2 lies two
  // pairs, thus four elements, further on: if element 0 held 2, its y would be element 6 and its
  // height element 7.
  const u64 at = layout::held_index(cache[0]) + 4;
  EXPECT_EQ(r.root.row_y.get(), cache[at]);
  EXPECT_EQ(r.root.row_height.get(), cache[at + 1]);
  EXPECT_GT(r.root.row_height.get(), 0.0f);
  // The row leaves 2 free on either side, hence the x of 2 and a width 4 below the viewport's.
  EXPECT_EQ(r.root.row_width.get(), p.viewport.viewport_width.get() - 4.0f);
  EXPECT_EQ(r.root.row_x.get(), 2.0f);
  const InstanceHandle h = row_handle(2);
  // The rectangle reported for the root item must agree with the cells it is built from.
  ItemRect root{};
  kit::ops_of<Row>.item_rect(&root, h.ref(), 0);
  EXPECT_EQ(root.x, 2.0f);
  EXPECT_EQ(root.y, r.root.row_y.get());
  EXPECT_EQ(root.width, r.root.row_width.get());
  EXPECT_EQ(root.height, r.root.row_height.get());
  EXPECT_EQ(kit::ops_of<Row>.row_index(h.ref()), 2u);
}

TEST_F(Popup14Test, RowWithThePopupGoneTakesTheFallbackGeometry) {
  set_rows({"a"});
  set_states({});
  Popup14& p = open();
  // Keeps the row alive once the popup has let go of it; without this handle the reference r would
  // dangle after the close.
  const InstanceHandle row_kept = row_handle(0);
  Row& r = row(0);
  Popup14::close_popup(p);
  ASSERT_FALSE(is_shown());
  // The viewport's width reads as 0 with the popup gone and the 4 is still subtracted: 0 - 4 = -4.
  // The result is not clamped.
  EXPECT_EQ(r.root.row_width.get(), -4.0f);
  EXPECT_EQ(r.root.row_y.get(), 0.0f);
  EXPECT_EQ(r.root.row_height.get(), 0.0f);
  ItemRect root{};
  kit::ops_of<Row>.item_rect(&root, row_kept.ref(), 0);
  EXPECT_EQ(root.width, -4.0f);
}

TEST_F(Popup14Test, AnEmptyTextHasNoLabelAndTheMarkAloneInTheRowBox) {
  set_rows({"", "label"});
  set_states({});
  open();
  const InstanceHandle empty = row_handle(0), full = row_handle(1);
  // Asking for the span brings the conditional part up to date. Its end is the number of
  // instances, so 0 means that no label exists.
  EXPECT_EQ(kit::ops_of<Row>.dynamic_span(empty.ref(), 0).end, 0u);
  EXPECT_EQ(kit::ops_of<Row>.dynamic_span(full.ref(), 0).end, 1u);
  // Without a label there is no spacing either, or the minimum would exceed the mark's size.
  EXPECT_EQ(row(0).root.layout_h.get().min, Row::kMarkSize) << "the mark alone";
  EXPECT_GT(row(1).root.layout_h.get().min, Row::kMarkSize + Row::kRowSpacing) << "the mark, spacing, the label";
  EXPECT_EQ(row(0).root.layout_cache.get().size(), 4u) << "the mark's pair and the label's empty group";
}

// A check row's label stands as far from its mark as the list page lays two of its rows apart.
TEST_F(Popup14Test, MarkAndLabelStandApartAsTheListPagesRows) {
  RootSectionC& page = w().section_c;
  names::page_height(page).set(2000.0f);
  const std::vector<ThreeStringRecord> entries(2);
  kit::set(globals().global02->cell<1>(),
           VecRowSource<ThreeStringRecord>::make(std::span<const ThreeStringRecord>(entries)));
  const CountedArray<f32> list = names::list(page).cache.get();  // the slots of the page's rows
  // The gap is measured between two rows, so both must exist before their slots are read.
  ASSERT_EQ(page.repeater_1.inner.entries.size(), 2u);
  // The start of the second row less the end of the first. With starts 0 and 44 and a first size
  // of 40 the gap would be 4.
  const f32 rows_apart = layout::jump_position(list, 0, 1, -1) -
                         (layout::jump_position(list, 0, 0, -1) + layout::jump_size(list, 0, 0, -1));

  set_rows({"label"});
  set_states({});
  open();
  const InstanceHandle h = row_handle(0);
  // Called for its effect: it creates the label that the next line fetches from the slot.
  kit::ops_of<Row>.dynamic_span(h.ref(), 0);
  const InstanceHandle label = conditional::get_instance(&row(0).root.label_slot, 0);
  ASSERT_TRUE(label);
  ItemRect mark{}, text{};
  kit::ops_of<Row>.item_rect(&mark, h.ref(), 4);  // the mark, beside the label in the row box
  kit::ops_of<IfPart25>.item_rect(&text, label.ref(), 0);
  // Guards the comparison below, which two gaps of 0 would also satisfy.
  EXPECT_GT(rows_apart, 0.0f);
  EXPECT_EQ(text.x - (mark.x + mark.width), rows_apart);
}

TEST_F(Popup14Test, LabelFollowsTheRowsTextAndColour) {
  set_rows({"first"});
  set_states({});
  open();
  Row& r = row(0);
  const InstanceHandle h = row_handle(0);
  ASSERT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 0).end, 1u);
  // A plain reference into the instance the slot owns. It is valid only until the label is
  // dropped, so nothing may read it after the empty text at the end.
  IfPart25& label = *static_cast<IfPart25*>(handles::data_of(r.root.label_slot.instance));
  EXPECT_EQ(label.text_item.text.get().view(), "first");
  EXPECT_EQ(label.text_item.font_weight.get(), 400);
  EXPECT_EQ(label.text_item.height.get(), r.root.row_height.get());
  kit::set(kit::scheme_brushes(globals()).scheme_flag, true);
  platform::clock::advance_ms(10'000);
  (void)r.root.state_color.get();
  // Runs out the fade that the read above has started, so that label and row are compared at rest.
  platform::clock::advance_ms(10'000);
  EXPECT_EQ(label.text_item.color.get().color(), r.root.state_color.get());
  EXPECT_EQ(label.text_item.color.get().color().to_argb(), 0xFFFFFFFFu);
  // A new text of the same row changes the label in place; an empty one drops it.
  Row::update_row(&r, 0, strings::from_slice("second"));
  // Read through the reference taken before the update, which works only because the instance has
  // been kept.
  EXPECT_EQ(label.text_item.text.get().view(), "second");
  Row::update_row(&r, 0, CountedText());
  EXPECT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 0).end, 0u);
}

// Disabling a row in the dark set fades its label's alpha from 0xFF to 0x5E on a linear curve
// of 150 ms, the one the model cursor's border and the animated list rows' text follow; the
// grey stays white all along.
TEST_F(Popup14Test, TheLabelFadesAlongTheCursorsCurve) {
  struct Sample {
    const char* name;
    u64 at_ms;  // after the change
    // An int, so that a failed comparison prints a number and not a character.
    int alpha;
  };
  // The alpha falls by 161, from 255 to 94, over 150 ms. At 37 ms that is 255 - 161 * 37 / 150 =
  // 215.3, thus 215; at 75 ms 174.5 rounds up to 175; at 112 ms 134.8 gives 135.
  const Sample samples[] = {{"quarter", 37, 215}, {"half", 75, 175}, {"three_quarters", 112, 135}, {"end", 150, 0x5E}};
  set_rows({"a"});
  set_states({0});
  open();
  kit::set(kit::scheme_brushes(globals()).scheme_flag, true);
  Row& r = row(0);
  platform::clock::advance_ms(10'000);
  ASSERT_EQ(r.root.state_color.get().to_argb(), 0xFFFFFFFFu);
  kit::set(r.root.input.enabled, false);
  // This read must come before the clock moves, since the sample times count from it.
  EXPECT_EQ(r.root.state_color.get().to_argb(), 0xFFFFFFFFu) << "the fade starts at this read";
  u64 now = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.name);
    // The clock moves by a difference while the samples hold times since the start, so the steps
    // are 37, 38, 37 and 38 ms.
    platform::clock::advance_ms(s.at_ms - now);
    now = s.at_ms;
    const Color c = r.root.state_color.get();
    EXPECT_EQ(int{c.alpha}, s.alpha);
    EXPECT_EQ(c.to_argb() & 0xFFFFFFu, 0xFFFFFFu);
  }
  // The curve's parameters must come from the shared record itself, not from another one with
  // equal values.
  EXPECT_EQ(testing_support::params_closure_of(r.root.state_color), &SharedBinding::const_record_03);
}

// A row box cache given by the test: installed as the cell's binding (the cell has no setter).
CountedArray<f32> g_cache;
// A plain function without captures serves as the binding, which is why the array it returns is
// kept in a global.
CountedArray<f32> given_cache(InstanceHandle) { return g_cache; }
// Binds again on every call, because assigning the global alone would tell no cell that the array
// has changed.
void give_cache(Row& r, const InstanceHandle& row, std::vector<f32> values) {
  g_cache = CountedArray<f32>::from_values(std::span<const f32>(values));
  kit::Install(row).bind(r.root.layout_cache, &given_cache);
}

// The label's width and x from the row box's cache, through the indices elements 3 and 2 hold.
TEST_F(Popup14Test, LabelGeometryReadsTheRowBoxCache) {
  struct Case {
    const char* name;
    std::vector<f32> cache;
    f32 width, x;
  };
  // In the first case element 3 holds 5, so the width is element 5, 200, and element 2 holds 4, so
  // x is element 4, 30. The 7 at element 0 shows up only when an index falls back to 0, and index
  // 9 lies beyond the six elements.
  const Case cases[] = {
      {"held indices", {0, 0, 4, 5, 30, 200}, 200, 30},
      {"negative index: element 0", {7, 0, 4, -1, 30, 200}, 7, 30},
      {"NaN index: element 0", {7, 0, 4, NAN, 30, 200}, 7, 30},
      {"past the end: the fallback", {0, 0, 4, 9, 30, 200}, kit::kCacheFallback, 30},
  };
  set_rows({"a"});
  set_states({});
  open();
  Row& r = row(0);
  const InstanceHandle h = row_handle(0);
  kit::ops_of<Row>.dynamic_span(h.ref(), 0);
  InstanceHandle label = conditional::get_instance(&r.root.label_slot, 0);
  ASSERT_TRUE(label);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    give_cache(r, h, c.cache);
    EXPECT_EQ(label.as<IfPart25>().text_item.width.get(), c.width);
    ItemRect out{};
    kit::ops_of<IfPart25>.item_rect(&out, label.ref(), 0);
    EXPECT_EQ(out.x, c.x);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_EQ(out.width, c.width);
    EXPECT_EQ(out.height, r.root.row_height.get());
  }
  // Here element 3 itself is missing. An index read from the cache may point outside it and yields
  // the fallback, but the element holding that index must exist.
  give_cache(r, h, {0, 0, 4});
  EXPECT_STOP(StopKind::index_out_of_bounds, label.as<IfPart25>().text_item.width.get());
  ItemRect out{};
  EXPECT_STOP(StopKind::index_out_of_bounds, kit::ops_of<IfPart25>.item_rect(&out, label.ref(), 0));
  // Releases the last array, which the global would otherwise keep beyond the end of the test.
  g_cache = CountedArray<f32>();
}

TEST_F(Popup14Test, LabelAnswersItsTextOnlyForItsTextKind) {
  set_rows({"a"});
  set_states({});
  open();
  const InstanceHandle h = row_handle(0);
  kit::ops_of<Row>.dynamic_span(h.ref(), 0);
  const InstanceHandle label = conditional::get_instance(&row(0).root.label_slot, 0);
  ASSERT_TRUE(label);
  // A known text in the output shows that a refused query leaves it untouched.
  CountedText out = strings::from_slice("kept");
  // The two refusals differ from the accepted query in one part each: the property kind here, the
  // item index in the next.
  EXPECT_FALSE(kit::ops_of<IfPart25>.item_string_property(label.ref(), 0, 11, &out));
  EXPECT_FALSE(kit::ops_of<IfPart25>.item_string_property(label.ref(), 1, 12, &out));
  EXPECT_EQ(out.view(), "kept");
  EXPECT_TRUE(kit::ops_of<IfPart25>.item_string_property(label.ref(), 0, 12, &out));
  EXPECT_EQ(out.view(), "a");
  EXPECT_EQ(kit::ops_of<IfPart25>.item_role(label.ref(), 0), 12u);
}

TEST_F(Popup14Test, FocusFrameWhileFocusedAndEnabledSizedByTheRow) {
  set_rows({"a"});
  set_states({});
  open();
  Row& r = row(0);
  const InstanceHandle h = row_handle(0);
  EXPECT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 1).end, 0u);
  // Focus is set on the key item directly, so the frame depends on this cell and the enabled flag
  // alone.
  kit::set(r.root.key.has_focus, true);
  ASSERT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 1).end, 1u);
  const InstanceHandle frame = conditional::get_instance(&r.root.focus_slot, 0);
  ItemRect outer{}, inner{}, none{};
  kit::ops_of<IfPart26>.item_rect(&outer, frame.ref(), 0);
  kit::ops_of<IfPart26>.item_rect(&inner, frame.ref(), 1);
  // The frame has items 0 and 1; a further index answers an empty rectangle.
  kit::ops_of<IfPart26>.item_rect(&none, frame.ref(), 2);
  EXPECT_EQ(outer.width, r.root.row_width.get());
  EXPECT_EQ(outer.height, r.root.row_height.get());
  EXPECT_EQ(inner.width, r.root.row_width.get() + IfPart26::kInnerDw);
  EXPECT_EQ(inner.x, IfPart26::kInnerX);
  EXPECT_EQ(none.width, 0.0f);
  EXPECT_EQ(frame.as<IfPart26>().frame.outer_ring_item.border_radius.get(), 4.0f);
  LayoutConstraints a{}, b{};
  // Neither orientation asks for a size of its own, in keeping with a frame that is sized by its
  // row.
  kit::ops_of<IfPart26>.layout_constraints(&a, frame.ref(), 0);
  kit::ops_of<IfPart26>.layout_constraints(&b, frame.ref(), 1);
  EXPECT_EQ(a, kit::kBaseConstraints);
  EXPECT_EQ(b, kit::kBaseConstraints);
  // The focus flag stays set, so it is the enabled flag alone that removes the frame.
  kit::set(r.root.input.enabled, false);
  EXPECT_EQ(kit::ops_of<Row>.dynamic_span(h.ref(), 1).end, 0u) << "a disabled row shows no focus frame";
}

TEST(RepeatedRow12Image, HeightKeepsTheRatioAndAnUndecodableImageGivesZero) {
  const u8 junk[] = {1, 2, 3};
  const ImageSize undecodable = images::natural_size(images::load_embedded(junk, sizeof junk, "svg"));
  EXPECT_EQ(undecodable.width, 0u);
  // A width of 0 cannot serve as a divisor, so the height is 0 for an image that could not be
  // decoded.
  EXPECT_EQ(RepeatedRow12::image_height_of(undecodable), 0.0f);
  EXPECT_EQ(RepeatedRow12::image_height_of({12, 12}), 12.0f);
  // The height is scaled to a drawn width of 12: 12 * 12 / 24 = 6.
  EXPECT_EQ(RepeatedRow12::image_height_of({24, 12}), 6.0f);
  EXPECT_FALSE(std::isnan(RepeatedRow12::image_height_of({0, 5})));
}

}  // namespace
}  // namespace ui::popup14_test
