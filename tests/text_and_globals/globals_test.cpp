/*
 * Checks a context and its thirteen global records: reference counts, first values, cells
 * evaluated when read, callback slots, and the stops raised when the context or window cannot
 * answer. A test writes through a setter or changes the window, then reads a cell; the change
 * marks dependent bindings dirty and the read runs their closures. For scheme cells the path runs
 * from the window value to cell 4 of GlobalSchemeBrushes, on to the two flags and then the paints.
 * Dirty flags have to be inspected before their cell is read, because the read brings the binding
 * up to date.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/models/vec_row_source.h"
#include "platform/window/faults.h"
#include "platform/text/strings.h"
#include "tests/text_and_globals/globals_fixture.h"
#include "text_and_globals/window_helper/window_helper.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

using testing::GlobalsTest;
using namespace globals;

template <class R>
u64 strong_of(const GlobalRef<R>& r) {
  return r.allocation()->counts.strong;
}
// The raw count: a live record with no weak reference outstanding still shows 1, so callers take
// off that 1 first and then the bindings they expect.
template <class R>
u64 weak_of(const GlobalRef<R>& r) {
  return r.allocation()->counts.weak;
}

TEST_F(GlobalsTest, ContextCountsAndBackReferencesAfterConstruction) {
  EXPECT_EQ(context.core()->strong, 1);
  // The 1 stands for the strong references as a group; the 13 are the back references, one from
  // each record listed in the table below.
  EXPECT_EQ(context.core()->weak, 1 + 13);
  EXPECT_FALSE(context.core()->window.has_value()) << "the window slot stays empty until get_adapter";
  EXPECT_EQ(root.header.weak, 2u) << "the context keeps a weak reference to the root";
  EXPECT_EQ(context.core()->root.header(), &root.header);

  // Each record: strong 1 (the context's), weak 1 + one per binding on its cells.
  struct Expect {
    const char* name;
    u64 strong, weak;
    ContextCore* back;
  };
  GlobalContext& c = g();
  // Worked example: Global03 has four bindings, so its raw weak count should be 5, and 5 - 1 - 4
  // leaves 0. The arithmetic is unsigned, so one binding too few wraps to a huge number instead of
  // -1 and still fails the check. Adding or removing a binding on a record means changing its
  // number here.
  const Expect records[] = {
      {"GlobalStaticTexts", strong_of(c.global_static_texts), weak_of(c.global_static_texts) - 1,
       c.global_static_texts->back_reference().core()},
      {"Global02", strong_of(c.global02), weak_of(c.global02) - 1 - 2, c.global02->back_reference().core()},
      {"Global03", strong_of(c.global03), weak_of(c.global03) - 1 - 4, c.global03->back_reference().core()},
      {"Global04", strong_of(c.global04), weak_of(c.global04) - 1, c.global04->back_reference().core()},
      {"Global05", strong_of(c.global05), weak_of(c.global05) - 1 - 4, c.global05->back_reference().core()},
      {"Global06", strong_of(c.global06), weak_of(c.global06) - 1 - 1, c.global06->back_reference().core()},
      {"Global07", strong_of(c.global07), weak_of(c.global07) - 1 - 3, c.global07->back_reference().core()},
      {"GlobalTexts", strong_of(c.global_texts), weak_of(c.global_texts) - 1 - 5, c.global_texts->back_reference().core()},
      {"Global09", strong_of(c.global09), weak_of(c.global09) - 1, c.global09->back_reference().core()},
      {"Global10", strong_of(c.global10), weak_of(c.global10) - 1 - 1, c.global10->back_reference().core()},
      {"Global11", strong_of(c.global11), weak_of(c.global11) - 1 - 2, c.global11->back_reference().core()},
      {"GlobalSchemeBrushes", strong_of(c.scheme_brushes), weak_of(c.scheme_brushes) - 1 - 10,
       c.scheme_brushes->back_reference().core()},
      {"GlobalSchemeFlag", strong_of(c.scheme_flag), weak_of(c.scheme_flag) - 1 - 1,
       c.scheme_flag->back_reference().core()},
  };
  for (const Expect& e : records) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.strong, 1u);
    EXPECT_EQ(e.weak, 0u) << "weak count beyond 1 + bindings";
    EXPECT_EQ(e.back, context.core());
  }
}

TEST_F(GlobalsTest, ConstructionSetsTheStatedInitialValues) {
  GlobalContext& c = g();
  struct IntCase {
    const char* name;
    IntCell* cell;
    i32 want;
  };
  const IntCase ints[] = {
      {"Global03 cell 2", &c.global03->cell<2>(), 1},   {"Global03 cell 3", &c.global03->cell<3>(), 1},
      {"Global03 cell 16", &c.global03->cell<16>(), 302}, {"Global05 cell 1", &c.global05->cell<1>(), 303},
      {"Global05 cell 7", &c.global05->cell<7>(), -1},  {"Global05 cell 11", &c.global05->cell<11>(), 1},
      {"Global06 cell 19", &c.global06->cell<19>(), 120}, {"Global02 cell 27", &c.global02->cell<27>(), 0},
  };
  for (const IntCase& k : ints) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(IntCell::get_i32(k.cell), k.want);
  }
  for (DateCell* d : {&c.global03->cell<18>(), &c.global03->cell<34>(), &c.global05->cell<3>(), &c.global05->cell<13>()})
    EXPECT_EQ(DateCell::get_pod12(d), (DateTriple{1, 1, 2024}));

  const usize static_lengths[6] = {33, 19, 27, 15, 25, 17};
  TextCell* statics[6] = {&c.global_static_texts->cell<1>(), &c.global_static_texts->cell<2>(),
                          &c.global_static_texts->cell<3>(), &c.global_static_texts->cell<4>(),
                          &c.global_static_texts->cell<5>(), &c.global_static_texts->cell<6>()};
  for (usize i = 0; i < 6; ++i) EXPECT_EQ(TextCell::get_shared(statics[i]).size(), static_lengths[i]);

  const CountedText g03_5 = TextCell::get_shared(&c.global03->cell<5>());
  const CountedText g03_6 = TextCell::get_shared(&c.global03->cell<6>());
  const CountedText g06_17 = TextCell::get_shared(&c.global06->cell<17>());
  EXPECT_EQ(g03_5.size(), 2u);
  EXPECT_EQ(g03_5, g03_6) << "cells 5 and 6 of Global03 come from one static text";
  EXPECT_EQ(g06_17.size(), 2u);
  EXPECT_NE(g03_5, g06_17);
  EXPECT_EQ(TextCell::get_shared(&c.global09->cell<2>()).size(), 5u);
  EXPECT_TRUE(TextCell::get_shared(&c.global03->cell<15>()).empty());
}

TEST_F(GlobalsTest, ListCellsYieldNewModelsOfTheirShape) {
  GlobalContext& c = g();
  struct ModelCase {
    const char* name;
    ModelCell* cell;
    bool list_of_lists;
  };
  const ModelCase cases[] = {
      {"Global02 cell 1", &c.global02->cell<1>(), false},  {"Global02 cell 3", &c.global02->cell<3>(), false},
      {"Global03 cell 21", &c.global03->cell<21>(), false}, {"Global03 cell 24", &c.global03->cell<24>(), true},
      {"Global03 cell 35", &c.global03->cell<35>(), false}, {"Global05 cell 4", &c.global05->cell<4>(), false},
      {"Global05 cell 6", &c.global05->cell<6>(), true},    {"Global05 cell 10", &c.global05->cell<10>(), false},
      {"Global06 cell 16", &c.global06->cell<16>(), false}, {"Global07 cell 2", &c.global07->cell<2>(), true},
      {"Global07 cell 3", &c.global07->cell<3>(), false},   {"Global07 cell 4", &c.global07->cell<4>(), true},
      {"Global10 cell 1", &c.global10->cell<1>(), false},   {"Global11 cell 2", &c.global11->cell<2>(), true},
      {"Global11 cell 3", &c.global11->cell<3>(), true},
  };
  for (const ModelCase& k : cases) {
    SCOPED_TRACE(k.name);
    const RowSourceRc first = ModelCell::get_model(k.cell);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.count_rows(), k.list_of_lists ? 1u : 0u);
    if (k.list_of_lists) {
      RowSourceRc inner;
      ASSERT_TRUE(first.read_row(0, &inner));
      ASSERT_TRUE(inner);
      EXPECT_EQ(inner.count_rows(), 0u);
    }
    EXPECT_EQ(ModelCell::get_model(k.cell), first) << "a binding that reads no cell is evaluated once";
  }
  // Cells 2 and 4 both hold a list with one empty list, so their contents could not tell them
  // apart; equality has to look at which object is held.
  EXPECT_FALSE(ModelCell::get_model(&c.global07->cell<2>()) == ModelCell::get_model(&c.global07->cell<4>()))
      << "one closure, two model objects";
  EXPECT_FALSE(ModelCell::get_model(&c.global03->cell<21>()) == ModelCell::get_model(&c.global03->cell<35>()));
}

TEST_F(GlobalsTest, RowZeroTextFollowsTheModelAndItsFirstRow) {
  GlobalContext& c = g();
  for (auto [text, model] : {std::pair{&c.global03->cell<32>(), &c.global03->cell<21>()},
                             std::pair{&c.global05->cell<8>(), &c.global05->cell<4>()}}) {
    // This read also brings the text binding up to date, so the set_model below has to invalidate
    // a cell that was already evaluated.
    EXPECT_TRUE(TextCell::get_shared(text).empty()) << "no rows: the empty text";
    RowSourceRc rows = VecRowSource<CountedText>::make({strings::from_slice("first"), strings::from_slice("second")});
    ModelCell::set_model(model, rows);
    EXPECT_EQ(TextCell::get_shared(text), "first");
    // The row changes inside the model while the model cell keeps the same object, so the text can
    // follow only if its binding is registered on the row as well as on the cell.
    rows.as<VecRowSource<CountedText>>().set_row(0, strings::from_slice("changed"));
    EXPECT_EQ(TextCell::get_shared(text), "changed") << "row 0 is a dependency";
    rows.as<VecRowSource<CountedText>>().remove(0, 2);
    EXPECT_TRUE(TextCell::get_shared(text).empty());
    ModelCell::set_model(model, RowSourceRc());
    EXPECT_TRUE(TextCell::get_shared(text).empty()) << "no model: the empty text";
  }
}

// ---- The scheme cells ----

struct SchemeCase {
  const char* name;
  i32 window_value;
  bool brushes_flag;  // GlobalSchemeBrushes cell 7
  bool scheme_flag;   // GlobalSchemeFlag cell 1
  Color grey;         // cells 3 and 10
  Color white_veil;   // cell 5
  Color contrast;     // cell 8
};

// Adding the parameter interface to the fixture gives each scheme value a fixture object of its
// own, so no cell carries an evaluated value from one case into the next.
class SchemeCells : public GlobalsTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemeCells, FlagAndPaintsFollowTheWindowValue) {
  const SchemeCase& k = GetParam();
  window::set_scheme_value(window(), k.window_value);
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  // With 0, cell 4 holds 0 and cell 7 asks the window again; the answer is 0 once more, so the
  // flag ends false and the paints match those for value 2.
  EXPECT_EQ(IntCell::get_i32(&b.cell<4>()), k.window_value);
  EXPECT_EQ(BoolCell::get_bool(&b.cell<7>()), k.brushes_flag);
  EXPECT_EQ(BoolCell::get_bool(&g().scheme_flag->cell<1>()), k.scheme_flag);
  EXPECT_EQ(PaintCell::get_paint(&b.cell<3>()), Paint::solid(k.grey));
  EXPECT_EQ(PaintCell::get_paint(&b.cell<10>()), Paint::solid(k.grey));
  EXPECT_EQ(PaintCell::get_paint(&b.cell<5>()), Paint::solid(k.white_veil));
  EXPECT_EQ(PaintCell::get_paint(&b.cell<8>()), Paint::solid(k.contrast));
}

// Values 2 and 0 both leave cell 7 false and share one set of colours. The column called grey is
// opaque black when the flag is set and opaque white when it is clear.
INSTANTIATE_TEST_SUITE_P(
    Globals, SchemeCells,
    ::testing::Values(SchemeCase{"value_1_sets_both_flags", 1, true, true, {0, 0, 0, 255}, {255, 255, 255, 15},
                                 {255, 255, 255, 255}},
                      SchemeCase{"value_2_clears_both", 2, false, false, {255, 255, 255, 255}, {255, 255, 255, 179},
                                 {0, 0, 0, 230}},
                      SchemeCase{"value_0_asks_again_and_clears", 0, false, false, {255, 255, 255, 255},
                                 {255, 255, 255, 179}, {0, 0, 0, 230}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalsTest, SchemeFlagsFollowAWindowChangeAfterTheirFirstRead) {
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  window::set_scheme_value(window(), 2);
  // These assertions evaluate the flags and one paint under value 2. Without them the second
  // change would meet cells that had yet to be computed, and a lost notification would go
  // unnoticed.
  ASSERT_FALSE(BoolCell::get_bool(&g().scheme_flag->cell<1>()));
  ASSERT_FALSE(BoolCell::get_bool(&b.cell<7>()));
  ASSERT_EQ(PaintCell::get_paint(&b.cell<3>()), Paint::solid({255, 255, 255, 255}));

  window::set_scheme_value(window(), 1);
  EXPECT_TRUE(BoolCell::get_bool(&g().scheme_flag->cell<1>()));
  EXPECT_TRUE(BoolCell::get_bool(&b.cell<7>()));
  EXPECT_EQ(PaintCell::get_paint(&b.cell<3>()), Paint::solid({0, 0, 0, 255}));
}

// Tried as pairs of cell 4 and window value: 0 and 1 gives true for cell 7 but false for the
// scheme flag, 2 and 1 gives false for cell 7, 1 and 2 gives true for both.
TEST_F(GlobalsTest, CellSevenAsksTheWindowAnewOnlyWhenCellFourIsZero) {
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  window::set_scheme_value(window(), 1);
  IntCell::set_i32(&b.cell<4>(), 0);  // the application overrides the scheme value
  EXPECT_TRUE(BoolCell::get_bool(&b.cell<7>())) << "cell 4 is 0: the window answers 1";
  EXPECT_FALSE(BoolCell::get_bool(&g().scheme_flag->cell<1>())) << "the flag has no fallback";
  IntCell::set_i32(&b.cell<4>(), 2);
  EXPECT_FALSE(BoolCell::get_bool(&b.cell<7>())) << "cell 4 decides, the window is not asked";
  IntCell::set_i32(&b.cell<4>(), 1);
  // The value written by hand has to outlast this change: were cell 4 to take the window's 2, both
  // flags below would be false.
  window::set_scheme_value(window(), 2);
  EXPECT_TRUE(BoolCell::get_bool(&b.cell<7>()));
  EXPECT_TRUE(BoolCell::get_bool(&g().scheme_flag->cell<1>()));
}

TEST_F(GlobalsTest, PaintsThatReadTheFlagFollowItAndCellNineDoesNot) {
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  window::set_scheme_value(window(), 1);
  PaintCell* following[] = {&b.cell<1>(), &b.cell<2>(), &b.cell<3>(), &b.cell<5>(),
                            &b.cell<6>(), &b.cell<8>(), &b.cell<10>()};
  Paint before[7];
  for (usize i = 0; i < 7; ++i) before[i] = PaintCell::get_paint(following[i]);
  const Paint nine = PaintCell::get_paint(&b.cell<9>());

  window::set_scheme_value(window(), 2);
  // Checked before cell 9 is read again, since a read would clear the flag and hide a needless
  // notification.
  EXPECT_EQ(b.cell<9>().binding()->dirty, 0) << "cell 9 reads no cell of its record";
  EXPECT_EQ(PaintCell::get_paint(&b.cell<9>()), nine);
  for (usize i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(following[i]->binding()->dirty, 1);
    EXPECT_FALSE(PaintCell::get_paint(following[i]) == before[i]);
  }
  EXPECT_EQ(PaintCell::get_paint(&b.cell<2>()).kind(), PaintKind::linear);
}

TEST_F(GlobalsTest, WindowColourPaintsFollowTheThemeColour) {
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  window::set_scheme_value(window(), 2);
  EXPECT_EQ(PaintCell::get_paint(&b.cell<9>()), Paint::solid({0, 120, 212, 255})) << "no window colour";
  EXPECT_EQ(PaintCell::get_paint(&b.cell<1>()), Paint::solid({0, 95, 184, 255}));
  window::set_theme_colour(window(), 0xFF20A040);
  // The expected number comes from the same mixing helper, so this proves which base and which
  // theme colour are combined, not the arithmetic of the mix.
  EXPECT_EQ(PaintCell::get_paint(&b.cell<9>()).color().to_argb(), WindowHelper::mix_colours(kAccentFixed, 0xFF20A040));
  EXPECT_EQ(PaintCell::get_paint(&b.cell<1>()).color().to_argb(),
            WindowHelper::mix_colours(kAccentWhenNoFlag, 0xFF20A040));
  // Alpha 0 counts as no window colour, even though the other three bytes are FF, so cell 9
  // returns to its plain accent.
  window::set_theme_colour(window(), 0x00FFFFFF);
  EXPECT_EQ(PaintCell::get_paint(&b.cell<9>()), Paint::solid({0, 120, 212, 255}));
}

TEST_F(GlobalsTest, AnUnchangedWindowValueNotifiesNobody) {
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  window::set_scheme_value(window(), 1);
  // Evaluating cell 7 evaluates cell 4 too, leaving both clean; the zeros below then show that the
  // repeated value touched neither.
  ASSERT_TRUE(BoolCell::get_bool(&b.cell<7>()));
  window::set_scheme_value(window(), 1);
  EXPECT_EQ(b.cell<4>().binding()->dirty, 0);
  EXPECT_EQ(b.cell<7>().binding()->dirty, 0);
}

TEST_F(GlobalsTest, ARecordHeldPastTheContextKeepsOnlyItsAllocation) {
  // Cell 4 of this record is not read while the context lives, so the read after the context is
  // gone must run its closure and cannot answer from a finished value.
  GlobalRef<GlobalSchemeBrushes> brushes = g().scheme_brushes;
  GlobalRef<Global05> fifth = RootWindowGlobals::get_global05(context);
  // A raw pointer holds no count. It stays usable after the context goes only while the two
  // records' back references keep the allocation, so it must not be touched once both are
  // released.
  ContextCore* core = context.core();
  context = ContextRef();  // the last component reference goes
  EXPECT_EQ(core->strong, 0);
  // Of 1 + 13 weak counts, the eleven records freed with the context gave back one each and the
  // strong group gave back its 1: 14 - 11 - 1 = 2.
  EXPECT_EQ(core->weak, 2) << "the two records still alive keep the allocation, nothing else";
  EXPECT_FALSE(core->window.has_value());
  EXPECT_EQ(root.header.weak, 1u) << "the root reference went with the context's fields";
  EXPECT_EQ(IntCell::get_i32(&fifth->cell<1>()), 303) << "the record itself is intact";
  // its closure finds the context gone
  EXPECT_STOP(StopKind::unwrap_none, IntCell::get_i32(&brushes->cell<4>()));
  // The order matters: fifth goes first so that the core can still be inspected through the back
  // reference held by brushes.
  fifth = GlobalRef<Global05>();
  EXPECT_EQ(core->weak, 1);
  brushes = GlobalRef<GlobalSchemeBrushes>();  // the last back reference: the allocation goes
}

TEST_F(GlobalsTest, ReadingCleanSchemeCellsAllocatesNothing) {
  window::set_scheme_value(window(), 1);
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  // These two reads do the evaluation, which may allocate; the counter opens after them so that it
  // sees reads of clean cells.
  BoolCell::get_bool(&g().scheme_flag->cell<1>());
  PaintCell::get_paint(&b.cell<2>());
  const memory::CounterScope scope;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(BoolCell::get_bool(&g().scheme_flag->cell<1>()));
    EXPECT_EQ(PaintCell::get_paint(&b.cell<2>()).kind(), PaintKind::linear);  // shares its stops
  }
  EXPECT_EQ(scope.allocations_made(), 0u);
}

// ---- Outside access ----

TEST_F(GlobalsTest, GetGlobal05RaisesTheRecordsStrongCount) {
  {
    GlobalRef<Global05> fifth = RootWindowGlobals::get_global05(context);
    EXPECT_EQ(fifth.allocation(), g().global05.allocation());
    EXPECT_EQ(strong_of(fifth), 2u);
  }
  EXPECT_EQ(strong_of(g().global05), 1u);
  EXPECT_THROW(RootWindowGlobals::get_global05(ContextRef()), Stop);
}

// A plain handler is an ordinary function with nowhere to keep state, so it reports through these
// globals. They outlive a test, which is why the test resets the call count before using it.
std::string g_seen_text;
u32 g_seen_value = 0;
int g_calls = 0;
void on_callback_05(const CountedText& text, const u32& value) {
  g_seen_text = std::string(text.view());
  g_seen_value = value;
  ++g_calls;
}
GlobalRef<Global03>* g_reinstall_target = nullptr;
void reinstalls_itself(const CountedText&) {
  // Runs while invoke has taken the handler out of the slot, and fills that slot again. It
  // dereferences g_reinstall_target without a check, so the pointer has to be set first.
  callbacks::set_plain_handler((*g_reinstall_target)->callback<12>(), &reinstalls_itself);
}

TEST_F(GlobalsTest, InvokeCallbackTakesCallsAndPutsBack) {
  g_calls = 0;
  Global02::invoke_callback_05(&g().global02, strings::from_slice("nobody"), 1);  // empty slot
  EXPECT_EQ(g_calls, 0);
  callbacks::set_plain_handler(g().global02->callback<5>(), &on_callback_05);
  Global02::invoke_callback_05(&g().global02, strings::from_slice("hello"), 7);
  Global02::invoke_callback_05(&g().global02, strings::from_slice("again"), 8);
  EXPECT_EQ(g_calls, 2) << "the handler is put back after each call";
  EXPECT_EQ(g_seen_text, "again");
  EXPECT_EQ(g_seen_value, 8u);

  g_reinstall_target = &g().global03;
  callbacks::set_plain_handler(g().global03->callback<12>(), &reinstalls_itself);
  // The put-back finds the slot already occupied by the handler's own installation, and that is a
  // stop; silently overwriting it would lose the new handler.
  EXPECT_STOP(StopKind::with_formatted_message, Global03::invoke_callback_12(&g().global03, strings::from_slice("x")));
}

// What a plain handler of any shape saw, one word per argument.
std::string g_delivered;
// These overloads have to stand before note_arguments: for i32 and bool no argument-dependent
// lookup would find later ones. The bool version also keeps a flag from being promoted to i32 and
// printed as 1.
std::string describe(const CountedText& t) { return std::string(t.view()); }
std::string describe(i32 v) { return std::to_string(v); }
std::string describe(bool v) { return v ? "true" : "false"; }
std::string describe(const RowSourceRc& m) { return m ? "model" : "none"; }
template <class... Args>
void note_arguments(const Args&... args) {
  // The fold runs left to right and ends every word with a space, so the arguments a and -3 give
  // "a -3 " and no arguments give an empty string.
  g_delivered.clear();
  ((g_delivered += describe(args) + " "), ...);
}
// Installs a handler of the slot's own shape, invokes the slot with `given` and answers what the
// handler received.
template <class R, class... Args, class... Given>
std::string deliver(CallbackField<R(Args...)>& slot, Given&&... given) {
  // Set before the call so that a handler that did not run is told apart from one that ran with no
  // arguments, which leaves an empty string.
  g_delivered = "not called";
  callbacks::set_plain_handler(slot, &note_arguments<Args...>);
  callbacks::invoke(slot, std::forward<Given>(given)...);
  return g_delivered;
}

TEST_F(GlobalsTest, CallbackSlotsTakeTheArgumentsTheirCallersPass) {
  auto t = [](const char* s) { return strings::from_slice(s); };
  Global02& g02 = *g().global02;
  struct Case {
    const char* slot;
    std::string got, want;
  };
  // The initialisers run in order, and deliver returns a copy of the shared string, so a later
  // call cannot alter an earlier result. Slot 5 of Global02 is exercised in
  // InvokeCallbackTakesCallsAndPutsBack instead.
  const Case cases[] = {
      {"Global02 slot 1", deliver(g02.callback<1>(), t("a")), "a "},
      {"Global02 slot 2", deliver(g02.callback<2>(), t("a")), "a "},
      {"Global02 slot 3", deliver(g02.callback<3>(), t("a")), "a "},
      {"Global02 slot 4", deliver(g02.callback<4>(), t("a")), "a "},
      {"Global02 slot 6", deliver(g02.callback<6>(), t("a")), "a "},
      {"Global02 slot 7", deliver(g02.callback<7>(), t("a")), "a "},
      {"Global02 slot 8", deliver(g02.callback<8>(), t("a"), t("b"), t("c"), t("d")), "a b c d "},
      {"Global02 slot 9", deliver(g02.callback<9>()), ""},
      {"Global02 slot 10", deliver(g02.callback<10>(), t("a"), i32{-3}), "a -3 "},
      {"Global02 slot 11", deliver(g02.callback<11>(), t("a")), "a "},
      {"Global02 slot 12", deliver(g02.callback<12>(), t("a"), t("b")), "a b "},
      {"Global02 slot 13", deliver(g02.callback<13>(), t("a"), t("b")), "a b "},
      {"Global03 slot 3",
       deliver(g().global03->callback<3>(), t("1"), t("2"), t("3"), t("4"), t("5"), t("6"), t("7")),
       "1 2 3 4 5 6 7 "},
      {"Global05 slot 5", deliver(g().global05->callback<5>(), t("a"), t("b")), "a b "},
      {"Global05 slot 6",
       deliver(g().global05->callback<6>(), t("a"), ModelCell::get_model(&g().global05->cell<4>()), true),
       "a model true "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.slot);
    EXPECT_EQ(k.got, k.want);
  }
}

TEST_F(GlobalsTest, ClosuresThatReachTheWindowStopWithoutAContext) {
  // A record whose back reference is empty: its window closures cannot reach a window.
  GlobalRef<GlobalSchemeBrushes> orphan = GlobalRef<GlobalSchemeBrushes>::make(GlobalSchemeBrushes{});
  // unwrap_none is the stop for a context that is absent; a context whose window fails gives
  // unwrap_failed in the next test.
  EXPECT_STOP(StopKind::unwrap_none, RootWindowGlobals::global_closure_18(orphan));
  EXPECT_EQ(strong_of(orphan), 1u) << "the closure released its reference while unwinding";
  EXPECT_THROW(WindowHelper::mix_window_colour(orphan->back_reference(), 0xFF000000), Stop);
}

TEST_F(GlobalsTest, AFailingWindowStopsTheClosuresThatAskIt) {
  GlobalSchemeBrushes& b = *g().scheme_brushes;
  {
    platform::FaultScope faults;
    faults->get_adapter = true;
    struct Case {
      const char* cell;
      void (*read)(GlobalSchemeBrushes&);
    };
    const Case cases[] = {
        {"scheme value (4)", [](GlobalSchemeBrushes& r) { IntCell::get_i32(&r.cell<4>()); }},
        {"flag asking anew (7)", [](GlobalSchemeBrushes& r) { BoolCell::get_bool(&r.cell<7>()); }},
        {"accent (1)", [](GlobalSchemeBrushes& r) { PaintCell::get_paint(&r.cell<1>()); }},
        {"fixed accent (9)", [](GlobalSchemeBrushes& r) { PaintCell::get_paint(&r.cell<9>()); }},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.cell);
      EXPECT_STOP(StopKind::unwrap_failed, k.read(b));
      // The closure holds a strong context reference while it asks the window; a count of 2 here
      // would mean that unwinding skipped its release.
      EXPECT_EQ(context.core()->strong, 1) << "the context reference went while unwinding";
      EXPECT_EQ(strong_of(g().scheme_brushes), 1u) << "the record reference went while unwinding";
    }
  }
  // Cell 7 stopped earlier in the loop, so this also shows that a failed evaluation leaves the
  // binding able to run again.
  EXPECT_FALSE(BoolCell::get_bool(&b.cell<7>())) << "once the window answers, the cells evaluate";
}

}  // namespace
}  // namespace ui
