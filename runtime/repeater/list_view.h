// List views: a repeater that instantiates only the rows its viewport shows.
//
//   ListViewSite<Embedded03, ListViewRow>::refresh(&list, &owner_word, &content_w, &content_h,
//                                                  &viewport_y, viewport_width, &viewport_h);
//   // runs on every call: is_dirty read (tracked) and cleared, the model fetched, and under the
//   // exclusive borrow the window of rows around the viewport brought up to date: rows scrolled
//   // out released, rows scrolled in created, each placed row given its y; then the content
//   // size and (when unbound) the viewport y written; the new rows initialised afterwards.
//
// Entry i stands for model row first_row + i; the list view's cache (row height, viewport y,
// first row's nominal y) carries the estimate from one update to the next, so an update costs
// O(rows in the viewport) whatever the model's size.
//
// A list-view row type R is a RepeatedRowType that also supplies:
//   static f32 item_height(void* record);                 // height of its item 0 (item_rect)
//   static void set_y(void* record, f32 y);               // its y cell
//   static f32 height(void* record);                      // its height cell, tracked read
//   static LayoutConstraints layout_info(void* record);   // its layout constraints, tracked read
#pragma once

#include "runtime/repeater/repeated_row.h"

namespace ui {

template <class R>
concept ListViewRowType = RepeatedRowType<R> && requires(void* record, f32 y) {
  { R::item_height(record) } -> std::same_as<f32>;
  { R::set_y(record, y) };
  { R::height(record) } -> std::same_as<f32>;
  { R::layout_info(record) } -> std::same_as<LayoutConstraints>;
};

// What the update reaches the list and its rows through.
struct ListViewContext {
  InstanceList* entries;
  void* const* factory_data;
  const RowFactoryOps* factory_operations;
  const RowSourceRc* model;
};

// The row hooks of one list-view row type, built once per type.
struct ListViewRowHooks {
  bool (*update_entry)(const ListViewContext& ctx, u64 index, u64 row);  // update_list_view_row
  f32 (*item_height)(void* record);
  void (*set_y)(void* record, f32 y);
  f32 (*height)(void* record);
  LayoutConstraints (*layout_info)(void* record);
};

// The list view's cells, as its owner passes them.
struct ListViewCells {
  PropertyCell<f32>* content_width;
  PropertyCell<f32>* content_height;
  PropertyCell<f32>* viewport_y;
  f32 viewport_width;
  f32 viewport_height;
};

namespace list_view {
// The factors of the jump test: the window is rebuilt at the row under the viewport's top when
// its first row starts more than kJumpFactorA * kJumpFactorB viewport heights below that top.
inline constexpr f32 kJumpFactorA = 2.0f;
inline constexpr f32 kJumpFactorB = 1.0f;
// Passes of the correction that brings a list scrolled past its end back to its last row.
inline constexpr u32 kEndCorrectionPasses = 3;

// -y / h rounded (half away from zero), as an unsigned row: NaN and negatives give 0, values at
// or past 2^64 the largest row.
u64 saturating_row(f32 value) noexcept;
}  // namespace list_view

// ListViewRow::update_list_view: the viewport algorithm (list_view.cpp). Runs under the caller's
// exclusive borrow; answers the positions of the instances it created, increasing.
NewInstanceList update_list_view(const ListViewRowHooks& hooks, const ListViewContext& ctx, RowRepeaterInner& cache,
                                 u64 count, const ListViewCells& cells);

namespace repeater {

// ListViewRow::update_list_view_row: a dirty entry gets its instance (through the factory when it
// has none) and row `row`; answers whether it created the instance. A clean entry is left alone.
template <ListViewRowType R>
bool update_list_view_row(const ListViewContext& ctx, u64 index, u64 row) {
  InstanceList& entries = *ctx.entries;
  if (index >= entries.size()) panic::index_out_of_bounds(index, entries.size());
  if (entries[index].dirty == 0) return false;
  bool made = false;
  if (entries[index].instance == nullptr) {
    InstanceHandle h = ctx.factory_operations->call(ctx.factory_data);
    entries[index].instance = h.leak();
    made = true;
  }
  typename R::RowValue value = read_row_or_default<R>(*ctx.model, row);
  R::update_row(handles::data_of(entries[index].instance), static_cast<i32>(row), std::move(value));
  entries[index].dirty = 0;
  return made;
}

template <ListViewRowType R>
inline constexpr ListViewRowHooks list_view_hooks{&update_list_view_row<R>, &R::item_height, &R::set_y, &R::height,
                                                  &R::layout_info};

// <Owner>::refresh_list_view_<n>: one operation for every list-view use site.
template <ListViewRowType R>
void refresh_list_view(RowRepeater& r, const RowFactory& factory, PropertyCell<f32>* content_width,
                       PropertyCell<f32>* content_height, PropertyCell<f32>* viewport_y, f32 viewport_width,
                       PropertyCell<f32>* viewport_height) {
  // The dependency on is_dirty; the update runs whatever it holds.
  (void)PropertyCell<bool>::get_bool(&r.is_dirty);
  PropertyCell<bool>::set_bool(&r.is_dirty, false);
  // A new model sets is_dirty again, and it stays set.
  const RowSourceRc model = get_repeater_model<R>(r);
  const u64 count = model ? model.count_rows() : 0;
  NewInstanceList created;
  {
    ExclusiveBorrow held(r.borrow);
    const ListViewContext ctx{&r.inner.entries, factory.data, factory.operations, &model};
    const f32 vh = viewport_height->get();
    created = update_list_view(list_view_hooks<R>, ctx, r.inner, count,
                               ListViewCells{content_width, content_height, viewport_y, viewport_width, vh});
  }
  init_repeater_instances<R>(r, std::move(created));
}

template <class Owner, ListViewRowType R, auto SelfRef = &Owner::self_ref>
struct ListViewSite {
  static void refresh(RowRepeater* r, void* const* owner_word, PropertyCell<f32>* content_width,
                      PropertyCell<f32>* content_height, PropertyCell<f32>* viewport_y, f32 viewport_width,
                      PropertyCell<f32>* viewport_height) {
    refresh_list_view<R>(*r, UseSite<Owner, R, SelfRef>::factory(owner_word), content_width, content_height,
                         viewport_y, viewport_width, viewport_height);
  }
};

}  // namespace repeater
}  // namespace ui
