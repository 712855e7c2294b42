// A model the application provides and notifies, under a plain repeater and a list view of one
// owner, against an oracle: a plain vector of the rows. The input decodes to batches of model
// operations (insert, remove and change at any index and count, pushes, resets, rows taken from
// the model itself, notifications whose index + count wraps, changes that change nothing,
// replacing the model by a new one or a previous one, through a bound or a plain model cell),
// row data written back through the repeater, and viewport moves. After each batch the owner's
// repeaters are refreshed (as a read by the window would) and checked:
//   - the repeater holds one instance per model row, in order, each with its row and its data;
//   - the list view holds consecutive model rows with their data, covering the viewport and at
//     most two rows outside it, its content cells finite;
//   - the walks visit the instances in list order, both ways;
//   - no row is read or written out of the model's range.
// Counts stay far below 2^31: indices past that are a known limit of the row cells, not tried.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "platform/handles/component_ops.h"
#include "platform/models/vec_row_source.h"
#include "runtime/properties/closure_binding.h"
#include "runtime/repeater/list_view.h"
#include "runtime/repeater/visit.h"

namespace {

using namespace ui;

constexpr u64 kMaxRows = 120;

struct SelfBlock {
  u64 set = 0;
  InstanceWeak self;
};

template <class T>
inline constexpr ComponentOps kRecordOps = [] {
  ComponentOps ops{};
  ops.destroy_record = &destroy_record_of<T>;
  ops.free_record = &free_record_default;
  return ops;
}();

template <class T>
Result<InstanceHandle> make_row(InstanceWeak parent) {
  if (!parent.is_alive()) panic::unwrap_none("parent is gone");
  InstanceHandle h = make_counted(T{}, &kRecordOps<T>);
  h.as<T>().self_ref.set = 1;
  h.as<T>().self_ref.self = h.downgrade();
  return h;
}

// What a walk records: the row index of each visited instance.
struct WalkLog {
  std::vector<i32> rows;
};
template <class T>
WalkResult log_visit(InstanceRef self, u64, u8, TreeVisitor v) {
  static_cast<WalkLog*>(v.data)->rows.push_back(self.as<T>().row_index.value);
  return kWalkContinue;
}

// A row of the plain repeater: its index and the model's value.
struct PlainRow {
  using RowValue = i32;
  PropertyCell<i32> row_index;
  PropertyCell<i32> row_data;
  SelfBlock self_ref;

  static Result<InstanceHandle> create(InstanceWeak parent) { return make_row<PlainRow>(std::move(parent)); }
  static void update_row(void* record, i32 row, i32&& value) {
    auto& r = *static_cast<PlainRow*>(record);
    PropertyCell<i32>::set_i32(&r.row_index, row);
    PropertyCell<i32>::set_i32(&r.row_data, value);
  }
  static WalkResult visit_entry(InstanceRef self, u64 index, u8 order, TreeVisitor v) {
    return log_visit<PlainRow>(self, index, order, v);
  }
};

// A row of the list view, 5 to 44 high by its value.
struct ListRow {
  using RowValue = i32;
  PropertyCell<i32> row_index;
  PropertyCell<i32> row_data;
  PropertyCell<f32> row_y;
  PropertyCell<f32> row_height;
  PropertyCell<LayoutConstraints> constraints;
  SelfBlock self_ref;

