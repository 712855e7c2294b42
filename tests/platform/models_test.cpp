// Models: instance lists and their splices, created-position lists, the change tracker's
// listener list, and the counted list model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/handles/component_ops.h"
#include "platform/models/instance_list.h"
#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

std::vector<std::string> g_dropped;

// A counted record that logs its drop; a "stubborn" one stops in its drop step.
struct Logged {
  std::string name;
  bool stubborn = false;
};
RecordLayout logged_destroy(InstanceRef self) {
  Logged& l = self.as<Logged>();
  g_dropped.push_back(l.name);
  const bool stop = l.stubborn;
  l.~Logged();
  if (stop) {
    const RecordLayout a = handles::allocation_layout({sizeof(Logged), alignof(Logged)});
    auto* words = static_cast<u64*>(self.data);
    words[0] = a.size;
    words[1] = a.alignment;
    panic::with_static_message("drop step failed");
  }
  return {sizeof(Logged), alignof(Logged)};
}
constexpr ComponentOps kLoggedOps = [] {
  ComponentOps ops{};
  ops.destroy_record = &logged_destroy;
  ops.free_record = &free_record_default;
  return ops;
}();
static_assert(sizeof(Logged) >= 16, "the record area keeps the allocation layout");

InstanceHeader* logged(std::string name, bool stubborn = false) {
  return make_counted(Logged{std::move(name), stubborn}, &kLoggedOps).leak();
}

class Models : public ::testing::Test {
 protected:
  void SetUp() override { g_dropped.clear(); }
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0); }
  memory::CounterScope scope_;
};

void fill(InstanceList& list, std::initializer_list<const char*> names) {
  const u64 at = list.size();
  model::splice_insert(list, at, names.size());
  u64 i = at;
  for (const char* n : names) {
    list[i].instance = logged(n);
    list[i].dirty = 0;
    ++i;
  }
}

TEST_F(Models, SplicesKeepOrderAndReleaseRemovedInstancesInListOrder) {
  InstanceList list;
  EXPECT_EQ(list.capacity(), 0u) << "an empty list owns no storage";
  fill(list, {"a", "b", "c", "d", "e"});
  model::splice_insert(list, 2, 2);
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[2].instance, nullptr);
  EXPECT_EQ(list[2].dirty, 1);
  EXPECT_EQ(list[4].dirty, 0) << "moved entries keep their state";
  model::drop_drain(list, 4, 6);  // c, d
  EXPECT_EQ(g_dropped, (std::vector<std::string>{"c", "d"}));
  model::drop_drain(list, 3, 100);  // clipped: the empty entry and e
  EXPECT_EQ(list.size(), 3u);
  model::splice_instances(list, 5);
  EXPECT_EQ(list.size(), 5u);
  model::splice_instances(list, 1);
  EXPECT_EQ(g_dropped, (std::vector<std::string>{"c", "d", "e", "b"}));
  EXPECT_THROW(model::splice_insert(list, 9, 1), Stop);
}

TEST_F(Models, ReleaseGoesOnPastAStoppingDrop) {
  InstanceList list;
  fill(list, {"a"});
  model::splice_insert(list, 1, 1);
  list[1].instance = logged("stubborn", true);
  fill(list, {"c"});
  EXPECT_STOP(StopKind::with_static_message, model::drop_drain(list, 0, 3));
  EXPECT_EQ(g_dropped, (std::vector<std::string>{"a", "stubborn", "c"}));
  EXPECT_TRUE(list.empty());
}

TEST_F(Models, CreatedPositionsStayIncreasing) {
  NewInstanceList created;
  EXPECT_EQ(created.capacity(), 0u);
  for (const u64 p : {2, 3, 5}) created.push_back(p);
  created.shift_and_prepend(2);
  EXPECT_EQ(std::vector<u64>(created.positions().begin(), created.positions().end()), (std::vector<u64>{0, 1, 4, 5, 7}));
  created.drop_front_positions(1);
  created.drop_from(4);
  EXPECT_EQ(std::vector<u64>(created.positions().begin(), created.positions().end()), (std::vector<u64>{0, 3}));
}

// A listener that logs its callbacks and can run something inside them.
struct Probe {
  RowSourceListener node;
  std::string name;
  std::vector<std::string>* log;
  void (*inside)(Probe&) = nullptr;
  Probe* other = nullptr;
};
void log_call(void* data, const std::string& what) {
  auto* p = static_cast<Probe*>(data);
  p->log->push_back(p->name + " " + what);
  if (p->inside != nullptr) p->inside(*p);
}
constexpr RowRepeaterListenerOps kProbeOps{
    [](void* d, u64 row) { log_call(d, "changed " + std::to_string(row)); },
    [](void* d, u64 i, u64 n) { log_call(d, "added " + std::to_string(i) + " " + std::to_string(n)); },
    [](void* d, u64 i, u64 n) { log_call(d, "removed " + std::to_string(i) + " " + std::to_string(n)); },
    [](void* d) { log_call(d, "reset"); }};

void setup(Probe& p, const char* name, std::vector<std::string>* log) {
  p.name = name;
  p.log = log;
  p.node.data = &p;
  p.node.operations = &kProbeOps;
}

