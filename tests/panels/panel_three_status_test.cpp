// Panel three's status part (Embedded12) and its conditional parts, on a started main window:
// which elements exist for Global09's flags and texts, their texts, colours and geometry, the
// part's layout, item queries and handlers.
#include "tests/panels/fixture.h"

#include "platform/models/vec_row_source.h"

namespace ui::panels_test {
namespace {

// Looks at the cell's handle word and not through get(), so the question does not itself read the
// cell's value. The tests use it to tell a value that still follows its source from one whose
// binding a write has removed.
template <class T>
bool bound(const PropertyCell<T>& c) {
  return cell_word::attached_box(c.handle_word) != nullptr;
}
// Being constant is a mark in the handle word and is separate from having no binding: a cell that
// was simply set is neither bound nor constant, as the init test shows for the first selector's
// enabled cell.
template <class T>
bool constant(const PropertyCell<T>& c) {
  return runtime::is_marked_constant(&c.handle_word);
}
CountedText text(std::string_view s) { return strings::from_slice(s); }
// Copies the bytes out, so the result can be compared or joined with other text after the cell it
// came from has changed.
std::string str(const CountedText& t) { return std::string(t.view()); }

// The slots' dynamic indices in the part's list.
enum : u32 { k37, k38, k39, k40, k41, k42, k43, k44, k45, k46, k47 };

// Holds the short names the tests share. e() goes through the main window at each call, so a test
// that drops the window has to go on with instance handles alone.
class StatusPart : public PanelTest {
 protected:
  Embedded12& e() { return w().embedded16.embedded12; }
  Global06& g06() { return *globals().global06; }
  Global09& g09() { return *globals().global09; }
  // A conditional slot holds one instance or none, so its span ends at 1 or 0. The tests change a
  // flag and ask at once, which makes this query the point where the slot has to catch up with its
  // condition.
  bool shown(u32 d) { return kit::span_of_part(e(), d).end == 1; }
  ItemRect rect(u32 local) {
    ItemRect r{};
    Embedded12::item_rect(&r, e(), local);
    return r;
  }
  // Writes the four cells together, so no flag is left over from an earlier call in the same test.
  // Mode is cell 11, while a, b and c are cells 3, 7 and 8. For example, flags(true, true, false,
  // false) gives IfPart40 and IfPart42.
  void flags(bool mode, bool a, bool b, bool c) {
    kit::set(g09().cell<11>(), mode);
    kit::set(g09().cell<3>(), a);
    kit::set(g09().cell<7>(), b);
    kit::set(g09().cell<8>(), c);
  }
};

// --- Which elements exist -------------------------------------------------------------------------

struct FlagCase {
  // Becomes part of the test's name through the generator below, so it has to be unique in the
  // list and may hold letters, digits and underscores but no spaces.
  const char* name;
  bool mode, a, b, c;
  // The expected outcome for IfPart39 to IfPart43, in the order of their slots k39 to k43.
  bool i39, i40, i41, i42, i43;
};
class StatusFlags : public StatusPart, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(StatusFlags, Global09sFlagsDecideWhichStatusPartsExist) {
  const FlagCase& f = GetParam();
  // Traced for mode_b: b creates IfPart39 and rules out IfPart40, while IfPart41 needs mode
  // without a and c and so exists; IfPart42 and IfPart43 lack their flags. That gives true, false,
  // true, false, false.
  flags(f.mode, f.a, f.b, f.c);
  EXPECT_EQ(shown(k39), f.i39) << "IfPart39: state b";
  EXPECT_EQ(shown(k40), f.i40) << "IfPart40: mode, not state b";
  EXPECT_EQ(shown(k41), f.i41) << "IfPart41: mode, not a, not c";
  EXPECT_EQ(shown(k42), f.i42) << "IfPart42: state a";
  EXPECT_EQ(shown(k43), f.i43) << "IfPart43: state c";
  // Toggled back, every one of them goes again.
  flags(false, false, false, false);
  // Clearing the flags has to remove parts that exist by now, which a test of creation alone would
  // not notice.
  for (u32 d : {k39, k40, k41, k42, k43}) EXPECT_FALSE(shown(d)) << d;
}
// The last two cases differ in mode alone and still expect the same parts. IfPart39, IfPart42 and
// IfPart43 do not ask for mode, and with mode set b keeps IfPart40 away while a and c keep
// IfPart41 away.
INSTANTIATE_TEST_SUITE_P(
    Panels, StatusFlags,
    ::testing::Values(FlagCase{"none", false, false, false, false, false, false, false, false, false},
                      FlagCase{"mode_only", true, false, false, false, false, true, true, false, false},
                      FlagCase{"mode_b", true, false, true, false, true, false, true, false, false},
                      FlagCase{"mode_a", true, true, false, false, false, true, false, true, false},
                      FlagCase{"mode_c", true, false, false, true, false, true, false, false, true},
                      FlagCase{"all", true, true, true, true, true, false, false, true, true},
                      FlagCase{"flags_without_mode", false, true, true, true, true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusPart, TheNoticeAndTheSectionTitlesFollowTheirTexts) {
  EXPECT_FALSE(shown(k44)) << "the notice is empty at set-up";
  // The notice has no flag of its own: a text in cell 5 that is not empty is what creates it.
  kit::set(g09().cell<5>(), text("disk almost full"));
  EXPECT_TRUE(shown(k44));
  // The five titles exist while their body texts (GlobalTexts 241, 243, 239, 240, 244) are not empty.
  for (u32 d : {k37, k38, k45, k46, k47}) EXPECT_TRUE(shown(d)) << d;
  // Text 243 is the second in the list above and belongs to k38. Emptying it has to leave k37 in
  // place, since that title depends on text 241.
  kit::set(texts().text(243), CountedText());
  EXPECT_FALSE(shown(k38));
  EXPECT_TRUE(shown(k37));
  kit::set(texts().text(243), text("again"));
  EXPECT_TRUE(shown(k38)) << "created again on the slot's next refresh";
}

// --- The conditional parts' values ------------------------------------------------------------------

TEST_F(StatusPart, TheStatusPartsShowTheirTextsAndColours) {
  flags(true, true, false, true);  // IfPart40, IfPart42, IfPart43
  kit::set(g09().cell<9>(), text("fast"));
  // This one number is shown twice by IfPart43: as the text "42%" and as the bar's progress, 42 /
  // 100 = 0.42.
  kit::set(g09().cell<4>(), 42);
  kit::set(g09().cell<5>(), text("notice"));
  e().section_2_body_layout_cache.get();  // the body's solve creates IfPart43 and IfPart44
  // Solving the row fills the slots of IfPart40 and IfPart42. Both layouts are read before
  // get_instance is asked, so that the four slots have their instances by then.
  e().section_2_info_row_layout_cache.get();
  InstanceHandle n40 = conditional::get_instance(&e().if_part_40_slot, 0);
  InstanceHandle n42 = conditional::get_instance(&e().if_part_42_slot, 0);
  InstanceHandle n43 = conditional::get_instance(&e().if_part_43_slot, 0);
  InstanceHandle n44 = conditional::get_instance(&e().if_part_44_slot, 0);
  // An ASSERT leaves the test at once, so an empty handle is not read as a part in the lines
  // below.
  ASSERT_TRUE(n40 && n42 && n43 && n44);
  IfPart40& a = n40.as<IfPart40>();
  // The label joins text 140, the text of cell 9 and a closing bracket, so "fast" ends up as
  // "fast)" at the end of the line.
  EXPECT_EQ(str(a.label.text.get()), str(texts().text(140).get()) + "fast)");
  EXPECT_EQ(a.label.color.get().color().to_argb(), 0xFF4CAF50u);
  EXPECT_EQ(a.label.font_weight.get(), 700);
  EXPECT_EQ(str(n44.as<IfPart44>().label.text.get()), "notice");
  EXPECT_EQ(n44.as<IfPart44>().label.color.get().color().to_argb(), 0xFFFF5722u);
  IfPart43& l = n43.as<IfPart43>();
  EXPECT_EQ(str(l.label.text.get()), str(texts().text(104).get()) + "42%");
  // Compared with a small tolerance, because 0.42 has no exact binary form and the division may
  // round in its last place.
  EXPECT_FLOAT_EQ(l.level_bar.progress.get(), 0.42f);
  EXPECT_EQ(str(l.action.text.get()), str(texts().text(11).get()));
  EXPECT_EQ(l.label.color.get().color().to_argb(), 0xFF000000u);
  kit::set(scheme(), true);
  // Read through the same reference as before the switch: the living part takes the new colour and
  // is not created again.
  EXPECT_EQ(l.label.color.get().color().to_argb(), 0xFFE8E8E8u);
  EXPECT_EQ(str(n42.as<IfPart42>().action.text.get()), str(texts().text(37).get()));
  EXPECT_EQ(n42.as<IfPart42>().action.width.get(), 220.0f);
}

// The name is a template argument, so each instantiation is a separate plain function that already
// knows what to record. Nothing has to be captured or passed in by the callback.
template <const char* Name>
void g09_note() {
  calls().push_back(Name);
}
// Arrays at namespace scope, because a template argument of type const char* may point to such an
// object but not to a string literal.
constexpr char kCmd1[] = "g9.1", kCmd2[] = "g9.2", kCmd4[] = "g9.4";

// Handlers are installed in three of Global09's callbacks and only two are set off, so a part
// wired to the wrong callback shows up as a wrong name or an extra one.
TEST_F(StatusPart, TheActionsCallTheirOwnGlobal09Slots) {
  callbacks::set_plain_handler(g09().callback<1>(), &g09_note<kCmd1>);
  callbacks::set_plain_handler(g09().callback<2>(), &g09_note<kCmd2>);
  callbacks::set_plain_handler(g09().callback<4>(), &g09_note<kCmd4>);
  flags(true, false, false, false);  // IfPart41
  e().section_2_info_row_layout_cache.get();
  // The handle owns a share of IfPart41. Its action can therefore still be invoked further down,
  // after the next flags call has taken away the condition for the part.
  InstanceHandle n41 = conditional::get_instance(&e().if_part_41_slot, 0);
  flags(false, false, false, true);  // IfPart43 (and IfPart41 gone)
  e().section_2_body_layout_cache.get();
  InstanceHandle n43 = conditional::get_instance(&e().if_part_43_slot, 0);
  ASSERT_TRUE(n41 && n43);
  callbacks::invoke(n41.as<IfPart41>().action.activated);
  // The first field is the kind of action. Kind 0 sets off the button, and kind 1 is there to
  // prove that the kind is checked at all.
  const ItemAction act0{0, CountedText()}, act1{1, CountedText()};
  n43.operations()->item_action(n43.ref(), 4, &act1);  // another kind: nothing
  n43.operations()->item_action(n43.ref(), 4, &act0);
  // The direct invocation of IfPart41's action comes first and records g9.4; the item action on
  // IfPart43 follows with g9.2. A reaction to kind 1 would have added a third entry.
  EXPECT_EQ(calls(), (Calls{"g9.4", "g9.2"}));
  // Item 4 is the one that took kind 0 above, and it answers 1 for it. Its neighbour, item 3,
  // offers no action.
  EXPECT_EQ(n43.operations()->item_actions(n43.ref(), 4), 1u);
  EXPECT_EQ(n43.operations()->item_actions(n43.ref(), 3), 0u);
}

// A title reads its y and height through the entries that elements 0 and 1 of its section's
// cache name (the solver appends the instance's pair after the two slots).
TEST_F(StatusPart, TheTitleIsPlacedThroughItsSectionsCache) {
  kit::set(e().width, 400.0f);
  kit::set(e().height, 900.0f);
  ASSERT_TRUE(shown(k37));
  InstanceHandle t = conditional::get_instance(&e().if_part_37_slot, 0);
  const CountedArray<f32> cache = e().section_1_layout_cache.get();
  // Two slots of two elements each take 4 places and the title's own y and height take 2 more,
  // which makes 6.
  ASSERT_GE(cache.size(), 6u) << "two slots, then the title's pair";
  ItemRect r{};
  t.operations()->item_rect(&r, t.ref(), 0);
  // Elements 0 and 1 hold positions within the cache and not lengths, so comparing the rectangle
  // with cache[0] would be wrong. cache_jump follows the position to the entry of instance 0.
  EXPECT_EQ(r.y, layout::cache_jump(cache, 0, 0, kit::kCacheFallback));
  EXPECT_EQ(r.height, layout::cache_jump(cache, 1, 0, kit::kCacheFallback));
  // Without this check, the equalities around it would also hold for a title that was never laid
  // out and is zero high.
  EXPECT_GT(r.height, 0.0f);
  EXPECT_EQ(t.as<IfPart37>().label.height.get(), r.height);
  // The width does not come from the cache: it is the part's width less 30, here 400 - 30.
  EXPECT_EQ(r.width, 370.0f);
  ItemRect other{};
  t.operations()->item_rect(&other, t.ref(), 1);
  EXPECT_EQ((std::array{other.x, other.y, other.width, other.height}), (std::array{0.0f, 0.0f, 0.0f, 0.0f}));
}

// With the part gone, the owner-derived values fold to their literal constants.
TEST_F(StatusPart, WithTheOwnerGoneTheTitleAndTheNoticeKeepTheirLiteralWidths) {
  // The two widths below follow from this value: 300 - 30 = 270 for the title and 300 - 44 = 256
  // for the notice.
  kit::set(e().width, 300.0f);
  kit::set(g09().cell<5>(), text("n"));
  ASSERT_TRUE(shown(k37) && shown(k44));
  // These handles keep the title and the notice alive past the reset of the window below, which is
  // what lets the test ask them for values without an owner.
  InstanceHandle t = conditional::get_instance(&e().if_part_37_slot, 0);
  InstanceHandle n = conditional::get_instance(&e().if_part_44_slot, 0);
  EXPECT_EQ(t.as<IfPart37>().label.width.get(), 270.0f);
  EXPECT_EQ(n.as<IfPart44>().label.width.get(), 256.0f);
  CountedText out = text("kept");
  // A property that the item does not have answers false and must leave the out text alone; "kept"
  // would be lost if it were cleared first. Property 12 is the one that answers, with the
  // section's body text.
  EXPECT_FALSE(t.operations()->item_string_property(t.ref(), 0, 11, &out));
  EXPECT_EQ(str(out), "kept");
  EXPECT_TRUE(t.operations()->item_string_property(t.ref(), 0, 12, &out));
  EXPECT_EQ(str(out), str(e().section_1_body_text.get()));
  root.reset();  // the main window, and with it the part, goes
  // With no owner to ask, the width counts as 0 and just the literal remains: 0 - 30 = -30 here
  // and 0 - 44 = -44 for the notice. Nothing clamps the result at zero.
  EXPECT_EQ(IfPart37::closure_04(t), -30.0f);
  EXPECT_EQ(IfPart44::closure_03(n), -44.0f);
  ItemRect r{};
  t.operations()->item_rect(&r, t.ref(), 0);
  // The y and the height came from the section's cache, which went with the owner, so they are 0
  // as well.
  EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}), (std::array{0.0f, 0.0f, -30.0f, 0.0f}));
  n.operations()->item_rect(&r, n.ref(), 0);
  EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}), (std::array{7.0f, 0.0f, -44.0f, 0.0f}));
  // The query still answers true once the owner is gone, but the text is now empty and replaces
  // what was in out. That differs from an unknown property, which leaves out untouched.
  EXPECT_TRUE(t.operations()->item_string_property(t.ref(), 0, 12, &out));
  EXPECT_EQ(out.size(), 0u);
  t.reset();
  n.reset();
}

