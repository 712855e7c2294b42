// A component whose record holds one of panel three's parts (the settings page Embedded13, the
// settings sections Embedded14 and Embedded15), initialised with its own fixed indices as the
// panel initialises it; the tests give the part's width and height, or its caches.
//
//   InstanceHandle h = PartHost<Embedded14>::make(context);
//   h.as<PartHost<Embedded14>>().part.rows_layout.get();
#pragma once

#include "tests/panels/tab_row_host.h"
#include "ui/panels/embedded16/embedded13.h"
#include "ui/panels/embedded16/embedded14_15.h"

namespace ui::panels_test {

template <class Part>
struct PartHost {
  EmptyItemRecord root;
  Part part;
  SelfRefBlock self_ref;

  using H = PartHost;
  using fields = kit::Fields<&H::root, &H::part, &H::self_ref>;
  static constexpr auto item_tree() { return kit::item<&H::root>(kEmptyItemKind); }
  PartHost() = default;
  PartHost(PartHost&&) = default;
  ~PartHost() { kit::release_fields(*this); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }
  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(H{}, &tree::ops_of<H>, context, [](InstanceHandle& h) {
      H& r = h.as<H>();
      Part::init(kit::part_handle(h, &r.part), tree::context_of(r.self_ref));
    });
  }
};

// A cache given as the panel's bindings would give it: no binding left, the readers told.
inline void give(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
  runtime::remove_binding(&cell.handle_word);
  cell.value = CountedArray<f32>::from_values(values);
  runtime::notify_dependents(&cell.handle_word);
}

}  // namespace ui::panels_test
