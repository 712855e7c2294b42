// The table members that answer from the property cells of a record: row index, layout,
// rectangle, text and action members, each one template over the fields it reads.
//
//   struct Row {
//     PropertyCell<i32> row_index;  PropertyCell<LayoutConstraints> layout_h, layout_v;
//     PropertyCell<CountedText> label;  tree::ActionField clicked;  ...
//     static constexpr auto row_index_op = &SharedRowIndex::cell<&Row::row_index>;  // slot 7
//     static constexpr auto layout_constraints = &SharedLayout::cells<&Row::layout_h, &Row::layout_v>;
//     static constexpr auto item_string_property =
//         &SharedItemText::member<TextSource<2, 12, &text_of_cell<&Row::label>>>;
//     static constexpr auto item_action = &SharedItemAction::member<tree::ActionSource<0, 0, &Row::clicked>>;
//   };
//
// Every cell read is a tracked read (the calling binding comes to depend on the cell); a cell
// that is being computed stops the program with the locked-cell message. The constants of the
// UI description (c, c', c'', k1 to k6 below) are template arguments of the member that uses them.
#pragma once

#include "platform/layout/box.h"
#include "platform/text/strings.h"
#include "runtime/properties/property_cell.h"
#include "runtime/tree/item_queries.h"
#include "runtime/tree/self_ref.h"
#include "runtime/tree/shared_ops.h"

namespace ui {

namespace tree {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Class = C;
  using Type = T;
};
// The field that member pointer P names in the record of `self`.
template <auto P>
auto& field_of(InstanceRef self) noexcept {
  using M = MemberOf<decltype(P)>;
  return static_cast<typename M::Class*>(self.data)->*P;
}
// A tracked read of the cell that P names.
template <auto P>
auto read(InstanceRef self) {
  return field_of<P>(self).get();
}
}  // namespace tree

struct SharedRowIndex {
  // row index "cell": the index cell's value widened with its sign (-1 gives all ones).
  template <auto IndexCell>
  static u64 cell(InstanceRef self) {
    return tree::row_index_of(tree::read<IndexCell>(self));
  }
};

struct SharedLayout {
  // "cells": the first cell for orientation 0, the second for orientation 1.
  template <auto First, auto Second>
  static LayoutConstraints* cells_of(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    *out = orientation == 0 ? tree::read<First>(self) : tree::read<Second>(self);
    return out;
  }
  // "cells, 20": {20, f2, 20, f4, f5, 0} of the cell the lowest bit selects; a type that pins
  // its item to another side length (the 18 x 18 activity indicator) gives it as Side.
  template <auto First, auto Second, f32 Side = 20.0f>
  static LayoutConstraints* cells_20_of(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    *out = tree::cells_20((orientation & 1) != 0 ? tree::read<Second>(self) : tree::read<First>(self), Side);
    return out;
  }
  // "cells, constants": orientation 1 {c, f2, c', f4, f5, f6} of the second cell, orientation 0
  // {f1, f2, c'', f4, f5, f6} of the first.
  template <auto First, auto Second, f32 C, f32 C1, f32 C2>
  static LayoutConstraints* cells_constants_of(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    if ((orientation & 1) != 0) {
      LayoutConstraints v = tree::read<Second>(self);
      v.max = C;
      v.min = C1;
      *out = v;
    } else {
      LayoutConstraints h = tree::read<First>(self);
      h.min = C2;
      *out = h;
    }
    return out;
  }
  // "computed A": orientation 1 {A.f1, A.f2, larger of B.f3 and c, A.f4, A.f5, 0} (A read
  // before B), orientation 0 {c', C.f2, c'', C.f4, C.f5, 0}.
  template <auto A, auto B, auto Cc, f32 K, f32 K1, f32 K2>
  static LayoutConstraints* computed_a_of(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    if ((orientation & 1) != 0) {
      const LayoutConstraints a = tree::read<A>(self);
      const LayoutConstraints b = tree::read<B>(self);
      *out = {a.max, a.max_percent, tree::larger_or_constant(b.min, K), a.min_percent, a.preferred, 0.0f};
    } else {
      const LayoutConstraints c = tree::read<Cc>(self);
      *out = {K1, c.max_percent, K2, c.min_percent, c.preferred, 0.0f};
    }
    return out;
  }
  // "computed B": orientation 1 as "computed A", orientation 0 {C.f1, C.f2, D, C.f4, C.f5, 0}
  // with D an f32 cell read after C.
  template <auto A, auto B, auto Cc, auto D, f32 K>
  static LayoutConstraints* computed_b_of(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    if ((orientation & 1) != 0) return computed_a_of<A, B, Cc, K, 0.0f, 0.0f>(out, self, orientation);
    const LayoutConstraints c = tree::read<Cc>(self);
    const f32 d = tree::read<D>(self);
    *out = {c.max, c.max_percent, d, c.min_percent, c.preferred, 0.0f};
    return out;
  }
  // "computed C": {f1, f2, c, f4, c', f6} of the selected cell, with constants per orientation.
  template <auto First, auto Second, f32 C0, f32 C0b, f32 C1, f32 C1b>
  static LayoutConstraints* computed_c_of(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    const bool vertical = (orientation & 1) != 0;
    LayoutConstraints v = vertical ? tree::read<Second>(self) : tree::read<First>(self);
    v.min = vertical ? C1 : C0;
    v.preferred = vertical ? C1b : C0b;
    *out = v;
    return out;
  }
  // "merged": layout::merge_constraints({k1, k2, 0, 0, k3, k4}, second cell) for orientation 1,
  // with k5, k6 in place of k3, k4 and the first cell for orientation 0.
  template <auto First, auto Second, f32 K1, f32 K2, f32 K3, f32 K4, f32 K5, f32 K6>
  static LayoutConstraints* merged_of(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    if ((orientation & 1) != 0) {
      *out = layout::merge_constraints({K1, K2, 0, 0, K3, K4}, tree::read<Second>(self));
    } else {
      *out = layout::merge_constraints({K1, K2, 0, 0, K5, K6}, tree::read<First>(self));
    }
    return out;
  }

