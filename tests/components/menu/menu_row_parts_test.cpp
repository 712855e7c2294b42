// RepeatedRow20 and the three conditional parts of a menu row (IfPart52 check mark, IfPart53
// submenu arrow, IfPart54 separator line), with their owners alive and gone.
#include <cmath>

#include "platform/images/placeholder_images.h"
#include "tests/components/menu/menu_fixture.h"
#include "ui/components/menu/menu_row_check_mark.h"
#include "ui/components/menu/menu_row_submenu_arrow.h"
#include "ui/components/menu/menu_row_separator.h"

namespace ui::kit_test {
namespace {

// The tests open a popup, take one of its action rows or a conditional part of a menu row, and
// compare the part's geometry, paints and strings with the cells of the row or popup it reads.
// Many then drop the popup while keeping a handle to the part, which must go on answering, with
// sizes of the lost owner counted as 0 and colours as transparent black. References to rows hold
// only while the popup lives, so such a handle has to be taken before the popup is dropped.
ItemRect rect_of(const InstanceHandle& h, u32 item) {
  ItemRect out{};
  h.operations()->item_rect(&out, h.ref(), item);
  return out;
}
LayoutConstraints constraints_of(const InstanceHandle& h, u32 orientation) {
  LayoutConstraints out{};
  h.operations()->layout_constraints(&out, h.ref(), orientation);
  return out;
}

class MenuRowTest : public MenuTest {
 protected:
  // The handle ends with this function and the repeater keeps the row alive, so the reference is
  // good only until the popup goes or the row is removed.
  RepeatedRow20& action_row(u64 i) {
    InstanceWeak w;
    kit::ops_of<Popup16>.dynamic_instance(menu.ref(), 1, i, &w);
    const InstanceHandle h = w.upgrade();
    if (!h) panic::unwrap_none("no such row");
    return h.as<RepeatedRow20>();
  }
  // The instance in one of a row's conditional slots (dynamic 0 check, 1 arrow, 2 line).
  InstanceHandle part(RepeatedRow19& r, u32 dynamic_index) {
    // The dynamic instance call needs a counted reference, which the row can give from its own
    // self reference.
    const InstanceHandle row_handle = tree::upgrade_self(r.self_ref);
    InstanceWeak w;
    kit::ops_of<RepeatedRow19>.dynamic_instance(row_handle.ref(), dynamic_index, 0, &w);
    return w.upgrade();
  }
  // The row handle kept while the popup goes.
  void drop_popup() {
    popup::close_all(window->internals());
    menu.reset();
  }
};

// --- RepeatedRow20 ------------------------------------------------------------------------------

TEST_F(MenuRowTest, ActionRowsHaveNoSizeAndSitInTheMiddleOfThePopup) {
  Popup16& p = open({entry("A"), entry("B")});
  RepeatedRow20& r = action_row(1);
  const InstanceHandle h = tree::upgrade_self(r.self_ref);
  const ItemRect at = rect_of(h, 0);
  EXPECT_EQ(at.x, static_cast<f32>(p.root.width.get() * RepeatedRow20::kPlacement));
  // The product is narrowed to f32 just as the row's cell is, which lets the test compare exactly.
  EXPECT_EQ(at.y, static_cast<f32>(p.root.height.get() * RepeatedRow20::kPlacement));
  EXPECT_EQ(at.width, 0.0f);
  EXPECT_EQ(at.height, 0.0f);
  EXPECT_EQ(rect_of(h, 1).x, 0.0f);
  EXPECT_EQ(kit::ops_of<RepeatedRow20>.row_index(h.ref()), 1u);
  ItemWeak link;
  kit::ops_of<RepeatedRow20>.parent_link(h.ref(), &link);
  EXPECT_EQ(link.index, 5u);
  const LayoutConstraints c = constraints_of(h, 0);
  EXPECT_EQ(c.max, kit::kBaseConstraints.max);
  EXPECT_EQ(c.stretch, 0.0f);
  // The index -1 widens to a u64 with all bits set, the value that stands for no row.
  RepeatedRow20::update_row(&r, -1, entry("B"));
  EXPECT_EQ(kit::ops_of<RepeatedRow20>.row_index(h.ref()), ~u64{0});
}

TEST_F(MenuRowTest, ActionRowSizesTakeTheLargerValueIgnoringNaN) {
  open({entry("A")});
  RepeatedRow20& r = action_row(0);
  struct Case {
    f32 a, b, want;
  };
  // A NaN on either side loses to the number: NaN and 2 give 2, 4 and NaN give 4. Only when both
  // are NaN, as below, is the result NaN.
  for (const Case c : {Case{1, 2, 2}, Case{3, 2, 3}, Case{NAN, 2, 2}, Case{4, NAN, 4}}) {
    kit::set(r.height_a, c.a);
    kit::set(r.height_b, c.b);
    kit::set(r.width_a, c.a);
    kit::set(r.width_b, c.b);
    EXPECT_EQ(r.height.get(), c.want);
    EXPECT_EQ(r.width.get(), c.want);
  }
  kit::set(r.height_a, NAN);
  kit::set(r.height_b, NAN);
  EXPECT_TRUE(std::isnan(r.height.get()));
}

TEST_F(MenuRowTest, ActionRowFollowsItsEntry) {
  open({entry("A")});
  RepeatedRow20& r = action_row(0);
  // The read runs the binding once; without it the dirty mark checked below would prove nothing.
  EXPECT_TRUE(r.root_item.enabled.get());
  StringImageRecord with_detail = entry("A");
  with_detail.extra.text = strings::from_slice("Ctrl+A");
  RepeatedRow20::update_row(&r, 0, std::move(with_detail));
  // Only the detail text changed, yet the enabled flag has to be worked out again, with the same
  // result.
  EXPECT_EQ(r.root_item.enabled.binding()->dirty, 1) << "both read the whole entry";
  EXPECT_EQ(r.root_item.detail.get().text.view(), "Ctrl+A");
  EXPECT_TRUE(r.root_item.enabled.get());
}

// The window choosing an action row hands a copy of its entry to the popup's activated callback
// and does nothing else: whatever the entry's flags, no close is asked for, no submenu opens, and
// the popup's highlight, hover flag and open submenu index stay as they were.
struct ActionRowCase {
  const char* name;
  u32 flags;  // of row 3, "D"
};
// The cases vary only the flags of the chosen entry, because none of them may change the outcome,
// not even the disabled one.
class ActionRowChosen : public MenuRowTest, public ::testing::WithParamInterface<ActionRowCase> {};

TEST_P(ActionRowChosen, ReportsItsEntryOnlyAndLeavesThePopupAlone) {
  Popup16& p = open({entry("A"), entry("B"), entry("C"), entry("D", GetParam().flags)});
  // The three values differ from what an opened popup would hold by itself, so that a reset by the
  // callback would show.
  kit::set(p.highlighted_index, 1);
  kit::set(p.open_sub_index, 2);
  kit::set(p.timer_running, true);
  callbacks::invoke(action_row(3).root_item.callback);
  EXPECT_EQ(take_log(), (std::vector<std::string>{"activated D"}));
  // The log notes the open submenu index at the moment of the call, so this also covers a change
  // that was undone afterwards.
  EXPECT_EQ(log.open_sub_seen, (std::vector<i32>{2})) << "told before anything of the popup changed";
  EXPECT_EQ(p.highlighted_index.get(), 1);
  EXPECT_EQ(p.open_sub_index.get(), 2);
  EXPECT_TRUE(p.timer_running.get());
  EXPECT_EQ(p.menu_item.sub_popup_id, 0u);
  EXPECT_EQ(window->shown_popups().size(), 1u) << "only the menu itself";
}
INSTANTIATE_TEST_SUITE_P(Popup16, ActionRowChosen,
                         ::testing::Values(ActionRowCase{"enabled", 0}, ActionRowCase{"disabled", kDisabled},
                                           ActionRowCase{"with_sub_entries", kSub},
                                           ActionRowCase{"disabled_with_sub_entries", kSub | kDisabled}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuRowTest, ChoosingAnActionRowWithoutACallbackOrPopupDoesNothing) {
  // Two ways for the report to have no receiver: the popup's callback is taken out, and then the
  // popup itself is gone.
  Popup16& p = open({entry("On")});
  (void)p.activated.take();
  callbacks::invoke(action_row(0).root_item.callback);
  EXPECT_TRUE(take_log().empty());

  // The strong handle has to exist before the popup goes, since dropping it releases the
  // repeater's rows.
  const InstanceHandle kept = tree::upgrade_self(action_row(0).self_ref);
  drop_popup();
  callbacks::invoke(kept.as<RepeatedRow20>().root_item.callback);
  EXPECT_TRUE(take_log().empty());
  EXPECT_EQ(rect_of(kept, 0).x, 0.0f) << "the popup's size counts as 0";
}

// --- IfPart52: the check mark -------------------------------------------------------------------

TEST_F(MenuRowTest, TheCheckMarkIsCentredInTheIconSlot) {
  open({entry("A", kChecked)});
  RepeatedRow19& r = row(0);
  const InstanceHandle mark = part(r, 0);
  ASSERT_TRUE(mark);
  IfPart52& m = mark.as<IfPart52>();
  EXPECT_EQ(m.label.text.get().view(), "\xE2\x9C\x93");
  const f32 w = m.label.width.get();
  const f32 h = m.label.height.get();
  EXPECT_GT(w, 0.0f);
  EXPECT_EQ(w, m.preferred_width.get());
  // The spare room, 12 less the mark's width, is worked out in f64 and narrowed once at the end.
  // Doing it in f32 could differ in the last bit and fail the exact comparison.
  EXPECT_EQ(m.x.get(), static_cast<f32>((12.0 - w) * IfPart52::kFactor));
  EXPECT_EQ(m.y.get(), static_cast<f32>((f64{r.frame.content.content_height.get()} - h) * IfPart52::kFactor));
  const ItemRect at = rect_of(mark, 0);
  EXPECT_EQ(at.x, m.x.get());
  EXPECT_EQ(at.width, w);
  EXPECT_EQ(rect_of(mark, 1).width, 0.0f);
  CountedText out = strings::from_slice("kept");
  EXPECT_TRUE(mark.operations()->item_string_property(mark.ref(), 0, 12, &out));
  EXPECT_EQ(out.view(), "\xE2\x9C\x93");
  // The text is set again because the accepted request above replaced it; the two refused ones
  // must leave it as it is.
  out = strings::from_slice("kept");
  EXPECT_FALSE(mark.operations()->item_string_property(mark.ref(), 1, 12, &out));
  EXPECT_FALSE(mark.operations()->item_string_property(mark.ref(), 0, 11, &out));
  EXPECT_EQ(out.view(), "kept");
  EXPECT_EQ(mark.operations()->item_role(mark.ref(), 0), 12u);
  EXPECT_EQ(constraints_of(mark, 0).preferred, w);
  ItemWeak link;
  mark.operations()->parent_link(mark.ref(), &link);
  EXPECT_EQ(link.index, r.frame.content.self_ref.first_child + 8);
  EXPECT_EQ(link.component.header(), tree::upgrade_self(r.self_ref).header());
  set_dark(true);
  GlobalContext& g = GlobalContext::of(context);
  // The mark's colour follows the scheme, so it is compared after the switch to dark.
  EXPECT_EQ(argb_of(m.label.color.get()), argb_of(g.scheme_brushes->cell<8>().get()));
}

TEST_F(MenuRowTest, TheCheckMarkWithItsRowGone) {
  open({entry("A", kChecked)});
  const InstanceHandle mark = part(row(0), 0);
  IfPart52& m = mark.as<IfPart52>();
  const f32 w = m.label.width.get();
  drop_popup();
  // The 12 of the icon slot is read from the row, so it vanishes too: x becomes (0 - w) times the
  // factor, and y likewise without the row's height.
  EXPECT_EQ(m.x.get(), static_cast<f32>(-w * IfPart52::kFactor));
  EXPECT_EQ(m.y.get(), static_cast<f32>(-m.label.height.get() * IfPart52::kFactor));
}

// --- IfPart53: the submenu arrow ----------------------------------------------------------------

TEST_F(MenuRowTest, TheArrowCopiesTheRowsIconCellsAndStandsInItsSlot) {
  open({entry("A", kSub)});
  RepeatedRow19& r = row(0);
  Embedded19& c = r.frame.content;
  const InstanceHandle arrow = part(r, 1);
  ASSERT_TRUE(arrow);
  IfPart53& a = arrow.as<IfPart53>();
  EXPECT_TRUE(images::equal(a.image.image.get(), c.glyph_image.get()));
  EXPECT_EQ(a.image.width.get(), 12.0f);
  // Two different cells of the row are involved: the image cell copies content_height_a, while the
  // item's rectangle below takes content_height_b.
  EXPECT_EQ(a.image.height.get(), c.content_height_a.get());
  EXPECT_EQ(argb_of(a.image.colorize.get()), argb_of(c.label_item.color.get()));
  const CountedArray<f32> slots = c.slot_cache.get();
  const ItemRect at = rect_of(arrow, 0);
  // Element 6 of the row's slot cache does not hold the arrow's x but the index where it is found,
  // so it takes two lookups.
  EXPECT_EQ(at.x, slots[layout::held_index(slots[6])]);
  EXPECT_GT(at.x, slots[4]) << "after the detail";
  EXPECT_EQ(at.width, 12.0f);
  EXPECT_EQ(at.height, c.content_height_b.get());
  EXPECT_EQ(rect_of(arrow, 1).height, 0.0f);
  const LayoutConstraints h = constraints_of(arrow, 0);
  EXPECT_EQ(h.max, 12.0f);
  EXPECT_EQ(h.min, 12.0f);
  const LayoutConstraints v = constraints_of(arrow, 1);
  // Along the vertical orientation the arrow asks for its image's natural height, not for the
  // height of the row.
  EXPECT_EQ(v.preferred, static_cast<f32>(images::placeholders::glyph_image.natural.height));
  ItemWeak link;
  arrow.operations()->parent_link(arrow.ref(), &link);
  EXPECT_EQ(link.index, c.self_ref.first_child + 7);
}

// Even the fixed-looking width of 12 comes from the row, so the rectangle and the constraints both
// fall to 0, and the copied image becomes an empty one.
TEST_F(MenuRowTest, TheArrowWithItsRowGone) {
  open({entry("A", kSub)});
  const InstanceHandle arrow = part(row(0), 1);
  IfPart53& a = arrow.as<IfPart53>();
  drop_popup();
  const ItemRect at = rect_of(arrow, 0);
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.width, 0.0f);
  EXPECT_EQ(at.height, 0.0f);
  EXPECT_EQ(constraints_of(arrow, 0).min, 0.0f);
  EXPECT_EQ(images::natural_size(a.image.image.get()).width, 0u);
  EXPECT_EQ(a.image.colorize.get().color(), (Color{0, 0, 0, 0}));
}

// --- IfPart54: the separator line ---------------------------------------------------------------

TEST_F(MenuRowTest, TheLineCrossesTheContentInTheFaintPaint) {
  open({separator()});
  RepeatedRow19& r = row(0);
  Embedded19& c = r.frame.content;
  const InstanceHandle line = part(r, 2);
  ASSERT_TRUE(line);
  const ItemRect at = rect_of(line, 0);
  EXPECT_EQ(at.x, 0.0f);
  // The line's y is the content height plus kLineDy, times kMarkerFactor. With the popup gone the
  // height counts as 0, which leaves kLineDy times the factor, as checked at the end.
  EXPECT_EQ(at.y, static_cast<f32>((f64{c.content_height.get()} + IfPart54::kLineDy) * IfPart54::kMarkerFactor));
  EXPECT_EQ(at.width, c.content_width.get());
  EXPECT_EQ(at.height, 1.0f);
  EXPECT_EQ(rect_of(line, 1).height, 0.0f);
  for (const bool dark : {false, true}) {
    set_dark(dark);
    EXPECT_EQ(argb_of(line.as<IfPart54>().fill.paint.get()), argb_of(c.faint_paint.get()));
  }
  // The line's thickness of 1 shows only in its rectangle; it asks the layout for nothing in
  // either orientation.
  EXPECT_EQ(constraints_of(line, 0), kit::kBaseConstraints);
  EXPECT_EQ(constraints_of(line, 1), kit::kBaseConstraints);
  EXPECT_EQ(line.operations()->item_role(line.ref(), 0), 0u);
  // From here on r and c refer to a row that is gone, so only the line's own handle may be used.
  drop_popup();
  const ItemRect gone = rect_of(line, 0);
  EXPECT_EQ(gone.y, static_cast<f32>(IfPart54::kLineDy * IfPart54::kMarkerFactor));
  EXPECT_EQ(gone.width, 0.0f);
  EXPECT_EQ(line.as<IfPart54>().fill.paint.get().color(), (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace ui::kit_test
