// The construction of a window's global records, in the order the context keeps them.
#include "platform/text/strings.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "text_and_globals/globals/static_texts.h"

namespace ui {
namespace {

using namespace globals;

void set(IntCell& c, i32 v) { IntCell::set_i32(&c, v); }
void set(BoolCell& c, bool v) { BoolCell::set_bool(&c, v); }
void set(TextCell& c, std::string_view s) { TextCell::set_string(&c, strings::from_slice(s)); }
void set(DateCell& c, const DateTriple& v) { DateCell::set_date_triple(&c, v); }

// The initial value of a cell that the construction sets to its kind's start value. Number
// cells are neither set nor bound: they keep the zero of the default record.
void set_initial(IntCell& c) { set(c, 0); }
void set_initial(BoolCell& c) { set(c, false); }
void set_initial(TextCell& c) { set(c, std::string_view{}); }
void set_initial(DateCell& c) { set(c, kInitialDate); }
void set_initial(NumberCell&) {}

// Cells From to To (counted from 1) set to their start values, in declaration order.
template <usize From, usize To, class R>
void fill(R& r) {
  if constexpr (From <= To) {
    set_initial(r.template cell<From>());
    fill<From + 1, To>(r);
  }
}

template <class T, class R>
void bind(PropertyCell<T>& cell, const GlobalRef<R>& self, GlobalBindingBox::Closure<T, R> closure) {
  install_global_binding<T, R>(&cell, self.downgrade(), closure);
}

// One record's set-up: an extra strong reference for the duration, the back reference, then the
// cells in declaration order (bindings in the same pass); the extra reference goes at the end.
template <class R, class Cells>
void set_up(const GlobalRef<R>& record, ContextCore* context, Cells cells) {
  GlobalRef<R> self = record;
  self->back_reference().set_once(context);
  cells(*self, self);
}

using W = RootWindowGlobals;

}  // namespace

ContextRef RootWindowGlobals::init_globals(InstanceWeak root) {
  // 1. The default records, allocated in the context's order.
  GlobalRef<GlobalStaticTexts> r01 = GlobalRef<GlobalStaticTexts>::make(GlobalStaticTexts{});
  GlobalRef<Global02> r02 = GlobalRef<Global02>::make(Global02{});
  GlobalRef<Global03> r03 = GlobalRef<Global03>::make(Global03{});
  GlobalRef<Global04> r04 = GlobalRef<Global04>::make(Global04{});
  GlobalRef<Global05> r05 = GlobalRef<Global05>::make(Global05{});
  GlobalRef<Global06> r06 = GlobalRef<Global06>::make(Global06{});
  GlobalRef<Global07> r07 = GlobalRef<Global07>::make(Global07{});
  GlobalRef<GlobalTexts> r08 = GlobalRef<GlobalTexts>::make(GlobalTexts{});
  GlobalRef<Global09> r09 = GlobalRef<Global09>::make(Global09{});
  GlobalRef<Global10> r10 = GlobalRef<Global10>::make(Global10{});
  GlobalRef<Global11> r11 = GlobalRef<Global11>::make(Global11{});
  GlobalRef<GlobalSchemeBrushes> r12 = GlobalRef<GlobalSchemeBrushes>::make(GlobalSchemeBrushes{});
  GlobalRef<GlobalSchemeFlag> r13 = GlobalRef<GlobalSchemeFlag>::make(GlobalSchemeFlag{});

  // 2. The context: the 13 references, an empty window slot, the root reference.
  GlobalContext* g = memory::create<GlobalContext>(GlobalContext{
      ContextCore{1, 1, &GlobalContext::release_slow, {}, std::move(root)}, std::move(r01), std::move(r02),
      std::move(r03), std::move(r04), std::move(r05), std::move(r06), std::move(r07), std::move(r08), std::move(r09),
      std::move(r10), std::move(r11), std::move(r12), std::move(r13)});
  ContextRef context = ContextRef::adopt(&g->core);
  ContextCore* core = &g->core;

  // 3. Each record in turn.
  set_up(g->global_static_texts, core, [](GlobalStaticTexts& r, const GlobalRef<GlobalStaticTexts>&) {
    set(r.cell<1>(), kRecordTexts[0]);
    set(r.cell<2>(), kRecordTexts[1]);
    set(r.cell<3>(), kRecordTexts[2]);
    set(r.cell<4>(), kRecordTexts[3]);
    set(r.cell<5>(), kRecordTexts[4]);
    set(r.cell<6>(), kRecordTexts[5]);
  });
  set_up(g->global02, core, [](Global02& r, const GlobalRef<Global02>& self) {
    bind(r.cell<1>(), self, &W::global_closure_01);
    fill<2, 2>(r);
    bind(r.cell<3>(), self, &W::global_closure_02);
    fill<4, 27>(r);  // cell 7 is a number cell: left as it is
  });
  set_up(g->global03, core, [](Global03& r, const GlobalRef<Global03>& self) {
    fill<1, 1>(r);
    set(r.cell<2>(), 1);
    set(r.cell<3>(), 1);
    fill<4, 4>(r);
    set(r.cell<5>(), kGlobal03PairText);
    set(r.cell<6>(), kGlobal03PairText);
    fill<7, 15>(r);
    set(r.cell<16>(), 302);
    fill<17, 20>(r);  // cell 18: (1, 1, 2024)
    bind(r.cell<21>(), self, &W::global_closure_03);
    fill<22, 23>(r);
    bind(r.cell<24>(), self, &W::global_closure_04);
    fill<25, 31>(r);
    bind(r.cell<32>(), self, &W::global_closure_05);
    fill<33, 34>(r);  // cell 34: (1, 1, 2024)
    bind(r.cell<35>(), self, &W::global_closure_03);
  });
  set_up(g->global04, core, [](Global04& r, const GlobalRef<Global04>&) { fill<1, 14>(r); });
  set_up(g->global05, core, [](Global05& r, const GlobalRef<Global05>& self) {
    set(r.cell<1>(), 303);
    fill<2, 3>(r);  // cell 3: (1, 1, 2024)
    bind(r.cell<4>(), self, &W::global_closure_06);
    fill<5, 5>(r);
    bind(r.cell<6>(), self, &W::global_closure_07);
    set(r.cell<7>(), -1);
    bind(r.cell<8>(), self, &W::global_closure_08);
    fill<9, 9>(r);
    bind(r.cell<10>(), self, &W::global_closure_09);
    set(r.cell<11>(), 1);
    fill<12, 13>(r);  // cell 13: (1, 1, 2024)
  });
  set_up(g->global06, core, [](Global06& r, const GlobalRef<Global06>& self) {
    // Cells 1 to 13 keep the values of the default record.
    fill<14, 15>(r);
    bind(r.cell<16>(), self, &W::global_closure_10);
    set(r.cell<17>(), kGlobal06Text);
    fill<18, 18>(r);
    set(r.cell<19>(), 120);
    // Cells 20 to 31 keep the values of the default record.
  });
  set_up(g->global07, core, [](Global07& r, const GlobalRef<Global07>& self) {
    // Cell 1 keeps the empty text of the default record.
    bind(r.cell<2>(), self, &W::global_closure_11);
    bind(r.cell<3>(), self, &W::global_closure_12);
    bind(r.cell<4>(), self, &W::global_closure_11);
    fill<5, 5>(r);
  });
  GlobalTexts::init(g->global_texts, core);  // takes one extra strong reference and releases it
  set_up(g->global09, core, [](Global09& r, const GlobalRef<Global09>&) {
    fill<1, 1>(r);
    set(r.cell<2>(), kGlobal09Text);
    fill<3, 11>(r);
  });
  set_up(g->global10, core, [](Global10& r, const GlobalRef<Global10>& self) {
    bind(r.cell<1>(), self, &W::global_closure_13);
    // Cell 2 keeps the empty text of the default record.
    fill<3, 3>(r);
  });
  set_up(g->global11, core, [](Global11& r, const GlobalRef<Global11>& self) {
    fill<1, 1>(r);
    bind(r.cell<2>(), self, &W::global_closure_14);
    bind(r.cell<3>(), self, &W::global_closure_14);
    fill<4, 4>(r);
  });
  set_up(g->scheme_brushes, core, [](GlobalSchemeBrushes& r, const GlobalRef<GlobalSchemeBrushes>& self) {
    bind(r.cell<1>(), self, &W::global_closure_15);
    bind(r.cell<2>(), self, &W::global_closure_16);
    bind(r.cell<3>(), self, &W::global_closure_17);
    bind(r.cell<4>(), self, &W::global_closure_18);
    bind(r.cell<5>(), self, &W::global_closure_19);
    bind(r.cell<6>(), self, &W::global_closure_20);
    bind(r.cell<7>(), self, &W::global_closure_21);
    bind(r.cell<8>(), self, &W::global_closure_22);
    bind(r.cell<9>(), self, &W::global_closure_23);
    bind(r.cell<10>(), self, &W::global_closure_17);
  });
  set_up(g->scheme_flag, core, [](GlobalSchemeFlag& r, const GlobalRef<GlobalSchemeFlag>& self) {
    bind(r.cell<1>(), self, &W::global_closure_24);
  });

  // 4. The context, strong 1, weak 1 + 13.
  return context;
}

GlobalRef<Global05> RootWindowGlobals::get_global05(const ContextRef& context) {
  if (!context) panic::unwrap_none("the root has no context");
  return GlobalContext::of(context).global05;
}

void Global02::invoke_callback_05(const GlobalRef<Global02>* self, CountedText text, u32 value) {
  callbacks::invoke((*self)->callback<5>(), std::move(text), value);
}

void Global03::invoke_callback_12(const GlobalRef<Global03>* self, CountedText text) {
  callbacks::invoke((*self)->callback<12>(), std::move(text));
}

}  // namespace ui
