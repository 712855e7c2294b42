/*
 * Exercises the value types that cells hold: row models behind a counted handle with an operations
 * table, arrays with a variant tag, and records made of texts and images. The model tests follow
 * the strong count, calls through the table and the placement of the object in its box. The others
 * clone, replace and drop values, and read the headers' counts to show that each part is counted
 * and released exactly once. The release-order test instead observes which blocks the allocator
 * hands back.
 */
#include "fixture.h"
#include "platform/text/strings.h"

namespace ui {
namespace {

using testing_support::LeakChecked;

// Counts destroyed Rows objects that still held rows. The fixture sets it back to 0 before each
// test because it is shared by all of them.
int g_models_destroyed = 0;

struct Rows {
  using Row = CountedText;
  std::vector<std::string> rows;
  ~Rows() {
    if (!rows.empty()) ++g_models_destroyed;
  }
  Rows(std::vector<std::string> r) : rows(std::move(r)) {}
  // Clearing the source makes its destructor skip the count. Moving a temporary into the box would
  // otherwise count as a destroyed model.
  Rows(Rows&& o) noexcept : rows(std::move(o.rows)) { o.rows.clear(); }
  u64 count_rows() const { return rows.size(); }
  bool read_row(u64 row, Row* out) const {
    if (row >= rows.size()) return false;
    *out = strings::from_slice(rows[row]);
    return true;
  }
  // The row must be below count_rows(), since the index is not checked here, unlike in read_row.
  void write_row(u64 row, Row&& value) { rows[row] = std::string(value.view()); }
  RowSourceTracker change_tracker() { return {this, nullptr}; }
};

struct alignas(32) WideModel {
  using Row = i32;
  u64 count_rows() const { return 0; }
  bool read_row(u64, Row*) const { return false; }
  void write_row(u64, Row&&) {}
  RowSourceTracker change_tracker() { return {nullptr, nullptr}; }
};

class RowSources : public LeakChecked {
 protected:
  void SetUp() override { g_models_destroyed = 0; }
};

TEST_F(RowSources, CountsArePlainAndTheLastStrongReleaseDestroysTheModel) {
  RowSourceRc a = RowSourceRc::make(Rows({"x", "y"}));
  EXPECT_EQ(a.box()->strong, 1u);
  EXPECT_EQ(a.box()->weak, 1u);
  {
    RowSourceRc b = a;
    EXPECT_EQ(a.box()->strong, 2u);
    EXPECT_EQ(b, a);
  }
  EXPECT_EQ(a.box()->strong, 1u);
  EXPECT_EQ(g_models_destroyed, 0);
  a.reset();
  EXPECT_EQ(g_models_destroyed, 1);
}

TEST_F(RowSources, OperationsGoThroughTheTable) {
  RowSourceRc m = RowSourceRc::make(Rows({"a", "b", "c"}));
  EXPECT_EQ(m.count_rows(), 3u);
  CountedText row;
  EXPECT_TRUE(m.read_row(1, &row));
  EXPECT_EQ(row, "b");
  EXPECT_FALSE(m.read_row(3, &row));
  m.write_row(2, strings::from_slice("z"));
  EXPECT_TRUE(m.read_row(2, &row));
  EXPECT_EQ(row, "z");
  // The tracker carries the address of the Rows object itself, so equality shows that the table
  // passed the boxed object to the call.
  EXPECT_EQ(m.change_tracker().data, m.object());
}

TEST_F(RowSources, ModelObjectSitsAtItsAlignmentAfterTheCounts) {
  RowSourceRc m = RowSourceRc::make(WideModel{});
  // The two u64 counts need 16 bytes, but the object's alignment of 32 moves it on to offset 32.
  EXPECT_EQ(static_cast<char*>(m.object()) - reinterpret_cast<char*>(m.box()), 32);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(m.object()) % 32, 0u);
  EXPECT_EQ(m.operations()->alignment, 32u);
  // The new handle refers to the same box, so the two compare equal.
  RowSourceRc same = m.with_operations(&models::ops_for<WideModel>);
  EXPECT_EQ(same, m);
  EXPECT_NE(m, RowSourceRc());
  EXPECT_EQ(RowSourceRc(), RowSourceRc());
}

TEST(RowSourcesDeath, StrongCountThatWouldWrapStopsAtOnce) {
  RowSourceRc m = RowSourceRc::make(WideModel{});
  m.box()->strong = ~u64{0};
  // The copy would take the count from all ones to 0. It runs in the death test's child process,
  // so the parent still has to set the count back to 1 for m to free its box normally.
  EXPECT_DEATH({ RowSourceRc copy = m; }, "");
  m.box()->strong = 1;
}

class Values : public LeakChecked {};

TEST_F(Values, TaggedArrayReleasesExactlyItsVariantsArrays) {
  auto four = CountedArray<u32>::from_values({1, 2});
  auto eight = CountedArray<u64>::from_values({3});
  PropertyCell<TaggedArrayValue> cell;
  {
    TaggedArrayValue v = TaggedArrayValue::of_pair(four, eight);
    properties::replace_value(&cell.value, std::move(v));
  }
  // One count is the local array's and one the cell's; v was moved into the cell and adds none.
  EXPECT_EQ(four.header()->count, 2);
  EXPECT_EQ(eight.header()->count, 2);
  TaggedArrayValue copy = cell.get();
  EXPECT_EQ(four.header()->count, 3) << "a clone counts both arrays";
  EXPECT_EQ(copy.pair_second()[0], 3u);
  // Dropping the clone first brings the counts back to 2, so the replacement below must take them
  // to exactly 1.
  copy = TaggedArrayValue();
  properties::replace_value(&cell.value, TaggedArrayValue::of_bytes(CountedArray<u8>::from_values({9})));
  EXPECT_EQ(four.header()->count, 1) << "replacing the two-array variant released both";
  EXPECT_EQ(eight.header()->count, 1);
  EXPECT_EQ(cell.value.bytes()[0], 9);
  properties::replace_value(&cell.value, TaggedArrayValue());
  properties::replace_value(&cell.value, TaggedArrayValue::of_records(CountedArray<TaggedRecord28>::with_length(2)));
  EXPECT_EQ(cell.value.records().size(), 2u);
}

// The pooled allocator hands out the block of a size that was freed last first, so the order in
// which a record's texts come back shows which text it released first.
TEST_F(Values, ThreeStringRecordReleasesItsTextsInFieldOrder) {
  if (!memory::detail::kPool) GTEST_SKIP() << "the release order shows only through the pooled allocator";
  // The headers are freed when the record's block ends; after that these pointers serve only as
  // addresses to compare.
  const CountedHeader* blocks[3];
  u64 size = 0;
  {
    ThreeStringRecord r{strings::from_slice("aaa"), strings::from_slice("bbb"), strings::from_slice("ccc"), 1, true};
    blocks[0] = r.first.header();
    blocks[1] = r.second.header();
    blocks[2] = r.third.header();
    // Requests must have the size of the freed blocks to get them back, hence header plus
    // capacity. The check below makes sure that one size fits all three texts.
    size = sizeof(CountedHeader) + r.first.header()->capacity;
    ASSERT_EQ(r.third.header()->capacity, r.first.header()->capacity);
  }
  void* reused[3];
  for (void*& p : reused) p = memory::alloc(size, 8);
  EXPECT_EQ(reused[0], blocks[2]) << "the third text went last";
  EXPECT_EQ(reused[1], blocks[1]);
  EXPECT_EQ(reused[2], blocks[0]) << "the first text went first";
  for (void* p : reused) memory::free_record(p, size, 8);
}

TEST_F(Values, StringImageRecordClonesAndReleasesEveryPart) {
  const u8 px[4] = {1, 2, 3, 4};
  StringImageRecord r;
  r.text = strings::from_slice("one");
  r.image = Image::copy_pixels(1, 1, PixelFormat::rgba8, px);
  r.second_text = strings::from_slice("two");
  r.extra.text = strings::from_slice("three");
  PropertyCell<StringImageRecord> cell;
  PropertyCell<StringImageRecord>::set_string_image_record(&cell, r);
  StringImageRecord out = PropertyCell<StringImageRecord>::get_tagged96(&cell);
  // The three holders are r, the cell and out.
  EXPECT_EQ(r.text.header()->count, 3);
  EXPECT_EQ(r.image.pixel_header()->count, 3);
  EXPECT_EQ(r.extra.text.header()->count, 3);
  EXPECT_EQ(out, r);
  StringImageRecord changed = r;
  // Only the nested text differs, so the comparison has to reach into extra to tell the records
  // apart.
  changed.extra.text = strings::from_slice("other");
  EXPECT_FALSE(StringImageRecord::strings_equal(changed.extra, r.extra));
  EXPECT_FALSE(changed == r);
}

}  // namespace
}  // namespace ui
