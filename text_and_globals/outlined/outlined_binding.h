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
// Global cells are reached through the owner part's context slot (`Owner::self_ref.context`,
// through ui::globals_of: an empty slot stops through panic::unwrap_none), with no count raised
// on the context or the record.
//
// Bodies are templates over the owner part's type; those that read the owner's own cells also
// take the cells as member pointers, so each owner type names its instantiations
// (`OutlinedBinding::text_equals_03<Embedded12, &Embedded12::p1>`).
#pragma once

#include <type_traits>

#include "platform/handles/instance.h"
#include "platform/text/strings.h"
#include "runtime/properties/closure_binding.h"
#include "runtime/properties/menu_entry.h"
#include "runtime/properties/value_types.h"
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

  GlobalContext& globals() const { return globals_of(part->self_ref); }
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

// A cell of the owner part, named by a member pointer of its type or, for a cell inside one of
// its nested records (which a member pointer cannot name), by a function of the owner that
// answers the cell.
template <auto Cell, class Owner>
auto& cell_of(Owner& owner) {
  if constexpr (std::is_member_object_pointer_v<decltype(Cell)>) {
    return owner.*Cell;
  } else {
    return Cell(owner);
  }
}

// Cells of the owner part, read with tracking.
template <auto Cell, class Owner>
bool own_bool(const Frame<Owner>& f) {
  return PropertyCell<bool>::get_bool(&cell_of<Cell>(*f.part));
}
template <auto Cell, class Owner>
i32 own_i32(const Frame<Owner>& f) {
  return PropertyCell<i32>::get_i32(&cell_of<Cell>(*f.part));
}
template <auto Cell, class Owner>
CountedText own_text(const Frame<Owner>& f) {
  return PropertyCell<CountedText>::get_shared(&cell_of<Cell>(*f.part));
}
template <auto Cell, class Owner>
RowSourceRc own_model(const Frame<Owner>& f) {
  return PropertyCell<RowSourceRc>::get_model(&cell_of<Cell>(*f.part));
}
template <auto Cell, class Owner>
StringImageRecord own_entry(const Frame<Owner>& f) {
  return PropertyCell<StringImageRecord>::get_tagged96(&(f.part->*Cell));
}