TEST_F(Models, EveryListenerHearsEveryChangeAfterTheRowsChanged) {
  std::vector<std::string> log;
  {
    RowSourceRc m = VecRowSource<CountedText>::make({strings::from_slice("a")});
    auto& rows = m.as<VecRowSource<CountedText>>();
    Probe p, q;
    setup(p, "p", &log);
    setup(q, "q", &log);
    models::attach(rows.change_tracker(), &p.node);
    models::attach(rows.change_tracker(), &q.node);
    rows.insert(1, {strings::from_slice("b"), strings::from_slice("c")});
    rows.set_row(0, strings::from_slice("a"));  // equal: nothing
    rows.set_row(0, strings::from_slice("A"));
    rows.remove(0, 1);
    rows.assign({});
    EXPECT_EQ(log.size(), 8u);
    EXPECT_NE(std::find(log.begin(), log.end(), "q added 1 2"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "p changed 0"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "q removed 0 1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "p reset"), log.end());
    // Attaching to the empty tracker only takes the node out.
    models::attach(models::empty_tracker(), &p.node);
    EXPECT_FALSE(p.node.is_linked());
    EXPECT_EQ(rows.tracker().listener_count(), 1u);
  }  // q still linked when the model goes: the tracker takes it out
}

TEST_F(Models, ListenersMayLeaveDuringANotification) {
  std::vector<std::string> log;
  RowSourceRc m = VecRowSource<i32>::make({1});
  auto& rows = m.as<VecRowSource<i32>>();
  Probe a, b, c;
  setup(a, "a", &log);
  setup(b, "b", &log);
  setup(c, "c", &log);
  for (Probe* p : {&c, &b, &a}) models::attach(rows.change_tracker(), &p->node);  // list a, b, c
  // a takes itself and b out; c is still reached.
  a.other = &b;
  a.inside = [](Probe& self) {
    self.node.unlink();
    self.other->node.unlink();
  };
  rows.set_row(0, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a changed 0", "c changed 0"}));
  EXPECT_EQ(rows.tracker().listener_count(), 1u);
}

TEST_F(Models, VecRowSourceReadsAndWritesWithinItsRows) {
  RowSourceRc m = VecRowSource<i32>::make({4, 5});
  i32 out = 0;
  EXPECT_TRUE(m.read_row(1, &out));
  EXPECT_EQ(out, 5);
  EXPECT_FALSE(m.read_row(2, &out));
  m.write_row(0, i32{9});
  m.write_row(7, i32{9});  // a row the model does not have: ignored
  EXPECT_EQ(m.count_rows(), 2u);
  EXPECT_TRUE(m.read_row(0, &out));
  EXPECT_EQ(out, 9);
  EXPECT_THROW(m.as<VecRowSource<i32>>().remove(1, 5), Stop);
}


// A model given its own rows: the rows are read before the storage grows, moves or is
// released. Each case is checked against the same operation on a plain vector of the texts.
struct OwnRowsCase {
  const char* name;
  u64 rows;          // "t0".."t<rows-1>", heap texts
  bool assign;       // assign(span) instead of insert(at, span)
  u64 at;            // insert position
  u64 begin, end;    // the span, as rows of the model itself
};
void PrintTo(const OwnRowsCase& c, std::ostream* os) { *os << c.name; }

class ModelGivenItsOwnRows : public Models, public ::testing::WithParamInterface<OwnRowsCase> {};

TEST_P(ModelGivenItsOwnRows, ReadsThemBeforeChangingItsStorage) {
  const OwnRowsCase& c = GetParam();
  std::vector<std::string> plain;
  std::vector<CountedText> texts;
  for (u64 i = 0; i < c.rows; ++i) {
    plain.push_back("t" + std::to_string(i));
    texts.push_back(strings::from_slice(plain.back()));
  }
  RowSourceRc m = VecRowSource<CountedText>::make(std::span<const CountedText>(texts));
  texts.clear();  // the model holds the only references
  auto& rows = m.as<VecRowSource<CountedText>>();
  const std::span<const CountedText> own(&rows[c.begin], static_cast<usize>(c.end - c.begin));
  const std::vector<std::string> given(plain.begin() + static_cast<i64>(c.begin), plain.begin() + static_cast<i64>(c.end));
  if (c.assign) {
    rows.assign(own);
    plain = given;
  } else {
    rows.insert(c.at, own);
    plain.insert(plain.begin() + static_cast<i64>(c.at), given.begin(), given.end());
  }
  std::vector<std::string> got;
  for (u64 i = 0; i < rows.count_rows(); ++i) got.emplace_back(rows[i].view());
  EXPECT_EQ(got, plain);
}
// Four rows fill the first storage exactly; five leave room for three more.
INSTANTIATE_TEST_SUITE_P(Models, ModelGivenItsOwnRows,
                         ::testing::Values(OwnRowsCase{"insert_all_at_front_with_growth", 4, false, 0, 0, 4},
                                           OwnRowsCase{"insert_all_at_end_with_growth", 4, false, 4, 0, 4},
                                           OwnRowsCase{"insert_tail_rows_in_front_without_growth", 5, false, 1, 2, 4},
                                           OwnRowsCase{"insert_rows_around_the_insertion_point", 5, false, 2, 1, 4},
                                           OwnRowsCase{"assign_all", 4, true, 0, 0, 4},
                                           OwnRowsCase{"assign_a_middle_part", 6, true, 0, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui
