// PropertyCell<T>: the storage of one reactive property, a handle word then the value.
//
//   struct Row { PropertyCell<i32> a, b; };        // inside a counted component record
//   install_closure_binding<i32>(&row.b, self.downgrade(),
//       [](InstanceHandle h) { return PropertyCell<i32>::get_i32(&h.as<Row>().a) * 2; });
//   PropertyCell<i32>::set_i32(&row.a, 4);   // a unbound: stored, a's dependents notified
//   PropertyCell<i32>::get_i32(&row.b);      // b dirty: evaluated once (8), b now depends on a
//   PropertyCell<i32>::get_i32(&row.b);      // clean: no evaluation
//   PropertyCell<i32>::set_i32(&row.b, 1);   // b's binding does not take writes: removed, 1 stored
//
// Naming: every operation of a value type is a static member named as the system names it,
// taking the cell's address (`PropertyCell<bool>::get_bool(&cell)`,
// `PropertyCell<CountedText>::set_string(&cell, text)`); each is available only on the cell
// type it belongs to. They are thin names over the generic members `get()`, `set()` and
// `update()`, which implement the one read and the one write every value type shares.
//
// Read: update (a dirty binding is evaluated), track_read (the current binding now depends on
// this cell), then the copy out, a clone for counted values. Write: lock; with a binding, ask
// its filter_write while locked, unlock, remove the binding unless it took the write (on an
// unbound cell remove_binding is called all the same, and does nothing); lock again; compare
// with the stored value (which is not brought up to date first); equal: release the new
// value, unlock; different: release the old value, store, unlock, then notify dependents. Any
// step that finds the cell locked stops the program with the locked-cell message.
//
// A cell does not move once linked: its word may head a dependents list. Moving is allowed
// only while the word is empty (records are built in place and moved into their allocation
// before anything binds to them). The destructor drops the binding and every link, then the
// value is released.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/core/stop.h"
#include "platform/models/row_source.h"
#include "platform/properties/property_core.h"
#include "platform/text/counted.h"
#include "platform/values/color.h"
#include "platform/values/date_triple.h"
#include "platform/values/layout_constraints.h"
#include "platform/values/paint.h"
#include "runtime/properties/value_types.h"

namespace ui {

template <class T>
struct PropertyCell;

namespace properties {
template <class T>
void pair_two_way(PropertyCell<T>* a, PropertyCell<T>* b);

// Raises a plain count; a wrap stops the program at once.
inline void raise_plain(u64& count) noexcept {
  if (++count == 0) panic::count_overflow();
}

// Releases the value `slot` holds, then stores `value`, all of its bytes.
template <class T>
inline void replace_value(T* slot, T&& value) {
  if constexpr (!std::is_trivially_copyable_v<T>) {
    T old(std::move(*slot));
  }
  *slot = std::move(value);
}
}  // namespace properties

template <class T>
struct PropertyCell {
  static_assert(alignof(T) <= 8, "the value follows the handle word at offset 8");

  CellWord handle_word = 0;  // see property_core.h for the bits
  T value{};

  PropertyCell() = default;
  explicit PropertyCell(T initial) : value(std::move(initial)) {}
  PropertyCell(const PropertyCell&) = delete;
  PropertyCell& operator=(const PropertyCell&) = delete;
  PropertyCell(PropertyCell&& other) : handle_word(checked_movable(other.handle_word)), value(std::move(other.value)) {
    other.handle_word = 0;
  }
  ~PropertyCell() {
    if (handle_word != 0) runtime::drop_cell(&handle_word);
  }

  // Brings the value up to date. Nothing to do costs one test of the word (and, for a bound
  // cell, one of the box's dirty byte).
  static void update(PropertyCell* cell, T* value_slot) {
    const u64 word = cell->handle_word;
    if ((word & (cell_word::kLocked | cell_word::kBinding)) == 0) return;
    if (cell_word::is_locked(word)) {
      runtime::update_cell(&cell->handle_word, value_slot);  // stops
      return;
    }
    BindingBox* box = cell_word::attached_box(word);
    if (box != nullptr && box->dirty == 1) runtime::update_dirty_cell(&cell->handle_word, value_slot, box);
  }
  void update() { update(this, &value); }

