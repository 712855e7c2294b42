// The twelve global records besides the text table, as data: their cells in declaration order
// (with their value kinds), their callback slots, then the back reference to the context.
//
//   Global03& g = *GlobalContext::of(ctx).global03;      // through the window's GlobalContext
//   PropertyCell<i32>::get_i32(&g.cell<16>())              // 302 once the globals are built
//   callbacks::invoke(g.callback<12>(), text)              // take, call, put back
//
// Cells and slots are numbered from 1 in declaration order.
// A record is released first to last: each cell (its handle, then its value), each callback
// slot, and last the back reference. The cells' initial values and bindings are set by the
// construction (init_globals.cpp); a default record holds empty texts, zeros, false, no model.
#pragma once

#include "platform/callbacks/callbacks.h"
#include "platform/values/date_triple.h"
#include "platform/values/paint.h"
#include "runtime/properties/global_binding.h"
#include "runtime/properties/property_cell.h"
#include "text_and_globals/globals/back_reference.h"
#include "text_and_globals/globals/field_list.h"

namespace ui {

namespace globals {
using TextCell = PropertyCell<CountedText>;
using IntCell = PropertyCell<i32>;
using BoolCell = PropertyCell<bool>;
using DateCell = PropertyCell<DateTriple>;
using ModelCell = PropertyCell<RowSourceRc>;
using PaintCell = PropertyCell<Paint>;
// A cell that the construction neither sets nor binds and that nothing here reads; 32-bit.
using NumberCell = PropertyCell<f32>;

using Plain = CallbackField<void()>;  // a slot without arguments or result

template <class... C>
struct Cells {};
template <class... S>
struct Slots {};

// The date every date cell of the global records starts at.
inline constexpr DateTriple kInitialDate{1, 1, 2024};
}  // namespace globals

template <class CellList, class SlotList>
struct SingletonRecord;

template <class... C, class... S>
struct SingletonRecord<globals::Cells<C...>, globals::Slots<S...>> {
  static constexpr usize kCells = sizeof...(C);
  static constexpr usize kSlots = sizeof...(S);

  FieldList<C..., S..., ContextBackRef> fields;

