// IfPart26 and IfPart36: the focus frames of a RepeatedRow12 row (IfPart26, in the row's
// Embedded18) and of a tab of panel three (IfPart36, in an Embedded11). One shape: an Embedded02
// part (two rings whose edges follow the colour scheme) as large as the place its owner reserves,
// with the outer ring's radius fixed per member; the inner ring lies kInnerX, kInnerY in and is
// kInnerDw, kInnerDh larger.
//
//   Member supplies: `using Owner`, `kRadius`, `width(Owner&)`, `height(Owner&)` (the owner's
//   cells) and `holding_index(void* owner)` (the owner's node that holds the frame).
#pragma once

#include "ui/components/list_rows/embedded18.h"
#include "ui/parts/embedded02.h"

namespace ui {

struct Embedded11;

template <class Member>
struct FocusFrame {
  Embedded02 frame;               // items 0 (outer ring) and 1 (inner ring)
  ParentedSelfRefBlock self_ref;  // parent: the owner element

  static constexpr f32 kInnerX = 1, kInnerY = 1, kInnerDw = -2, kInnerDh = -2;

  using F = FocusFrame;
  using fields = kit::Fields<&F::frame, &F::self_ref>;
  static constexpr auto item_tree() { return kit::part<&F::frame>(); }
  static u32 holding_index(void* owner) { return Member::holding_index(owner); }

  FocusFrame() = default;
  FocusFrame(FocusFrame&&) = default;
  ~FocusFrame() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    using Owner = typename Member::Owner;
    return kit::create<F, Owner>(std::move(parent), [](const kit::Install& in, F& r) {
      kit::init_embedded<&F::frame>(in.self(), r);
      kit::set(r.frame.outer_ring_item.border_radius, Member::kRadius);
      in.bind(r.frame.ring_height, &closure_01);
      in.bind(r.frame.ring_width, &closure_02);
      kit::mark_constant(r.frame.outer_ring_item.background, r.frame.outer_ring_item.border_radius,
                         r.frame.outer_ring_item.border_width);
    });
  }

  // The same answer in both orientations, after the checks every constant form makes.
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32) {
    *out = kit::constant_constraints(self.as<F>());
    return out;
  }
  // Item 0: the owner's size at its origin (0 with the owner gone); item 1: the inner ring from
  // the part's own size.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    F& r = self.as<F>();
    if (item == 0) {
      *out = kit::from_owner<typename Member::Owner>(r.self_ref, ItemRect{0, 0, 0, 0}, [](auto& o) {
        const f32 w = Member::width(o).get();
        return ItemRect{0, 0, w, Member::height(o).get()};
      });
    } else if (item == 1) {
      const f32 w = r.frame.ring_width.get();
      const f32 h = r.frame.ring_height.get();
      *out = {kInnerX, kInnerY, w + kInnerDw, h + kInnerDh};
    } else {
      tree::rect_zero(out);
    }
    return out;
  }

  static f32 closure_01(InstanceHandle self) {  // the part's height: the owner's
    return kit::from_owner<typename Member::Owner>(self.as<F>().self_ref, 0.0f,
                                                   [](auto& o) { return Member::height(o).get(); });
  }
  static f32 closure_02(InstanceHandle self) {  // the part's width: the owner's
    return kit::from_owner<typename Member::Owner>(self.as<F>().self_ref, 0.0f,
                                                   [](auto& o) { return Member::width(o).get(); });
  }
};

struct IfPart26Member {
  using Owner = Embedded18;
  static constexpr f32 kRadius = 4;
  static PropertyCell<f32>& width(Embedded18& e) noexcept { return e.row_width; }
  static PropertyCell<f32>& height(Embedded18& e) noexcept { return e.row_height; }
  static u32 holding_index(void* owner) { return kit::holding_index<&Embedded18::focus_slot>(owner); }
};

struct IfPart36Member {
  using Owner = Embedded11;
  static constexpr f32 kRadius = 7;
  static PropertyCell<f32>& width(Embedded11& e) noexcept;
  static PropertyCell<f32>& height(Embedded11& e) noexcept;
  static u32 holding_index(void* owner);
};
using IfPart36 = FocusFrame<IfPart36Member>;

}  // namespace ui
