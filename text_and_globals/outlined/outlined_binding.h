// Outlined bindings: the expressions that decide a component's dynamic structure (the condition
// of each conditional element, the model of each repeater), each with a binding table of its own.
//
//   OutlinedBinding::install<bool, &OutlinedBinding::bind_13<Embedded10>>(&slot.condition, part.self_ref.self);
//   // holder: the header (dirty, no dependencies, this body's table) and the owner's weak pair
//   PropertyCell<bool>::get_bool(&slot.condition);   // upgrade the owner, read, release
//
// Every body takes the owner pair (header of the component instance, address of the owner part),
// upgrades it (gone: panic::unwrap_none; these bindings have no default), reads what its row of
// the tables names in order, stopping at the first test that decides the result (later cells are
// not read, so they do not become dependencies), and releases everything it took on every path.
// Global cells are reached through the owner part's context slot (`Owner::self_ref.context`; an
// empty slot stops through panic::unwrap_none), with no count raised on the context or the record.
//
// Bodies that read only the global records, or nothing, are here as templates over the owner
// part's type. Bodies that read cells of their owner come with the owner's type.
#pragma once

#include "platform/handles/instance.h"
#include "runtime/properties/closure_binding.h"
#include "text_and_globals/globals/global_context.h"
#include "text_and_globals/outlined/integer_row_source.h"

namespace ui {

namespace outlined {

// The upgraded owner of one evaluation; its strong handle goes when the frame does.
template <class Owner>
struct Frame {
  InstanceHandle strong;
  Owner* part;

  explicit Frame(const InstanceWeak* owner)
      : strong(owner->upgrade_or_stop("the owner of an outlined binding is gone")),
        part(static_cast<Owner*>(owner->data())) {}

  GlobalContext& globals() const {
    const ContextRef& slot = part->self_ref.context;
    if (!slot) panic::unwrap_none("the owner of an outlined binding has no context");
    return GlobalContext::of(slot.core());
  }
  template <auto Record>
  auto& record() const {
    return *(globals().*Record);
  }
};

// A bool cell of a global record, read with tracking.
template <auto Record, usize Field, class Owner>
bool global_bool(const Frame<Owner>& f) {
  return PropertyCell<bool>::get_bool(&f.template record<Record>().template cell<Field>());
}
template <auto Record, usize Field, class Owner>
i32 global_i32(const Frame<Owner>& f) {
  return PropertyCell<i32>::get_i32(&f.template record<Record>().template cell<Field>());
}

// True exactly when the text has at least one byte, by a byte comparison with the empty text.
bool text_not_empty(const CountedText& text);

}  // namespace outlined

struct OutlinedBinding {
  template <class T>
  using Body = T (*)(const InstanceWeak* owner);

  // Installs the body's binding on `cell` with `owner` (one weak count of the instance, moved in),
  // then notifies the cell's dependents. Nothing is evaluated yet.
  template <class T, Body<T> B>
  static void install(PropertyCell<T>* cell, InstanceWeak owner) {
    install_table_binding<T>(cell, std::move(owner), &ClosureBindingBox::kBodyOps<T, B>);
  }

  // ---- Global05 cell 11 against 2 (IfPart28 to IfPart31 of Embedded10) ----
  template <class Owner>
  static bool bind_13(const InstanceWeak* owner) {
    return outlined::global_i32<&GlobalContext::global05, 11>(outlined::Frame<Owner>(owner)) < 2;
  }
  template <class Owner>
  static bool bind_37(const InstanceWeak* owner) { return bind_13<Owner>(owner); }
  template <class Owner>
  static bool bind_23(const InstanceWeak* owner) {
    return outlined::global_i32<&GlobalContext::global05, 11>(outlined::Frame<Owner>(owner)) >= 2;
  }
  template <class Owner>
  static bool bind_12(const InstanceWeak* owner) { return bind_23<Owner>(owner); }

