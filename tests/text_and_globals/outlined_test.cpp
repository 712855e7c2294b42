/*
 * Installs bodies of OutlinedBinding on cells of owners built by hand, changes the cells those
 * bodies read, and checks the bound cell. Reading a bound cell evaluates the body while its
 * binding is dirty, and the evaluation records the cells it read, so dependency_count tells how
 * far a combination got. A binding's holder keeps a weak pair of header and owner, from which an
 * evaluation takes a strong handle for as long as it runs. The fixtures own header and owner
 * themselves, so TearDown can check that both counts are back at 1.
 */
#include <gtest/gtest.h>

#include "platform/models/vec_row_source.h"
#include "platform/text/strings.h"
#include "runtime/tree/self_ref.h"
#include "tests/text_and_globals/globals_fixture.h"
#include "text_and_globals/outlined/outlined_binding.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

using testing::GlobalsTest;
using globals::BoolCell;
using globals::IntCell;
using globals::ModelCell;
using globals::TextCell;

// An owner part shaped like the real ones: its cells, then its self-reference block. The
// instance header is the test's own (strong 1, weak 1), so its counts can be read and set.
struct TestOwner {
  PropertyCell<bool> condition;
  PropertyCell<bool> second;
  PropertyCell<RowSourceRc> model;
  SelfRefBlock self_ref;
};

class OutlinedTest : public GlobalsTest {
 protected:
  void SetUp() override {
    GlobalsTest::SetUp();
    // Evaluations reach the context through this block; with an empty one they stop with
    // unwrap_none, as GoneOwnerOrMissingContextStops shows.
    owner.self_ref.context = context;
  }
  void TearDown() override {
    owner.~TestOwner();  // cells and their holders go before the context is checked
    // A fresh owner takes the place of the destroyed one because the fixture's own destructor will
    // destroy this member again.
    new (&owner) TestOwner();
    EXPECT_EQ(header.weak, 1u) << "each holder gave its weak count back";
    EXPECT_EQ(header.strong, 1u) << "each evaluation released its strong handle";
    GlobalsTest::TearDown();
  }
  InstanceWeak pair() { return InstanceWeak::make(&header, &owner); }

  // Declared before owner and so destroyed after it, since the weak pairs in the owner's bindings
  // point here.
  InstanceHeader header{nullptr, 1, 1, 24};
  TestOwner owner;
};

TEST_F(OutlinedTest, GlobalIntegerConditionsSwapAsTheValueCrossesTwo) {
  OutlinedBinding::install<bool, &OutlinedBinding::bind_13<TestOwner>>(&owner.condition, pair());
  OutlinedBinding::install<bool, &OutlinedBinding::bind_23<TestOwner>>(&owner.second, pair());
  EXPECT_EQ(header.weak, 3u) << "one weak count per holder";
  IntCell& mode = g().global05->cell<11>();
  EXPECT_TRUE(BoolCell::get_bool(&owner.condition)) << "1 as set up";
  EXPECT_FALSE(BoolCell::get_bool(&owner.second));
  IntCell::set_i32(&mode, 2);
  EXPECT_FALSE(BoolCell::get_bool(&owner.condition));
  EXPECT_TRUE(BoolCell::get_bool(&owner.second));
  // A negative value falls on the same side as 1, so the comparison is signed: read as unsigned,
  // -7 would be 4294967289, far above 2.
  IntCell::set_i32(&mode, -7);
  EXPECT_TRUE(BoolCell::get_bool(&owner.condition));
}

