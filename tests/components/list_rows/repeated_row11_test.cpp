// RepeatedRow11 on a fixture section: its create, its texts, colours and flags, its handlers, its
// layout caches and its item queries.
#include <climits>
#include <cmath>
#include <vector>

#include "tests/components/list_rows/list_rows_fixture.h"
#include "text_and_globals/grapheme.h"

namespace ui::kit_test {
namespace {

// Drives one kind of list row through its cells and its operations table, and compares the results
// with texts, colours, numbers and item indices written out here. A test fills the model with
// entries, reads cells of a row's content, then changes a global cell or the model and reads
// again, so that both the first evaluation and the update are checked. Clicks go in through the
// item action operation, and their effects are read from global cells or from one shared call log,
// which is emptied before each test. Layout tests read the flat position and size arrays, or
// replace them with small ones whose results can be worked out by hand.
static_assert(tree::matches_row<Row, "RepeatedRow11">());

using C = RepeatedRow11Content;

// A handler that records its calls, installed on a global callback field with the section as its
// component (the section outlives every call here).
struct CallLog {
  // Entries stay in call order, so one comparison with a vector checks which handlers ran, how
  // often and in what order.
  std::vector<std::string> calls;
};
// The handlers are plain functions with no state of their own, so they need a log at namespace
// scope. It outlives a test, which is why SetUp empties it.
inline CallLog call_log;
void log_plain_1(InstanceHandle) { call_log.calls.push_back("slot 1"); }
void log_plain_2(InstanceHandle) { call_log.calls.push_back("slot 2"); }
template <usize Slot>
void log_text(InstanceHandle, const CountedText& text) {
  // The slot number is a template argument, so one body gives a separate function for each
  // callback. log_text<11> called with "key" records "slot 11: key".
  call_log.calls.push_back("slot " + std::to_string(Slot) + ": " + std::string(text.view()));
}

class RepeatedRow11Test : public RowsTest {
 protected:
  // The base fixture is set up first; clearing the log last also drops anything recorded during
  // that step.
  void SetUp() override {
    RowsTest::SetUp();
    call_log.calls.clear();
  }
  // R and A are deduced from the field and from the function, and must agree, so a handler with
  // the wrong signature does not compile. A field of void(CountedText) takes a function whose
  // argument is const CountedText&.
  template <class R, class... A>
  void install(CallbackField<R(A...)>& field, R (*closure)(InstanceHandle, const A&...)) {
    callbacks::set_handler(field, HandlerRecord<R(A...)>{closure, section.downgrade()});
  }
  // Sends action 0 straight to the item, with no pointer event. The enabled flags do not stop it:
  // the tests below click items 9 and 13 on a row that is not current, and the callbacks still
  // run.
  void click(u64 k, u32 item) {
    const ItemAction press{0, {}};
    tree::ops_of<Row>.item_action(row_ref(k), item, &press);
  }
  CountedText string_property(u64 k, u32 item, u32 kind, bool* answered) {
    // The out value starts with a known text, so a caller can tell an operation that wrote nothing
    // from one that wrote an empty text.
    CountedText out = kit::static_text<"untouched">();
    *answered = tree::ops_of<Row>.item_string_property(row_ref(k), item, kind, &out);
    return out;
  }
};

// --- Create ----------------------------------------------------------------------------------------

TEST_F(RepeatedRow11Test, CreateLaysOutTheTwoTailsThePartsAndTheMarks) {
  set_rows({entry("first", "key")});
  Row& r = row(0);
  C& c = r.content;
  EXPECT_EQ(c.self_ref.self.header(), r.self_ref.self.header()) << "the content tail names the row instance";
  EXPECT_EQ(c.self_ref.self.data(), &r) << "with the row's address";
  EXPECT_EQ(c.self_ref.own_index, 0u);
  EXPECT_EQ(c.self_ref.first_child, 1u);
  EXPECT_EQ(r.self_ref.parent.data(), &rows_section());
  // Root is the part's own item index in the row and first is where its children start. The child
  // ranges start seven apart (17, 24, 31, 38, 45), while the roots have gaps at 11, 12 and 14, so
  // an index cannot be computed from the part's number alone.
  const struct {
    ConditionalTrio* part;
    u32 root, first;
  } parts[] = {{&c.action_part_1, 9, 17}, {&c.action_part_2, 10, 24}, {&c.action_part_3, 13, 31},
               {&c.action_part_4, 15, 38}, {&c.action_part_5, 16, 45}};
  for (const auto& p : parts) {
    EXPECT_EQ(p.part->self_ref.own_index, p.root);
    EXPECT_EQ(p.part->self_ref.first_child, p.first);
    EXPECT_TRUE(runtime::is_marked_constant(&p.part->pos_b.handle_word)) << "the part's y keeps its default";
    EXPECT_NE(p.part->pos_a.binding(), nullptr) << "its x comes from the action row";
  }
  EXPECT_EQ(c.action_part_5.min_width.get(), 80.0f);
  EXPECT_TRUE(runtime::is_marked_constant(&c.action_part_5.min_width.handle_word));
  EXPECT_EQ(c.root_item.border_radius.get(), C::kRootRadius);
  // These cells were given a fixed value or kept their default, and carry the constant mark. The
  // loop after this one checks the reverse for cells whose value can still change.
  for (const u64* word : {&c.root_item.border_width.handle_word, &c.root_item.border_radius.handle_word,
                          &c.root_item.border_color.handle_word, &c.detail_line.font_size.handle_word,
                          &c.header_line.text_option_2.handle_word}) {
    EXPECT_TRUE(runtime::is_marked_constant(word));
  }
  for (const u64* word : {&c.entry.handle_word, &c.available_width.handle_word, &c.row_y.handle_word,
                          &c.header_line.width.handle_word, &c.if_block3.condition.handle_word}) {
    EXPECT_FALSE(runtime::is_marked_constant(word)) << "bound";
  }
  // The row's data is neither bound nor constant: it is a plain cell that later writes must be
  // able to change.
  EXPECT_EQ(r.row_data.binding(), nullptr);
  EXPECT_FALSE(runtime::is_marked_constant(&r.row_data.handle_word)) << "written by update_row";
  EXPECT_FALSE(runtime::is_marked_constant(&r.row_index.handle_word));
  EXPECT_EQ(c.header_line.font_size.get(), 16.0f);
  EXPECT_EQ(c.state_line.font_weight.get(), 700);
  EXPECT_EQ(c.detail_line.font_size.get(), 0.0f) << "the detail line keeps the defaults";
}

TEST_F(RepeatedRow11Test, RowIndexAndDataFollowTheModel) {
  set_rows({entry("a", "k0"), entry("b", "k1")});
  EXPECT_EQ(tree::ops_of<Row>.row_index(row_ref(1)), 1u);
  EXPECT_EQ(content(1).entry.get().second.view(), "k1");
  // The row is replaced in place with no refresh in between, so the read below has to see the new
  // entry through the change of the row's data alone.
  model().set_row(1, entry("c", "k9"));
  EXPECT_EQ(content(1).entry.get().second.view(), "k9") << "the entry follows row_data";
}

// --- Texts ----------------------------------------------------------------------------------------

struct HeadlineCase {
  const char* name;
  std::string second;
  // The expected count of grapheme clusters, not of bytes or code points. The test asserts it
  // first, so a badly built string fails there and not in the headline comparison.
  u64 clusters;
};

class HeadlineTest : public RepeatedRow11Test, public ::testing::WithParamInterface<HeadlineCase> {};

// Eight clusters still give the short form and nine give the long one. "abcdefghi" is written out
// between the long text and the closing suffix; "abcdefgh" is replaced by the global key text.
// Both forms end with the first text in brackets, " (note)".
TEST_P(HeadlineTest, LongFormAboveEightClusters) {
  const HeadlineCase& hc = GetParam();
  ASSERT_EQ(graphemes::count(hc.second), hc.clusters) << "the case holds what its name says";
  set_rows({entry("note", hc.second, 3)});
  C& c = content(0);
  // Codes count from 1 and the table from 0, so code 3 uses element 2.
  const std::string code(C::kCodeTexts[2].text);
  std::string want = text_of(C::kHeadlineText) + code;
  if (hc.clusters > 8) {
    want += std::string(C::kHeadlineLong) + hc.second + std::string(C::kSuffixClose);
  } else {
    want += std::string(C::kHeadlineShort) + text_of(C::kHeadlineKeyText);
  }
  want += " (note)";
  EXPECT_EQ(c.header_line.text.get().view(), want);
}

// Three bytes and two code points, but one cluster. Eight copies make 16 code points, so a limit
// that counted code points would wrongly pick the long form.
const std::string kAcute = "e\xCC\x81";                                             // e + combining acute
// Three emoji of four bytes with two joiners of three bytes between them: 18 bytes and five code
// points that count as one cluster.
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // joined
// Regional indicators pair up from the start of a run, so eight flags in a row are 16 indicators
// and must count as 8, not as one long cluster.
const std::string kFlag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";                        // two regional indicators
std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Each kind of text appears with 8 and with 9 clusters, the two sides of the limit. The empty text
// must take the short form.
INSTANTIATE_TEST_SUITE_P(
    Row, HeadlineTest,
    ::testing::Values(HeadlineCase{"ascii_8", "abcdefgh", 8}, HeadlineCase{"ascii_9", "abcdefghi", 9},
                      HeadlineCase{"combining_8", times(kAcute, 8), 8},
                      HeadlineCase{"combining_9", times(kAcute, 9), 9},
                      HeadlineCase{"joined_emoji_8", times(kFamily, 8), 8},
                      HeadlineCase{"joined_emoji_9", times(kFamily, 9), 9},
                      HeadlineCase{"flags_8", times(kFlag, 8), 8}, HeadlineCase{"flags_9", times(kFlag, 9), 9},
                      HeadlineCase{"empty", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The dimmed colour for an empty first text shows only in the dark scheme: 9E9E9E against E8E8E8
// for a filled one. The scheme is switched after the cells have been read, so the later checks
// also prove that the colours are evaluated again.
TEST_F(RepeatedRow11Test, AnEmptyFirstTextDimsAndReplacesTheDetail) {
  set_rows({entry("", "key"), entry("abc", "other")});
  set_dark(true);
  C& empty = content(0);
  C& full = content(1);
  EXPECT_EQ(empty.text0_suffix.get().view(), "");
  EXPECT_EQ(empty.detail_line.text.get().view(), text_of(C::kDetailText) + text_of(C::kDetailEmptyText));
  EXPECT_EQ(colour_of(empty.detail_line.color.get()), 0xFF9E9E9Eu);
  EXPECT_EQ(full.text0_suffix.get().view(), " (abc)");
  EXPECT_EQ(full.detail_line.text.get().view(), text_of(C::kDetailText) + "abc");
  EXPECT_EQ(colour_of(full.detail_line.color.get()), 0xFFE8E8E8u);
  set_dark(false);
  EXPECT_EQ(colour_of(empty.detail_line.color.get()), 0xFF000000u) << "the light scheme stays black";
  EXPECT_EQ(colour_of(full.root_item.background.get()), 0xFF7C7B71u);
  EXPECT_EQ(colour_of(full.header_line.color.get()), 0xFF000000u);
  set_dark(true);
  EXPECT_EQ(colour_of(full.root_item.background.get()), 0xFF292828u);
  EXPECT_EQ(colour_of(full.header_line.color.get()), 0xFFE8E8E8u);
}

struct CodeCase {
  const char* name;
  i32 code;
  i32 expected;  // index into kCodeTexts, or -1 for GlobalTexts 174
};
class CodeTextTest : public RepeatedRow11Test, public ::testing::WithParamInterface<CodeCase> {};
// Codes 1 to 4 map to elements 0 to 3 of the table; any other code tried here gives the global
// text.
TEST_P(CodeTextTest, KnownCodesHaveTheirTextsOthersTheGlobalOne) {
  set_rows({entry("a", "b", GetParam().code)});
  const std::string want = GetParam().expected < 0 ? text_of(C::kUnknownCodeText)
                                                    : std::string(C::kCodeTexts[GetParam().expected].text);
  EXPECT_EQ(content(0).code_text.get().view(), want);
}
// 0 and 5 lie just outside the known range. The two extremes guard against arithmetic before the
// range check: INT_MIN - 1, for one, would overflow.
INSTANTIATE_TEST_SUITE_P(Row, CodeTextTest,
                         ::testing::Values(CodeCase{"one", 1, 0}, CodeCase{"two", 2, 1}, CodeCase{"three", 3, 2},
                                           CodeCase{"four", 4, 3}, CodeCase{"zero", 0, -1}, CodeCase{"five", 5, -1},
                                           CodeCase{"minus_one", -1, -1}, CodeCase{"largest", INT_MAX, -1},
                                           CodeCase{"smallest", INT_MIN, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text has three outcomes: one for a row that is not current, and two for the current row,
// chosen by cell 5. The colour depends only on whether the row is current, so neither cell 5 nor
// the scheme changes it.
TEST_F(RepeatedRow11Test, StateLineFollowsTheCurrentKeyAndTheSwitch) {
  set_rows({entry("a", "key")});
  C& c = content(0);
  EXPECT_FALSE(c.is_current.get());
  EXPECT_EQ(c.state_line.text.get().view(), text_of(C::kStateOtherText));
  EXPECT_EQ(colour_of(c.state_line.color.get()), 0xFFFF5722u);
  set_current("Key");
  EXPECT_FALSE(c.is_current.get()) << "letter case counts";
  set_current("key");
  EXPECT_TRUE(c.is_current.get());
  EXPECT_EQ(c.state_line.text.get().view(), text_of(C::kStateOffText));
  EXPECT_EQ(colour_of(c.state_line.color.get()), 0xFF4CAF50u);
  kit::set(global02().cell<5>(), true);
  EXPECT_EQ(c.state_line.text.get().view(), text_of(C::kStateOnText));
  set_dark(true);
  EXPECT_EQ(colour_of(c.state_line.color.get()), 0xFF4CAF50u) << "the state colour ignores the scheme";
}

// The lines lose 24 in total: 400 gives 376 and 100.5 gives 76.5. These values are exact in a
// float, so they can be compared with plain equality.
TEST_F(RepeatedRow11Test, LineWidthsAreTheAvailableWidthInsetTwice) {
  set_rows({entry("a", "key")});
  C& c = content(0);
  EXPECT_EQ(c.available_width.get(), 400.0f);
  EXPECT_EQ(c.header_line.width.get(), 376.0f);
  kit::set(rows_section().row_width, 100.5f);
  for (Cells10StringRecord* line : {&c.header_line, &c.detail_line, &c.state_line}) EXPECT_EQ(line->width.get(), 76.5f);
  EXPECT_EQ(c.action_part_1.key_item.enabled.get(), false);
}

// --- Flags and handlers ---------------------------------------------------------------------------

struct EnableCase {
  const char* name;
  bool current, mode_c, mode_a, mode_b;
  // Expected flag of part 1: true only if the row is current, mode_c is on and both mode_a and
  // mode_b are off.
  bool part1;
};
class EnableTest : public RepeatedRow11Test, public ::testing::WithParamInterface<EnableCase> {};
// Part 2 is enabled in every case, parts 3 and 4 only on the current row, and part 5 only on the
// others, so part 5 is the opposite of parts 3 and 4.
TEST_P(EnableTest, ActionPartsFollowTheirRules) {
  const EnableCase& e = GetParam();
  set_rows({entry("a", "key")});
  if (e.current) set_current("key");
  kit::set(global04().cell<12>(), e.mode_c);
  kit::set(global04().cell<7>(), e.mode_a);
  kit::set(global04().cell<8>(), e.mode_b);
  C& c = content(0);
  EXPECT_EQ(c.action_part_1.key_item.enabled.get(), e.part1);
  EXPECT_EQ(c.action_part_1.press_item.enabled.get(), e.part1) << "the pointer area shares the flag";
  EXPECT_TRUE(c.action_part_2.key_item.enabled.get());
  EXPECT_EQ(c.action_part_3.key_item.enabled.get(), e.current);
  EXPECT_EQ(c.action_part_4.key_item.enabled.get(), e.current);
  EXPECT_EQ(c.action_part_5.key_item.enabled.get(), !e.current);
}
// "current_mode_c" is the one case that enables part 1. Each other case differs from it in a
// single flag, so a failure names the condition that was ignored.
INSTANTIATE_TEST_SUITE_P(Row, EnableTest,
                         ::testing::Values(EnableCase{"not_current", false, true, false, false, false},
                                           EnableCase{"current_mode_c", true, true, false, false, true},
                                           EnableCase{"current_without_mode_c", true, false, false, false, false},
                                           EnableCase{"mode_a_blocks", true, true, true, false, false},
                                           EnableCase{"mode_b_blocks", true, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepeatedRow11Test, TheFirstPartReadsOnlyUpToTheFirstThatDecides) {
  set_rows({entry("a", "key")});
  C& c = content(0);
  PropertyCell<bool>& enabled = c.action_part_1.key_item.enabled;
  // This read is needed: it evaluates the binding, which clears its dirty mark and records what it
  // depends on. As the row is not current, evaluation ends before the mode cells are read.
  EXPECT_FALSE(enabled.get());
  ASSERT_NE(enabled.binding(), nullptr);
  kit::set(global04().cell<12>(), true);  // not read while the row is not current
  EXPECT_EQ(enabled.binding()->dirty, 0) << "mode_c was not a dependency";
  // The current key was read, so changing it marks the binding dirty. The next read evaluates it
  // again and now goes on to the mode cell set above.
  set_current("key");
  EXPECT_EQ(enabled.binding()->dirty, 1);
  EXPECT_TRUE(c.action_part_1.key_item.enabled.get());
}

TEST_F(RepeatedRow11Test, ThePartClicksWriteTheGlobalsAndCallTheirCallbacks) {
  set_rows({entry("first", "key")});
  install(global04().callback<1>(), &log_plain_1);
  install(global04().callback<2>(), &log_plain_2);
  install(global02().callback<2>(), &log_text<2>);
  install(global02().callback<3>(), &log_text<3>);
  install(global02().callback<11>(), &log_text<11>);
  click(0, 9);
  // Item 9 calls callback 2 of global04 and not callback 1. The plain "slot 2" cannot be confused
  // with the later "slot 2: key", which comes from callback 2 of global02.
  EXPECT_EQ(call_log.calls, (std::vector<std::string>{"slot 2"})) << "the run action only";
  call_log.calls.clear();
  click(0, 13);
  click(0, 15);
  click(0, 16);
  // Parts 3, 4 and 5 pass the row's second text to callbacks 11, 3 and 2, in the order of the
  // clicks.
  EXPECT_EQ(call_log.calls, (std::vector<std::string>{"slot 11: key", "slot 3: key", "slot 2: key"}));
  EXPECT_EQ(global02().cell<8>().get().view(), "key") << "part 4 writes the pending key";
  // Part 2 copies both texts into global cells and adds one to cell 2, so starting at 41 gives 42.
  // At INT_MAX the value has to stay, because a signed addition would overflow.
  kit::set(global02().cell<2>(), 41);
  click(0, 10);
  EXPECT_EQ(global02().cell<14>().get().view(), "key");
  EXPECT_EQ(global02().cell<13>().get().view(), "first");
  EXPECT_EQ(global02().cell<2>().get(), 42);
  kit::set(global02().cell<2>(), INT_MAX);
  click(0, 10);
  EXPECT_EQ(global02().cell<2>().get(), INT_MAX) << "the step saturates";
}

TEST_F(RepeatedRow11Test, PartFourWritesThePendingKeyBeforeItsCallbackRuns) {
  set_rows({entry("first", "key")});
  // The handler is a lambda without captures, turned into a function pointer by the unary plus, so
  // it can only hand its result out through a static. The static is cleared because it keeps its
  // value if the test runs again in the same process.
  static std::string seen;
  seen.clear();
  callbacks::set_handler(global02().callback<3>(),
                         HandlerRecord<void(CountedText)>{+[](InstanceHandle self, const CountedText&) {
                                                            // Reads the cell while the callback is still
                                                            // running. A check after the click would pass in
                                                            // either order of write and call.
                                                            seen = std::string(GlobalContext::of(self.as<RowsSection>().self_ref.context).global02->cell<8>().get().view());
                                                          },
                                                          section.downgrade()});
  click(0, 15);
  EXPECT_EQ(seen, "key");
}

TEST_F(RepeatedRow11Test, ClicksWithoutConnectedCallbacksDoNothing) {
  set_rows({entry("first", "key")});
  // Item 10 is left out because its click writes global cells, as the saturation test shows.
  for (u32 item : {9u, 13u, 15u, 16u}) EXPECT_NO_THROW(click(0, item));
  // Action 1 on part 2 must not count as a press, and a press on item 1 must not reach any part.
  // Either mistake could show as a step of cell 2 away from 5.
  const ItemAction other{1, {}};
  kit::set(global02().cell<2>(), 5);
  tree::ops_of<Row>.item_action(row_ref(0), 10, &other);
  const ItemAction press{0, {}};
  tree::ops_of<Row>.item_action(row_ref(0), 1, &press);
  EXPECT_EQ(global02().cell<2>().get(), 5) << "another action, or an item that is no part's root";
}

// The handler removes row 0 from the model while that row's click is still on the call stack. The
// row has to live until the click returns, and be gone after it.
TEST_F(RepeatedRow11Test, ARowRemovedDuringItsOwnClickFinishesTheClick) {
  set_rows({entry("first", "key"), entry("second", "other")});
  callbacks::set_handler(global02().callback<2>(),
                         HandlerRecord<void(CountedText)>{+[](InstanceHandle self, const CountedText&) {
                                                            RowsSection& s = self.as<RowsSection>();
                                                            // The cast relies on the fixture's model being this
                                                            // vector source. After the removal the entry
                                                            // "second" moves up to index 0.
                                                            s.rows.model.value.as<VecRowSource<ThreeStringRecord>>().remove(0, 1);
                                                          },
                                                          section.downgrade()});
  // Taken before the click, while index 0 still means the clicked row. It is weak so that the test
  // itself does not keep the row alive.
  const InstanceWeak clicked = row(0).self_ref.self;
  click(0, 16);
  EXPECT_FALSE(clicked.is_alive()) << "dropped once the click returned";
  EXPECT_EQ(content(0).entry.get().second.view(), "other");
  // The fixture's end checks that nothing of the dropped row stays allocated.
}

// --- Lifetime ---------------------------------------------------------------------------------

template <tree::FixedText First, tree::FixedText Second>
ThreeStringRecord static_entry(i32 code) {
  // The texts are fixed at compile time, to keep the entries' own strings out of the allocation
  // count.
  return ThreeStringRecord(kit::static_text<First>(), kit::static_text<Second>(), kit::static_text<"">(), code);
}

TEST_F(RepeatedRow11Test, RowsDroppedByAResetLeaveNothingBehind) {
  // The window, made before the count starts, with room in the logs it keeps of released items.
  const WindowPort port = window::window_of(context);
  platform::headless_of(port).paint_engine.calls.reserve(256);
  port.internals()->released_items.reserve(4096);
  // The section's list of entries, grown once before the count starts (the section keeps it).
  set_rows({static_entry<"a", "key">(0), static_entry<"", "other">(3), static_entry<"b", "key">(1)});
  (void)row(2);
  // Drops the rows built for the warm-up. The entries are then assigned again without a refresh,
  // which leaves the building of the rows to the counted part.
  model().assign({});
  refresh_rows();
  model().assign({static_entry<"a", "key">(0), static_entry<"", "other">(3), static_entry<"b", "key">(1)});
  // These cells are turned on so that conditional blocks get built. With the current key set to
  // "key", rows 0 and 2 are current and row 1 is not, so the rows cover different branches.
  kit::set(global02().cell<23>(), true);
  kit::set(global02().cell<4>(), true);
  kit::set(global04().cell<6>(), true);
  kit::set(global04().cell<4>(), strings::from_slice("note"));
  set_current("key");
  // Starts after the setters above, since what they allocate, such as the text "note", stays alive
  // and would leave a difference at the end.
  const memory::CounterScope scope;
  for (u64 k = 0; k < 3; ++k) {
    RecordingVisitor v;
    // The handle and the visitor end with each pass of the loop. A handle kept until the final
    // check would hold its row and spoil the count.
    InstanceHandle h = row_handle(k);
    for (u64 node : {0u, 8u}) tree::ops_of<Row>.walk_children(h.ref(), node, 0, v.visitor());
    (void)content(k).header_line.text.get();
    (void)content(k).column_cache.get();
  }
  // Without these checks a final difference of zero would prove nothing, as it would also come out
  // if no block had been built.
  ASSERT_TRUE(block(0, 0)) << "blocks were made";
  ASSERT_TRUE(block(0, 6));
  ASSERT_GT(scope.delta_allocations(), 0);
  model().assign({});
  refresh_rows();
  EXPECT_EQ(rows_section().rows.inner.entries.size(), 0u);
  EXPECT_EQ(scope.delta_allocations(), 0) << "rows, their blocks, bindings and caches all gone";
  EXPECT_EQ(scope.delta_bytes(), 0);
}

// --- Layout ---------------------------------------------------------------------------------------

TEST_F(RepeatedRow11Test, WithoutBlocksTheCachesHoldEveryStaticPair) {
  set_rows({entry("first", "key", 7)});
  C& c = content(0);
  const CountedArray<f32> column = c.column_cache.get();
  // The array holds pairs of position and size: header line at 0 and 1, detail line at 8 and 9,
  // state line at 10 and 11, action row at 14 and 15. The pairs at 2, 4, 6 and 12 stand for blocks
  // and hold an index to where their instances' pairs begin, so with 16 elements an index of 16 or
  // more points past the end.
  ASSERT_EQ(column.size(), 16u) << "eight pairs, no instances";
  for (u64 k : {2u, 4u, 6u, 12u}) EXPECT_GE(column[k], 16.0f) << "an empty block's pair names no element";
  EXPECT_EQ(c.header_line.height.get(), column[1]);
  EXPECT_EQ(c.detail_line.height.get(), column[9]);
  EXPECT_EQ(c.state_line.height.get(), column[11]);
  // The positions must rise in the order header, detail, state, action row. The block pairs
  // between them are skipped, as they hold indices and not positions.
  EXPECT_LT(column[0], column[8]);
  EXPECT_LT(column[8], column[10]);
  EXPECT_LT(column[10], column[14]);
  const CountedArray<f32> actions = c.action_row_cache.get();
  ASSERT_EQ(actions.size(), 16u);
  EXPECT_EQ(c.action_part_3.pos_a.get(), actions[8]) << "part 3 keeps slots 8 and 9";
  EXPECT_EQ(c.action_part_3.width.get(), actions[9]);
  EXPECT_EQ(c.action_part_5.width.get(), actions[15]);
  EXPECT_GE(actions[15], 80.0f) << "part 5 is at least its min width";
  for (ConditionalTrio* p : {&c.action_part_1, &c.action_part_2, &c.action_part_3, &c.action_part_4, &c.action_part_5})
    EXPECT_EQ(p->height.get(), column[15]) << "every part is as tall as the action row";
  // The same order check along the action row, for the parts in slots 0, 2, 8, 12 and 14.
  EXPECT_LT(actions[0], actions[2]);
  EXPECT_LT(actions[2], actions[8]);
  EXPECT_LT(actions[8], actions[12]);
  EXPECT_LT(actions[12], actions[14]);
}

TEST_F(RepeatedRow11Test, AnActionBlockMovesThePartsAfterIt) {
  set_rows({entry("first", "key", 7)});
  C& c = content(0);
  // Read before the code changes, so that there is an old position to compare with.
  const f32 before = c.action_part_3.pos_a.get();
  model().set_row(0, entry("first", "key", 0));  // IfBlock1's condition: the code is 0
  const CountedArray<f32> actions = c.action_row_cache.get();
  ASSERT_EQ(actions.size(), 18u) << "one instance pair after the slots";
  // Slot 4 holds the index of the block's first pair, here 16. Elements 16 and 17 are therefore
  // the block's position and size, and the fixed slots of the parts do not move.
  EXPECT_EQ(actions[4], 16.0f);
  EXPECT_GT(c.action_part_3.pos_a.get(), before);
  EXPECT_GT(actions[16], actions[2]) << "the block sits after part 2";
  EXPECT_LT(actions[16], c.action_part_3.pos_a.get()) << "and before part 3";
  EXPECT_TRUE(block(0, 4)) << "dynamic index 4 holds the instance";
}

// Element 0 gives the index of the first row's position, and each row adds two. With {2, 3, 10,
// 20, 30, 40} row 0 reads element 2 (10), row 1 reads element 4 (30), and row 2 would need element
// 6 and gets the fallback.
TEST_F(RepeatedRow11Test, RowPlacementComesFromTheSection) {
  set_rows({entry("a", "k0"), entry("b", "k1"), entry("c", "k2")});
  replace_cache(rows_section().row_layout_cache, {2, 3, 10, 20, 30, 40});
  EXPECT_EQ(content(0).row_y.get(), 10.0f) << "element 0 names element 2";
  EXPECT_EQ(content(1).row_y.get(), 30.0f) << "two further per row";
  EXPECT_EQ(content(2).row_y.get(), C::kRowYFallback) << "past the end";
  replace_cache(rows_section().row_layout_cache, {NAN, 7});
  EXPECT_TRUE(std::isnan(content(0).row_y.get())) << "a NaN index names element 0";
  EXPECT_EQ(content(1).row_y.get(), C::kRowYFallback) << "past the end";
  // The negative index becomes 0 before the row's offset is added: row 1 reads element 0 + 2,
  // which is 9. Adding first would give -3 + 2 = -1.
  replace_cache(rows_section().row_layout_cache, {-3, 7, 9});
  EXPECT_EQ(content(1).row_y.get(), 9.0f) << "a negative index names element 0";
  replace_cache(rows_section().row_layout_cache, CountedArray<f32>());
  // The fallback covers only the second lookup. Reading element 0 for the index itself has none,
  // so an empty array stops.
  EXPECT_STOP(StopKind::index_out_of_bounds, content(0).row_y.get()) << "an empty cache";
}

TEST_F(RepeatedRow11Test, LayoutConstraintsAddTheRowExtraToTheColumn) {
  set_rows({entry("a", "key")});
  C& c = content(0);
  LayoutConstraints v{};
  tree::ops_of<Row>.layout_constraints(&v, row_ref(0), 1);
  const f32 height = c.layout_v.get().preferred + C::kRowHeightExtra;
  // Equal minimum and maximum fix the row's height, so the list can neither stretch nor shrink it.
  EXPECT_EQ(v.max, height);
  EXPECT_EQ(v.min, height);
  EXPECT_EQ(c.column_cache.get().size(), 16u);
}

// --- Item queries ----------------------------------------------------------------------------------

TEST_F(RepeatedRow11Test, ItemRectanglesComeFromTheCaches) {
  set_rows({entry("a", "key")});
  C& c = content(0);
  const ComponentOps& ops = tree::ops_of<Row>;
  const CountedArray<f32> column = c.column_cache.get();
  const CountedArray<f32> actions = c.action_row_cache.get();
  const ItemRect root = rect_of(ops, row_ref(0), 0);
  EXPECT_EQ(root.width, 400.0f);
  EXPECT_EQ(root.y, 10.0f);
  EXPECT_EQ(root.height, c.layout_v.get().preferred + C::kRowHeightExtra);
  const ItemRect detail = rect_of(ops, row_ref(0), 5);
  EXPECT_EQ(detail.x, C::kColumnX);
  EXPECT_EQ(detail.y, column[8]);
  EXPECT_EQ(detail.width, 376.0f);
  EXPECT_EQ(detail.height, column[9]);
  // An action part takes x and width from the action row's array, but its height from the column's
  // last pair. Its y is 0 because it is measured within the action row.
  const ItemRect part4 = rect_of(ops, row_ref(0), 15);
  EXPECT_EQ(part4.x, actions[12]);
  EXPECT_EQ(part4.y, 0.0f);
  EXPECT_EQ(part4.width, actions[13]);
  EXPECT_EQ(part4.height, column[15]);
  const ItemRect inner = rect_of(ops, row_ref(0), 38);  // part 4's first child: its fill
  EXPECT_EQ(inner.width, c.action_part_4.width.get());
  EXPECT_EQ(inner.height, c.action_part_4.height.get());
  // These indices have no rectangle of their own and must give zeros, not stop. 52 and 99 lie
  // beyond the children of the last part.
  for (u32 none : {2u, 7u, 11u, 52u, 99u}) {
    const ItemRect z = rect_of(ops, row_ref(0), none);
    EXPECT_EQ(z.width + z.height + z.x + z.y, 0.0f) << none;
  }
  // The detail line reads element 8 directly, so an array of two elements stops. This differs from
  // the row's y, which falls back when its index is past the end.
  replace_cache(c.column_cache, {1, 2});
  EXPECT_STOP(StopKind::index_out_of_bounds, rect_of(ops, row_ref(0), 5)) << "a literal element past a shorter cache";
}

TEST_F(RepeatedRow11Test, StringPropertiesOfTheLinesAndTheParts) {
  set_rows({entry("a", "key")});
  C& c = content(0);
  bool answered = false;
  EXPECT_EQ(string_property(0, 6, 12, &answered).view(), c.state_line.text.get().view());
  EXPECT_TRUE(answered);
  EXPECT_EQ(string_property(0, 1, 11, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
  // Item 9 is the root of part 1, so the row has to pass the question on to the part. The enabled
  // flag comes back as text, "false" here because the row is not current.
  EXPECT_EQ(string_property(0, 9, 3, &answered).view(), text_of(C::kCaptions[0])) << "part 1's caption";
  EXPECT_EQ(string_property(0, 9, 9, &answered).view(), "false") << "part 1's enabled flag";
  EXPECT_EQ(string_property(0, 10, 9, &answered).view(), "true");
  EXPECT_EQ(string_property(0, 0, 12, &answered).view(), "untouched");
  EXPECT_FALSE(answered);
}

TEST_F(RepeatedRow11Test, RolesActionSetsAndDynamicIndices) {
  set_rows({entry("a", "key", 7)});
  const ComponentOps& ops = tree::ops_of<Row>;
  EXPECT_EQ(ops.item_role(row_ref(0), 1), 12u);
  EXPECT_EQ(ops.item_role(row_ref(0), 16), 1u);
  EXPECT_EQ(ops.item_role(row_ref(0), 0), 0u);
  // Item 17 is the first child inside part 1; only the part's root carries the role, not its inner
  // items.
  EXPECT_EQ(ops.item_role(row_ref(0), 17), 0u);
  EXPECT_EQ(ops.item_actions(row_ref(0), 13), 1u);
  EXPECT_EQ(ops.item_actions(row_ref(0), 14), 0u);
  EXPECT_EQ(ops.item_actions(row_ref(0), 6), 0u);
  // Code 7 keeps the block that depends on code 0 away, and an index without a block answers with
  // an empty span. Indices 22 and 23 are out of range and must stop instead of looking empty.
  for (u32 d = 0; d < 7; ++d) EXPECT_EQ(ops.dynamic_span(row_ref(0), d).end, 0u) << "no block: " << d;
  EXPECT_STOP(StopKind::with_formatted_message, ops.dynamic_span(row_ref(0), 22));
  InstanceWeak out;
  EXPECT_STOP(StopKind::with_formatted_message, ops.dynamic_instance(row_ref(0), 23, 0, &out));
  ItemWeak link;
  ops.parent_link(row_ref(0), &link);
  // The link names the place in the section's tree where the rows hang, not the row's own item
  // index.
  EXPECT_EQ(link.index, rows_section().self_ref.first_child) << "the section's node of the rows";
}

}  // namespace
}  // namespace ui::kit_test
