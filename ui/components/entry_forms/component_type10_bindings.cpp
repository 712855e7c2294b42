// ComponentType10: the status display, the button and field handlers, and the item queries.
#include "text_and_globals/grapheme.h"
#include "ui/components/entry_forms/component_type10.h"
#include "ui/components/entry_forms/part_root_strings.h"
#include "ui/kit/key_filter.h"
#include "ui/main_window/root_sections.h"

namespace ui {
namespace {

using T = ComponentType10;
using G = FormGlobals;

// Answers what the form's bindings and the item tree ask of it: looks chosen by a status, handlers
// for buttons and fields, and a rectangle, role, text and action set per item number. Shared state
// lives in Global02: the field handlers write each edit there, and submit and the key filter read
// it back from there, not from the fields. The item queries rest on one fixed numbering. The form
// places its own items from the layout caches, and passes the inner items of its parts on under a
// number local to the part, so numbering, child order and caches have to change together.
Global02& global02(T& r) { return *kit::globals_of(r.self_ref).global02; }

// The comparison is strict: a difference of exactly the tolerance is no match, and a NaN on either
// side matches nothing.
bool near(f64 a, f64 b) { return std::abs(a - b) < T::kStatusTolerance; }

// Global02's text 14 handed to one of its one-text callbacks.
template <usize Slot>
void forward_text(InstanceHandle self) {
  Global02& g = global02(self.as<T>());
  // Held in a local, so the callback's argument lives until the call returns.
  CountedText text = g.cell<G::kText14>().get();
  callbacks::invoke(g.callback<Slot>(), text);
}

// A field's edit, stored into its global text (dependents told only when the bytes change).
template <usize Cell>
void store_text(InstanceHandle self, const CountedText& text) {
  // The caller keeps its text; the cell is given a copy of its own.
  global02(self.as<T>()).cell<Cell>().set(CountedText(text));
}

}  // namespace

// The stored integer is widened to f64 so that every status test can go through near().
f64 T::status(T& r) { return static_cast<f64>(global02(r).cell<G::kInt6>().get()); }

// --- Status display ---

Paint T::closure_052(InstanceHandle self) {
  // Only status 0 gets the first colour; all other statuses share the second, even where
  // closure_054 gives them different texts.
  return kit::solid(near(status(self.as<T>()), 0) ? 0xFFFF5722 : 0xFF4CAF50);
}

// Picks one of three texts: 270 at status 0, 269 at any status that is neither 0 nor S1, and at S1
// a line put together as text 271, Global02's int 7, text 272. With int 7 at 5, the 5 stands
// between the two texts.
CountedText T::closure_054(InstanceHandle self) {
  T& r = self.as<T>();
  GlobalTexts& texts = *kit::globals_of(r.self_ref).global_texts;
  const f64 s = status(r);
  if (near(s, 0)) return texts.text(270).get();
  if (!near(s, kS1)) return texts.text(269).get();
  CountedText line = texts.text(271).get();
  // A named local, because concat is given only a view of it; the tail below is kept for the same
  // reason.
  const CountedText number = strings::from_number(static_cast<f64>(global02(r).cell<G::kInt7>().get()));
  line = strings::concat(std::move(line), number.view());
  const CountedText tail = texts.text(272).get();
  return strings::concat(std::move(line), tail.view());
}

f32 T::closure_055(InstanceHandle self) { return near(status(self.as<T>()), 0) ? kG1 : kG0; }
// Differs from closure_078 in its second status: this one gives H1 at 0 and S1, that one at S1 and
// S2, so at S1 both give H1.
f32 T::closure_064(InstanceHandle self) {
  const f64 s = status(self.as<T>());
  return near(s, 0) || near(s, kS1) ? kH1 : kH2;
}
f32 T::closure_078(InstanceHandle self) {
  const f64 s = status(self.as<T>());
  return near(s, kS1) || near(s, kS2) ? kH1 : kH2;
}

// --- Buttons ---

void T::closure_059(InstanceHandle self) { forward_text<1>(std::move(self)); }
void T::closure_068(InstanceHandle self) { forward_text<6>(std::move(self)); }
void T::closure_073(InstanceHandle self) { forward_text<4>(std::move(self)); }

// Submit: with Global02's int 4 at S2 the two pairs (text 13 with 10, text 12 with 9) must match
// byte for byte, else the message box comes up and nothing is submitted; otherwise the four texts
// go to the eighth callback and the form closes.
void T::closure_125(InstanceHandle self) {
  T& r = self.as<T>();
  Global02& g = global02(r);
  // At any other value of int 4 both comparisons are skipped and the form submits straight away.
  if (near(static_cast<f64>(g.cell<G::kInt4>().get()), kS2)) {
    const CountedText a = g.cell<G::kText13>().get(), b = g.cell<G::kText10>().get();
    // The first pair that differs ends the handler, so the second is not looked at and the form
    // stays open with its texts as they are. Two empty texts count as equal.
    if (a.view() != b.view()) {
      r.popup10_requested.set(true);
      return;
    }
    const CountedText c = g.cell<G::kText12>().get(), d = g.cell<G::kText09>().get();
    if (c.view() != d.view()) {
      r.popup10_requested.set(true);
      return;
    }
  }
  // The callback runs while the form is still open; the close comes last.
  Popup10::invoke_global_callback_with_texts(r);
  Popup10::close_popup(r);
}

// Closes without calling the submit callback. Edits were stored in Global02 as they were made, and
// this handler does not take them back.
void T::closure_130(InstanceHandle self) { Popup10::close_popup(self.as<T>()); }

// --- Input fields ---

RowSourceRc T::closure_087(InstanceHandle self) { return global02(self.as<T>()).cell<G::kModel2>().get(); }
// Writes the same cell as closure_095, so whichever of the two runs last decides text 13.
void T::closure_088(InstanceHandle self, const CountedText& text) { store_text<G::kText13>(std::move(self), text); }
void T::closure_095(InstanceHandle self, const CountedText& text) { store_text<G::kText13>(std::move(self), text); }
void T::closure_106(InstanceHandle self, const CountedText& text) { store_text<G::kText12>(std::move(self), text); }
void T::closure_116(InstanceHandle self, const CountedText& text) { store_text<G::kText11>(std::move(self), text); }

// The first field's key filter: only a key whose text has exactly S1 clusters (the status test
// on the count) is judged; it is taken away while Global02's text 13 already holds 32 clusters or
// more. Every other key passes whatever the field holds, and so do editing keys (deletion,
// arrows), so that a full field stays editable.
u32 T::closure_097(InstanceHandle self, const KeyEvent& event) {
  // The result is 1 to take the key away and 0 to let it through. A key of S1 clusters passes
  // while text 13 holds 31 clusters, and is dropped once it holds 32.
  const u64 n = graphemes::count(event.text);
  if (!near(static_cast<f64>(n), kS1) || kit::is_editing_key(event.text.view())) return 0;
  // The stored text is counted, not the field's own, so the limit relies on edits reaching text
  // 13.
  const CountedText held = global02(self.as<T>()).cell<G::kText13>().get();
  return graphemes::count(held) >= kKeyLimit ? 1 : 0;
}

// --- Item queries ---

namespace {

f32 inset(f32 width) { return kit::width_less_28(width); }

ItemRect* set(ItemRect* out, f32 x, f32 y, f32 w, f32 h) {
  *out = {x, y, w, h};
  return out;
}
// Child k of a column: (x, cache[2k], width, cache[2k + 1]).
ItemRect* column_child(ItemRect* out, f32 x, BoxLayoutCells& box, u64 k, f32 width) {
  // The cache holds a position and a length for each child in turn: child 4 has its y in cache[8]
  // and its height in cache[9].
  const f32 y = kit::cache_at(box.cache, 2 * k);
  return set(out, x, y, width, kit::cache_at(box.cache, 2 * k + 1));
}
// Child k of a button row: (cache[2k], 0, cache[2k + 1], the control height).
ItemRect* row_child(ItemRect* out, BoxLayoutCells& box, u64 k) {
  const f32 x = kit::cache_at(box.cache, 2 * k);
  return set(out, x, 0, kit::cache_at(box.cache, 2 * k + 1), T::kControlHeight);
}
// The caption of an input row: its height is F's element for the row, inset like its cell.
ItemRect* caption(ItemRect* out, T& r, BoxLayoutCells& row, u64 f_element) {
  const f32 x = kit::cache_at(row.cache, 0);
  const f32 w = kit::cache_at(row.cache, 1);
  // Summed in f64 and narrowed once at the end; the inset goes in twice.
  f64 h = static_cast<f64>(kit::cache_at(r.layout_f.cache, f_element));
  h += T::kLabelInset;
  h += T::kLabelInset;
  return set(out, x, T::kRowItemY, w, static_cast<f32>(h));
}
ItemRect* input(ItemRect* out, BoxLayoutCells& row) {
  // The input is the row's second child, hence cache[2] and cache[3]; the caption before it takes
  // cache[0] and cache[1].
  const f32 x = kit::cache_at(row.cache, 2);
  return set(out, x, T::kRowItemY, kit::cache_at(row.cache, 3), T::kControlHeight);
}

using part_root_strings::flag_text;
using part_root_strings::give;

// A field's root: 4 its text, 5 its placeholder, 6 enabled, 7 focused; outside 4 to 15 the part's.
bool field_root_text(Embedded04& f, u32 kind, CountedText* out) {
  // Kinds outside the range go to the part as its item 0. Inside it the form answers alone, so
  // kind 9, for example, is refused below without asking the part.
  if (kind < 4 || kind > 15) return Embedded04::string_property_02(f, 0, kind, out);
  switch (kind) {
    case 4: return give(out, f.input_line.text_input.text.get());
    case 5: return give(out, f.input_line.placeholder_text.get());
    case 6: return give(out, flag_text(f.input_line.text_input.enabled.get()));
    case 7: return give(out, flag_text(f.input_line.has_focus.get()));
    default: return false;
  }
}
ConditionalTrio* trio_at(T& r, u32 item) {
  // These are the button roots. A null result tells callers that the item is no button, so they go
  // on to their next test. item_role repeats the same numbers and has to be kept in step.
  switch (item) {
    case 17: return &r.trio_1;
    case 28: return &r.trio_2;
    case 29: return &r.trio_3;
    case 94: return &r.trio_4;
    case 102: return &r.trio_5;
    default: return nullptr;
  }
}
Embedded04* field_at(T& r, u32 item) {
  // The field roots, used like trio_at; item_role lists these numbers as well.
  switch (item) {
    case 62: return &r.embedded04_1;
    case 73: return &r.embedded04_2;
    case 84: return &r.embedded04_3;
    default: return nullptr;
  }
}

}  // namespace

ItemRect* T::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  T& r = self.as<T>();
  // The inset width, shared by most of the cases below; items 0 to 2 take the root's full width
  // instead.
  const f32 w = [&] { return inset(r.root_item.width.get()); }();
  switch (item) {
    case 0:
    case 1:
    case 2: {
      const f32 width = r.root_item.width.get();
      return set(out, 0, 0, width, r.root_item.height.get());
    }
    case 3: {
      // Child 0 of column A takes only its position from the cache; its height is the fixed
      // control height.
      const f32 y = kit::cache_at(r.layout_a.cache, 0);
      return set(out, kColumnX, y, w, kControlHeight);
    }
    case 4: case 5: case 6: case 7: case 8: case 9: case 10:
      // Items 4 to 10 are children 1 to 7 of column A: item 6 is child 3, with its y in cache[6]
      // and its height in cache[7].
      return column_child(out, kColumnX, r.layout_a, item - 3, w);
    // Items 14, 25 and 44 start at 0, 0 and repeat the heights of column A's children 3, 4 and 5,
    // which are items 6, 7 and 8.
    case 14: return set(out, 0, 0, w, kit::cache_at(r.layout_a.cache, 7));
    case 25: return set(out, 0, 0, w, kit::cache_at(r.layout_a.cache, 9));
    case 44: return set(out, 0, 0, w, kit::cache_at(r.layout_a.cache, 11));
    case 15: case 16: return column_child(out, 0, r.layout_b, item - 15, w);
    case 26: case 27: return column_child(out, 0, r.layout_d, item - 26, w);
    case 45: case 46: case 47: case 48: case 49: case 50: case 51:
      return column_child(out, 0, r.layout_f, item - 45, w);
    case 17: return row_child(out, r.layout_c, 0);
    case 28: case 29: return row_child(out, r.layout_e, item - 28);
    case 94: return row_child(out, r.layout_k, 0);
    case 102: return row_child(out, r.layout_l, 0);
    // The last argument is the height element of the row's own child in F: row G is child 1, so 2
    // * 1 + 1 = 3, and the next rows follow with 5, 7 and 9.
    case 52: return caption(out, r, r.layout_g, 3);
    case 61: return caption(out, r, r.layout_h, 5);
    case 72: return caption(out, r, r.layout_i, 7);
    case 83: return caption(out, r, r.layout_j, 9);
    case 53: return input(out, r.layout_g);
    case 62: return input(out, r.layout_h);
    case 73: return input(out, r.layout_i);
    case 84: return input(out, r.layout_j);
    default: break;
  }
  // From here on the inner items of the parts, renumbered from 1 within each part; the part roots
  // were placed by the switch above.
  if (item >= 12 && item <= 13) return Embedded05::read_layout_arrays(out, r.embedded05, item - 11);
  if (item >= 18 && item <= 24) return ConditionalTrio::dispatch_kind5(out, r.trio_1, item - 17);
  // Roots 28 and 29 are neighbours and their inner items follow both, so the amount taken off is
  // not the root's number: 30 - 29 = 1 here, and 37 - 36 = 1 for the next button.
  if (item >= 30 && item <= 36) return ConditionalTrio::dispatch_kind5(out, r.trio_2, item - 29);
  if (item >= 37 && item <= 43) return ConditionalTrio::dispatch_kind5(out, r.trio_3, item - 36);
  if (item >= 54 && item <= 60) return ModelCursor::item_rect(out, r.cursor, item - 53);
  if (item >= 63 && item <= 71) return Embedded04::item_rect(out, r.embedded04_1, item - 62);
  if (item >= 74 && item <= 82) return Embedded04::item_rect(out, r.embedded04_2, item - 73);
  if (item >= 85 && item <= 93) return Embedded04::item_rect(out, r.embedded04_3, item - 84);
  if (item >= 95 && item <= 101) return ConditionalTrio::dispatch_kind5(out, r.trio_4, item - 94);
  if (item >= 103 && item <= 109) return ConditionalTrio::dispatch_kind5(out, r.trio_5, item - 102);
  // Reached by item 11 and by numbers from 110 up.
  return tree::rect_zero(out);
}

