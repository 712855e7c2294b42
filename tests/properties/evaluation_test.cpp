// What an evaluation does inside: the links it reuses, the component counts it raises, the
// bindings a write made meanwhile marks. Checked against what a release of the old chain and a
// fresh link per read would have left.
#include <map>
#include <random>
#include <vector>

#include "fixture.h"
#include "runtime/properties/scoped_read.h"

namespace ui {
namespace {

using testing_support::LeakChecked;
using testing_support::make_component;

// ---- Links after re-evaluations with changing reads ----

constexpr int kSources = 5;
constexpr int kReadsC = -1;  // in a script: read cell c (whose binding may evaluate, nested)

struct Readers {
  PropertyCell<i32> sources[kSources];
  PropertyCell<i32> c;  // reads c_script
  PropertyCell<i32> b;  // reads b_script
  std::vector<int> b_script;
  std::vector<int> c_script;
  int b_evaluations = 0;
};

i32 run_script(Readers& r, const std::vector<int>& script) {
  i32 total = 0;
  for (int s : script) total += PropertyCell<i32>::get_i32(s == kReadsC ? &r.c : &r.sources[s]);
  return total;
}
i32 read_b_script(InstanceHandle self) {
  Readers& r = self.as<Readers>();
  ++r.b_evaluations;
  return run_script(r, r.b_script);
}
i32 read_c_script(InstanceHandle self) { return run_script(self.as<Readers>(), self.as<Readers>().c_script); }

// Links one evaluation makes to each cell: a read makes one unless the read just before it in
// the same evaluation was of the same cell.
std::map<int, u64> expected_links(const std::vector<int>& script) {
  std::map<int, u64> links;
  for (size_t i = 0; i < script.size(); ++i) {
    if (i > 0 && script[i - 1] == script[i]) continue;
    ++links[script[i]];
  }
  return links;
}

class Reuse : public LeakChecked {};

TEST_F(Reuse, LinksAfterEachEvaluationAreThoseOfItsReadsWhateverWasReadBefore) {
  InstanceHandle h = make_component<Readers>();
  Readers& r = h.as<Readers>();
  install_closure_binding<i32>(&r.c, h.downgrade(), &read_c_script);
  install_closure_binding<i32>(&r.b, h.downgrade(), &read_b_script);
  std::mt19937 random(20240117);
  auto script = [&](int must_read, bool may_read_c) {
    std::vector<int> s(std::uniform_int_distribution<int>(0, 6)(random));
    for (int& x : s) x = std::uniform_int_distribution<int>(may_read_c ? -1 : 0, kSources - 1)(random);
    s.insert(s.begin() + std::uniform_int_distribution<size_t>(0, s.size())(random), must_read);
    return s;
  };
  std::vector<i32> values(kSources, 0);
  i32 next_value = 1;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    // b always reads source 0 and c source 1, so writing them makes both dirty.
    r.b_script = script(0, true);
    r.c_script = script(1, false);
    for (int s : {0, 1}) {
      values[s] = next_value++;
      PropertyCell<i32>::set_i32(&r.sources[s], values[s]);
    }
    if (random() % 3 == 0) {  // and sometimes another source changes as well
      const int s = static_cast<int>(random() % kSources);
      values[s] = next_value++;
      PropertyCell<i32>::set_i32(&r.sources[s], values[s]);
    }
    const int evaluations = r.b_evaluations;
    i32 c_value = 0;
    for (int s : r.c_script) c_value += values[s];
    i32 b_value = 0;
    for (int s : r.b_script) b_value += s == kReadsC ? c_value : values[s];
    ASSERT_EQ(PropertyCell<i32>::get_i32(&r.b), b_value);
    ASSERT_EQ(r.b_evaluations, evaluations + 1);
    ASSERT_EQ(r.b.binding()->dirty, 0);

    const std::map<int, u64> b_links = expected_links(r.b_script);
    // c was evaluated this round only when b read it; otherwise it keeps the links of an earlier
    // round, which the following check then needs to know: read it now (clean or evaluated).
    (void)PropertyCell<i32>::get_i32(&r.c);
    const std::map<int, u64> c_links = expected_links(r.c_script);
    u64 b_total = 0;
    for (const auto& [cell, n] : b_links) b_total += n;
    EXPECT_EQ(runtime::dependency_count(r.b.binding()), b_total);
    for (int s = 0; s < kSources; ++s) {
      const u64 want = (b_links.contains(s) ? b_links.at(s) : 0) + (c_links.contains(s) ? c_links.at(s) : 0);
      EXPECT_EQ(runtime::dependent_count(&r.sources[s].handle_word), want) << "source " << s;
    }
    EXPECT_EQ(runtime::dependent_count(&r.c.handle_word), b_links.contains(kReadsC) ? b_links.at(kReadsC) : 0);
    // A write reaches b exactly when b read the cell.
    for (int s = 0; s < kSources; ++s) {
      PropertyCell<i32>::set_i32(&r.sources[s], values[s] = next_value++);
      const bool read = b_links.contains(s) || (b_links.contains(kReadsC) && c_links.contains(s));
      ASSERT_EQ(r.b.binding()->dirty, read ? 1 : 0) << "source " << s;
      (void)PropertyCell<i32>::get_i32(&r.b);
    }
  }
}

// ---- Writes made while an evaluation runs ----

struct Writes {
  PropertyCell<i32> trigger;
  PropertyCell<i32> source;
  PropertyCell<i32> nested;  // reads trigger, writes it into source
  PropertyCell<i32> outer;   // reads nested, then source
  PropertyCell<i32> other;   // reads source
  int outer_evaluations = 0;
};
i32 copy_trigger_to_source(InstanceHandle self) {
  Writes& w = self.as<Writes>();
  const i32 t = PropertyCell<i32>::get_i32(&w.trigger);
  PropertyCell<i32>::set_i32(&w.source, t);
  return t;
}
i32 nested_then_source(InstanceHandle self) {
  Writes& w = self.as<Writes>();
  ++w.outer_evaluations;
  return PropertyCell<i32>::get_i32(&w.nested) * 100 + PropertyCell<i32>::get_i32(&w.source);
}
i32 read_source_only(InstanceHandle self) { return PropertyCell<i32>::get_i32(&self.as<Writes>().source); }

// The outer binding read source last time; this time a nested evaluation writes source before
// the outer binding reads it again. The outer binding then reads the new value, so the write
// does not concern it: it ends clean, as it would had its old links been released first. With
// another reader behind it, the outer binding's old link is not first in source's list.
TEST_F(Reuse, WriteToACellNotReadAgainYetLeavesTheEvaluatingBindingClean) {
  for (const bool behind_another_reader : {false, true}) {
    SCOPED_TRACE(behind_another_reader ? "behind_another_reader" : "alone");
    InstanceHandle h = make_component<Writes>();
    Writes& w = h.as<Writes>();
    install_closure_binding<i32>(&w.nested, h.downgrade(), &copy_trigger_to_source);
    install_closure_binding<i32>(&w.outer, h.downgrade(), &nested_then_source);
    install_closure_binding<i32>(&w.other, h.downgrade(), &read_source_only);
    for (i32 t = 1; t <= 3; ++t) {
      SCOPED_TRACE(t);
      PropertyCell<i32>::set_i32(&w.trigger, t);
      EXPECT_EQ(PropertyCell<i32>::get_i32(&w.outer), t * 100 + t);
      EXPECT_EQ(w.outer.binding()->dirty, 0);
      EXPECT_EQ(w.outer_evaluations, t);
      if (behind_another_reader) {
        EXPECT_EQ(PropertyCell<i32>::get_i32(&w.other), t);
      }
      EXPECT_EQ(runtime::dependent_count(&w.source.handle_word), behind_another_reader ? 2u : 1u);
    }
  }
}

// ---- Component counts during evaluations ----

struct Counted {
  PropertyCell<i32> inner;   // reads nothing
  PropertyCell<i32> outer;   // reads inner
  PropertyCell<i32> keeper;  // keeps its handle
  u32 strong_in_inner = 0;
  u32 strong_in_outer = 0;
  InstanceHandle kept;
};
i32 note_inner(InstanceHandle self) {
  self.as<Counted>().strong_in_inner = self.header()->strong;
  return 1;
}
i32 note_outer(InstanceHandle self) {
  Counted& c = self.as<Counted>();
  c.strong_in_outer = self.header()->strong;
  return PropertyCell<i32>::get_i32(&c.inner) + 1;
}
i32 keep_handle(InstanceHandle self) {
  Counted& c = self.as<Counted>();
  c.kept = std::move(self);
  return 3;
}

TEST_F(Reuse, NestedEvaluationsOfOneComponentRaiseItsCountOnce) {
  InstanceHandle h = make_component<Counted>();
  Counted& c = h.as<Counted>();
  install_closure_binding<i32>(&c.inner, h.downgrade(), &note_inner);
  install_closure_binding<i32>(&c.outer, h.downgrade(), &note_outer);
  EXPECT_EQ(PropertyCell<i32>::get_i32(&c.outer), 2);
  EXPECT_EQ(c.strong_in_outer, 2u) << "the evaluation's own count";
  EXPECT_EQ(c.strong_in_inner, 2u) << "the nested evaluation found the component held";
  EXPECT_EQ(h.header()->strong, 1u);
}

TEST_F(Reuse, AClosureThatKeepsItsHandleKeepsTheComponentCounted) {
  InstanceHandle h = make_component<Counted>();
  Counted& c = h.as<Counted>();
  install_closure_binding<i32>(&c.keeper, h.downgrade(), &keep_handle);
  EXPECT_EQ(PropertyCell<i32>::get_i32(&c.keeper), 3);
  ASSERT_TRUE(c.kept);
  EXPECT_EQ(h.header()->strong, 2u) << "the kept handle holds a count of its own";
  const InstanceWeak weak = h.downgrade();
  h.reset();
  EXPECT_TRUE(weak.is_alive()) << "the kept handle keeps the component";
  InstanceHandle last = std::move(weak.upgrade_or_stop().as<Counted>().kept);
  EXPECT_EQ(last.header()->strong, 1u) << "only the kept handle is left";
  last.reset();
  EXPECT_FALSE(weak.is_alive());
}

// ---- A scoped read inside an evaluation ----

struct Scoped {
  PropertyCell<i32> source;
  PropertyCell<i32> reader;  // makes a scoped read of source for `watch`, then reads source
  BindingBox watch{};
};
constexpr auto read_source = &CurrentBindingScope::read_cell<&Scoped::source>;
struct ScopedCapture {
  InstanceWeak component;
};
i32 read_twice(InstanceHandle self) {
  Scoped& s = self.as<Scoped>();
  const ScopedCapture captured{self.downgrade()};
  const i32 scoped = read_source(&CurrentBindingScope::kKey, &s.watch, &captured);
  return scoped + PropertyCell<i32>::get_i32(&s.source);
}

// The scoped read comes first, while the reader's old link to source waits for reuse: each
// binding ends with the links of its own reads.
TEST_F(Reuse, AScopedReadInsideAnEvaluationLeavesBothChainsWhole) {
  InstanceHandle h = make_component<Scoped>();
  Scoped& s = h.as<Scoped>();
  install_closure_binding<i32>(&s.reader, h.downgrade(), &read_twice);
  for (i32 v = 1; v <= 3; ++v) {
    SCOPED_TRACE(v);
    PropertyCell<i32>::set_i32(&s.source, v);
    EXPECT_EQ(PropertyCell<i32>::get_i32(&s.reader), 2 * v);
    EXPECT_EQ(runtime::dependency_count(s.reader.binding()), 1u);
    EXPECT_EQ(runtime::dependency_count(&s.watch), static_cast<u64>(v)) << "one more link per scoped read";
    EXPECT_EQ(runtime::dependent_count(&s.source.handle_word), 1u + static_cast<u64>(v));
  }
  DependencyLink::release_list(&s.watch.dependencies);
}

}  // namespace
}  // namespace ui
