// RepeatedRow20: the action row of a menu popup (Popup16.entry_rows_b): one item without size of
// its own, which carries the entry's detail and enabled flag; when the window calls the item's
// callback, the row hands a copy of its entry to the popup's activated callback, and that only.
#pragma once

#include "ui/components/menu/popup16.h"

namespace ui {

struct RepeatedRow20 {
  using RowValue = StringImageRecord;

  Cells2CallbackRecord root_item;  // item 0
  PropertyCell<StringImageRecord> row_data;
  PropertyCell<i32> row_index;
  PropertyCell<f32> height;
  PropertyCell<f32> height_a;
  PropertyCell<f32> width_a;
  PropertyCell<f32> height_b;
  PropertyCell<f32> width_b;
  PropertyCell<f32> width;
  PropertyCell<f32> x;
  PropertyCell<f32> y;
  ParentedSelfRefBlock self_ref;  // parent: the Popup16

  static constexpr f64 kPlacement = 0.5;  // a: the row sits at the middle of the free extent

  using R = RepeatedRow20;
  using fields = kit::Fields<&R::root_item, &R::row_data, &R::row_index, &R::height, &R::height_a, &R::width_a,
                             &R::height_b, &R::width_b, &R::width, &R::x, &R::y, &R::self_ref>;
  static constexpr auto item_tree() { return kit::item<&R::root_item>(kDetailRowKind); }
  static u32 holding_index(void* popup) { return kit::holding_index<&Popup16::entry_rows_b>(popup); }

  RepeatedRow20() = default;
  RepeatedRow20(RepeatedRow20&&) = default;
  ~RepeatedRow20() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, StringImageRecord&& value);

  static void handler_01(InstanceHandle self);

  static bool bind_01(InstanceHandle self);
  static f32 bind_02(InstanceHandle self);
  static StringWithTwoScalars bind_03(InstanceHandle self);
  static f32 bind_04(InstanceHandle self);
  static f32 bind_05(InstanceHandle self);
  static f32 bind_06(InstanceHandle self);
  static f32 bind_07(InstanceHandle self);
  static f32 bind_08(InstanceHandle self);
  static f32 bind_09(InstanceHandle self);
  static f32 bind_10(InstanceHandle self);

  static constexpr auto row_index_op = &SharedRowIndex::cell<&RepeatedRow20::row_index>;
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation);
  // Item 0: {x, y, width, height}; any other item the zero rectangle.
  static constexpr auto item_rect = SharedRect::root_cells<&R::x, &R::y, &R::width, &R::height>;
};

}  // namespace ui