// --- The part's layout -------------------------------------------------------------------------------

TEST_F(StatusPart, TheInformationRowPassesOnePairPerConditionalEntry) {
  kit::set(e().width, 600.0f);
  const CountedArray<f32> none = e().section_2_info_row_layout_cache.get();
  // Six slots of two elements make 12. The four flags are off at this point, so the slots must
  // count even when they hold no instance.
  ASSERT_GE(none.size(), 12u) << "two elements per slot, whatever the slots hold";
  flags(true, true, false, false);  // IfPart40 and IfPart42
  const CountedArray<f32> two = e().section_2_info_row_layout_cache.get();
  InstanceHandle n40 = conditional::get_instance(&e().if_part_40_slot, 0);
  InstanceHandle n42 = conditional::get_instance(&e().if_part_42_slot, 0);
  ASSERT_TRUE(n40 && n42);
  // Slot k has elements 2k and 2k + 1, its position and its size. The info text has 0 and 1,
  // IfPart39 starts at 2, IfPart40's size is at 5, the spacer starts at 6 and IfPart42 starts at
  // 10.
  EXPECT_EQ(n40.as<IfPart40>().label.width.get(), layout::cache_jump(two, 5, 0, kit::kCacheFallback));
  EXPECT_EQ(n42.as<IfPart42>().action.pos_a.get(), layout::cache_jump(two, 10, 0, kit::kCacheFallback));
  // Read directly and without a jump, since the info text is not conditional and its numbers stand
  // in the slot itself.
  EXPECT_EQ(e().section_2_info.width.get(), two[1]) << "the info text is sized by element 1";
}

