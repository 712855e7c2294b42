// What making one of section A's forms allocates: its record, then one block per binding holder
// and handler that its registrations and its parts' inits install, and nothing else (the sets,
// the marks, the window link and the indices take no block). Dropping it gives every block back.
#include "tests/main_window/forms_fixture.h"
#include "ui/components/entry_forms/popup03.h"
#include "ui/components/entry_forms/popup_a.h"

namespace ui::main_window_test {
namespace {

// The parts' own blocks, as their inits install them.
constexpr u64 kHeaderPart = 8;   // Embedded05: eight bindings
constexpr u64 kInputPart = 56;   // Embedded04: two conditions, 47 bindings, seven handlers
constexpr u64 kButtonPart = 24;  // ConditionalTrio: three conditions, a two-way link of three
                                 // blocks, 13 bindings, an animated fill of two, three handlers
constexpr u64 kRecord = 1;

struct AllocationCase {
  const char* name;
  Result<InstanceHandle> (*create)(InstanceWeak);
  u64 own;     // the form's own bindings and handlers
  u64 inputs;  // its Embedded04 parts
};
class FormAllocations : public FormsTest, public ::testing::WithParamInterface<AllocationCase> {};

TEST_P(FormAllocations, RecordPartsAndOneBlockPerHolder) {
  const AllocationCase& c = GetParam();
  // One form made and dropped first: the window's own lists of linked components grow once.
  c.create(a().self_ref.self)->reset();
  const memory::CounterScope scope;
  Result<InstanceHandle> made = c.create(a().self_ref.self);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(scope.allocations_made(), kRecord + c.own + kHeaderPart + c.inputs * kInputPart + 2 * kButtonPart);
  made->reset();
  EXPECT_EQ(scope.delta_allocations(), 0);
}
INSTANTIATE_TEST_SUITE_P(PageA, FormAllocations,
                         ::testing::Values(AllocationCase{"PopupA1", &PopupA1::create, 80, 4},
                                           AllocationCase{"PopupA2", &PopupA2::create, 80, 4},
                                           AllocationCase{"Popup03", &Popup03::create, 64, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A form made while its section is gone stops: it has no owner to take its window from.
TEST_F(FormsTest, AFormWithoutItsSectionStops) {
  InstanceWeak section = a().self_ref.self;
  root.reset();
  EXPECT_STOP(StopKind::unwrap_none, (void)PopupA1::create(section));
}

}  // namespace
}  // namespace ui::main_window_test
