// Two-way links: cells of one value type that show one value through a shared cell.
//
//   PropertyCell<i32> a{1}, b{2};
//   PropertyCell<i32>::pair_two_way_i32(&a, &b);  // shared cell 2, box strong 2; a and b read 2
//   PropertyCell<i32>::set_i32(&a, 5);            // a's binding forwards 5 to the shared cell
//   PropertyCell<i32>::get_i32(&b);               // 5: b's binding reads the shared cell
//   PropertyCell<i32>::pair_two_way_i32(&x, &b);  // x joins b's link: strong 3, value kept
//
// Each linked cell holds a TwoWayBindingBox (40 bytes, two-way byte 1) with one strong count of
// the SharedCellBox. Its evaluate reads the shared cell (tracked, so each linked cell depends on
// the shared cell only), its filter_write writes the shared cell through the type's setter and
// keeps the binding, and its intercept_set_binding hands a new binding to the shared cell. The
// last box to go drops the shared cell and frees the SharedCellBox. Counts are plain memory.
#pragma once

#include <concepts>
#include <new>
#include <utility>

#include "runtime/properties/closure_binding.h"

namespace ui {

template <class T>
struct SharedCellBox {
  u64 strong;  // TwoWayBindingBox records that refer to the box
  u64 weak;    // 1
  PropertyCell<T> cell;
};

template <class T>
struct TwoWayBindingBox {
  BindingBox header;
  SharedCellBox<T>* shared;  // one strong count

  static TwoWayBindingBox* of(BindingBox* box) noexcept { return reinterpret_cast<TwoWayBindingBox*>(box); }

  // Reads the shared cell: update, tracked read, lock test, copy (a clone for counted values)
  // into the slot after releasing what it held.
  static u64 evaluate(BindingBox* box, void* slot) {
    PropertyCell<T>* shared = &of(box)->shared->cell;
    PropertyCell<T>::update(shared, &shared->value);
    runtime::track_read(&shared->handle_word);
    if (shared->is_locked()) panic::locked_cell();
    T copy(shared->value);
    properties::replace_value(static_cast<T*>(slot), std::move(copy));
    return 0;
  }
  // The write of a linked cell goes to the shared cell through the type's setter (compare,
  // store, notify there); the binding stays. One member per linked type, as the system names
  // them; an image is cloned for the shared cell.
  static bool filter_write(BindingBox* box, const void* new_value) {
    of(box)->shared->cell.set(T(*static_cast<const T*>(new_value)));
    return true;
  }
  static bool intercept_set_bool(BindingBox* box, const void* v) requires std::same_as<T, bool> { return filter_write(box, v); }
  static bool intercept_set_i32(BindingBox* box, const void* v) requires std::same_as<T, i32> { return filter_write(box, v); }
  static bool intercept_set_image(BindingBox* box, const void* v) requires std::same_as<T, Image> { return filter_write(box, v); }
  // A new binding on a linked cell becomes the shared cell's binding; the link stays.
  static bool intercept_set_binding(BindingBox* box, BindingBox* new_box) {
    runtime::install_binding(&of(box)->shared->cell.handle_word, new_box);
    return true;
  }
  // TwoWayBindingBox::drop_image and drop_scalar are this member for the image and the scalar
  // links.
  static void drop(BindingBox* box) {
    runtime::release_dependencies(&box->dependencies);
    DependencyLink::release_list(&box->dependencies);
    SharedCellBox<T>* shared = of(box)->shared;
    memory::free_record(box, sizeof(TwoWayBindingBox), alignof(TwoWayBindingBox));
    if (--shared->strong == 0) shared_cell_release_slow(shared);
  }
  // The shared cell goes like any cell (links, binding, then value); the memory follows when no
  // weak count is left.
  static void shared_cell_release_slow(SharedCellBox<T>* shared) {
    shared->cell.~PropertyCell<T>();
    if (--shared->weak == 0) memory::free_record(shared, sizeof(SharedCellBox<T>), alignof(SharedCellBox<T>));
  }