TEST_F(StatusPart, TheGeometryFollowsTheWidthAndTheCaches) {
  // A width of 0 leaves the bare insets: -20 for the sections and -30 and -44 for the items within
  // them. The widths may become negative; they are not clamped.
  kit::set(e().width, 0.0f);
  kit::set(e().height, 900.0f);
  EXPECT_EQ(rect(1).width, -20.0f) << "the sections' width, the insets alone";
  EXPECT_EQ(rect(7).width, -30.0f);
  EXPECT_EQ(rect(9).width, -44.0f);
  kit::set(e().width, 500.0f);
  const CountedArray<f32> sections = e().sections_layout_cache.get();
  // Section k has elements 2k - 2 and 2k - 1, so the first uses 0 and 1 and the fifth 8 and 9. The
  // width comes from the part, 500 - 20 = 480, and is the same for each.
  for (u32 k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const ItemRect r = rect(k);
    EXPECT_EQ(r.x, Embedded12::kSectionInsetX);
    EXPECT_EQ(r.y, sections[2 * k - 2]);
    EXPECT_EQ(r.height, sections[2 * k - 1]);
    EXPECT_EQ(r.width, 480.0f);
  }
  EXPECT_EQ(rect(10).width, 240.0f) << "the labels keep 240";
  EXPECT_EQ(rect(51).width, 220.0f);
  EXPECT_EQ(rect(49).width, 160.0f);
  EXPECT_EQ(rect(11).x, e().selector_1.x.get()) << "a selector root where its x cell puts it";
  EXPECT_EQ(rect(11).width, e().selector_1.width.get());
  EXPECT_EQ(rect(50).x, e().button_2.pos_a.get());
  EXPECT_EQ(rect(29).x, e().section_2_info_row_layout_cache.get()[6]) << "the spacer takes the fourth pair";
  // Indices taken from the whole range that have no rectangle of their own. They must answer zeros
  // even though the part has a size, and must not pick up a neighbour's geometry.
  for (u32 d : {0u, 6u, 19u, 23u, 24u, 27u, 28u, 30u, 31u, 41u, 73u, 101u}) {
    const ItemRect r = rect(d);
    EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}), (std::array{0.0f, 0.0f, 0.0f, 0.0f})) << d;
  }
}

