// release_in_order: releases a record's fields in their declared order.
//
//   ~Row() { release_in_order(label, rows, self_ref); }   // label first, self_ref last
//
// C++ destroys members in reverse order; records whose fields must go in declaration order call
// this first, and the members' own destructors then find them empty. Each field needs reset().
#pragma once

namespace ui {

template <class... Fields>
void release_in_order(Fields&... fields) {
  (fields.reset(), ...);
}

}  // namespace ui
