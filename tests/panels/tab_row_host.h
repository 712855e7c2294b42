// A host of panel three's four tabs, laid out and connected as the panel does it: each tab
// initialised in row order, then given its label, its height (one host cell for all four), its
// width and x, count 4 and its index; tabs 2 to 4 share tab 1's current and focused index through
// two-way links, tab 1's current index bound to 0 and its focused index set to -1. Unlike the
// panel, the host leaves count and index writable, so that tests can give them other values.
//
//   TabRowHost::make(context) -> a component; host.as<TabRowHost>().tab(2) is the third tab.
#pragma once

#include <ostream>
#include <string_view>

#include "platform/text/strings.h"
#include "tests/support/kit_fixture.h"
#include "ui/panels/embedded16/embedded11.h"

namespace ui {
// Rectangles compare field by field in tests, and print as {x, y, w, h}.
inline bool operator==(const ItemRect& a, const ItemRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline void PrintTo(const ItemRect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace ui

namespace ui::panels_test {

struct TabRowHost {
  EmptyItemRecord root;
  Embedded11 tab_1, tab_2, tab_3, tab_4;
  PropertyCell<f32> tab_height;  // what the panel binds every tab's height to
  SelfRefBlock self_ref;

  static constexpr f32 kTabWidth = 200, kTabHeight = 40;

  using H = TabRowHost;
  using fields = kit::Fields<&H::root, &H::tab_1, &H::tab_2, &H::tab_3, &H::tab_4, &H::tab_height, &H::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&H::tab_1>, kit::part_range<&H::tab_2>,
                                          kit::part_range<&H::tab_3>, kit::part_range<&H::tab_4>>;
  static constexpr auto item_tree() {
    return kit::item<&H::root>(kEmptyItemKind, kit::part<&H::tab_1>(), kit::part<&H::tab_2>(), kit::part<&H::tab_3>(),
                               kit::part<&H::tab_4>());
  }

  TabRowHost() = default;
  TabRowHost(TabRowHost&&) = default;
  ~TabRowHost() { kit::release_fields(*this); }

  Embedded11& tab(u32 k) {
    Embedded11* tabs[] = {&tab_1, &tab_2, &tab_3, &tab_4};
    return *tabs[k];
  }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  static f32 closure_height(InstanceHandle self) { return self.as<H>().tab_height.get(); }

  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(TabRowHost{}, &tree::ops_of<TabRowHost>, context, [](InstanceHandle& h) {
      H& r = h.as<H>();
      kit::init_embedded<&H::tab_1>(h, r);
      kit::init_embedded<&H::tab_2>(h, r);
      kit::init_embedded<&H::tab_3>(h, r);
      kit::init_embedded<&H::tab_4>(h, r);
      const kit::Install in(h);
      kit::set(r.tab_height, kTabHeight);
      const std::string_view labels[] = {"General", "Display", "Sound", "About"};
      for (u32 k = 0; k < 4; ++k) {
        Embedded11& t = r.tab(k);
        in.bind(t.height, &closure_height);
        kit::set(t.label.text, strings::from_slice(labels[k]));
        kit::set(t.width, kTabWidth);
        kit::set(t.x, kTabWidth * static_cast<f32>(k));
        kit::set(t.count, 4);
        kit::set(t.index, static_cast<i32>(k));
      }
      in.bind(r.tab_1.current_index, &SharedBinding::const_false_i32);
      kit::set(r.tab_1.focused_index, -1);
      for (u32 k = 1; k < 4; ++k) {
        kit::link_two_way(r.tab(k).current_index, r.tab_1.current_index);
        kit::link_two_way(r.tab(k).focused_index, r.tab_1.focused_index);
      }
    });
  }
};

}  // namespace ui::panels_test