TEST_F(OutlinedTest, ACombinationReadsOnlyUpToItsDecidingTest) {
  // cell 11, then cell 3 false, then not cell 8
  OutlinedBinding::install<bool, &OutlinedBinding::bind_14<TestOwner>>(&owner.condition, pair());
  Global09& g09 = *g().global09;
  EXPECT_FALSE(BoolCell::get_bool(&owner.condition));
  EXPECT_EQ(runtime::dependency_count(owner.condition.binding()), 1u) << "cell 11 decided alone";
  BoolCell::set_bool(&g09.cell<8>(), true);
  EXPECT_EQ(owner.condition.binding()->dirty, 0) << "cell 8 was not read, so it is no dependency";
  // Cell 11 is a recorded dependency, so this change dirties the binding. The next evaluation goes
  // on through cell 3 to cell 8, which is still true and makes the result false.
  BoolCell::set_bool(&g09.cell<11>(), true);
  EXPECT_FALSE(BoolCell::get_bool(&owner.condition));
  EXPECT_EQ(runtime::dependency_count(owner.condition.binding()), 3u);
  BoolCell::set_bool(&g09.cell<8>(), false);
  EXPECT_TRUE(BoolCell::get_bool(&owner.condition));
  BoolCell::set_bool(&g09.cell<3>(), true);
  EXPECT_FALSE(BoolCell::get_bool(&owner.condition));
  // The count falls from 3 to 2 because a new evaluation replaces the old list: cell 3 is now true
  // and decides before cell 8 is read.
  EXPECT_EQ(runtime::dependency_count(owner.condition.binding()), 2u);
}

TEST_F(OutlinedTest, TextTestIsTrueExactlyForATextWithBytes) {
  OutlinedBinding::install<bool, &OutlinedBinding::text_equals_05<TestOwner>>(&owner.condition, pair());
  TextCell& text = g().global06->cell<14>();
  // This read also clears the dirty flag; without it the check for 0 after the next change could
  // not hold.
  EXPECT_FALSE(BoolCell::get_bool(&owner.condition));
  TextCell::set_string(&text, strings::from_slice(""));
  EXPECT_EQ(owner.condition.binding()->dirty, 0) << "the empty text over the empty text notifies nobody";
  TextCell::set_string(&text, strings::from_slice(" "));
  EXPECT_TRUE(BoolCell::get_bool(&owner.condition));
  TextCell::set_string(&text, strings::from_slice(""));
  EXPECT_FALSE(BoolCell::get_bool(&owner.condition));
}

TEST_F(OutlinedTest, ModelCopiesHandOnTheSourcesObject) {
  OutlinedBinding::install<RowSourceRc, &OutlinedBinding::bind_10<TestOwner>>(&owner.model, pair());
  const RowSourceRc list = ModelCell::get_model(&g().global_texts->model(1));
  // Equality tells objects apart, not contents of the same length:
  // IntegerModelsAreBuiltOncePerOwner has two models of 7 rows that compare unequal. Here it means
  // the cell hands on the list itself.
  EXPECT_EQ(ModelCell::get_model(&owner.model), list);
  EXPECT_EQ(ModelCell::get_model(&owner.model).count_rows(), 7u);
}

TEST_F(OutlinedTest, IntegerModelsAreBuiltOncePerOwner) {
  TestOwner other;
  other.self_ref.context = context;
  OutlinedBinding::install<RowSourceRc, &OutlinedBinding::int_model_08>(&owner.model, pair());
  // The second pair names the other owner under the same header, so both bindings draw on one pair
  // of counts. The other owner is local and gives its weak count back before TearDown looks.
  OutlinedBinding::install<RowSourceRc, &OutlinedBinding::int_model_08>(&other.model, InstanceWeak::make(&header, &other));
  const RowSourceRc mine = ModelCell::get_model(&owner.model);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine.count_rows(), 7u);
  EXPECT_EQ(mine.box()->strong, 2u) << "the cell's reference and this one";
  i32 row = -1;
  // Rows run from 0 to 6, so 6 is the last that can be read and 7, the count itself, is refused.
  EXPECT_TRUE(mine.read_row(6, &row));
  EXPECT_FALSE(mine.read_row(7, &row));
  EXPECT_EQ(ModelCell::get_model(&owner.model), mine) << "no dependency: never evaluated again";
  EXPECT_FALSE(ModelCell::get_model(&other.model) == mine) << "a second owner gets a model of its own";
  EXPECT_EQ(ModelCell::get_model(&other.model).count_rows(), 7u);
}