// Past the fourth selector's seven children the part answers zeros rather than hand the
// selector an index it does not have.
TEST_F(StatusPart, IndicesPastTheLastSelectorsChildrenAnswerZeros) {
  kit::set(e().width, 500.0f);
  ItemRect inside = rect(117);
  ItemRect want{};
  // Index 117 is the fourth selector's child 1, so the selector starts at 116. Its seven children
  // end at 123, and 124 is the first index past them.
  ModelCursor::item_rect(&want, e().selector_4, 1);
  EXPECT_EQ(inside.width, want.width);
  // The largest u32 is included because taking 116 from it still leaves a huge child index, which
  // the range check has to catch.
  for (u32 d : {124u, 125u, 200u, 0xFFFFFFFFu}) {
    const ItemRect r = rect(d);
    EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}), (std::array{0.0f, 0.0f, 0.0f, 0.0f})) << d;
  }
}

// --- Item queries and handlers --------------------------------------------------------------------------

TEST_F(StatusPart, StringsRolesAndActionsOfTheOwnItems) {
  CountedText out = text("kept");
  EXPECT_FALSE(Embedded12::item_string_property(e(), 9, 12, &out)) << "the row itself has no text";
  EXPECT_EQ(str(out), "kept");
  // Property 12 is the text: item 10 shows the row's text, which comes from text 129. Item 9, the
  // row around it, answers false and leaves the out text as it was.
  EXPECT_TRUE(Embedded12::item_string_property(e(), 10, 12, &out));
  EXPECT_EQ(str(out), str(e().section_1_row_text.get()));
  EXPECT_EQ(str(out), str(texts().text(129).get()));
  EXPECT_FALSE(Embedded12::item_string_property(e(), 10, 11, &out));
  EXPECT_EQ(Embedded12::item_role(117), 0u);
  EXPECT_EQ(Embedded12::item_role(200), 0u);
  // A selector answers 8 and a button 1, while items without an action, including the part's own
  // root, answer 0. The query takes an index and no part, so it cannot depend on the part's state.
  EXPECT_EQ(Embedded12::item_actions(11), 8u);
  EXPECT_EQ(Embedded12::item_actions(49), 1u);
  EXPECT_EQ(Embedded12::item_actions(48), 0u);
  EXPECT_EQ(Embedded12::item_actions(0), 0u);
}