  // The read every getter shares: update, track_read, the lock test, the copy.
  T get() {
    const u64 word = handle_word;
    if constexpr (std::is_trivially_copyable_v<T>) {
      // Unbound and unlocked: nothing to bring up to date, and nothing on the way can lock it.
      if ((word & (cell_word::kLocked | cell_word::kBinding)) == 0) {
        if (BindingBox* current = current_binding()) runtime::track_read_slow(&handle_word, current);
        return value;
      }
    }
    if (cell_word::is_locked(word)) panic::locked_cell();
    BindingBox* box = cell_word::attached_box(word);
    if (box != nullptr && box->dirty == 1) {
      box->operations->update_and_track(&handle_word, &value, box);  // both steps in one call
    } else {
      runtime::track_read(&handle_word);  // clean: nothing to bring up to date
    }
    if (cell_word::is_locked(handle_word)) panic::locked_cell();
    if constexpr (std::is_trivially_copyable_v<T>) {
      return value;
    } else {
      handle_word |= cell_word::kLocked;
      T copy(value);
      handle_word &= ~cell_word::kLocked;
      return copy;
    }
  }

  // The write every setter shares; takes ownership of `new_value`.
  void set(T new_value) {
    struct Unlock {
      CellWord* word;
      ~Unlock() { *word &= ~cell_word::kLocked; }
    };
    const u64 word = handle_word;
    if (cell_word::is_locked(word)) panic::locked_cell();
    if (BindingBox* box = cell_word::attached_box(word)) {
      handle_word = word | cell_word::kLocked;
      bool kept = false;
      {
        Unlock unlock{&handle_word};
        kept = box->operations->filter_write(box, &new_value);
      }
      if (!kept) runtime::remove_binding(&handle_word);
    } else {
      runtime::remove_binding(&handle_word);
    }
    if (cell_word::is_locked(handle_word)) panic::locked_cell();
    bool changed = false;
    {
      handle_word |= cell_word::kLocked;
      Unlock unlock{&handle_word};
      if (value == new_value) {
        if constexpr (!std::is_trivially_copyable_v<T>) {
          T dropped(std::move(new_value));
        }
      } else {
        properties::replace_value(&value, std::move(new_value));
        changed = true;
      }
    }
    if (changed) runtime::notify_dependents(&handle_word);
  }

  BindingBox* binding() const noexcept { return cell_word::attached_box(handle_word); }
  // A word that may move: no binding, no dependents (the constant mark may move with it).
  static CellWord checked_movable(CellWord word) {
    if ((word & ~cell_word::kConstant) != 0) panic::with_static_message("a linked property cell cannot move");
    return word;
  }
  bool is_locked() const noexcept { return cell_word::is_locked(handle_word); }

  // ---- The operations by value type, as the system names them ----

