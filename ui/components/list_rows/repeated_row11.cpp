// RepeatedRow11's content: its create steps, its texts, colours and flags, and the handlers of
// its action parts. The layout bindings and the item queries are in repeated_row11_layout.cpp.
#include "ui/components/list_rows/repeated_row11.h"

#include "text_and_globals/grapheme.h"

namespace ui {
namespace {

using C = RepeatedRow11Content;

// The seven conditions, in slot order (the table of repeated_row11.h).
constexpr BindingOps kIfPart18Condition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_28<C, &C::is_current>>;
// The member pointer is a template argument, so each table is a compile-time constant. These
// tables sit at namespace scope and have static storage, which lets init hand out their addresses
// without any ownership.
constexpr BindingOps kIfPart19Condition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_22<C, &C::is_current>>;
constexpr BindingOps kIfPart20Condition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_38<C, &C::is_current>>;
constexpr BindingOps kIfPart21Condition =
    ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::text_equals_10<C, &C::is_current>>;
constexpr BindingOps kIfBlock1Condition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::record_01<C, &C::entry>>;
// This condition names no cell of the row, unlike its neighbours: whether the row is current plays
// no part in showing IfBlock2. IfBlock3 starts from the same Global02 cell but also requires the
// current row.
constexpr BindingOps kIfBlock2Condition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_19<C>>;
constexpr BindingOps kIfBlock3Condition = ClosureBindingBox::kBodyOps<bool, &OutlinedBinding::bind_40<C, &C::is_current>>;

// Reaches the globals through the content's self reference, so init must have filled that tail
// before a closure calls this.
GlobalContext& row_globals(C& c) { return globals_of(c.self_ref); }
// Returns the text by value; n is a GlobalTexts index such as kHeadlineText (99), not a position
// among the row's own texts.
CountedText global_text(C& c, usize n) { return row_globals(c).global_texts->text(n).get(); }

// Takes the left text by value so that a chain of calls can move the growing string along instead
// of copying it at each step. The right side is only a view: a temporary it points into, such as
// the result of a cell's get(), lives until the end of the full expression, which covers the call.
CountedText concat(CountedText left, std::string_view right) { return strings::concat(std::move(left), right); }

}  // namespace

// --- Refresh copies ----------------------------------------------------------------------------

void C::refresh_if_20(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart18>::refresh(s, o); }
// Copies for the same slot have identical bodies and differ only in the call site that uses them;
// the numbers follow no order, so look them up in the header's table. What has to match is the
// type: a copy must name the block type of the slot it is passed, since the slot itself arrives
// without one. For instance dynamic_nodes pairs if_part18 with copies 20, 17 and 18, all over
// IfPart18.
void C::refresh_if_17(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart18>::refresh(s, o); }
void C::refresh_if_18(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart18>::refresh(s, o); }
void C::refresh_if_13(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart18>::refresh(s, o); }
void C::refresh_if_42(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart18>::refresh(s, o); }
void C::refresh_if_31(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart18>::refresh(s, o); }
void C::refresh_if_28(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart19>::refresh(s, o); }
void C::refresh_if_30(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart19>::refresh(s, o); }
void C::refresh_if_14(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart19>::refresh(s, o); }
void C::refresh_if_27(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart19>::refresh(s, o); }
void C::refresh_if_37(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart19>::refresh(s, o); }
void C::refresh_if_7(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart19>::refresh(s, o); }
void C::refresh_if_10(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart20>::refresh(s, o); }
void C::refresh_if_4(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart20>::refresh(s, o); }
void C::refresh_if_41(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart20>::refresh(s, o); }
void C::refresh_if_36(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart20>::refresh(s, o); }
void C::refresh_if_34(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart20>::refresh(s, o); }
void C::refresh_if_2(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart20>::refresh(s, o); }
void C::refresh_if_33(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart21>::refresh(s, o); }
void C::refresh_if_19(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart21>::refresh(s, o); }
void C::refresh_if_15(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart21>::refresh(s, o); }
void C::refresh_if_5(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart21>::refresh(s, o); }
void C::refresh_if_8(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart21>::refresh(s, o); }
void C::refresh_if_11(ConditionalSlot* s, void* o) { conditional::Site<C, IfPart21>::refresh(s, o); }
void C::refresh_if_6(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock1>::refresh(s, o); }
void C::refresh_if_25(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock1>::refresh(s, o); }
void C::refresh_if_35(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock1>::refresh(s, o); }
void C::refresh_if_3(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock1>::refresh(s, o); }
void C::refresh_if_39(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock1>::refresh(s, o); }
void C::refresh_if_38(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock1>::refresh(s, o); }
void C::refresh_if_21(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock2>::refresh(s, o); }
void C::refresh_if_24(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock2>::refresh(s, o); }
void C::refresh_if_12(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock2>::refresh(s, o); }
void C::refresh_if_32(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock2>::refresh(s, o); }
void C::refresh_if_1(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock2>::refresh(s, o); }
void C::refresh_if_16(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock2>::refresh(s, o); }
void C::refresh_if_40(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock3>::refresh(s, o); }
void C::refresh_if_29(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock3>::refresh(s, o); }
void C::refresh_if_23(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock3>::refresh(s, o); }
void C::refresh_if_26(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock3>::refresh(s, o); }
void C::refresh_if_22(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock3>::refresh(s, o); }
void C::refresh_if_9(ConditionalSlot* s, void* o) { conditional::Site<C, IfBlock3>::refresh(s, o); }

// --- The content's init --------------------------------------------------------------------------

void C::init(InstanceHandle content, ContextRef context) {
  // The handle and the context are moved into the content's tail, together with 0 and 1, so
  // neither may be used here afterwards. The lambda captures nothing and works only through the
  // installer and the content it is given.
  kit::init_part<C>(std::move(content), std::move(context), 0, 1, [](const kit::Install& in, C& c) {
    // The condition holders, in record order.
    in.bind_table(c.if_part18.condition, &kIfPart18Condition);
    in.bind_table(c.if_part19.condition, &kIfPart19Condition);
    in.bind_table(c.if_part20.condition, &kIfPart20Condition);
    in.bind_table(c.if_part21.condition, &kIfPart21Condition);
    in.bind_table(c.if_block1.condition, &kIfBlock1Condition);
    in.bind_table(c.if_block2.condition, &kIfBlock2Condition);
    in.bind_table(c.if_block3.condition, &kIfBlock3Condition);
    // The action parts, at (9, 17), (10, 24), (13, 31), (15, 38), (16, 45).
    kit::init_embedded<&C::action_part_1>(in.self(), c);
    // The parts are initialised ahead of the bindings below, which then put the row's own closures
    // on the parts' cells. Keep that order: a part's init run later could overwrite them.
    kit::init_embedded<&C::action_part_2>(in.self(), c);
    kit::init_embedded<&C::action_part_3>(in.self(), c);
    kit::init_embedded<&C::action_part_4>(in.self(), c);
    kit::init_embedded<&C::action_part_5>(in.self(), c);
    // Bindings, handlers and constants, closure 01 to 48. The width closure (14) goes on the
    // three lines together, right after the header's text.
    in.bind(c.text0_suffix, &closure_01);
    in.bind(c.root_item.background, &closure_02);
    kit::set(c.root_item.border_radius, kRootRadius);
    // The two caches hold the solved positions and sizes, action_row_cache along the action row
    // and column_cache along the column. The action parts below read their geometry from them by
    // fixed element numbers.
    in.bind(c.action_row_cache, &closure_03);
    in.bind(c.action_row_h, &closure_04);
    in.bind(c.action_row_v, &closure_05);
    in.bind(c.is_current, &closure_06);
    in.bind(c.code_text, &closure_07);
    in.bind(c.column_cache, &closure_08);
    in.bind(c.layout_h, &closure_09);
    in.bind(c.layout_v, &closure_10);
    in.bind(c.header_line.color, &closure_11);
    kit::set(c.header_line.font_size, kLineFontSize);
    kit::set(c.header_line.font_weight, kLineFontWeight);
    in.bind(c.header_line.height, &closure_12);
    in.bind(c.header_line.text, &closure_13);
    in.bind(c.header_line.width, &closure_14);
    in.bind(c.detail_line.width, &closure_14);
    in.bind(c.state_line.width, &closure_14);
    in.bind(c.detail_line.color, &closure_15);
    in.bind(c.detail_line.height, &closure_16);
    in.bind(c.detail_line.text, &closure_17);
    in.bind(c.state_line.color, &closure_18);
    kit::set(c.state_line.font_size, kLineFontSize);
    kit::set(c.state_line.font_weight, kLineFontWeight);
    in.bind(c.state_line.height, &closure_19);
    in.bind(c.state_line.text, &closure_20);
    // Each action part: the handler of `activated`, then enabled, height, caption, width, x.
    in.handler(c.action_part_1.activated, &closure_21);
    in.bind(c.action_part_1.key_item.enabled, &closure_22);
    // closure_23 and the other geometry and caption closures are constexpr function pointers to
    // template instances, not functions, so they are passed without an ampersand. All five heights
    // read column element 15: the action row is the column's eighth child, and its size sits at 2
    // x 7 + 1.
    in.bind(c.action_part_1.height, closure_23);
    in.bind(c.action_part_1.text, closure_24);
    in.bind(c.action_part_1.width, closure_25);
    in.bind(c.action_part_1.pos_a, closure_26);
    in.handler(c.action_part_2.activated, &closure_27);  // its enabled keeps the part's own true
    in.bind(c.action_part_2.height, closure_28);
    in.bind(c.action_part_2.text, closure_29);
    in.bind(c.action_part_2.width, closure_30);
    in.bind(c.action_part_2.pos_a, closure_31);
    in.handler(c.action_part_3.activated, &closure_32);
    in.bind(c.action_part_3.key_item.enabled, &closure_33);
    in.bind(c.action_part_3.height, closure_34);
    in.bind(c.action_part_3.text, closure_35);
    // Part 3 reads elements 9 and 8 rather than 5 and 4, because IfBlock1 and IfBlock2 stand
    // between parts 2 and 3 in item_tree and each child takes two elements. Adding, removing or
    // moving a child of the action row means renumbering the elements of the parts after it.
    in.bind(c.action_part_3.width, closure_36);
    in.bind(c.action_part_3.pos_a, closure_37);
    in.handler(c.action_part_4.activated, &closure_38);
    // Shares closure_33 with part 3, so a change to that rule affects both parts.
    in.bind(c.action_part_4.key_item.enabled, &closure_33);
    in.bind(c.action_part_4.height, closure_39);
    in.bind(c.action_part_4.text, closure_40);
    in.bind(c.action_part_4.width, closure_41);
    in.bind(c.action_part_4.pos_a, closure_42);
    in.handler(c.action_part_5.activated, &closure_43);
    in.bind(c.action_part_5.key_item.enabled, &closure_44);
    in.bind(c.action_part_5.height, closure_45);
    kit::set(c.action_part_5.min_width, kLastActionMinWidth);
    in.bind(c.action_part_5.text, closure_46);
    in.bind(c.action_part_5.width, closure_47);
    in.bind(c.action_part_5.pos_a, closure_48);
    // The content's cells without a binding (entry, available_width and row_y are the row
    // section's to bind).
    kit::mark_constant(c.root_item.border_width, c.root_item.border_radius, c.root_item.border_color);
    // The marking follows the sets above, since these cells count as fixed from here on. The
    // detail line's font size and weight are included although init never sets them: their
    // defaults are final. A cell that gains a binding has to leave this list.
    kit::mark_constant(c.header_line.font_size, c.header_line.font_weight, c.header_line.text_option_1,
                       c.header_line.text_option_2, c.detail_line.font_size, c.detail_line.font_weight,
                       c.detail_line.text_option_1, c.detail_line.text_option_2, c.state_line.font_size,
                       c.state_line.font_weight, c.state_line.text_option_1, c.state_line.text_option_2);
    // Pointers are used so that the loop marks the embedded parts themselves and not copies of
    // them.
    for (ConditionalTrio* part : {&c.action_part_1, &c.action_part_2, &c.action_part_3, &c.action_part_4,
                                  &c.action_part_5}) {
      // These are cells that init leaves unbound on all five parts. pos_a is absent because each
      // part's x comes from the cache.
      kit::mark_constant(part->aux_length, part->icon, part->flat, part->pos_b);
    }
    // Kept out of the loop because only part 5 is given a minimum width by the row.
    kit::mark_constant(c.action_part_5.min_width);
  });
}

// --- Dynamic nodes -------------------------------------------------------------------------------

WalkResult C::walk_dynamic(C& c, u32 local, u8 order, TreeVisitor visitor) {
  // local counts the content's own dynamic nodes: 0 to 6 are the conditional slots and 7 to 21 the
  // parts' nodes, three each. Index 10, for example, is the first node of action part 2, after
  // part 1's 7 to 9.
  return kit::walk_part(c, local, order, visitor);
}
DynamicSpan C::dynamic_span(C& c, u32 local) { return kit::span_of_part(c, local); }
// row picks the instance within the node that local names; it is not the index of this row in the
// list.
void C::dynamic_instance(C& c, u32 local, u64 row, InstanceWeak* out) { kit::instance_of_part(c, local, row, out); }

// --- Texts, colours and flags ----------------------------------------------------------------------

// " (" first ")" when the first text is not empty; empty otherwise.
CountedText C::closure_01(InstanceHandle self) {
  const ThreeStringRecord e = self.as<C>().entry.get();
  // Returning early keeps a bare pair of brackets off the end of the headline. With a first text
  // of "Ann" the result is " (Ann)", its leading space included, so closure_13 can append it
  // directly.
  if (strings::is_empty(e.first)) return kit::static_text<"">();
  return concat(concat(strings::from_slice(kSuffixOpen), e.first.view()), kSuffixClose);
}

Paint C::closure_02(InstanceHandle self) {
  // A set flag means the dark scheme, as closure_15 also reads it, so the dark colour is passed
  // first.
  return kit::pick(kit::scheme_flag(self.as<C>().self_ref).flag.get(), kRootDark, kRootLight);
}

bool C::closure_06(InstanceHandle self) {
  C& c = self.as<C>();
  const ThreeStringRecord e = c.entry.get();
  const CountedText key = row_globals(c).global02->cell<6>().get();
  // The comparison is on content, not on position in the list: two entries with the same second
  // text are both current.
  return strings::equal(e.second, key);
}

// The text of the first code within the tolerance of the entry's code, else GlobalTexts 174.
CountedText C::closure_07(InstanceHandle self) {
  C& c = self.as<C>();
  // The code is widened to double because the table holds doubles and the match uses a tolerance
  // instead of exact equality.
  const f64 v = static_cast<f64>(c.entry.get().number);
  // The first match wins, so the table's order matters if two codes ever come closer than the
  // tolerance. Code 2 passes over "Standard" and gives "Extended"; code 0 matches nothing and
  // falls through to the global text.
  for (const CodeText& k : kCodeTexts)
    if (kit::near(v, k.code, kCodeTolerance)) return strings::from_slice(k.text);
  return global_text(c, kUnknownCodeText);
}

Paint C::closure_11(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<C>().self_ref).flag.get(), kHeaderDark, kHeaderLight);
}