  static f32 height_of(i32 value) { return static_cast<f32>(5 + static_cast<u32>(value) % 40); }
  static Result<InstanceHandle> create(InstanceWeak parent) { return make_row<ListRow>(std::move(parent)); }
  static void update_row(void* record, i32 row, i32&& value) {
    auto& r = *static_cast<ListRow*>(record);
    LayoutConstraints c;
    c.min = static_cast<f32>(static_cast<u32>(value) % 100);
    PropertyCell<i32>::set_i32(&r.row_index, row);
    PropertyCell<i32>::set_i32(&r.row_data, value);
    PropertyCell<f32>::set_f32(&r.row_height, height_of(value));
    r.constraints.set(c);
  }
  static WalkResult visit_entry(InstanceRef self, u64 index, u8 order, TreeVisitor v) {
    return log_visit<ListRow>(self, index, order, v);
  }
  static f32 item_height(void* record) { return static_cast<ListRow*>(record)->row_height.value; }
  static void set_y(void* record, f32 y) { PropertyCell<f32>::set_f32(&static_cast<ListRow*>(record)->row_y, y); }
  static f32 height(void* record) { return static_cast<ListRow*>(record)->row_height.get(); }
  static LayoutConstraints layout_info(void* record) { return static_cast<ListRow*>(record)->constraints.get(); }
};

struct Owner {
  RowRepeater rows;
  RowRepeater list;
  PropertyCell<RowSourceRc> source;  // what the model bindings read
  PropertyCell<f32> content_width;
  PropertyCell<f32> content_height;
  PropertyCell<f32> viewport_y;
  PropertyCell<f32> viewport_height{100.0f};
  f32 viewport_width = 50;
  SelfBlock self_ref;
};

RowSourceRc model_binding(InstanceHandle self) { return PropertyCell<RowSourceRc>::get_model(&self.as<Owner>().source); }

// The model's table with read and write checked against its row count: the repeaters never ask
// for a row the model does not have.
using Rows = VecRowSource<i32>;
bool checked_read(const void* m, u64 row, void* out) {
  fuzz::expect(row < static_cast<const Rows*>(m)->count_rows(), "a row read past the model's rows");
  return models::ops_for<Rows>.read_row(m, row, out);
}
void checked_write(void* m, u64 row, void* value) {
  fuzz::expect(row < static_cast<Rows*>(m)->count_rows(), "a row written past the model's rows");
  models::ops_for<Rows>.write_row(m, row, value);
}
constexpr RowSourceOps kCheckedOps = [] {
  RowSourceOps ops = models::ops_for<Rows>;
  ops.read_row = &checked_read;
  ops.write_row = &checked_write;
  return ops;
}();

RowSourceRc make_model(std::span<const i32> values) { return Rows::make(values).with_operations(&kCheckedOps); }

struct State {
  InstanceHandle owner_handle;
  void* word = nullptr;
  RowSourceRc current;          // the model the owner is to show
  std::vector<i32> oracle;      // its rows
  RowSourceRc spare;            // a previous model, kept to come back to
  std::vector<i32> spare_oracle;
  bool bound = false;           // the model cells follow `source` through bindings
  bool range_checked = false;   // the operation running is one the model checks against its rows

  Owner& owner() { return owner_handle.as<Owner>(); }
  Rows& rows() { return current.as<Rows>(); }