  static constexpr BindingOps kOps{&evaluate, &drop, &intercept_set_binding, &filter_write};
};

namespace drop {
// The release of a SharedCellBox whose strong count reached zero, one per linked value type.
template <class T>
void shared_cell_release_slow(SharedCellBox<T>* shared) {
  TwoWayBindingBox<T>::shared_cell_release_slow(shared);
}
}  // namespace drop
static_assert(sizeof(TwoWayBindingBox<i32>) == 40 && sizeof(TwoWayBindingBox<bool>) == 40);

namespace properties {

template <class T>
SharedCellBox<T>* linked_box(PropertyCell<T>* cell) noexcept {
  BindingBox* box = cell->binding();
  return box != nullptr && box->two_way == 1 ? TwoWayBindingBox<T>::of(box)->shared : nullptr;
}

// The link whose shared cell is not itself linked: where `shared` ends up after links were
// merged (joining a linked cell to another link links its shared cell to that link). O(merges).
template <class T>
SharedCellBox<T>* link_root(SharedCellBox<T>* shared) noexcept {
  while (SharedCellBox<T>* next = linked_box(&shared->cell)) shared = next;
  return shared;
}

// True when a and b already show one value: one cell, or two cells of one link (directly or
// through merged links).
template <class T>
bool show_one_value(PropertyCell<T>* a, PropertyCell<T>* b) noexcept {
  if (a == b) return true;
  SharedCellBox<T>* link_a = linked_box(a);
  SharedCellBox<T>* link_b = linked_box(b);
  return link_a != nullptr && link_b != nullptr && link_root(link_a) == link_root(link_b);
}

// A new two-way box on `shared` (whose strong count the caller has raised for it).
template <class T>
BindingBox* new_two_way_box(SharedCellBox<T>* shared) {
  void* block = memory::alloc(sizeof(TwoWayBindingBox<T>), alignof(TwoWayBindingBox<T>));
  auto* box = new (block) TwoWayBindingBox<T>{new_box_header(&TwoWayBindingBox<T>::kOps, 1), shared};
  return &box->header;
}

// `cell` joins the link of `shared`: one more count on the shared cell and a two-way box on
// `cell`; a failed allocation takes the count back and leaves `cell` as it was.
template <class T>
void join_link(SharedCellBox<T>* shared, PropertyCell<T>* cell) {
  raise_plain(shared->strong);
  BindingBox* box = nullptr;
  try {
    box = new_two_way_box(shared);
  } catch (...) {
    --shared->strong;
    throw;
  }
  runtime::install_binding(&cell->handle_word, box);
}

// Links a with b; the link ends up with b's value. a's previous value is lost.
template <class T>
void pair_two_way(PropertyCell<T>* a, PropertyCell<T>* b) {
  // b up to date (not a tracked read), then its value copied while locked.
  PropertyCell<T>::update(b, &b->value);
  if (b->is_locked()) panic::locked_cell();
  b->handle_word |= cell_word::kLocked;
  T copy(b->value);
  b->handle_word &= ~cell_word::kLocked;
  // a locked (a pairing inside a's own evaluation) would fail half way; stop before building.
  if (a->is_locked()) panic::locked_cell();
  // Cells that already show one value (a part initialised twice on one record) stay as they
  // are: the link already holds b's value, and handing a new box to the shared cell would make
  // that cell's binding read the shared cell itself.
  if (show_one_value(a, b)) return;

  // a is linked: b joins a's link and the link takes b's value through b's new binding.
  if (SharedCellBox<T>* shared = linked_box(a)) {
    join_link(shared, b);
    b->set(std::move(copy));
    return;
  }
  // b is linked: a joins b's link; nothing is written.
  if (SharedCellBox<T>* shared = linked_box(b)) {
    join_link(shared, a);
    return;
  }
  // A new link holding b's value; a binding b had moves into the shared cell, while b's
  // readers stay with b (they read b, and b's two-way box, installed last, marks them). Both
  // boxes are allocated before anything is installed, so a failed allocation leaves a and b as
  // they were and frees what was built.
  void* block = memory::alloc(sizeof(SharedCellBox<T>), alignof(SharedCellBox<T>));
  auto* shared = new (block) SharedCellBox<T>{1, 1, PropertyCell<T>(std::move(copy))};
  BindingBox* box_a = nullptr;
  BindingBox* box_b = nullptr;
  try {
    box_a = new_two_way_box(shared);
    box_b = new_two_way_box(shared);
  } catch (...) {
    if (box_a != nullptr) memory::free_record(box_a, sizeof(TwoWayBindingBox<T>), alignof(TwoWayBindingBox<T>));
    TwoWayBindingBox<T>::shared_cell_release_slow(shared);
    throw;
  }
  if (b->binding() != nullptr) runtime::transfer_handle_word(&b->handle_word, &shared->cell.handle_word);
  shared->strong = 2;
  runtime::install_binding(&a->handle_word, box_a);
  runtime::install_binding(&b->handle_word, box_b);
}

}  // namespace properties
}  // namespace ui