// GlobalTexts 99, the code text, then either " key (" second text ")" (more than 8 clusters) or
// " key " GlobalTexts 142; then text0_suffix.
CountedText C::closure_13(InstanceHandle self) {
  C& c = self.as<C>();
  const ThreeStringRecord e = c.entry.get();
  // Counts grapheme clusters, not bytes, so eight accented letters still count as 8 however many
  // bytes they take.
  const u64 clusters = graphemes::count(e.second);
  CountedText text = global_text(c, kHeadlineText);
  text = concat(std::move(text), c.code_text.get().view());
  // The limit is exclusive: 8 clusters take the short form, 9 the long one. With code 1, first
  // text "Ann" and second text "ABCDEFGHI", the parts after the opening global text are
  // "Standard", " key (ABCDEFGHI)" and " (Ann)".
  if (clusters > kLongHeadline) {
    text = concat(concat(concat(std::move(text), kHeadlineLong), e.second.view()), kSuffixClose);
  } else {
    // The short form shows a fixed global text in place of the entry's second text, which does not
    // appear in the headline at all.
    text = concat(concat(std::move(text), kHeadlineShort), global_text(c, kHeadlineKeyText).view());
  }
  // The suffix is appended in both forms and brings its own leading space, or nothing when the
  // first text is empty.
  return concat(std::move(text), c.text0_suffix.get().view());
}

