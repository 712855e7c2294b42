#include "ui/components/entry_forms/popup_c1.h"

#include <cmath>

#include "text_and_globals/grapheme.h"
#include "ui/components/entry_forms/form_registrations.h"
#include "ui/kit/key_filter.h"

namespace ui {
namespace {

using P = PopupC1;

Global02& global02(P& r) { return *kit::globals_of(r.self_ref).global02; }

}  // namespace

Result<InstanceHandle> P::create(InstanceWeak parent) {
  return kit::create<P, RootSectionC>(std::move(parent), [](const kit::Install& in, P& r) { register_all(in, r); });
}

void P::register_all(const kit::Install& in, P& r) {
  Form::init_parts(in, r);

  in.bind(r.input_text, &closure_06);
  install_layouts(in, r);
  in.bind(r.caption, closure_15);
  in.bind(r.inner_width, &SharedBinding::bind_01<P>);
  namespace R = form_registrations;
  R::panel<P>(in, r, r.item_a, r.item_b, r.header, r.popup_x, r.popup_y,
              {kWidth, &closure_01<P>, &closure_02<P>, closure_16, closure_17, closure_18});
  R::clear_frame(r.item_c);
  R::caption(in, r.label, closure_19, closure_20, closure_21, closure_22);
  R::field(in, r.input, &closure_23, &closure_24, closure_25, &closure_26, closure_27, closure_28);
  R::button(in, r.confirm_button, &closure_29, closure_30, closure_31, closure_32);
  R::button(in, r.cancel_button, &closure_33, closure_34, closure_35, closure_36);

  R::mark_panel(r.root_item, r.item_a, r.item_b, r.header);
  R::mark_row(r.item_c, true, r.label);
  kit::mark_constant(r.input.height, r.input.preset_value, r.input.y);
  R::mark_button(r.confirm_button);
  R::mark_button(r.cancel_button);
}

void P::close_popup(P& r) { kit::close_popup<RootSectionC, &RootSectionC::popup_id_c1>(r); }

CountedText P::closure_06(InstanceHandle self) { return global02(self.as<P>()).cell<kInputText>().get(); }
CountedText P::closure_26(InstanceHandle self) { return self.as<P>().input_text.get(); }

// The field's edit: kept in input_text as the field reports it (the write ends its link to
// Global02); a paste past the key filter's limit is kept whole.
void P::closure_23(InstanceHandle self, const CountedText& text) {
  PropertyCell<CountedText>::set_string(&self.as<P>().input_text, text);
}

// The key filter: only a key whose text is one cluster is judged (|n + kCountOffset| below
// kCountEpsilon); it is taken away once input_text holds kClusterLimit (32) clusters or more.
// Every other key passes, whatever the field holds, and so do editing keys (deletion, arrows), so
// that a full field stays editable.
u32 P::closure_24(InstanceHandle self, const KeyEvent& event) {
  const f64 n = static_cast<f64>(graphemes::count(event.text));
  if (!(std::fabs(n + kCountOffset) < kCountEpsilon) || kit::is_editing_key(event.text.view())) return 0;
  const CountedText held = self.as<P>().input_text.get();
  return graphemes::count(held) >= kClusterLimit ? 1 : 0;
}

// Confirm: Global02's fourteenth property and the entered text to its twelfth callback, then the
// popup closes (its id read from the page after the callback: kit::close_popup closes only this
// popup, so a popup the callback showed stays).
void P::closure_29(InstanceHandle self) {
  P& r = self.as<P>();
  Global02& g = global02(r);
  const CountedText a = g.cell<kFirstText>().get();
  const CountedText b = r.input_text.get();
  callbacks::invoke(g.callback<12>(), a, b);
  close_popup(r);
}

void P::closure_33(InstanceHandle self) { close_popup(self.as<P>()); }

}  // namespace ui
