/*
 * Exercises the shared component members for row index, layout, role, text, rectangle and action,
 * which are bound to a record by member pointers and constants as template arguments. Records with
 * an item tree are compared with named table rows while this compiles, then created under a list
 * host and called through their operations table. The Cells record has no instance behind it: its
 * functions are called directly with a bare InstanceRef. The layout members replace some fields of
 * a cell's value and keep others, so the cells are filled with numbers that show where each result
 * came from.
 */
#include "runtime/tree/cell_members.h"
#include "tests/tree/fixtures.h"

namespace ui::tree_test {
namespace {

using CellMembers = TreeTest;

// Fits only parts created under a ListHost, because p is cast without a check. make_under passes
// it so that a new part finds its context in the host.
const ContextRef& host_context(void* p) { return static_cast<ListHost*>(p)->self_ref.context; }

// Shaped like the group item rows of the list popups: three items, a row index cell, layout
// "cells, constants", role "item 2: 12", text of item 2 from a cell.
struct GroupItemRowLike {
  RectItem frame;
  RectItem mark;
  TextItem text;
  PropertyCell<i32> row_index;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<CountedText> label;
  ParentedSelfRefBlock self_ref;

  // The root has two children from node 1 on. The nodes follow the order of item_entries, so the
  // text is item 2, the number that the role and text members below refer to.
  static constexpr std::array<TreeNode, 3> tree{TreeNode::item(2, 1, 0), TreeNode::item(0, 0, 1), TreeNode::item(0, 0, 2)};
  static constexpr std::array<ItemTableEntry, 3> item_entries() {
    return {{{&kRectKind, offsetof(GroupItemRowLike, frame)},
             {&kRectKind, offsetof(GroupItemRowLike, mark)},
             {&kTextKind, offsetof(GroupItemRowLike, text)}}};
  }
  static constexpr auto row_index_op = &SharedRowIndex::cell<&GroupItemRowLike::row_index>;
  // For orientation 0 the third field of the horizontal cell becomes 8; for 1 the first and third
  // fields of the vertical cell become 32 and 24. The other fields pass through, the last one
  // included.
  static constexpr auto layout_constraints =
      &SharedLayout::cells_constants<&GroupItemRowLike::layout_h, &GroupItemRowLike::layout_v, 32.0f, 24.0f, 8.0f>;
  static constexpr auto item_rect = &SharedComponentOps::all_zero;  // a member of its own
  static constexpr auto item_role = &SharedItemRole::mapped<"item 2: 12">;
  static constexpr auto item_string_property =
      &SharedItemText::member<tree::TextSource<2, 12, &tree::text_of_cell<&GroupItemRowLike::label>>>;
  static u32 holding_index(void*) { return 2; }
};
static_assert(tree::matches_row<GroupItemRowLike>("ListPopup1GroupItemRow"));
static_assert(tree::type_row("ListPopup1GroupItemRow").layout == tree::LayoutMember::cells_constants);

// Shaped like the number parts: layout "cells, 20", role "item 0: 15", texts of kinds 15 to 17.
struct NumberPartLike {
  TextItem value;
  RectItem left;
  RectItem right;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<CountedText> caption;
  ParentedSelfRefBlock self_ref;

  static constexpr std::array<TreeNode, 3> tree{TreeNode::item(2, 1, 0), TreeNode::item(0, 0, 1), TreeNode::item(0, 0, 2)};
  static constexpr std::array<ItemTableEntry, 3> item_entries() {
    return {{{&kTextKind, offsetof(NumberPartLike, value)},
             {&kRectKind, offsetof(NumberPartLike, left)},
             {&kRectKind, offsetof(NumberPartLike, right)}}};
  }
  // Puts 20 in both the first and third field and, unlike cells_constants above, sets the last to
  // 0: {200, 80, 30, 6, 60, 2} becomes {20, 80, 20, 6, 60, 0}.
  static constexpr auto layout_constraints = &SharedLayout::cells_20<&NumberPartLike::layout_h, &NumberPartLike::layout_v>;
  static constexpr auto item_rect = &SharedComponentOps::all_zero;  // a member of its own
  static constexpr auto item_role = SharedItemRole::root_15;
  // All three sources are for item 0, so the kind picks one: 15 reads the cell, while 16 and 17
  // give the fixed numbers as "2.5" and "0".
  static constexpr auto item_string_property =
      &SharedItemText::member<tree::TextSource<0, 15, &tree::text_of_cell<&NumberPartLike::caption>>,
                              tree::TextSource<0, 16, &tree::number_text<2.5>>,
                              tree::TextSource<0, 17, &tree::number_text<0.0>>>;
  static u32 holding_index(void*) { return 3; }
};
static_assert(tree::matches_row<NumberPartLike>("IfPart16"));
static_assert(tree::matches_row<NumberPartLike>("IfPart39"));

// Shaped like the empty texts: one item, role 12, the empty text.
CountedText parent_title(void* parent) { return static_cast<ListHost*>(parent)->title.text; }
struct EmptyTextLike {
  TextItem text;
  ParentedSelfRefBlock self_ref;
  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 0, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kTextKind, offsetof(EmptyTextLike, text)}}}; }
  static constexpr auto layout_constraints = &DetailRow::layout_constraints;
  static constexpr auto item_rect = &SharedComponentOps::all_zero;  // a member of its own
  static constexpr auto item_role = SharedItemRole::text_root;
  // An empty text is not the same as no text: the call returns true and overwrites the output with
  // the empty text.
  static constexpr auto item_string_property = &SharedItemText::member<tree::TextSource<0, 12, &tree::empty_text>>;
  static u32 holding_index(void*) { return 3; }
};
static_assert(tree::matches_row<EmptyTextLike>("IfText1"));
static_assert(!tree::matches_row<EmptyTextLike>("IfPart16"));

