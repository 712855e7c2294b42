/*
 * Exercises two-way pairing, in which linked cells each carry a two-way binding to one counted
 * shared cell that holds the common value. A read of a linked cell depends on the shared cell, and
 * a write is forwarded to it, so every member sees the change. The tests build links from plain,
 * bound and already linked cells, then check which value wins, who is marked dirty and how many
 * strong counts the shared box has. Most use the Pair component, whose cells start unlinked in
 * each test.
 */
#include <new>
#include <utility>
#include <vector>

#include "fixture.h"

namespace ui {
namespace {

using testing_support::LeakChecked;
using testing_support::make_component;

// Gives null for a cell that has no link, which the table test below relies on for its unlinked
// case.
SharedCellBox<i32>* shared_of(PropertyCell<i32>& c) { return properties::linked_box(&c); }

struct Pair {
  PropertyCell<i32> a;
  PropertyCell<i32> b;
  PropertyCell<i32> x;
  PropertyCell<i32> y;
  PropertyCell<i32> source;
  PropertyCell<i32> reader;  // reads a
};
i32 ten_times_source(InstanceHandle self) { return PropertyCell<i32>::get_i32(&self.as<Pair>().source) * 10; }
i32 read_a(InstanceHandle self) { return PropertyCell<i32>::get_i32(&self.as<Pair>().a); }

class TwoWay : public LeakChecked {
 protected:
  void SetUp() override {
    h_ = make_component<Pair>();
    p_ = &h_.as<Pair>();
  }
  void TearDown() override {
    // The raw pointer goes before the handle that keeps its target alive, and the handle before
    // the base class runs its teardown.
    p_ = nullptr;
    h_.reset();
    LeakChecked::TearDown();
  }
  i32 get(PropertyCell<i32>& c) { return PropertyCell<i32>::get_i32(&c); }
  void set(PropertyCell<i32>& c, i32 v) { PropertyCell<i32>::set_i32(&c, v); }

  InstanceHandle h_;
  Pair* p_ = nullptr;
};

TEST_F(TwoWay, FreshLinkTakesBsValueAndWritesGoBothWays) {
  set(p_->a, 1);
  set(p_->b, 2);
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->b);
  ASSERT_NE(shared_of(p_->a), nullptr);
  EXPECT_EQ(shared_of(p_->a), shared_of(p_->b));
  // Each linked cell holds one strong count, so a and b make two; a third member raises it to
  // three.
  EXPECT_EQ(shared_of(p_->a)->strong, 2u);
  EXPECT_EQ(shared_of(p_->a)->weak, 1u);
  EXPECT_EQ(p_->a.binding()->two_way, 1);
  // The second argument supplies the value of a fresh link: a held 1 and b held 2, so both now
  // show 2.
  EXPECT_EQ(get(p_->a), 2);
  EXPECT_EQ(get(p_->b), 2);
  set(p_->a, 5);
  EXPECT_EQ(get(p_->b), 5);
  set(p_->b, 7);
  EXPECT_EQ(get(p_->a), 7);
  EXPECT_NE(p_->a.binding(), nullptr) << "writes never remove a two-way binding";
}

TEST_F(TwoWay, EachLinkedCellDependsOnTheSharedCellOnly) {
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->b);
  (void)get(p_->a);
  (void)get(p_->b);
  EXPECT_EQ(runtime::dependency_count(p_->a.binding()), 1u);
  // Both reads register with the shared cell. Neither cell reads its partner, so b itself has no
  // dependents.
  EXPECT_EQ(runtime::dependent_count(&shared_of(p_->a)->cell.handle_word), 2u);
  EXPECT_EQ(runtime::dependent_count(&p_->b.handle_word), 0u);
}

