/*
 * Checks what a cell yields under three forms of binding, and who owns the memory behind each. The
 * direct form calls a closure on a component and stores a default once the component is gone, or
 * stops if that variant was chosen; the table form hands a weak reference to a body that upgrades
 * it itself; the global form does the direct form's work over a shared record. Most tests follow
 * one path: install, read, release the owner, mark the box dirty by hand, then read again. Weak
 * and strong counts are checked along the way, since a box must keep the allocation but never the
 * record alive.
 */
#include <string>

#include "fixture.h"
#include "platform/text/strings.h"
#include "runtime/properties/global_binding.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

using testing_support::LeakChecked;
using testing_support::make_component;

// ---- Direct form: what each value layout yields when the component is gone ----

struct Holder {
  int calls = 0;
};

// Each specialization must differ from the default that is_default recognises, because that
// difference is how the typed test tells a live evaluation from a gone component. The primary
// template has no body, so a layout added to the type list without a specialization does not
// build.
template <class T>
T make_value();
template <> i32 make_value<i32>() { return 7; }
template <> bool make_value<bool>() { return true; }
template <> f32 make_value<f32>() { return 2.5f; }
template <> F32Pair make_value<F32Pair>() { return {1, 2}; }
template <> F32x4 make_value<F32x4>() { return {1, 2, 3, 4}; }
template <> DateTriple make_value<DateTriple>() { return {1, 1, 2024}; }
template <> LayoutConstraints make_value<LayoutConstraints>() { return {10, 50, 1, 2, 3, 4}; }
template <> Color make_value<Color>() { return Color::from_argb(0xFF112233); }
// The stop array makes this value own counted memory, so replacing it with the default also
// exercises its release.
template <> Paint make_value<Paint>() {
  return Paint::gradient(PaintKind::linear, CountedArray<GradientStop>::from_values({{Color::from_argb(0xFF000000), 0.5f}}));
}
template <> CountedText make_value<CountedText>() { return strings::from_slice("value"); }
template <> CountedArray<u16> make_value<CountedArray<u16>>() { return CountedArray<u16>::from_values({1, 2}); }
template <> StringWithTwoScalars make_value<StringWithTwoScalars>() { return {strings::from_slice("s"), {}, 1, 2}; }
template <> ThreeStringRecord make_value<ThreeStringRecord>() {
  return {strings::from_slice("a"), strings::from_slice("b"), strings::from_slice("c"), 1, true};
}
template <> Image make_value<Image>() {
  const u8 px[3] = {1, 2, 3};
  return Image::copy_pixels(1, 1, PixelFormat::rgb8, px);
}
template <> TaggedArrayValue make_value<TaggedArrayValue>() {
  return TaggedArrayValue::of_pair(CountedArray<u32>::from_values({1}), CountedArray<u64>::from_values({2}));
}

// Text and u16 arrays are compared by header address, not by content: the default has to be the
// one shared empty header, and a freshly allocated empty value would not pass. Layouts without a
// branch of their own are compared with a value-initialised T.
template <class T>
bool is_default(const T& v) {
  if constexpr (std::is_same_v<T, F32Pair>) {
    return v.first == 0 && v.second == 0;
  } else if constexpr (std::is_same_v<T, CountedArray<u16>>) {
    return v.header() == &counted::g_shared_empty;
  } else if constexpr (std::is_same_v<T, CountedText>) {
    return v.header() == &counted::g_shared_empty;
  } else if constexpr (std::is_same_v<T, TaggedArrayValue>) {
    return v.tag() == TaggedArrayValue::Tag::none;
  } else if constexpr (std::is_same_v<T, Image>) {
    return v.is_none();
  } else if constexpr (std::is_same_v<T, Paint>) {
    return v.is_solid() && v.color().to_word() == 0;
  } else {
    return v == T{};
  }
}

template <class T>
struct Typed {
  PropertyCell<T> cell;
  int calls = 0;
};
template <class T>
T produce(InstanceHandle self) {
  ++self.as<Typed<T>>().calls;
  return make_value<T>();
}

template <class T>
class DirectForm : public LeakChecked {};
using ValueLayouts = ::testing::Types<i32, bool, f32, F32Pair, F32x4, DateTriple, LayoutConstraints, Color, Paint,
                                      CountedText, CountedArray<u16>, StringWithTwoScalars, ThreeStringRecord, Image,
                                      TaggedArrayValue>;
