// Repeater and list-view updates against model size.
//
// ListViewScroll/N: one refresh after a small scroll deep inside an N-row model; the figure must
// not grow with N, and only the rows covering the viewport exist ("instances").
// Repeater*/10000: a reset (every row re-created), one changed row (one update), 100 rows
// inserted in the middle (100 created, no other row re-created).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/handles/component_ops.h"
#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "runtime/repeater/list_view.h"

namespace ui {
namespace {

// Measures refreshes against hand-written row and owner components, and counts how many rows get
// created or updated on the way. Setup builds the owner; RepeaterSetup adds a vector model and
// makes the first refresh; each timed loop then changes the model or the viewport and refreshes.
// The two counters are raised by create_row and Row::update_row and shared by all runs, so the
// repeater benchmarks zero the ones they report after set-up, which keeps the first refresh out of
// their figures.
u64 g_creates = 0;
u64 g_updates = 0;

// Filled in only after make_counted has returned, because a weak handle to the component cannot
// exist before the component does.
struct Block {
  u64 set = 0;
  InstanceWeak self;
};

template <class T>
inline constexpr ComponentOps kOps = [] {
  ComponentOps ops{};
  ops.destroy_record = &destroy_record_of<T>;
  ops.free_record = &free_record_default;
  return ops;
}();

// The record is moved into its counted component first and its self reference is then written in
// place. Only a weak handle is stored there. A dead parent panics instead of returning an error.
template <class T>
Result<InstanceHandle> create_row(InstanceWeak parent) {
  if (!parent.is_alive()) panic::unwrap_none("parent is gone");
  InstanceHandle h = make_counted(T{}, &kOps<T>);
  h.as<T>().self_ref.set = 1;
  h.as<T>().self_ref.self = h.downgrade();
  ++g_creates;
  return h;
}

struct Row {
  using RowValue = CountedText;
  PropertyCell<i32> index;
  PropertyCell<CountedText> data;
  PropertyCell<f32> y;
  PropertyCell<f32> row_height{20.0f};
  PropertyCell<LayoutConstraints> constraints;
  Block self_ref;

