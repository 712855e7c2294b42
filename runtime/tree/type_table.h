// The 114 component types that own an item tree, as data: one row per type with its tree's size,
// whether it has a parent, and which member fills each slot of its ComponentOps table.
//
//   constexpr const TypeRow& row = tree::type_row("IfPart16");
//   static_assert(row.nodes == 3 && row.items == 3 && row.layout == LayoutMember::cells_20);
//   static_assert(tree::matches_row<IfPart16>("IfPart16"));   // a type checks itself against it
//   constexpr auto roles = tree::item_map<"items 3, 4, 10: 12; items 9, 11, 28, 29: 1">;
//
// The types themselves come with their own folders; each adds its members and checks itself
// against its row. The columns role, text, action and actions keep the member in the table's own
// notation: "none" (the shared default), "fn" (the type's own operation), "table" (a member
// that reads a fixed table of its own), or the mapping itself ("item 0: 12", "(12,3) (20,0)",
// "items 3, 4: from a table; item 8: 12"). Mappings without "from a table" parse into
// (item, value) pairs with item_map; the checks at the end of this file hold the table to the
// counts of the UI description's types (how many walk, delegate, map, have a parent, ...).
#pragma once

#include <array>
#include <string_view>

#include "platform/core/types.h"

namespace ui::tree {

// With `none` the type takes the shared not_a_row, whose answer is kNotARow. None of the checks at
// the end of the file reads this column, so a changed value here has to be verified against the
// type itself.
enum class RowIndexMember : u8 {
  none,  // all ones: not a row
  cell,  // the row's index cell
};
// counts_agree ties `none` to rows without dynamic nodes, in both directions. The assertions below
// also fix how the 114 rows divide: 65 none, 25 delegates and 24 mapped, so moving a type from one
// way of walking to another means changing two of those numbers.
enum class DynamicWalk : u8 {
  none,       // no dynamic node: the items-only walk
  delegates,  // every dynamic node goes to the type's own walk_dynamic
  mapped,     // the per-child step maps dynamic indices to their fillers itself
};
// Nine rows use inline_span. Eight of them have a single dynamic node; RepeatedRow12 has two and
// hands its walk to the type. The 40 other rows with dynamic nodes bring their own span member.
enum class SpanMember : u8 {
  none,         // no dynamic node: never asked
  inline_span,  // refresh, borrow check, then the element's range
  own,          // the type's own dynamic_span
};
// A row names an instance member exactly when it names a span member, because counts_agree
// compares both with the same condition. A dynamic node therefore cannot have a range without a
// way to fetch its instances.
enum class InstanceMember : u8 {
  none,   // no dynamic node: never asked
  own,    // the type's own dynamic_instance
  // Needs a dynamic node count divisible by three, which counts_agree enforces: IfBlock1 with 3
  // dynamic nodes has one group, Popup03 with 6 has two. The 16 rows that use it all have a mapped
  // walk.
  parts,  // groups of three indices, one group per embedded ConditionalTrio part
};
// The table checks do not count this column. Several values serve very few rows: computed_c only
// RootWindow, merged only ListViewRow, cells_20 only IfPart16 and IfPart39, so a change to one of
// those members reaches just these types.
enum class LayoutMember : u8 {
  own,              // the type's own layout_constraints
  cells,            // two LayoutConstraints cells, orientation 0 then 1
  cells_20,         // {20, f2, 20, f4, f5, 0} of one of two cells
  cells_constants,  // two cells with constant fields of the UI description
  computed_a,       // computed from three constraint cells and constants
  computed_b,       // as computed_a, orientation 0 with an f32 cell
  computed_c,       // two cells with two constant fields each
  merged,           // a constant record merged with one of two cells
};
// The values also work as template arguments: SharedComponentOps::zero_rect carries
// RectMember::zero as its tag, which lets a type's hook be compared with its row. Renaming or
// removing a value therefore reaches beyond the table.
enum class RectMember : u8 {
  own,    // the type's own item_rect
  cells,  // from f32 cells of the record
  zero,   // all zero for every item
};

// Rows are initialised by position, so the order of these fields is part of the table's format: a
// field inserted in the middle shifts the meaning of every later value in all rows. A new row also
// needs its sorted place, a larger array length and new numbers in the assertions that count it.
struct TypeRow {
  // The key that type_row looks up by exact, case-sensitive comparison. Names must be unique and
  // ascending in character order, so a prefix comes before its extensions: ListPopup1, then
  // ListPopup1GroupItemRow, then ListPopup2.
  std::string_view name;
  // Item nodes and dynamic nodes together. The number is redundant on purpose of checking:
  // CharListPopup1 has 111, which must equal its 94 items plus 17 dynamic nodes.
  u32 nodes;          // nodes of the static tree
  // Dynamic nodes have no entry in the item table, so this is smaller than `nodes` whenever the
  // type has any. The item numbers used in the mapping columns count these entries from 0, not the
  // nodes.
  u32 items;          // entries of the item table
  // False only for Popup16 and RootWindow, which is asserted by count and by name below. The
  // shared no_parent and query_06 are the members for those types: the first leaves the out value
  // alone, the second answers false.
  bool has_parent;    // slots 5 and 6
  RowIndexMember row_index;
  // Stored rather than computed, so that counts_agree can hold it against the two totals. Zero
  // forces walk, span and instance to `none`; anything else forbids `none` in all three.
  u32 dynamic_nodes;  // nodes - items
  DynamicWalk walk;
  SpanMember span;
  InstanceMember instance;
  LayoutMember layout;
  RectMember rect;
  // In a mapping, an item that is not listed has the value 0, as SharedItemRole::mapped returns
  // for it. The checks in this file do not parse this column; a mistake in its notation shows up
  // only where item_map is instantiated with the text.
  std::string_view role;     // slot 10
  // Holds plain labels such as "cell", "parent" or "cell, global", which no parser here reads.
  // They are not in the item mapping notation and must not be given to item_map.
  std::string_view text;     // slot 11
  // Written without a space after the comma and with one space between pairs, for example "(12,3)
  // (20,0)". each_action_pair accepts no other spacing.
  std::string_view action;   // slot 12: (item, action kind) pairs
  // Bit k stands for action kind k, so this column can be derived from the action pairs: "(12,3)"
  // there corresponds to "item 12: 8" here, since 1 << 3 is 8. Where both columns are written out,
  // an assertion compares them.
  std::string_view actions;  // slot 13: bit sets per item
};

// clang-format off
inline constexpr std::array<TypeRow, 114> kTypeRows{{
    {"AnimatedListPopup", 34, 33, true, RowIndexMember::none, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::cells, RectMember::own, "none", "none", "none", "none"},
    {"AnimatedListPopupRow", 6, 5, true, RowIndexMember::cell, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::own, RectMember::own, "item 0: 18", "fn", "none", "none"},
    {"CharListPopup1", 111, 94, true, RowIndexMember::none, 17, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "fn", "fn", "fn", "fn"},
    {"CharListPopup2", 106, 88, true, RowIndexMember::none, 18, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "fn", "fn", "fn", "fn"},
    {"ComponentType01", 5, 5, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::zero, "none", "none", "none", "none"},
    {"ComponentType10", 110, 87, true, RowIndexMember::none, 23, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "fn", "fn", "fn", "fn"},
    {"IfBlock1", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfBlock2", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfBlock3", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPair1", 2, 2, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPair2", 2, 2, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPair3", 2, 2, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart02", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 5", "none", "none", "none"},
    {"IfPart03", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart05", 2, 2, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 5", "none", "none", "none"},
    {"IfPart06", 2, 2, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 5", "none", "none", "none"},
    {"IfPart16", 3, 3, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells_20, RectMember::own, "item 0: 15", "number", "none", "none"},
    {"IfPart17", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "cell", "none", "none"},
    {"IfPart18", 4, 2, true, RowIndexMember::none, 2, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "item 1: 12", "cell", "none", "none"},
    {"IfPart19", 6, 6, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "item 1: 12; item 2: 15", "fn", "none", "none"},
    {"IfPart20", 7, 7, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 1, 2, 3: from a table", "fn", "none", "none"},
    {"IfPart21", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "global", "none", "none"},
    {"IfPart25", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart26", 2, 2, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart27", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfPart28", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart29", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart30", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart31", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart32", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfPart33", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfPart34", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart35", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart36", 2, 2, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart37", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart38", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart39", 3, 3, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells_20, RectMember::own, "item 0: 15", "number", "none", "none"},
    {"IfPart40", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "cell", "none", "none"},
    {"IfPart41", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_a, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart42", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_a, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart43", 15, 12, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::cells, RectMember::own, "items 1, 2, 3, 4: from a table", "fn", "(4,0)", "item 4: 1"},
    {"IfPart44", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "global", "none", "none"},
    {"IfPart45", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart46", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart47", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart48", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart49", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart50", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart51", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "parent", "none", "none"},
    {"IfPart52", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::cells, "item 0: 12", "fixed", "none", "none"},
    {"IfPart53", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart54", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "none", "none", "none", "none"},
    {"IfPart55", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "global", "none", "none"},
    {"IfPart56", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart57", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart58", 8, 5, true, RowIndexMember::none, 3, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::computed_b, RectMember::own, "item 0: 1", "fn", "(0,0)", "item 0: 1"},
    {"IfPart59", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "global", "none", "none"},
    {"IfText1", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfText2", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfText3", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfText4", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfText5", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfText6", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"IfText7", 1, 1, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "empty", "none", "none"},
    {"InlinePopup02", 13, 13, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 5, 8, 12: 12", "cell", "none", "none"},
    {"InlinePopup04", 13, 13, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 5, 8, 12: 12", "cell, global", "none", "none"},
    {"InlinePopup05", 19, 14, true, RowIndexMember::none, 5, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 3, 4, 5, 11: from a table; item 8: 12", "fn", "(11,0)", "item 11: 1"},
    {"InlinePopup06", 13, 13, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 5, 8, 12: 12", "cell, global", "none", "none"},
    {"InlinePopup07", 22, 15, true, RowIndexMember::none, 7, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 3, 4, 5, 6, 14: from a table; item 10: 12", "fn", "(14,0)", "item 14: 1"},
    {"InlinePopup09", 13, 13, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 5, 8, 12: 12", "cell, global", "none", "none"},
    {"InlinePopup11", 16, 16, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 3, 5, 13, 15: from a table; item 8: 12", "cell, global", "none", "none"},
    {"InlinePopup12", 20, 19, true, RowIndexMember::none, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 9, 12, 13, 15, 16, 19: 12", "fn", "none", "none"},
    {"InlinePopup13", 13, 13, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 5, 8, 12: 12", "cell", "none", "none"},
    {"InlinePopup14", 31, 22, true, RowIndexMember::none, 9, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 3, 4, 5, 6, 7: from a table; item 8: 12", "fn", "(5,0) (6,0) (7,0)", "items 5, 6, 7: 1"},
    {"InlinePopup15", 36, 29, true, RowIndexMember::none, 7, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "table", "fn", "(12,3) (20,0) (21,0)", "item 12: 8; items 20, 21: 1"},
    {"ListPopup1", 44, 30, true, RowIndexMember::none, 14, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 3, 4, 10: 12; items 9, 11, 28, 29: 1", "fn", "table", "items 9, 11, 28, 29: 1"},
    {"ListPopup1GroupItemRow", 3, 3, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells_constants, RectMember::own, "item 2: 12", "cell", "none", "none"},
    {"ListPopup1GroupRow", 2, 1, true, RowIndexMember::cell, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::cells, RectMember::own, "none", "none", "none", "none"},
    {"ListPopup1ItemRow", 1, 1, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "cell", "none", "none"},
    {"ListPopup2", 44, 30, true, RowIndexMember::none, 14, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 3, 4, 10: 12; items 9, 11, 28, 29: 1", "fn", "table", "items 9, 11, 28, 29: 1"},
    {"ListPopup2GroupItemRow", 3, 3, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells_constants, RectMember::own, "item 2: 12", "cell", "none", "none"},
    {"ListPopup2GroupRow", 2, 1, true, RowIndexMember::cell, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::cells, RectMember::own, "none", "none", "none", "none"},
    {"ListPopup2ItemRow", 1, 1, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "cell", "none", "none"},
    {"ListViewRow", 4, 3, true, RowIndexMember::cell, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::merged, RectMember::own, "none", "none", "none", "none"},
    {"ListViewSubRow", 4, 4, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 3: 12", "cell", "none", "none"},
    {"Popup03", 32, 26, true, RowIndexMember::none, 6, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::cells, RectMember::own, "items 3, 10, 11, 12, 13, 14, 15, 16, 17: from a table; item 8: 12", "fn", "(16,0) (17,0)", "items 16, 17: 1"},
    {"Popup08", 25, 19, true, RowIndexMember::none, 6, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::cells, RectMember::own, "items 3, 4, 5, 9, 10: from a table; item 7: 12", "fn", "(9,0) (10,0)", "items 9, 10: 1"},
    {"Popup10", 27, 21, true, RowIndexMember::none, 6, DynamicWalk::mapped, SpanMember::own, InstanceMember::parts, LayoutMember::own, RectMember::own, "items 4, 6, 11, 12: from a table; item 9: 12", "fn", "(11,0) (12,0)", "items 11, 12: 1"},
    {"Popup14", 58, 51, true, RowIndexMember::none, 7, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "table", "fn", "(41,0) (43,0)", "items 41, 43: 1"},
    {"Popup16", 8, 6, false, RowIndexMember::none, 2, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::cells, "none", "none", "none", "none"},
    {"Popup17", 16, 16, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 7, 11, 12: 12; item 13: 15", "fn", "none", "none"},
    {"PopupA1", 71, 57, true, RowIndexMember::none, 14, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "fn", "fn", "fn", "items 12, 23, 34, 45: 32; items 55, 56: 1"},
    {"PopupA2", 71, 57, true, RowIndexMember::none, 14, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "fn", "fn", "fn", "items 12, 23, 34, 45: 32; items 55, 56: 1"},
    {"PopupB1", 45, 36, true, RowIndexMember::none, 9, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "table", "fn", "fn", "item 10: 8; item 19: 32; items 29, 30: 1"},
    {"PopupB2", 45, 36, true, RowIndexMember::none, 9, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "table", "fn", "fn", "item 10: 8; item 19: 32; items 29, 30: 1"},
    {"PopupC1", 35, 27, true, RowIndexMember::none, 8, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "table", "fn", "fn", "item 9: 32; items 19, 20: 1"},
    {"RepeatedRow01", 9, 9, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 6: 12", "scalars", "none", "none"},
    {"RepeatedRow11", 52, 30, true, RowIndexMember::cell, 22, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::own, RectMember::own, "items 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16: from a table", "fn", "table", "items 9, 10, 11, 12, 13, 14, 15, 16: from a table"},
    {"RepeatedRow12", 9, 7, true, RowIndexMember::cell, 2, DynamicWalk::delegates, SpanMember::inline_span, InstanceMember::own, LayoutMember::own, RectMember::own, "item 0: 2", "fn", "(0,0)", "item 0: 1"},
    {"RepeatedRow19", 13, 10, true, RowIndexMember::cell, 3, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::own, RectMember::own, "items 8, 12: 12", "fn", "none", "none"},
    {"RepeatedRow20", 1, 1, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::cells, "none", "none", "none", "none"},
    {"RootWindow", 967, 801, false, RowIndexMember::none, 166, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::computed_c, RectMember::own, "fn", "fn", "fn", "fn"},
    {"TwinGroupRowA", 2, 1, true, RowIndexMember::cell, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::cells, RectMember::own, "none", "none", "none", "none"},
    {"TwinGroupRowB", 2, 1, true, RowIndexMember::cell, 1, DynamicWalk::mapped, SpanMember::inline_span, InstanceMember::own, LayoutMember::cells, RectMember::own, "none", "none", "none", "none"},
    {"TwinHostA", 44, 30, true, RowIndexMember::none, 14, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 3, 4, 10: 12; items 9, 11, 28, 29: 1", "fn", "table", "items 9, 11, 28, 29: 1"},
    {"TwinHostB", 44, 30, true, RowIndexMember::none, 14, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "items 3, 4, 10: 12; items 9, 11, 28, 29: 1", "fn", "table", "items 9, 11, 28, 29: 1"},
    {"TwinIfPartA", 7, 7, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 1, 2, 3: from a table", "fn", "none", "none"},
    {"TwinIfPartB", 7, 7, true, RowIndexMember::none, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells, RectMember::own, "items 1, 2, 3: from a table", "fn", "none", "none"},
    {"TwinPopupA", 35, 27, true, RowIndexMember::none, 8, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "table", "fn", "fn", "item 9: 32; items 19, 20: 1"},
    {"TwinPopupB", 33, 26, true, RowIndexMember::none, 7, DynamicWalk::delegates, SpanMember::own, InstanceMember::own, LayoutMember::cells, RectMember::own, "table", "fn", "(9,3) (17,0) (18,0)", "item 9: 8; items 17, 18: 1"},
    {"TwinRowA", 1, 1, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "cell", "none", "none"},
    {"TwinRowB", 1, 1, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::own, RectMember::own, "item 0: 12", "cell", "none", "none"},
    {"TwinSubRowA", 3, 3, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells_constants, RectMember::own, "item 2: 12", "cell", "none", "none"},
    {"TwinSubRowB", 3, 3, true, RowIndexMember::cell, 0, DynamicWalk::none, SpanMember::none, InstanceMember::none, LayoutMember::cells_constants, RectMember::own, "item 2: 12", "cell", "none", "none"},
}};
// clang-format on

// --- Lookup -----------------------------------------------------------------------------------

consteval const TypeRow& type_row(std::string_view name) {
  // A linear search returning the first match, so it depends on unique names but not on the
  // sorting. The reference points into kTypeRows, which has static storage, and can be kept in a
  // constexpr reference.
  for (const TypeRow& r : kTypeRows)
    if (r.name == name) return r;
  // A throw that is reached during constant evaluation makes the call ill-formed. A misspelled or
  // missing type name therefore stops the build, and no caller has to handle a "not found" result.
  throw "not a component type of the table";  // a compile-time error
}

// --- Mappings of items to values ----------------------------------------------------------------

struct ItemValue {
  // An index into the type's item table. Pairs keep the order in which the text lists them;
  // nothing sorts them or removes duplicates, and a search such as SharedItemRole::mapped_value
  // takes the first match.
  u32 item;
  // Its meaning depends on the column the pair was read from: a role number, a set of action bits,
  // or, for a pair from each_action_pair, a single action kind that has not yet been turned into a
  // bit.
  u32 value;
};

namespace table_text {
// The standard isdigit is not constexpr and cannot be called from these parsers. Only the ten
// ASCII digits count, so a sign or a blank in front of a number is an error.
consteval bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Reads a decimal number starting at i and leaves i on the first character after it. With "12;
// items" and i at 0, v goes 1, then 12, and i ends at 2, on the semicolon that the caller checks
// next.
consteval u32 number_at(std::string_view s, usize& i) {
  u32 v = 0;
  // At least one digit is required. Without this test, text such as "item : 5" would pass as item
  // 0, because the loop below would simply not run. The size is tested first, so text that ends
  // too early is reported here as well.
  if (i >= s.size() || !is_digit(s[i])) throw "a number was expected";
  while (i < s.size() && is_digit(s[i])) v = v * 10 + static_cast<u32>(s[i++] - '0');
  // The cursor has moved past the digits by now; callers rely on this to look directly at the
  // separator.
  return v;
}
// Consumes one fixed piece of the notation. Each parser is a chain of these calls and number_at,
// so the spacing of the table's texts is exact: a doubled blank or a missing one breaks the build.
consteval void skip(std::string_view s, usize& i, std::string_view word) {
  // substr shortens its result at the end of the text, so a text that stops in the middle of the
  // word compares unequal and ends here instead of being read past its end.
  if (s.substr(i, word.size()) != word) throw "unexpected text in an item mapping";
  // Moves only after a full match, which keeps i at or below s.size(), the range that substr
  // accepts for its start position.
  i += word.size();
}
// Visits the pairs of "item 0: 12; items 3, 4: 1". Returns the number of pairs.
template <class Visit>
consteval usize each_item_value(std::string_view s, Visit visit) {
  // i is the reading position and n the running number of the pair. n continues across groups, so
  // "items 3, 4, 10: 12; items 9, 11, 28, 29: 1" gives numbers 0 to 2 for the first group and 3 to
  // 6 for the second, 7 pairs in all.
  usize i = 0, n = 0;
  // One pass reads one group, that is, a list of items with their common value. An empty text has
  // no group and returns 0.
  while (i < s.size()) {
    // The part shared by "item" and "items". A column word such as "none" or "fn" fails at this
    // point, so callers must exclude those first; is_mapping does that for the checks.
    skip(s, i, "item");
    // The plural s is optional and is not compared with the number of items that follow, so "items
    // 3: 12" and "item 3: 12" mean the same.
    if (i < s.size() && s[i] == 's') ++i;
    skip(s, i, " ");
    // The value comes after the whole list, so the items wait here until it is known. A group can
    // hold 64 items; one more would write outside the array, which constant evaluation rejects as
    // an error.
    u32 items[64];
    // Starts again at 0 for each group, unlike n, so items of the previous group are not visited a
    // second time.
    usize k = 0;
    // Runs at least once, so a group always has an item, and ends at the first number not followed
    // by a comma.
    for (;;) {
      items[k++] = number_at(s, i);
      // Only a comma continues the list. Any other character is left unread, and the skip of ": "
      // below decides whether it is valid.
      if (s[i] != ',') break;
      skip(s, i, ", ");
    }
    skip(s, i, ": ");
    // One number for the whole group: "items 5, 8, 12: 12" gives the value 12 to the items 5, 8
    // and 12, where the last item merely happens to equal the value.
    const u32 v = number_at(s, i);
    // The visitor receives consecutive numbers from 0 in the order of the text. parse_item_map
    // uses them directly as array positions, so a number skipped or used twice would leave a pair
    // unset.
    for (usize j = 0; j < k; ++j) visit(n++, ItemValue{items[j], v});
    // A separator is needed only if text remains. After the last group i equals s.size() and the
    // loop ends; two groups without "; " between them are rejected.
    if (i < s.size()) skip(s, i, "; ");
  }
  // This count equals the number of visitor calls, which makes a first run with an empty visitor
  // enough to size an array for a second run.
  return n;
}
// Visits the pairs of "(12,3) (20,0)" as {item, action kind}.
template <class Visit>
consteval usize each_action_pair(std::string_view s, Visit visit) {
  // The same two counters as in each_item_value, but each group here is exactly one pair. For
  // "(12,3) (20,0) (21,0)" the visitor sees {12,3}, {20,0} and {21,0} with the numbers 0, 1 and 2.
  usize i = 0, n = 0;
  // An empty text returns 0 pairs, but "none" does not: it fails at the opening parenthesis below.
  while (i < s.size()) {
    skip(s, i, "(");
    const u32 item = number_at(s, i);
    // No blank may follow the comma, in contrast to the ", " of an item list; number_at would
    // reject it.
    skip(s, i, ",");
    const u32 kind = number_at(s, i);
    skip(s, i, ")");
    // ItemValue is reused with the action kind as its value. Code that compares it with an action
    // set has to shift it into a bit first, as actions_match_action_pairs does.
    visit(n++, ItemValue{item, kind});
    // Exactly one blank separates two pairs, and it is expected only when more text follows.
    if (i < s.size()) skip(s, i, " ");
  }
  return n;
}
// Tells whether a role, action or actions column can be given to the parsers. It works by
// exclusion and does not check the notation, so it must not be used on the text column, where a
// label such as "cell" would count as a mapping.
consteval bool is_mapping(std::string_view s) {
  // The search for "table" covers both the plain word and mixed texts such as "items 3, 4: from a
  // table; item 8: 12". The latter starts like a mapping, but has words where number_at expects a
  // value.
  return s != "none" && s != "fn" && s != "table" && s.find("table") == std::string_view::npos;
}
}  // namespace table_text

// Carries a string literal as a template argument, which a plain char pointer to a literal cannot
// do. The characters are part of the value, so the same text always names the same item_map or
// action_pairs instance.
template <usize N>
struct FixedText {
  // Must stay public: a class can be the type of a template parameter only if its members are
  // public and themselves of suitable types. N includes the terminating zero of the literal.
  char chars[N];
  // Deliberately not explicit, so that item_map<"item 0: 12"> converts the literal by itself and
  // deduces N from it, here 11 for ten characters and the zero.
  consteval FixedText(const char (&s)[N]) {
    // Copies all N characters, the terminating zero included. Every element must be set, because
    // an uninitialised one would not be allowed in a template argument.
    for (usize i = 0; i < N; ++i) chars[i] = s[i];
  }
  // Leaves out the terminating zero; with it, the parsers would find one character after the last
  // group and report unexpected text. The view refers to this object, which for a template
  // argument has static storage.
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

// Reads the text twice, because the length of the array must be a constant before the array can be
// declared. The text has to be a template argument for that: a function parameter could not be
// used to compute n as a constant.
template <FixedText S>
consteval auto parse_item_map() {
  // The first run only counts, so its visitor is empty. For "items 5, 8, 12: 12" n becomes 3.
  constexpr usize n = table_text::each_item_value(S.view(), [](usize, ItemValue) {});
  // Initialised with zeros, which a constexpr evaluation needs for copying the array as a whole;
  // the second run then overwrites every element.
  std::array<ItemValue, n> pairs{};
  // Follows the same path through the same text as the first run, so k stays below n. The example
  // above gives {5,12}, {8,12}, {12,12}.
  table_text::each_item_value(S.view(), [&](usize k, ItemValue p) { pairs[k] = p; });
  return pairs;
}
// The (item, value) pairs of a mapping such as "items 5, 8, 12: 12".
template <FixedText S>
inline constexpr auto item_map = parse_item_map<S>();

// The counterpart of parse_item_map for the action column. "(12,3) (20,0)" becomes an array of two
// pairs, {12,3} and {20,0}; the words "none", "fn" and "table" do not compile here.
template <FixedText S>
consteval auto parse_action_pairs() {
  // Counts with the same parser that fills the array below, so the length and the contents cannot
  // disagree.
  constexpr usize n = table_text::each_action_pair(S.view(), [](usize, ItemValue) {});
  std::array<ItemValue, n> pairs{};
  // k is the position of the pair in the text, so the array keeps the column's order.
  table_text::each_action_pair(S.view(), [&](usize k, ItemValue p) { pairs[k] = p; });
  return pairs;
}
// The (item, action kind) pairs of an action column such as "(12,3) (20,0) (21,0)".
template <FixedText S>
inline constexpr auto action_pairs = parse_action_pairs<S>();

// --- Checks of the table against the UI description's counts -----------------------------------

namespace table_checks {

// Accepts any callable that takes a row and gives something testable as a condition, including
// lambdas with captures such as the one in types_with_items. The result is a constant, ready for
// comparison in a static_assert.
consteval u32 count_if(auto pred) {
  u32 n = 0;
  for (const TypeRow& r : kTypeRows) n += pred(r) ? 1 : 0;
  return n;
}

// Comparing neighbours is enough: strict ascent from each name to the next also rules out equal
// names anywhere in the table, on which the first-match search of type_row depends.
consteval bool names_sorted_and_unique() {
  // Starts at 1 because each row is compared with the one before it. This also catches a table
  // with fewer rows than its declared length: the remaining rows would have empty names, and an
  // empty name is not greater than its predecessor.
  for (usize i = 1; i < kTypeRows.size(); ++i)
    if (!(kTypeRows[i - 1].name < kTypeRows[i].name)) return false;
  return true;
}

// Holds the columns of each row against each other, without looking at other rows. A failure only
// says that some row is inconsistent, not which one, so it helps to change a few rows at a time.
consteval bool counts_agree() {
  for (const TypeRow& r : kTypeRows) {
    // For RepeatedRow11 this is 52 == 30 + 22. A node added to a type's tree has to be entered
    // twice, once in the total and once as an item or a dynamic node.
    if (r.nodes != r.items + r.dynamic_nodes) return false;
    // The single condition that walk, span and instance are all compared with below.
    const bool dynamic = r.dynamic_nodes != 0;
    // Comparing two truth values tests both directions: a row with dynamic nodes needs a walk for
    // them, and a row without any must not name one.
    if (dynamic != (r.walk != DynamicWalk::none)) return false;
    // The shared defaults behind `none` stop the program when they are asked for a dynamic index.
    // This line keeps a type with dynamic nodes from being listed with them.
    if (dynamic != (r.span != SpanMember::none) || dynamic != (r.instance != InstanceMember::none)) return false;
    // the parts member serves groups of three indices
    if (r.instance == InstanceMember::parts && r.dynamic_nodes % 3 != 0) return false;
  }
  return true;
}

// A type's action-set member names exactly the (item, kind) pairs its action member performs.
consteval bool actions_match_action_pairs() {
  // Turns both columns into one bit set per item and compares the sets, so the order and the
  // grouping of the texts do not matter.
  for (const TypeRow& r : kTypeRows) {
    // Only rows with both columns written out as mappings can be compared. ListPopup1 is passed
    // over because its action column is "table", PopupA1 because of "fn"; rows with "none" are
    // passed over too. For all of these the agreement has to be checked in the types.
    if (!table_text::is_mapping(r.action) || !table_text::is_mapping(r.actions)) continue;
    // Indexed by item number and declared inside the loop, so each row starts with zeros. 1024
    // places are enough for the longest item table, RootWindow with 801; a larger number in a text
    // would fail to compile as an access outside the array.
    u32 bits_from_pairs[1024] = {};
    u32 bits_from_sets[1024] = {};
    // Several kinds on the same item are combined with or. For InlinePopup15, "(12,3) (20,0)
    // (21,0)" sets item 12 to 1 << 3 = 8 and items 20 and 21 to 1 << 0 = 1. A kind must be below
    // 32, the width of the shifted value.
    table_text::each_action_pair(r.action, [&](usize, ItemValue p) { bits_from_pairs[p.item] |= 1u << p.value; });
    // These values are bit sets already and are not shifted. InlinePopup15 has "item 12: 8; items
    // 20, 21: 1" here, which gives the same three entries as its pairs.
    table_text::each_item_value(r.actions, [&](usize, ItemValue p) { bits_from_sets[p.item] |= p.value; });
    // Compares all places, not just the listed items, so an item that appears in only one of the
    // two columns is found whichever column it is.
    for (usize i = 0; i < 1024; ++i)
      if (bits_from_pairs[i] != bits_from_sets[i]) return false;
  }
  return true;
}

// The number of types by item-table length.
consteval u32 types_with_items(u32 items) {
  // Captures the length by value for the predicate. The lengths asserted below account for all 114
  // rows (42 + 8 + 7 + 1 + 14 and so on), so changing the item count of a single row breaks at
  // least one of them.
  return count_if([items](const TypeRow& r) { return r.items == items; });
}

}  // namespace table_checks

// These assertions are evaluated wherever the header is included, so an inconsistent table stops
// every such build and costs nothing at run time.
static_assert(table_checks::names_sorted_and_unique());
static_assert(table_checks::counts_agree());
// When this fails, compare the action and actions columns of the rows that were changed,
// remembering that kind 0 is bit value 1 and kind 3 is bit value 8.
static_assert(table_checks::actions_match_action_pairs());
// 65 rows without dynamic nodes and the 49 of the next line make up the table's 114. A new type
// changes one of the two numbers.
static_assert(table_checks::count_if([](const TypeRow& r) { return r.walk == DynamicWalk::none; }) == 65);
static_assert(table_checks::count_if([](const TypeRow& r) { return r.walk != DynamicWalk::none; }) == 49);
// 25 here and 24 on the next line add up to the 49 rows with dynamic nodes.
static_assert(table_checks::count_if([](const TypeRow& r) { return r.walk == DynamicWalk::delegates; }) == 25);
static_assert(table_checks::count_if([](const TypeRow& r) { return r.walk == DynamicWalk::mapped; }) == 24);
// Together with the next line this settles the column completely: exactly two rows have no parent,
// and they are the two named there.
static_assert(table_checks::count_if([](const TypeRow& r) { return !r.has_parent; }) == 2);
static_assert(!type_row("RootWindow").has_parent && !type_row("Popup16").has_parent);
// These 16 and eight of the nine inline_span rows form the 24 mapped walks; the ninth,
// RepeatedRow12, delegates.
static_assert(table_checks::count_if([](const TypeRow& r) { return r.instance == InstanceMember::parts; }) == 16);
static_assert(table_checks::count_if([](const TypeRow& r) { return r.span == SpanMember::inline_span; }) == 9);
// The item-table lengths that the drop steps pass, by number of types.
static_assert(table_checks::types_with_items(1) == 42 && table_checks::types_with_items(2) == 8 &&
              table_checks::types_with_items(3) == 7 && table_checks::types_with_items(4) == 1 &&
              table_checks::types_with_items(5) == 14 && table_checks::types_with_items(6) == 2 &&
              table_checks::types_with_items(7) == 4 && table_checks::types_with_items(9) == 1 &&
              table_checks::types_with_items(10) == 1 && table_checks::types_with_items(12) == 1 &&
              table_checks::types_with_items(13) == 5 && table_checks::types_with_items(14) == 1 &&
              table_checks::types_with_items(15) == 1 && table_checks::types_with_items(16) == 2 &&
              table_checks::types_with_items(19) == 2 && table_checks::types_with_items(21) == 1 &&
              table_checks::types_with_items(22) == 1 && table_checks::types_with_items(26) == 2 &&
              table_checks::types_with_items(27) == 2 && table_checks::types_with_items(29) == 1 &&
              table_checks::types_with_items(30) == 5 && table_checks::types_with_items(33) == 1 &&
              table_checks::types_with_items(36) == 2 && table_checks::types_with_items(51) == 1 &&
              table_checks::types_with_items(57) == 2 && table_checks::types_with_items(87) == 1 &&
              table_checks::types_with_items(88) == 1 && table_checks::types_with_items(94) == 1 &&
              table_checks::types_with_items(801) == 1);
// Pins the largest tree by its own numbers. With counts_agree the item count follows as 967 - 166
// = 801, the length that the last entry of the list above expects exactly once.
static_assert(type_row("RootWindow").nodes == 967 && type_row("RootWindow").dynamic_nodes == 166);

}  // namespace ui::tree
