// The table's rows: RepeatedRow01 (column headers: placement, width limits, sort cycle, resize),
// ListViewRow (state colours, stripe, marker, click and pointer events) and ListViewSubRow
// (column lookups, placement, text colour), through a table host and its models.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/metrics.h"
#include "tests/parts/table_fixture.h"

namespace ui::kit_test {
namespace {

// A columns model that logs the rows written back to it, so that a write to a row the model does
// not have shows (a plain list would ignore it).
struct LoggedColumns {
  using Row = StringWithScalars;
  VecRowSource<StringWithScalars> rows;
  // Borrowed from the test body. The table keeps this model until TearDown, after the body's
  // vector has gone, so no row may be written once the body ends.
  std::vector<u64>* writes;
  u64 count_rows() const { return rows.count_rows(); }
  bool read_row(u64 row, StringWithScalars* out) const { return rows.read_row(row, out); }
  void write_row(u64 row, StringWithScalars&& value) {
    writes->push_back(row);
    rows.write_row(row, std::move(value));
  }
  RowSourceTracker change_tracker() { return rows.change_tracker(); }
};

// Gives the table three columns and leaves the rows to each test. show() builds the instances,
// header(), body_row() and cell() reach one, and a changed property or an invoked callback is then
// checked through the bindings that depend on it.
class RowsTest : public TableFixture {
 protected:
  // The base makes the host that table() reaches into, so it runs first. Only "size" has an
  // explicit width, 120 over a minimum of 40; "name" and "kind" have minimums of 80 and 60 with
  // stretch 1 and 2.
  void SetUp() override {
    TableFixture::SetUp();
    columns = VecRowSource<StringWithScalars>::make(
        {column("name", 80, 1, 0, 0), column("size", 40, 0, 0, 120), column("kind", 60, 2, 0, 0)});
    kit::set(table().columns, columns);
  }
  void TearDown() override {
    columns.reset();
    TableFixture::TearDown();
  }
  // Names the fixture's model, not whatever table().columns holds: after a test has set a
  // LoggedColumns model this still reaches the three default records.
  VecRowSource<StringWithScalars>& column_rows() { return columns.as<VecRowSource<StringWithScalars>>(); }
  StringWithScalars column_at(u64 k) {
    StringWithScalars c;
    column_rows().read_row(k, &c);
    return c;
  }
  // Asking for the spans is what builds the instances: header() and body_row() index the
  // repeaters' entries directly and need them to exist. After show(0, 0) the headers are there all
  // the same, as they come from the columns.
  void show(u64 rows, u64 cells) {
    kit::set(table().rows, rows_model(rows, cells));
    header_rows();
    body_rows();
  }
  // Brings the row's repeater up to date before its entries are indexed. refresh_repeater_4 takes
  // the address of a word that holds the row's address, hence the local. The reference is good
  // only as long as the row keeps that cell; another model for the row drops it.
  ListViewSubRow& cell(ListViewRow& row, u64 k) {
    void* const word = &row;
    ListViewRow::refresh_repeater_4(&row.cells, &word);
    return *static_cast<ListViewSubRow*>(handles::data_of(row.cells.inner.entries[k].instance));
  }

