// Animated bindings: a float or Paint cell that follows its target closure through an
// animation instead of jumping to each new value.
//
//   properties::install_animation(&cell, {&target_closure, self.downgrade()},
//                                 {&params_closure, self.downgrade()});
//   // holder dirty, inner target box dirty, start time = animation_tick(); nothing called yet
//   get(cell)          // first read: the target's value, at once
//   (target changes)   // next read: the animation starts from the shown value, with the
//                      // duration, delay and easing the parameter closure gives at that moment
//   advance the clock  // the running animation (and everything that reads the cell) is dirty
//   (finished)         // the cell holds the target and no longer follows the clock
//
// The holder (152 bytes for floats, 176 for paints) owns an inner closure box through its
// target handle word, which works like the word of a cell whose value is the holder's second
// value slot; the first value slot is where the running animation started. Time comes from the
// platform clock (runtime::animation_tick). While the animation runs the holder leaves itself
// dirty after each evaluation, so every read advances it, and every binding that reads the cell
// meanwhile stays dirty too (see runtime::track_read). A write to an animated cell replaces the
// animation (filter_write answers false), as does a new binding.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/timers/clock.h"
#include "runtime/properties/closure_binding.h"

namespace ui {

// Timing of an animation.
struct AnimationHead {
  u32 duration_ms = 0;
  u32 delay_ms = 0;  // time after the start before the value moves
  u32 reserved[2] = {};
};
static_assert(sizeof(AnimationHead) == 16);

// The easing curve of variant 1: a cubic Bezier from (0,0) to (1,1) through (x1,y1), (x2,y2).
struct alignas(8) EasingPayload {
  f32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
static_assert(sizeof(EasingPayload) == 16);

enum class EasingVariant : u32 { linear = 0, cubic_bezier = 1 };

// What a parameter closure returns.
struct AnimationParams {
  AnimationHead head;
  EasingVariant variant = EasingVariant::linear;
  EasingPayload payload;  // variant 1 only; zero otherwise
  u64 last = 0;           // always 0
};
static_assert(sizeof(AnimationParams) == 48 && offsetof(AnimationParams, payload) == 24);

// The head every holder starts with: no duration, so a change before the parameters are read
// shows at once.
inline constexpr AnimationHead kDefaultAnimationHead{};

template <class T>
struct AnimationClosureRecord {
  ClosureBindingBox::Closure<T> closure;
  InstanceWeak component;
};
using AnimationParamsRecord = AnimationClosureRecord<AnimationParams>;

template <class T>
struct AnimatedBindingBox;

template <>
struct AnimatedBindingBox<f32> {
  BindingBox header;
  AnimationParamsRecord params;
  CellWord target;        // the inner box's address with the binding bit
  u64 state_1 = 0;        // unused
  u64 state_2 = 0;        // unused
  u64 state_3 = 0;        // unused
  u64 start_time;         // animation time of the last start (installation at first)
  AnimationHead head = kDefaultAnimationHead;
  EasingVariant variant = EasingVariant::linear;
  EasingPayload payload{};
  f32 from = 0;           // first value slot: where the running animation started
  f32 to = 0;             // second value slot: the target's value (the inner box writes it)
  u8 state = 1;           // 1: never evaluated; 0: following the target
};
static_assert(sizeof(AnimatedBindingBox<f32>) == 152);
static_assert(offsetof(AnimatedBindingBox<f32>, target) == 56 && offsetof(AnimatedBindingBox<f32>, start_time) == 88 &&
              offsetof(AnimatedBindingBox<f32>, from) == 136 && offsetof(AnimatedBindingBox<f32>, state) == 144);

// A colour cell's holder: the f32 holder's layout with colours in the two value slots.
template <>
struct AnimatedBindingBox<Color> {
  BindingBox header;
  AnimationParamsRecord params;
  CellWord target;
  u64 state_1 = 0;
  u64 state_2 = 0;
  u64 state_3 = 0;
  u64 start_time;
  AnimationHead head = kDefaultAnimationHead;
  EasingVariant variant = EasingVariant::linear;
  EasingPayload payload{};
  Color from{};
  Color to{};
  u8 state = 1;
};
static_assert(sizeof(AnimatedBindingBox<Color>) == 152);
static_assert(offsetof(AnimatedBindingBox<Color>, from) == 136 && offsetof(AnimatedBindingBox<Color>, state) == 144);

template <>
struct AnimatedBindingBox<Paint> {
  BindingBox header;
  AnimationParamsRecord params;
  CellWord target;
  u64 state_1 = 0;
  u64 state_2 = 0;
  u64 state_3 = 0;
  Paint from{};
  Paint to{};
  u64 start_time = 0;
  AnimationHead head = kDefaultAnimationHead;
  EasingVariant variant = EasingVariant::linear;
  EasingPayload payload{};
  u8 state = 1;
};
static_assert(sizeof(AnimatedBindingBox<Paint>) == 176);
static_assert(offsetof(AnimatedBindingBox<Paint>, from) == 88 && offsetof(AnimatedBindingBox<Paint>, start_time) == 120 &&
              offsetof(AnimatedBindingBox<Paint>, state) == 168);

namespace animation {

// Eased progress in [0, 1] of an animation started at `start`, at time `now`.
f32 progress(u64 start, u64 now, const AnimationHead& head, EasingVariant variant, const EasingPayload& payload) noexcept;

f32 interpolate(f32 from, f32 to, f32 t) noexcept;
// Solid colours blend channel by channel; gradients of one kind and stop count blend stop by
// stop; anything else shows the target from t > 0 on.
Paint interpolate(const Paint& from, const Paint& to, f32 t);
// Channel by channel, as solid paints blend.
Color interpolate(Color from, Color to, f32 t) noexcept;

template <class T>
struct Kind {
  using Holder = AnimatedBindingBox<T>;
  static Holder* of(BindingBox* box) noexcept { return reinterpret_cast<Holder*>(box); }