// One name for each callback that takes no argument. Callback 7 is missing here because it passes
// a row and needs a recorder of its own.
constexpr char kCb1[] = "g6.1", kCb2[] = "g6.2", kCb3[] = "g6.3", kCb4[] = "g6.4", kCb5[] = "g6.5",
               kCb6[] = "g6.6", kCb9[] = "g6.9";
// Writes the argument into the recorded name, so that a test also checks which row was passed:
// choosing row 2 gives "g6.7(2)".
void note_row(const i32& row) { calls().push_back("g6.7(" + std::to_string(row) + ")"); }

class StatusHandlers : public StatusPart {
 protected:
  // The base set-up has to run first, because g06() reaches into the globals of the started
  // window. After that, callbacks 1 to 7 and 9 each have a recorder.
  void SetUp() override {
    StatusPart::SetUp();
    callbacks::set_plain_handler(g06().callback<1>(), &note<kCb1>);
    callbacks::set_plain_handler(g06().callback<2>(), &note<kCb2>);
    callbacks::set_plain_handler(g06().callback<3>(), &note<kCb3>);
    callbacks::set_plain_handler(g06().callback<4>(), &note<kCb4>);
    callbacks::set_plain_handler(g06().callback<5>(), &note<kCb5>);
    callbacks::set_plain_handler(g06().callback<6>(), &note<kCb6>);
    callbacks::set_plain_handler(g06().callback<7>(), &note_row);
    callbacks::set_plain_handler(g06().callback<9>(), &note<kCb9>);
  }
};

TEST_F(StatusHandlers, EachButtonCallsItsOwnGlobal06Slot) {
  const ItemAction act0{0, CountedText()}, act3{3, CountedText()};
  Embedded12::item_action(e(), 49, &act3);  // the wrong kind for a button: nothing
  // The order of the items is not that of the callbacks: 49 calls 4, 50 calls 1, 51 calls 2, 77
  // calls 3, 78 calls 5 and 79 calls 6. Six names in the result also show that the action of kind
  // 3 recorded nothing.
  for (u32 d : {49u, 50u, 51u, 77u, 78u, 79u}) Embedded12::item_action(e(), d, &act0);
  EXPECT_EQ(calls(), (Calls{"g6.4", "g6.1", "g6.2", "g6.3", "g6.5", "g6.6"}));
}

TEST_F(StatusHandlers, TheSecondSelectorMapsItsRowOntoTheFirstChoiceFlag) {
  kit::set(g06().first_choice(), true);
  // The flag maps to the row as true for 0 and false for 1, and choices below map back the same
  // way.
  EXPECT_EQ(e().selector_2.core.current_index.get(), 0);
  kit::set(g06().first_choice(), false);
  EXPECT_EQ(e().selector_2.core.current_index.get(), 1) << "the application moves it before any choice";
  EXPECT_TRUE(calls().empty());
  // Stands for a choice by the user, unlike the writes to the flag above. It sets the flag,
  // reports g6.9 and ends the selector's dependence on the flag.
  ModelCursor::set_current_index(e().selector_2.core, 0);
  EXPECT_TRUE(g06().first_choice().get());
  ModelCursor::set_current_index(e().selector_2.core, 1);
  EXPECT_FALSE(g06().first_choice().get());
  EXPECT_EQ(calls(), (Calls{"g6.9", "g6.9"}));
  kit::set(g06().first_choice(), true);
  // The flag now asks for row 0, yet the selector stays on 1, because storing the choice has
  // replaced the binding of its index.
  EXPECT_EQ(e().selector_2.core.current_index.get(), 1) << "after a choice the flag no longer moves it";
}

TEST_F(StatusHandlers, TheFourthSelectorWritesItsRowAndTheFirstReportsIt) {
  ModelCursor::set_current_index(e().selector_4.core, 1);
  EXPECT_EQ(g06().list_4_index().get(), 1);
  // Three rows are supplied so that row 2, chosen next, exists in the list.
  kit::set(g06().list_1(), VecRowSource<CountedText>::make({text("one"), text("two"), text("three")}));
  ModelCursor::set_current_index(e().selector_1.core, 2);
  // The two selectors report in different ways. The fourth writes its row to Global06 and calls
  // callback 9, while the first leaves Global06's index alone and passes the row to callback 7.
  EXPECT_EQ(g06().list_1_index().get(), 0) << "the first selector's row index is not written";
  kit::set(g06().list_1_index(), 1);
  EXPECT_EQ(e().selector_1.core.current_index.get(), 2) << "the choice cut the index binding";
  EXPECT_EQ(calls(), (Calls{"g6.9", "g6.7(2)"}));
}