  RowSourceRc columns;
};

// --- Column headers -----------------------------------------------------------------------------

TEST_F(RowsTest, HeadersSitSideBySideAsTheHeaderLayoutPlacesThem) {
  show(0, 0);
  Embedded03& t = table();
  ASSERT_EQ(header_rows().end, 3u);
  // The solved header row. Offset 0 asks for a position and 1 for a size, and 2 * k steps over the
  // pairs of the columns before column k, so column 2 is looked up with a step of 4.
  const CountedArray<f32> cache = t.header_layout.get();
  f32 x = 0;
  for (u64 k = 0; k < 3; ++k) {
    RepeatedRow01& h = header(k);
    EXPECT_EQ(h.root_x.get(), layout::cache_jump(cache, 0, 2 * k, 0)) << k;
    EXPECT_EQ(h.root_width.get(), layout::cache_jump(cache, 1, 2 * k, 0)) << k;
    EXPECT_GE(h.root_x.get(), x - 0.01f) << "no overlap";
    x = h.root_x.get() + h.root_width.get();
  }
  EXPECT_EQ(header(1).root_width.get(), 120.0f) << "an explicit width caps the column";
  EXPECT_EQ(header(0).title_label.text.get().view(), "name");
  EXPECT_EQ(header(0).title_label.height.get(), t.header_height.get());
  CountedText title;
  EXPECT_TRUE(RepeatedRow01::item_string_property(InstanceRef{&kit::ops_of<RepeatedRow01>, &header(2)}, 6, 12, &title));
  EXPECT_EQ(title.view(), "kind");
  EXPECT_FALSE(RepeatedRow01::item_string_property(InstanceRef{&kit::ops_of<RepeatedRow01>, &header(2)}, 6, 11, &title));
}

struct WidthCase {
  const char* name;
  f32 min_width, width;
  bool inside_model;
  f32 max, min;
};

class HeaderWidths : public RowsTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(HeaderWidths, ExplicitWidthsCapTheColumn) {
  const WidthCase& c = GetParam();
  show(0, 0);
  RepeatedRow01& h = header(0);
  kit::set(h.column_data, column("x", c.min_width, 3, 0, c.width));
  // Index 7 lies past the three columns while the record stays in place, which separates what the
  // limits take from the record from what they take from the index.
  if (!c.inside_model) kit::set(h.column_index, 7);
  LayoutConstraints along;
  RepeatedRow01::layout_constraints(&along, InstanceRef{&kit::ops_of<RepeatedRow01>, &h}, 0);
  EXPECT_EQ(along.max, c.max);
  EXPECT_EQ(along.min, c.min);
  EXPECT_EQ(along.preferred, c.min);
  EXPECT_EQ(along.stretch, 3.0f);
}

// An explicit width counts from 1 upwards: 0.5 leaves minimum 80 and maximum 100000, while exactly
// 1 gives 1 and 1. With 120 over a minimum of 80 both limits become 120, which pins the column.
// NaN fails the comparison and acts as no width. Past the model's rows the cap is lifted but the
// minimum stays 120, so only the maximum depends on the index.
INSTANTIATE_TEST_SUITE_P(Rows, HeaderWidths,
                         ::testing::Values(WidthCase{"no_width_grows_freely", 80, 0, true, 100000, 80},
                                           WidthCase{"width_below_threshold", 80, 0.5f, true, 100000, 80},
                                           WidthCase{"width_of_exactly_1_caps", 0, 1, true, 1, 1},
                                           WidthCase{"wide_width_caps", 80, 120, true, 120, 120},
                                           WidthCase{"nan_width_grows", 80, NAN, true, 100000, 80},
                                           WidthCase{"past_the_models_rows_grows", 80, 120, false, 100000, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

// The model is written first, then the table is told, then the sorted column is set.
struct SortLog {
  // Static, because plain handlers are bare functions with no object to reach. The values live on
  // from test to test, so the events are cleared and both pointers set before the first click.
  static inline std::vector<std::string> events;
  static inline Embedded03* table = nullptr;
  static inline VecRowSource<StringWithScalars>* columns = nullptr;
  static void note(const char* what, i32 column) {
    StringWithScalars c;
    columns->read_row(static_cast<u64>(column), &c);
    events.push_back(std::string(what) + " " + std::to_string(column) + " order " + std::to_string(c.sort_order) +
                     " sorted " + std::to_string(table->sort_column.get()));
  }
  static void ascending(const i32& column) { note("ascending", column); }
  static void descending(const i32& column) { note("descending", column); }
};

TEST_F(RowsTest, ClicksCycleTheSortOrderThroughTheModel) {
  show(0, 0);
  Embedded03& t = table();
  SortLog::events.clear();
  SortLog::table = &t;
  SortLog::columns = &column_rows();
  callbacks::set_plain_handler(t.header_action_1, &SortLog::ascending);
  callbacks::set_plain_handler(t.header_action_2, &SortLog::descending);
  column_rows().set_row(0, column("name", 80, 1, 1, 0));
  kit::set(t.sort_column, 0);
  callbacks::invoke(header(2).sort_area.clicked);
  EXPECT_EQ(column_at(0).sort_order, 0) << "the column sorted before returns to 0";
  EXPECT_EQ(column_at(2).sort_order, 1);
  EXPECT_EQ(t.sort_column.get(), 2);
  // Column 2 stands at order 1. The second click takes it to 2 and the third back to 1; the return
  // to 0 comes when another column takes over, as for column 0 above.
  callbacks::invoke(header(2).sort_area.clicked);
  callbacks::invoke(header(2).sort_area.clicked);
  // The first entry shows the order of work: column 2's record already holds 1 while sort_column
  // still names column 0.
  EXPECT_EQ(SortLog::events, (std::vector<std::string>{"ascending 2 order 1 sorted 0", "descending 2 order 2 sorted 2",
                                                       "ascending 2 order 1 sorted 2"}));
  EXPECT_EQ(header(2).sort_icon_clip.flag.get(), false) << "a sorted column shows its indicator";
  EXPECT_EQ(header(0).sort_icon_clip.flag.get(), true);
}

// A sorted column that names no row of the model (none sorted yet: -1; or a stale index) is
// not written: no empty record reaches the model.
TEST_F(RowsTest, SortingWritesOnlyRowsItRead) {
  std::vector<u64> writes;
  LoggedColumns logged{VecRowSource<StringWithScalars>(std::vector<StringWithScalars>{column("a", 10, 0, 0, 0),
                                                                                        column("b", 10, 0, 0, 0)}),
                       &writes};
  kit::set(table().columns, RowSourceRc::make(std::move(logged)));
  show(0, 0);
  ASSERT_EQ(header_rows().end, 2u);
  callbacks::invoke(header(1).sort_area.clicked);  // sort_column is -1 after the init
  EXPECT_EQ(writes, (std::vector<u64>{1}));
  writes.clear();
  // The click before left sort_column at 1, and 9 is past the two columns. The log must then hold
  // row 0 alone: neither row 9 nor the earlier sorted row 1 is written.
  kit::set(table().sort_column, 9);  // a stale index
  callbacks::invoke(header(0).sort_area.clicked);
  EXPECT_EQ(writes, (std::vector<u64>{0}));
}

TEST_F(RowsTest, DraggingTheGripWritesANewWidthNeverBelowTheThreshold) {
  show(0, 0);
  RepeatedRow01& h = header(1);
  ASSERT_EQ(h.root_width.get(), 120.0f);
  // The new width is the present one plus the distance from the press: 120 + (40 - 10) = 150.
  kit::set(h.resize_area.cell_4, 10.0f);  // where the press was
  kit::set(h.resize_area.pointer_x, 40.0f);
  callbacks::invoke(h.resize_area.moved);
  EXPECT_EQ(column_at(1).width, 120.0f) << "not pressed: nothing";
  kit::set(h.resize_area.pressed, true);
  callbacks::invoke(h.resize_area.moved);
  EXPECT_EQ(column_at(1).width, 150.0f);
  EXPECT_EQ(header(1).column_data.get().width, 150.0f) << "the header follows its record";
  callbacks::invoke(header(1).resize_dragged, -1000.0f);
  EXPECT_EQ(column_at(1).width, RepeatedRow01::kWidthThreshold);
  EXPECT_EQ(column_at(1).title.view(), "size") << "the rest of the record is kept";
}

TEST_F(RowsTest, HeaderBackgroundFollowsThePointerState) {
  show(0, 0);
  RepeatedRow01& h = header(0);
  EXPECT_EQ(argb_of(h.root.paint.get()), 0xFFFAFAFAu);
  kit::set(h.sort_area.hovered, true);
  EXPECT_EQ(h.pointer_state.get(), 2);
  EXPECT_EQ(argb_of(h.root.paint.get()), 0x05000000u);
  // Pressed wins over hovered: the area is still hovered here, and the state goes from 2 to 1.
  kit::set(h.sort_area.pressed, true);
  EXPECT_EQ(h.pointer_state.get(), 1);
  EXPECT_EQ(argb_of(h.root.paint.get()), 0x80F9F9F9u);
  set_dark(true);
  EXPECT_EQ(argb_of(h.root.paint.get()), 0x14FFFFFFu);
}

// --- Body rows ----------------------------------------------------------------------------------

struct BackgroundCase {
  const char* name;
  bool pressed, hovered, current, dark;
  i32 row;
  i32 state;
  u32 background;
  f32 marker;
};

class RowBackgrounds : public RowsTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(RowBackgrounds, FollowStateCurrentRowSchemeAndStripe) {
  const BackgroundCase& c = GetParam();
  platform::clock::ManualClockScope clock{1000};
  show(10, 3);
  set_dark(c.dark);
  ListViewRow& r = body_row(static_cast<u64>(c.row));
  // body_row() counts entries of the repeater, not rows of the model; the two agree only while the
  // list starts at row 0.
  ASSERT_EQ(r.row_index.get(), c.row);
  if (c.current) Embedded03::apply_cells(table(), c.row);
  kit::set(r.touch_area.pressed, c.pressed);
  kit::set(r.touch_area.hovered, c.hovered);
  EXPECT_EQ(r.interaction_state.get(), c.state);
  EXPECT_EQ(argb_of(r.row_background.background.get()), c.background);
  // An animated height takes up a new target when it is read. Without this read the advance could
  // pass before the animation began, and the read after it would still show the starting height.
  r.marker_height.get();
  platform::clock::advance_ms(1000);
  EXPECT_EQ(r.marker_height.get(), c.marker);
}

// State is 1 for pressed, 2 for hovered, 3 for current and 0 for none; the lowest non-zero number
// that applies wins. A state's colour replaces the stripe: row 4 is even, yet pressed it shows
// 0x05000000 and not 0xB3FFFFFF. The dark stripe, hover and press share 0x0FFFFFFF, so the state
// value tells them apart. A current row keeps its marker of 16 while hovered and loses it while
// pressed.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowBackgrounds,
    ::testing::Values(
        // name, pressed, hovered, current, dark, row, state, background, marker
        BackgroundCase{"even_row_stripe_light", false, false, false, false, 0, 0, 0xB3FFFFFF, 0},
        BackgroundCase{"even_row_stripe_dark", false, false, false, true, 2, 0, 0x0FFFFFFF, 0},
        BackgroundCase{"odd_row_transparent", false, false, false, false, 1, 0, 0x00000000, 0},
        BackgroundCase{"current_row", false, false, true, false, 1, 3, 0x0A000000, 16},
        BackgroundCase{"hovered_current_keeps_marker", false, true, true, false, 3, 2, 0x05000000, 16},
        BackgroundCase{"hovered_other_row", false, true, false, true, 3, 2, 0x0FFFFFFF, 0},
        BackgroundCase{"pressed_current_drops_marker", true, true, true, true, 0, 1, 0x0FFFFFFF, 0},
        BackgroundCase{"pressed_other_row", true, false, false, false, 4, 1, 0x05000000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowsTest, MarkerAnimatesAndItsYFollowsEveryStep) {
  platform::clock::ManualClockScope clock{1000};
  show(10, 3);
  ListViewRow& r = body_row(2);
  r.marker_height.get();
  Embedded03::apply_cells(table(), 2);
  r.marker_height.get();
  platform::clock::advance_ms(SharedBinding::kParamsA.duration_ms / 2);
  const f32 half = r.marker_height.get();
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, ListViewRow::kMarkerFull);
  // The marker is centred: y is half of what the row's height leaves over. Checked halfway, this
  // shows that y depends on the moving height and not on its target.
  EXPECT_FLOAT_EQ(r.marker_y.get(), static_cast<f32>((f64{ListViewRow::preferred_height(r)} - half) * 0.5));
  platform::clock::advance_ms(SharedBinding::kParamsA.duration_ms);
  EXPECT_EQ(r.marker_height.get(), ListViewRow::kMarkerFull);
}

TEST_F(RowsTest, ClickFocusesTheTableAndMakesTheRowCurrent) {
  show(10, 3);
  ListViewRow& r = body_row(4);
  callbacks::invoke(r.touch_area.clicked);
  EXPECT_EQ(table().current_row.get(), 4);
  // Focus is recorded as a component and an item. The table is part of the host's record, so the
  // component is the host, and index 3 counts in the host's tree.
  const std::optional<ItemLocator> f = window->focus();
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->component.header(), host.header());
  EXPECT_EQ(f->index, 3u) << "the table's key scope";
  EXPECT_TRUE(r.is_current.get());
  EXPECT_FALSE(body_row(3).is_current.get());
}

// A row's click that arrives after its table went does nothing (the row outlives it only while
// something else holds it).
TEST_F(RowsTest, ClickAfterTheTableWentDoesNothing) {
  show(10, 3);
  InstanceHeader* h = table().row_list.inner.entries[1].instance;
  // adopt() takes over a reference that is already counted, so one is added by hand first; without
  // it the handle and the list would release the same count.
  handles::atomic_add(h->strong, 1);
  InstanceHandle row = InstanceHandle::adopt(h);
  host.reset();
  callbacks::invoke(row.as<ListViewRow>().touch_area.clicked);
  EXPECT_FALSE(window->focus().has_value());
  // With the table gone the bindings answer their fallbacks. The current row falls back to 0, so
  // the check below needs a row other than 0, here entry 1.
  EXPECT_EQ(row.as<ListViewRow>().row_width.get(), 0.0f);
  EXPECT_FALSE(row.as<ListViewRow>().is_current.get()) << "row 1 is compared with 0";
  row.reset();
}

struct ActionLog {
  static inline std::vector<RowAction> actions;
  static void action(const RowAction& a) { actions.push_back(a); }
};

TEST_F(RowsTest, PointerEventsReachTheTableRelativeToItsAnchor) {
  show(10, 3);
  ActionLog::actions.clear();
  callbacks::set_plain_handler(table().row_action, &ActionLog::action);
  // Moves the anchor off the root, so that a row whose top lies at y reports y + 3 - 5 for the
  // pointer set below. With an offset of 0 a forgotten subtraction would not show.
  kit::set(table().anchor_dy, 5.0f);
  ListViewRow& r = body_row(2);
  kit::set(r.touch_area.pointer_x, 7.0f);
  kit::set(r.touch_area.pointer_y, 3.0f);
  callbacks::invoke(r.touch_area.pointer_event, PointerEvent{kPointerPressed, kPrimaryButton});
  ASSERT_EQ(ActionLog::actions.size(), 1u);
  const RowAction& a = ActionLog::actions[0];
  EXPECT_EQ(a.row, 2);
  EXPECT_EQ(a.event.kind, kPointerPressed);
  const F32Pair origin = r.window_position.get();
  const F32Pair anchor = table().anchor_point.get();
  // The sum is made in f32, the subtraction in f64, and the result narrowed last. EXPECT_EQ is
  // exact, so this order of rounding matters.
  EXPECT_EQ(a.x, static_cast<f32>(f64{origin.first + 7.0f} - f64{anchor.first}));
  EXPECT_EQ(a.y, static_cast<f32>(f64{origin.second + 3.0f} - f64{anchor.second}));
  EXPECT_EQ(anchor.second, 5.0f) << "the root at the window's origin, moved down by anchor_dy";
}

TEST_F(RowsTest, ReplacingARowsDataRebuildsItsCells) {
  show(10, 3);
  ListViewRow& r = body_row(0);
  EXPECT_EQ(cell(r, 2).text_item.text.get().view(), "r0c2");
  const RowSourceRc data = r.row_data.get();
  ListViewRow::update_row(&r, 0, RowSourceRc(data));
  EXPECT_EQ(r.cells.inner.entries.size(), 3u) << "the same model object changes nothing";
  InstanceHeader* first = r.cells.inner.entries[0].instance;
  const InstanceWeak old_cell = InstanceWeak::make(first, handles::data_of(first));
  ListViewRow::update_row(&r, 0, VecRowSource<CountedText>::make({strings::from_slice("only")}));
  // cell() refreshes the repeater, so it has to come before the entries are counted and the old
  // cell is checked.
  EXPECT_EQ(cell(r, 0).text.get().view(), "only");
  EXPECT_EQ(r.cells.inner.entries.size(), 1u);
  EXPECT_FALSE(old_cell.is_alive()) << "another model drops every cell";
}

TEST_F(RowsTest, RowsModelShrinkingWhileShownLeavesAConsistentList) {
  show(100, 3);
  Embedded03::apply_cells(table(), 40);
  auto& rows = table().rows.get().as<VecRowSource<RowSourceRc>>();
  // Takes 90 rows from row 5 on: 100 - 90 leaves ten, rows 0 to 9, and the current row 40 is
  // beyond them.
  rows.remove(5, 90);
  const DynamicSpan span = body_rows();
  EXPECT_LE(span.end, 10u);
  for (u64 k = 0; k < table().row_list.inner.entries.size(); ++k) {
    EXPECT_LT(static_cast<u64>(body_row(k).row_index.get()), 10u);
  }
  EXPECT_LE(table().viewport.viewport_y.get(), 0.0f);
  rows.remove(0, 10);
  EXPECT_EQ(body_rows().end - body_rows().start, 0u);
  EXPECT_EQ(table().row_height.get(), 0.0f);
}

// --- Row cells ----------------------------------------------------------------------------------

TEST_F(RowsTest, CellsTakeTheirColumnsLimitsAndPlaces) {
  show(10, 4);  // one cell more than there are columns
  ListViewRow& r = body_row(0);
  ListViewSubRow& name = cell(r, 0);
  ListViewSubRow& size = cell(r, 1);
  ListViewSubRow& extra = cell(r, 3);
  // "name" has no explicit width, so its minimum of 80 is the width and the maximum stays open.
  // "size" has 120 over a minimum of 40, so both limits are 120. The extra cell has index 3, past
  // the last column.
  EXPECT_EQ(name.column_max_width.get(), ListViewSubRow::kUnboundedWidth);
  EXPECT_EQ(name.column_width.get(), 80.0f);
  EXPECT_EQ(name.column_stretch.get(), 1.0f);
  EXPECT_EQ(size.column_max_width.get(), 120.0f);
  EXPECT_EQ(size.column_width.get(), 120.0f);
  EXPECT_EQ(extra.column_max_width.get(), ListViewSubRow::kUnboundedWidth) << "no record: free";
  EXPECT_EQ(extra.column_width.get(), 0.0f);
  EXPECT_EQ(extra.column_stretch.get(), 0.0f);
  const CountedArray<f32> cache = r.cells_layout.get();
  // The lookup goes by position in the row, so the fourth cell gets a place from the solved layout
  // though it has no column record.
  for (u64 k = 0; k < 4; ++k) {
    ListViewSubRow& c = cell(r, k);
    EXPECT_EQ(c.cell_x.get(), layout::cache_jump(cache, 0, 2 * k, 0)) << k;
    EXPECT_EQ(c.cell_width.get(), layout::cache_jump(cache, 1, 2 * k, 0)) << k;
  }
  EXPECT_EQ(size.cell_width.get(), 120.0f);
  EXPECT_EQ(size.text_item.width.get(), kit::cache_at(size.cell_layout, 1));
}

TEST_F(RowsTest, CellColumnRecordsFollowTheModel) {
  show(10, 3);
  ListViewSubRow& c = cell(body_row(0), 2);
  EXPECT_EQ(c.column_width.get(), 60.0f);
  // NaN compares false with everything, so the limit has to come from the explicit width: 60
  // before, 90 after, and not NaN.
  column_rows().set_row(2, column("kind", NAN, 2, 0, 90));
  EXPECT_EQ(c.column_width.get(), 90.0f) << "a NaN minimum gives the width";
  EXPECT_EQ(c.column_max_width.get(), 90.0f);
}

// A negative column names no record: no row of the model is asked for it.
TEST_F(RowsTest, NegativeColumnMeansNone) {
  std::vector<u64> writes;
  LoggedColumns logged{VecRowSource<StringWithScalars>(std::vector<StringWithScalars>{column("a", 10, 4, 0, 50)}),
                       &writes};
  kit::set(table().columns, RowSourceRc::make(std::move(logged)));
  show(10, 1);
  ListViewSubRow& c = cell(body_row(0), 0);
  EXPECT_EQ(c.column_width.get(), 50.0f);
  kit::set(c.column_index, -1);
  EXPECT_EQ(c.column_width.get(), 0.0f);
  EXPECT_EQ(c.column_stretch.get(), 0.0f);
  EXPECT_EQ(c.column_max_width.get(), ListViewSubRow::kUnboundedWidth);
  // A negative index has no pair in the layout cache either, so the position is the cache's
  // fallback.
  EXPECT_EQ(c.cell_x.get(), kit::kCacheFallback);
}

TEST_F(RowsTest, CellTextColourFollowsTheStripeAndScheme) {
  show(10, 1);
  const u32 want[2][2] = {{0xE6000000, 0x99000000}, {0xFFFFFFFF, 0xC9FFFFFF}};  // [dark][odd]
  // The same rows are read in both schemes, so the second pass checks that colours already
  // computed follow the switch.
  for (const bool dark : {false, true}) {
    set_dark(dark);
    for (u64 k = 0; k < 3; ++k) {
      EXPECT_EQ(argb_of(cell(body_row(k), 0).text_item.color.get()), want[dark][k % 2]) << dark << " row " << k;
    }
  }
  CountedText text;
  ListViewSubRow& c = cell(body_row(1), 0);
  // Item 3 answers property kind 12 with its text and item 2 refuses it. The 12 in the role check
  // below is a role, not a property kind.
  EXPECT_TRUE(ListViewSubRow::item_string_property(InstanceRef{&kit::ops_of<ListViewSubRow>, &c}, 3, 12, &text));
  EXPECT_EQ(text.view(), "r1c0");
  EXPECT_FALSE(ListViewSubRow::item_string_property(InstanceRef{&kit::ops_of<ListViewSubRow>, &c}, 2, 12, &text));
  EXPECT_EQ(kit::ops_of<ListViewSubRow>.item_role(InstanceRef{&kit::ops_of<ListViewSubRow>, &c}, 3), 12u);
}

}  // namespace
}  // namespace ui::kit_test