TYPED_TEST_SUITE(DirectForm, ValueLayouts);

TYPED_TEST(DirectForm, AliveComponentYieldsTheClosureValueGoneYieldsTheDefault) {
  using T = TypeParam;
  InstanceHandle owner = make_component<Typed<T>>();
  auto& rec = owner.as<Typed<T>>();
  // The cell lives outside the component so it can be read after the component is gone.
  auto cell = std::make_unique<PropertyCell<T>>();
  install_closure_binding<T>(cell.get(), owner.downgrade(), &produce<T>);
  // One count stands for the strong handle and one for the box, hence two.
  EXPECT_EQ(owner.header()->weak, 2u) << "the box holds one weak count";
  T first = cell->get();
  EXPECT_FALSE(is_default(first));
  // Last use of rec, which refers into the record that the reset below destroys.
  EXPECT_EQ(rec.calls, 1);
  owner.reset();  // the record is dropped; the box's weak count keeps the allocation
  // The first read left the box clean, and a clean box is not evaluated again, so it is marked by
  // hand.
  cell->binding()->dirty = 1;
  T after = cell->get();
  EXPECT_TRUE(is_default(after)) << "the old value was released and the default stored";
  cell.reset();  // drops the box, its weak count frees the allocation
}

TEST(DirectFormDefaults, TextDefaultsOfGoneComponentsShareOneStaticHeader) {
  memory::CounterScope scope;
  {
    PropertyCell<CountedText> a, b;
    // An empty weak reference has no component to upgrade to, so produce is not called and the
    // default is stored.
    install_closure_binding<CountedText>(&a, InstanceWeak(), &produce<CountedText>);
    install_closure_binding<CountedText>(&b, InstanceWeak(), &produce<CountedText>);
    EXPECT_EQ(a.get().header(), b.get().header());
    EXPECT_LT(a.value.header()->count, 1) << "static: never counted";
  }
  // Checked after the inner scope has closed, when both cells and their boxes are gone.
  EXPECT_EQ(scope.delta_allocations(), 0);
}