TEST_F(TwoWay, OrdinaryBindingOfBMovesIntoTheSharedCell) {
  install_closure_binding<i32>(&p_->b, h_.downgrade(), &ten_times_source);
  // The pointer is taken before pairing because afterwards b.binding() is the two-way box, while
  // the closure's box sits in the shared cell.
  BindingBox* moved = p_->b.binding();
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->b);
  EXPECT_EQ(shared_of(p_->b)->cell.binding(), moved);
  set(p_->source, 3);
  // Writing 3 to source reaches a through the moved binding: 3 * 10 = 30, although the closure was
  // installed on b.
  EXPECT_EQ(get(p_->a), 30);
  EXPECT_EQ(get(p_->b), 30);
  set(p_->source, 4);
  EXPECT_EQ(get(p_->a), 40);
}

// Readers of a bound cell that becomes the second cell of a new link read that cell, so they
// must stay its dependents after its binding moved into the shared cell, and hear of whatever
// happens to it later.
struct Readers {
  PropertyCell<i32> c0;
  PropertyCell<i32> c1;  // c0 + 0, then the second cell of a link with c3
  PropertyCell<i32> c2;  // c1 + 1
  PropertyCell<i32> c3;
};
i32 c0_plus_0(InstanceHandle self) { return PropertyCell<i32>::get_i32(&self.as<Readers>().c0); }
i32 c1_plus_1(InstanceHandle self) { return PropertyCell<i32>::get_i32(&self.as<Readers>().c1) + 1; }

TEST_F(TwoWay, ReadersOfAPairedBoundCellStayWithIt) {
  struct Case {
    const char* name;
    void (*then)(Readers&);  // what happens to c1 after the pairing; c1 ends up holding 5
  };
  const Case cases[] = {
      {"c1_dropped_and_rebuilt_unbound",
       [](Readers& r) {
         // Destroying and rebuilding in place keeps the address that c1_plus_1 reads. The
         // destructor has to leave c2 dirty, or c2 would go on showing its cached 2.
         r.c1.~PropertyCell<i32>();
         new (&r.c1) PropertyCell<i32>(5);
       }},
      {"c1_link_removed_then_written",
       [](Readers& r) {
         // With the binding removed, the write lands in c1 itself and not in the shared cell.
         runtime::remove_binding(&r.c1.handle_word);
         PropertyCell<i32>::set_i32(&r.c1, 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstanceHandle h = make_component<Readers>();
    Readers& r = h.as<Readers>();
    PropertyCell<i32>::set_i32(&r.c0, 1);
    install_closure_binding<i32>(&r.c1, h.downgrade(), &c0_plus_0);
    install_closure_binding<i32>(&r.c2, h.downgrade(), &c1_plus_1);
    // This read evaluates the chain, 1 in c0, 1 in c1, 2 in c2, and thereby registers c2 as a
    // dependent of c1. Without it there would be no reader for the pairing to keep.
    ASSERT_EQ(get(r.c2), 2);
    PropertyCell<i32>::pair_two_way_i32(&r.c3, &r.c1);
    EXPECT_EQ(runtime::dependent_count(&r.c1.handle_word), 1u) << "c2 still hangs on c1";
    // Neither c1 nor c3 has been read since the pairing, so nothing has registered with the shared
    // cell yet.
    EXPECT_EQ(runtime::dependent_count(&properties::linked_box(&r.c1)->cell.handle_word), 0u);
    EXPECT_EQ(r.c2.binding()->dirty, 1) << "installing c1's two-way box marks its readers";
    EXPECT_EQ(get(r.c2), 2);
    EXPECT_EQ(get(r.c3), 1);
    c.then(r);
    // Both cases leave 5 in c1, so a reader that heard of the change computes 5 + 1 = 6.
    EXPECT_EQ(get(r.c2), 6);
  }
}

TEST_F(TwoWay, ThirdCellJoiningBsLinkKeepsTheValue) {
  set(p_->b, 2);
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->b);
  set(p_->x, 9);
  // Here the second cell already has a link, so x joins it and its own 9 gives way to the link's
  // 2.
  PropertyCell<i32>::pair_two_way_i32(&p_->x, &p_->b);
  EXPECT_EQ(shared_of(p_->x), shared_of(p_->a));
  EXPECT_EQ(shared_of(p_->a)->strong, 3u);
  EXPECT_EQ(get(p_->x), 2);
  EXPECT_EQ(get(p_->a), 2);
  set(p_->x, 11);
  EXPECT_EQ(get(p_->a), 11);
  EXPECT_EQ(get(p_->b), 11);
}

TEST_F(TwoWay, UnlinkedBJoiningAsLinkGivesTheWholeLinkItsValueAndNotifies) {
  set(p_->b, 2);
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->b);
  install_closure_binding<i32>(&p_->reader, h_.downgrade(), &read_a);
  // Besides checking the value, the read clears the reader's dirty mark and links it to a, so the
  // mark tested below can only come from the second pairing.
  EXPECT_EQ(get(p_->reader), 2);
  set(p_->x, 8);
  // The first cell has a link and the second has none: x enters a's link but brings its value
  // along, so 8 replaces 2 for a, b and the reader.
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->x);
  EXPECT_EQ(shared_of(p_->x), shared_of(p_->a));
  EXPECT_EQ(p_->reader.binding()->dirty, 1) << "a's reader learns of the new value through the shared cell";
  EXPECT_EQ(get(p_->reader), 8);
  EXPECT_EQ(get(p_->b), 8);
}

