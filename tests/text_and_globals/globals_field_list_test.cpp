/*
 * Checks that a field list destroys its fields from first to last, the reverse of a plain struct's
 * members, and that it lays them out at a plain struct's offsets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "text_and_globals/globals/field_list.h"

namespace ui {
namespace {

std::vector<int> g_dropped;

template <int N>
struct Marker {
  bool live = true;
  Marker() = default;
  // The new marker keeps live at true and the source is switched off, so each value is recorded
  // once however often it moves.
  Marker(Marker&& o) noexcept { o.live = false; }
  ~Marker() {
    if (live) g_dropped.push_back(N);
  }
};

TEST(FieldList, ReleasesFieldsFirstToLastAndMovesEach) {
  g_dropped.clear();
  {
    FieldList<Marker<1>, Marker<2>, FieldArray<Marker<3>, 2>, Marker<4>> fields;
    FieldList<Marker<1>, Marker<2>, FieldArray<Marker<3>, 2>, Marker<4>> moved(std::move(fields));
    EXPECT_TRUE(g_dropped.empty());
    EXPECT_FALSE(fields.get<0>().live);
    // A FieldArray counts as one field, so index 3 is Marker<4>.
    EXPECT_TRUE(moved.get<3>().live);
  }
  // `moved` goes first (declared last), in field order; then the moved-from husk drops nothing.
  EXPECT_EQ(g_dropped, (std::vector<int>{1, 2, 3, 3, 4}));
}

TEST(FieldList, LaysFieldsOutLikeAPlainStruct) {
  struct Plain {
    u64 a;
    u32 b;
    u64 c;
  };
  using List = FieldList<u64, u32, u64>;
  EXPECT_EQ(sizeof(List), sizeof(Plain));
  List list;
  // The u32 ends at byte 12, and the next u64 is aligned up to 16.
  EXPECT_EQ(reinterpret_cast<char*>(&list.get<2>()) - reinterpret_cast<char*>(&list), 16);
}

}  // namespace
}  // namespace ui
