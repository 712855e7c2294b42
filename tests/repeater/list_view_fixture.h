// A list-view row type and an owner with the list view's cells.
#pragma once

#include <cstdlib>
#include <string>

#include "runtime/repeater/list_view.h"
#include "tests/repeater/fixture.h"

namespace ui::test {

// A row 20 high, or 40 when its text starts with 'T', or the number after a leading '=' ("=7.5",
// "=inf", "=-5", "=nan"); its width constraint is the text length.
struct ListRow {
  using RowValue = CountedText;
  PropertyCell<i32> row_index;
  PropertyCell<CountedText> row_data;
  PropertyCell<f32> row_y;
  PropertyCell<f32> row_height;
  PropertyCell<LayoutConstraints> constraints;
  DropCounter counter;
  // Taken from the journal's creation count. An equal serial before and after a refresh shows that
  // the same instance was kept rather than made again.
  u64 serial = 0;
  TestSelfBlock self_ref;

  // Static, so a lowered value also reaches later creates in other lists until it is put back.
  static inline u64 fail_after = ~u64{0};  // creates that succeed before the next one fails

  // The number after '=' is returned unfiltered, so infinite, NaN and negative heights reach the
  // list view. Empty text gives 20, and a lone '=' gives 0 because strtof finds no number.
  static f32 height_of(std::string_view t) {
    if (!t.empty() && t[0] == '=') return std::strtof(std::string(t.substr(1)).c_str(), nullptr);
    return !t.empty() && t[0] == 'T' ? 40.0f : 20.0f;
  }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    if (!parent.is_alive()) panic::unwrap_none("parent is gone");
    // Tested before the decrement, so the count rests at 0 and later creates fail too. With
    // fail_after 1 the first create succeeds and the second fails.
    if (fail_after == 0) return std::unexpected(UiError::not_supported());
    --fail_after;
    ListRow row;
    row.serial = ++journal.creates;
    InstanceHandle h = make_instance(std::move(row));
    h.as<ListRow>().self_ref.set = 1;
    // The weak self handle can be made only once the instance exists, hence after make_instance.
    h.as<ListRow>().self_ref.self = h.downgrade();
    return h;
  }
  static void update_row(void* record, i32 row, CountedText&& value) {
    auto& r = *static_cast<ListRow*>(record);
    ++journal.updates;
    // The height, and the length below, are read before the text is moved into row_data. "Tall"
    // gives height 40 and minimum width 4.
    const f32 height = height_of(value.view());
    LayoutConstraints c;
    c.min = static_cast<f32>(value.size());
    PropertyCell<i32>::set_i32(&r.row_index, row);
    PropertyCell<CountedText>::set_string(&r.row_data, std::move(value));
    PropertyCell<f32>::set_f32(&r.row_height, height);
    r.constraints.set(c);
  }
  static void init_instance(void* record) {
    repeater::upgrade_own_self<ListRow>(record);
    ++journal.inits;
    // Logs the model row from row_index, so the event names the right row only if update_row ran
    // before.
    journal.events.push_back("init " + std::to_string(static_cast<ListRow*>(record)->row_index.value));
  }
  static f32 item_height(void* record) { return static_cast<ListRow*>(record)->row_height.value; }
  static void set_y(void* record, f32 y) { PropertyCell<f32>::set_f32(&static_cast<ListRow*>(record)->row_y, y); }
  static f32 height(void* record) { return static_cast<ListRow*>(record)->row_height.get(); }
  static LayoutConstraints layout_info(void* record) { return static_cast<ListRow*>(record)->constraints.get(); }
};

struct ListOwner {
  RowRepeater list;
  PropertyCell<f32> content_width;
  PropertyCell<f32> content_height;
  PropertyCell<f32> viewport_y;
  // Five rows of 20 fill this height exactly, which is where the window sizes in the tests come
  // from.
  PropertyCell<f32> viewport_height{100.0f};
  f32 viewport_width = 50;
  TestSelfBlock self_ref;
};

// Rows "r<i>" generated on read: a model of any size without storage.
struct CountingRows {
  using Row = CountedText;
  // Can be changed directly without telling the tracker, which lets a test shrink the model
  // silently.
  u64 rows = 0;
  mutable u64 reads = 0;
  ChangeTracker tracker;
  u64 count_rows() const { return rows; }
  // Counts the read before the range check, so failed reads count as well. On false the output is
  // left untouched.
  bool read_row(u64 row, CountedText* out) const {
    ++reads;
    if (row >= rows) return false;
    *out = strings::from_slice("r" + std::to_string(row));
    return true;
  }
  void write_row(u64, CountedText&&) {}
  RowSourceTracker change_tracker() { return tracker.as_tracker(); }
  static RowSourceRc make(u64 rows) {
    CountingRows m;
    m.rows = rows;
    return RowSourceRc::make(std::move(m));
  }
};

// Setting the model or scrolling only writes cells; the window follows at the next refresh().
struct ListFixture {
  InstanceHandle handle;
  void* word = nullptr;

  ListFixture() {
    handle = make_instance(ListOwner{});
    word = handle.data();
    owner().self_ref.set = 1;
    owner().self_ref.self = handle.downgrade();
  }
  ListOwner& owner() { return handle.as<ListOwner>(); }
  RowRepeater& rep() { return owner().list; }
  void refresh() {
    ListOwner& o = owner();
    repeater::ListViewSite<ListOwner, ListRow>::refresh(&o.list, &word, &o.content_width, &o.content_height,
                                                         &o.viewport_y, o.viewport_width, &o.viewport_height);
  }
  void set_model(RowSourceRc m) { PropertyCell<RowSourceRc>::set_model(&rep().model, std::move(m)); }
  void scroll_to(f32 y) { PropertyCell<f32>::set_f32(&owner().viewport_y, y); }
  u64 size() { return rep().inner.entries.size(); }
  u64 first_row() { return rep().inner.first_row; }
  // The index is a position in the window, not a model row: after a scroll to -30, row(0) is model
  // row 1. The entry must exist and hold an instance, as neither is checked.
  ListRow& row(u64 i) { return *static_cast<ListRow*>(handles::data_of(rep().inner.entries[i].instance)); }
  // Model rows of the instances, in list order.
  std::vector<i32> rows() {
    std::vector<i32> out;
    for (u64 i = 0; i < size(); ++i) out.push_back(row(i).row_index.value);
    return out;
  }
  std::vector<f32> ys() {
    std::vector<f32> out;
    for (u64 i = 0; i < size(); ++i) out.push_back(row(i).row_y.value);
    return out;
  }
  f32 viewport_y() { return owner().viewport_y.value; }
  f32 content_height() { return owner().content_height.value; }
};

}  // namespace ui::test
