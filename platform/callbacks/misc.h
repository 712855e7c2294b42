// Small runtime services that item records and generated bindings call.
//
//   u64 state = misc::init_subrecord();   // a fresh runtime state handle, never 0
//   drop::field_c(state);                  // released; the field reads 0
//   drop::field_d(key_scope.runtime_part.words);   // the three words read 0
//   CountedText label = misc::call_with_three_texts(source, context, note, {}, 1, {});  // == source
#pragma once

#include <span>

#include "platform/text/counted.h"

namespace ui {
namespace misc {

// The runtime state handle of a viewport item record: a non-zero id that names the runtime's part
// of the record. The headless platform keeps nothing for it but a count of live handles. Making
// one can fail: the failure is a stop (panic::with_static_message) that unwinds through the
// caller, which releases what it has built so far; platform::faults() makes a chosen call fail.
u64 init_subrecord();
u64 live_subrecords() noexcept;

// The text a menu entry shows, from its source text, a context text and a note, a list of
// arguments and a count. The headless platform has no catalogue of translated texts, so the
// answer is the source text itself (a new count of it).
CountedText call_with_three_texts(const CountedText& source, const CountedText& context, const CountedText& note,
                                  std::span<const CountedText> arguments, u32 count, const CountedText& extra);

}  // namespace misc

namespace drop {
// Releases a runtime state handle made by misc::init_subrecord and sets the field to 0; a field
// of 0 is left alone.
void field_c(u64& handle) noexcept;
// Hands back the window's own part of a key scope record (three words) and zeroes it. The
// headless window keeps nothing there.
void field_d(u64 (&part)[3]) noexcept;
}  // namespace drop
}  // namespace ui
