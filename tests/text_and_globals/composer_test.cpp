/*
 * Runs the composer over five numbers and checks the text it builds, of the form
 * a-(b+1)-cTd:e:00Z, both as returned and as left in cell 15 of the window's global03 record. The
 * parameterised cases cover padding, signs and the limits of i32, each on a fresh context from the
 * fixture. The later tests compose twice on one context: the second run builds a separate text,
 * and it marks a binding that reads the cell dirty again although the final text is the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/text_and_globals/globals_fixture.h"
#include "runtime/tree/self_ref.h"
#include "text_and_globals/composer/text_composer.h"
#include "text_and_globals/outlined/outlined_binding.h"

namespace ui {
namespace {

using testing::GlobalsTest;

// The number a is written as it stands, so 7 gives "7". The sum b + 1 and the numbers c, d and e
// get a leading 0 when they are below ten.
struct ComposeCase {
  const char* name;
  i32 a, b, c, d, e;
  const char* want;
};

class Composition : public GlobalsTest, public ::testing::WithParamInterface<ComposeCase> {};

TEST_P(Composition, PadsEveryNumberBelowTen) {
  const ComposeCase& k = GetParam();
  Global03& g03 = *g().global03;
  const CountedText result = TextComposer::compose_numeric_text(&g03, k.a, k.b, k.c, k.d, k.e);
  EXPECT_EQ(result, k.want);
  const CountedText cell = globals::TextCell::get_shared(&g03.cell<15>());
  EXPECT_EQ(cell, result) << "the cell keeps the final text";
  EXPECT_EQ(result.header()->count, 3) << "cell, result and this read hold the text separately";
}

// In "extremes" the sum b + 1 passes the top of i32 and must not wrap: 2147483647 comes out as
// 2147483648, positive and unpadded. The lowest i32 is written bare as a, but with a 0 before its
// sign as d.
INSTANTIATE_TEST_SUITE_P(
    Globals, Composition,
    ::testing::Values(
        ComposeCase{"all_two_digit", 2024, 10, 11, 12, 13, "2024-11-11T12:13:00Z"},
        // b is written as b + 1: 8 writes "09", 9 writes "10" with no padding.
        ComposeCase{"b_written_as_09", 2024, 8, 10, 10, 10, "2024-09-10T10:10:00Z"},
        ComposeCase{"b_written_as_10", 2024, 9, 10, 10, 10, "2024-10-10T10:10:00Z"},
        ComposeCase{"zero_pads", 2024, 0, 0, 0, 0, "2024-01-00T00:00:00Z"},
        ComposeCase{"nine_pads_ten_does_not", 2024, 10, 9, 10, 9, "2024-11-09T10:09:00Z"},
        // Every negative number is below 10: the two-byte form, then the number with its sign.
        ComposeCase{"negatives_pad_and_keep_their_sign", 2024, -6, -5, -1, -12, "2024-0-5-0-5T0-1:0-12:00Z"},
        ComposeCase{"b_written_as_0_pads", 2024, -1, 10, 10, 10, "2024-00-10T10:10:00Z"},
        ComposeCase{"three_digits_unpadded", 7, 123, 100, 123, 999, "7-124-100T123:999:00Z"},
        ComposeCase{"extremes", -2147483647 - 1, 2147483647, 2147483647, -2147483647 - 1, 5,
                    "-2147483648-2147483648-2147483647T0-2147483648:05:00Z"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalsTest, ASecondCompositionEndsWithTheSameText) {
  Global03& g03 = *g().global03;
  const CountedText first = TextComposer::compose_numeric_text(&g03, 2024, 0, 5, 9, 30);
  const CountedText second = TextComposer::compose_numeric_text(&g03, 2024, 0, 5, 9, 30);
  EXPECT_EQ(first, "2024-01-05T09:30:00Z");
  EXPECT_EQ(second, first);
  // Both results are still held here, so two different headers mean two blocks; had the first been
  // released, its address could have been used again.
  EXPECT_NE(second.header(), first.header()) << "the second composition built its own text";
}

// A reader of the composition's cell, as a component's binding would be.
struct Reader {
  PropertyCell<bool> out;
  SelfRefBlock self_ref;
};
bool composed_not_empty(const InstanceWeak* owner) {
  const outlined::Frame<Reader> f(owner);
  return !PropertyCell<CountedText>::get_shared(&f.record<&GlobalContext::global03>().cell<15>()).empty();
}

TEST_F(GlobalsTest, EveryCompositionWritesAndNotifiesEvenWithTheSameNumbers) {
  // Declared before reader, so it outlives the binding in reader.out, which was given a weak
  // handle to it.
  InstanceHeader header{nullptr, 1, 1, 24};
  Reader reader;
  reader.self_ref.context = context;
  OutlinedBinding::install<bool, &composed_not_empty>(&reader.out, InstanceWeak::make(&header, &reader));
  Global03& g03 = *g().global03;
  // This read evaluates the binding while the cell is still empty. It has to come before the first
  // composition, so that there is a clean, evaluated binding for the write to mark.
  EXPECT_FALSE(PropertyCell<bool>::get_bool(&reader.out));
  TextComposer::compose_numeric_text(&g03, 2024, 0, 5, 9, 30);
  EXPECT_EQ(reader.out.binding()->dirty, 1);
  // Reading evaluates the binding again and clears its mark; without this the check after the
  // second composition would see the old mark.
  EXPECT_TRUE(PropertyCell<bool>::get_bool(&reader.out));
  TextComposer::compose_numeric_text(&g03, 2024, 0, 5, 9, 30);
  EXPECT_EQ(reader.out.binding()->dirty, 1) << "the first step writes \"2024\" over the old text";
  EXPECT_TRUE(PropertyCell<bool>::get_bool(&reader.out));
}

}  // namespace
}  // namespace ui
