#include "ui/components/entry_forms/twin_popup.h"

#include <cmath>

#include "platform/models/vec_row_source.h"
#include "ui/components/entry_forms/form_registrations.h"
#include "ui/kit/unwatched_self_handler.h"

namespace ui {

template <class R>
Result<InstanceHandle> TwinPopup<R>::create(InstanceWeak parent) {
  return kit::create<R, RootSectionC>(std::move(parent), [](const kit::Install& in, R& r) { register_all(in, r); });
}

template <class R>
void TwinPopup<R>::register_all(const kit::Install& in, R& r) {
  using F = Form;
  // The closures by their numbers in each type's order of registration (A's and B's agree up to
  // 23); the shape's bodies serve both.
  F::init_parts(in, r);

  // Closures 01 to 11 (PopupC1's layout registrations; A binds PopupC1's button-row closures on
  // its own record as 07 to 09, B its own copies of the same bodies).
  PopupC1::install_layouts(in, r);
  if constexpr (kIsA) {
    in.bind(r.text_a, &own_value);  // closure_12
  } else {
    in.bind(r.int_a, &own_value);   // closure_12
  }
  in.bind(r.text_b, &F::template text<kLabelText>);  // closure_13
  in.bind(r.value_a, &SharedBinding::bind_01<R>);
  namespace G = form_registrations;
  G::panel<R>(in, r, r.shade_item, r.box_1, r.embedded05, r.value_b, r.value_c,
              {kWidth, &PopupC1::closure_01<R>, &PopupC1::closure_02<R>,  // B: closure_15, closure_16
               &F::template scheme<0xFF252525, 0xFFF0ECD9>,              // closure_17
               &F::template text<kHeaderText>,                           // closure_18
               &F::template element<&R::layout_1_cache, 0>});            // closure_19
  G::clear_frame(r.box_2);
  G::caption(in, r.label_1, &F::template scheme<0xFFE8E8E8, 0xFF000000>,  // closure_20
             &F::label_height,                                           // closure_21
             &F::template text<kLabelText>,                              // closure_22
             &F::template element<&R::layout_2_cache, 1>);               // closure_23
  if constexpr (kIsA) {
    Embedded04& f = r.embedded04;
    in.handler(f.input_line.on_edited, &on_field_edited);  // closure_24
    kit::set(f.height, 30.0f);
    kit::set(f.input_line.input_type, 1);
    in.bind(f.input_line.placeholder_text, &F::template text<kPlaceholderText>);  // closure_25
    in.bind(f.input_line.text_input.text, &field_text);  // closure_26
    in.bind(f.width, &F::template element<&R::layout_2_cache, 3>);  // closure_27
    in.bind(f.x, &F::template element<&R::layout_2_cache, 2>);  // closure_28
    kit::set(f.y, 2.0f);
  } else {
    ModelCursor& c = r.cursor;
    in.bind(c.core.current_index, &SharedBinding::const_false_i32);
    kit::set(c.height, 30.0f);
    in.bind(c.core.model, &choices);  // closure_25
    in.bind(c.width, &F::template element<&R::layout_2_cache, 3>);  // closure_26
    in.bind(c.x, &F::template element<&R::layout_2_cache, 2>);  // closure_27
    kit::set(c.y, 2.0f);
  }
  G::button(in, r.trio_1, &confirm,                             // A closure_29, B closure_28
            &F::template text<kConfirmText>,                     // A 30, B 29
            &F::template element<&R::layout_3_cache, 1>,         // A 31, B 30
            &F::template element<&R::layout_3_cache, 0>);        // A 32, B 31
  G::button(in, r.trio_2, &cancel,                              // A closure_33, B closure_32
            &F::template text<kCancelText>,                      // A 34, B 33
            &F::template element<&R::layout_3_cache, 3>,         // A 35, B 34
            &F::template element<&R::layout_3_cache, 2>);        // A 36, B 35

  G::mark_panel(r.root_item, r.shade_item, r.box_1, r.embedded05);
  G::mark_row(r.box_2, true, r.label_1);
  if constexpr (kIsA) {
    kit::mark_constant(r.embedded04.height, r.embedded04.preset_value, r.embedded04.y);
  } else {
    kit::mark_constant(r.cursor.height, r.cursor.aux_value, r.cursor.y);
  }
  G::mark_button(r.trio_1);
  G::mark_button(r.trio_2);
}

// A: PopupC1's post-creation step (the field activated). B: the cursor connected, then its own
// self handler.
template <class R>
void TwinPopup<R>::init_instance(const InstanceHandle& self) {
  Form::init_instance(self);
  if constexpr (!kIsA) {
    R& r = self.as<R>();
    self_handlers::set(&r.self_handler, &kit::watch_nothing, self.downgrade(), 0);
  }
}

// B's four choices: a new list of four static texts.
template <class R>
RowSourceRc TwinPopup<R>::choices(InstanceHandle) {
  return VecRowSource<CountedText>::make({kit::static_text<"first">(), kit::static_text<"other">(),
                                           kit::static_text<"a choice">(), kit::static_text<"the last">()});
}

// The index's number: 0, then -a1 and -a2 tested in f64, else the fourth; narrowed with
// saturation.
template <class R>
i32 TwinPopup<R>::choice_of(i32 index) {
  const f64 x = static_cast<f64>(index);
  f64 v = kChoices[3];
  if (std::abs(x) < kEpsilon) {
    v = kChoices[0];
  } else if (std::abs(x + kA1) < kEpsilon) {
    v = kChoices[1];
  } else if (std::abs(x + kA2) < kEpsilon) {
    v = kChoices[2];
  }
  return kit::saturate_i32(v);
}

// Confirm: the pair to Global02's callback, then close. The popup closed is this one: its id is
// checked against the page's field after the callback, so a popup the callback showed in the
// meantime stays open.
template <class R>
void TwinPopup<R>::confirm(InstanceHandle self) {
  R& r = self.as<R>();
  Global02& g = *kit::globals_of(r.self_ref).global02;
  const CountedText first = g.cell<kConfirmFirst>().get();
  if constexpr (kIsA) {
    const CountedText second = r.text_a.get();
    callbacks::invoke(g.callback<13>(), first, second);
  } else {
    const i32 chosen = choice_of(r.cursor.core.current_index.get());
    callbacks::invoke(g.callback<10>(), first, chosen);
  }
  close_popup(r);
}

template struct TwinPopup<TwinPopupA>;
template struct TwinPopup<TwinPopupB>;

}  // namespace ui
