// The main window's layout holders for tests and benchmarks: every box's cache and constraint
// cells of the window and of its four inline pages, with a read of each and a look at its
// binding's dirty flag.
//
//   std::vector<LayoutHolder> all = layout_holders(root);   // 82 holders
//   read_all(all);                                           // every cache and record up to date
//   dirty_count(all);                                        // 0 until a cell they read changes
#pragma once

#include <string>
#include <vector>

#include "ui/main_window/root_names.h"

namespace ui::main_window_test {

struct LayoutHolder {
  std::string name;
  CacheCell* cache = nullptr;    // one of the two
  LayoutCell* record = nullptr;
  u64 handle_word() const noexcept { return cache != nullptr ? cache->handle_word : record->handle_word; }
  // The binding's dirty byte; a cell without a binding is never dirty.
  bool dirty() const noexcept {
    const auto* box = reinterpret_cast<const BindingBox*>(handle_word() & ~u64{3});
    return box != nullptr && box->dirty != 0;
  }
  void read() const {
    if (cache != nullptr) {
      const CountedArray<f32> v = cache->get();
      (void)v;
    } else {
      const LayoutConstraints v = record->get();
      (void)v;
    }
  }
};

inline void add_box(std::vector<LayoutHolder>& out, const std::string& name, names::Box b) {
  out.push_back({name + " cache", &b.cache, nullptr});
  out.push_back({name + " h", nullptr, &b.h});
  out.push_back({name + " v", nullptr, &b.v});
}

template <class S>
void add_twin(std::vector<LayoutHolder>& out, const std::string& page, S& s) {
  add_box(out, page + " page", names::page_box(s));
  add_box(out, page + " upper column", names::upper_column(s));
  add_box(out, page + " upper frame", names::upper_frame(s));
  add_box(out, page + " trio row", names::trio_row(s));
  add_box(out, page + " lower holder", names::lower_holder(s));
  add_box(out, page + " lower column", names::lower_column(s));
  add_box(out, page + " lower frame", names::lower_frame(s));
  add_box(out, page + " item row", names::item_row(s));
}

inline std::vector<LayoutHolder> layout_holders(RootWindow& r) {
  std::vector<LayoutHolder> out;
  add_box(out, "main row", names::main_row(r));
  add_box(out, "side column", names::side_column(r));
  add_box(out, "middle column", names::middle_column(r));
  add_box(out, "text row", names::text_row(r));
  out.push_back({"window h", nullptr, &names::window_layout(r).h});
  out.push_back({"window v", nullptr, &names::window_layout(r).v});
  out.push_back({"content h", nullptr, &names::content_layout(r).h});
  out.push_back({"content v", nullptr, &names::content_layout(r).v});
  add_twin(out, "A", r.section_a);
  add_twin(out, "B", r.section_b);
  add_box(out, "C list", names::list(r.section_c));
  add_box(out, "D page", names::page_box(r.section_d));
  add_box(out, "D image row", names::image_row(r.section_d));
  add_box(out, "D box row", names::box_row(r.section_d));
  add_box(out, "D box content", names::box_content(r.section_d));
  add_box(out, "D box text", names::box_text(r.section_d));
  return out;
}

inline void read_all(const std::vector<LayoutHolder>& holders) {
  for (const LayoutHolder& h : holders) h.read();
}
inline u64 dirty_count(const std::vector<LayoutHolder>& holders) {
  u64 n = 0;
  for (const LayoutHolder& h : holders) n += h.dirty() ? 1 : 0;
  return n;
}

}  // namespace ui::main_window_test
