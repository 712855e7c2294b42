// Panel two's conditional parts, row one's cache with its conditional entries, and its item
// queries, on a started main window.
#include "tests/panels/fixture.h"
#include "ui/panels/panel_families.h"

namespace ui::panels_test {
namespace {

class PanelTwo : public PanelTest {
 protected:
  DynamicSpan span(u32 d) { return Embedded10::dynamic_span(two(), d); }
  ItemRect rect(u32 d) {
    ItemRect r{};
    Embedded10::item_rect(&r, two(), d);
    return r;
  }
  void set_mode(i32 mode) { kit::set(g05().cell<11>(), mode); }
};

struct ModeCase {
  i32 mode;
  bool first_pair;  // IfPart28 and IfPart29 shown, else IfPart30 and IfPart31
};
class PanelTwoModes : public PanelTwo, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PanelTwoModes, TheModeBelow2ShowsTheFirstPairAndFrom2TheSecond) {
  set_mode(GetParam().mode);
  const u64 first = GetParam().first_pair ? 1 : 0;
  EXPECT_EQ(span(1).end, first);
  EXPECT_EQ(span(2).end, first);
  EXPECT_EQ(span(3).end, 1 - first);
  EXPECT_EQ(span(4).end, 1 - first);
  for (u32 d : {0u, 5u, 6u}) EXPECT_EQ(span(d).end, 0u) << "constant-false slot " << d;
}
INSTANTIATE_TEST_SUITE_P(Panels, PanelTwoModes,
                         ::testing::Values(ModeCase{1, true}, ModeCase{-5, true}, ModeCase{2, false},
                                           ModeCase{3, false}));

// The solver keeps the slots' pairs in place and appends the instances' pairs: the cache is
// longer than its twelve slot elements, and each instance's x and width are read through the
// indices its slot holds.
TEST_F(PanelTwo, RowOneAppendsTheInstancesPairsAfterItsTwelveSlotElements) {
  const CountedArray<f32> none_yet = two().layout4_cache.get();  // mode 1: IfPart28, IfPart29
  ASSERT_EQ(none_yet.size(), 16u);
  EXPECT_EQ(none_yet[4], 12.0f);
  EXPECT_EQ(none_yet[6], 14.0f);
  EXPECT_GE(none_yet[8], 16.0f) << "an empty slot's indices lie past the end";
  InstanceHandle part = conditional::get_instance(&two().if_part28, 0);
  ASSERT_TRUE(part);
  IfPart28& r = part.as<IfPart28>();
  EXPECT_EQ(r.trio.pos_a.get(), none_yet[12]);
  EXPECT_EQ(r.trio.width.get(), none_yet[13]);
  set_mode(2);
  const CountedArray<f32> swapped = two().layout4_cache.get();
  EXPECT_EQ(swapped.size(), 16u);
  EXPECT_EQ(swapped[8], 12.0f) << "IfPart30's pair now comes first after the slots";
  EXPECT_EQ(r.trio.width.get(), 0.0f) << "the dropped IfPart28's panel is alive, its slot index past the end";
}

TEST_F(PanelTwo, TheConditionalPartsTakeTheirCaptionsAndEnabledState) {
  two().layout4_cache.get();  // the row's solve brings its slots up to date
  InstanceHandle a = conditional::get_instance(&two().if_part28, 0);
  InstanceHandle b = conditional::get_instance(&two().if_part29, 0);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a.as<IfPart28>().trio.text.get().size(), 14u);
  EXPECT_EQ(b.as<IfPart29>().trio.text.get().size(), 23u);
  EXPECT_TRUE(a.as<IfPart28>().trio.key_item.enabled.get()) << "mode 1";
  EXPECT_FALSE(b.as<IfPart29>().trio.key_item.enabled.get()) << "disabled by its create";
}

// A part's children are served by the part with the index less the local first child less one.
TEST_F(PanelTwo, APartsChildrenAreRebasedByTheLocalFirstChild) {
  for (auto [d, trio] : {std::pair{52u, &Embedded10::trio_1}, std::pair{72u, &Embedded10::trio_2},
                         std::pair{106u, &Embedded10::trio_6}}) {
    SCOPED_TRACE(d);
    const u32 local = d == 106 ? 7 : 1;
    ItemRect want{};
    ConditionalTrio::dispatch_kind5(&want, two().*trio, local);
    const ItemRect got = rect(d);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
  }
}

TEST_F(PanelTwo, IndexZeroAndTheDynamicNodesAnswerNothing) {
  for (u32 d : {0u, 42u, 48u, 51u, 59u, 108u}) {
    SCOPED_TRACE(d);
    const ItemRect r = rect(d);
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.width, 0.0f);
    EXPECT_EQ(r.height, 0.0f);
    EXPECT_EQ(Embedded10::item_role(d), 0u);
    EXPECT_EQ(Embedded10::item_actions(d), 0u);
    CountedText t;
    EXPECT_FALSE(Embedded10::item_string_property(two(), d, 12, &t));
  }
  EXPECT_EQ(stop_kind_of([&] { span(29); }), StopKind::with_formatted_message);
}

TEST_F(PanelTwo, OnlyThePartRootsAct) {
  EXPECT_EQ(Embedded10::item_actions(65), 0u) << "a label";
  EXPECT_EQ(Embedded10::item_actions(66), 1u) << "trio 3's root";
  EXPECT_EQ(Embedded10::item_actions(115), 8u) << "cursor 2's root";
  EXPECT_EQ(Embedded10::item_role(8), 6u) << "the list's second child";
}