// The same shape with its text taken from the parent.
struct ParentTextLike : EmptyTextLike {
  // Hides the inherited member of the same name; the tree, entries, layout and role remain those
  // of EmptyTextLike.
  static constexpr auto item_string_property =
      &SharedItemText::member<tree::TextSource<0, 12, &tree::parent_text<ParentTextLike, &parent_title>>>;
};
static_assert(tree::matches_row<ParentTextLike>("IfPart45"));

// Moves the record into a new instance whose parent is the host's own self-reference. That
// reference does not keep the host alive, which TextsOfSeveralKindsAndSources relies on when it
// drops the host. The empty callback leaves the record as it was passed in.
template <class C>
InstanceHandle make_under(const InstanceHandle& host, C built = {}) {
  return tree::create_with_parent(std::move(built), host.as<ListHost>().self_ref.self, &tree::ops_of<C>, &host_context,
                                  [](const InstanceHandle&) {});
}

TEST_F(CellMembers, RowIndexLayoutRoleAndTextComeFromTheCells) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  InstanceHandle row = make_under<GroupItemRowLike>(host);
  GroupItemRowLike& r = row.as<GroupItemRowLike>();
  const ComponentOps& ops = *row.operations();
  // -1 must be sign-extended to 64 bits, giving 0xFFFFFFFFFFFFFFFF; zero extension would give
  // 0x00000000FFFFFFFF.
  for (i32 v : {7, -1}) {
    PropertyCell<i32>::set_i32(&r.row_index, v);
    EXPECT_EQ(ops.row_index(row.ref()), static_cast<u64>(static_cast<i64>(v)));
  }
  r.layout_h.set(LayoutConstraints{100, 90, 10, 5, 50, 1});
  r.layout_v.set(LayoutConstraints{200, 80, 20, 6, 60, 2});
  LayoutConstraints out;
  EXPECT_EQ(*ops.layout_constraints(&out, row.ref(), 0), (LayoutConstraints{100, 90, 8, 5, 50, 1}));
  EXPECT_EQ(*ops.layout_constraints(&out, row.ref(), 1), (LayoutConstraints{32, 80, 24, 6, 60, 2}));
  EXPECT_EQ(ops.item_role(row.ref(), 2), 12u);
  EXPECT_EQ(ops.item_role(row.ref(), 0), 0u);
  PropertyCell<CountedText>::set_string(&r.label, strings::from_slice("Monday"));
  CountedText text;
  EXPECT_FALSE(ops.item_string_property(row.ref(), 2, 13, &text));
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(ops.item_string_property(row.ref(), 2, 12, &text));
  EXPECT_EQ(text, "Monday");
}

TEST_F(CellMembers, TextsOfSeveralKindsAndSources) {
  ContextRef ctx = make_context(false);
  InstanceHandle host = make_list_host(ctx, 0, false);
  host.as<ListHost>().title.text = strings::from_slice("Title");
  InstanceHandle part = make_under<NumberPartLike>(host);
  PropertyCell<CountedText>::set_string(&part.as<NumberPartLike>().caption, strings::from_slice("cap"));
  struct Case {
    u32 kind;
    bool answers;
    const char* want;
  };
  for (const Case& c : {Case{15, true, "cap"}, Case{16, true, "2.5"}, Case{17, true, "0"}, Case{12, false, "keep"}}) {
    SCOPED_TRACE(c.kind);
    // The starting text lets kind 12, which no source answers, prove that the output is left
    // alone.
    CountedText out = strings::from_slice("keep");
    EXPECT_EQ(part.operations()->item_string_property(part.ref(), 0, c.kind, &out), c.answers);
    EXPECT_EQ(out, c.want);
  }
  LayoutConstraints out;
  part.as<NumberPartLike>().layout_v.set(LayoutConstraints{200, 80, 30, 6, 60, 2});
  EXPECT_EQ(*part.operations()->layout_constraints(&out, part.ref(), 3), (LayoutConstraints{20, 80, 20, 6, 60, 0}));

  InstanceHandle empty = make_under<EmptyTextLike>(host);
  CountedText e = strings::from_slice("x");
  EXPECT_TRUE(empty.operations()->item_string_property(empty.ref(), 0, 12, &e));
  EXPECT_TRUE(e.empty());
  InstanceHandle from_parent = make_under<ParentTextLike>(host);
  CountedText p;
  EXPECT_TRUE(from_parent.operations()->item_string_property(from_parent.ref(), 0, 12, &p));
  EXPECT_EQ(p, "Title");
  host.reset();  // the parent is gone: the empty text, and still true
  EXPECT_TRUE(from_parent.operations()->item_string_property(from_parent.ref(), 0, 12, &p));
  EXPECT_TRUE(p.empty());
}

