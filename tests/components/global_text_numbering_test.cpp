// The global texts that component types name, each with the byte length its static text has: the
// number as the type names it, resolved by the numbering that type's texts follow, holds a text of
// that length, and the type reads that very cell. The texts are named in three numberings:
//
//   place  the text's place among the 272 texts, counted from 0
//   text   the text's number among the 272 texts, counted from 1
//   cell   the cell's number among all 277 cells, counted from 1, the five list models included
//
// Each numbering is proved by its rows together: read by either of the other two, some row of it
// would name a text of another length.
#include <algorithm>
#include <optional>
#include <string>

#include "tests/support/kit_fixture.h"
#include "ui/components/char_lists/char_list_popup1.h"
#include "ui/components/char_lists/char_list_popup2.h"
#include "ui/components/inline_popups/inline_popup02.h"
#include "ui/components/inline_popups/inline_popup04.h"
#include "ui/components/inline_popups/inline_popup06.h"
#include "ui/components/inline_popups/inline_popup09.h"
#include "ui/components/inline_popups/inline_popup11.h"
#include "ui/components/inline_popups/inline_popup12.h"
#include "ui/panels/embedded16/level_row.h"
#include "ui/components/inline_popups/popup17.h"
#include "ui/components/inline_popups/popup_action_parts.h"
#include "ui/components/inline_popups/popup_green_note.h"
#include "ui/components/list_rows/row_block.h"
#include "ui/components/list_rows/row_level_blocks.h"
#include "ui/panels/embedded16/status_notes.h"
#include "ui/panels/embedded16/status_parts.h"
#include "ui/components/inline_popups/twin_if_part.h"
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/embedded16/embedded12.h"
#include "ui/panels/embedded16/embedded13.h"
#include "ui/panels/embedded16/embedded14_15.h"