// The fourth selector follows Global06's index until the user's first choice, also across a step
// in which that index lies past its two rows: meanwhile it shows the last row, and nobody is told.
TEST_F(StatusHandlers, TheFourthSelectorFollowsItsIndexPastTheRowsAndBackUntilAChoice) {
  ModelCursor& s = e().selector_4;
  // Reads the expected text from the selector's own model, so the test does not depend on the
  // wording of the two rows.
  const auto row = [&](u64 i) {
    CountedText t;
    EXPECT_TRUE(s.core.model.get().read_row(i, &t));
    return str(t);
  };
  ASSERT_EQ(s.core.model.get().count_rows(), 2u);
  // The differing lengths prove that the two rows are different texts, so the comparisons below
  // can tell one row from the other.
  ASSERT_EQ(row(0).size(), 23u);
  ASSERT_EQ(row(1).size(), 30u);
  struct Step {
    i32 global;  // Global06.list_4_index, then one event-loop step
    i32 index;   // the selector's index afterwards
  };
  // An index outside the two rows is shown on the nearest one: 3 and 7 give row 1, and -2 gives
  // row 0. The valid values in between show that following resumes after each excursion.
  for (const Step& step : {Step{1, 1}, Step{3, 1}, Step{0, 0}, Step{-2, 0}, Step{7, 1}, Step{1, 1}, Step{0, 0}}) {
    SCOPED_TRACE(step.global);
    kit::set(g06().list_4_index(), step.global);
    // The correction of an index past the rows takes place in a pending step, so the selector is
    // read after that step has run.
    self_handlers::run_pending();
    EXPECT_EQ(s.core.current_index.get(), step.index);
    EXPECT_EQ(str(s.label.text.get()), row(static_cast<u64>(step.index)));
    EXPECT_EQ(str(s.core.current_text.get()), row(static_cast<u64>(step.index)));
    // Bringing the index back into range must not be stored like a choice. That would cut the
    // binding, and the next step of the table would no longer move the selector.
    EXPECT_TRUE(bound(s.core.current_index)) << "the selector still follows Global06";
  }
  EXPECT_TRUE(calls().empty()) << "only a choice tells the application";
  // The user's choice ends it.
  kit::set(g06().list_4_index(), 5);
  self_handlers::run_pending();
  // Global06 names 5 at this moment and the selector shows row 1, so choosing row 0 is a real
  // change. It also overwrites the 5 with 0.
  ModelCursor::set_current_index(s.core, 0);
  EXPECT_EQ(g06().list_4_index().get(), 0);
  EXPECT_FALSE(bound(s.core.current_index));
  kit::set(g06().list_4_index(), 1);
  self_handlers::run_pending();
  EXPECT_EQ(s.core.current_index.get(), 0) << "after a choice Global06 no longer moves it";
  EXPECT_EQ(str(s.label.text.get()), row(0));
  EXPECT_EQ(calls(), Calls{"g6.9"});
}

// The first selector's text stays GlobalTexts text 73 (6 bytes) whatever its index, also while
// Global06's index lies past the rows of Global06's list; its index keeps following both.
TEST_F(StatusHandlers, TheFirstSelectorKeepsItsTextAndFollowsItsIndexPastTheRows) {
  ModelCursor& s = e().selector_1;
  kit::set(g06().list_1(), VecRowSource<CountedText>::make({text("one"), text("two")}));
  kit::set(g06().list_1_index(), 5);
  self_handlers::run_pending();
  EXPECT_EQ(s.core.current_index.get(), 1) << "shown on the last row";
  // The rows are three bytes long, so a length of 6 cannot come from a row and has to be the fixed
  // text.
  EXPECT_EQ(s.core.current_text.get().view().size(), 6u);
  EXPECT_EQ(s.label.text.get().view().size(), 6u);
  // More rows: the index Global06 names shows; then Global06 moves it.
  kit::set(g06().list_1(), VecRowSource<CountedText>::make({text("a"), text("b"), text("c"), text("d"), text("e"),
                                                            text("f")}));
  self_handlers::run_pending();
  // Global06's index was still 5 while the selector showed row 1. With six rows 5 is valid, so the
  // selector goes there without a new write to the index; a corrected value written back would
  // have lost it.
  EXPECT_EQ(s.core.current_index.get(), 5);
  kit::set(g06().list_1_index(), 2);
  self_handlers::run_pending();
  EXPECT_EQ(s.core.current_index.get(), 2);
  EXPECT_EQ(s.label.text.get().view().size(), 6u);
  EXPECT_TRUE(bound(s.core.current_index));
  EXPECT_TRUE(bound(s.core.current_text));
  EXPECT_TRUE(calls().empty());
}

// The first selector's text is bound to GlobalTexts text 73 only until the user's first choice:
// the selector's own store of the chosen row's text removes that binding, so the row shows.
TEST_F(StatusHandlers, TheFirstSelectorShowsItsFixedTextOnlyUntilAChoice) {
  kit::set(g06().list_1(), VecRowSource<CountedText>::make({text("one"), text("two")}));
  EXPECT_EQ(str(e().selector_1.core.current_text.get()), str(texts().text(73).get()));
  ModelCursor::set_current_index(e().selector_1.core, 1);
  EXPECT_EQ(str(e().selector_1.core.current_text.get()), "two");
  // A change of text 73 would show at once if the binding were still there. The chosen row's text
  // stays, so the binding is gone.
  kit::set(texts().text(73), text("changed"));
  EXPECT_EQ(str(e().selector_1.core.current_text.get()), "two");
}

// --- Values and init ---------------------------------------------------------------------------------------

TEST_F(StatusPart, ColoursFollowTheColourSetFlagTogether) {
  kit::set(scheme(), false);
  EXPECT_EQ(e().section_3.background.get().color().to_argb(), 0xFF7C7B71u);
  EXPECT_EQ(e().section_3_line_2.color.get().color().to_argb(), 0xFF000000u);
  kit::set(scheme(), true);
  // One write to the flag moves the five sections to the same dark background, including those
  // whose light colour is not checked here.
  for (Cells4ArraysRecord* s : {&e().section_1, &e().section_2, &e().section_3, &e().section_4, &e().section_5})
    EXPECT_EQ(s->background.get().color().to_argb(), 0xFF292828u);
  EXPECT_EQ(e().section_5_label_2.color.get().color().to_argb(), 0xFFE8E8E8u);
  EXPECT_EQ(e().section_2_info.color.get().color().to_argb(), 0xFFE8E8E8u);
}

