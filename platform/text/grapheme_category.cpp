/*
 * Compiles the grapheme tables into this namespace and checks their layout at build time.
 */
#include "platform/text/grapheme_category.h"

namespace ui::text::detail {

#include "platform/text/grapheme_tables.inc"

// Code points end at 0x10FFFF, so stage 1 needs one entry per block up to there.
static_assert(kGraphemeStage1Size == 0x110000 >> kGraphemeBlockShift);
static_assert(kGraphemeBlockCount <= 256, "stage-1 entries are bytes");
static_assert(kGraphemeStage1[0] == 0, "the Latin-1 fast path reads block 0 directly");
static_assert(kGraphemeStage2['\r'] == static_cast<u8>(GraphemeCategory::CR));
static_assert(kGraphemeStage2['\n'] == static_cast<u8>(GraphemeCategory::LF));
static_assert(kGraphemeStage2[0x00AD] == static_cast<u8>(GraphemeCategory::Control));  // soft hyphen

}  // namespace ui::text::detail