  static Result<InstanceHandle> create(InstanceWeak parent) { return create_row<Row>(std::move(parent)); }
  static void update_row(void* record, i32 row, CountedText&& value) {
    auto& r = *static_cast<Row*>(record);
    ++g_updates;
    PropertyCell<i32>::set_i32(&r.index, row);
    PropertyCell<CountedText>::set_string(&r.data, std::move(value));
  }
  // Reads the stored field directly, which is enough because nothing here binds row_height; a
  // bound height would have to go through get() to be evaluated.
  static f32 item_height(void* record) { return static_cast<Row*>(record)->row_height.value; }
  static void set_y(void* record, f32 y) { PropertyCell<f32>::set_f32(&static_cast<Row*>(record)->y, y); }
  static f32 height(void* record) { return static_cast<Row*>(record)->row_height.get(); }
  static LayoutConstraints layout_info(void* record) { return static_cast<Row*>(record)->constraints.get(); }
};

// Rows made on read, so a million-row model costs no storage.
struct GeneratedRows {
  using Row = CountedText;
  u64 rows = 0;
  ChangeTracker tracker;
  u64 count_rows() const { return rows; }
  // The text is built on every read, so its cost is part of the timed refresh whenever a scroll
  // reads rows.
  bool read_row(u64 row, CountedText* out) const {
    if (row >= rows) return false;
    *out = strings::from_slice("row " + std::to_string(row));
    return true;
  }
  // Rows are computed from their number, so there is nowhere to keep a written value; it is
  // dropped and no change is notified.
  void write_row(u64, CountedText&&) {}
  RowSourceTracker change_tracker() { return tracker.as_tracker(); }
};

struct Owner {
  RowRepeater rows;
  PropertyCell<f32> content_width;
  PropertyCell<f32> content_height;
  PropertyCell<f32> viewport_y;
  PropertyCell<f32> viewport_height{400.0f};
  Block self_ref;
};

struct Setup {
  InstanceHandle owner = make_counted(Owner{}, &kOps<Owner>);
  // Initialised from owner, so it must stay declared after it. The refresh calls take the address
  // of this member, not the record address it holds.
  void* word = owner.data();
  Setup() {
    o().self_ref.set = 1;
    o().self_ref.self = owner.downgrade();
  }
  Owner& o() { return owner.as<Owner>(); }
  void refresh_list() {
    repeater::ListViewSite<Owner, Row>::refresh(&o().rows, &word, &o().content_width, &o().content_height,
                                                &o().viewport_y, 300.0f, &o().viewport_height);
  }
  void refresh_repeater() { repeater::UseSite<Owner, Row>::refresh(&o().rows, &word); }
};

void ListViewScroll(benchmark::State& state) {
  const u64 n = static_cast<u64>(state.range(0));
  Setup s;
  GeneratedRows model;
  model.rows = n;
  PropertyCell<RowSourceRc>::set_model(&s.o().rows.model, RowSourceRc::make(std::move(model)));
  // 20 is the default row_height, so this puts the middle row at the top: 1,000 rows give -20 *
  // 500 = -10,000. At 1,000,000 rows the offset is -10,000,000, still exact in an f32, as is the
  // position 35 further on.
  const f32 deep = -20.0f * static_cast<f32>(n / 2);
  PropertyCell<f32>::set_f32(&s.o().viewport_y, deep);
  // Creates the first visible rows outside the timing, so the loop measures scrolling alone.
  s.refresh_list();
  bool down = false;
  for (auto _ : state) {
    // Alternating between two offsets makes every write a real change of 35, or 1.75 rows, without
    // drifting away from the middle.
    down = !down;
    PropertyCell<f32>::set_f32(&s.o().viewport_y, down ? deep - 35.0f : deep);
    s.refresh_list();
  }
  state.counters["instances"] = static_cast<double>(s.o().rows.inner.entries.size());
}
BENCHMARK(ListViewScroll)->Arg(1000)->Arg(100000)->Arg(1000000);

// Keeps its own handle to the model so that a benchmark can change rows through rows() after the
// repeater has been given the same model. The base is constructed first, so o() is usable in this
// constructor.
struct RepeaterSetup : Setup {
  RowSourceRc model = VecRowSource<CountedText>::make({});
  VecRowSource<CountedText>& rows() { return model.as<VecRowSource<CountedText>>(); }
  explicit RepeaterSetup(u64 n) {
    for (u64 i = 0; i < n; ++i) rows().push_back(strings::from_slice("row " + std::to_string(i)));
    PropertyCell<RowSourceRc>::set_model(&o().rows.model, model);
    refresh_repeater();
  }
};

void RepeaterReset(benchmark::State& state) {
  RepeaterSetup s(static_cast<u64>(state.range(0)));
  // Zeroed in each call, since the library may call the function several times with different
  // iteration counts; kAvgIterations then divides by the iterations of this call.
  g_creates = 0;
  for (auto _ : state) {
    s.rows().tracker().notify_reset();
    s.refresh_repeater();
  }
  state.counters["created_per_iteration"] = benchmark::Counter(static_cast<double>(g_creates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RepeaterReset)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RepeaterRowChanged(benchmark::State& state) {
  const u64 n = static_cast<u64>(state.range(0));
  RepeaterSetup s(n);
  const CountedText a = strings::from_slice("changed a"), b = strings::from_slice("changed b");
  bool flip = false;
  g_updates = 0;
  g_creates = 0;
  for (auto _ : state) {
    flip = !flip;
    // Both texts are made before the loop and take turns, so the row never receives the text it
    // already holds and string building is not timed.
    s.rows().set_row(n / 2, flip ? a : b);
    s.refresh_repeater();
  }
  state.counters["updated_per_iteration"] = benchmark::Counter(static_cast<double>(g_updates), benchmark::Counter::kAvgIterations);
  // A plain total, not an average, so even one re-created row in the whole run shows up.
  state.counters["created"] = static_cast<double>(g_creates);
}
BENCHMARK(RepeaterRowChanged)->Arg(10000);

void RepeaterInsertMiddle(benchmark::State& state) {
  const u64 n = static_cast<u64>(state.range(0));
  RepeaterSetup s(n);
  CountedText fresh[100];
  for (u64 i = 0; i < 100; ++i) fresh[i] = strings::from_slice("new " + std::to_string(i));
  g_creates = 0;
  for (auto _ : state) {
    s.rows().insert(n / 2, std::span<const CountedText>(fresh, 100));
    s.refresh_repeater();
    // The removal and its refresh are untimed and bring the model back to n rows, so each
    // iteration inserts at the same place in a model of the same size. Pausing stops only the
    // clock: a row created by this second refresh would still be counted in g_creates.
    state.PauseTiming();
    s.rows().remove(n / 2, 100);
    s.refresh_repeater();
    state.ResumeTiming();
  }
  state.counters["created_per_iteration"] = benchmark::Counter(static_cast<double>(g_creates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RepeaterInsertMiddle)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
