// Interim: the two scheme records of the window's global context that the first members read,
// until the global context and its 13 records exist. Only `SchemeContext` knows this layout;
// members reach the records through kit::scheme_brushes / kit::scheme_flag (closure_frame.h),
// so switching to the full context changes this file and those two functions only.
//
//   ContextRef ctx = kit::interim::make_scheme_context();      // strong 1, no window yet
//   kit::interim::scheme_of(ctx).flag.flag.set(true);         // fixture: the dark scheme
//
// NOTE: interim. The real GlobalContext (13 singletons) replaces this; the record fields below
// keep the names and order of the two global records.
#pragma once

#include "runtime/properties/property_cell.h"
#include "runtime/tree/context_ref.h"

namespace ui {

// The twelfth global record: scheme-dependent brushes.
struct GlobalSchemeBrushes {
  PropertyCell<Paint> paint_001;
  PropertyCell<Paint> paint_002;
  PropertyCell<Paint> paint_003;
  PropertyCell<i32> scheme;
  PropertyCell<Paint> paint_004;
  PropertyCell<Paint> paint_005;
  PropertyCell<bool> scheme_flag;
  PropertyCell<Paint> paint_006;
  PropertyCell<Paint> paint_007;
  PropertyCell<Paint> paint_008;
};

// The thirteenth global record.
struct GlobalSchemeFlag {
  PropertyCell<bool> flag;
};

namespace kit::interim {

struct SchemeContext {
  ContextCore core;  // first: a ContextRef points here
  GlobalSchemeBrushes brushes;
  GlobalSchemeFlag flag;
};

// A context with both records at their defaults and an empty window slot.
ContextRef make_scheme_context(InstanceWeak root = {});

// The records behind a context made by make_scheme_context.
SchemeContext& scheme_of(const ContextRef& context) noexcept;

}  // namespace kit::interim
}  // namespace ui
