// The menu adapter: its counts, the entries it lists from a menu instance's entry items, and
// activating an entry.
#include <gtest/gtest.h>

#include "platform/text/strings.h"
#include "platform/window/menu.h"
#include "platform/window/menu_entry_model.h"
#include "window_fixture.h"

namespace ui::window_test {
namespace {

// The leak check at the end also covers the counted adapters, entry arrays and models, whose last
// handles go with the test body.
class MenuTest : public LeakCheck {};

// Root with four children: entries "Cut", "Copy" (disabled), a plain item, "Paste".
InstanceHandle make_edit_menu() {
  // Items 1 to 4 take labels 0 to 3. The null label leaves item 3 as a plain rectangle, so entry
  // positions and item indices differ from there on.
  InstanceHandle m = make_flat(4);
  const char* labels[] = {"Cut", "Copy", nullptr, "Paste"};
  for (u32 i = 1; i <= 4; ++i) {
    if (labels[i - 1] == nullptr) continue;
    fake(m).is_entry[i] = true;
    fake(m).entries[i].label = strings::from_slice(labels[i - 1]);
  }
  fake(m).entries[2].enabled = false;
  return m;
}

// Moves the instance from the argument into a MenuAdapter and from there into the counted box, so
// the adapter ends up with the one reference the caller passed in.
MenuAdapterHandle adapter_for(InstanceHandle menu) {
  MenuAdapter value;
  menu::new_adapter(&value, std::move(menu));
  EXPECT_TRUE(value.menu);
  MenuAdapterHandle h = menu::make_counted_adapter(&value);
  EXPECT_FALSE(value.menu) << "the box takes the instance over";
  return h;
}

TEST_F(MenuTest, TheAdapterHoldsTheMenuInstanceForAsLongAsItsCountsLast) {
  InstanceHandle m = make_edit_menu();
  MenuAdapterHandle a = adapter_for(m.clone());
  EXPECT_EQ(a.strong_count(), 1u);
  // One reference is the test's and one the adapter's. Copying the adapter handle below raises the
  // adapter's count and not this one.
  EXPECT_EQ(m.header()->strong, 2u);
  MenuAdapterHandle b = a;
  EXPECT_EQ(a.strong_count(), 2u);
  menu::release_adapter(&b);
  EXPECT_FALSE(b);
  EXPECT_EQ(a.strong_count(), 1u);
  menu::release_adapter(&b);  // an empty handle is left alone
  EXPECT_EQ(a.strong_count(), 1u);
  // Releases the last adapter handle, and with it the adapter's reference to the menu.
  menu::release_adapter(&a);
  EXPECT_EQ(m.header()->strong, 1u);
}

TEST_F(MenuTest, ListEntriesGivesOneEntryPerEntryItemInTreeOrder) {
  MenuAdapterHandle a = adapter_for(make_edit_menu());
  CountedArray<MenuEntry> entries;
  menu::list_entries(a, 0, &entries);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(strings::as_text(entries[0].label), "Cut");
  EXPECT_TRUE(entries[0].enabled);
  EXPECT_EQ(entries[0].item_index, 1u);
  EXPECT_EQ(strings::as_text(entries[1].label), "Copy");
  EXPECT_FALSE(entries[1].enabled);
  EXPECT_EQ(strings::as_text(entries[2].label), "Paste");
  // Item 3 is skipped, so "Paste" is the third entry but keeps tree index 4, the number that
  // activate_entry expects.
  EXPECT_EQ(entries[2].item_index, 4u);
  for (const MenuEntry& e : entries.span()) EXPECT_FALSE(e.has_sub_entries || e.is_separator);

  // Starts out filled, so an empty result shows that listing replaces the old contents and does
  // not add to them.
  CountedArray<MenuEntry> deeper = entries;
  menu::list_entries(a, 1, &deeper);  // no level below the root's children
  EXPECT_TRUE(deeper.empty());
  CountedArray<MenuEntry> none;
  menu::list_entries(MenuAdapterHandle(), 0, &none);
  EXPECT_TRUE(none.empty());
}

TEST_F(MenuTest, ActivateRunsOnlyAnEnabledEntrysHandler) {
  // The test keeps its own handle, so that it can read the activation counts from the component
  // afterwards.
  InstanceHandle m = make_edit_menu();
  MenuAdapterHandle a = adapter_for(m.clone());
  EXPECT_TRUE(menu::activate_entry(a, 1));
  EXPECT_TRUE(menu::activate_entry(a, 4));
  EXPECT_FALSE(menu::activate_entry(a, 2));   // disabled
  EXPECT_FALSE(menu::activate_entry(a, 3));   // not an entry
  EXPECT_FALSE(menu::activate_entry(a, 0));   // the root
  EXPECT_FALSE(menu::activate_entry(a, 99));  // no such item
  EXPECT_FALSE(menu::activate_entry(MenuAdapterHandle(), 1));
  EXPECT_EQ(fake(m).entries[1].activations, 1u);
  EXPECT_EQ(fake(m).entries[2].activations, 0u);
  EXPECT_EQ(fake(m).entries[4].activations, 1u);
}

// A list whose rows are another type converts each entry through MenuEntryTraits.
struct LabelOnly {
  CountedText text;
  u32 index = 0;
};
}  // namespace
}  // namespace ui::window_test

// A specialisation must stand in a namespace that encloses the template, so window_test is closed
// here and reopened below. It also has to come before the first list_entries call with LabelOnly
// rows.
template <>
struct ui::MenuEntryTraits<ui::window_test::LabelOnly> {
  static ui::window_test::LabelOnly from(const ui::MenuEntry& e) { return {e.label, e.item_index}; }
};

namespace ui::window_test {
namespace {
TEST_F(MenuTest, EntriesConvertIntoTheListsRowType) {
  MenuAdapterHandle a = adapter_for(make_edit_menu());
  CountedArray<LabelOnly> rows;
  menu::list_entries(a, 0, &rows);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(strings::as_text(rows[2].text), "Paste");
  EXPECT_EQ(rows[2].index, 4u);
}

// The model takes the array by sharing it, which is why the reference count is 2: one for the
// local and one for the model.
TEST_F(MenuTest, TheEntryModelListsTheEntriesAndSharesTheirArray) {
  MenuAdapterHandle a = adapter_for(make_edit_menu());
  CountedArray<MenuEntry> entries;
  menu::list_entries(a, 0, &entries);
  RowSourceRc model = MenuEntryModel<MenuEntry>::make(entries);
  EXPECT_EQ(model.box()->strong, 1u);
  EXPECT_EQ(entries.header()->count, 2) << "the model shares the listed array";
  ASSERT_EQ(model.count_rows(), 3u);
  MenuEntry row;
  ASSERT_TRUE(model.read_row(1, &row));
  EXPECT_EQ(strings::as_text(row.label), "Copy");
  // Rows 0 to 2 exist, so index 3 is the first one refused.
  EXPECT_FALSE(model.read_row(3, &row));
  // The write is ignored. The array is shared, so a write that went through could also reach the
  // caller's list.
  model.write_row(0, MenuEntry{strings::from_slice("Other"), true, false, false, 9});
  ASSERT_TRUE(model.read_row(0, &row));
  EXPECT_EQ(strings::as_text(row.label), "Cut") << "a shown menu's entries stay as listed";
}

}  // namespace
}  // namespace ui::window_test
