// The component kit: everything a generated component type, embedded part or popup shares, so
// that a type's own file is its data (record, static tree, constants, bindings, handlers).
//
//   registrations.h   bindings, animations, two-way links, handlers, constants, marking
//   closure_frame.h   owner through the parent link, globals through the context, locators
//   layout.h          cache readers, native measurements, layout_constraints forms, box items
//   part.h            the embedded-part protocol and dynamic dispatch over part ranges
//   component.h       create in its fixed order, post-creation step, parent node, close_popup
//   popup_builder.h   the sequence of an event handler that builds and shows a popup
//   items.h           native item records;  release.h  declared-order release
//   shared_bindings.h the shared constant closures;  static_text.h  texts never counted
//
// A new conditional or row type, in its own file:
//   1. the record: item records and cells in declared order, parts, slots, callback fields, then
//      a ParentedSelfRefBlock `self_ref`; a destructor that calls kit::release on them in order;
//   2. `tree` and `item_entries()`, `holding_index` (the owner's node), `layout_constraints`
//      (kit::measured / kit::from_cells / kit::constant_constraints) and `item_rect`, plus any
//      query that differs from the shared answers; kit::ops_of<T> builds the table;
//   3. `create` = kit::create<T, Owner>(parent, registrations), the registrations in the order
//      the type lists them, ending with kit::mark_constant;
//   4. the closures: each reads its own cells, its owner through kit::from_owner (with the
//      owner-gone value) and the globals through kit::scheme_brushes / kit::globals_of.
// An embedded part: its record ends with a SelfRefBlock, its init is kit::init_part, its owner
// calls kit::init_embedded and serves its dynamic indices with kit::part_filler.
#pragma once

#include "ui/kit/component.h"
#include "ui/kit/items.h"
#include "ui/kit/layout.h"
#include "ui/kit/part.h"
#include "ui/kit/popup_builder.h"
#include "ui/kit/registrations.h"
#include "ui/kit/release.h"
#include "ui/kit/shared_bindings.h"
#include "ui/kit/static_text.h"