// One closure serves the three lines, so they always share a width: an available width of 300
// gives 300 - 12 - 12 = 276.
f32 C::closure_14(InstanceHandle self) { return inset_width(self.as<C>()); }

// Black in the light scheme; in the dark one light grey, dimmed when the first text is empty.
Paint C::closure_15(InstanceHandle self) {
  C& c = self.as<C>();
  // The light scheme returns before the entry is looked at, so an empty first text changes the
  // colour only in the dark scheme.
  if (!kit::scheme_flag(c.self_ref).flag.get()) return kit::solid(kDetailLight);
  return kit::solid(strings::is_empty(c.entry.get().first) ? kDetailDarkEmpty : kDetailDark);
}

// GlobalTexts 80 followed by the first text, or by GlobalTexts 79 when it is empty.
CountedText C::closure_17(InstanceHandle self) {
  C& c = self.as<C>();
  CountedText prefix = global_text(c, kDetailText);
  const ThreeStringRecord e = c.entry.get();
  // The same emptiness test dims the colour in closure_15; change the two together, or the
  // placeholder text and its dimmed colour will no longer coincide.
  if (strings::is_empty(e.first)) return concat(std::move(prefix), global_text(c, kDetailEmptyText).view());
  return concat(std::move(prefix), e.first.view());
}