struct NumberCase {
  i32 value;
  const char* shown;
};
class StatusNumbers : public StatusPart, public ::testing::WithParamInterface<NumberCase> {};
TEST_P(StatusNumbers, TheFirstLineShowsItsTextAndTheNumber) {
  kit::set(g06().value_1(), GetParam().value);
  // The number follows its text directly in decimal, with a minus sign where needed and no
  // separator added.
  EXPECT_EQ(str(e().section_3_line_1.text.get()), str(texts().text(183).get()) + GetParam().shown);
}
// The ends of the i32 range are included. The lowest value is written as a subtraction because
// 2147483648 by itself does not fit an i32.
INSTANTIATE_TEST_SUITE_P(Panels, StatusNumbers,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{-7, "-7"},
                                           NumberCase{2147483647, "2147483647"},
                                           NumberCase{-2147483647 - 1, "-2147483648"}));

TEST_F(StatusPart, TheFourthLineAndTheSelectorModels) {
  EXPECT_EQ(str(e().section_3_line_4.text.get()), str(texts().text(130).get())) << "an empty value text";
  // The value brings its own leading space, since the line joins the two texts without adding one.
  kit::set(g06().value_text(), text(" ok"));
  EXPECT_EQ(str(e().section_3_line_4.text.get()), str(texts().text(130).get()) + " ok");
  // Holding the first model keeps its box alive. The second model cannot be given the same
  // address, so comparing the boxes below is a valid test of whether they differ.
  const RowSourceRc first = e().selector_3.core.model.get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first.count_rows(), 2u);
  kit::set(texts().text(167), text("new"));
  const RowSourceRc second = e().selector_3.core.model.get();
  EXPECT_NE(first.box(), second.box()) << "a new model at every evaluation";
}

TEST_F(StatusPart, TheInitSetsAndMarksItsConstants) {
  // The init stores a plain true here: the binding is gone, but the cell is not marked constant
  // and can still be written later.
  EXPECT_TRUE(e().selector_1.core.key_item.enabled.get());
  EXPECT_FALSE(bound(e().selector_1.core.key_item.enabled));
  EXPECT_FALSE(constant(e().selector_1.core.key_item.enabled));
  EXPECT_TRUE(bound(e().selector_2.core.key_item.enabled)) << "the other selectors keep their own binding";
  const std::array widths{&e().button_1, &e().button_2, &e().button_3, &e().button_4, &e().button_5, &e().button_6};
  // In the order of the buttons above; the third and the sixth are the wide ones.
  const f32 want[6] = {160, 160, 220, 160, 160, 220};
  for (usize i = 0; i < 6; ++i) {
    EXPECT_EQ(widths[i]->width.get(), want[i]);
    EXPECT_TRUE(constant(widths[i]->width));
  }
  EXPECT_TRUE(constant(e().section_5_label_1.cell_16));
  EXPECT_TRUE(constant(e().section_4_clip.cell_4));
  EXPECT_EQ(e().section_4_clip.cell_4.get(), 8.0f);
  EXPECT_TRUE(bound(e().section_4_clip.flag));
  // Tree indices are the part's own index plus the local one. The fourth selector starts at local
  // index 116, and 560 + 116 = 676.
  EXPECT_EQ(e().self_ref.own_index, 560u);
  EXPECT_EQ(e().self_ref.first_child, 561u);
  EXPECT_EQ(e().selector_4.self_ref.own_index, 676u);
  EXPECT_EQ(e().button_6.self_ref.first_child, 654u);
  const InstanceWeak first = e().self_ref.self;
  // Runs the init again on a part that is already set up. References to the part taken earlier
  // have to stay valid, so the stored self reference must not be replaced.
  Embedded12::init(kit::part_handle(root, &e()), tree::context_of(e().self_ref));
  EXPECT_EQ(e().self_ref.self.data(), first.data()) << "a second init keeps the first self reference";
}

// An empty element slot answers no instance: the out reference keeps what it held, here the
// instance the slot has just dropped.
TEST_F(StatusPart, AnEmptySlotsInstanceQueryKeepsTheOutReference) {
  kit::set(g09().cell<5>(), text("n"));
  InstanceWeak out;
  kit::instance_of_part(e(), k44, 0, &out);
  // The strong handle that upgrade() returns is a temporary and is gone after this line, so it
  // does not keep the notice alive when its text is emptied.
  ASSERT_TRUE(out.upgrade());
  InstanceHeader* const shown = out.header();
  kit::set(g09().cell<5>(), CountedText());
  kit::instance_of_part(e(), k44, 0, &out);
  // Just the address is compared and nothing is read through it, because the instance has been
  // dropped by now.
  EXPECT_EQ(out.header(), shown);
  EXPECT_FALSE(out.upgrade()) << "the instance it names is gone";
}

// --- The indicator and the actions' constraints; what a toggle allocates ------------------------------