  // The members above, tagged with their entry of the type table.
  template <auto First, auto Second>
  static constexpr tree::TableMember<tree::LayoutMember::cells, &cells_of<First, Second>> cells{};
  template <auto First, auto Second, f32 Side = 20.0f>
  static constexpr tree::TableMember<tree::LayoutMember::cells_20, &cells_20_of<First, Second, Side>> cells_20{};
  template <auto First, auto Second, f32 C, f32 C1, f32 C2>
  static constexpr tree::TableMember<tree::LayoutMember::cells_constants, &cells_constants_of<First, Second, C, C1, C2>>
      cells_constants{};
  template <auto A, auto B, auto Cc, f32 K, f32 K1, f32 K2>
  static constexpr tree::TableMember<tree::LayoutMember::computed_a, &computed_a_of<A, B, Cc, K, K1, K2>> computed_a{};
  template <auto A, auto B, auto Cc, auto D, f32 K>
  static constexpr tree::TableMember<tree::LayoutMember::computed_b, &computed_b_of<A, B, Cc, D, K>> computed_b{};
  template <auto First, auto Second, f32 C0, f32 C0b, f32 C1, f32 C1b>
  static constexpr tree::TableMember<tree::LayoutMember::computed_c, &computed_c_of<First, Second, C0, C0b, C1, C1b>>
      computed_c{};
  template <auto First, auto Second, f32 K1, f32 K2, f32 K3, f32 K4, f32 K5, f32 K6>
  static constexpr tree::TableMember<tree::LayoutMember::merged, &merged_of<First, Second, K1, K2, K3, K4, K5, K6>>
      merged{};
};

struct SharedRect {
  // rectangle "cells" of a parentless popup: {0, 0, width, height} for the listed items (height
  // read before width), all zero for the others.
  template <auto Width, auto Height, u32... Items>
  static ItemRect* size_cells_of(ItemRect* out, InstanceRef self, u32 item) {
    if (((item == Items) || ...)) {
      const f32 h = tree::read<Height>(self);
      const f32 w = tree::read<Width>(self);
      *out = {0, 0, w, h};
    } else {
      *out = {0, 0, 0, 0};
    }
    return out;
  }
  // rectangle "cells" of item 0 alone: {x, y, width, height}, read height, width, x, y.
  template <auto X, auto Y, auto Width, auto Height>
  static ItemRect* root_cells_of(ItemRect* out, InstanceRef self, u32 item) {
    if (item != 0) {
      *out = {0, 0, 0, 0};
      return out;
    }
    const f32 h = tree::read<Height>(self);
    const f32 w = tree::read<Width>(self);
    const f32 x = tree::read<X>(self);
    const f32 y = tree::read<Y>(self);
    *out = {x, y, w, h};
    return out;
  }
  template <auto Width, auto Height, u32... Items>
  static constexpr tree::TableMember<tree::RectMember::cells, &size_cells_of<Width, Height, Items...>> size_cells{};
  template <auto X, auto Y, auto Width, auto Height>
  static constexpr tree::TableMember<tree::RectMember::cells, &root_cells_of<X, Y, Width, Height>> root_cells{};
};

namespace tree {

// One (item, property kind) pair of a text member and where its text comes from.
template <u32 Item, u32 Kind, CountedText (*Fetch)(InstanceRef)>
struct TextSource {
  static constexpr u32 item = Item;
  static constexpr u32 kind = Kind;
  static CountedText fetch(InstanceRef self) { return Fetch(self); }
};

// The text sources.
template <auto Cell>
CountedText text_of_cell(InstanceRef self) {  // "cell": a tracked read
  return read<Cell>(self);
}
template <auto Cell>
CountedText text_of_scalars(InstanceRef self) {  // "scalars": the text of the value
  return read<Cell>(self).title;
}
inline CountedText empty_text(InstanceRef) { return strings::from_slice(std::string_view{}); }  // "empty"
template <FixedText S>
CountedText fixed_text(InstanceRef) {  // "fixed": a text of the description
  return strings::from_slice(S.view());
}
template <f64 V>
CountedText number_text(InstanceRef) {  // "number": a fixed number
  return strings::from_number(V);
}
// "parent": the text that Read takes from the parent record (or part) while it is upgraded; a
// null or dead parent gives the empty text.
template <class C, CountedText (*Read)(void* parent_data)>
CountedText parent_text(InstanceRef self) {
  InstanceHandle parent = static_cast<C*>(self.data)->self_ref.parent.upgrade();
  if (!parent) return strings::from_slice(std::string_view{});
  return Read(parent.data());
}

}  // namespace tree

struct SharedItemText {
  // A text member over its pairs: the first pair that matches (item, kind) fetches the text,
  // which replaces the out text (the old one released; a static text is left alone) and the
  // answer is true; no pair: false, the out text untouched.
  template <class... Sources>
  static bool member(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    bool found = false;
    ((!found && item == Sources::item && kind == Sources::kind ? (*out = Sources::fetch(self), found = true) : false),
     ...);
    return found;
  }
};

}  // namespace ui
