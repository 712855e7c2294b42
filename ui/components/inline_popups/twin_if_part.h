// TwinIfPartA and TwinIfPartB: the progress parts of InlinePopup07 and InlinePopup05, one body
// over two sets of data. A column of three rows where the owner's column places its conditional
// child: a title (global text 105), a bar (an Embedded17 showing Global09's progress over
// kDivisor) and a label (the progress as text and a one-byte suffix). Both texts follow the colour
// set; every row is as wide as the owner less 28 (-28 with the owner gone). The column's height
// is the owner's column cache read through its element kHeightElement (the element holds the
// index of the slot's pair); its y through kYElement.
//
//   member       owner          height, y elements  parent item (owner's first child +)
//   TwinIfPartA  InlinePopup07  9, 8                6
//   TwinIfPartB  InlinePopup05  7, 6                5
//
// Items: 0 the column, 1 the title, 2 the bar's root (its items 4, 5, 6), 3 the label.
#pragma once

#include "ui/components/small_parts/embedded17.h"
#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"

namespace ui {

struct InlinePopup05;
struct InlinePopup07;

template <class Member>
struct TwinIfPart {
  using Owner = typename Member::Owner;

  EmptyItemRecord root_item;        // item 0, the column
  Cells10StringRecord title_fields;  // item 1
  Cells10StringRecord label_fields;  // item 3
  Embedded17 bar_part;              // item 2
  PropertyCell<CountedArray<f32>> layout_cache;  // row r at 2r and 2r + 1
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  ParentedSelfRefBlock self_ref;  // parent: the owner popup

  static constexpr f32 kX = 14;            // the column's x in its owner
  static constexpr f32 kSpacing = 4;       // between the rows
  static constexpr f64 kDivisor = 100;     // the progress is a percentage
  static constexpr f64 kBarTop = 1;        // the bar's upper value
  static constexpr std::string_view kSuffix = "%";
  static constexpr f32 kBarMin = 3;        // the bar's height at least
  static constexpr i32 kLabelOption = 3;   // the label's cell 7
  static constexpr usize kTitleText = 105;
  static constexpr u32 kTextProperty = 12, kValueKind = 15, kTopKind = 16, kZeroKind = 17;
  // The bar's rows: P merged with (Q merged with Q).
  static constexpr LayoutConstraints kP = LayoutConstraints::INITIAL;
  static constexpr LayoutConstraints kQ = LayoutConstraints::DEFAULT;

  using T = TwinIfPart;
  using fields = kit::Fields<&T::root_item, &T::title_fields, &T::label_fields, &T::bar_part, &T::layout_cache,
                             &T::layout_h, &T::layout_v, &T::self_ref>;
  static constexpr auto item_tree() {
    return kit::item<&T::root_item>(kEmptyItemKind, kit::item<&T::title_fields>(kTextKind), kit::part<&T::bar_part>(),
                                    kit::item<&T::label_fields>(kTextKind));
  }
  static u32 holding_index(void* owner);  // the owner's node of the slot that holds the part

  TwinIfPart() = default;
  TwinIfPart(TwinIfPart&&) = default;
  ~TwinIfPart() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent);
  static void init_instance(void* record) { kit::init_instance<T>(record); }

  static constexpr auto layout_constraints = SharedLayout::cells<&T::layout_h, &T::layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = &SharedItemRole::mapped<"items 1, 3: 12; item 2: 5">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);

  // --- Closures, in the order create installs them ---
  static CountedArray<f32> layout_01(InstanceHandle self);  // the column over the owner's height for it
  static LayoutConstraints layout_02(InstanceHandle self);  // across
  static LayoutConstraints layout_03(InstanceHandle self);  // along
  static Paint bind_01(InstanceHandle self);                // the texts' colour
  static f32 bind_02(InstanceHandle self);                  // element 1
  static CountedText bind_03(InstanceHandle self);          // global text 105
  static f32 bind_04(InstanceHandle self);                  // element 3
  static f32 bind_05(InstanceHandle self);                  // progress / kDivisor
  static f32 bind_06(InstanceHandle self);                  // element 2
  static Paint bind_07(InstanceHandle self) { return bind_01(std::move(self)); }
  static f32 bind_08(InstanceHandle self);                  // element 5
  static CountedText string_01(InstanceHandle self);        // the progress, then kSuffix

  // Global09's progress through the part's context.
  static i32 progress(T& r);
  // The owner's column cache read through element k; 0 with the owner gone.
  static f32 owner_jump(T& r, u64 k);
};

struct TwinAMember {
  using Owner = InlinePopup07;
  static constexpr u64 kHeightElement = 9, kYElement = 8;
};
struct TwinBMember {
  using Owner = InlinePopup05;
  static constexpr u64 kHeightElement = 7, kYElement = 6;
};
using TwinIfPartA = TwinIfPart<TwinAMember>;
using TwinIfPartB = TwinIfPart<TwinBMember>;

extern template struct TwinIfPart<TwinAMember>;
extern template struct TwinIfPart<TwinBMember>;

}  // namespace ui