TEST_F(TwoWay, WritingTheSharedValueAgainNotifiesNobody) {
  set(p_->b, 2);
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->b);
  // The reads that follow evaluate the reader, a and b once, which leaves them without dirty
  // marks. The later write of an equal 2 must not set one.
  install_closure_binding<i32>(&p_->reader, h_.downgrade(), &read_a);
  (void)get(p_->reader);
  (void)get(p_->b);
  set(p_->b, 2);
  EXPECT_EQ(p_->reader.binding()->dirty, 0);
  EXPECT_EQ(p_->a.binding()->dirty, 0);
}

TEST_F(TwoWay, NewBindingOnALinkedCellServesTheWholeLink) {
  PropertyCell<i32>::pair_two_way_i32(&p_->a, &p_->b);
  BindingBox* link_box = p_->a.binding();
  // The closure goes into the shared cell and not onto a, which is why b also gives 6 * 10 = 60.
  install_closure_binding<i32>(&p_->a, h_.downgrade(), &ten_times_source);
  EXPECT_EQ(p_->a.binding(), link_box) << "the two-way box stays";
  set(p_->source, 6);
  EXPECT_EQ(get(p_->a), 60);
  EXPECT_EQ(get(p_->b), 60);
}

// Pairing two cells that already show one value (the same link, directly or through links that
// were merged, or one cell with itself) must leave everything as it is: handing the new box to
// the shared cell would make that cell's binding read the shared cell itself.
TEST_F(TwoWay, PairingCellsThatAlreadyShowOneValueChangesNothing) {
  using Member = PropertyCell<i32> Pair::*;
  struct Case {
    const char* name;
    std::vector<std::pair<Member, Member>> earlier;  // pairings made first, in order
    std::pair<Member, Member> again;                 // the pairing under test
    std::vector<Member> group;                       // the cells that show one value
  };
  const Case cases[] = {
      {"same_link_same_order", {{&Pair::a, &Pair::b}}, {&Pair::a, &Pair::b}, {&Pair::a, &Pair::b}},
      {"same_link_reversed", {{&Pair::a, &Pair::b}}, {&Pair::b, &Pair::a}, {&Pair::a, &Pair::b}},
      {"through_a_joined_cell",
       {{&Pair::a, &Pair::b}, {&Pair::x, &Pair::b}},
       {&Pair::a, &Pair::x},
       {&Pair::a, &Pair::b, &Pair::x}},
      {"through_merged_links",
       {{&Pair::a, &Pair::b}, {&Pair::x, &Pair::y}, {&Pair::a, &Pair::x}},
       {&Pair::y, &Pair::b},
       {&Pair::a, &Pair::b, &Pair::x, &Pair::y}},
      {"merged_links_other_way",
       {{&Pair::a, &Pair::b}, {&Pair::x, &Pair::y}, {&Pair::a, &Pair::x}},
       {&Pair::b, &Pair::y},
       {&Pair::a, &Pair::b, &Pair::x, &Pair::y}},
      {"linked_cell_with_itself", {{&Pair::a, &Pair::b}}, {&Pair::a, &Pair::a}, {&Pair::a, &Pair::b}},
      {"unlinked_cell_with_itself", {}, {&Pair::a, &Pair::a}, {&Pair::a}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstanceHandle h = make_component<Pair>();
    Pair& p = h.as<Pair>();
    // Every setup write uses a new number, so members of a group would differ if a pairing failed
    // to join them. The largest case makes three pairings and reaches 6.
    i32 next = 1;
    for (const auto& [first, second] : c.earlier) {
      set(p.*first, next++);
      set(p.*second, next++);
      PropertyCell<i32>::pair_two_way_i32(&(p.*first), &(p.*second));
    }
    // The value is recorded before the repeated pairing and compared afterwards, so the table
    // needs no expected value for each case.
    const i32 shown = get(p.*c.group.front());
    // The boxes are kept as raw pointers because a counted reference would change the strong
    // counts being compared. Members of one link add the same box more than once, which does no
    // harm.
    std::vector<std::pair<SharedCellBox<i32>*, u64>> counts;
    for (Member m : c.group) {
      if (SharedCellBox<i32>* s = shared_of(p.*m)) counts.emplace_back(s, s->strong);
    }
    ASSERT_NO_THROW(PropertyCell<i32>::pair_two_way_i32(&(p.*c.again.first), &(p.*c.again.second)));
    for (const auto& [shared, strong] : counts) EXPECT_EQ(shared->strong, strong) << "no box was added";
    for (Member m : c.group) EXPECT_EQ(get(p.*m), shown);
    set(p.*c.group.front(), 42);
    // The front and back members are each written once, to show that writes still travel both
    // ways. 42 and 43 lie above anything the setup stored.
    for (Member m : c.group) EXPECT_EQ(get(p.*m), 42);
    set(p.*c.group.back(), 43);
    for (Member m : c.group) EXPECT_EQ(get(p.*m), 43);
  }
}

TEST_F(TwoWay, LastLinkedCellToGoFreesTheSharedBox) {
  memory::CounterScope scope;
  {
    auto c = std::make_unique<PropertyCell<bool>>(true);
    auto d = std::make_unique<PropertyCell<bool>>(false);
    PropertyCell<bool>::pair_two_way_bool(c.get(), d.get());
    EXPECT_FALSE(PropertyCell<bool>::get_bool(c.get()));
    SharedCellBox<bool>* shared = properties::linked_box(c.get());
    // Dropping c releases its strong count only; d keeps the box alive, so reading shared->strong
    // afterwards is valid. When d goes at the end of the block the box must be freed, or the
    // allocation delta would not be 0.
    c.reset();
    EXPECT_EQ(shared->strong, 1u);
    PropertyCell<bool>::set_bool(d.get(), true);
    EXPECT_TRUE(PropertyCell<bool>::get_bool(d.get()));
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST_F(TwoWay, ImageLinkClonesAndForwardsWithTheImageSetter) {
  const u8 red[3] = {255, 0, 0};
  const u8 blue[3] = {0, 0, 255};
  PropertyCell<Image> a, b;
  PropertyCell<Image>::set_image(&b, Image::copy_pixels(1, 1, PixelFormat::rgb8, red));
  PropertyCell<Image>::pair_two_way_image(&a, &b);
  Image shown = PropertyCell<Image>::read_image_inline(&a);
  EXPECT_EQ(shown.pixel_header(), b.value.pixel_header()) << "a clone shares the pixels";
  PropertyCell<Image>::set_image(&a, Image::copy_pixels(1, 1, PixelFormat::rgb8, blue));
  // Byte 2 of an rgb8 pixel is its blue channel: 255 in the blue image written through a, but 0 in
  // the red one that b started with.
  EXPECT_EQ(PropertyCell<Image>::read_image_inline(&b).pixel_bytes()[2], 255);
}

}  // namespace
}  // namespace ui
