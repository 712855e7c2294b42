// Adjusted bindings: a bound cell that shows its binding's value passed through a function of
// the component, without giving the binding up. The watches of a part use it where the value an
// owner binds can lie outside what the part can show (an index past a model's rows): a plain
// write would cut the owner's binding, this keeps it and shows the adjusted value instead.
//
//   // index bound by the owner to its own cell, which now reads 7; the model has three rows
//   kit::adjust_binding(part.index, part_self.downgrade(), &clamp_to_rows);   // 1 block
//   part.index.get();                 // 2: clamp_to_rows(part, 7); it read the owner's value
//                                     // and whatever the function read (the row count)
//   owner_cell.set(1);                // the owner's binding is dirty, so is the index
//   part.index.get();                 // 1: the owner's value again, adjusted (unchanged)
//   kit::set(part.index, 0);          // a write ends both: the owner's binding and the holder
//
// The holder keeps the binding it took in a private cell of its own (the binding goes on
// tracking what it read, its cell's readers are the holder only) and depends on that cell and on
// what the function reads. It takes no write and no new binding over: a write to the cell, or a
// new binding on it, drops the holder and the binding with it, as a plain binding would go. A
// component that has gone shows the binding's value as it is. Reads of a clean cell allocate
// nothing; adjusting allocates the holder once.
#pragma once

#include "runtime/properties/closure_binding.h"

namespace ui::kit {

template <class T>
using Adjust = T (*)(InstanceHandle self, T value);

template <class T>
struct AdjustedBindingBox {
  BindingBox header;
  PropertyCell<T> source;  // holds the binding taken over; its only reader is this holder
  Adjust<T> adjust;
  InstanceWeak component;  // what `adjust` receives, upgraded for each evaluation

  static AdjustedBindingBox* of(BindingBox* box) noexcept { return reinterpret_cast<AdjustedBindingBox*>(box); }

  static u64 evaluate(BindingBox* box, void* slot) {
    AdjustedBindingBox* h = of(box);
    T value = h->source.get();
    if (InstanceHandle strong = h->component.upgrade()) value = h->adjust(std::move(strong), std::move(value));
    properties::replace_value(static_cast<T*>(slot), std::move(value));
    return 0;
  }

  static constexpr BindingOps kOps{&evaluate, &properties::drop_holder<AdjustedBindingBox>, &refuse_binding,
                                   &refuse_write};
};

// Whether the cell shows its binding's value through `adjust` (adjust_binding took it over).
template <class T>
bool is_adjusted(const PropertyCell<T>& cell, Adjust<T> adjust) noexcept {
  BindingBox* box = cell.binding();
  return box != nullptr && box->operations == &AdjustedBindingBox<T>::kOps &&
         AdjustedBindingBox<T>::of(box)->adjust == adjust;
}

// Makes the cell show its binding's value through `adjust` over `component` (one weak count,
// moved in); its readers are told. True when the cell does so afterwards; false, and nothing
// done, for a cell without a binding or with a two-way link (whose writes keep it anyway). A
// cell already adjusted by `adjust` is left as it is. A locked cell stops the program.
template <class T>
bool adjust_binding(PropertyCell<T>& cell, InstanceWeak component, Adjust<T> adjust) {
  BindingBox* bound = cell.binding();
  if (bound == nullptr || bound->two_way != 0) return false;
  if (is_adjusted(cell, adjust)) return true;
  if (cell.is_locked()) panic::locked_cell();
  using Box = AdjustedBindingBox<T>;
  Box* box = properties::allocate_holder(
      Box{new_box_header(&Box::kOps), PropertyCell<T>(T(cell.value)), adjust, std::move(component)});
  // The binding moves into the holder's cell (the cell's readers stay with the cell), and the
  // holder takes its place; install_binding tells the readers.
  runtime::transfer_handle_word(&cell.handle_word, &box->source.handle_word);
  runtime::install_binding(&cell.handle_word, &box->header);
  return true;
}

}  // namespace ui::kit
