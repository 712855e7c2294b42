// What the main window's init leaves in its cells: bound, fixed or writable, the pages' own
// values, the two-way links of the list pages, and a second init keeping the first references.
#include "platform/images/placeholder_images.h"
#include "platform/text/strings.h"
#include "tests/main_window/fixture.h"

namespace ui::main_window_test {
namespace {

class RegistrationsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    make();
  }
  template <class T>
  static bool constant(const PropertyCell<T>& c) {
    return runtime::is_marked_constant(&c.handle_word);
  }
  template <class T>
  static bool bound(const PropertyCell<T>& c) {
    return c.binding() != nullptr;
  }
};

TEST_F(RegistrationsTest, BindingsWaitForTheirFirstRead) {
  RootWindow& r = w();
  ASSERT_TRUE(bound(r.float_001));
  EXPECT_EQ(r.float_001.binding()->dirty, 1) << "installing evaluates nothing";
  r.float_001.get();
  EXPECT_EQ(r.float_001.binding()->dirty, 0);
  EXPECT_FALSE(constant(r.float_001)) << "a bound cell is never marked";
}

TEST_F(RegistrationsTest, TheWindowsWritableCellsKeepTheirValues) {
  RootWindow& r = w();
  EXPECT_EQ(r.int_002.get(), 42);
  EXPECT_EQ(r.timer_1_interval.get(), 1000u);
  EXPECT_EQ(r.timer_2_interval.get(), 10000u);
  EXPECT_TRUE(constant(r.timer_1_interval));
  EXPECT_TRUE(constant(r.timer_2_interval));
  for (const PropertyCell<bool>* c : {&r.timer_1_running, &r.timer_2_running, &r.bool_002}) {
    EXPECT_FALSE(constant(*c));
    EXPECT_FALSE(bound(*c));
  }
  EXPECT_TRUE(r.timer_1_running.get());
  EXPECT_FALSE(constant(r.int_001));
  EXPECT_FALSE(constant(r.current_page));
  EXPECT_FALSE(constant(r.text_001));
  EXPECT_FALSE(constant(r.model_001));
  EXPECT_EQ(r.cells15_image_1.title.get().size(), 51u);
  EXPECT_TRUE(constant(r.cells15_image_1.image));
  EXPECT_EQ(images::natural_size(r.cells15_image_1.image.get()).width,
            images::placeholders::root_window_image.natural.width)
      << "the window's image decoded from its 1,230,572 bytes";
}

// The root binds the entries' padding and text although their own init set them.
TEST_F(RegistrationsTest, TheRootsBindingsReplaceTheEntriesOwnValues) {
  for (Embedded01* e : {&w().embedded01_1, &w().embedded01_4, &w().embedded01_7}) {
    EXPECT_TRUE(bound(e->leading_padding));
    EXPECT_TRUE(bound(e->text));
    EXPECT_EQ(e->width.get(), 190.0f);
    EXPECT_TRUE(constant(e->width));
    EXPECT_FALSE(constant(e->active)) << "bound by the root, not marked";
  }
}

TEST_F(RegistrationsTest, TheSecondListPageKeepsItsSelectionWritable) {
  RootSectionB& b = w().section_b;
  EXPECT_TRUE(b.bool_001.get());
  EXPECT_EQ(b.int_001.get(), -1);
  EXPECT_FALSE(constant(b.bool_001));
  EXPECT_FALSE(constant(b.int_001));
  b.int_001.set(3);
  EXPECT_EQ(b.int_001.get(), 3);
}

// The lists' current rows are one value with a global cell each, which starts as the global's.
TEST_F(RegistrationsTest, ListRowsAndGlobalCellsAreOneValue) {
  GlobalContext& g = GlobalContext::of(w().self_ref.context);
  PropertyCell<i32>& a_row = w().section_a.embedded03.current_row;
  PropertyCell<i32>& b_row = w().section_b.embedded03.current_row;
  EXPECT_EQ(a_row.get(), g.global11->cell<4>().get()) << "the global's value, not the list's own";
  g.global11->cell<4>().set(7);
  EXPECT_EQ(a_row.get(), 7);
  a_row.set(2);
  EXPECT_EQ(g.global11->cell<4>().get(), 2);
  g.global07->cell<5>().set(5);
  EXPECT_EQ(b_row.get(), 5);
  EXPECT_EQ(a_row.get(), 2) << "the two lists follow different globals";
}

// The last page's two box texts take the registration's font size, 13.
TEST_F(RegistrationsTest, TheLastPagesFixedItems) {
  RootSectionD& d = w().section_d;
  EXPECT_EQ(d.cells10_string_10.font_size.get(), 13.0f);
  EXPECT_EQ(d.cells10_string_11.font_size.get(), 13.0f);
  const u32 box_colour = 0xFF1A6FCF;
  EXPECT_EQ(d.paint_001.get().color().to_argb(), box_colour);
  EXPECT_EQ(d.cells10_string_11.color.get().color().to_argb(), box_colour);
  EXPECT_TRUE(constant(d.paint_001));
  EXPECT_TRUE(constant(d.cells10_string_11.color));
  // The fixed texts are constant, the bound ones not.
  for (const Cells10StringRecord* t : {&d.cells10_string_1, &d.cells10_string_3, &d.cells10_string_6,
                                       &d.cells10_string_10})
    EXPECT_TRUE(constant(t->text));
  EXPECT_EQ(d.cells10_string_1.text.get().size(), 28u);
  for (const Cells10StringRecord* t : {&d.cells10_string_2, &d.cells10_string_9}) EXPECT_TRUE(bound(t->text));
  EXPECT_NE(d.cells4_arrays_1.background.binding(), nullptr) << "the box's animated fill";
}

// A second init keeps the first self reference and context: the new weak count and the
// offered context are released.
TEST_F(RegistrationsTest, ASecondInitKeepsTheFirstReferences) {
  const u32 weak_before = root.header()->weak;
  const InstanceHeader* self_before = w().self_ref.self.header();
  ContextRef other = RootWindowGlobals::init_globals(InstanceWeak{});
  ContextCore* offered = other.core();
  const i64 offered_before = offered->strong;
  RootWindow::init(root.clone(), other);
  EXPECT_EQ(w().self_ref.self.header(), self_before);
  EXPECT_TRUE(w().self_ref.context.core() != offered);
  EXPECT_EQ(offered->strong, offered_before) << "the offered context was given back";
  EXPECT_EQ(root.header()->weak, weak_before) << "the new registrations replaced the old one for one";
}

}  // namespace
}  // namespace ui::main_window_test
