// The kit's own rules: the failure paths, the part protocol's set-once fields, the create order,
// constant marking, static texts and box items.
#include <functional>
#include <optional>

#include "tests/support/kit_fixture.h"
#include "tests/support/stops.h"

namespace ui::kit_test {
namespace {


CountedArray<f32> array_of(std::initializer_list<f32> values) { return CountedArray<f32>::from_values(values); }

// --- Failure paths, one table ---------------------------------------------------------------------

struct FailureCase {
  const char* name;
  std::function<void(const ContextRef&)> run;
  std::optional<StopKind> stop;  // none: the path answers without a stop
};

void dead_parent(const ContextRef& ctx) {
  InstanceWeak trio;
  {
    InstanceHandle host = TrioHost::make(ctx);
    trio = InstanceWeak::make(host.header(), &host.as<TrioHost>().trio);
  }
  InstanceHandle h = unwrap(IfPart02::create(std::move(trio)));
}

void empty_context(const ContextRef&) { InstanceHandle host = TrioHost::make(ContextRef{}); }

void unknown_dynamic_index(const ContextRef& ctx) {
  InstanceHandle host = TrioHost::make(ctx);
  host.operations()->dynamic_span(host.ref(), 3);  // the host has the trio's three only
}

void reentrant_handler(const ContextRef& ctx) {
  InstanceHandle host = TrioHost::make(ctx);
  ConditionalTrio& trio = host.as<TrioHost>().trio;
  kit::Install in(kit::part_handle(host, &trio));
  in.handler(trio.activated, +[](InstanceHandle self) {
    kit::Install again(self);
    again.handler(self.as<ConditionalTrio>().activated, +[](InstanceHandle) {});
  });
  callbacks::invoke(trio.press_item.clicked);  // the activation reaches `activated`
}

void literal_index_past_end(const ContextRef&) {
  PropertyCell<CountedArray<f32>> cache(array_of({1, 2}));
  kit::cache_at(cache, 2);
}

void held_index_past_end(const ContextRef&) {
  PropertyCell<CountedArray<f32>> cache(array_of({9, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(kit::cache_jump(cache, 0), kit::kCacheFallback);
}

void dead_self_in_query(const ContextRef& ctx) {
  InstanceHandle host = TrioHost::make(ctx);
  IfPair1 detached;  // never created: self reference unset
  IfPair1::init_instance(&detached);
}

class KitFailures : public KitTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(KitFailures, StopWithTheirKindAndLeaveNothingBehind) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(test_support::stop_kind_of([&] { c.run(context); }), c.stop);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, KitFailures,
    ::testing::Values(FailureCase{"dead_parent", &dead_parent, StopKind::unwrap_none},
                      FailureCase{"empty_context", &empty_context, StopKind::unwrap_none},
                      FailureCase{"unknown_dynamic_index", &unknown_dynamic_index, StopKind::with_formatted_message},
                      FailureCase{"reentrant_handler_install", &reentrant_handler, StopKind::with_formatted_message},
                      FailureCase{"literal_cache_index_past_end", &literal_index_past_end, StopKind::index_out_of_bounds},
                      FailureCase{"held_cache_index_past_end_gives_fallback", &held_index_past_end, std::nullopt},
                      FailureCase{"unset_self_reference", &dead_self_in_query, StopKind::unwrap_none}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Part protocol ------------------------------------------------------------------------------------

TEST_F(KitTest, SecondPartInitKeepsFirstSelfAndContextAndTakesNewIndices) {
  InstanceHandle host = TrioHost::make(context);
  TrioHost& h = host.as<TrioHost>();
  const u32 weak_before = host.header()->weak;
  ContextRef other = RootWindowGlobals::init_globals(InstanceWeak{});
  ConditionalTrio::init(kit::part_handle(host, &h.trio), other, 12, 40);
  EXPECT_EQ(h.trio.self_ref.self.data(), &h.trio);
  EXPECT_EQ(h.trio.self_ref.context, context);
  EXPECT_EQ(h.trio.self_ref.own_index, 12u);
  EXPECT_EQ(h.trio.self_ref.first_child, 40u);
  EXPECT_EQ(other.core()->strong, 1) << "the second context is released";
  // The new registrations replaced the old holders one for one: the weak count is unchanged.
  EXPECT_EQ(host.header()->weak, weak_before);
}

TEST_F(KitTest, PartHandleNamesThePartAndCountsTheOwner) {
  InstanceHandle host = TrioHost::make(context);
  const u32 strong = host.header()->strong;
  {
    InstanceHandle part = kit::part_handle(host, &host.as<TrioHost>().trio);
    EXPECT_EQ(part.header(), host.header());
    EXPECT_EQ(part.data(), &host.as<TrioHost>().trio);
    EXPECT_EQ(host.header()->strong, strong + 1);
  }
  EXPECT_EQ(host.header()->strong, strong);
  EXPECT_EQ(kit::part_local_index(99, 99), 1u);
  EXPECT_EQ(kit::part_local_index(105, 99), 7u);
}

// Ten dynamic indices of some other element, ahead of a part's range.
struct TenOtherIndices {
  static constexpr tree::MemberKey key{};
  static constexpr u32 count = 10;
  static WalkResult walk(void*, u32, u8, TreeVisitor) { return 0; }
  static DynamicSpan span(void*, u32 local) { return {local, local}; }
  static void instance(void*, u32, u64, InstanceWeak*) {}
};

TEST_F(KitTest, DispatchRebasesIndicesIntoThePartRange) {
  InstanceHandle host = TrioHost::make(context);
  TrioHost& h = host.as<TrioHost>();
  using Shifted = kit::DynamicNodes<TenOtherIndices, kit::part_range<&TrioHost::trio>>;
  static_assert(Shifted::count == 13 && Shifted::first_of<&TrioHost::trio>() == 10);
  kit::set(h.trio.key_item.has_focus, true);
  EXPECT_EQ(tree::span_of_nodes<Shifted>(&h, 12).end, 1u) << "12 is the trio's local 2: the focus ring";
  EXPECT_EQ(tree::span_of_nodes<Shifted>(&h, 10).end, 0u);
  EXPECT_EQ(tree::span_of_nodes<Shifted>(&h, 9).start, 9u) << "below the range: the other element, not rebased";
  EXPECT_THROW(tree::span_of_nodes<Shifted>(&h, 13), Stop) << "one past the range is not the part's";
}

// --- Create order and marking -------------------------------------------------------------------

TEST_F(KitTest, CreateLinksBlockBeforeRegistrationsAndMarksOnlyUnboundCells) {
  InstanceHandle host = TrioHost::make(context);
  ConditionalTrio& trio = host.as<TrioHost>().trio;
  InstanceHandle ring = unwrap(IfPair1::create(InstanceWeak::make(host.header(), &trio)));
  IfPair1& r = ring.as<IfPair1>();
  EXPECT_TRUE(tree::is_set(r.self_ref));
  EXPECT_EQ(r.self_ref.context, context);
  EXPECT_EQ(r.self_ref.own_index, 0u);
  EXPECT_EQ(r.self_ref.first_child, 1u);
  EXPECT_EQ(r.self_ref.parent.data(), &trio);
  EXPECT_TRUE(runtime::is_marked_constant(&r.frame.outer_ring_item.border_radius.handle_word));
  EXPECT_TRUE(runtime::is_marked_constant(&r.frame.outer_ring_item.background.handle_word));
  EXPECT_FALSE(runtime::is_marked_constant(&r.frame.ring_width.handle_word));
  EXPECT_NE(r.frame.ring_width.binding(), nullptr);
  EXPECT_EQ(ring.header()->strong, 1u) << "the create's extra handles are released";
}

TEST_F(KitTest, StaticTextsAndEmptySlotsCostNothing) {
  InstanceHandle host = TrioHost::make(context);
  ConditionalTrio& trio = host.as<TrioHost>().trio;
  const memory::CounterScope scope;
  const CountedText t = kit::static_text<"false">();
  EXPECT_EQ(t.view(), "false");
  kit::BoxItems<2, 2> items;
  items.add_slot<IfPart02>(trio.icon_slot, 0);
  EXPECT_EQ(items.size(), 0u);
  ASSERT_EQ(items.ranges().size(), 2u);
  EXPECT_EQ(items.ranges()[1], 0u);
  EXPECT_EQ(scope.allocations_made(), 0u);
}

}  // namespace
}  // namespace ui::kit_test

namespace ui::kit_test {
namespace {

// One counted allocation for the record, then one block per holder that the trio's registrations
// install, and nothing else: sets, marks and links to the window allocate nothing.
TEST_F(KitTest, CreatingATrioAllocatesTheRecordAndOneBlockPerHolder) {
  constexpr u64 kRecord = 1;
  constexpr u64 kConditions = 3;      // table-form holders
  constexpr u64 kTwoWayLink = 3;      // the shared cell and one box per linked cell
  constexpr u64 kClosureBindings = 13;  // focused ... text_paint (11), the outline, enabled = true
  constexpr u64 kAnimatedFill = 2;    // the animated holder and its target's box
  constexpr u64 kHandlers = 3;        // activate, press, key
  const memory::CounterScope scope;
  InstanceHandle host = TrioHost::make(context);
  EXPECT_EQ(scope.allocations_made(), kRecord + kConditions + kTwoWayLink + kClosureBindings + kAnimatedFill + kHandlers);
  host.reset();
  EXPECT_EQ(scope.delta_allocations(), 0);
}

}  // namespace
}  // namespace ui::kit_test

namespace ui::kit_test {
namespace {

// Registrations after a part's init decide: an owner's constant replaces the part's binding of an
// input, and the part's own set value is replaced by the owner's binding.
TEST_F(KitTest, OwnerRegistrationsAfterThePartsInitTakeOver) {
  InstanceHandle host = TrioHost::make(context);
  ConditionalTrio& trio = host.as<TrioHost>().trio;
  EXPECT_EQ(trio.row_width.get(), 160.0f) << "the part's binding follows width";
  kit::set(trio.row_width, 100.0f);  // a constant over the part's binding
  EXPECT_EQ(trio.row_width.binding(), nullptr);
  trio.width.set(220.0f);
  EXPECT_EQ(trio.row_width.get(), 100.0f);
  // aux_length got 0 from the part's init; a binding installed afterwards replaces the value.
  kit::Install(kit::part_handle(host, &trio)).bind(trio.aux_length, +[](InstanceHandle self) {
    return self.as<ConditionalTrio>().width.get() / 2;
  });
  EXPECT_EQ(trio.aux_length.get(), 110.0f);
}

// The three forms of layout_constraints: from cells (the host), measured and constant.
TEST_F(KitTest, LayoutConstraintFormsAnswerFromTheirSources) {
  InstanceHandle host = TrioHost::make(context);
  ConditionalTrio& trio = host.as<TrioHost>().trio;
  LayoutConstraints c{};
  host.operations()->layout_constraints(&c, host.ref(), 1);
  EXPECT_EQ(c, trio.layout_v.get());
  trio.text.set(strings::from_slice("measured"));
  ConditionalTrio::dynamic_span(trio, 1);
  const InstanceHandle label = conditional::get_instance(&trio.label_slot, 0);
  ASSERT_TRUE(label);
  label.operations()->layout_constraints(&c, label.ref(), 0);
  EXPECT_GT(c.preferred, 0.0f) << "the text is measured";
  EXPECT_EQ(c, kit::measure_text(label.as<IfPart03>().label, 0));
  label.as<IfPart03>().self_ref.context.reset();
  EXPECT_THROW(label.operations()->layout_constraints(&c, label.ref(), 0), Stop) << "no context";
  label.as<IfPart03>().self_ref.context = context;
}

}  // namespace
}  // namespace ui::kit_test

namespace ui::kit_test {
namespace {

// Two embeddings of the trio side by side: dynamic indices 0-2 are the first's, 3-5 the second's.
struct TwoTrios {
  EmptyItemRecord root;
  ConditionalTrio first;
  ConditionalTrio second;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&TwoTrios::root, &TwoTrios::first, &TwoTrios::second, &TwoTrios::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&TwoTrios::first>, kit::part_range<&TwoTrios::second>>;
  static constexpr auto item_tree() {
    return kit::item<&TwoTrios::root>(kEmptyItemKind, kit::part<&TwoTrios::first>(), kit::part<&TwoTrios::second>());
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  TwoTrios() = default;
  TwoTrios(TwoTrios&&) = default;
  ~TwoTrios() { kit::release_fields(*this); }

  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(TwoTrios{}, &tree::ops_of<TwoTrios>, context, [](InstanceHandle& h) {
      TwoTrios& r = h.as<TwoTrios>();
      kit::init_embedded<&TwoTrios::first>(h, r);
      kit::init_embedded<&TwoTrios::second>(h, r);
    });
  }
};

TEST_F(KitTest, TwoEmbeddingsKeepSeparateSlotsAndParents) {
  InstanceHandle host = TwoTrios::make(context);
  TwoTrios& r = host.as<TwoTrios>();
  r.first.text.set(strings::from_slice("first"));
  const ComponentOps& ops = *host.operations();
  EXPECT_EQ(ops.dynamic_span(host.ref(), 1).end, 1u);
  EXPECT_EQ(ops.dynamic_span(host.ref(), 4).end, 0u);
  InstanceWeak out;
  ops.dynamic_instance(host.ref(), 4, 0, &out);
  EXPECT_TRUE(out.is_null());
  ops.dynamic_instance(host.ref(), 1, 0, &out);
  ASSERT_FALSE(out.is_null());
  const InstanceHandle label = out.upgrade();
  EXPECT_EQ(label.as<IfPart03>().self_ref.parent.data(), &r.first);
  ItemWeak link;
  label.operations()->parent_link(label.ref(), &link);
  EXPECT_EQ(link.index, 3u + 6u) << "the first embedding's first child + 6";
  EXPECT_EQ(label.as<IfPart03>().label.text.get().view(), "first");
  EXPECT_THROW(ops.dynamic_span(host.ref(), 6), Stop);
}

}  // namespace
}  // namespace ui::kit_test

namespace ui::kit_test {
namespace {

// A record from four cells merged over another: each cell lands in its own field (the cells
// differ, so a swap shows), and the record under it limits it by the merge's rules.
struct MergedOverCase {
  const char* name;
  LayoutConstraints under;
  f32 max, min, preferred, stretch;
  LayoutConstraints want;
};
class MergedOver : public ::testing::TestWithParam<MergedOverCase> {};

TEST_P(MergedOver, PutsEachCellInItsFieldOverTheRecordUnder) {
  const MergedOverCase& c = GetParam();
  PropertyCell<f32> max, min, preferred, stretch;
  kit::set(max, c.max);
  kit::set(min, c.min);
  kit::set(preferred, c.preferred);
  kit::set(stretch, c.stretch);
  EXPECT_EQ(kit::merged_over(c.under, max, min, preferred, stretch), c.want);
}
INSTANTIATE_TEST_SUITE_P(
    Kit, MergedOver,
    ::testing::Values(
        MergedOverCase{"neutral_under_keeps_the_cells", LayoutConstraints::DEFAULT, 50, 10, 20, 0.5f,
                       {50, 100, 10, 0, 20, 0.5f}},
        MergedOverCase{"tighter_under_limits_max_and_min", {30, 100, 15, 0, 0, 1}, 50, 10, 20, 1, {30, 100, 15, 0, 20, 1}},
        MergedOverCase{"preferred_clamped_into_the_merged_range", {30, 100, 0, 0, 0, 1}, 50, 10, 40, 1,
                       {30, 100, 10, 0, 30, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::kit_test
