// Test fixtures of the repeater layer: a row type that records what the repeater does to it, an
// owner that holds a repeater, and models that can be made to lie.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/memory.h"
#include "platform/text/strings.h"
#include "platform/handles/component_ops.h"
#include "platform/models/vec_row_source.h"
#include "runtime/properties/closure_binding.h"
#include "runtime/repeater/repeated_row.h"

namespace ui::test {

// The block shape every component record ends with: set word and the self weak reference.
struct TestSelfBlock {
  u64 set = 0;
  InstanceWeak self;
  void reset() { self.reset(); }
};

// What the fixtures record, in order.
struct Journal {
  std::vector<std::string> events;
  u64 creates = 0;
  u64 updates = 0;
  u64 inits = 0;
  u64 drops = 0;
  void clear() { *this = Journal{}; }
};
inline Journal journal;

template <class T>
InstanceHandle make_instance(T&& record);

// Counts the drops of the record it sits in (a moved-from record does not count).
struct DropCounter {
  bool armed = true;
  DropCounter() = default;
  DropCounter(DropCounter&& o) noexcept : armed(std::exchange(o.armed, false)) {}
  ~DropCounter() {
    if (armed) ++journal.drops;
  }
};

// A visitor for fixture rows: the rows' walks record their serial numbers here, and stop with
// `stop_value` at the row whose serial is `stop_at`; `during` runs inside every row's walk.
struct RecordingVisitor {
  std::vector<u64> seen;
  u64 stop_at = 0;
  WalkResult stop_value = 7;
  void (*during)(RecordingVisitor&) = nullptr;
  void* context = nullptr;
  TreeVisitor as_visitor() { return TreeVisitor{this, nullptr}; }
};
inline WalkResult record_visit(u64 serial, u64 index, TreeVisitor v) {
  EXPECT_EQ(index, kRootOnly) << "rows are visited from their root";
  auto& rec = *static_cast<RecordingVisitor*>(v.data);
  rec.seen.push_back(serial);
  if (rec.during != nullptr) rec.during(rec);
  return serial == rec.stop_at ? rec.stop_value : kWalkContinue;
}

// A row whose value is a text: update_row sets its two cells and writes "update <row> <text>".
struct TextRow {
  using RowValue = CountedText;
  PropertyCell<i32> row_index;
  PropertyCell<CountedText> row_data;
  InstanceWeak parent;
  u64 serial = 0;  // creation number, to tell instances apart
  TestSelfBlock self_ref;

  DropCounter counter;

  static Result<InstanceHandle> create(InstanceWeak parent) {
    // The create protocol of every row: a parent that is empty or gone stops.
    if (!parent.is_alive()) panic::unwrap_none("parent is gone");
    TextRow row;
    row.parent = std::move(parent);
    row.serial = ++journal.creates;
    InstanceHandle h = make_instance(std::move(row));
    h.as<TextRow>().self_ref.set = 1;
    h.as<TextRow>().self_ref.self = h.downgrade();
    journal.events.push_back("create " + std::to_string(journal.creates));
    return h;
  }
  static void update_row(void* record, i32 row, CountedText&& value) {
    auto& r = *static_cast<TextRow*>(record);
    ++journal.updates;
    journal.events.push_back("update " + std::to_string(row) + " " + std::string(value.view()));
    PropertyCell<i32>::set_i32(&r.row_index, row);
    PropertyCell<CountedText>::set_string(&r.row_data, std::move(value));
  }
  static WalkResult visit_entry(InstanceRef self, u64 index, u8, TreeVisitor v) {
    return record_visit(self.as<TextRow>().serial, index, v);
  }
  static void init_instance(void* record) {
    auto& r = *static_cast<TextRow*>(record);
    repeater::upgrade_own_self<TextRow>(record);
    ++journal.inits;
    journal.events.push_back("init " + std::to_string(r.row_index.value));
  }
};

// A row of integers without an init of its own (the default post-creation step).
struct IntRow {
  using RowValue = i32;
  PropertyCell<i32> row_index;
  PropertyCell<i32> row_data;
  TestSelfBlock self_ref;
  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, i32&& value) {
    auto& r = *static_cast<IntRow*>(record);
    ++journal.updates;
    PropertyCell<i32>::set_i32(&r.row_index, row);
    PropertyCell<i32>::set_i32(&r.row_data, value);
  }
};