// The labels' texts, by the byte lengths of the texts the panel forwards: one numbering for the
// global texts, counted from 1.
TEST_F(PanelTwo, TheLabelsShowTheirGlobalTexts) {
  const std::pair<u32, u64> labels[] = {{46, 11}, {63, 13}, {65, 2}, {68, 8}, {112, 16}, {114, 12}};
  for (auto [d, length] : labels) {
    SCOPED_TRACE(d);
    CountedText t;
    ASSERT_TRUE(Embedded10::item_string_property(two(), d, 12, &t));
    EXPECT_EQ(t.size(), length);
    CountedText none;
    EXPECT_FALSE(Embedded10::item_string_property(two(), d, 11, &none));
  }
  EXPECT_EQ(two().section2_label1.text.get().size(), 13u);
  EXPECT_EQ(two().trio_4.text.get().size(), 9u);
  EXPECT_EQ(two().trio_5.text.get().size(), 18u);
  EXPECT_EQ(two().trio_6.text.get().size(), 17u);
}

struct DateCase {
  DateTriple date;
  std::string_view text;
};
class PanelTwoDates : public PanelTwo, public ::testing::WithParamInterface<DateCase> {};

TEST_P(PanelTwoDates, TheTriosShowTheirDatesPaddedAsWritten) {
  kit::set(g05().cell<13>(), GetParam().date);
  kit::set(g05().cell<3>(), GetParam().date);
  EXPECT_EQ(two().trio_2.text.get().view(), GetParam().text);
  EXPECT_EQ(two().trio_3.text.get().view(), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Panels, PanelTwoDates,
                         ::testing::Values(DateCase{{1, 1, 2024}, "01.01.2024"}, DateCase{{10, 9, 5}, "10.09.5"},
                                           DateCase{{0, -3, 7}, "00.0-3.7"}, DateCase{{9, 10, 99}, "09.10.99"}));

TEST_F(PanelTwo, TrioOnesCaptionFollowsTheCount) {
  const std::string t155(texts().text(155).get().view());
  EXPECT_EQ(two().trio_1.text.get().view(), t155) << "count 1, empty text";
  kit::set(g05().cell<9>(), strings::from_slice("x"));
  EXPECT_EQ(two().trio_1.text.get().view(), "x ...");
  kit::set(g05().cell<11>(), 2);
  const std::string want = std::string(texts().text(158).get().view()) + " 2 " +
                           std::string(texts().text(185).get().view()) + " ...";
  EXPECT_EQ(two().trio_1.text.get().view(), want);
  EXPECT_EQ(two().trio_1.min_width.get(), 310.0f);
}

// With the panel gone the text parts keep the width -20 and the trio parts a zero geometry; the
// captions still follow the global texts, which the instances' context keeps.
TEST_F(PanelTwo, PartsWhosePanelIsGoneFallBackToTheirFixedValues) {
  Result<InstanceHandle> text = IfPart27::create(two().self_ref.self);
  Result<InstanceHandle> trio = IfPart30::create(two().self_ref.self);
  ASSERT_TRUE(text && trio);
  EXPECT_EQ(text->as<IfPart27>().label.width.get(), two().width.get() - 20.0f);
  root.reset();
  EXPECT_EQ(text->as<IfPart27>().label.width.get(), -20.0f);
  EXPECT_EQ(text->as<IfPart27>().label.height.get(), 0.0f);
  ItemRect r{};
  text->operations()->item_rect(&r, text->ref(), 0);
  EXPECT_EQ(r.width, -20.0f);
  EXPECT_EQ(r.y, 0.0f);
  IfPart30& t = trio->as<IfPart30>();
  EXPECT_EQ(t.trio.width.get(), 0.0f);
  EXPECT_EQ(t.trio.pos_a.get(), 0.0f);
  EXPECT_EQ(t.trio.height.get(), 0.0f);
  EXPECT_EQ(t.trio.text.get().size(), GlobalTexts::static_text(28).size());
}

// Activating IfPart30 and IfPart31 passes the fixed text, Global05's cell 10 model (or none) and
// false or true.
std::string seen_pick;
void note_pick(const CountedText& text, const RowSourceRc& model, const bool& flag) {
  seen_pick = std::string(text.view()) + (model ? "+model" : "+none") + (flag ? "+true" : "+false");
}
std::string seen_two;
void note_two(const CountedText& a, const CountedText& b) { seen_two = std::string(a.view()) + "|" + std::string(b.view()); }

TEST_F(PanelTwo, TheTrioPartsPassTheirArgumentsOnActivation) {
  callbacks::set_plain_handler(g05().callback<6>(), &note_pick);
  callbacks::set_plain_handler(g05().callback<5>(), &note_two);
  Result<InstanceHandle> a = IfPart30::create(two().self_ref.self);
  Result<InstanceHandle> b = IfPart31::create(two().self_ref.self);
  Result<InstanceHandle> c = IfPart28::create(two().self_ref.self);
  ASSERT_TRUE(a && b && c);
  callbacks::invoke(a->as<IfPart30>().trio.activated);
  EXPECT_EQ(seen_pick, "choose+model+false");
  kit::set(g05().cell<10>(), RowSourceRc{});
  callbacks::invoke(b->as<IfPart31>().trio.activated);
  EXPECT_EQ(seen_pick, "choose+none+true");
  kit::set(g05().cell<8>(), strings::from_slice("current"));
  callbacks::invoke(c->as<IfPart28>().trio.activated);
  EXPECT_EQ(seen_two, "current|choose");
}

}  // namespace
}  // namespace ui::panels_test
