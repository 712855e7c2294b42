// The kit's worked example, compiled and tested (tests/kit/worked_example_test.cpp): a panel with
// a list of rows over a text model (a repeater), a detail text shown while the panel is expanded
// (a conditional element), a ConditionalTrio button (an embedded part) and two handlers, the
// button's activation that toggles the detail and a press on the panel that folds it.
//
//   node 0  root              item 0
//     1     touch             item 1      (handler: on_fold)
//     2     rows              dynamic 0   ExampleRow per model row
//     3     detail_slot       dynamic 1   ExampleDetail while expanded
//     4     button's root     item 2      its children at 5 .. 11, its dynamic indices 2 .. 4
//
// Everything the layout and the release need comes from the fields, the list of dynamic nodes
// and item_tree(); nothing is counted by hand.
#pragma once

#include "platform/models/vec_row_source.h"
#include "runtime/repeater/repeated_row.h"
#include "tests/support/kit_hosts.h"

namespace ui::kit_test {

struct ExamplePanel;

// One row: a text that shows the model's row.
struct ExampleRow {
  Cells10StringRecord label;
  PropertyCell<i32> row_index;
  PropertyCell<CountedText> row_data;
  ParentedSelfRefBlock self_ref;

  using RowValue = CountedText;
  using fields = kit::Fields<&ExampleRow::label, &ExampleRow::row_index, &ExampleRow::row_data, &ExampleRow::self_ref>;
  static constexpr auto item_tree() { return kit::item<&ExampleRow::label>(kTextKind); }
  static u32 holding_index(void* panel);

  ExampleRow() = default;
  ExampleRow(ExampleRow&&) = default;
  ~ExampleRow() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void update_row(void* record, i32 row, CountedText&& value) {
    ExampleRow& r = *static_cast<ExampleRow*>(record);
    kit::set(r.row_index, row);
    kit::set(r.row_data, std::move(value));
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    ExampleRow& r = self.as<ExampleRow>();
    *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }
  static CountedText closure_text(InstanceHandle self) { return self.as<ExampleRow>().row_data.get(); }
};

// The detail: a text that shows the panel's detail text.
struct ExampleDetail {
  Cells10StringRecord text;
  ParentedSelfRefBlock self_ref;

  using fields = kit::Fields<&ExampleDetail::text, &ExampleDetail::self_ref>;
  static constexpr auto item_tree() { return kit::item<&ExampleDetail::text>(kTextKind); }
  static u32 holding_index(void* panel);

  ExampleDetail() = default;
  ExampleDetail(ExampleDetail&&) = default;
  ~ExampleDetail() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
    *out = kit::constant_constraints(self.as<ExampleDetail>());
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }
  static CountedText closure_text(InstanceHandle self);
};

struct ExamplePanel {
  EmptyItemRecord root;
  Cells8CallbacksRecord touch;    // clicked: on_fold
  RowRepeater rows;               // model: the panel's input
  ConditionalSlot detail_slot;    // condition: expanded
  ConditionalTrio button;         // activated: on_toggle
  PropertyCell<bool> expanded;
  PropertyCell<CountedText> detail_text;  // input
  SelfRefBlock self_ref;

  // The use sites: one refresh each, for the walk, the span and the instance alike.
  static constexpr auto refresh_repeater_1 = &repeater::UseSite<ExamplePanel, ExampleRow>::refresh;
  static constexpr auto refresh_if_1 = &conditional::Site<ExamplePanel, ExampleDetail>::refresh;

  using P = ExamplePanel;
  using fields = kit::Fields<&P::root, &P::touch, &P::rows, &P::detail_slot, &P::button, &P::expanded, &P::detail_text,
                             &P::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::rows<&P::rows, ExampleRow, refresh_repeater_1>,
                                          kit::slot<&P::detail_slot, ExampleDetail, refresh_if_1>,
                                          kit::part_range<&P::button>>;
  static constexpr auto item_tree() {
    return kit::item<&P::root>(kEmptyItemKind, kit::item<&P::touch>(kTouchAreaKind), kit::node<&P::rows>(),
                               kit::node<&P::detail_slot>(), kit::part<&P::button>());
  }

  ExamplePanel() = default;
  ExamplePanel(ExamplePanel&&) = default;
  ~ExamplePanel() { kit::release_fields(*this); }

  // A panel on `context` showing the rows of `model`.
  static InstanceHandle make(const ContextRef& context, RowSourceRc model) {
    return tree::create_without_parent(ExamplePanel{}, &kit::ops_of<ExamplePanel>, context, [&](InstanceHandle& h) {
      P& r = h.as<P>();
      kit::init_embedded<&P::button>(h, r);
      const kit::Install in(h);
      in.bind(r.detail_slot.condition, &closure_detail_shown);
      in.handler(r.button.activated, &on_toggle);
      in.handler(r.touch.clicked, &on_fold);
      kit::set(r.rows.model, std::move(model));
      kit::set(r.button.text, kit::static_text<"More">());
      kit::set(r.touch.enabled, true);
      kit::mark_constant(r.touch.enabled);
    });
  }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    P& r = self.as<P>();
    *out = kit::from_cells(r.button.layout_h, r.button.layout_v, orientation);
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    P& r = self.as<P>();
    const u32 button = tree::part_root<&P::button>();
    if (item < button) return tree::rect_zero(out);
    return ConditionalTrio::dispatch_kind5(out, r.button, kit::part_local_index(item, r.button.self_ref.first_child));
  }

  static bool closure_detail_shown(InstanceHandle self) { return self.as<P>().expanded.get(); }
  // The two handlers: the button toggles the detail, a press on the panel folds it.
  static void on_toggle(InstanceHandle self) {
    P& r = self.as<P>();
    kit::set(r.expanded, !r.expanded.get());
  }
  static void on_fold(InstanceHandle self) { kit::set(self.as<P>().expanded, false); }
};

inline u32 ExampleRow::holding_index(void* panel) { return kit::holding_index<&ExamplePanel::rows>(panel); }
inline u32 ExampleDetail::holding_index(void* panel) { return kit::holding_index<&ExamplePanel::detail_slot>(panel); }

inline Result<InstanceHandle> ExampleRow::create(InstanceWeak parent) {
  return kit::create<ExampleRow, ExamplePanel>(std::move(parent), [](const kit::Install& in, ExampleRow& r) {
    in.bind(r.label.text, &closure_text);
    kit::mark_constant(r.label.width, r.label.height, r.label.font_size);
  });
}

inline Result<InstanceHandle> ExampleDetail::create(InstanceWeak parent) {
  return kit::create<ExampleDetail, ExamplePanel>(std::move(parent), [](const kit::Install& in, ExampleDetail& r) {
    in.bind(r.text.text, &closure_text);
  });
}
inline CountedText ExampleDetail::closure_text(InstanceHandle self) {
  return kit::from_owner<ExamplePanel>(self.as<ExampleDetail>().self_ref, CountedText(),
                                       [](ExamplePanel& p) { return p.detail_text.get(); });
}

}  // namespace ui::kit_test
