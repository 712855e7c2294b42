// ComponentType01: the item operations of a menu description, and what a menu adapter reads and
// runs of its entries.
#include "platform/window/menu.h"
#include "tests/kit/fixture.h"
#include "ui/components/menu/component_type01.h"

namespace ui::kit_test {
namespace {

// The tests build a menu description with four entries under a host, then question its item
// operations directly and its entries through a menu adapter. Each entry's handler appends its
// number to this log, which is global because the handlers are plain functions that cannot capture
// the fixture. A test calls build before it touches the menu, and TearDown empties the log so that
// runs do not leak into the next test.
std::vector<std::string> g_ran;

class MenuDescriptionTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    host = TrioHost::make(context);
  }
  void TearDown() override {
    menu.reset();
    host.reset();
    g_ran.clear();
    KitTest::TearDown();
  }
  template <u32 N>
  static void ran(InstanceHandle) {
    // The number is a template argument, so each entry gets a function of its own that needs no
    // data.
    g_ran.push_back("entry " + std::to_string(N));
  }
  // A description whose parent is the host's trio, its entries labelled, enabled as given and
  // each with a handler that reports its number.
  void build(std::array<bool, 4> enabled) {
    ComponentType01 built;
    // The weak parent shares the host's header, so it can be upgraded only as long as the host
    // lives.
    built.self_ref.parent = InstanceWeak::make(host.header(), &host.as<TrioHost>().trio);
    menu = ComponentType01::make_counted(std::move(built));
    ComponentType01& r = menu.as<ComponentType01>();
    tree::set_component_block(r.self_ref, menu, tree::context_of(host.as<TrioHost>().trio.self_ref));
    void (*const handlers[4])(InstanceHandle) = {&ran<1>, &ran<2>, &ran<3>, &ran<4>};
    const char* labels[4] = {"Cut", "Copy", "Paste", "Select All"};
    for (u32 i = 0; i < 4; ++i) {
      Cells6CallbackRecord& e = r.*ComponentType01::kEntries[i];
      // The handler holds the menu weakly; a strong handle stored inside the menu itself would
      // keep it alive for good.
      ComponentType01::set_handler(e.activated, HandlerRecord<void()>{handlers[i], menu.downgrade()});
      kit::set(e.text, strings::from_slice(labels[i]));
      kit::set(e.flag_a, enabled[i]);
    }
  }

  InstanceHandle host;
  InstanceHandle menu;
};

TEST_F(MenuDescriptionTest, ItemOperationsAnswerNoGeometryAndOneConstantLayout) {
  build({true, true, true, true});
  const ComponentOps& ops = *menu.operations();
  for (u32 item = 0; item < 5; ++item) {
    // Starting from ones shows that the zeros are written by the operation.
    ItemRect r{1, 1, 1, 1};
    ops.item_rect(&r, menu.ref(), item);
    EXPECT_EQ(r.width, 0.0f);
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.height, 0.0f);
  }
  LayoutConstraints h{}, v{};
  ops.layout_constraints(&h, menu.ref(), 0);
  ops.layout_constraints(&v, menu.ref(), 1);
  EXPECT_EQ(h, v);
  EXPECT_EQ(h.min, 0.0f);
  EXPECT_EQ(h.min_percent, 0.0f);
  EXPECT_EQ(ops.row_index(menu.ref()), ~u64{0});
  // Items 0 to 4 are the description and its four entries, so 5 is the first index past the end.
  EXPECT_THROW(ops.item_at(menu.ref(), 5), Stop);
  EXPECT_EQ(ops.item_at(menu.ref(), 3).kind, &kMenuEntryItemKind);
  ItemWeak link;
  ops.parent_link(menu.ref(), &link);
  EXPECT_EQ(link.component.header(), host.header());
  EXPECT_EQ(link.index, 0u) << "item 0 of the parent's component";
}

TEST_F(MenuDescriptionTest, ParentLinkOfAnOrphanLeavesTheOutputAlone) {
  build({true, true, true, true});
  // This was the host's last strong handle, so the parent can no longer be upgraded and the 9
  // below has to survive.
  host.reset();
  ItemWeak link;
  link.index = 9;
  menu.operations()->parent_link(menu.ref(), &link);
  EXPECT_EQ(link.index, 9u);
}

TEST_F(MenuDescriptionTest, AMenuAdapterListsTheEntriesAndRunsTheEnabledOnes) {
  build({true, false, true, true});
  MenuAdapter value;
  menu::new_adapter(&value, menu);
  const MenuAdapterHandle adapter = menu::make_counted_adapter(&value);
  CountedArray<MenuEntry> entries;
  menu::list_entries(adapter, 0, &entries);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[3].label.view(), "Select All");
  EXPECT_FALSE(entries[1].enabled);
  // Item 0 is the description itself, so the entry at position i is item i + 1; position 2
  // therefore runs "entry 3".
  for (u32 i = 0; i < 4; ++i) EXPECT_EQ(entries[i].item_index, i + 1);
  EXPECT_TRUE(menu::activate_entry(adapter, entries[2].item_index));
  EXPECT_FALSE(menu::activate_entry(adapter, entries[1].item_index)) << "a disabled entry runs nothing";
  EXPECT_EQ(g_ran, (std::vector<std::string>{"entry 3"}));
}

}  // namespace
}  // namespace ui::kit_test