  // Cell N, counted from 1.
  template <usize N>
  auto& cell() noexcept {
    static_assert(N >= 1 && N <= kCells, "no such cell");
    return fields.template get<N - 1>();
  }
  // Callback slot K, counted from 1.
  template <usize K>
  auto& callback() noexcept {
    static_assert(K >= 1 && K <= kSlots, "no such callback slot");
    return fields.template get<kCells + K - 1>();
  }
  ContextBackRef& back_reference() noexcept { return fields.template get<kCells + kSlots>(); }
};

namespace globals {
using T = TextCell;
using I = IntCell;
using B = BoolCell;
using D = DateCell;
using M = ModelCell;
using P = PaintCell;
using N = NumberCell;
using Cb = Plain;
using Text1 = CallbackField<void(CountedText)>;
using Text2 = CallbackField<void(CountedText, CountedText)>;
using Text3 = CallbackField<void(CountedText, CountedText, CountedText)>;
using Text4 = CallbackField<void(CountedText, CountedText, CountedText, CountedText)>;
using Text8 = CallbackField<void(CountedText, CountedText, CountedText, CountedText, CountedText, CountedText,
                                 CountedText, CountedText)>;
using TextFilter = CallbackField<CountedText(CountedText)>;
using IntBool = CallbackField<void(i32, bool)>;
using Text7 =
    CallbackField<void(CountedText, CountedText, CountedText, CountedText, CountedText, CountedText, CountedText)>;
}  // namespace globals

// Six texts set from static texts of 33, 19, 27, 15, 25 and 17 bytes; no bindings.
struct GlobalStaticTexts
    : SingletonRecord<globals::Cells<globals::T, globals::T, globals::T, globals::T, globals::T, globals::T>,
                      globals::Slots<>> {};

// Cells 1 and 3 are bound to new empty models; slot 5 is the one invoke_callback_05 calls.
struct Global02
    : SingletonRecord<
          globals::Cells<globals::M, globals::I, globals::M, globals::B, globals::B, globals::T, globals::N,  // 1-7
                         globals::T, globals::I, globals::T, globals::I, globals::T, globals::T, globals::T,  // 8-14
                         globals::T, globals::I, globals::T, globals::T, globals::T, globals::T, globals::T,  // 15-21
                         globals::T, globals::B, globals::I, globals::T, globals::I, globals::I>,             // 22-27
          // Slot 8 takes four texts, slot 10 a text and an integer, slots 12 and 13 two texts each;
          // slot 9 takes nothing; the others take one text (slot 5 a 32-bit value as well).
          globals::Slots<globals::Text1, globals::Text1, globals::Text1, globals::Text1,
                         CallbackField<void(CountedText, u32)>, globals::Text1, globals::Text1, globals::Text4,
                         globals::Cb, CallbackField<void(CountedText, i32)>, globals::Text1, globals::Text2,
                         globals::Text2>> {
  // Takes the handler out of slot 5, calls it with the text and the value, puts it back (the
  // take-call-put-back protocol); an empty slot does nothing. The text is consumed either way.
  static void invoke_callback_05(const GlobalRef<Global02>* self, CountedText text, u32 value);
};

// Cell 15 is the composition target; cell 32 follows row 0 of the model in cell 21.
struct Global03
    : SingletonRecord<
          globals::Cells<globals::T, globals::I, globals::I, globals::I, globals::T, globals::T, globals::I,  // 1-7
                         globals::T, globals::I, globals::T, globals::B, globals::I, globals::I, globals::I,  // 8-14
                         globals::T, globals::I, globals::T, globals::D, globals::I, globals::T, globals::M,  // 15-21
                         globals::I, globals::I, globals::M, globals::I, globals::T, globals::T, globals::I,  // 22-28
                         globals::I, globals::I, globals::I, globals::T, globals::T, globals::D, globals::M>, // 29-35
          // Slot 1 takes the first character list popup's commit (four texts), slot 4 its first
          // selector's pick (one text).
          globals::Slots<globals::Text4, globals::Text4, globals::Text7, globals::Text1, globals::Cb, globals::Cb,
                         globals::Cb, globals::Cb, globals::Cb, globals::IntBool, globals::Cb, globals::Text1>> {
  // The slot-12 counterpart of Global02::invoke_callback_05, with a text only.
  static void invoke_callback_12(const GlobalRef<Global03>* self, CountedText text);
};

struct Global04
    : SingletonRecord<
          globals::Cells<globals::I, globals::T, globals::I, globals::T, globals::I, globals::B, globals::B,  // 1-7
                         globals::B, globals::I, globals::T, globals::T, globals::B, globals::B, globals::I>, // 8-14
          // Slot 2 is the run action that the list rows' first action part invokes (slot 1 is
          // not the rows').
          globals::Slots<globals::Cb, globals::Cb>> {};

struct Global05
    : SingletonRecord<
          globals::Cells<globals::I, globals::T, globals::D, globals::M, globals::I, globals::M, globals::I,  // 1-7
                         globals::T, globals::T, globals::M, globals::I, globals::T, globals::D>,             // 8-13
          // Slot 2 (submit) takes the integer model of cell 10 as the checklist popup confirms
          // it (none when the cell holds no model); slot 5 takes two texts; slot 6 a text, a
          // model (or none) and a flag.
          globals::Slots<globals::Cb, CallbackField<void(RowSourceRc)>, globals::Cb, globals::Cb, globals::Text2,
                         CallbackField<void(CountedText, RowSourceRc, bool)>, globals::Cb, globals::Cb, globals::Cb,
                         globals::IntBool, globals::Cb>> {};

// Only cells 14 to 19 are set or bound by the construction.
struct Global06
    : SingletonRecord<
          globals::Cells<globals::B, globals::I, globals::T, globals::T, globals::T, globals::T, globals::T,  // 1-7
                         globals::B, globals::B, globals::I, globals::I, globals::I, globals::N, globals::T,  // 8-14
                         globals::I, globals::M, globals::T, globals::T, globals::I, globals::I, globals::I,  // 15-21
                         globals::I, globals::N, globals::I, globals::I, globals::I, globals::T, globals::I,  // 22-28
                         globals::N, globals::I, globals::I>,                                                 // 29-31
          globals::Slots<globals::Cb, globals::Cb, globals::Cb, globals::Cb, globals::Cb, globals::Cb,
                         CallbackField<void(i32)>, globals::Cb, globals::Cb>> {
  // The cells panel three's status and settings parts exchange with the application, by name.
  // Slots 1 to 9 are the application's callbacks 1 to 9 (slot 7 takes the chosen row).
  auto& first_choice() noexcept { return cell<1>(); }   // bool: the second selector's first entry
  auto& value_text() noexcept { return cell<7>(); }     // text shown on the status lines
  auto& option_1() noexcept { return cell<8>(); }       // bool
  auto& option_2() noexcept { return cell<9>(); }       // bool
  auto& value_1() noexcept { return cell<10>(); }       // i32, shown on the status lines
  auto& value_2() noexcept { return cell<11>(); }
  auto& value_3() noexcept { return cell<12>(); }
  auto& list_1_index() noexcept { return cell<15>(); }  // i32: the first selector's row
  auto& list_1() noexcept { return cell<16>(); }        // model: the first selector's rows
  auto& number_text() noexcept { return cell<17>(); }   // text: a number as text
  auto& number_1() noexcept { return cell<19>(); }      // i32
  auto& list_4_index() noexcept { return cell<20>(); }  // i32: the fourth selector's row
  auto& number_3() noexcept { return cell<21>(); }      // i32
  auto& number_4() noexcept { return cell<26>(); }      // i32
  // The settings sections' four texts (in record order) and the cursor's chosen row.
  auto& text_a() noexcept { return cell<3>(); }
  auto& text_b() noexcept { return cell<4>(); }
  auto& text_c() noexcept { return cell<5>(); }
  auto& text_d() noexcept { return cell<6>(); }
  auto& choice_index() noexcept { return cell<22>(); }  // i32
  // Told after a setting was written (by the settings page and the sections).
  auto& value_written() noexcept { return callback<9>(); }
};

// Cells 2 and 4 share one closure but hold two separate one-row models.
struct Global07
    : SingletonRecord<globals::Cells<globals::T, globals::M, globals::M, globals::M, globals::I>,
                      globals::Slots<globals::Text2, CallbackField<void(CountedText, CountedText, bool)>,
                                     globals::Text1, globals::Text1, globals::IntBool, globals::Cb, globals::Cb,
                                     globals::Text1>> {};

struct Global09
    : SingletonRecord<
          globals::Cells<globals::B, globals::T, globals::B, globals::I, globals::T, globals::I, globals::B,  // 1-7
                         globals::B, globals::T, globals::T, globals::B>,                                     // 8-11
          globals::Slots<globals::Cb, globals::Cb, globals::Cb, globals::Cb>> {};

struct Global10
    : SingletonRecord<globals::Cells<globals::M, globals::T, globals::B>, globals::Slots<globals::Cb, globals::Cb>> {};

// The entry forms' record: the current entry's text (cell 1), the rows (cell 2, each row a model of
// texts, one per column; section A's list shows them), a second model (cell 3) and the current
// row (cell 4, one value with section A's list). Its slots are the application's: 1 takes a new
// entry's four texts, 2 a changed entry's four old and four new texts, 3 the current entry's
// three texts, 4 the edited text of section A's field, 5 filters an edit (text in, text out), 6
// a row and whether it is chosen.
struct Global11
    : SingletonRecord<globals::Cells<globals::T, globals::M, globals::M, globals::I>,
                      globals::Slots<globals::Text4, globals::Text8, globals::Text3, globals::Text1,
                                     globals::TextFilter, globals::IntBool>> {
  auto& rows() noexcept { return cell<2>(); }
  auto& current_row() noexcept { return cell<4>(); }
  auto& submit_new() noexcept { return callback<1>(); }
  auto& submit_change() noexcept { return callback<2>(); }
  auto& submit_current() noexcept { return callback<3>(); }
  auto& filter_text() noexcept { return callback<5>(); }
};

// Every cell is bound: paints 1-3, the scheme value (4), paints 4-5, the colour-set flag (7),
// paints 6-8. Cells 3 and 10 share one closure. Readers name the cells; the numbers live here.
struct GlobalSchemeBrushes
    : SingletonRecord<globals::Cells<globals::P, globals::P, globals::P, globals::I, globals::P, globals::P,
                                     globals::B, globals::P, globals::P, globals::P>,
                      globals::Slots<>> {
  auto& paint_001() noexcept { return cell<1>(); }
  auto& paint_002() noexcept { return cell<2>(); }
  auto& paint_003() noexcept { return cell<3>(); }
  auto& scheme() noexcept { return cell<4>(); }  // the window's colour-scheme value
  auto& paint_004() noexcept { return cell<5>(); }
  auto& paint_005() noexcept { return cell<6>(); }
  auto& scheme_flag() noexcept { return cell<7>(); }
  auto& paint_006() noexcept { return cell<8>(); }
  auto& paint_007() noexcept { return cell<9>(); }
  auto& paint_008() noexcept { return cell<10>(); }
};

// The colour-set flag components choose their colours by: scheme value exactly 1.
struct GlobalSchemeFlag : SingletonRecord<globals::Cells<globals::B>, globals::Slots<>> {
  auto& flag() noexcept { return cell<1>(); }
};

}  // namespace ui