  void refresh() {
    Owner& o = owner();
    repeater::UseSite<Owner, PlainRow>::refresh(&o.rows, &word);
    repeater::ListViewSite<Owner, ListRow>::refresh(&o.list, &word, &o.content_width, &o.content_height, &o.viewport_y,
                                                    o.viewport_width, &o.viewport_height);
  }
  // The model goes into both cells, or into the cell the bindings read.
  void show(const RowSourceRc& m) {
    Owner& o = owner();
    if (bound) {
      PropertyCell<RowSourceRc>::set_model(&o.source, m);
    } else {
      PropertyCell<RowSourceRc>::set_model(&o.rows.model, m);
      PropertyCell<RowSourceRc>::set_model(&o.list.model, m);
    }
  }
  void bind() {
    Owner& o = owner();
    PropertyCell<RowSourceRc>::set_model(&o.source, current);
    install_closure_binding<RowSourceRc>(&o.rows.model, owner_handle.downgrade(), &model_binding);
    install_closure_binding<RowSourceRc>(&o.list.model, owner_handle.downgrade(), &model_binding);
    bound = true;
  }
};

std::vector<i32> take_values(fuzz::ByteReader& in, u64 n) {
  std::vector<i32> v(n);
  for (i32& x : v) x = in.take_bool() ? static_cast<i32>(in.below(8)) : static_cast<i32>(in.take_u32());
  return v;
}

// An index near the rows (sometimes one past), or any value.
u64 take_index(fuzz::ByteReader& in, u64 length) {
  const u8 k = in.take_u8();
  if (k < 200) return k % (length + 2);
  return k < 250 ? length + k % 4 : in.take_u64();
}

// One model operation. The model's insert, remove and change stop on an index past its rows
// before they change anything: a clean outcome, the oracle left as the model is. Any other stop
// (a notification, a reset, a replaced model) is a finding.
void model_operation(State& s, fuzz::ByteReader& in) {
  const u64 len = s.oracle.size();
  switch (in.below(12)) {
    case 0: {  // insert
      const u64 at = take_index(in, len);
      std::vector<i32> v = take_values(in, in.below(4));
      if (len + v.size() > kMaxRows) return;
      s.range_checked = true;
      s.rows().insert(at, std::span<const i32>(v));
      s.oracle.insert(s.oracle.begin() + static_cast<std::ptrdiff_t>(at), v.begin(), v.end());
      return;
    }
    case 1: {  // remove
      const u64 at = take_index(in, len);
      const u64 count = in.take_u8() < 240 ? in.below(5) : in.take_u64();
      s.range_checked = true;
      s.rows().remove(at, count);
      s.oracle.erase(s.oracle.begin() + static_cast<std::ptrdiff_t>(at),
                     s.oracle.begin() + static_cast<std::ptrdiff_t>(at + count));
      return;
    }
    case 2: {  // change
      const u64 at = take_index(in, len);
      const i32 v = take_values(in, 1)[0];
      s.range_checked = true;
      s.rows().set_row(at, v);
      s.oracle[at] = v;
      return;
    }
    case 3: {  // push
      if (len >= kMaxRows) return;
      const i32 v = take_values(in, 1)[0];
      s.rows().push_back(v);
      s.oracle.push_back(v);
      return;
    }
    case 4: {  // reset to new rows
      std::vector<i32> v = take_values(in, in.below(24));
      s.rows().assign(std::span<const i32>(v));
      s.oracle = std::move(v);
      return;
    }
    case 5: {  // the model given its own rows: insert
      const u64 from = in.below(static_cast<u32>(len + 1)), n = in.below(4);
      if (n == 0 || from + n > len || len + n > kMaxRows) return;
      const u64 at = take_index(in, len);
      s.range_checked = true;
      s.rows().insert(at, std::span<const i32>(&s.rows()[from], n));
      const std::vector<i32> copy(s.oracle.begin() + static_cast<std::ptrdiff_t>(from),
                                  s.oracle.begin() + static_cast<std::ptrdiff_t>(from + n));
      s.oracle.insert(s.oracle.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
      return;
    }
    case 6: {  // the model given its own rows: reset
      const u64 from = in.below(static_cast<u32>(len + 1)), n = in.below(static_cast<u32>(len - from + 1));
      if (n == 0) return;
      s.rows().assign(std::span<const i32>(&s.rows()[from], n));
      s.oracle = std::vector<i32>(s.oracle.begin() + static_cast<std::ptrdiff_t>(from),
                                  s.oracle.begin() + static_cast<std::ptrdiff_t>(from + n));
      return;
    }
    case 7: {  // a notification whose index + count wraps: describes no rows of any model
      // index + count = 2^64 + extra: past the largest value by 0 to 3 (never below it).
      const u64 index = in.take_bool() ? 1 + in.below(8) : ~u64{0} - in.below(8);
      const u64 extra = std::min<u64>(in.below(4), index - 1);
      const u64 count = (~u64{0} - index) + 1 + extra;
      if (in.take_bool()) {
        s.rows().tracker().notify_rows_added(index, count);
      } else {
        s.rows().tracker().notify_rows_removed(index, count);
      }
      return;
    }
    case 8:  // a change notification of a row as it is, or past the rows
      s.rows().tracker().notify_row_changed(take_index(in, len));
      return;
    case 9: {  // a new model
      std::vector<i32> v = take_values(in, in.below(24));
      s.spare = std::move(s.current);
      s.spare_oracle = std::move(s.oracle);
      s.current = make_model(std::span<const i32>(v));
      s.oracle = std::move(v);
      s.show(s.current);
      return;
    }
    case 10:  // back to the previous model
      if (!s.spare) return;
      s.current.swap(s.spare);
      s.oracle.swap(s.spare_oracle);
      s.show(s.current);
      return;
    case 11:  // the cells bound to `source`, or written plainly (which removes the bindings)
      if (in.take_bool()) {
        s.bind();
      } else {
        s.bound = false;
        s.show(s.current);
      }
      return;
  }
}

void owner_operation(State& s, fuzz::ByteReader& in) {
  Owner& o = s.owner();
  switch (in.below(4)) {
    case 0:
      PropertyCell<f32>::set_f32(&o.viewport_y, in.take_bool() ? -static_cast<f32>(in.take_u8()) * 7.0f : in.take_float());
      return;
    case 1:
      PropertyCell<f32>::set_f32(&o.viewport_height, in.take_bool() ? static_cast<f32>(in.take_u8()) : in.take_float());
      return;
    case 2: {
      // Row data written back through the repeater: the row an instance shows (its index cell
      // widened with its sign, as a row's write-back does), or -1.
      const u64 n = o.rows.inner.entries.size();
      i64 row = -1;
      if (n > 0 && in.take_u8() < 200) {
        InstanceHeader* h = o.rows.inner.entries[in.below(static_cast<u32>(n < 256 ? n : 256))].instance;
        if (h != nullptr) row = static_cast<PlainRow*>(handles::data_of(h))->row_index.value;
      }
      const i32 v = take_values(in, 1)[0];
      repeater::set_repeater_row_data<PlainRow>(o.rows, static_cast<u64>(row), v);
      // Written to the model the cell holds, which is the one shown, and only to one of its rows.
      if (row >= 0 && static_cast<u64>(row) < s.oracle.size()) s.oracle[static_cast<usize>(row)] = v;
      return;
    }
    case 3:
      o.viewport_width = in.take_float();
      return;
  }
}

template <class R>
std::vector<i32> walk(RowRepeater& r, u8 order) {
  WalkLog log;
  const WalkResult result = repeater::visit_repeater<R>(&r, order, TreeVisitor{&log, nullptr});
  fuzz::expect(result == kWalkContinue, "a walk that visits every row stopped");
  return log.rows;
}

template <class R>
R& row_at(RowRepeater& r, u64 i) {
  InstanceHeader* h = r.inner.entries[i].instance;
  fuzz::expect(h != nullptr, "an entry without an instance after a refresh");
  return *static_cast<R*>(handles::data_of(h));
}

void check(State& s) {
  Owner& o = s.owner();
  const std::vector<i32>& want = s.oracle;

  // The plain repeater: every row, in order, with its data.
  RowRepeater& rows = o.rows;
  fuzz::expect(rows.inner.first_row == 0, "a plain repeater moved its first row");
  if (rows.inner.entries.size() != want.size())
    fuzz::fail("the repeater holds " + std::to_string(rows.inner.entries.size()) + " rows, the model " +
               std::to_string(want.size()));
  std::vector<i32> expected_walk;
  for (u64 i = 0; i < want.size(); ++i) {
    PlainRow& r = row_at<PlainRow>(rows, i);
    fuzz::expect(PropertyCell<i32>::get_i32(&r.row_index) == static_cast<i32>(i), "a repeated row has another index");
    if (PropertyCell<i32>::get_i32(&r.row_data) != want[i]) fuzz::fail("row " + std::to_string(i) + " shows old data");
    expected_walk.push_back(static_cast<i32>(i));
  }
  fuzz::expect(walk<PlainRow>(rows, 0) == expected_walk, "the forward walk is not the rows in order");
  std::reverse(expected_walk.begin(), expected_walk.end());
  fuzz::expect(walk<PlainRow>(rows, 1) == expected_walk, "the backward walk is not the rows in reverse");

  // The list view: consecutive rows from first_row, with their data, around the viewport.
  RowRepeater& list = o.list;
  const u64 first = list.inner.first_row;
  const u64 n = list.inner.entries.size();
  if (want.empty()) {
    fuzz::expect(n == 0, "a list view of no rows holds instances");
    return;
  }
  fuzz::expect(first + n <= want.size(), "the list view holds rows past the model's");
  const f32 vh = o.viewport_height.value;
  u64 outside = 0;
  for (u64 i = 0; i < n; ++i) {
    ListRow& r = row_at<ListRow>(list, i);
    fuzz::expect(r.row_index.value == static_cast<i32>(first + i), "the list view's rows are not consecutive");
    if (r.row_data.value != want[first + i]) fuzz::fail("list row " + std::to_string(first + i) + " shows old data");
    const f32 y = r.row_y.value;
    if (!(y < vh && y + r.row_height.value > 0)) ++outside;
  }
  if (std::isfinite(vh) && vh > 0 && std::isfinite(o.viewport_y.value)) {
    if (outside > 2) fuzz::fail(std::to_string(outside) + " list rows lie outside the viewport");
  }
  fuzz::expect(std::isfinite(o.content_height.value) || !std::isfinite(vh), "the content height is not finite");
}

}  // namespace

void fuzz_model(std::span<const u8> bytes) {
  fuzz::ByteReader in(bytes);
  State s;
  s.owner_handle = make_counted(Owner{}, &kRecordOps<Owner>);
  s.word = s.owner_handle.data();
  s.owner().self_ref.set = 1;
  s.owner().self_ref.self = s.owner_handle.downgrade();
  std::vector<i32> start = take_values(in, in.below(16));
  s.current = make_model(std::span<const i32>(start));
  s.oracle = std::move(start);
  if (in.take_bool()) {
    s.bind();
  } else {
    s.show(s.current);
  }

  struct Release {
    State& s;
    // The owner's repeaters let go of their instances before the owner and the models go.
    ~Release() {
      if (s.owner_handle) {
        s.owner().rows.reset();
        s.owner().list.reset();
        s.owner().self_ref.self.reset();
      }
    }
  } release{s};

  for (u32 steps = 0; !in.empty() && steps < 64; ++steps) {
    for (u32 k = 1 + in.below(3); k > 0; --k) {
      s.range_checked = false;
      try {
        if (in.take_u8() < 200) {
          model_operation(s, in);
        } else {
          owner_operation(s, in);
        }
      } catch (const Stop& stop) {
        if (!s.range_checked || stop.kind() != StopKind::index_out_of_bounds)
          fuzz::fail(std::string("a model operation stopped: ") + stop.what());
      }
    }
    // The model's rows are all it is told about, so bringing the repeaters up to date never
    // stops.
    try {
      s.refresh();
    } catch (const Stop& stop) {
      fuzz::fail(std::string("a refresh stopped: ") + stop.what());
    }
    check(s);
  }
}