// Roles: buttons 1, the cursor 3, the fields 16, every other item from 3 to 102 12.
u32 T::item_role(InstanceRef, u32 item) {
  // Tested before the switch, as its default would otherwise give 12 to items outside the form's
  // range.
  if (item < 3 || item > 102) return 0;
  switch (item) {
    case 17: case 28: case 29: case 94: case 102: return 1;
    case 53: return 3;
    case 62: case 73: case 84: return 16;
    default: return 12;
  }
}

bool T::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  T& r = self.as<T>();
  // Part roots come first, since they answer several kinds; the form's own texts, further down,
  // answer only one.
  if (ConditionalTrio* t = trio_at(r, item)) return part_root_strings::button_root(*t, kind, out);
  if (Embedded04* f = field_at(r, item)) return field_root_text(*f, kind, out);
  if (item == 53) return part_root_strings::cursor_root(r.cursor, kind, out);
  if (item >= 18 && item <= 24) return ConditionalTrio::string_property_01(r.trio_1, item - 17, kind, out);
  if (item >= 30 && item <= 36) return ConditionalTrio::string_property_01(r.trio_2, item - 29, kind, out);
  if (item >= 37 && item <= 43) return ConditionalTrio::string_property_01(r.trio_3, item - 36, kind, out);
  if (item >= 54 && item <= 60) return ModelCursor::item_string_property(r.cursor, item - 53, kind, out);
  if (item >= 63 && item <= 71) return Embedded04::string_property_02(r.embedded04_1, item - 62, kind, out);
  if (item >= 74 && item <= 82) return Embedded04::string_property_02(r.embedded04_2, item - 73, kind, out);
  if (item >= 85 && item <= 93) return Embedded04::string_property_02(r.embedded04_3, item - 84, kind, out);
  if (item >= 95 && item <= 101) return ConditionalTrio::string_property_01(r.trio_4, item - 94, kind, out);
  if (item >= 103 && item <= 109) return ConditionalTrio::string_property_01(r.trio_5, item - 102, kind, out);
  // The inner items above receive any kind and decide for themselves; what remains has just a
  // text.
  if (kind != kStringKind) return false;
  switch (item) {
    case 4: return give(out, r.embedded09_1.text.get());
    case 5: return give(out, r.label_1.text.get());
    case 12: return give(out, r.embedded05.title.get());
    case 15: return give(out, r.embedded09_2.text.get());
    case 26: return give(out, r.embedded09_3.text.get());
    case 45: return give(out, r.embedded09_4.text.get());
    case 46: return give(out, r.layout_g_text.get());
    case 47: return give(out, r.layout_h_text.get());
    case 48: return give(out, r.layout_i_text.get());
    case 49: return give(out, r.layout_j_text.get());
    // This text is read from the global texts on each query, not from a cell of the form.
    case 50: return give(out, kit::globals_of(r.self_ref).global_texts->text(72).get());
    default: return false;
  }
}

