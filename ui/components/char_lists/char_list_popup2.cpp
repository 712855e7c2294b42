// CharListPopup2's commit; its constant marking, its post-show step and its closing.
#include <algorithm>

#include "text_and_globals/composer/text_composer.h"
#include "ui/components/char_lists/char_list_popup2_rows.h"
#include "ui/panels/embedded07/embedded07.h"

namespace ui {
namespace {

using C = CharListPopup2;
using Rows = CharListPopup2Rows;

// The parts' roots and first children where the tree puts them, and the text items' nodes.
template <auto Part>
constexpr bool placed_at(u32 root, u32 first) {
  return tree::part_root<Part>() == root && tree::part_first_child<Part>() == first;
}
static_assert(placed_at<&C::heading>(3, 6) && placed_at<&C::first_entry_field>(9, 18) &&
              placed_at<&C::second_entry_field>(11, 27) && placed_at<&C::cursor1>(13, 36) &&
              placed_at<&C::cursor2>(43, 46) && placed_at<&C::cursor3>(44, 53) && placed_at<&C::cursor4>(45, 60) &&
              placed_at<&C::first_number_field>(70, 71) && placed_at<&C::second_number_field>(80, 81) &&
              placed_at<&C::commit_button>(90, 92) && placed_at<&C::cancel_button>(91, 99));
static_assert(tree::local_node<&C::label1>() == 1 + C::kLabelOffsets[0] &&
              tree::local_node<&C::number_label>() == 1 + C::kLabelOffsets[4] &&
              tree::local_node<&C::separator_label>() == 1 + C::kSeparatorOffset);

// The row a selector shows for an index: the index brought inside the selector's rows (its first
// row below them, its last above), as the selector keeps its own index; 0 without rows.
i32 shown_row(ModelCursor& cursor, i32 index) {
  const i32 rows = ModelCursor::row_count(cursor.core);
  if (rows == 0) return 0;
  return std::clamp(index, 0, rows - 1);
}

}  // namespace

// --- The commit ----------------------------------------------------------------------------------

// The shared checks first (char_list_shape.h: the emptiness flags, then each text against its
// limit); a commit they stop reports nothing and leaves the popup open. The composed text from the
// year (its row + kYearBase), the month's row, the day and the two numbers (a text that does not
// parse counts as 0); a year, month or day outside its selector's list (a value Global03 started
// the form with) is taken as the row the selector shows for it, so the text reports the date the
// form shows. The entry texts: the two entry fields as the user left them, then elements 5, 3 and
// 4 of the entry row, and row cursor1 of the commit list. Global03's slot 3 with the seven texts
// (take, call, put back). The popup closes, also with no handler in the slot. It runs whatever the
// panel's id says: a popup still held after its close (or its replacement) reports again, and its
// close then leaves the panel's id and any newer popup alone.
void C::on_commit_clicked(InstanceHandle self) {
  C& r = self.as<C>();
  if (!CharListShape::numbers_pass(r)) return;

  GlobalContext& g = kit::globals_of(r.self_ref);
  const i32 year_row = shown_row(r.cursor4, r.first_part_value.get());
  const i32 a = CharListShape::year_of_row(year_row);
  const i32 b = shown_row(r.cursor3, r.cursor3.core.current_index.get());
  const i32 c = shown_row(r.cursor2, CharListShape::row_of_day(r.third_part_value.get())) + 1;
  const i32 d = CharListShape::typed_number(r.first_number_text.get());
  const i32 e = CharListShape::typed_number(r.second_number_text.get());
  {
    const CountedText composed = TextComposer::compose_numeric_text(&*g.global03, a, b, c, d, e);
    const CountedText t0 = Embedded04::text_of(r.first_entry_field).get();
    const CountedText t1 = Embedded04::text_of(r.second_entry_field).get();
    const CountedText t5 = Rows::entry_row_text(g, kEntryTail[0]);
    const CountedText t3 = Rows::entry_row_text(g, kEntryTail[1]);
    const CountedText t4 = Rows::entry_row_text(g, kEntryTail[2]);
    const i32 option = r.cursor1.core.current_index.get();
    const CountedText s7 = Rows::list_row_text(g.global_texts->model(kCommitList), option);
    callbacks::invoke(g.global03->callback<Rows::kCommittedSlot>(), t0, t1, t5, t3, t4, composed, s7);
  }
  close_popup(r);
}

// --- Closing, marking, the post-show step -----------------------------------------------------------

void C::close_popup(C& r) { kit::close_popup<Embedded07, &Embedded07::popup_id_p1_2>(r); }

// The window item's cells 6 to 10 and 12 to 15, the shade, the panel's three fixed cells; the
// labels' and the separator's text settings; the frames' fill, width and radius; the heading's x;
// of each part the height and its unread input, and the cursors' y where nothing binds it.
void C::mark_constants(C& r) {
  InlineShape::mark_frame(r.root_item, r.shade, r.panel);
  for (Cells10StringRecord* label : {&r.label1, &r.label2, &r.label3, &r.label4, &r.number_label}) {
    kit::mark_constant(label->font_size, label->font_weight, label->text_option_1, label->text_option_2);
  }
  for (Cells4ArraysRecord* frame : {&r.first_field_frame, &r.second_field_frame}) {
    kit::mark_constant(frame->background, frame->border_width, frame->border_radius);
  }
  Cells10StringRecord& s = r.separator_label;
  kit::mark_constant(s.text, s.font_size, s.font_weight, s.text_option_1, s.text_option_2);
  kit::mark_constant(r.heading.x);
  kit::mark_constant(r.first_entry_field.height, r.first_entry_field.preset_value);
  kit::mark_constant(r.second_entry_field.height, r.second_entry_field.preset_value);
  kit::mark_constant(r.cursor1.height, r.cursor1.aux_value);
  for (ModelCursor* m : {&r.cursor2, &r.cursor3, &r.cursor4}) kit::mark_constant(m->height, m->aux_value, m->y);
  kit::mark_constant(r.first_number_field.height, r.first_number_field.preset_value);
  kit::mark_constant(r.second_number_field.height, r.second_number_field.preset_value);
  for (ConditionalTrio* b : {&r.commit_button, &r.cancel_button}) {
    kit::mark_constant(b->height, b->aux_length, b->icon, b->flat, b->pos_b);
  }
}

void C::after_show(const InstanceHandle& popup) {
  C& r = popup.as<C>();
  Embedded04::activate(kit::part_handle(popup, &r.first_entry_field));
  Embedded04::activate(kit::part_handle(popup, &r.second_entry_field));
  ModelCursor::connect_callbacks(popup, r.cursor1);
  ModelCursor::connect_callbacks(popup, r.cursor2);
  ModelCursor::connect_callbacks(popup, r.cursor3);
  ModelCursor::connect_callbacks(popup, r.cursor4);
  Embedded04::activate(kit::part_handle(popup, &r.first_number_field));
  Embedded04::activate(kit::part_handle(popup, &r.second_number_field));
  self_handlers::set(&r.self_handler, &watch, popup.downgrade(), 0);
}

}  // namespace ui
