#include "platform/callbacks/misc.h"

namespace ui {
namespace {
u64 g_next_subrecord = 1;
u64 g_live_subrecords = 0;
}  // namespace

namespace misc {

u64 init_subrecord() noexcept {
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
  if (handle == 0) return;
  --g_live_subrecords;
  handle = 0;
}
}  // namespace drop
}  // namespace ui
