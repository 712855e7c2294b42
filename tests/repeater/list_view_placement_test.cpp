// The list view's placement whatever came before: after model changes, resets and viewport moves,
// a list of finite rows shows what a list view built afresh at that viewport shows, and values
// that are not finite never reach the rows, the cache or the viewport cells.
#include <cmath>
#include <string>
#include <vector>

#include "tests/repeater/list_view_fixture.h"

namespace ui::test {
namespace {

using Rows = std::vector<i32>;
using Ys = std::vector<f32>;
using Texts = std::vector<std::string>;

// Rows "r0".."r<n-1>", 20 high each.
Texts plain(u64 n) {
  Texts out;
  for (u64 i = 0; i < n; ++i) out.push_back("r" + std::to_string(i));
  return out;
}

// One step of a case, run against the list view and its model.
struct Op {
  enum Kind : u8 { kAssign, kRemove, kPush, kSetRow, kScroll, kBindY, kViewportHeight, kRefresh } kind;
  Texts rows{};
  u64 index = 0;
  u64 count = 0;
  f32 value = 0;
};
Op assign(Texts rows) { return {Op::kAssign, std::move(rows)}; }
Op remove(u64 index, u64 count) { return {Op::kRemove, {}, index, count}; }
Op push(Texts rows) { return {Op::kPush, std::move(rows)}; }
Op set_row(u64 index, std::string text) { return {Op::kSetRow, {std::move(text)}, index}; }
Op scroll(f32 y) { return {Op::kScroll, {}, 0, 0, y}; }      // a plain write: unbinds the cell
Op bind_y(f32 y) { return {Op::kBindY, {}, 0, 0, y}; }       // the cell bound to a source holding y
Op viewport_height(f32 h) { return {Op::kViewportHeight, {}, 0, 0, h}; }
Op refresh() { return {Op::kRefresh}; }

struct YSource {
  PropertyCell<f32> y;
};
YSource* g_source = nullptr;
f32 bound_y(InstanceHandle) { return g_source->y.get(); }

using Model = VecRowSource<CountedText>;

void apply(ListFixture& f, Model& model, const Op& op) {
  std::vector<CountedText> texts;
  for (const std::string& t : op.rows) texts.push_back(text(t));
  switch (op.kind) {
    case Op::kAssign: model.assign(texts); break;
    case Op::kRemove: model.remove(op.index, op.count); break;
    case Op::kPush:
      for (CountedText& t : texts) model.push_back(std::move(t));
      break;
    case Op::kSetRow: model.set_row(op.index, std::move(texts.front())); break;
    case Op::kScroll: f.scroll_to(op.value); break;
    case Op::kBindY:
      PropertyCell<f32>::set_f32(&g_source->y, op.value);
      install_closure_binding<f32>(&f.owner().viewport_y, f.handle.downgrade(), &bound_y);
      break;
    case Op::kViewportHeight: PropertyCell<f32>::set_f32(&f.owner().viewport_height, op.value); break;
    case Op::kRefresh: f.refresh(); break;
  }
}

// The height placement gives a row: its own when finite and not negative, else 0.
f32 placed_height(f32 h) { return std::isfinite(h) && h > 0 ? h : 0.0f; }

void expect_all_finite(ListFixture& f) {
  const ListViewCache& c = f.rep().inner.list_view_cache;
  EXPECT_TRUE(std::isfinite(c.row_height) && std::isfinite(c.viewport_y) && std::isfinite(c.first_row_y))
      << "cache " << c.row_height << " " << c.viewport_y << " " << c.first_row_y;
  // A bound viewport y holds what its binding gives; only the list view's own writes are checked.
  if (f.owner().viewport_y.binding() == nullptr) {
    EXPECT_TRUE(std::isfinite(f.owner().viewport_y.value)) << f.owner().viewport_y.value;
  }
  EXPECT_TRUE(std::isfinite(f.content_height())) << f.content_height();
  EXPECT_TRUE(std::isfinite(f.owner().content_width.value)) << f.owner().content_width.value;
  for (const f32 y : f.ys()) EXPECT_TRUE(std::isfinite(y)) << "row y " << y;
}

// What every placement of an unbound viewport must hold, checked against the model's rows.
void expect_sound_placement(ListFixture& f, const Model& model) {
  const f32 vh = f.owner().viewport_height.value;
  const u64 count = model.count_rows();
  f32 total = 0;
  for (u64 i = 0; i < count; ++i) total += placed_height(ListRow::height_of(model[i].view()));
  const Rows rows = f.rows();
  const Ys ys = f.ys();
  ASSERT_FALSE(rows.empty()) << "a model with rows in a viewport with height shows rows";
  for (u64 i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(static_cast<u64>(rows[i]), f.first_row() + i) << "entries hold consecutive rows";
    const f32 h = placed_height(f.row(i).row_height.value);
    if (i + 1 < rows.size()) {
      EXPECT_EQ(ys[i + 1], ys[i] + h) << "rows follow each other";
    }
    EXPECT_LT(ys[i], vh) << "a row below the viewport is kept";
    const bool last_row = static_cast<u64>(rows[i]) + 1 == count;
    EXPECT_TRUE(ys[i] + h > 0 || ys[i] >= 0 || last_row) << "a row wholly above the viewport is kept";
  }
  EXPECT_LE(ys.front(), 0.0f) << "a gap above the first row";
  const f32 bottom = ys.back() + placed_height(f.row(rows.size() - 1).row_height.value);
  if (total > vh) {
    EXPECT_GE(bottom, vh) << "the rows end above the viewport's bottom";
  } else {
    EXPECT_EQ(rows.front(), 0);
    EXPECT_EQ(ys.front(), 0.0f) << "content shorter than the viewport starts at its top";
  }
}

struct PlacementCase {
  const char* name;
  std::vector<Op> ops;  // the final refresh follows them
  i32 want_first;       // the first row shown, and where
  f32 want_first_y;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class ListViewPlacement : public RepeaterTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ListViewPlacement, MatchesAFreshListAtTheSameViewport) {
  const PlacementCase& c = GetParam();
  YSource source;
  g_source = &source;
  ListFixture f;
  const RowSourceRc m = Model::make({});
  Model& model = m.as<Model>();
  f.set_model(m);
  for (const Op& op : c.ops) {
    apply(f, model, op);
    if (op.kind == Op::kRefresh) expect_all_finite(f);
  }
  ASSERT_EQ(f.owner().viewport_y.binding(), nullptr) << "cases end with the viewport y unbound";
  const f32 user_y = f.viewport_y();
  f.refresh();
  expect_all_finite(f);
  expect_sound_placement(f, model);
  ASSERT_FALSE(f.rows().empty());
  EXPECT_EQ(f.rows().front(), c.want_first);
  EXPECT_EQ(f.ys().front(), c.want_first_y);

  // A list view built afresh on the same rows, at the viewport the user left, shows the same.
  {
    std::vector<CountedText> same;
    for (u64 i = 0; i < model.count_rows(); ++i) same.push_back(model[i]);
    ListFixture fresh;
    PropertyCell<f32>::set_f32(&fresh.owner().viewport_height, f.owner().viewport_height.value);
    fresh.set_model(Model::make(std::span<const CountedText>(same)));
    fresh.scroll_to(user_y);
    fresh.refresh();
    EXPECT_EQ(fresh.rows(), f.rows());
    EXPECT_EQ(fresh.ys(), f.ys());
    EXPECT_EQ(fresh.viewport_y(), f.viewport_y());
    EXPECT_EQ(fresh.content_height(), f.content_height());
  }

  // The placement is where the list view rests: another refresh moves nothing.
  const Rows rows = f.rows();
  const Ys ys = f.ys();
  const f32 written = f.viewport_y();
  f.refresh();
  EXPECT_EQ(f.rows(), rows);
  EXPECT_EQ(f.ys(), ys);
  EXPECT_EQ(f.viewport_y(), written);
  g_source = nullptr;
}

// The viewport is 100 high and rows 20 unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Repeater, ListViewPlacement,
    ::testing::Values(
        // A reset keeps first_row past the new end; the first row's nominal y is then stale.
        PlacementCase{"reset_behind_the_window_leaves_no_gap",
                      {assign(plain(20)), scroll(-300), refresh(), assign(plain(1)), scroll(-250)},
                      0,
                      0},
        // The removal takes the window's first row; the rows left move to the front.
        PlacementCase{"removal_across_the_window_start_leaves_no_gap",
                      {assign(plain(10)), scroll(-100), refresh(), remove(0, 6), push(plain(3)), scroll(-90)},
                      2,
                      0},
        // The stale first row lands between one and two viewport heights below the top.
        PlacementCase{"reset_window_below_the_viewport_is_placed_again",
                      {assign(plain(20)), scroll(-300), refresh(), assign(plain(1)), scroll(-150)},
                      0,
                      0},
        PlacementCase{"rows_wholly_above_the_viewport_are_not_kept",
                      {assign({"=7.5", "=20", "=40"}), refresh(), assign({"=7.5", "=20", "=40"}),
                       viewport_height(19), scroll(-15)},
                      1,
                      -7.5f},
        PlacementCase{"infinite_height_reads_as_zero_and_recovers",
                      {assign({"=inf"}), refresh(), set_row(0, "=20")},
                      0,
                      0},
        PlacementCase{"nan_viewport_y_reads_as_zero_and_recovers",
                      {assign(plain(100)), bind_y(NAN), refresh(), scroll(-20)},
                      1,
                      0},
        PlacementCase{"negative_and_nan_heights_read_as_zero",
                      {assign({"=-50", "=nan", "r2", "r3", "r4", "r5", "r6", "r7"}), refresh()},
                      0,
                      0},
        PlacementCase{"infinite_viewport_y_reads_as_zero",
                      {assign(plain(100)), refresh(), scroll(-INFINITY)},
                      0,
                      0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::test
