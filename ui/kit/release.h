// Releasing a record's fields in their declared order.
//
//   ~Embedded05() { kit::release(root_item, text_item, rule_item, column_layout, ..., self_ref); }
//   // text_item's cells go before rule_item's; the self-reference block goes last
//
// C++ destroys members in reverse order; a record whose fields must go in declared order calls
// kit::release from its destructor, and the members' own destructors then find them empty. A
// property cell is released by dropping its binding and links (runtime::drop_cell) and then its
// value; a callback field drops its handler; anything else through its reset().
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/callbacks/callbacks.h"
#include "runtime/properties/property_cell.h"
#include "runtime/tree/self_ref.h"

namespace ui::kit {

template <class T>
void release_one(PropertyCell<T>& cell) {
  if (cell.handle_word != 0) runtime::drop_cell(&cell.handle_word);
  if constexpr (!std::is_trivially_copyable_v<T>) {
    T old(std::move(cell.value));
  }
  cell.value = T{};
}

template <class Sig>
void release_one(CallbackField<Sig>& field) {
  BoxedObject handler = field.take();
}

// The self-reference blocks: self, (parent,) then the context.
inline void release_one(SelfRefBlock& block) {
  block.self.reset();
  block.context.reset();
}
inline void release_one(ParentedSelfRefBlock& block) {
  block.self.reset();
  block.parent.reset();
  block.context.reset();
}

template <class F>
  requires requires(F& f) { f.reset(); }
void release_one(F& field) {
  field.reset();
}

template <class... Fields>
void release(Fields&... fields) {
  (release_one(fields), ...);
}

}  // namespace ui::kit