namespace ui::kit_test {
namespace {

using TextCell = GlobalTexts::TextCell;

enum class Numbering { place, text, cell };
constexpr Numbering kNumberings[] = {Numbering::place, Numbering::text, Numbering::cell};

const char* name_of(Numbering n) {
  switch (n) {
    case Numbering::place: return "place";
    case Numbering::text: return "text";
    case Numbering::cell: return "cell";
  }
  return "?";
}

// The text cell that number n names in a numbering; null when it names none (a list model, or a
// number past the end).
TextCell* resolve(GlobalTexts& t, Numbering how, usize n) {
  switch (how) {
    case Numbering::place: return n < GlobalTexts::kTextCount ? &t.text(n + 1) : nullptr;
    case Numbering::text: return n >= 1 && n <= GlobalTexts::kTextCount ? &t.text(n) : nullptr;
    case Numbering::cell: return t.text_cell(n);
  }
  return nullptr;
}

// How a type reads its text: GlobalTexts::text with a text number, or GlobalTexts::text_cell
// with a cell number.
struct Site {
  Numbering how;
  usize number;
};
constexpr Site by_text(usize n) { return {Numbering::text, n}; }
constexpr Site by_cell(usize n) { return {Numbering::cell, n}; }

struct NamedText {
  const char* what;
  Numbering numbering;        // the numbering the type's texts follow
  usize number;               // the text's number in it
  usize bytes;                // the length of its static text
  std::optional<Site> site;   // what the type reads; none where only the type's own tests show it
};

template <class Tag>
constexpr usize trio_caption = TrioPartSite<Tag>::caption;
template <class Tag>
constexpr usize status_caption = StatusActionSite<Tag>::caption;
template <class Tag>
constexpr usize title_text = SectionTitleSite<Tag>::text;

using P = Numbering;
const NamedText kNamedTexts[] = {
    // The character list popups.
    {"CharListPopup1 heading", P::place, 207, 15, by_text(CharListPopup1::kHeadingText)},
    {"CharListPopup1 label 1", P::place, 181, 9, by_text(CharListPopup1::kLabelTexts[0])},
    {"CharListPopup1 label 2", P::place, 171, 5, by_text(CharListPopup1::kLabelTexts[1])},
    {"CharListPopup1 label 3", P::place, 99, 16, by_text(CharListPopup1::kLabelTexts[2])},
    {"CharListPopup1 label 4", P::place, 110, 13, by_text(CharListPopup1::kLabelTexts[3])},
    {"CharListPopup1 label 5", P::place, 95, 4, by_text(CharListPopup1::kLabelTexts[4])},
    {"CharListPopup1 number label", P::place, 122, 7, by_text(CharListPopup1::kNumberLabelText)},
    {"CharListPopup1 single option", P::place, 70, 22, by_text(CharListPopup1::kSingleOptionText)},
    {"CharListPopup1 commit", P::place, 3, 15, by_text(CharListPopup1::kCommitText)},
    {"CharListPopup1 cancel", P::place, 10, 6, by_text(CharListPopup1::kCancelText)},
    {"CharListPopup2 heading", P::place, 218, 16, by_text(CharListPopup2::kHeadingText)},
    {"CharListPopup2 label 1", P::place, 181, 9, by_text(CharListPopup2::kLabel1Text)},
    {"CharListPopup2 label 2", P::place, 171, 5, by_text(CharListPopup2::kLabel2Text)},
    {"CharListPopup2 label 3", P::place, 110, 13, by_text(CharListPopup2::kLabel3Text)},
    {"CharListPopup2 label 4", P::place, 95, 4, by_text(CharListPopup2::kLabel4Text)},
    {"CharListPopup2 number label", P::place, 122, 7, by_text(CharListPopup2::kNumberLabelText)},
    {"CharListPopup2 commit", P::place, 41, 16, by_text(CharListPopup2::kCommitText)},
    {"CharListPopup2 cancel", P::place, 10, 6, by_text(CharListPopup2::kCancelText)},

    // The blocks of a list row.
    {"IfPart17 caption", P::cell, 123, 21, by_cell(IfPart17Member::kCaption)},
    {"IfPart18 caption", P::cell, 125, 17, by_cell(IfPart18::kCaption)},
    {"IfPart19 caption", P::cell, 108, 12, by_cell(IfPart19::kCaption)},
    {"IfPart20 caption", P::cell, 179, 14, by_cell(IfPart20::kCaption)},
    {"IfPart20 trailing text", P::cell, 105, 27, by_cell(IfPart20::kTrailingText)},

    // The conditional parts of the panels.
    {"IfPart43 label", P::text, 104, 12, by_text(IfPart43::kLabelText)},
    {"IfPart43 action caption", P::text, 11, 6, by_text(IfPart43::kActionText)},
    {"IfPart41 caption", P::text, 21, 31, by_text(status_caption<IfPart41Tag>)},
    {"IfPart42 caption", P::text, 37, 16, by_text(status_caption<IfPart42Tag>)},
    {"IfPart40 text", P::text, 140, 23, by_text(IfPart40::kLeadText)},
    {"IfPart28 caption", P::text, 30, 14, by_text(trio_caption<IfPart28Tag>)},
    {"IfPart29 caption", P::text, 27, 23, by_text(trio_caption<IfPart29Tag>)},
    {"IfPart30 caption", P::text, 28, 22, by_text(trio_caption<IfPart30Tag>)},
    {"IfPart31 caption", P::text, 27, 23, by_text(trio_caption<IfPart31Tag>)},
    {"IfPart48 title", P::text, 237, 7, by_text(title_text<IfPart48Tag>)},
    {"IfPart50 title", P::text, 238, 10, by_text(title_text<IfPart50Tag>)},
    {"IfPart45 title", P::text, 239, 11, by_text(title_text<IfPart45Tag>)},
    {"IfPart46 title", P::text, 240, 28, by_text(title_text<IfPart46Tag>)},
    {"IfPart37 title", P::text, 241, 16, by_text(title_text<IfPart37Tag>)},
    {"IfPart49 title", P::text, 242, 12, by_text(title_text<IfPart49Tag>)},
    {"IfPart38 title", P::text, 243, 14, by_text(title_text<IfPart38Tag>)},
    {"IfPart47 title", P::text, 244, 33, by_text(title_text<IfPart47Tag>)},
    {"IfPart51 title", P::text, 245, 24, by_text(title_text<IfPart51Tag>)},

    // The timer popup's sibling and the inline popups' parts. The green note and the three action
    // parts name their texts by place: their lengths say so.
    {"Popup17 header", P::text, 224, 19, by_text(Popup17::kHeaderText)},
    {"Popup17 number text", P::text, 114, 10, by_text(Popup17::kNumberText)},
    {"Popup17 second text", P::text, 102, 42, by_text(Popup17::kSecondText)},
    {"TwinIfPartA/B title", P::text, 105, 13, by_text(TwinIfPartA::kTitleText)},
    {"IfPart55 note", P::place, 103, 12, by_text(IfPart55::kText)},
    {"IfPart56 label", P::place, 20, 31, by_text(IfPart56Member::kLabel)},
    {"IfPart57 label", P::place, 37, 10, by_text(IfPart57Member::kLabel)},
    {"IfPart58 label", P::place, 34, 7, by_text(IfPart58Member::kLabel)},

    // The popups that handlers build inline.
    {"InlinePopup02 header", P::place, 221, 22, by_text(InlinePopup02Data::kHeaderText)},
    {"InlinePopup02 message head", P::place, 114, 8, by_text(InlinePopup02Data::kMessageHead)},
    {"InlinePopup02 message tail", P::place, 115, 24, by_text(InlinePopup02Data::kMessageTail)},
    {"InlinePopup04 header", P::place, 224, 18, by_text(InlinePopup04Data::kHeaderText)},
    {"InlinePopup04 message", P::place, 126, 42, by_text(InlinePopup04Data::kMessageText)},
    {"InlinePopup06 header", P::place, 226, 20, by_text(InlinePopup06Data::kHeaderText)},
    {"InlinePopup06 message", P::place, 127, 64, by_text(InlinePopup06Data::kMessageText)},
    {"InlinePopup09 header", P::place, 220, 48, by_text(InlinePopup09Data::kHeaderText)},
    {"InlinePopup09 message", P::place, 119, 55, by_text(InlinePopup09Data::kMessageText)},
    {"one-button popups' button label", P::place, 35, 2, by_text(InlineShape::kButtonText)},
    {"InlinePopup11 header", P::place, 222, 46, by_text(InlinePopup11::kHeaderText)},
    {"InlinePopup11 message", P::place, 111, 34, by_text(InlinePopup11::kMessageText)},
    {"InlinePopup11 first button", P::place, 10, 6, by_text(InlinePopup11::kButton1Text)},
    {"InlinePopup11 second button", P::place, 38, 6, by_text(InlinePopup11::kButton2Text)},
    {"InlinePopup12 header", P::place, 225, 18, by_text(InlinePopup12::kHeaderText)},
    {"InlinePopup12 row 1 head", P::place, 145, 9, std::nullopt},
    {"InlinePopup12 row 1 tail", P::place, 147, 13, std::nullopt},
    {"InlinePopup12 row 2 head", P::place, 73, 10, std::nullopt},
    {"InlinePopup12 row 2 middle", P::place, 163, 13, std::nullopt},
    {"InlinePopup12 row 3 tail", P::place, 146, 12, std::nullopt},
};

class GlobalTextNumberingTest : public KitTest {
 protected:
  GlobalTexts& texts() { return *GlobalContext::of(context).global_texts; }
  static usize length_of(TextCell* cell) { return cell ? TextCell::get_shared(cell).size() : 0; }
};

TEST_F(GlobalTextNumberingTest, EveryNamedTextHasItsLengthAndIsTheOneItsTypeReads) {
  GlobalTexts& t = texts();
  for (const NamedText& n : kNamedTexts) {
    SCOPED_TRACE(std::string(n.what) + " (" + name_of(n.numbering) + " " + std::to_string(n.number) + ")");
    TextCell* named = resolve(t, n.numbering, n.number);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(length_of(named), n.bytes);
    if (n.site) {
      EXPECT_EQ(resolve(t, n.site->how, n.site->number), named) << "the type reads another text";
    }
  }
}

TEST_F(GlobalTextNumberingTest, NoOtherNumberingFitsTheRowsOfANumbering) {
  GlobalTexts& t = texts();
  for (Numbering used : kNumberings) {
    for (Numbering other : kNumberings) {
      if (other == used) continue;
      SCOPED_TRACE(std::string(name_of(used)) + " read as " + name_of(other));
      const bool any_row = std::any_of(std::begin(kNamedTexts), std::end(kNamedTexts),
                                       [&](const NamedText& n) { return n.numbering == used; });
      ASSERT_TRUE(any_row);
      const bool some_row_misses =
          std::any_of(std::begin(kNamedTexts), std::end(kNamedTexts), [&](const NamedText& n) {
            return n.numbering == used && length_of(resolve(t, other, n.number)) != n.bytes;
          });
      EXPECT_TRUE(some_row_misses) << "the rows do not tell the two numberings apart";
    }
  }
}

}  // namespace
}  // namespace ui::kit_test
