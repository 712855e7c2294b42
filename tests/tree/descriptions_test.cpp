#include "tests/tree/fixtures.h"
#include "tests/support/stops.h"

namespace ui::tree_test {
namespace {

using Descriptions = TreeTest;

TEST(ItemMappings, TheTypeTableTextParsesIntoTheMembersAnswers) {
  constexpr auto roles = tree::item_map<"items 3, 4, 10: 12; items 9, 11, 28, 29: 1">;
  static_assert(roles.size() == 7);
  static_assert(tree::type_row("TwinHostA").role == "items 3, 4, 10: 12; items 9, 11, 28, 29: 1");
  constexpr auto role = SharedItemRole::mapped<"items 3, 4, 10: 12; items 9, 11, 28, 29: 1">;
  constexpr auto actions = SharedItemRole::mapped<"items 9, 11, 28, 29: 1">;
  for (u32 item = 0; item < 44; ++item) {
    SCOPED_TRACE(item);
    const u32 want = (item == 3 || item == 4 || item == 10) ? 12 : (item == 9 || item == 11 || item == 28 || item == 29) ? 1 : 0;
    EXPECT_EQ(role({}, item), want);
    EXPECT_EQ(actions({}, item), want == 1 ? 1u : 0u);  // exactly the items of role 1
  }
  constexpr auto pairs = tree::action_pairs<"(12,3) (20,0) (21,0)">;
  static_assert(pairs.size() == 3 && pairs[0].item == 12 && pairs[0].value == 3);
  static_assert(tree::type_row("InlinePopup15").actions == "item 12: 8; items 20, 21: 1");
  EXPECT_EQ(SharedItemRole::text_root({}, 0), 12u);
  EXPECT_EQ(SharedItemRole::text_root({}, 1), 0u);
  EXPECT_EQ(SharedComponentOps::zero({}, 3), 0u);
}

// A handler over a counter block of its own, freed by BoxedObject::drop.
struct Counter {
  int calls = 0;
  int* releases;
  tree::ActionField* field = nullptr;  // where it lives while it is installed
  bool reinstall = false;          // installs a second handler into its own field when called
  bool act_again = false;          // performs an action on the same item while it runs
  InstanceRef self{};
  bool stop = false;
};
void release_counter(void* data) { ++*static_cast<Counter*>(data)->releases; }
void call_counter(void* data, const void*, void* /*result*/);
constexpr BoxedOps kCounterOps{&release_counter, sizeof(Counter), alignof(Counter), &call_counter, &call_counter};

BoxedObject make_handler(int* releases, tree::ActionField* field) {
  Counter c;
  c.releases = releases;
  c.field = field;
  return BoxedObject::make(std::move(c), &kCounterOps);
}

void call_counter(void* data, const void*, void*) {
  auto& c = *static_cast<Counter*>(data);
  ++c.calls;
  EXPECT_TRUE(c.field->empty());  // taken out while it runs
  if (c.act_again) {
    const ItemAction again{0, {}};
    c.self.operations->item_action(c.self, 0, &again);  // finds no handler: nothing happens
  }
  if (c.reinstall) c.field->put(make_handler(c.releases, c.field));
  if (c.stop) panic::with_static_message("handler gave up");
}

struct Row {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  InstanceHandle row = make_text_row(host.as<ListHost>().self_ref.self, 2, 0);
  tree::ActionField& field() { return row.as<TextRow>().clicked; }
  Counter& counter() { return *static_cast<Counter*>(field().boxed().data()); }
  void act(u32 item, u32 kind) {
    const ItemAction a{kind, {}};
    row.operations()->item_action(row.ref(), item, &a);
  }
};

TEST_F(Descriptions, AnActionTakesTheHandlerCallsItAndPutsItBack) {
  Row r;
  int releases = 0;
  r.field().put(make_handler(&releases, &r.field()));
  void* handler = r.field().boxed().data();
  r.counter().act_again = true;
  r.counter().self = r.row.ref();
  r.act(0, 0);
  EXPECT_EQ(r.field().boxed().data(), handler);
  EXPECT_EQ(r.counter().calls, 1);  // the nested action found the field empty
  r.act(2, 0);                      // the other item of the same pair set
  EXPECT_EQ(r.counter().calls, 2);
  r.act(1, 0);  // not one of the pairs
  r.act(0, 3);
  EXPECT_EQ(r.counter().calls, 2);
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(r.row.operations()->item_actions(r.row.ref(), 0), 1u);
  EXPECT_EQ(r.row.operations()->item_actions(r.row.ref(), 1), 0u);
  r.field().boxed().reset();
  EXPECT_EQ(releases, 1);
  r.act(0, 0);  // an empty field: nothing, and it stays empty
  EXPECT_TRUE(r.field().empty());
}

TEST_F(Descriptions, AHandlerReinstalledDuringItsCallEndsInTheStop) {
  Row r;
  int releases = 0;
  r.field().put(make_handler(&releases, &r.field()));
  r.counter().reinstall = true;
  EXPECT_STOP(StopKind::with_formatted_message, r.act(0, 0));
  EXPECT_TRUE(r.field().empty());
  EXPECT_EQ(releases, 2);  // the newcomer and the handler that was taken out
}

TEST_F(Descriptions, AStopFromTheHandlerReleasesItAndLeavesTheFieldEmpty) {
  Row r;
  int releases = 0;
  r.field().put(make_handler(&releases, &r.field()));
  r.counter().stop = true;
  EXPECT_THROW(r.act(2, 0), Stop);
  EXPECT_TRUE(r.field().empty());
  EXPECT_EQ(releases, 1);
}

TEST_F(Descriptions, TheSharedFirstItemActionUsesTheFieldAtItsPlace) {
  struct Record {
    tree::ActionField default_action;
  } rec;
  int releases = 0;
  rec.default_action.put(make_handler(&releases, &rec.default_action));
  const InstanceRef self{nullptr, &rec};
  const ItemAction kind0{0, {}};
  const ItemAction kind3{3, {}};
  SharedItemAction::invoke_first_at<0>(self, 1, &kind0);
  SharedItemAction::invoke_first_at<0>(self, 0, &kind3);
  EXPECT_EQ(static_cast<Counter*>(rec.default_action.boxed().data())->calls, 0);
  SharedItemAction::invoke_first_at<0>(self, 0, &kind0);
  EXPECT_EQ(static_cast<Counter*>(rec.default_action.boxed().data())->calls, 1);
}

// A static text: count below zero, never counted or freed.
struct StaticText {
  CountedHeader header{-1, 3, 3};
  char bytes[8] = "abc";
};
StaticText g_static;

TEST_F(Descriptions, ATextReplacesTheOutValueOnlyForTheMembersPairs) {
  Row r;
  const ComponentOps& ops = *r.row.operations();
  CountedText out = CountedText::adopt(&g_static.header);
  EXPECT_FALSE(ops.item_string_property(r.row.ref(), 1, 13, &out));  // another property kind
  EXPECT_FALSE(ops.item_string_property(r.row.ref(), 0, 12, &out));  // another item
  EXPECT_EQ(out.header(), &g_static.header);
  EXPECT_TRUE(ops.item_string_property(r.row.ref(), 1, 12, &out));  // the static text is left alone
  EXPECT_EQ(out, "row");
  EXPECT_EQ(g_static.header.count, -1);
  CountedText held = out;  // a heap text held elsewhere loses the out value's count
  const i64 before = held.header()->count;
  EXPECT_TRUE(ops.item_string_property(r.row.ref(), 1, 12, &out));
  EXPECT_EQ(held.header()->count, before);  // released one, cloned one: the same block
  EXPECT_EQ(ops.item_role(r.row.ref(), 1), 12u);
  EXPECT_EQ(ops.item_role(r.row.ref(), 2), 1u);
  EXPECT_EQ(ops.item_role(r.row.ref(), 3), 0u);
}

}  // namespace
}  // namespace ui::tree_test
