// The binding graphs that the property benchmarks and the instruction counter share.
//
//   bench_shapes::Chain chain(1000);      // cells[0] unbound, cells[i] = cells[i - 1] + 1
//   i32 last = chain.step(7);             // write the head, read the end: 999 evaluations
//   chain.evaluations_per_step();         // 999
//
// Every binding is a direct-form closure binding over one owner component; the cell a binding
// computes is the data address of its weak handle, so one closure serves a whole shape. Each
// shape is built clean (read once), so every step is one write and one read wave.
#pragma once

#include <memory>

#include "platform/handles/component_ops.h"
#include "runtime/properties/closure_binding.h"

namespace ui::bench_shapes {

struct Owner {};

inline const ComponentOps* owner_ops() {
  static const ComponentOps ops = [] {
    ComponentOps o{};
    o.destroy_record = &destroy_record_of<Owner>;
    o.free_record = &free_record_default;
    return o;
  }();
  return &ops;
}

using Cell = PropertyCell<i32>;

inline i32 get(Cell& c) { return PropertyCell<i32>::get_i32(&c); }

// Binds `cell` to `closure` over `owner`, with the cell itself as the weak handle's data.
template <class Data>
void bind(const InstanceHandle& owner, Cell* cell, Data* data, ClosureBindingBox::Closure<i32> closure) {
  install_closure_binding<i32>(cell, InstanceWeak::make(owner.header(), data), closure);
}

// cells[0] unbound; cells[i] = cells[i - 1] + 1.
class Chain {
 public:
  explicit Chain(u64 n) : n_(n), owner_(make_counted(Owner{}, owner_ops())), cells_(std::make_unique<Cell[]>(n)) {
    for (u64 i = 1; i < n; ++i) bind(owner_, &cells_[i], &cells_[i], &link);
    (void)get(cells_[n - 1]);
  }
  i32 step(i32 input) {
    PropertyCell<i32>::set_i32(&cells_[0], input);
    return get(cells_[n_ - 1]);
  }
  u64 evaluations_per_step() const { return n_ - 1; }

 private:
  static i32 link(InstanceHandle self) { return get(*(static_cast<Cell*>(self.data()) - 1)) + 1; }

  u64 n_;
  InstanceHandle owner_;
  std::unique_ptr<Cell[]> cells_;
};

// One unbound source; dependents[i] = source + 1. A step writes the source and reads them all.
class Fanout {
 public:
  explicit Fanout(u64 n) : n_(n), owner_(make_counted(Owner{}, owner_ops())), cells_(std::make_unique<Cell[]>(n + 1)) {
    for (u64 i = 1; i <= n; ++i) bind(owner_, &cells_[i], &cells_[0], &link);
    (void)step(0);
  }
  i64 step(i32 input) {
    PropertyCell<i32>::set_i32(&cells_[0], input);
    i64 total = 0;
    for (u64 i = 1; i <= n_; ++i) total += get(cells_[i]);
    return total;
  }
  u64 evaluations_per_step() const { return n_; }

 private:
  static i32 link(InstanceHandle self) { return get(*static_cast<Cell*>(self.data())) + 1; }

  u64 n_;
  InstanceHandle owner_;
  std::unique_ptr<Cell[]> cells_;  // the source first
};

// Layers of four cells a, b, c, d; with p the layer before: a = p.b, b = p.a - p.c,
// c = p.b + p.d, d = p.c. The first layer is unbound; a step writes it and reads the last.
class Cellx {
 public:
  struct Layer {
    Cell a, b, c, d;
  };

  explicit Cellx(u64 n) : n_(n), owner_(make_counted(Owner{}, owner_ops())), layers_(std::make_unique<Layer[]>(n)) {
    for (u64 i = 1; i < n; ++i) {
      Layer* l = &layers_[i];
      bind(owner_, &l->a, l, &cell_a);
      bind(owner_, &l->b, l, &cell_b);
      bind(owner_, &l->c, l, &cell_c);
      bind(owner_, &l->d, l, &cell_d);
    }
    (void)step(0);
  }
  i32 step(i32 input) {
    Layer& first = layers_[0];
    PropertyCell<i32>::set_i32(&first.a, input);
    PropertyCell<i32>::set_i32(&first.b, input + 1);
    PropertyCell<i32>::set_i32(&first.c, input + 2);
    PropertyCell<i32>::set_i32(&first.d, input + 3);
    Layer& last = layers_[n_ - 1];
    return get(last.a) + get(last.b) + get(last.c) + get(last.d);
  }
  u64 evaluations_per_step() const { return 4 * (n_ - 1); }

 private:
  static Layer* before(const InstanceHandle& self) { return static_cast<Layer*>(self.data()) - 1; }
  static i32 cell_a(InstanceHandle self) { return get(before(self)->b); }
  static i32 cell_b(InstanceHandle self) {
    Layer* p = before(self);
    return get(p->a) - get(p->c);
  }
  static i32 cell_c(InstanceHandle self) {
    Layer* p = before(self);
    return get(p->b) + get(p->d);
  }
  static i32 cell_d(InstanceHandle self) { return get(before(self)->c); }

  u64 n_;
  InstanceHandle owner_;
  std::unique_ptr<Layer[]> layers_;
};

// The operations that must cost next to nothing: each step is one of them, on one cell.
class UnboundRead {
 public:
  explicit UnboundRead(u64) : cell_(42) {}
  i32 step(i32) { return get(cell_); }
  u64 evaluations_per_step() const { return 1; }

 private:
  Cell cell_;
};

class CleanRead {
 public:
  explicit CleanRead(u64) : owner_(make_counted(Owner{}, owner_ops())), cell_(std::make_unique<Cell>()) {
    bind(owner_, cell_.get(), cell_.get(), [](InstanceHandle) { return 42; });
    (void)get(*cell_);
  }
  i32 step(i32) { return get(*cell_); }
  u64 evaluations_per_step() const { return 1; }

 private:
  InstanceHandle owner_;
  std::unique_ptr<Cell> cell_;
};

class EqualWrite {
 public:
  explicit EqualWrite(u64) : cell_(42) {}
  i32 step(i32) {
    PropertyCell<i32>::set_i32(&cell_, 42);
    return 0;
  }
  u64 evaluations_per_step() const { return 1; }

 private:
  Cell cell_;
};

}  // namespace ui::bench_shapes
