// Stand-ins for the closures of the main window's bindings and handlers, and for the handlers
// of the popups that the main window's callbacks build, until they land with the window's
// bindings and popups. Every name here is the one the registrations use (RootWindow::closure_NNN
// through RootWindow's base, stand_in::<Popup>::build_and_show): a binding stand-in yields its
// value type's default, a handler stand-in does nothing. A real closure replaces its line here
// by its own declaration in RootWindow (the registrations stay as they are).
//
//   in.bind(rec.float_001, &RootWindow::closure_182);   // f32 0 until its body lands
#pragma once

#include "ui/kit/registrations.h"
#include "ui/kit/fillers.h"
#include "ui/kit/shared_bindings.h"

namespace ui {

struct RootWindow;
struct Popup17;
struct InlinePopup05;
struct InlinePopup07;
struct InlinePopup14;
struct InlinePopup15;

struct RootWindowClosures {
  template <class T>
  static T value(InstanceHandle) {
    return T{};
  }
  template <class... A>
  static void handler(InstanceHandle, const A&...) {}

};

// The popup builders installed as handlers of the root's and the sections' callback fields.
namespace stand_in {
template <class... A>
struct PopupBuilder {
  static void build_and_show(InstanceHandle, const A&...) {}
  static void build_and_show_2(InstanceHandle, const A&...) {}
};
// The root's builders that have landed: their handlers instantiated for the main window.
template <class Popup>
struct RootBuilt {
  template <class... A>
  static void build_and_show(InstanceHandle root, const A&... args) {
    Popup::template build_and_show<RootWindow>(std::move(root), args...);
  }
  static void build_and_show_2(InstanceHandle root) { Popup::template build_and_show_2<RootWindow>(std::move(root)); }
};
using Popup17 = RootBuilt<::ui::Popup17>;
using InlinePopup05 = RootBuilt<::ui::InlinePopup05>;
using InlinePopup07 = RootBuilt<::ui::InlinePopup07>;
using InlinePopup14 = RootBuilt<::ui::InlinePopup14>;
using InlinePopup15 = RootBuilt<::ui::InlinePopup15>;

// The dynamic node of a conditional element whose instance type has not landed: its condition is
// left unbound (false), so it never holds an instance; the walk visits nothing, the span is
// {0, 0} and the instance query leaves nothing in the out reference.
struct UnbuiltConditional {
  static WalkResult visit(ConditionalSlot&, u8, TreeVisitor) { return kWalkContinue; }
  static DynamicSpan span(ConditionalSlot& slot) { return conditional::span(slot); }
  static void instance(ConditionalSlot&, u64, InstanceWeak* out) { out->reset(); }
};
}  // namespace stand_in

}  // namespace ui
