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

  static constexpr kit::Closure<f32> closure_182 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_183 = &value<Paint>;
  static constexpr kit::Closure<CountedArray<f32>> closure_184 = &value<CountedArray<f32>>;
  static constexpr kit::Closure<LayoutConstraints> closure_185 = &value<LayoutConstraints>;
  static constexpr kit::Closure<LayoutConstraints> closure_186 = &value<LayoutConstraints>;
  static constexpr kit::Closure<CountedArray<f32>> closure_187 = &value<CountedArray<f32>>;
  static constexpr kit::Closure<LayoutConstraints> closure_188 = &value<LayoutConstraints>;
  static constexpr kit::Closure<LayoutConstraints> closure_189 = &value<LayoutConstraints>;
  static constexpr kit::Closure<CountedArray<f32>> closure_190 = &value<CountedArray<f32>>;
  static constexpr kit::Closure<LayoutConstraints> closure_191 = &value<LayoutConstraints>;
  static constexpr kit::Closure<LayoutConstraints> closure_192 = &value<LayoutConstraints>;
  static constexpr kit::Closure<CountedArray<f32>> closure_193 = &value<CountedArray<f32>>;
  static constexpr kit::Closure<LayoutConstraints> closure_194 = &value<LayoutConstraints>;
  static constexpr kit::Closure<LayoutConstraints> closure_195 = &value<LayoutConstraints>;
  static constexpr auto closure_198 = &handler<>;
  static constexpr kit::Closure<LayoutConstraints> closure_200 = &value<LayoutConstraints>;
  static constexpr kit::Closure<LayoutConstraints> closure_201 = &value<LayoutConstraints>;
  static constexpr kit::Closure<LayoutConstraints> closure_207 = &value<LayoutConstraints>;
  static constexpr kit::Closure<LayoutConstraints> closure_208 = &value<LayoutConstraints>;
  static constexpr auto closure_215 = &handler<>;
  static constexpr kit::Closure<Paint> closure_217 = &value<Paint>;
  static constexpr kit::Closure<CountedText> closure_218 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_219 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_220 = &value<Paint>;
  static constexpr kit::Closure<CountedText> closure_221 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_222 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_223 = &value<Paint>;
  static constexpr kit::Closure<CountedText> closure_224 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_225 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_226 = &value<Paint>;
  static constexpr kit::Closure<CountedText> closure_227 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_228 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_229 = &value<Paint>;
  static constexpr kit::Closure<CountedText> closure_230 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_231 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_232 = &value<Paint>;
  static constexpr kit::Closure<CountedText> closure_233 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_234 = &value<f32>;
  static constexpr kit::Closure<bool> closure_235 = &value<bool>;
  static constexpr auto closure_236 = &handler<>;
  static constexpr kit::Closure<f32> closure_237 = &value<f32>;
  static constexpr kit::Closure<CountedText> closure_238 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_239 = &value<f32>;
  static constexpr kit::Closure<bool> closure_240 = &value<bool>;
  static constexpr auto closure_241 = &handler<>;
  static constexpr kit::Closure<CountedText> closure_242 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_243 = &value<f32>;
  static constexpr kit::Closure<bool> closure_244 = &value<bool>;
  static constexpr auto closure_245 = &handler<>;
  static constexpr kit::Closure<CountedText> closure_246 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_247 = &value<f32>;
  static constexpr kit::Closure<bool> closure_248 = &value<bool>;
  static constexpr auto closure_249 = &handler<>;
  static constexpr kit::Closure<CountedText> closure_250 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_251 = &value<f32>;
  static constexpr kit::Closure<bool> closure_252 = &value<bool>;
  static constexpr auto closure_253 = &handler<>;
  static constexpr kit::Closure<CountedText> closure_254 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_255 = &value<f32>;
  static constexpr kit::Closure<bool> closure_256 = &value<bool>;
  static constexpr auto closure_257 = &handler<>;
  static constexpr kit::Closure<CountedText> closure_258 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_259 = &value<f32>;
  static constexpr kit::Closure<bool> closure_260 = &value<bool>;
  static constexpr auto closure_261 = &handler<>;
  static constexpr kit::Closure<CountedText> closure_262 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_263 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_264 = &value<Paint>;
  static constexpr kit::Closure<f32> closure_265 = &value<f32>;
  static constexpr kit::Closure<CountedText> closure_266 = &value<CountedText>;
  static constexpr kit::Closure<bool> closure_268 = &value<bool>;
  static constexpr kit::Closure<CountedText> closure_269 = &value<CountedText>;
  static constexpr kit::Closure<f32> closure_270 = &value<f32>;
  static constexpr kit::Closure<Paint> closure_271 = &value<Paint>;
  static constexpr kit::Closure<bool> closure_272 = &value<bool>;
  static constexpr kit::Closure<f32> closure_273 = &value<f32>;
  static constexpr kit::Closure<f32> closure_274 = &value<f32>;
  static constexpr kit::Closure<bool> closure_275 = &value<bool>;
  static constexpr kit::Closure<f32> closure_276 = &value<f32>;
  static constexpr kit::Closure<bool> closure_277 = &value<bool>;
  static constexpr kit::Closure<f32> closure_278 = &value<f32>;
  static constexpr kit::Closure<bool> closure_279 = &value<bool>;
  static constexpr kit::Closure<f32> closure_280 = &value<f32>;
  static constexpr kit::Closure<bool> closure_281 = &value<bool>;
  static constexpr kit::Closure<f32> closure_282 = &value<f32>;
  static constexpr kit::Closure<bool> closure_283 = &value<bool>;
  static constexpr kit::Closure<f32> closure_284 = &value<f32>;
  static constexpr kit::Closure<bool> closure_285 = &value<bool>;
  static constexpr kit::Closure<f32> closure_286 = &value<f32>;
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
using PopupB1 = PopupBuilder<>;
using PopupB2 = PopupBuilder<>;
using Popup08 = PopupBuilder<>;

// The dynamic node of a conditional element whose instance type has not landed: its condition is
// left unbound (false), so it never holds an instance; the walk visits nothing, the span is
// {0, 0} and the instance query leaves nothing in the out reference.
struct UnbuiltConditional {
  static WalkResult visit(ConditionalSlot&, u8, TreeVisitor) { return kWalkContinue; }
  static DynamicSpan span(ConditionalSlot& slot) { return conditional::span(slot); }
  static void instance(ConditionalSlot&, u64, InstanceWeak* out) { out->reset(); }
};
template <class Owner>
void no_refresh(Owner&) {}
template <auto Slot>
using unbuilt_slot = tree::ElementNode<Slot, UnbuiltConditional, &no_refresh<tree::MemberClass<Slot>>>;

// The animation parameters of the last page's box fill: linear (selector 0), its own timing.
struct SharedBinding {
  static constexpr AnimationHead kParams{300, 0, {0, 0}};
  static AnimationParams closure_01(InstanceHandle) {
    return AnimationParams{kParams, EasingVariant::linear, EasingPayload{}, 0};
  }
};
}  // namespace stand_in

}  // namespace ui