  static u64 evaluate(BindingBox* box, void* slot) {
    Holder* h = of(box);
    T* shown = static_cast<T*>(slot);
    const T previous_target(h->to);
    runtime::update_cell(&h->target, &h->to);
    runtime::track_read(&h->target);
    const u64 now = runtime::animation_tick();
    if (h->state == 1) {
      h->state = 0;
      h->from = h->to;
      properties::replace_value(shown, T(h->to));
      return 0;
    }
    if (!(h->to == previous_target)) {
      h->from = *shown;
      h->start_time = now;
      load_params(h);
    }
    const f32 t = progress(h->start_time, now, h->head, h->variant, h->payload);
    if (t >= 1) {
      properties::replace_value(shown, T(h->to));
    } else {
      properties::replace_value(shown, interpolate(h->from, h->to, t));
      box->dirty = 1;  // still running: the next read evaluates again
    }
    return 0;
  }

  // Reads the parameters for a new start; a component that is gone leaves them as they were.
  static void load_params(Holder* h) {
    InstanceHandle strong = h->params.component.upgrade();
    if (!strong) return;
    const AnimationParams p = h->params.closure(std::move(strong));
    h->head = p.head;
    h->variant = p.variant;
    h->payload = p.payload;
  }

  // Chain, then the target word (the inner box and its weak count), then the value slots
  // (first, then second), then the parameter closure's weak count, then the memory.
  static void drop(BindingBox* box) {
    Holder* h = of(box);
    runtime::release_dependencies(&box->dependencies);
    DependencyLink::release_list(&box->dependencies);
    runtime::drop_cell(&h->target);
    if constexpr (!std::is_trivially_copyable_v<T>) {
      { T first(std::move(h->from)); }
      { T second(std::move(h->to)); }
    }
    h->params.component.reset();
    h->~Holder();
    memory::free_record(h, sizeof(Holder), alignof(Holder));
  }

  static constexpr BindingOps kOps{&evaluate, &drop, &refuse_binding, &refuse_write};
  static constexpr const BindingOps* kInnerOps = &ClosureBindingBox::kDirectOps<T, WhenGone::default_value>;
};

}  // namespace animation

namespace properties {

// The one installer behind every numbered animation installer: takes over both closure
// records (the caller raised the component's weak count once for each), builds the inner
// target box and the holder, installs the holder and notifies. Neither closure is called.
template <class T>
void install_animation(PropertyCell<T>* cell, AnimationClosureRecord<T>&& target, AnimationParamsRecord&& params,
                       const BindingOps* inner_ops = animation::Kind<T>::kInnerOps,
                       const BindingOps* animated_ops = &animation::Kind<T>::kOps) {
  using Holder = AnimatedBindingBox<T>;
  // The inner box, owned by the target handle word from here on.
  auto* inner = allocate_holder(
      ClosureBindingBox::Direct<T>{new_box_header(inner_ops), target.closure, std::move(target.component)});
  CellWord target_word = reinterpret_cast<u64>(&inner->header) | cell_word::kBinding;
  // The start time is taken before the holder is built and allocated.
  const u64 start_time = runtime::animation_tick();
  // The holder.
  Holder* holder = nullptr;
  try {
    void* block = memory::alloc(sizeof(Holder), alignof(Holder));
    holder = new (block) Holder{};
    holder->header = new_box_header(animated_ops);
    holder->params = std::move(params);
    holder->target = target_word;
    holder->start_time = start_time;
  } catch (...) {
    runtime::drop_cell(&target_word);
    throw;
  }
  // The holder becomes the cell's binding; its readers are told.
  runtime::install_binding(&cell->handle_word, &holder->header);
  runtime::notify_dependents(&cell->handle_word);
}

}  // namespace properties
}  // namespace ui
