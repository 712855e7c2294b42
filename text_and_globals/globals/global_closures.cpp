// The closures of the 28 bindings of the global records. Each receives an owning reference to
// its record and releases it before it returns, on every path (the reference is a by-value
// parameter, so it goes when the closure ends, whether it returns or stops).
#include "platform/brushes/brushes.h"
#include "platform/models/vec_row_source.h"
#include "platform/window/scheme.h"
#include "platform/window/window_services.h"
#include "runtime/properties/value_types.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "text_and_globals/window_helper/window_helper.h"

namespace ui {
namespace {

using namespace globals;

// The row kinds of the new lists: texts; records of three texts (the rows of the first list of
// Global02); column records (Global10's list); integers (Global05's third list); lists.
template <class Row>
RowSourceRc new_empty_list() {
  return VecRowSource<Row>::make(std::span<const Row>{});
}

// A list of one row whose value is a new empty text list.
RowSourceRc new_list_of_one_empty_list() {
  RowSourceRc inner = new_empty_list<CountedText>();
  RowSourceRc outer = new_empty_list<RowSourceRc>();
  outer.as<VecRowSource<RowSourceRc>>().push_back(std::move(inner));
  return outer;
}

// Row 0 of the text list in `cell`: the read of the cell and the read of row 0 both become
// dependencies of the binding under evaluation. No model or no row 0: the empty text.
CountedText row_zero_text(ModelCell& cell) {
  RowSourceRc model = ModelCell::get_model(&cell);
  if (!model) return {};
  models::track_row(model.change_tracker(), 0);
  CountedText row;
  if (!model.read_row(0, &row)) return {};
  return row;
}

// The colour-set flag of the brushes record, read with dependency tracking.
bool flag_of(GlobalSchemeBrushes& r) { return BoolCell::get_bool(&r.scheme_flag()); }

// Solid colours given as R, G, B, A bytes.
Paint solid(u8 red, u8 green, u8 blue, u8 alpha) { return Paint::solid(Color::from_rgba(red, green, blue, alpha)); }

// The two stop pairs of each gradient paint, one per flag value.
struct StopPair {
  u32 first_argb;
  u32 second_argb;
};
constexpr StopPair kPaint2WhenFlag{0xFF3A3A3A, 0xFF2C2C2C};
constexpr StopPair kPaint2WhenNoFlag{0xFFFDFDFD, 0xFFF3F3F3};
constexpr StopPair kPaint5WhenFlag{0xFF454545, 0xFF323232};
constexpr StopPair kPaint5WhenNoFlag{0xFFF9F9F9, 0xFFEDEDED};

Paint gradient(const StopPair& pair) {
  const GradientStop stops[2] = {brushes::stop_argb(pair.first_argb, 0.0f), brushes::stop_argb(pair.second_argb, 1.0f)};
  return Paint::gradient(PaintKind::linear, brushes::derive_with_factor(kGradientFactor, stops));
}

}  // namespace

i32 globals::window_scheme_value(const ContextBackRef& back) {
  ContextRef context = back.upgrade_or_stop();
  ContextCore& core = *context.core();
  WindowPort port = unwrap(window::get_adapter(core.window, &core));
  return window::scheme_value(port.internals());
  // The window reference goes first, then the context's.
}

RowSourceRc RootWindowGlobals::global_closure_01(GlobalRef<Global02>) { return new_empty_list<ThreeStringRecord>(); }
RowSourceRc RootWindowGlobals::global_closure_02(GlobalRef<Global02>) { return new_empty_list<CountedText>(); }
RowSourceRc RootWindowGlobals::global_closure_03(GlobalRef<Global03>) { return new_empty_list<CountedText>(); }
RowSourceRc RootWindowGlobals::global_closure_06(GlobalRef<Global05>) { return new_empty_list<CountedText>(); }
RowSourceRc RootWindowGlobals::global_closure_09(GlobalRef<Global05>) { return new_empty_list<i32>(); }
RowSourceRc RootWindowGlobals::global_closure_10(GlobalRef<Global06>) { return new_empty_list<CountedText>(); }
RowSourceRc RootWindowGlobals::global_closure_12(GlobalRef<Global07>) { return new_empty_list<CountedText>(); }
RowSourceRc RootWindowGlobals::global_closure_13(GlobalRef<Global10>) { return new_empty_list<StringWithScalars>(); }

RowSourceRc RootWindowGlobals::global_closure_04(GlobalRef<Global03>) { return new_list_of_one_empty_list(); }
RowSourceRc RootWindowGlobals::global_closure_07(GlobalRef<Global05>) { return new_list_of_one_empty_list(); }
RowSourceRc RootWindowGlobals::global_closure_11(GlobalRef<Global07>) { return new_list_of_one_empty_list(); }
RowSourceRc RootWindowGlobals::global_closure_14(GlobalRef<Global11>) { return new_list_of_one_empty_list(); }

CountedText RootWindowGlobals::global_closure_05(GlobalRef<Global03> self) { return row_zero_text(self->cell<21>()); }
CountedText RootWindowGlobals::global_closure_08(GlobalRef<Global05> self) { return row_zero_text(self->cell<4>()); }

i32 RootWindowGlobals::global_closure_18(GlobalRef<GlobalSchemeBrushes> self) {
  return window_scheme_value(self->back_reference());
}

bool RootWindowGlobals::global_closure_21(GlobalRef<GlobalSchemeBrushes> self) {
  i32 value = IntCell::get_i32(&self->scheme());
  if (value == 0) value = window_scheme_value(self->back_reference());  // not known: ask anew
  return value == 1;
}

bool RootWindowGlobals::global_closure_24(GlobalRef<GlobalSchemeFlag> self) {
  ContextRef context = self->back_reference().upgrade_or_stop();
  GlobalSchemeBrushes& brushes = *GlobalContext::of(context).scheme_brushes;
  return IntCell::get_i32(&brushes.scheme()) == 1;  // no fallback to the window
}

Paint RootWindowGlobals::global_closure_15(GlobalRef<GlobalSchemeBrushes> self) {
  const u32 base = flag_of(*self) ? kAccentWhenFlag : kAccentWhenNoFlag;
  return Paint::solid(Color::from_argb(WindowHelper::mix_window_colour(self->back_reference(), base)));
}

Paint RootWindowGlobals::global_closure_16(GlobalRef<GlobalSchemeBrushes> self) {
  return gradient(flag_of(*self) ? kPaint2WhenFlag : kPaint2WhenNoFlag);
}

Paint RootWindowGlobals::global_closure_17(GlobalRef<GlobalSchemeBrushes> self) {
  // The channel bytes are the flag byte minus one: 0 when set, 255 when clear.
  const u8 grey = static_cast<u8>(static_cast<u8>(flag_of(*self)) - 1);
  return solid(grey, grey, grey, 255);
}

Paint RootWindowGlobals::global_closure_19(GlobalRef<GlobalSchemeBrushes> self) {
  return solid(255, 255, 255, flag_of(*self) ? 15 : 179);
}

Paint RootWindowGlobals::global_closure_20(GlobalRef<GlobalSchemeBrushes> self) {
  return gradient(flag_of(*self) ? kPaint5WhenFlag : kPaint5WhenNoFlag);
}

Paint RootWindowGlobals::global_closure_22(GlobalRef<GlobalSchemeBrushes> self) {
  return flag_of(*self) ? solid(255, 255, 255, 255) : solid(0, 0, 0, 230);
}

Paint RootWindowGlobals::global_closure_23(GlobalRef<GlobalSchemeBrushes> self) {
  return Paint::solid(Color::from_argb(WindowHelper::mix_window_colour(self->back_reference(), kAccentFixed)));
}

}  // namespace ui