void T::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  T& r = self.as<T>();
  if (ConditionalTrio* t = trio_at(r, item)) {
    // Other actions on a button are dropped here and not passed to its inner items.
    if (action->kind == 0) callbacks::invoke(t->activate);
    return;
  }
  if (Embedded04* f = field_at(r, item)) {
    if (action->kind == 5) {
      // Kept in a local so that the text outlasts the callback, whatever becomes of the action.
      const CountedText value = action->value;
      callbacks::invoke(f->set_text, value);
    } else {
      // All other actions on a field go to the part itself, as its item 0.
      Embedded04::item_action(*f, 0, action);
    }
    return;
  }
  if (item == 53) {
    if (action->kind == 3) callbacks::invoke(r.cursor.open_request);
    return;
  }
  // Only the fields pass actions on to inner items; those of the buttons and of the cursor fall
  // through and do nothing.
  if (item >= 63 && item <= 71) return Embedded04::item_action(r.embedded04_1, item - 62, action);
  if (item >= 74 && item <= 82) return Embedded04::item_action(r.embedded04_2, item - 73, action);
  if (item >= 85 && item <= 93) Embedded04::item_action(r.embedded04_3, item - 84, action);
}

// Buttons take action 0 (bit 1), the cursor action 3 (bit 8), the fields action 5 (bit 32).
u32 T::item_actions(InstanceRef self, u32 item) {
  T& r = self.as<T>();
  // Uses the same lookups as item_action, so a root added to trio_at or field_at appears in both;
  // the cursor's 53 is written out in each and must be changed in each.
  if (trio_at(r, item) != nullptr) return 1;
  if (item == 53) return 8;
  if (field_at(r, item) != nullptr) return 32;
  return 0;
}

}  // namespace ui
