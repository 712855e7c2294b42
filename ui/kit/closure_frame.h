// What every generated closure and item query shares: the record behind the strong handle it
// receives, its owner through the parent link (with defaults when the owner is gone), the
// global records through the window context, its own item locator and window.
//
//   static f32 closure_height(InstanceHandle self) {           // the handle goes on return
//     IfPart02& rec = self.as<IfPart02>();
//     return kit::from_owner<ConditionalTrio>(rec.self_ref, -10.0f, [](ConditionalTrio& t) {
//       return static_cast<f32>(f64{t.height.get()} - 5 - 5);  // tracked read of the owner
//     });                                                      // owner gone: -10
//   }
//   bool dark = kit::scheme_brushes(part.self_ref).scheme_flag.get();  // no context: a stop
//
// Reads go through the cells' getters: update, dependency tracking, lock test, copy.
#pragma once

#include "platform/brushes/brushes.h"
#include "platform/handles/item_locator.h"
#include "runtime/tree/self_ref.h"
#include "text_and_globals/globals/global_context.h"

namespace ui::kit {

// The owner of a component, upgraded through its parent link for the length of one use.
template <class Owner>
class OwnerRef {
 public:
  explicit OwnerRef(InstanceHandle handle) noexcept : handle_(std::move(handle)) {}
  explicit operator bool() const noexcept { return static_cast<bool>(handle_); }
  Owner* operator->() const noexcept { return &handle_.as<Owner>(); }
  Owner& operator*() const noexcept { return handle_.as<Owner>(); }
  const InstanceHandle& handle() const noexcept { return handle_; }

 private:
  InstanceHandle handle_;  // data: the owner's record, or the part that holds this instance
};

template <class Owner>
OwnerRef<Owner> owner(const ParentedSelfRefBlock& block) noexcept {
  return OwnerRef<Owner>(block.parent.upgrade());
}

// f(owner) while the owner lives, otherwise `gone`, the expression's value with every owner value
// at its default.
template <class Owner, class T, class F>
T from_owner(const ParentedSelfRefBlock& block, T gone, F&& f) {
  if (OwnerRef<Owner> o = owner<Owner>(block)) return f(*o);
  return gone;
}

// The cells of the two scheme records that components read, by their names.
struct SchemeBrushes {
  PropertyCell<Paint>& paint_001;
  PropertyCell<Paint>& paint_002;
  PropertyCell<Paint>& paint_003;
  PropertyCell<Paint>& paint_004;
  PropertyCell<Paint>& paint_005;
  PropertyCell<bool>& scheme_flag;
  PropertyCell<Paint>& paint_006;
  PropertyCell<Paint>& paint_007;
  PropertyCell<Paint>& paint_008;
};
struct SchemeFlag {
  PropertyCell<bool>& flag;
};
inline SchemeBrushes scheme_brushes(GlobalContext& g) noexcept {
  GlobalSchemeBrushes& r = *g.scheme_brushes;
  return {r.paint_001(), r.paint_002(), r.paint_003(), r.paint_004(), r.paint_005(),
          r.scheme_flag(), r.paint_006(), r.paint_007(), r.paint_008()};
}
inline SchemeFlag scheme_flag(GlobalContext& g) noexcept { return {g.scheme_flag->flag()}; }

// The global records, through the block's context: ui::globals_of, the one way there.
using ui::globals_of;
template <SelfBlock B>
SchemeBrushes scheme_brushes(const B& block) {
  return scheme_brushes(globals_of(block));
}
template <SelfBlock B>
SchemeFlag scheme_flag(const B& block) {
  return scheme_flag(globals_of(block));
}

// A solid paint of an ARGB word, and the common choice between two of them.
inline Paint solid(u32 argb) noexcept { return brushes::solid_argb(argb); }
inline Paint pick(bool flag, u32 when_true, u32 when_false) noexcept {
  return solid(flag ? when_true : when_false);
}

// The window of the block's context (created on first use); a failure stops.
template <SelfBlock B>
WindowPort window_of(const B& block) {
  return window::window_of(tree::context_of(block));
}

// The component that holds a part, as a strong handle (+1) whose data is the component's own
// record. The window's queries on a component (its metrics, its window port, the rectangles of
// an item_metric walk, the focus item's locator) read the record through the handle's data, and
// a part handle's data is the part. A component's own handle comes back unchanged.
inline InstanceHandle whole_component(const InstanceHandle& handle) {
  InstanceHandle counted = handle;
  return InstanceHandle::adopt(counted.leak());
}

// {strong self, index}: the locator of one of the component's (or part's) items; an unset or
// dead self reference stops. Its handle names the part: for the layout queries of the part.
template <SelfBlock B>
ItemLocator locator(const B& block, u32 index) {
  return ItemLocator{tree::upgrade_self(block), index};
}

// The same item as the window knows it: the handle is the whole component's.
template <SelfBlock B>
ItemLocator window_locator(const B& block, u32 index) {
  return ItemLocator{whole_component(tree::upgrade_self(block)), index};
}

}  // namespace ui::kit
