// InlinePopup12 and its notice IfPart59: height and notice following Global06's text, the rows'
// composed texts, the column's places, the notice's jump reads, and the close.
#include "tests/popup_handlers/fixture.h"
#include "ui/popup_handlers/inline_popup12_builder.h"

namespace ui::inline_test {
namespace {

using S = InlineShape;

class InlinePopup12Test : public InlinePopupTest {
 protected:
  Global06& global06() { return *GlobalContext::of(context).global06; }
  // Whether this text is empty decides both if the notice exists and how high the popup is.
  void set_notice(std::string_view s) { global06().cell<14>().set(text(s)); }
  InlinePopup12& build() {
    InlinePopup12::build_and_show<RootOwner>(owner);
    return shown<InlinePopup12>(root().inline_popup12_id);
  }
  // Looks the id up afresh on each call, so it fits only while the popup is shown; a test that
  // goes on after the close keeps the handle it got before.
  InstanceHandle popup() { return handle_of(root().inline_popup12_id); }
  // The notice's instance after the column's solve was read (the solve refreshes the slot).
  static InstanceHandle notice_of(InlinePopup12& p) {
    (void)p.layout_cache.get();
    // The condition yields at most one instance, so index 0 is enough. Without a notice the handle
    // is empty, and callers test it as a bool.
    return conditional::get_instance(&p.notice_if, 0);
  }
};

struct NoticeCase {
  const char* name;
  // A string with its own length, so that long and malformed texts can be cases too.
  std::string text;
};
class NoticeText : public InlinePopup12Test, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeText, TheNoticeAndTheHeightFollowTheText) {
  set_notice(GetParam().text);
  InlinePopup12& p = build();
  // Emptiness alone counts: one byte is enough for a notice.
  const bool shown_notice = !GetParam().text.empty();
  // The notice adds a fixed 360 - 310 = 50, the same for one byte as for 5000.
  EXPECT_EQ(p.root_item.height.get(), shown_notice ? 360.0f : 310.0f);
  EXPECT_EQ(p.root_item.width.get(), 360.0f);
  InstanceHandle notice = notice_of(p);
  ASSERT_EQ(static_cast<bool>(notice), shown_notice);
  // The span gives the range of instances behind the popup's conditional, so its length is 1 with
  // a notice and 0 without.
  const DynamicSpan span = popup().operations()->dynamic_span(popup().ref(), 0);
  EXPECT_EQ(span.end - span.start, shown_notice ? 1u : 0u);
  if (!shown_notice) return;
  IfPart59& n = notice.as<IfPart59>();
  // The text has to arrive byte for byte, including the case that is not valid UTF-8.
  EXPECT_EQ(n.item.text.get().view(), GetParam().text);
  EXPECT_EQ(kit_test::argb_of(n.item.color.get()), IfPart59::kOrange);
  // The popup's width less 14 on each side: 360 - 28 = 332, which puts the right edge at 14 + 332
  // = 346.
  EXPECT_EQ(n.item.width.get(), 332.0f);
  const ItemRect r = rect_of(notice, 0);
  EXPECT_EQ(r.x, 14.0f);
  EXPECT_EQ(r.width, 332.0f);
  EXPECT_EQ(r.x + r.width, 346.0f);
  // Its place in the column: after the rows' row, before the spacer.
  const ItemRect row5 = rect_of(popup(), 5), spacer7 = rect_of(popup(), 7);
  // Each place is checked against its neighbour: the notice starts one spacing below row 5, and
  // the spacer starts one spacing below the notice.
  EXPECT_NEAR(r.y, row5.y + row5.height + S::kColumnSpacing, 1e-3);
  EXPECT_NEAR(spacer7.y, r.y + r.height + S::kColumnSpacing, 1e-3);
  EXPECT_EQ(r.height, n.item.height.get());
  CountedText out;
  ASSERT_TRUE(notice.operations()->item_string_property(notice.ref(), 0, 12, &out));
  EXPECT_EQ(out.view(), GetParam().text);
  EXPECT_FALSE(notice.operations()->item_string_property(notice.ref(), 0, 11, &out));
  EXPECT_EQ(notice.operations()->item_role(notice.ref(), 0), 12u);
}
INSTANTIATE_TEST_SUITE_P(Texts, NoticeText,
                         ::testing::Values(NoticeCase{"empty", ""}, NoticeCase{"one_byte", "!"},
                                           NoticeCase{"long", std::string(5000, 'w')},
                                           NoticeCase{"invalid_utf8", std::string("\xc3\x28\xff", 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InlinePopup12Test, TheNoticeComesAndGoesWithTheTextAndTheRowsBelowKeepTheirElements) {
  InlinePopup12& p = build();
  EXPECT_FALSE(notice_of(p));
  set_notice("first");  // every binding has run once with and once without a notice
  // The temporary handle is dropped at once, as a handle still held would keep the notice alive
  // past the change of text.
  notice_of(p).reset();
  set_notice("");
  EXPECT_FALSE(notice_of(p));
  (void)p.root_item.height.get();
  // Opened only after both states have run, so that first-time allocations of the bindings do not
  // count as a leak.
  const memory::CounterScope before_notice;
  // Ends without a notice, which the allocation balance after the loop relies on.
  for (const bool with : {true, false, true, false}) {
    SCOPED_TRACE(with);
    set_notice(with ? "check the disk" : "");
    InstanceHandle notice = notice_of(p);
    EXPECT_EQ(static_cast<bool>(notice), with);
    // Released before the next change of text; otherwise the test's own handle would keep the old
    // notice and upset the balance.
    notice.reset();
    EXPECT_EQ(p.root_item.height.get(), with ? 360.0f : 310.0f);
    const CountedArray<f32> col = p.layout_cache.get();
    // Elements 6 and 7 are set aside for the notice in both states. That is why the elements of
    // the items below it do not shift and at least 12 exist even without a notice.
    ASSERT_GE(col.size(), 12u);
    // Items 7 and 8 read elements 8 to 11 whether or not the notice is there; the button row
    // ends at the column's end padding.
    const ItemRect spacer = rect_of(popup(), 7), buttons = rect_of(popup(), 8);
    EXPECT_EQ(spacer.y, col[8]);
    EXPECT_EQ(spacer.height, col[9]);
    EXPECT_EQ(buttons.y, col[10]);
    EXPECT_EQ(buttons.height, col[11]);
    // Ties the column's cache to the popup's height: if only one of them took account of the
    // notice, the button row would miss the end padding.
    EXPECT_NEAR(buttons.y + buttons.height, p.root_item.height.get() - S::kColumnPaddingEnd, 1e-3);
    EXPECT_EQ(rect_of(popup(), 6).width, 0.0f) << "the notice's node has no rectangle of its own";
  }
  EXPECT_EQ(before_notice.delta_allocations(), 0) << "the last notice released";
}

TEST_F(InlinePopup12Test, TheWalkReachesTheNoticeOnlyWhileItExists) {
  InlinePopup12& p = build();
  // The root's children: items 1 to 5, the notice's node, items 7 and 8.
  kit_test::RecordingVisitor walk;
  popup().operations()->walk_children(popup().ref(), 0, 0, walk.visitor());
  // Five items before the notice's node and two after it; the node itself adds no visit while it
  // has no instance.
  EXPECT_EQ(walk.visits.size(), 7u) << "no notice";
  set_notice("set");
  // Reading the notice solves the column again, so the instance exists before the second walk.
  InstanceHandle notice = notice_of(p);
  ASSERT_TRUE(notice);
  kit_test::RecordingVisitor again;
  popup().operations()->walk_children(popup().ref(), 0, 0, again.visitor());
  ASSERT_EQ(again.visits.size(), 8u);
  // Five items come first, so the notice is visit number 5 counted from 0, and the total grows
  // from 7 to 8.
  EXPECT_EQ(again.visits[5].component, notice.header()) << "in the notice's place";
  u64 on_notice = 0;
  // Counted over the whole walk, so a second visit to the notice elsewhere would show up.
  for (const kit_test::Visit& v : again.visits) on_notice += v.component == notice.header() ? 1 : 0;
  EXPECT_EQ(on_notice, 1u);
  InstanceWeak got;
  popup().operations()->dynamic_instance(popup().ref(), 0, 0, &got);
  EXPECT_EQ(got.header(), notice.header());
  ItemWeak parent;
  // The link back up has to name the popup and the node's index in it, the reverse of the lookup
  // just made.
  notice.operations()->parent_link(notice.ref(), &parent);
  EXPECT_EQ(parent.component.header(), popup().header());
  EXPECT_EQ(parent.index, 6u) << "the notice's node in the popup";
}

struct NumberCase {
  // Two different values let a swap of two cells in a row show; the case with 0 twice cannot
  // reveal that.
  i32 a, b;
};
class RowTexts : public InlinePopup12Test, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(RowTexts, AreGlobalTextsAndGlobal06Numbers) {
  const NumberCase c = GetParam();
  // The Global06 cells the four rows show: 30 in row 1; 28 and 31 in row 2; 24 in row 3; 22 and
  // 25 in row 4.
  global06().cell<30>().set(c.a);
  global06().cell<28>().set(c.b);
  global06().cell<31>().set(c.a);
  global06().cell<24>().set(c.b);
  global06().cell<22>().set(c.a);
  global06().cell<25>().set(c.b);
  InlinePopup12& p = build();
  // Uses the program's own number formatting, so the rows are tested for how they are composed and
  // not for how a number is written.
  auto num = [](i32 v) { return std::string(strings::from_number(v).view()); };
  const std::string t146(global_text(146)), t148(global_text(148)), t74(global_text(74)), t164(global_text(164)),
      t147(global_text(147));
  // The expected rows are built from the same table as the popup's, so a changed entry would go
  // unnoticed there. The lengths pin the entries down.
  EXPECT_EQ(t146.size(), 9u);
  EXPECT_EQ(t148.size(), 13u);
  EXPECT_EQ(t74.size(), 10u);
  EXPECT_EQ(t164.size(), 13u);
  EXPECT_EQ(t147.size(), 12u);
  EXPECT_EQ(p.list_text_1.text.get().view(), t146 + num(c.a) + t148);
  // Rows 2 and 4 have the same fixed parts with the numbers exchanged: for a = 3 and b = -40, row
  // 2 shows -40 and then 3, row 4 shows 3 and then -40.
  EXPECT_EQ(p.list_text_2.text.get().view(), t74 + num(c.b) + t164 + num(c.a));
  EXPECT_EQ(p.list_text_3.text.get().view(), t146 + num(c.b) + t147);
  EXPECT_EQ(p.list_text_4.text.get().view(), t74 + num(c.a) + t164 + num(c.b));
}
// The last case takes both ends of the i32 range; the lowest value is written as a subtraction
// because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Numbers, RowTexts,
                         ::testing::Values(NumberCase{0, 0}, NumberCase{3, -40},
                                           NumberCase{2147483647, -2147483647 - 1}));

TEST_F(InlinePopup12Test, RowsShareOneWidthAndTakeTheirPlacesInTheList) {
  InlinePopup12& p = build();
  const CountedArray<f32> list = p.inner_list_cache.get();
  // Five rows with a y and a height each. Row k has elements 2k and 2k + 1, so element 5 is the
  // height of row 2, which is item 14.
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[5], InlinePopup12::kFixedRowHeight) << "the row without a record";
  // One width for all rows, taken from the row's cache and not from the list's, which holds only
  // places along the column.
  const f32 width = kit::cache_at(p.inner_row_cache, 1);
  struct Case {
    u32 item;
    Cells10StringRecord* text;
    u64 k;
  };
  // Item 12 + k shows row k. Row 2 is left out because it has no text record and is checked by its
  // fixed height below.
  for (const Case& c : {Case{12, &p.list_text_1, 0}, Case{13, &p.list_text_2, 1}, Case{15, &p.list_text_3, 3},
                        Case{16, &p.list_text_4, 4}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(c.text->width.get(), width);
    EXPECT_EQ(c.text->height.get(), list[2 * c.k + 1]);
    const ItemRect r = rect_of(popup(), c.item);
    // For item 15, k is 3, so its y is element 6 and its height element 7.
    EXPECT_EQ(r.y, list[2 * c.k]);
    EXPECT_EQ(r.width, width);
    CountedText out;
    ASSERT_TRUE(popup().operations()->item_string_property(popup().ref(), c.item, 12, &out));
    EXPECT_EQ(out.view(), c.text->text.get().view());
    EXPECT_EQ(popup().operations()->item_role(popup().ref(), c.item), 12u);
  }
  EXPECT_EQ(rect_of(popup(), 14).height, InlinePopup12::kFixedRowHeight);
  EXPECT_EQ(rect_of(popup(), 11).height, kit::cache_at(p.layout_cache, 5)) << "the box fills row 5";
  CountedText out = text("untouched");
  // None of these items has a string, and after four refused queries the output must still hold
  // its preset value.
  for (u32 item : {10u, 14u, 11u, 20u}) EXPECT_FALSE(popup().operations()->item_string_property(popup().ref(), item, 12, &out));
  EXPECT_EQ(out.view(), "untouched");
}

TEST_F(InlinePopup12Test, ColoursFollowTheScheme) {
  InlinePopup12& p = build();
  // Runs through both schemes on one popup, so colours read once have to be worked out again after
  // the change. Rows 1 and 3 take the text colour, rows 2 and 4 the edge colour.
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark);
    set_dark(dark);
    EXPECT_EQ(kit_test::argb_of(p.item2_fields.background.get()), dark ? S::kPanelDark : S::kPanelLight);
    EXPECT_EQ(kit_test::argb_of(p.list_text_1.color.get()), dark ? S::kTextDark : S::kTextLight);
    EXPECT_EQ(kit_test::argb_of(p.list_text_2.color.get()), dark ? S::kEdgeDark : S::kEdgeLight);
    EXPECT_EQ(kit_test::argb_of(p.list_text_3.color.get()), dark ? S::kTextDark : S::kTextLight);
    EXPECT_EQ(kit_test::argb_of(p.list_text_4.color.get()), dark ? S::kEdgeDark : S::kEdgeLight);
    EXPECT_EQ(kit_test::argb_of(p.button_text.color.get()), dark ? S::kTextDark : S::kTextLight);
    EXPECT_EQ(kit_test::argb_of(p.button_frame.border_color.get()), dark ? S::kEdgeDark : S::kEdgeLight);
  }
  EXPECT_EQ(p.part_embedded05.title.get().size(), 18u);
  EXPECT_EQ(p.button_text.text.get().size(), 2u);
}

TEST_F(InlinePopup12Test, TheButtonClosesThroughTheOwnersFieldOnce) {
  InlinePopup12& p = build();
  const PopupId id = root().inline_popup12_id;
  // Keeps the instance for the second press, which comes after the popup has closed.
  InstanceHandle keep = popup();
  press(keep, p.button_touch.clicked);
  EXPECT_EQ(root().inline_popup12_id, 0u);
  EXPECT_FALSE(window().is_open(id));
  const u64 closed = window().closed_popups().size();
  // The owner's field is already 0, so this press must find nothing to close.
  press(keep, p.button_touch.clicked);
  EXPECT_EQ(window().closed_popups().size(), closed);
}

TEST_F(InlinePopup12Test, ShowsAndClosesLeaveNothingWithOrWithoutTheNotice) {
  for (const bool with : {false, true}) {
    SCOPED_TRACE(with);
    set_notice(with ? "notice" : "");
    expect_cycles_leave_nothing(
        [&] {
          InlinePopup12& p = build();
          // Reading the notice here makes sure that it really is created in each cycle, and the
          // temporary handle does not outlast the check.
          EXPECT_EQ(static_cast<bool>(notice_of(p)), with);
          return root().inline_popup12_id;
        },
        [&](PopupId id) { press(handle_of(id), shown<InlinePopup12>(id).button_touch.clicked); });
  }
}

// --- The notice's jump reads ---------------------------------------------------------------------

struct JumpCase {
  const char* name;
  std::vector<f32> cache;
  // The results expected from the notice once the cache is replaced.
  f32 y, height;
};
class NoticeJump : public InlinePopup12Test, public ::testing::WithParamInterface<JumpCase> {};

// Elements 6 and 7 hold indices, not places. With 8 and 9 in them, y is element 8 (80) and the
// height element 9 (90). Fractions are cut off: 4.9 reads element 4 (40) and 2.5 element 2 (20).
// NaN and negative values read element 0, while an index past the end, such as 8 in a cache of
// eight, gives the fallback.
TEST_P(NoticeJump, ReadsTheElementItsSlotNamesOrTheFallback) {
  set_notice("notice");
  InlinePopup12& p = build();
  InstanceHandle notice = notice_of(p);
  ASSERT_TRUE(notice);
  // Replaced only after the notice is at hand, since notice_of reads the solved column to create
  // it.
  set_cache(p.layout_cache, std::span<const f32>(GetParam().cache));
  EXPECT_EQ(notice.as<IfPart59>().item.height.get(), GetParam().height);
  const ItemRect r = rect_of(notice, 0);
  EXPECT_EQ(r.y, GetParam().y);
  // The rectangle and the height property must agree, as both go through the same element.
  EXPECT_EQ(r.height, GetParam().height);
}
// Elements 6 and 7 name the notice's y and height; the others are values.
INSTANTIATE_TEST_SUITE_P(
    Caches, NoticeJump,
    ::testing::Values(JumpCase{"held_indices", {0, 1, 20, 21, 40, 41, 8, 9, 80, 90}, 80, 90},
                      JumpCase{"fraction_dropped", {0, 1, 20, 21, 40, 41, 4.9f, 2.5f, 80, 90}, 40, 20},
                      JumpCase{"nan_reads_element_0", {7, 1, 20, 21, 40, 41, NAN, NAN}, 7, 7},
                      JumpCase{"negative_reads_element_0", {7, 1, 20, 21, 40, 41, -1, -1e9f}, 7, 7},
                      JumpCase{"past_the_end_gives_0", {0, 1, 20, 21, 40, 41, 8, 1e30f}, kit::kCacheFallback,
                               kit::kCacheFallback},
                      JumpCase{"infinite_gives_0", {0, 1, 20, 21, 40, 41, INFINITY, INFINITY}, kit::kCacheFallback,
                               kit::kCacheFallback}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InlinePopup12Test, ANoticeOverAShortCacheStopsAndWithoutItsPopupReadsNothing) {
  set_notice("notice");
  InlinePopup12& p = build();
  InstanceHandle notice = notice_of(p);
  ASSERT_TRUE(notice);
  // With seven elements the one that should hold the height's index is itself missing. That stops
  // the program, unlike an index that is present but points past the end.
  set_cache(p.layout_cache, {0, 1, 2, 3, 4, 5, 6});
  EXPECT_STOP(StopKind::index_out_of_bounds, (void)notice.as<IfPart59>().item.height.get());  // element 7 missing
  set_cache(p.layout_cache, {0, 1, 2, 3, 4, 5});
  EXPECT_STOP(StopKind::index_out_of_bounds, rect_of(notice, 0));  // element 6 missing
  // The cache is still too short here, so getting an empty rectangle without a stop shows that it
  // was not read.
  EXPECT_EQ(rect_of(notice, 1).width, 0.0f) << "another item reads nothing";

  // The popup gone: width -28, y and height 0.
  owner.reset();  // the owner's drop closes the popup; only the notice's handle is left
  const ItemRect r = rect_of(notice, 0);
  EXPECT_EQ(r.x, 14.0f);
  EXPECT_EQ(r.y, 0.0f);
  // The width is the popup's width less 28; with the popup gone that width counts as 0, which
  // leaves -28. The x of 14 does not depend on the popup.
  EXPECT_EQ(r.width, -28.0f);
  EXPECT_EQ(r.height, 0.0f);
}

}  // namespace
}  // namespace ui::inline_test
