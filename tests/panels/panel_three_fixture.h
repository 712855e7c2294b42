// Panel three on a started main window: the panel, its bars by their data, the window's state
// (scale factor, scheme flag) and a clock that the animations read.
#pragma once

#include "tests/panels/fixture.h"
#include "platform/window/metrics.h"
#include "ui/panels/embedded16/scroll_bars.h"

namespace ui::panels_test {

using panel_three::Bar;

class PanelThreeTest : public PanelTest {
 protected:
  Embedded16& three() { return w().embedded16; }
  // Lets every running animation reach its target.
  static void settle() { platform::clock::advance_ms(10'000); }
  // Reads an animated cell once (its animation starts at the first read after its target moved),
  // lets the animation end, and reads it again.
  template <class T>
  static T settled(PropertyCell<T>& cell) {
    (void)cell.get();
    settle();
    return cell.get();
  }
  // The scheme flag the bars read (light marks on dark while set).
  PropertyCell<bool>& dark() { return kit::scheme_brushes(three().self_ref).scheme_flag; }
  WindowInternals* internals() { return kit::window_of(three().self_ref).internals(); }

  PropertyCell<f32>& position(const Bar& b) { return three().*b.viewport.*b.position; }
  PropertyCell<f32>& content(const Bar& b) { return three().*b.viewport.*b.content; }
  // Content larger (or smaller) than the view along the bar by `by`: the content size's binding
  // goes with the write.
  void overflow_by(const Bar& b, f32 by) { content(b).set((three().*b.visible_size).get() + by); }
  ItemRect rect(u32 local) {
    ItemRect r{};
    Embedded16::item_rect(&r, three(), local);
    return r;
  }
};

// The eight bars, for tables over the family.
struct BarCase {
  const char* name;
  const Bar* bar;
};
inline const BarCase kAllBars[] = {
    {"group_1_vertical", &panel_three::kGroup1V}, {"group_1_horizontal", &panel_three::kGroup1H},
    {"group_2_vertical", &panel_three::kGroup2V}, {"group_2_horizontal", &panel_three::kGroup2H},
    {"group_3_vertical", &panel_three::kGroup3V}, {"group_3_horizontal", &panel_three::kGroup3H},
    {"group_4_vertical", &panel_three::kGroup4V}, {"group_4_horizontal", &panel_three::kGroup4H},
};

}  // namespace ui::panels_test