  // ---- Global09 (Embedded12, InlinePopup05, InlinePopup07) ----
  template <class Owner>
  static bool bind_15(const InstanceWeak* owner) {
    return outlined::global_bool<&GlobalContext::global09, 7>(outlined::Frame<Owner>(owner));
  }
  // cell 11, then not cell 7
  template <class Owner>
  static bool bind_29(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::global_bool<&GlobalContext::global09, 11>(f)) return false;
    return !outlined::global_bool<&GlobalContext::global09, 7>(f);
  }
  // cell 11, then cell 3 false, then not cell 8
  template <class Owner>
  static bool bind_14(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::global_bool<&GlobalContext::global09, 11>(f)) return false;
    if (outlined::global_bool<&GlobalContext::global09, 3>(f)) return false;
    return !outlined::global_bool<&GlobalContext::global09, 8>(f);
  }
  // cell 3 (one expression, three bindings)
  template <class Owner>
  static bool bind_08(const InstanceWeak* owner) {
    return outlined::global_bool<&GlobalContext::global09, 3>(outlined::Frame<Owner>(owner));
  }
  template <class Owner>
  static bool bind_09(const InstanceWeak* owner) { return bind_08<Owner>(owner); }
  template <class Owner>
  static bool bind_30(const InstanceWeak* owner) { return bind_08<Owner>(owner); }
  // cell 8 (one expression, three bindings)
  template <class Owner>
  static bool bind_24(const InstanceWeak* owner) {
    return outlined::global_bool<&GlobalContext::global09, 8>(outlined::Frame<Owner>(owner));
  }
  template <class Owner>
  static bool bind_32(const InstanceWeak* owner) { return bind_24<Owner>(owner); }
  template <class Owner>
  static bool bind_35(const InstanceWeak* owner) { return bind_24<Owner>(owner); }
  template <class Owner>
  static bool bind_34(const InstanceWeak* owner) { return !bind_24<Owner>(owner); }
  // cell 8 false, then not cell 3
  template <class Owner>
  static bool bind_03(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (outlined::global_bool<&GlobalContext::global09, 8>(f)) return false;
    return !outlined::global_bool<&GlobalContext::global09, 3>(f);
  }
  // cell 5 not empty
  template <class Owner>
  static bool text_equals_14(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    return outlined::text_not_empty(PropertyCell<CountedText>::get_shared(&f.template record<&GlobalContext::global09>().template cell<5>()));
  }

  // ---- Global06 cell 14 not empty (InlinePopup12) ----
  template <class Owner>
  static bool text_equals_05(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    return outlined::text_not_empty(PropertyCell<CountedText>::get_shared(&f.template record<&GlobalContext::global06>().template cell<14>()));
  }

  // ---- Global04 (IfPart18) ----
  template <class Owner>
  static bool bind_16(const InstanceWeak* owner) {
    return outlined::global_bool<&GlobalContext::global04, 6>(outlined::Frame<Owner>(owner));
  }
  // cell 12, then not cell 13
  template <class Owner>
  static bool bind_21(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::global_bool<&GlobalContext::global04, 12>(f)) return false;
    return !outlined::global_bool<&GlobalContext::global04, 13>(f);
  }

  // ---- Global02 cell 23 (RepeatedRow11's IfBlock2) ----
  template <class Owner>
  static bool bind_19(const InstanceWeak* owner) {
    return outlined::global_bool<&GlobalContext::global02, 23>(outlined::Frame<Owner>(owner));
  }

  // ---- Model copies of global cells ----
  // The list that GlobalTexts::list_01 builds (the four date popups' header rows).
  template <class Owner>
  static RowSourceRc bind_10(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    return PropertyCell<RowSourceRc>::get_model(&f.template record<&GlobalContext::global_texts>().model(1));
  }
  template <class Owner>
  static RowSourceRc bind_39(const InstanceWeak* owner) { return bind_10<Owner>(owner); }
  template <class Owner>
  static RowSourceRc bind_05(const InstanceWeak* owner) { return bind_10<Owner>(owner); }
  template <class Owner>
  static RowSourceRc bind_02(const InstanceWeak* owner) { return bind_10<Owner>(owner); }
  // Global05 cell 4 (Popup14's rows).
  template <class Owner>
  static RowSourceRc bind_18(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    return PropertyCell<RowSourceRc>::get_model(&f.template record<&GlobalContext::global05>().template cell<4>());
  }
  // Global02 cell 1 (RootSectionC's rows).
  template <class Owner>
  static RowSourceRc bind_25(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    return PropertyCell<RowSourceRc>::get_model(&f.template record<&GlobalContext::global02>().template cell<1>());
  }

  // ---- Expressions that read nothing ----
  // A new integer model of `Rows` rows; the owner is upgraded (and must be alive) all the same.
  template <u64 Rows>
  static RowSourceRc integer_model(const InstanceWeak* owner) {
    InstanceHandle strong = owner->upgrade_or_stop("the owner of an outlined binding is gone");
    return IntegerRowSource::make(Rows);
  }
  static RowSourceRc int_model_01(const InstanceWeak* owner) { return integer_model<6>(owner); }
  static RowSourceRc int_model_02(const InstanceWeak* owner) { return integer_model<7>(owner); }
  static RowSourceRc int_model_03(const InstanceWeak* owner) { return integer_model<7>(owner); }
  static RowSourceRc int_model_04(const InstanceWeak* owner) { return integer_model<6>(owner); }
  static RowSourceRc int_model_05(const InstanceWeak* owner) { return integer_model<6>(owner); }
  static RowSourceRc int_model_06(const InstanceWeak* owner) { return integer_model<6>(owner); }
  static RowSourceRc int_model_07(const InstanceWeak* owner) { return integer_model<7>(owner); }
  static RowSourceRc int_model_08(const InstanceWeak* owner) { return integer_model<7>(owner); }

  // The size test of an empty image: true when both its width and its height are not 0.
  static bool image_pick_01(const InstanceWeak* owner);
};

}  // namespace ui