// The scheme flag is not read here: the state colours are the same in the dark and the light
// scheme.
Paint C::closure_18(InstanceHandle self) { return kit::solid(self.as<C>().is_current.get() ? kStateCurrent : kStateOther); }

CountedText C::closure_20(InstanceHandle self) {
  C& c = self.as<C>();
  // Global02 cell 5 describes the current row only, so any other row answers with its own text
  // before reading it.
  if (!c.is_current.get()) return global_text(c, kStateOtherText);
  return global_text(c, row_globals(c).global02->cell<5>().get() ? kStateOnText : kStateOffText);
}

// Current, then Global04 cell 12, then not cell 7, then not cell 8; the first that decides ends it.
bool C::closure_22(InstanceHandle self) {
  C& c = self.as<C>();
  // Each test returns at once, and the cells after it are not read. A current row with cell 12
  // set, cell 7 clear and cell 8 set passes the first three tests and is disabled by the last.
  if (!c.is_current.get()) return false;
  Global04& g = *row_globals(c).global04;
  if (!g.cell<12>().get()) return false;
  if (g.cell<7>().get()) return false;
  return !g.cell<8>().get();
}

bool C::closure_33(InstanceHandle self) { return self.as<C>().is_current.get(); }
// The exact opposite of closure_33: parts 3 and 4 are enabled on the current row, part 5 on all
// the others, never both groups at once.
bool C::closure_44(InstanceHandle self) { return !self.as<C>().is_current.get(); }

