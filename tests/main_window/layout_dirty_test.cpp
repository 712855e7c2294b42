// The window's layout holders as a whole, on a started window: one read brings all of them up to
// date, a second read with nothing changed evaluates nothing and allocates nothing, and a new
// window width dirties only the holders downstream of it.
#include <algorithm>
#include <set>

#include "tests/main_window/fixture.h"
#include "tests/main_window/layout_holders.h"

namespace ui::main_window_test {
namespace {

class LayoutDirtyTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
    names::width(w()).set(1200.0f);
    names::height(w()).set(900.0f);
    holders = layout_holders(w());
  }
  std::set<std::string> dirty_names() const {
    std::set<std::string> out;
    for (const LayoutHolder& h : holders)
      if (h.dirty()) out.insert(h.name);
    return out;
  }
  std::vector<LayoutHolder> holders;
};

TEST_F(LayoutDirtyTest, OneReadSettlesEveryHolderAndASecondReadCostsNothing) {
  EXPECT_EQ(holders.size(), 82u);
  EXPECT_EQ(dirty_count(holders), holders.size()) << "nothing read yet";
  read_all(holders);
  EXPECT_EQ(dirty_count(holders), 0u);
  const memory::CounterScope again;
  read_all(holders);
  EXPECT_EQ(again.allocations_made(), 0u) << "clean reads allocate nothing";
  EXPECT_EQ(dirty_count(holders), 0u);
}

// The width feeds the main row's solve; from there the pages' widths reach the rows that are
// solved over them. No vertical cache and no constraints record depends on a width.
TEST_F(LayoutDirtyTest, ANewWidthDirtiesOnlyWhatIsDownstreamOfIt) {
  read_all(holders);
  names::width(w()).set(1300.0f);
  const std::set<std::string> dirty = dirty_names();
  const std::set<std::string> downstream = {"main row cache", "A trio row cache", "A item row cache",
                                            "B trio row cache", "B item row cache", "D image row cache",
                                            "D box row cache"};
  EXPECT_EQ(dirty, downstream);
  read_all(holders);
  EXPECT_EQ(dirty_count(holders), 0u);
  // A new height reaches the columns and the pages' vertical solves, never a row or a record.
  names::height(w()).set(1000.0f);
  for (const std::string& name : dirty_names()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(name.ends_with("cache"));
    EXPECT_EQ(name.find("row cache"), std::string::npos);
  }
  EXPECT_TRUE(dirty_names().contains("side column cache"));
  EXPECT_TRUE(dirty_names().contains("D page cache"));
  EXPECT_FALSE(dirty_names().contains("main row cache"));
}

}  // namespace
}  // namespace ui::main_window_test
