// The main window's share of the global records: their construction and the closures of their
// 28 bindings.
//
//   ContextRef ctx = RootWindowGlobals::init_globals(root.downgrade());
//   // 13 records built in their fixed order with strong 1, weak 1; then the context (strong 1,
//   // weak 1); then each record in turn: back reference set (context weak +1), cells set in
//   // declaration order, bindings installed in the same pass (record weak +1 each)
//
// The main window takes these as its own members (RootWindow derives from RootWindowGlobals,
// which has no data), so they are reached as RootWindow::init_globals and
// RootWindow::global_closure_NN. Nothing is evaluated at construction: every binding is dirty
// until its cell is first read.
#pragma once

#include "runtime/tree/context_ref.h"
#include "text_and_globals/globals/global_context.h"

namespace ui {

struct RootWindowGlobals {
  // Builds the context of a window whose root component is `root`; strong count 1.
  static ContextRef init_globals(InstanceWeak root);

  // An owning reference to the fifth record, from the context that the root record keeps; a
  // missing context stops through panic::unwrap_none.
  static GlobalRef<Global05> get_global05(const ContextRef& context);

  // ---- The closures of the global bindings (each releases its record before it returns) ----
  // New empty lists: 01 (rows of three texts), 02, 03, 06, 10, 12 (texts), 09 (integers), 13
  // (column records).
  static RowSourceRc global_closure_01(GlobalRef<Global02> self);
  static RowSourceRc global_closure_02(GlobalRef<Global02> self);
  static RowSourceRc global_closure_03(GlobalRef<Global03> self);
  static RowSourceRc global_closure_06(GlobalRef<Global05> self);
  static RowSourceRc global_closure_09(GlobalRef<Global05> self);
  static RowSourceRc global_closure_10(GlobalRef<Global06> self);
  static RowSourceRc global_closure_12(GlobalRef<Global07> self);
  static RowSourceRc global_closure_13(GlobalRef<Global10> self);
  // Lists of one row whose value is a new empty text list.
  static RowSourceRc global_closure_04(GlobalRef<Global03> self);
  static RowSourceRc global_closure_07(GlobalRef<Global05> self);
  static RowSourceRc global_closure_11(GlobalRef<Global07> self);
  static RowSourceRc global_closure_14(GlobalRef<Global11> self);
  // Row 0 of a text list cell (Global03 cell 21, Global05 cell 4), empty without model or row.
  static CountedText global_closure_05(GlobalRef<Global03> self);
  static CountedText global_closure_08(GlobalRef<Global05> self);
  // The scheme cells of GlobalSchemeBrushes: the window's value (18), the colour-set flag (21).
  static i32 global_closure_18(GlobalRef<GlobalSchemeBrushes> self);
  static bool global_closure_21(GlobalRef<GlobalSchemeBrushes> self);
  // The paints of GlobalSchemeBrushes.
  static Paint global_closure_15(GlobalRef<GlobalSchemeBrushes> self);
  static Paint global_closure_16(GlobalRef<GlobalSchemeBrushes> self);
  static Paint global_closure_17(GlobalRef<GlobalSchemeBrushes> self);
  static Paint global_closure_19(GlobalRef<GlobalSchemeBrushes> self);
  static Paint global_closure_20(GlobalRef<GlobalSchemeBrushes> self);
  static Paint global_closure_22(GlobalRef<GlobalSchemeBrushes> self);
  static Paint global_closure_23(GlobalRef<GlobalSchemeBrushes> self);
  // GlobalSchemeFlag's flag: the brushes' scheme value is exactly 1.
  static bool global_closure_24(GlobalRef<GlobalSchemeFlag> self);
};

namespace globals {
// The window's colour-scheme value, asked through the context that `back` names: an empty or
// dead reference stops through panic::unwrap_none, a failing get_adapter through
// panic::unwrap_failed. A tracked read: the binding under evaluation follows the window.
i32 window_scheme_value(const ContextBackRef& back);

// The constant colours of the scheme paints, as ARGB words.
inline constexpr u32 kAccentWhenFlag = 0xFF60CDFF;     // paint 1, flag set
inline constexpr u32 kAccentWhenNoFlag = 0xFF005FB8;   // paint 1, flag clear
inline constexpr u32 kAccentFixed = 0xFF0078D4;        // paint 7
// The factor that both gradient paints (2 and 5) pass to brushes::derive_with_factor; each has
// its own pair of two-stop constants, one per flag value (global_closures.cpp).
inline constexpr f32 kGradientFactor = 90.0f;
}  // namespace globals

}  // namespace ui
