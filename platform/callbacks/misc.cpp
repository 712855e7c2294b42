#include "platform/callbacks/misc.h"

#include "platform/window/faults.h"

namespace ui {
namespace {
u64 g_next_subrecord = 1;
u64 g_live_subrecords = 0;
}  // namespace

namespace misc {

u64 init_subrecord() {
  platform::HeadlessFaults& f = platform::faults();
  ++f.init_subrecord_calls;
  // The call counter has already moved, so a call after the chosen one succeeds; the stop leaves
  // the live count and next id untouched.
  if (f.stop_init_subrecord_at != 0 && f.init_subrecord_calls == f.stop_init_subrecord_at)
    panic::with_static_message("the runtime could not make a viewport state handle");
  ++g_live_subrecords;
  return g_next_subrecord++;
}

u64 live_subrecords() noexcept { return g_live_subrecords; }

CountedText call_with_three_texts(const CountedText& source, const CountedText&, const CountedText&,
                                  std::span<const CountedText>, u32, const CountedText&) {
  return source;
}

}  // namespace misc

namespace drop {
void field_c(u64& handle) noexcept {
  // This guard keeps a second release of the same field from lowering the count again.
  if (handle == 0) return;
  --g_live_subrecords;
  handle = 0;
}
void field_d(u64 (&part)[3]) noexcept {
  for (u64& word : part) word = 0;
}
}  // namespace drop
}  // namespace ui