TEST(DirectFormDefaults, PanicVariantsStopWhenTheComponentIsGone) {
  memory::CounterScope scope;
  {
    PropertyCell<f32> f;
    PropertyCell<i32> i;
    install_closure_binding<f32, WhenGone::stop>(&f, InstanceWeak(), &produce<f32>);
    install_closure_binding<i32, WhenGone::stop>(&i, InstanceWeak(), &produce<i32>);
    // A stop during evaluation must leave the box in the cell's ownership. The allocation check at
    // the end would catch a box lost while unwinding.
    EXPECT_STOP(StopKind::unwrap_none, (void)f.get());
    EXPECT_THROW((void)i.get(), Stop);
    PropertyCell<f32> g;
    install_closure_binding<f32>(&g, InstanceWeak(), &produce<f32>);
    EXPECT_EQ(g.get(), 0.0f) << "the default variant yields 0.0";
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

i32 must_not_run(InstanceHandle) { panic::unwrap_none("evaluated"); }

TEST(DirectFormLifecycle, InstalledButNeverReadIsNeverEvaluatedAndDropsCleanly) {
  memory::CounterScope scope;
  {
    InstanceHandle owner = make_component<Typed<i32>>();
    {
      PropertyCell<i32> cell(5);
      install_closure_binding<i32>(&cell, owner.downgrade(), &must_not_run);
      EXPECT_EQ(owner.header()->weak, 2u);
      // No evaluation has taken place, so no read has been recorded as a dependency.
      EXPECT_EQ(cell.binding()->dependencies, nullptr);
      PropertyCell<i32>::set_i32(&cell, 6);  // the write removes it without evaluating
      EXPECT_EQ(cell.binding(), nullptr);
      EXPECT_EQ(owner.header()->weak, 1u) << "the payload's weak count went with the box";
      // Installed a second time to cover the other way out: the first box was removed by a write,
      // this one goes with the cell's destructor.
      install_closure_binding<i32>(&cell, owner.downgrade(), &must_not_run);
    }  // dropped with the cell, still unevaluated
    EXPECT_EQ(owner.header()->weak, 1u);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// ---- Table form ----

struct Outlined {
  PropertyCell<bool> flag;
  PropertyCell<RowSourceRc> model;
  PropertyCell<bool> source;
  int body_calls = 0;
};

// The table form passes the weak reference on as it is, so the body does its own upgrade. A gone
// component stops here instead of giving a default. The strong handle lasts until the return,
// which keeps the record in place during the read.
bool body_flag(const InstanceWeak* component) {
  InstanceHandle self = component->upgrade_or_stop();
  auto& r = self.as<Outlined>();
  ++r.body_calls;
  return !PropertyCell<bool>::get_bool(&r.source);
}

class TableForm : public LeakChecked {};

TEST_F(TableForm, SeparateBodyIsCalledWithTheWeakReferenceAndTracksItsReads) {
  InstanceHandle h = make_component<Outlined>();
  auto& r = h.as<Outlined>();
  install_table_binding(&r.flag, h.downgrade(), &ClosureBindingBox::kBodyOps<bool, &body_flag>);
  EXPECT_TRUE(PropertyCell<bool>::get_bool(&r.flag));
  // The first evaluation read source, so this write marks flag dirty and the next read runs the
  // body a second time.
  PropertyCell<bool>::set_bool(&r.source, true);
  EXPECT_FALSE(PropertyCell<bool>::get_bool(&r.flag));
  EXPECT_EQ(r.body_calls, 2);
}

TEST_F(TableForm, ConstantFalseStillUpgradesAndStopsWhenGone) {
  InstanceHandle h = make_component<Outlined>();
  // Starts as true, so the false read below can only come from an evaluation.
  auto cell = std::make_unique<PropertyCell<bool>>(true);
  install_table_binding(cell.get(), h.downgrade(), &ClosureBindingBox::kConstantFalseOps<3>);
  EXPECT_FALSE(cell->get());
  EXPECT_EQ(h.header()->strong, 1u) << "the strong handle was released at once";
  h.reset();
  cell->binding()->dirty = 1;
  EXPECT_THROW((void)cell->get(), Stop);
  cell.reset();
}

// ---- Global bindings ----

struct Globals {
  PropertyCell<i32> base;
  PropertyCell<i32> derived;
};

// The strong reference is taken by value and ends with the call, so the strong count is back at 1
// after a read. With base at 4 the result is 5, distinct from the default 0 of a gone record.
i32 derive(GlobalRef<Globals> self) { return PropertyCell<i32>::get_i32(&self->base) + 1; }

class GlobalForm : public LeakChecked {};

TEST_F(GlobalForm, EvaluatesOverTheRecordAndYieldsTheDefaultOnceItIsGone) {
  GlobalRef<Globals> g = GlobalRef<Globals>::make(Globals{});
  auto cell = std::make_unique<PropertyCell<i32>>();
  // This box lives inside the record it refers to. Its weak count does not keep the record alive,
  // so g.reset() can still drop it.
  install_global_binding<i32>(&g->derived, g.downgrade(), &derive);
  install_global_binding<i32>(cell.get(), g.downgrade(), &derive);
  EXPECT_EQ(g.allocation()->counts.weak, 3u);
  PropertyCell<i32>::set_i32(&g->base, 4);
  EXPECT_EQ(PropertyCell<i32>::get_i32(&g->derived), 5);
  EXPECT_EQ(cell->get(), 5);
  EXPECT_EQ(g.allocation()->counts.strong, 1u) << "the closure released its strong count";
  // Taken before the reset, which empties g. The pointer stays valid afterwards because the outer
  // cell's box still holds a weak count.
  GlobalAllocation<Globals>* a = g.allocation();
  g.reset();  // the record is dropped (its cells with it); the outer box's weak count remains
  // Of the three counts, one ended with the last strong reference and one with the derived cell's
  // box inside the record, leaving the outer box's.
  EXPECT_EQ(a->counts.weak, 1u);
  cell->binding()->dirty = 1;
  EXPECT_EQ(cell->get(), 0);
  cell.reset();  // the last weak count frees the allocation
}

TEST_F(GlobalForm, DanglingReferenceEvaluatesAsGone) {
  // Starts at 9 so that the stored default is visible as a change.
  PropertyCell<i32> c(9);
  install_global_binding<i32>(&c, GlobalWeak<Globals>(), &derive);
  EXPECT_EQ(c.get(), 0);
}

// Pins the box sizes, so a change to the holder's layout fails the build.
static_assert(sizeof(GlobalBindingBox::Holder<i32, Globals>) == 48);
static_assert(sizeof(ClosureBindingBox::Direct<StringImageRecord>) == 56);

}  // namespace
}  // namespace ui