TEST_F(StatusPart, TheIndicatorIsPinnedTo20AndTakesItsRowEntry) {
  kit::set(e().width, 600.0f);
  kit::set(g09().cell<7>(), true);
  const CountedArray<f32> row = e().section_2_info_row_layout_cache.get();
  InstanceHandle i = conditional::get_instance(&e().if_part_39_slot, 0);
  ASSERT_TRUE(i);
  IfPart39& r = i.as<IfPart39>();
  EXPECT_TRUE(r.indicator_part.indicator.indeterminate.get()) << "the number blank";
  EXPECT_EQ(r.indicator_part.value_text.get().size(), 0u);
  ItemRect rect{};
  i.operations()->item_rect(&rect, i.ref(), 0);
  // The indicator is the second entry of the row, so its position is reached through element 2.
  // Its y and its size do not come from the row: they are fixed at 0 and 20.
  EXPECT_EQ(rect.x, layout::cache_jump(row, 2, 0, kit::kCacheFallback));
  EXPECT_EQ(rect.x, r.indicator_part.host_offset.get());
  EXPECT_EQ((std::array{rect.y, rect.width, rect.height}), (std::array{0.0f, 20.0f, 20.0f}));
  i.operations()->item_rect(&rect, i.ref(), 1);
  EXPECT_EQ((std::array{rect.x, rect.y, rect.width, rect.height}), (std::array{0.0f, 0.0f, 20.0f, 20.0f}));
  i.operations()->item_rect(&rect, i.ref(), 3);
  EXPECT_EQ((std::array{rect.x, rect.y, rect.width, rect.height}), (std::array{0.0f, 0.0f, 0.0f, 0.0f}));
  // The loop runs over both orientations. Equal minimum and maximum with no stretch leave the
  // layout no room to change the size in either of them.
  for (u32 o : {0u, 1u}) {
    LayoutConstraints c{};
    i.operations()->layout_constraints(&c, i.ref(), o);
    EXPECT_EQ(c.max, 20.0f) << o;
    EXPECT_EQ(c.min, 20.0f) << o;
    EXPECT_EQ(c.stretch, 0.0f) << o;
  }
  EXPECT_EQ(i.operations()->item_role(i.ref(), 0), 15u);
  EXPECT_EQ(i.operations()->item_role(i.ref(), 1), 0u);
}

TEST_F(StatusPart, AnActionsConstraintsArePinnedTo220AlongTheRow) {
  flags(true, true, false, false);  // IfPart42
  e().section_2_info_row_layout_cache.get();
  InstanceHandle a = conditional::get_instance(&e().if_part_42_slot, 0);
  ASSERT_TRUE(a);
  IfPart42& r = a.as<IfPart42>();
  LayoutConstraints h{}, v{};
  a.operations()->layout_constraints(&h, a.ref(), 0);
  a.operations()->layout_constraints(&v, a.ref(), 1);
  const LayoutConstraints trio_h = r.action.layout_h.get();
  const LayoutConstraints trio_v = r.action.layout_v.get();
  // Along the row, the part replaces the maximum, the minimum and the stretch. The percentages and
  // the preferred size must pass through from the action's own constraints unchanged.
  EXPECT_EQ((std::array{h.max, h.max_percent, h.min, h.min_percent, h.preferred, h.stretch}),
            (std::array{220.0f, trio_h.max_percent, 220.0f, trio_h.min_percent, trio_h.preferred, 0.0f}));
  EXPECT_EQ(v.max, trio_v.max);
  // Across the row nothing is pinned to 220: the maximum is the action's own, and the minimum has
  // kMinHeight as its floor.
  EXPECT_GE(v.min, IfPart42::kMinHeight);
  EXPECT_EQ(v.stretch, 0.0f);
  ItemRect rect{};
  a.operations()->item_rect(&rect, a.ref(), 0);
  EXPECT_EQ(rect.width, 220.0f);
  EXPECT_EQ(rect.height, kit::cache_at(e().section_2_body_layout_cache, 1)) << "as high as the row";
  a.operations()->item_rect(&rect, a.ref(), 8);
  EXPECT_EQ((std::array{rect.x, rect.y, rect.width, rect.height}), (std::array{0.0f, 0.0f, 0.0f, 0.0f}));
}

// A flag that no condition reads changes nothing the layout reads: toggling it and reading the
// layout again allocates nothing. A flag that a condition reads creates and drops its part; once
// it is back, so are the live allocations, cycle after cycle.
TEST_F(StatusPart, ATogglesAllocationsAreTheNewPartsAndAnUnreadFlagsAreNone) {
  kit::set(e().width, 600.0f);
  kit::set(e().height, 900.0f);
  // The layouts are solved when they are read, so a toggle shows its effect on the allocations
  // only after these reads.
  auto read_layout = [&] {
    (void)e().section_2_info_row_layout_cache.get();
    (void)e().section_2_body_layout_cache.get();
    (void)e().sections_layout_cache.get();
  };
  read_layout();
  {
    const memory::CounterScope unread;
    // Alternates between true and false, so each write after the first changes the cell. Writing
    // the same value again would prove nothing.
    for (int k = 0; k < 4; ++k) {
      kit::set(g09().cell<1>(), k % 2 == 0);
      read_layout();
    }
    // Counts the allocations made and not the balance, so memory that was taken and released again
    // would also fail the test.
    EXPECT_EQ(unread.allocations_made(), 0u);
  }
  // One cycle first: what the first creation builds once (2 allocations here) stays afterwards.
  kit::set(g09().cell<7>(), true);
  read_layout();
  kit::set(g09().cell<7>(), false);
  read_layout();
  for (int cycle = 0; cycle < 3; ++cycle) {
    // A new counter in each cycle starts from zero, so a leak in any one cycle shows up in that
    // cycle.
    const memory::CounterScope toggled;
    kit::set(g09().cell<7>(), true);
    read_layout();
    EXPECT_GT(toggled.delta_allocations(), 0) << "IfPart39's record and holders";
    kit::set(g09().cell<7>(), false);
    read_layout();
    EXPECT_EQ(toggled.delta_allocations(), 0) << "dropped with the flag, cycle " << cycle;
  }
}

}  // namespace
}  // namespace ui::panels_test
