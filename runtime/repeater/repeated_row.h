// The per-row-type operations of a repeater, as one template each over the row type, and the
// refresh that every use site calls with its constants.
//
// A row type R supplies:
//   using RowValue = ...;                                  // the value one model row yields
//   static void update_row(void* record, i32 row, RowValue&& value);   // index cell, data cell
//   static Result<InstanceHandle> create(InstanceWeak parent);         // takes the weak count
//   static WalkResult visit_entry(InstanceRef, u64 index, u8 order, TreeVisitor);
// and optionally:
//   static RowValue default_row_value();                   // else RowValue{} (empty texts, 0)
//   static void init_instance(void* record);               // else: its self reference must
//                                                          // upgrade (tag 1, alive), released
//
// A use site is one line of data:
//   static constexpr auto refresh_repeater_3 = &repeater::UseSite<Embedded03, RepeatedRow01>::refresh;
// which fetches the model, and when the repeater is dirty brings its entries to the model's rows
// through the site's factory (a weak reference to the owner's self reference as the parent) and
// initialises the instances it created.
#pragma once

#include <concepts>
#include <utility>

#include "platform/core/result.h"
#include "runtime/repeater/row_repeater.h"

namespace ui {

template <class R>
concept RepeatedRowType = requires(void* record, i32 row, typename R::RowValue&& value, InstanceWeak parent) {
  typename R::RowValue;
  { R::update_row(record, row, std::move(value)) };
  { R::create(std::move(parent)) } -> std::same_as<Result<InstanceHandle>>;
};

namespace repeater {

template <RepeatedRowType R>
typename R::RowValue default_row_value() {
  if constexpr (requires { R::default_row_value(); }) {
    return R::default_row_value();
  } else {
    return typename R::RowValue{};
  }
}

// Row `row` of the model, or the row type's default when there is no model or no value.
template <RepeatedRowType R>
typename R::RowValue read_row_or_default(const RowSourceRc& model, u64 row) {
  typename R::RowValue value = default_row_value<R>();
  if (model && !model.read_row(row, &value)) value = default_row_value<R>();
  return value;
}

// The post-creation step of a row type without an init of its own: its self reference must be
// set and alive; the strong handle obtained is released at once.
template <class R>
void upgrade_own_self(void* record) {
  const auto& block = static_cast<R*>(record)->self_ref;
  if (static_cast<u32>(block.set) != 1) panic::unwrap_none("row self reference not set");
  InstanceHandle self = block.self.upgrade();
  if (!self) panic::unwrap_none("row is gone");
}

template <RepeatedRowType R>
void post_creation_step(void* record) {
  if constexpr (requires { R::init_instance(record); }) {
    R::init_instance(record);
  } else {
    upgrade_own_self<R>(record);
  }
}

// The reset for a new model object (non-generic part): under the exclusive borrow every
// instance is released and the list emptied, first_row and the cache zeroed; then is_dirty is
// set, the listener node set up once with `ops`, and attached to the new model's tracker (or the
// shared empty one). The old model is let go only after the node has left its list.
void reset_for_new_model(RowRepeater& r, const RowSourceRc& next, const RowRepeaterListenerOps* ops);

template <RepeatedRowType R>
void on_repeater_row_changed(void* data, u64 row);

template <RepeatedRowType R>
inline constexpr RowRepeaterListenerOps listener_ops{&on_repeater_row_changed<R>, &RowRepeater::on_rows_added,
                                                    &RowRepeater::on_rows_removed, &RowRepeater::on_model_reset};

// <Row>::get_repeater_model: the model the cell holds (tracked read, one count for the caller).
// Whenever it is another object than the one the listener follows, bound cell or not, the
// repeater is reset for it first.
template <RepeatedRowType R>
RowSourceRc get_repeater_model(RowRepeater& r) {
  RowSourceRc now = PropertyCell<RowSourceRc>::get_model(&r.model);
  if (!(now == r.followed_model)) reset_for_new_model(r, now, &listener_ops<R>);
  return now;
}

// <Row>::on_repeater_row_changed. A row outside the entries changes nothing. While the model
// itself may be about to change (its binding is dirty, or the cell holds another model than the
// one followed) the entry is marked dirty and so is the repeater, so the next refresh re-reads
// it. Otherwise an existing instance gets the row's new data at once.
template <RepeatedRowType R>
void on_repeater_row_changed(void* data, u64 row) {
  RowRepeater* r = RowRepeater::from_listener_data(data);
  bool deferred = false;
  {
    ExclusiveBorrow held(r->borrow);
    const u64 k = row - r->inner.first_row;  // a row before first_row wraps and is ignored
    if (k >= r->inner.entries.size()) return;
    if (r->model.is_locked()) panic::locked_cell();
    const BindingBox* box = r->model.binding();
    if (box != nullptr && box->dirty == 1) {
      r->inner.entries[k].dirty = 1;
      deferred = true;
    } else {
      if (r->inner.entries[k].instance == nullptr) return;
      r->model.update();
      if (r->model.is_locked()) panic::locked_cell();
      const RowSourceRc model = r->model.value;
      if (!(model == r->followed_model)) {
        r->inner.entries[k].dirty = 1;
        deferred = true;
      } else {
        typename R::RowValue value = read_row_or_default<R>(model, row);
        R::update_row(handles::data_of(r->inner.entries[k].instance), static_cast<i32>(row), std::move(value));
        r->inner.entries[k].dirty = 0;
      }
    }
  }
  if (deferred) r->set_dirty();
}

// <Row>::update_repeater_instances: the list made exactly `count` long, every dirty entry given
// an instance (through the factory when it has none) and row first + i; answers the positions of
// the instances created, in increasing order. Runs under the caller's exclusive borrow.
template <RepeatedRowType R>
NewInstanceList update_repeater_instances(RowRepeaterInner& inner, const RowFactory& factory, const RowSourceRc& model,
                                          u64 first, u64 count) {
  model::splice_instances(inner.entries, count);
  NewInstanceList created;
  for (u64 i = 0; i < count; ++i) {
    RowRepeaterEntry& e = inner.entries.at(i);
    if (e.dirty == 0) continue;
    bool made = false;
    if (e.instance == nullptr) {
      InstanceHandle h = factory();
      inner.entries[i].instance = h.leak();
      made = true;
    }
    const u64 row = first + i;
    typename R::RowValue value = read_row_or_default<R>(model, row);
    R::update_row(handles::data_of(inner.entries[i].instance), static_cast<i32>(row), std::move(value));
    inner.entries[i].dirty = 0;
    if (made) created.push_back(i);
  }
  return created;
}

// <Row>::init_repeater_instances: under a shared borrow, the post-creation step of every listed
// entry that still exists and holds an instance; the list is freed, then the borrow given back.
template <RepeatedRowType R>
void init_repeater_instances(RowRepeater& r, NewInstanceList created) {
  SharedBorrow shared(r.borrow);
  // Held after the borrow, so the list goes first on every way out, a stop included.
  const NewInstanceList list = std::move(created);
  for (const u64 i : list.positions()) {
    if (i >= r.inner.entries.size()) continue;
    InstanceHeader* h = r.inner.entries[i].instance;
    if (h == nullptr) continue;
    post_creation_step<R>(handles::data_of(h));
  }
}

// RowRepeater::refresh, one operation for every use site: the row type gives the three per-type
// operations, the site its factory.
template <RepeatedRowType R>
void refresh(RowRepeater& r, const RowFactory& factory) {
  // The model, owned until the end (also when a stop passes).
  const RowSourceRc model = get_repeater_model<R>(r);
  // Clean: nothing else (no row count, no borrow).
  if (!PropertyCell<bool>::get_bool(&r.is_dirty)) return;
  // Row count before the borrow.
  const u64 count = model ? model.count_rows() : 0;
  NewInstanceList created;
  {
    ExclusiveBorrow held(r.borrow);
    const u64 first = r.inner.first_row;
    PropertyCell<bool>::set_bool(&r.is_dirty, false);
    created = update_repeater_instances<R>(r.inner, factory, model, first, count);
  }
  init_repeater_instances<R>(r, std::move(created));
}

// The factory of one owner and row type: the owner's self reference must be set; a clone of its
// weak reference (not upgraded) becomes the new row's parent; an error of create stops.
template <class Owner, RepeatedRowType R, auto SelfRef = &Owner::self_ref>
InstanceHandle factory_call(void* const* data) {
  Owner& owner = *static_cast<Owner*>(*data);
  const auto& block = owner.*SelfRef;
  if (static_cast<u32>(block.set) != 1) panic::unwrap_none("owner self reference not set");
  InstanceWeak parent = block.self;
  Result<InstanceHandle> made = R::create(std::move(parent));
  if (!made) panic::unwrap_failed(made.error().describe());
  return std::move(*made);
}

template <class Owner, RepeatedRowType R, auto SelfRef = &Owner::self_ref>
inline constexpr RowFactoryOps factory_ops{&factory_call<Owner, R, SelfRef>};

// <Row>::set_repeater_row_data: writes a row value back into the repeater's model. A row the
// model does not have (at or past its row count, including an index of -1 widened) is not
// written; without a model the value is dropped.
template <RepeatedRowType R>
void set_repeater_row_data(RowRepeater& r, u64 row, typename R::RowValue value) {
  const RowSourceRc model = get_repeater_model<R>(r);
  if (!model) return;
  if (row >= model.count_rows()) return;
  model.write_row(row, std::move(value));
}

// A use site: owner type, row type and where the owner keeps its self-reference block.
template <class Owner, RepeatedRowType R, auto SelfRef = &Owner::self_ref>
struct UseSite {
  static RowFactory factory(void* const* owner_word) noexcept {
    return RowFactory{owner_word, &factory_ops<Owner, R, SelfRef>};
  }
  // <Owner>::refresh_repeater_<n>(repeater, address of a word holding the owner's address).
  static void refresh(RowRepeater* r, void* const* owner_word) { repeater::refresh<R>(*r, factory(owner_word)); }
};

}  // namespace repeater
}  // namespace ui
