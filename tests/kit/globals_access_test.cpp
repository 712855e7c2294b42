// The one way to the global records: the scheme brushes read by name, and a missing context
// reported alike by every reader.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text_and_globals/globals/root_window_globals.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/kit/kit.h"
#include "tests/support/stops.h"

namespace ui::kit_test {
namespace {

// Each case names one brush of kit::SchemeBrushes and the colours its binding gives with the
// colour-set flag set and cleared; a name bound to the wrong cell shows another binding's colours.
struct BrushCase {
  const char* name;
  PropertyCell<Paint>& (*pick)(const kit::SchemeBrushes&);
  u32 when_flag;
  u32 when_not;
};

const BrushCase kBrushCases[] = {
    {"paint_003", [](const kit::SchemeBrushes& b) -> PropertyCell<Paint>& { return b.paint_003; }, 0xFF000000, 0xFFFFFFFF},
    {"paint_004", [](const kit::SchemeBrushes& b) -> PropertyCell<Paint>& { return b.paint_004; }, 0x0FFFFFFF, 0xB3FFFFFF},
    {"paint_006", [](const kit::SchemeBrushes& b) -> PropertyCell<Paint>& { return b.paint_006; }, 0xFFFFFFFF, 0xE6000000},
    {"paint_008", [](const kit::SchemeBrushes& b) -> PropertyCell<Paint>& { return b.paint_008; }, 0xFF000000, 0xFFFFFFFF},
};

class SchemeBrushNames : public ::testing::TestWithParam<BrushCase> {};

TEST_P(SchemeBrushNames, ReadTheCellsTheirBindingsFill) {
  const BrushCase& c = GetParam();
  memory::CounterScope scope;
  {
    const ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
    const kit::SchemeBrushes brushes = kit::scheme_brushes(GlobalContext::of(context));
    brushes.scheme_flag.set(true);  // replaces the flag's own binding, which would ask the window
    EXPECT_EQ(c.pick(brushes).get().color().to_argb(), c.when_flag);
    brushes.scheme_flag.set(false);
    EXPECT_EQ(c.pick(brushes).get().color().to_argb(), c.when_not);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kit, SchemeBrushNames, ::testing::ValuesIn(kBrushCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A part whose block has no context, inside a counted component.
struct ContextlessPart {
  SelfRefBlock self_ref;
};

using test_support::stop_of;
using test_support::StopSeen;

TEST(GlobalsAccess, AMissingContextStopsAlikeForTheKitAndTheOutlinedBindings) {
  memory::CounterScope scope;
  {
    const ComponentOps ops = [] {
      ComponentOps o{};
      o.destroy_record = &destroy_record_of<ContextlessPart>;
      o.free_record = &free_record_default;
      return o;
    }();
    InstanceHandle h = make_counted(ContextlessPart{}, &ops);
    const InstanceWeak weak = h.downgrade();

    const std::optional<StopSeen> kit_stop = stop_of([&] { kit::globals_of(h.as<ContextlessPart>().self_ref); });
    const std::optional<StopSeen> outlined_stop = stop_of([&] { OutlinedBinding::bind_13<ContextlessPart>(&weak); });
    const std::optional<StopSeen> brushes_stop = stop_of([&] { kit::scheme_brushes(h.as<ContextlessPart>().self_ref); });
    ASSERT_TRUE(kit_stop && outlined_stop && brushes_stop);
    EXPECT_EQ(kit_stop->kind, StopKind::unwrap_none);
    EXPECT_EQ(outlined_stop->kind, kit_stop->kind);
    EXPECT_EQ(outlined_stop->message, kit_stop->message);
    EXPECT_EQ(brushes_stop->message, kit_stop->message);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui::kit_test
