// The component kit: everything a generated component type, embedded part or popup shares, so
// that a type's own file is its data (record, static tree, constants, bindings, handlers).
//
//   registrations.h   bindings, animations, two-way links, handlers, constants, marking
//   closure_frame.h   owner through the parent link, globals through the context, locators
//   layout.h          cache readers, native measurements, layout_constraints forms, box items
//   part.h            the embedded-part protocol and dynamic dispatch over part ranges
//   component.h       create in its fixed order, post-creation step, parent node, close_popup
//   popup_builder.h   the sequence of an event handler that builds and shows a popup
//   items.h           native item records (text_items.h: the sixteen-cell text, the text input
//                     and the popup area; item_events.h: what their callback slots pass)
//   release.h         declared-order release;  static_text.h  texts never counted
//   shared_bindings.h the shared closures: constants, inset widths, popup positions, larger-of
//
//   fillers.h         what fills each dynamic node: slots, repeaters, list views, part ranges
//   (runtime/tree/tree_builder.h: the item tree and item table built from the fields)
//
// How to write a type (or an embedded part) on the kit:
//   1. The record: item records and cells in declared order, parts, slots, repeaters, callback
//      fields, then the self-reference block `self_ref` (ParentedSelfRefBlock with a parent).
//      One list of its fields, in that order, gives the release:
//        using fields = kit::Fields<&T::frame, &T::label, ..., &T::self_ref>;
//        ~T() { kit::release_fields(*this); }   // a field left out, or out of order: no build
//   2. Its dynamic nodes, numbered in the order listed (a part's range takes its own count):
//        using dynamic_nodes = kit::DynamicNodes<
//            kit::slot<&T::detail_slot, IfPart17, &T::refresh_if_1>,           // refresh, then visit
//            kit::rows<&T::rows, RowType, &T::refresh_repeater_1, &T::refresh_repeater_2>,
//            kit::part_range<&T::trio>>;
//      A refresh copy is void(ConditionalSlot*, void*) (conditional::Site<T, Cond>::refresh),
//      void(RowRepeater*, void* const*) (repeater::UseSite<T, Row>::refresh) or void(T&).
//   3. Its tree, named and nested; indices, child ranges and the item table come from it:
//        static constexpr auto item_tree() {
//          return kit::item<&T::frame>(kRectangleKind, kit::item<&T::label>(kTextKind),
//                                      kit::node<&T::rows>(), kit::node<&T::detail_slot>(),
//                                      kit::part<&T::trio>());
//        }
//      A child type asks for the node that holds it:
//        static u32 holding_index(void* owner) { return kit::holding_index<&T::detail_slot>(owner); }
//      and an owner initialises a part where the builder put it:
//        kit::init_embedded<&T::trio>(in.self(), rec);
//   4. `layout_constraints` (kit::measured / kit::from_cells / kit::constant_constraints) and
//      `item_rect`, plus any query that differs from the shared answers; kit::ops_of<T> builds
//      the table (walk, span and instance from the dynamic nodes above).
//   5. `create` = kit::create<T, Owner>(parent, registrations), the registrations in the order
//      the type lists them, ending with kit::mark_constant; a part's `init` is kit::init_part,
//      and its walk_dynamic / dynamic_span / dynamic_instance are kit::walk_part,
//      kit::span_of_part and kit::instance_of_part over its own dynamic_nodes (deriving from
//      kit::PartDynamicNodes<Part> gives the three).
//   6. The closures: each reads its own cells, its owner through kit::from_owner (with the
//      owner-gone value) and the globals through kit::scheme_brushes / kit::globals_of.
//   7. A type of the type table checks itself against its row, column by column:
//        static_assert(tree::matches_row<IfPart02>("IfPart02"));
//      shared members (SharedLayout::cells<...>, SharedItemRole::mapped<"item 0: 12">, ...) carry
//      their table entry, so a wrong member, a missing one or a hook spelt wrong does not build.
//
// The worked example (compiled as tests/support/kit_example.h, driven by
// tests/kit/worked_example_test.cpp): a panel with a repeater, a conditional element, an embedded
// part and two handlers.
//
//   struct ExamplePanel {
//     EmptyItemRecord root;  Cells8CallbacksRecord touch;  RowRepeater rows;
//     ConditionalSlot detail_slot;  ConditionalTrio button;
//     PropertyCell<bool> expanded;  PropertyCell<CountedText> detail_text;  SelfRefBlock self_ref;
//
//     static constexpr auto refresh_repeater_1 = &repeater::UseSite<ExamplePanel, ExampleRow>::refresh;
//     static constexpr auto refresh_if_1 = &conditional::Site<ExamplePanel, ExampleDetail>::refresh;
//     using P = ExamplePanel;
//     using fields = kit::Fields<&P::root, &P::touch, &P::rows, &P::detail_slot, &P::button,
//                                &P::expanded, &P::detail_text, &P::self_ref>;
//     using dynamic_nodes = kit::DynamicNodes<kit::rows<&P::rows, ExampleRow, refresh_repeater_1>,  // 0
//                                             kit::slot<&P::detail_slot, ExampleDetail, refresh_if_1>,  // 1
//                                             kit::part_range<&P::button>>;                     // 2 .. 4
//     static constexpr auto item_tree() {    // nodes 0 root, 1 touch, 2 rows, 3 detail, 4 .. 11 button
//       return kit::item<&P::root>(kEmptyItemKind, kit::item<&P::touch>(kTouchAreaKind), kit::node<&P::rows>(),
//                                  kit::node<&P::detail_slot>(), kit::part<&P::button>());
//     }
//     ~ExamplePanel() { kit::release_fields(*this); }
//
//     static InstanceHandle make(const ContextRef& context, RowSourceRc model) {
//       return tree::create_without_parent(ExamplePanel{}, &kit::ops_of<ExamplePanel>, context, [&](InstanceHandle& h) {
//         P& r = h.as<P>();
//         kit::init_embedded<&P::button>(h, r);               // tree index 4, first child 5
//         const kit::Install in(h);
//         in.bind(r.detail_slot.condition, &closure_detail_shown);
//         in.handler(r.button.activated, &on_toggle);        // handler 1
//         in.handler(r.touch.clicked, &on_fold);             // handler 2
//         kit::set(r.rows.model, std::move(model));
//       });
//     }
//     static void on_toggle(InstanceHandle self) { kit::set(self.as<P>().expanded, !self.as<P>().expanded.get()); }
//     static void on_fold(InstanceHandle self) { kit::set(self.as<P>().expanded, false); }
//     ...layout_constraints, item_rect, closure_detail_shown
//   };
//   u32 ExampleRow::holding_index(void* panel) { return kit::holding_index<&ExamplePanel::rows>(panel); }  // 2
#pragma once

#include "ui/kit/component.h"
#include "ui/kit/fillers.h"
#include "ui/kit/items.h"
#include "ui/kit/layout.h"
#include "ui/kit/numbers.h"
#include "ui/kit/part.h"
#include "ui/kit/popup_builder.h"
#include "ui/kit/registrations.h"
#include "ui/kit/release.h"
#include "ui/kit/shared_bindings.h"
#include "ui/kit/static_text.h"