  static bool get_bool(PropertyCell* c) requires std::same_as<T, bool> { return c->get(); }
  static void set_bool(PropertyCell* c, bool v) requires std::same_as<T, bool> { c->set(v); }
  static u8 get_u8(PropertyCell* c) requires std::same_as<T, u8> { return c->get(); }
  static i32 get_i32(PropertyCell* c) requires std::same_as<T, i32> { return c->get(); }
  static void set_i32(PropertyCell* c, i32 v) requires std::same_as<T, i32> { c->set(v); }
  static u32 get_u32(PropertyCell* c) requires std::same_as<T, u32> { return c->get(); }
  static u64 get_u64(PropertyCell* c) requires std::same_as<T, u64> { return c->get(); }
  static void set_u64(PropertyCell* c, u64 v) requires std::same_as<T, u64> { c->set(v); }
  // Both float setters behave alike; the first receives its value as a one-field record.
  static void set_f32(PropertyCell* c, F32Record v) requires std::same_as<T, f32> { c->set(v.value); }
  static void set_f32_bare(PropertyCell* c, f32 v) requires std::same_as<T, f32> { c->set(v); }
  static F32Pair get_f32_pair(PropertyCell* c) requires std::same_as<T, F32Pair> { return c->get(); }
  static F32x4 get_pod16(PropertyCell* c) requires std::same_as<T, F32x4> { return c->get(); }
  static void set_f32x4(PropertyCell* c, const F32x4& v) requires std::same_as<T, F32x4> { c->set(v); }
  static DateTriple get_pod12(PropertyCell* c) requires std::same_as<T, DateTriple> { return c->get(); }
  static void set_date_triple(PropertyCell* c, const DateTriple& v) requires std::same_as<T, DateTriple> { c->set(v); }
  static LayoutConstraints get_pod24(PropertyCell* c) requires std::same_as<T, LayoutConstraints> { return c->get(); }
  static void set_color(PropertyCell* c, Color v) requires std::same_as<T, Color> { c->set(v); }
  static Paint get_paint(PropertyCell* c) requires std::same_as<T, Paint> { return c->get(); }
  static void set_paint(PropertyCell* c, Paint v) requires std::same_as<T, Paint> { c->set(std::move(v)); }
  static T get_shared(PropertyCell* c) requires(std::same_as<T, CountedText> || requires { typename T::value_type; }) {
    return c->get();
  }
  static void set_string(PropertyCell* c, CountedText v) requires std::same_as<T, CountedText> { c->set(std::move(v)); }
  static RowSourceRc get_counted(PropertyCell* c) requires std::same_as<T, RowSourceRc> { return c->get(); }
  static RowSourceRc get_model(PropertyCell* c) requires std::same_as<T, RowSourceRc> { return c->get(); }
  static void set_model(PropertyCell* c, RowSourceRc v) requires std::same_as<T, RowSourceRc> { c->set(std::move(v)); }
  static StringWithScalars get_string_with_scalars(PropertyCell* c) requires std::same_as<T, StringWithScalars> {
    return c->get();
  }
  static void set_string_with_scalars(PropertyCell* c, StringWithScalars v) requires std::same_as<T, StringWithScalars> {
    c->set(std::move(v));
  }
  static StringImageRecord get_tagged96(PropertyCell* c) requires std::same_as<T, StringImageRecord> { return c->get(); }
  static void set_string_image_record(PropertyCell* c, StringImageRecord v) requires std::same_as<T, StringImageRecord> {
    c->set(std::move(v));
  }
  // Image cells have no getter: generated code reads them inline (update, track_read, then
  // clone_tagged_value while it holds the lock).
  static void set_image(PropertyCell* c, Image v) requires std::same_as<T, Image> { c->set(std::move(v)); }
  static void clone_tagged_value(Image* destination, const Image* source) requires std::same_as<T, Image> {
    *destination = source->clone();
  }
  // The inline read of an image cell, in its fixed order.
  static Image read_image_inline(PropertyCell* c) requires std::same_as<T, Image> {
    update(c, &c->value);
    runtime::track_read(&c->handle_word);
    if (cell_word::is_locked(c->handle_word)) panic::locked_cell();
    c->handle_word |= cell_word::kLocked;
    Image copy;
    clone_tagged_value(&copy, &c->value);
    c->handle_word &= ~cell_word::kLocked;
    return copy;
  }

  // Two-way links (two_way.h): afterwards a and b show one value, b's.
  static void pair_two_way_i32(PropertyCell* a, PropertyCell* b) requires std::same_as<T, i32> {
    properties::pair_two_way(a, b);
  }
  static void pair_two_way_bool(PropertyCell* a, PropertyCell* b) requires std::same_as<T, bool> {
    properties::pair_two_way(a, b);
  }
  static void pair_two_way_image(PropertyCell* a, PropertyCell* b) requires std::same_as<T, Image> {
    properties::pair_two_way(a, b);
  }

  static ThreeStringRecord get_three_string_record(PropertyCell* c) requires std::same_as<T, ThreeStringRecord> {
    return c->get();
  }
  static void set_three_string_record(PropertyCell* c, ThreeStringRecord v) requires std::same_as<T, ThreeStringRecord> {
    c->set(std::move(v));
  }
};

static_assert(offsetof(PropertyCell<i32>, value) == 8 && offsetof(PropertyCell<Paint>, value) == 8);
static_assert(sizeof(PropertyCell<bool>) == 16 && sizeof(PropertyCell<RowSourceRc>) == 24);

}  // namespace ui

#include "runtime/properties/two_way.h"
