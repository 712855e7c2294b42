#include "ui/panels/embedded10/trio_part.h"

#include "platform/text/strings.h"

namespace ui {

bool TrioPartSteps::mode_matches(const ParentedSelfRefBlock& b) {
  const f64 mode = static_cast<f64>(globals_of(b).global05->cell<11>().get());
  return kit::near(mode + kModeOffset, 0, outlined::kNumberTolerance);
}

// Global05 slot 5 with (cell 8, the fixed text); both texts go after the call.
void TrioPartSteps::pick_two_texts(const ParentedSelfRefBlock& b) {
  Global05& g = *globals_of(b).global05;
  CountedText current = g.cell<8>().get();
  CountedText fixed = strings::from_slice(kActivationText);
  callbacks::invoke(g.callback<5>(), std::move(current), std::move(fixed));
}

// Global05 slot 6 with {the fixed text, cell 10's model or none, flag}.
void TrioPartSteps::pick_model(const ParentedSelfRefBlock& b, bool flag) {
  Global05& g = *globals_of(b).global05;
  RowSourceRc model = g.cell<10>().get();
  CountedText fixed = strings::from_slice(kActivationText);
  callbacks::invoke(g.callback<6>(), std::move(fixed), std::move(model), flag);
}

}  // namespace ui