struct Cells {
  PropertyCell<LayoutConstraints> a, b, c;
  PropertyCell<f32> d;
  PropertyCell<f32> x, y, width, height;
  tree::ActionField first, second;
};

TEST_F(CellMembers, ComputedAndMergedLayoutsAndRectangles) {
  Cells rec;
  rec.a.set(LayoutConstraints{100, 90, 10, 5, 50, 1});
  rec.b.set(LayoutConstraints{0, 0, std::numeric_limits<f32>::quiet_NaN(), 0, 0, 0});
  rec.c.set(LayoutConstraints{300, 70, 30, 7, 70, 3});
  rec.d.set(44.0f);
  // No operations are attached: the functions are called directly and work from the record's
  // address.
  const InstanceRef self{nullptr, &rec};
  LayoutConstraints out;
  SharedLayout::computed_a<&Cells::a, &Cells::b, &Cells::c, 12.0f, 1.0f, 2.0f>(&out, self, 1);
  EXPECT_EQ(out, (LayoutConstraints{100, 90, 12, 5, 50, 0}));  // NaN in B.f3 gives the constant
  // Orientation 0 starts from c instead of a: the constants 1 and 2 replace its 300 and 30, the
  // fields 70, 7 and 70 stay, and the last becomes 0.
  SharedLayout::computed_a<&Cells::a, &Cells::b, &Cells::c, 12.0f, 1.0f, 2.0f>(&out, self, 0);
  EXPECT_EQ(out, (LayoutConstraints{1, 70, 2, 7, 70, 0}));
  SharedLayout::computed_b<&Cells::a, &Cells::b, &Cells::c, &Cells::d, 12.0f>(&out, self, 2);
  EXPECT_EQ(out, (LayoutConstraints{300, 70, 44, 7, 70, 0}));
  // At orientation 1 the constants 1 to 4 fill the first two and last two fields of the left
  // operand, with zeros between; 5 and 6 take no part.
  SharedLayout::merged<&Cells::a, &Cells::c, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f>(&out, self, 1);
  EXPECT_EQ(out, layout::merge_constraints({1, 2, 0, 0, 3, 4}, rec.c.get()));

  rec.x.set(1.0f);
  rec.y.set(2.0f);
  rec.width.set(30.0f);
  rec.height.set(40.0f);
  ItemRect r;
  SharedRect::size_cells<&Cells::width, &Cells::height, 0, 1, 3, 4, 6>(&r, self, 6);
  EXPECT_EQ(r.width, 30.0f);
  EXPECT_EQ(r.x, 0.0f);
  // Item 5 is not in the list 0, 1, 3, 4, 6 and gets no size. r is reused from item 6, so the 0
  // has to be written by this call.
  SharedRect::size_cells<&Cells::width, &Cells::height, 0, 1, 3, 4, 6>(&r, self, 5);
  EXPECT_EQ(r.height, 0.0f);
  SharedRect::root_cells<&Cells::x, &Cells::y, &Cells::width, &Cells::height>(&r, self, 0);
  EXPECT_EQ(r.x, 1.0f);
  EXPECT_EQ(r.height, 40.0f);
}

// Plain handlers are functions without captures, so their counts live outside the test.
int g_first_calls = 0;
int g_second_calls = 0;
TEST_F(CellMembers, AnActionMemberPerformsExactlyItsPairs) {
  Cells rec;
  callbacks::set_plain_handler(rec.first, +[]() { ++g_first_calls; });
  callbacks::set_plain_handler(rec.second, +[]() { ++g_second_calls; });
  const InstanceRef self{nullptr, &rec};
  constexpr auto act = &SharedItemAction::member<tree::ActionSource<12, 3, &Cells::first>, tree::ActionSource<20, 0, &Cells::second>>;
  struct Case {
    u32 item, kind;
    int first, second;
  };
  // The expected counts are running totals, so the order of the cases matters. {12, 0} has a
  // listed item with the wrong kind, and {21, 0} a listed kind with the wrong item; both must
  // leave the counts alone.
  for (const Case& c : {Case{12, 0, 0, 0}, Case{12, 3, 1, 0}, Case{20, 0, 1, 1}, Case{21, 0, 1, 1}}) {
    const ItemAction a{c.kind, {}};
    act(self, c.item, &a);
    EXPECT_EQ(g_first_calls, c.first);
    EXPECT_EQ(g_second_calls, c.second);
  }
}

}  // namespace
}  // namespace ui::tree_test