TEST_F(OutlinedTest, GoneOwnerOrMissingContextStops) {
  OutlinedBinding::install<bool, &OutlinedBinding::bind_24<TestOwner>>(&owner.condition, pair());
  header.strong = 0;  // the instance is being dropped
  EXPECT_STOP(StopKind::unwrap_none, BoolCell::get_bool(&owner.condition));
  // Back to 1 first, or the gone owner would cause the same unwrap_none and the missing context
  // would go untested.
  header.strong = 1;
  owner.self_ref.context = ContextRef();
  EXPECT_STOP(StopKind::unwrap_none, BoolCell::get_bool(&owner.condition));
  EXPECT_EQ(header.strong, 1u) << "the handle was released while unwinding";
}

TEST_F(OutlinedTest, EmptyImageSizeTestIsFalse) {
  OutlinedBinding::install<bool, &OutlinedBinding::image_pick_01>(&owner.condition, pair());
  EXPECT_FALSE(BoolCell::get_bool(&owner.condition));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// An owner with cells of its own, in record order: P1 text, P2 to P6 bools, P7 integer, P8 a
// record; then the cell the bindings under test bind.
struct CellOwner {
  PropertyCell<CountedText> p1;
  PropertyCell<bool> p2, p3, p4, p5, p6;
  PropertyCell<i32> p7;
  PropertyCell<ThreeStringRecord> p8;
  PropertyCell<bool> out;
  SelfRefBlock self_ref;
};

class OwnerCellsTest : public GlobalsTest {
 protected:
  void SetUp() override {
    GlobalsTest::SetUp();
    owner.self_ref.context = context;
  }
  void TearDown() override {
    owner.~CellOwner();
    new (&owner) CellOwner();
    EXPECT_EQ(header.weak, 1u);
    EXPECT_EQ(header.strong, 1u);
    GlobalsTest::TearDown();
  }
  // The body is a template argument with its cells already chosen as member pointers, so a test
  // can try it on whichever cells of the record it needs.
  template <bool (*Body)(const InstanceWeak*)>
  void bind() {
    OutlinedBinding::install<bool, Body>(&owner.out, InstanceWeak::make(&header, &owner));
  }
  bool out() { return BoolCell::get_bool(&owner.out); }
  // Describes the last evaluation, so after a change out() has to run first.
  u64 reads() { return runtime::dependency_count(owner.out.binding()); }

  InstanceHeader header{nullptr, 1, 1, 24};
  CellOwner owner;
};

TEST_F(OwnerCellsTest, AFalseFirstTestLeavesTheSecondCellUnread) {
  bind<&OutlinedBinding::bind_04<CellOwner, &CellOwner::p2, &CellOwner::p3>>();
  EXPECT_FALSE(out());
  EXPECT_EQ(reads(), 1u);
  BoolCell::set_bool(&owner.p3, true);
  EXPECT_EQ(owner.out.binding()->dirty, 0) << "a change of P1 alone does not make it dirty";
  BoolCell::set_bool(&owner.p2, true);
  EXPECT_TRUE(out());
  EXPECT_EQ(reads(), 2u);
}

TEST_F(OwnerCellsTest, FourStepCombinationStopsAtTheFirstDecidingCell) {
  // P6 false, then P5 false, then P3 false, then not P2 (P2..P6 mapped onto p2..p6)
  bind<&OutlinedBinding::bind_26<CellOwner, &CellOwner::p2, &CellOwner::p3, &CellOwner::p5, &CellOwner::p6>>();
  EXPECT_TRUE(out()) << "everything false: not P2";
  EXPECT_EQ(reads(), 4u);
  BoolCell::set_bool(&owner.p2, true);
  EXPECT_FALSE(out());
  // p6 is the last template argument but the first cell tested, so one read is left of the four,
  // and p2 no longer matters.
  BoolCell::set_bool(&owner.p6, true);
  EXPECT_FALSE(out());
  EXPECT_EQ(reads(), 1u) << "P6 decided after one read";
}

TEST_F(OwnerCellsTest, TextIntegerAndFlagCombination) {
  // P1 not empty, then P5 != 1, then P2, then P3 false, then P4 (mapped p1, p7, p2, p3, p4)
  bind<&OutlinedBinding::array_02<CellOwner, &CellOwner::p1, &CellOwner::p2, &CellOwner::p3, &CellOwner::p4,
                                  &CellOwner::p7>>();
  // With p2 and p4 true before the first read, the empty p1 is the one test left to fail; filling
  // it with "x" turns the result true with no other change.
  BoolCell::set_bool(&owner.p2, true);
  BoolCell::set_bool(&owner.p4, true);
  EXPECT_FALSE(out()) << "P1 empty";
  TextCell::set_string(&owner.p1, strings::from_slice("x"));
  EXPECT_TRUE(out());
  IntCell::set_i32(&owner.p7, 1);
  EXPECT_FALSE(out());
  IntCell::set_i32(&owner.p7, 0);
  BoolCell::set_bool(&owner.p3, true);
  EXPECT_FALSE(out());
}

TEST_F(OwnerCellsTest, RecordNumberEqualsZero) {
  bind<&OutlinedBinding::record_01<CellOwner, &CellOwner::p8>>();
  // -1 stands beside 1 to tell a test for equality from one for "not above zero". The text is the
  // same each time, so the number alone turns the result.
  for (auto [number, want] : {std::pair{0, true}, std::pair{1, false}, std::pair{-1, false}}) {
    ThreeStringRecord r;
    r.number = number;
    r.first = strings::from_slice("row");
    PropertyCell<ThreeStringRecord>::set_three_string_record(&owner.p8, std::move(r));
    EXPECT_EQ(out(), want) << number;
  }
}

TEST_F(OwnerCellsTest, OwnerAndGlobalCellsInOneCombination) {
  bind<&OutlinedBinding::bind_40<CellOwner, &CellOwner::p2>>();  // Global02 23, then P2, then Global02 4
  Global02& g02 = *g().global02;
  EXPECT_FALSE(out());
  EXPECT_EQ(reads(), 1u);
  BoolCell::set_bool(&g02.cell<23>(), true);
  BoolCell::set_bool(&owner.p2, true);
  EXPECT_FALSE(out());
  BoolCell::set_bool(&g02.cell<4>(), true);
  EXPECT_TRUE(out());
  EXPECT_EQ(reads(), 3u);
}

// A popup whose parent pair names the part that showed it.
struct ShowingPart {
  PropertyCell<RowSourceRc> rows;
};
struct PopupOwner {
  PropertyCell<RowSourceRc> rows;
  ParentedSelfRefBlock self_ref;
};

TEST_F(GlobalsTest, ParentsModelIsNoModelOnceTheParentIsGone) {
  // Both headers live outside the inner block, so their weak counts can still be read after the
  // parts and the binding are gone.
  InstanceHeader popup_header{nullptr, 1, 1, 24};
  InstanceHeader parent_header{nullptr, 1, 1, 24};
  {
    ShowingPart parent;
    PopupOwner popup;
    popup.self_ref.context = context;
    popup.self_ref.parent = InstanceWeak::make(&parent_header, &parent);
    const RowSourceRc list = VecRowSource<CountedText>::make({strings::from_slice("a")});
    ModelCell::set_model(&parent.rows, list);
    OutlinedBinding::install<RowSourceRc, &OutlinedBinding::bind_06<PopupOwner, ShowingPart, &ShowingPart::rows>>(
        &popup.rows, InstanceWeak::make(&popup_header, &popup));
    EXPECT_EQ(ModelCell::get_model(&popup.rows), list);
    parent_header.strong = 0;  // the instance holding the part has gone; the popup lives on
    // Setting the strong count dirties nothing, so without this change the popup would hand back
    // its cached list. The parent's storage still exists here, which makes the write possible. A
    // gone parent gives an empty model, where a gone owner stops the evaluation.
    ModelCell::set_model(&parent.rows, RowSourceRc());  // dirties the popup's binding
    EXPECT_FALSE(ModelCell::get_model(&popup.rows)) << "no model, no stop";
    parent_header.strong = 1;
  }
  EXPECT_EQ(popup_header.weak, 1u);
  EXPECT_EQ(parent_header.weak, 1u);
}

}  // namespace
}  // namespace ui
