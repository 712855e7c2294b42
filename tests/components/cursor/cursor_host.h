// A host of one ModelCursor with the part's whole stretch of nodes, shared by the cursor, popup
// and row tests and the benchmarks, with list models of texts and a recorder of what the cursor
// tells its owner.
//
//   InstanceHandle h = CursorHost::make(context);   // cursor at tree index 0, first child 1,
//                                                   // height 30, width 200; its watches set
//   h.as<CursorHost>().cursor.core.model.set(text_rows({"a", "b"}));
#pragma once

#include <string>
#include <vector>

#include "platform/images/placeholder_images.h"
#include "platform/models/vec_row_source.h"
#include "platform/timers/clock.h"
#include "platform/window/focus.h"
#include "tests/support/kit_hosts.h"
#include "ui/components/cursor/animated_list_popup.h"
#include "ui/components/cursor/animated_list_popup_row.h"
#include "ui/components/cursor/if_pair3.h"
#include "ui/components/cursor/model_cursor.h"

namespace ui::kit_test {

// The cursor as the host's root element: node 0 the cursor's own node, 1 the core (4 key item,
// 5 pointer item), 2 frame (6 label, 7 icon), 3 the pair slot (the host's dynamic index 0).
struct CursorHost {
  ModelCursor cursor;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&CursorHost::cursor, &CursorHost::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&CursorHost::cursor>>;
  static constexpr auto item_tree() { return kit::part<&CursorHost::cursor>(); }

  CursorHost() = default;
  CursorHost(CursorHost&&) = default;
  ~CursorHost() { kit::release_fields(*this); }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    ModelCursor& c = self.as<CursorHost>().cursor;
    *out = kit::from_cells(c.outer_info_along, c.outer_info_across, orientation);
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    ModelCursor& c = self.as<CursorHost>().cursor;
    if (item == 0) {
      const f32 x = c.x.get();
      const f32 y = c.y.get();
      const f32 w = c.width.get();
      *out = {x, y, w, c.height.get()};
      return out;
    }
    return ModelCursor::item_rect(out, c, kit::part_local_index(item, 1));
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    return ModelCursor::item_string_property(self.as<CursorHost>().cursor, item, kind, out);
  }

  // A host on `context` with its cursor initialised, sized as owners do, and its watches set.
  static InstanceHandle make(const ContextRef& context) {
    InstanceHandle h = tree::create_without_parent(CursorHost{}, &tree::ops_of<CursorHost>, context, [](InstanceHandle& h) {
      CursorHost& r = h.as<CursorHost>();
      kit::init_embedded<&CursorHost::cursor>(h, r);
      kit::set(r.cursor.height, 30.0f);
      kit::set(r.cursor.width, 200.0f);
      kit::mark_constant(r.cursor.aux_value, r.cursor.y);
    });
    ModelCursor::connect_callbacks(h, h.as<CursorHost>().cursor);
    return h;
  }
};

// What the owner's current_changed handler saw.
struct ChangeLog {
  static std::vector<std::string>& texts() {
    static std::vector<std::string> t;
    return t;
  }
  static void record(const CountedText& text) { texts().emplace_back(text.view()); }
};

// A new cache in a cell, as a new solve would give it (readers are told; a binding goes).
inline void set_cache(PropertyCell<CountedArray<f32>>& cell, std::initializer_list<f32> values) {
  runtime::remove_binding(&cell.handle_word);
  cell.value = CountedArray<f32>::from_values(values);
  runtime::notify_dependents(&cell.handle_word);
}

inline RowSourceRc text_rows(std::initializer_list<std::string_view> rows) {
  std::vector<CountedText> texts;
  for (std::string_view r : rows) texts.push_back(strings::from_slice(r));
  return VecRowSource<CountedText>::make(std::span<const CountedText>(texts.data(), texts.size()));
}

}  // namespace ui::kit_test
