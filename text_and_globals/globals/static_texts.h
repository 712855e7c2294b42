// The static texts that the construction sets into cells of the global records besides the text
// table. Their words are placeholders; their byte lengths are the interface's.
#pragma once

#include <string_view>

namespace ui::globals {

// GlobalStaticTexts cells 1 to 6.
inline constexpr std::string_view kRecordTexts[6] = {
    "Static text one of the records...",
    "Static text two....",
    "Static text three of record",
    "Static text fou",
    "Static text fiv of record",
    "Static text six..",
};
static_assert(kRecordTexts[0].size() == 33 && kRecordTexts[1].size() == 19 && kRecordTexts[2].size() == 27 &&
              kRecordTexts[3].size() == 15 && kRecordTexts[4].size() == 25 && kRecordTexts[5].size() == 17);
// Global03 cells 5 and 6 (one text for both), Global06 cell 17, Global09 cell 2.
inline constexpr std::string_view kGlobal03PairText = "00";
inline constexpr std::string_view kGlobal06Text = "--";
inline constexpr std::string_view kGlobal09Text = "(opt)";
static_assert(kGlobal03PairText.size() == 2 && kGlobal06Text.size() == 2 && kGlobal09Text.size() == 5);
static_assert(kGlobal03PairText != kGlobal06Text, "two different static texts");

}  // namespace ui::globals
