/*
 * Carries out the clicks and enabled tests of the three action parts. A click copies texts of the
 * row's entry into Global02 cells first and raises that part's counter last, so whoever reacts to
 * the counter finds the new texts in place.
 */
#include "ui/components/list_rows/if_block.h"

#include "ui/kit/numbers.h"

namespace ui {

ThreeStringRecord IfBlockSteps::entry(const ParentedSelfRefBlock& b) {
  return kit::from_owner<RepeatedRow11Content>(b, ThreeStringRecord{}, [](RepeatedRow11Content& c) { return c.entry.get(); });
}

void IfBlockSteps::count(PropertyCell<i32>& counter) {
  const f64 next = static_cast<f64>(counter.get()) + kStep;
  // At 2147483647 the double sum is exactly 2147483648, which saturates back to 2147483647; an i32
  // addition would overflow.
  kit::set(counter, kit::saturate_i32(next));
}

void IfBlock1Member::click(const ParentedSelfRefBlock& b) {
  kit::set(IfBlockSteps::global02(b).cell<10>(), IfBlockSteps::entry(b).second);
  IfBlockSteps::count(IfBlockSteps::global02(b).cell<9>());
}

bool IfBlock2Member::enabled(const ParentedSelfRefBlock& b) {
  const f64 code = static_cast<f64>(IfBlockSteps::entry(b).number);
  // Code 1 gives 1 - 1 = 0 and enables the part; a missing row reads as code 0, gives -1 and
  // disables it.
  return kit::near(code + kCodeOffset, 0, kCodeTolerance);
}

void IfBlock2Member::click(const ParentedSelfRefBlock& b) {
  kit::set(IfBlockSteps::global02(b).cell<12>(), IfBlockSteps::entry(b).second);
  kit::set(IfBlockSteps::global02(b).cell<15>(), IfBlockSteps::entry(b).third);
  IfBlockSteps::count(IfBlockSteps::global02(b).cell<11>());
}

bool IfBlock3Member::enabled(const ParentedSelfRefBlock& b) {
  return kit::from_owner<RepeatedRow11Content>(b, false, [](RepeatedRow11Content& c) { return c.is_current.get(); });
}

// The callbacks see the new text and the old count.
void IfBlock3Member::click(const ParentedSelfRefBlock& b) {
  kit::set(IfBlockSteps::global02(b).cell<25>(), IfBlockSteps::entry(b).second);
  callbacks::invoke(IfBlockSteps::global02(b).callback<7>(), IfBlockSteps::entry(b).second);
  callbacks::invoke(IfBlockSteps::global02(b).callback<9>());
  IfBlockSteps::count(IfBlockSteps::global02(b).cell<24>());
}

}  // namespace ui