// The shared numeric equality: two numbers are equal when they differ by less than this. For
// whole numbers any tolerance in (0, 1] makes it plain equality.
inline constexpr f64 kNumberTolerance = 1e-3;
inline bool number_equal(f64 a, f64 b) noexcept {
  const f64 d = a - b;
  return (d < 0 ? -d : d) < kNumberTolerance;
}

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

  // ---- Owner cells, named by member pointers of the owner part's type (the owner types
  // instantiate these with their own cells, P1, P2, ... in record order) ----

  // A text of the owner not empty: one body for the eleven owner-text tests.
  template <class Owner, auto Text>
  static bool owner_text_not_empty(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    return outlined::text_not_empty(outlined::own_text<Text>(f));
  }
  template <class Owner, auto P>
  static bool text_equals_01(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_02(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_03(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_04(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_06(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_07(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_08(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_09(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_11(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_12(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }
  template <class Owner, auto P>
  static bool text_equals_13(const InstanceWeak* o) { return owner_text_not_empty<Owner, P>(o); }

  // One bool of the owner (bind_07: P1 of ComponentType10; bind_28: P2 of RepeatedRow11).
  template <class Owner, auto P>
  static bool bind_07(const InstanceWeak* owner) { return outlined::own_bool<P>(outlined::Frame<Owner>(owner)); }
  template <class Owner, auto P>
  static bool bind_28(const InstanceWeak* owner) { return bind_07<Owner, P>(owner); }

  // First, then Second: bind_41 (ConditionalTrio P2, P1), bind_04 (ModelCursor P2, P1),
  // bind_27 (Embedded11 P4, P1), bind_20 (RepeatedRow12 P2, P1).
  template <class Owner, auto First, auto Second>
  static bool bind_41(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::own_bool<First>(f)) return false;
    return outlined::own_bool<Second>(f);
  }
  template <class Owner, auto First, auto Second>
  static bool bind_04(const InstanceWeak* o) { return bind_41<Owner, First, Second>(o); }
  template <class Owner, auto First, auto Second>
  static bool bind_27(const InstanceWeak* o) { return bind_41<Owner, First, Second>(o); }
  template <class Owner, auto First, auto Second>
  static bool bind_20(const InstanceWeak* o) { return bind_41<Owner, First, Second>(o); }

  // Embedded11: P6 false, then P5 false, then P3 false, then not P2 (bind_26); the same without
  // P5 (bind_33).
  template <class Owner, auto P2, auto P3, auto P5, auto P6>
  static bool bind_26(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (outlined::own_bool<P6>(f)) return false;
    if (outlined::own_bool<P5>(f)) return false;
    if (outlined::own_bool<P3>(f)) return false;
    return !outlined::own_bool<P2>(f);
  }
  template <class Owner, auto P2, auto P3, auto P6>
  static bool bind_33(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (outlined::own_bool<P6>(f)) return false;
    if (outlined::own_bool<P3>(f)) return false;
    return !outlined::own_bool<P2>(f);
  }

  // Embedded04 (P1 text, P2 to P4 bools, P5 integer):
  // array_02: P1 not empty, then P5 != 1, then P2, then P3 false, then P4.
  template <class Owner, auto P1, auto P2, auto P3, auto P4, auto P5>
  static bool array_02(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (strings::is_empty(outlined::own_text<P1>(f))) return false;
    if (outlined::own_i32<P5>(f) == 1) return false;
    if (!outlined::own_bool<P2>(f)) return false;
    if (outlined::own_bool<P3>(f)) return false;
    return outlined::own_bool<P4>(f);
  }
  // array_01: P5 = 1, then P1 not empty, then P4.
  template <class Owner, auto P1, auto P4, auto P5>
  static bool array_01(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (outlined::own_i32<P5>(f) != 1) return false;
    if (strings::is_empty(outlined::own_text<P1>(f))) return false;
    return outlined::own_bool<P4>(f);
  }

  // RepeatedRow11 (P1 a ThreeStringRecord, P2 bool) with Global04 and Global02 cells:
  // bind_22: P2, then Global04 cell 7; bind_38: P2, then Global04 cell 8.
  template <class Owner, auto P2>
  static bool bind_22(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::own_bool<P2>(f)) return false;
    return outlined::global_bool<&GlobalContext::global04, 7>(f);
  }
  template <class Owner, auto P2>
  static bool bind_38(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::own_bool<P2>(f)) return false;
    return outlined::global_bool<&GlobalContext::global04, 8>(f);
  }
  // text_equals_10: P2, then Global04 cell 4 not empty.
  template <class Owner, auto P2>
  static bool text_equals_10(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::own_bool<P2>(f)) return false;
    return outlined::text_not_empty(PropertyCell<CountedText>::get_shared(&f.template record<&GlobalContext::global04>().template cell<4>()));
  }
  // bind_40: Global02 cell 23, then P2, then Global02 cell 4.
  template <class Owner, auto P2>
  static bool bind_40(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    if (!outlined::global_bool<&GlobalContext::global02, 23>(f)) return false;
    if (!outlined::own_bool<P2>(f)) return false;
    return outlined::global_bool<&GlobalContext::global02, 4>(f);
  }
  // record_01: the integer field of P1 equals 0 (the shared numeric equality).
  template <class Owner, auto P1>
  static bool record_01(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    const ThreeStringRecord record = PropertyCell<ThreeStringRecord>::get_three_string_record(&(f.part->*P1));
    return outlined::number_equal(static_cast<f64>(record.number), 0.0);
  }

  // One flag byte of a menu row's entry (P1 a StringImageRecord; RepeatedRow19's content layer):
  // image_01 has_sub_entries, image_02 flag_b2, image_03 is_separator. The whole record is read
  // (one dependency) and its clone dropped.
  template <class Owner, auto P1>
  static bool image_01(const InstanceWeak* owner) {
    return menu_entry::has_sub_entries(outlined::own_entry<P1>(outlined::Frame<Owner>(owner)));
  }
  template <class Owner, auto P1>
  static bool image_02(const InstanceWeak* owner) {
    return menu_entry::flag_b2(outlined::own_entry<P1>(outlined::Frame<Owner>(owner)));
  }
  template <class Owner, auto P1>
  static bool image_03(const InstanceWeak* owner) {
    return menu_entry::is_separator(outlined::own_entry<P1>(outlined::Frame<Owner>(owner)));
  }

  // Model copies of an owner cell: bind_01 and bind_11 (Popup16 P1), bind_31 (Embedded03 P1),
  // bind_17 (Embedded03 P2), bind_36 (ListViewRow P1).
  template <class Owner, auto P>
  static RowSourceRc bind_01(const InstanceWeak* owner) { return outlined::own_model<P>(outlined::Frame<Owner>(owner)); }
  template <class Owner, auto P>
  static RowSourceRc bind_11(const InstanceWeak* o) { return bind_01<Owner, P>(o); }
  template <class Owner, auto P>
  static RowSourceRc bind_31(const InstanceWeak* o) { return bind_01<Owner, P>(o); }
  template <class Owner, auto P>
  static RowSourceRc bind_17(const InstanceWeak* o) { return bind_01<Owner, P>(o); }
  template <class Owner, auto P>
  static RowSourceRc bind_36(const InstanceWeak* o) { return bind_01<Owner, P>(o); }

  // The parent's model (AnimatedListPopup): the model cell of the part that showed the popup,
  // named by the owner's parent pair; no model (and no stop) when that instance is gone.
  template <class Owner, class Parent, auto ParentModel>
  static RowSourceRc bind_06(const InstanceWeak* owner) {
    const outlined::Frame<Owner> f(owner);
    const InstanceWeak& parent = f.part->self_ref.parent;
    InstanceHandle parent_strong = parent.upgrade();
    if (!parent_strong) return {};
    return PropertyCell<RowSourceRc>::get_model(&outlined::cell_of<ParentModel>(*static_cast<Parent*>(parent.data())));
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