// --- Handlers --------------------------------------------------------------------------------------

void C::closure_21(InstanceHandle self) { callbacks::invoke(row_globals(self.as<C>()).global04->callback<2>()); }

// Global02 cell 14 := second text, cell 13 := first text, cell 2 := cell 2 + kChoiceStep
// (double precision, saturated to i32).
void C::closure_27(InstanceHandle self) {
  C& c = self.as<C>();
  Global02& g = *row_globals(c).global02;
  // A local copy, so moving its strings out below leaves the entry cell intact, and both texts
  // come from one reading of the entry.
  ThreeStringRecord e = c.entry.get();
  kit::set(g.cell<14>(), std::move(e.second));
  kit::set(g.cell<13>(), std::move(e.first));
  // Written last, so whatever reacts to the count finds cells 14 and 13 already filled. The count
  // also changes when the same row is chosen twice and both texts stay equal. The sum is taken in
  // double because an i32 at 2147483647 would overflow; here it becomes 2147483648 and is clamped
  // back to 2147483647.
  kit::set(g.cell<2>(), kit::saturate_i32(static_cast<f64>(g.cell<2>().get()) + kChoiceStep));
}

void C::closure_32(InstanceHandle self) {
  C& c = self.as<C>();
  // The entry returned by get() is a temporary that lives until the call has finished, so its
  // second text stays valid throughout the callback.
  callbacks::invoke(row_globals(c).global02->callback<11>(), c.entry.get().second);
}

void C::closure_38(InstanceHandle self) {
  C& c = self.as<C>();
  Global02& g = *row_globals(c).global02;
  // Cell 8 is set before the callback runs, so a callback that reads it sees this row's text and
  // not the previous one. The entry is read again for the argument, after the cell has been
  // written.
  kit::set(g.cell<8>(), c.entry.get().second);
  callbacks::invoke(g.callback<3>(), c.entry.get().second);
}

void C::closure_43(InstanceHandle self) {
  C& c = self.as<C>();
  // Changes no cell itself: the callback receives the second text and does the rest. The part is
  // enabled through closure_44, so this belongs to rows that are not current.
  callbacks::invoke(row_globals(c).global02->callback<2>(), c.entry.get().second);
}

}  // namespace ui