// ComponentOps of a fixture record: only the drop and free slots are used by these tests.
template <class T>
inline constexpr ComponentOps kFixtureOps = [] {
  ComponentOps ops{};
  ops.destroy_record = &destroy_record_of<T>;
  ops.free_record = &free_record_default;
  return ops;
}();

template <class T>
InstanceHandle make_instance(T&& record) {
  return make_counted(std::move(record), &kFixtureOps<std::decay_t<T>>);
}

inline Result<InstanceHandle> IntRow::create(InstanceWeak parent) {
  if (!parent.is_alive()) panic::unwrap_none("parent is gone");
  InstanceHandle h = make_instance(IntRow{});
  h.as<IntRow>().self_ref.set = 1;
  h.as<IntRow>().self_ref.self = h.downgrade();
  ++journal.creates;
  return h;
}

// An owner holding one repeater of R rows, counted so that its self reference is alive.
template <class R>
struct Owner {
  RowRepeater rows;
  TestSelfBlock self_ref;
};

template <class R>
struct OwnerFixture {
  InstanceHandle handle;
  void* word = nullptr;  // the owner-reference word the use sites receive

  OwnerFixture() {
    handle = make_instance(Owner<R>{});
    word = handle.data();
    owner().self_ref.set = 1;
    owner().self_ref.self = handle.downgrade();
  }
  Owner<R>& owner() { return handle.as<Owner<R>>(); }
  RowRepeater& rep() { return owner().rows; }
  void refresh() { repeater::UseSite<Owner<R>, R>::refresh(&rep(), &word); }
  // Puts a model into the cell as a plain value (no binding).
  void set_model(RowSourceRc m) { PropertyCell<RowSourceRc>::set_model(&rep().model, std::move(m)); }
  u64 size() { return rep().inner.entries.size(); }
  InstanceHeader* instance(u64 i) { return rep().inner.entries[i].instance; }
  R& row(u64 i) { return *static_cast<R*>(handles::data_of(instance(i))); }
};

// A text model that counts the calls made on it and can claim a row count of its own.
struct ProbeModel {
  using Row = CountedText;
  std::vector<std::string> rows;
  u64 claimed = ~u64{0};           // all ones: the real count
  mutable u64 count_calls = 0;
  mutable u64 read_calls = 0;
  std::vector<std::pair<u64, std::string>> writes;
  void (*on_read)(ProbeModel&) = nullptr;  // runs inside read_row (re-entrance tests)
  ChangeTracker tracker;

  u64 count_rows() const {
    ++count_calls;
    return claimed == ~u64{0} ? rows.size() : claimed;
  }
  bool read_row(u64 row, CountedText* out) const {
    ++read_calls;
    if (on_read != nullptr) on_read(const_cast<ProbeModel&>(*this));
    if (row >= rows.size()) return false;
    *out = strings::from_slice(rows[row]);
    return true;
  }
  void write_row(u64 row, CountedText&& value) { writes.emplace_back(row, std::string(value.view())); }
  RowSourceTracker change_tracker() { return tracker.as_tracker(); }

  static RowSourceRc make(std::vector<std::string> rows) {
    ProbeModel m;
    m.rows = std::move(rows);
    return RowSourceRc::make(std::move(m));
  }
};

// Model bindings: the binding reads a cell holding the model, so the test can change it and
// leave the model binding dirty.
struct ModelHolder {
  PropertyCell<RowSourceRc> source;
};
inline ModelHolder* g_model_holder = nullptr;
inline RowSourceRc model_closure(InstanceHandle) { return PropertyCell<RowSourceRc>::get_model(&g_model_holder->source); }

inline std::vector<std::string> texts_of(OwnerFixture<TextRow>& f) {
  std::vector<std::string> out;
  for (u64 i = 0; i < f.size(); ++i) out.emplace_back(f.row(i).row_data.value.view());
  return out;
}

inline CountedText text(std::string_view s) { return strings::from_slice(s); }

// A suite base that checks nothing is left allocated.
class RepeaterTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "allocations left behind"; }
  memory::CounterScope scope_;
};

}  // namespace ui::test
