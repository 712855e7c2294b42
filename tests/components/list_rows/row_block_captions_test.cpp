// The captions that the blocks of a list row show: IfPart18's and IfPart17's labels, IfPart19's
// and IfPart20's labels and IfPart20's trailing text. Each begins with a GlobalTexts text named by
// its cell (cells counted from 1, the list models included), whose static text has a known length;
// the label shows it, then its value.
#include <ostream>
#include <string>
#include <string_view>

#include "tests/components/list_rows/list_rows_fixture.h"

namespace ui::kit_test {
namespace {

enum class Shown { block_label, green_text, bar19_label, bar20_label, bar20_trailing };

struct CaptionCase {
  const char* name;
  Shown shown;
  usize cell;         // the GlobalTexts cell of the caption
  usize bytes;        // its static text's length
  std::string_view tail;  // what the label shows after it, with the fixture's values
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class RowBlockCaptions : public RowsTest, public ::testing::WithParamInterface<CaptionCase> {
 protected:
  void SetUp() override {
    RowsTest::SetUp();
    set_rows({entry("first", "key", 7)});
    set_current("key");
    // The values the labels show: IfPart18's number, IfPart17's, IfPart19's, IfPart20's (the
    // value texts stay empty, so the numbers show).
    kit::set(global04().cell<1>(), 42);
    kit::set(global04().cell<9>(), 7);
    kit::set(global04().cell<3>(), 37);
    kit::set(global04().cell<14>(), 5);
  }
  // The instance behind dynamic index d of a component, after its refresh; none when empty.
  static InstanceHandle child(const InstanceHandle& owner, u32 d) {
    InstanceWeak out;
    owner.operations()->dynamic_instance(owner.ref(), d, 0, &out);
    return out.upgrade();
  }
  // The text item's kind-12 string property (what the window reads) and its text cell.
  struct Texts {
    std::string property;
    std::string cell;
  };
  static Texts texts_of(const InstanceHandle& h, u32 item, Cells10StringRecord& label) {
    CountedText out;
    EXPECT_TRUE(h.operations()->item_string_property(h.ref(), item, 12, &out));
    return {std::string(out.view()), std::string(label.text.get().view())};
  }
  Texts shown(Shown what) {
    switch (what) {
      case Shown::block_label: {
        InstanceHandle b = block(0, 0);
        return texts_of(b, 1, b.as<IfPart18>().label);
      }
      case Shown::green_text: {
        kit::set(global04().cell<12>(), true);
        InstanceHandle t = child(block(0, 0), 1);
        return texts_of(t, 0, t.as<IfPart17>().label);
      }
      case Shown::bar19_label: {
        kit::set(global04().cell<7>(), true);
        InstanceHandle b = block(0, 1);
        return texts_of(b, 1, b.as<IfPart19>().label);
      }
      case Shown::bar20_label: {
        kit::set(global04().cell<8>(), true);
        InstanceHandle b = block(0, 2);
        return texts_of(b, 1, b.as<IfPart20>().label);
      }
      case Shown::bar20_trailing: {
        kit::set(global04().cell<8>(), true);
        InstanceHandle b = block(0, 2);
        return texts_of(b, 3, b.as<IfPart20>().trailing_text);
      }
    }
    return {};
  }
};

TEST_P(RowBlockCaptions, TheLabelShowsItsCaptionOfItsLengthThenItsValue) {
  const CaptionCase& c = GetParam();
  const Texts t = shown(c.shown);
  EXPECT_EQ(t.property, t.cell) << "the window reads what the text cell holds";
  ASSERT_EQ(t.cell.size(), c.bytes + c.tail.size()) << t.cell;
  EXPECT_EQ(std::string_view(t.cell).substr(c.bytes), c.tail);
  EXPECT_EQ(t.cell.substr(0, c.bytes), cell_text_of(c.cell));
}

INSTANTIATE_TEST_SUITE_P(Rows, RowBlockCaptions,
                         ::testing::Values(CaptionCase{"IfPart18", Shown::block_label, 125, 17, "42"},
                                           CaptionCase{"IfPart17", Shown::green_text, 123, 21, "7"},
                                           CaptionCase{"IfPart19", Shown::bar19_label, 108, 12, "37%"},
                                           CaptionCase{"IfPart20", Shown::bar20_label, 179, 14, "5%"},
                                           CaptionCase{"IfPart20_trailing", Shown::bar20_trailing, 105, 27, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::kit_test
