// A host whose root element is an Embedded04 text field, with the field's whole fragment in its
// tree (tree index 0, first child 1, so host node i is the field's local item i), on a context
// whose window records what it is asked to do. The field does not lie at the start of the host's
// record, so that a part's address is never taken for its component's.
//
//   FieldFixture f;                      // context, recording window, scheme colours noted
//   InstanceHandle host = FieldHost::make(f.context);
//   Embedded04& field = host.as<FieldHost>().field;
#pragma once

#include <optional>
#include <ostream>

#include "platform/window/testing/recording_window.h"
#include "tests/support/kit_fixture.h"
#include "ui/parts/field_clear_icon.h"
#include "ui/parts/field_reveal_icon.h"
#include "platform/images/placeholder_images.h"
#include "ui/parts/embedded04.h"

namespace ui {
// Rectangles compare field by field in tests, and print as {x, y, w, h}.
inline bool operator==(const ItemRect& a, const ItemRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline void PrintTo(const ItemRect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace ui

namespace ui::kit_test {

struct FieldHost {
  Cells4ArraysRecord backdrop;  // so that the field does not lie at the record's start
  Embedded04 field;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&FieldHost::backdrop, &FieldHost::field, &FieldHost::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&FieldHost::field>>;
  static constexpr auto item_tree() { return kit::part<&FieldHost::field>(); }

  FieldHost() = default;
  FieldHost(FieldHost&&) = default;
  ~FieldHost() { kit::release_fields(*this); }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    Embedded04& f = self.as<FieldHost>().field;
    *out = kit::from_cells(f.horizontal_constraints, f.vertical_constraints, orientation);
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    return Embedded04::item_rect(out, self.as<FieldHost>().field, item);
  }
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    return Embedded04::string_property_02(self.as<FieldHost>().field, item, kind, out);
  }
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    Embedded04::item_action(self.as<FieldHost>().field, item, action);
  }

  // A host on `context` with the owner's usual settings: height 30, width 200.
  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(FieldHost{}, &tree::ops_of<FieldHost>, context, [](InstanceHandle& h) {
      FieldHost& r = h.as<FieldHost>();
      kit::init_embedded<&FieldHost::field>(h, r);
      kit::set(r.field.height, 30.0f);
      kit::set(r.field.width, 200.0f);
      kit::mark_constant(r.field.preset_value);
    });
  }
};

// A kit fixture whose context shows in a recording window.
class FieldFixture : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window.emplace();
    context.window_slot().set(window->port());
    scheme().brushes.paint_001.set(kit::solid(0xFF005FB8));
  }
  void TearDown() override {
    context.window_slot().reset();
    window.reset();
    KitTest::TearDown();
  }

  // Turns the window's logs off and makes room in its paint engine's list of releases (which it
  // keeps whatever the option), so that what a test counts is the components' own memory.
  void quiet_window() {
    window->state().keep_logs = false;
    window->headless().paint_engine.calls.reserve(64);
  }

  std::optional<platform::testing::RecordingWindow> window;  // made after the counters are noted
};

}  // namespace ui::kit_test
