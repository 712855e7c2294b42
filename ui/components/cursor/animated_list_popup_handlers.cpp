// AnimatedListPopup: the event handlers. The key handler steps the cursor's index or asks the
// cursor to close the popup; the focus mirror tells the cursor whether its list has the focus;
// the others scroll the viewport (drags, presses and the wheel over the tracks, the arrows).
#include <cmath>

#include "text_and_globals/outlined/outlined_binding.h"
#include "ui/components/cursor/animated_list_popup_closures.h"
#include "ui/components/cursor/model_cursor.h"

namespace ui {
namespace {

using Popup = AnimatedListPopup;
using B = AnimatedListPopupClosures;

Popup& rec(const InstanceHandle& self) { return self.as<Popup>(); }

// The smaller and the larger of two offsets, with the NaN rules of the handlers.
f32 min_or_zero(f32 a, f32 b) {  // NaN gives 0
  const f32 m = std::fmin(a, b);
  return std::isnan(a) ? 0.0f : m;
}

// One axis of the viewport: its offset cell and what a drag and the wheel read.
struct Scroll {
  PropertyCell<f32>& offset;
  PropertyCell<f32>& overflow;
  PropertyCell<F32x4>& capture;
  Cells8CallbacksRecord& touch;
  PropertyCell<f32>& pointer;  // the pointer's coordinate along the bar
  PropertyCell<f32>& length;
  PropertyCell<f32>& handle_length;
  CallbackField<void()>& scrolled;
  bool vertical;
};
Scroll vertical(Popup& r) {
  return {r.viewport.viewport_y, r.v_overflow, r.vdrag_capture, r.vtrack_touch, r.vtrack_touch.pointer_y,
          r.vbar_length, r.vhandle_length, r.v_scrolled, true};
}
Scroll horizontal(Popup& r) {
  return {r.viewport.viewport_x, r.h_overflow, r.hdrag_capture, r.htrack_touch, r.htrack_touch.pointer_x,
          r.hbar_length, r.hhandle_length, r.h_scrolled, false};
}

// {overflow, -offset, pointer x, pointer y}.
void capture(const Scroll& s) {
  const f32 overflow = s.overflow.get();
  const f32 offset = s.offset.get();
  const f32 x = s.touch.pointer_x.get();
  const f32 y = s.touch.pointer_y.get();
  s.capture.set(F32x4{overflow, -offset, x, y});
}

void drag(const Scroll& s) {
  if (!s.touch.pressed.get()) return;
  // A capture made before the content length changed starts again from here.
  if (!outlined::number_equal(s.capture.get().v0, s.overflow.get())) capture(s);
  const f64 o = s.overflow.get();
  const F32x4 c = s.capture.get();
  const f64 p = s.pointer.get();
  const f64 length = s.length.get();
  const f64 handle = s.handle_length.get();
  const f64 travel = length + Popup::kTrackPad - handle;
  const f64 start = s.vertical ? c.v3 : c.v2;
  // A track no longer than its handle has nowhere to drag the handle: the offset stays.
  f32 moved = travel > 0 ? static_cast<f32>(f64{c.v1} + o / travel * (p - start)) : c.v1;
  if (std::isnan(moved)) moved = c.v1;  // a pointer position that is not a number moves nothing
  f32 n = std::isnan(o) ? moved : std::fmin(moved, static_cast<f32>(o));
  n = std::isnan(n) ? 0.0f : std::fmax(n, 0.0f);
  s.offset.set(-n);
  callbacks::invoke(s.scrolled);
}

u32 wheel(const Scroll& s, f32 delta) {
  if (std::fabs(f64{delta}) < outlined::kNumberTolerance || std::isnan(delta)) return kEventIgnored;
  const f32 overflow = s.overflow.get();
  const f32 offset = s.offset.get();
  const f32 moved = min_or_zero(static_cast<f32>(f64{offset} + delta), 0.0f);
  const f32 end = -overflow;
  s.offset.set(std::isnan(end) ? moved : std::fmax(end, moved));
  return kEventUsed;
}

// Towards the start: at most 0.
void step_towards_start(const Scroll& s) {
  s.offset.set(min_or_zero(static_cast<f32>(f64{s.offset.get()} + Popup::kButtonStepBack), 0.0f));
}
// Towards the end: at least -overflow.
void step_towards_end(const Scroll& s) {
  const f32 end = -s.overflow.get();
  const f32 moved = static_cast<f32>(f64{s.offset.get()} + Popup::kButtonStepForward);
  s.offset.set(std::isnan(end) ? moved : std::fmax(moved, end));
}

}  // namespace

u32 B::on_key(InstanceHandle self, const KeyEvent& event) {
  const kit::OwnerRef<ModelCursor> cursor = Popup::cursor(rec(self));
  if (!cursor) return kEventIgnored;
  const std::string_view key = event.text.view();
  if (key == Popup::kKeyTextBack) {
    ModelCursor::step_back(cursor->core);
    return kEventUsed;
  }
  if (key == Popup::kKeyTextForward) {
    ModelCursor::advance_clamped(cursor->core);
    return kEventUsed;
  }
  if (key == Popup::kKeyTextClose1 || key == Popup::kKeyTextClose2) {
    // The cursor's close takes whatever its id names: an older popup, replaced by the one the
    // cursor shows now, does not ask for it.
    if (!kit::is_replaced_popup<ModelCursor, &ModelCursor::popup_id>(rec(self))) {
      callbacks::invoke(cursor->core.close_popup);
    }
    return kEventUsed;
  }
  return kEventIgnored;
}

void B::on_key_focus(InstanceHandle self, const FocusEvent&) {
  Popup& r = rec(self);
  const kit::OwnerRef<ModelCursor> cursor = Popup::cursor(r);
  if (!cursor) return;
  cursor->core.open_flag.set(r.key_item.has_focus.get());
}

void B::on_scrolled(InstanceHandle self) { callbacks::invoke(rec(self).viewport.viewport_moved); }

void B::on_vtrack_pointer(InstanceHandle self, const PointerEvent& event) {
  if (event.kind == kPointerPressed && event.button == kPrimaryButton) capture(vertical(rec(self)));
}
void B::on_htrack_pointer(InstanceHandle self, const PointerEvent& event) {
  if (event.kind == kPointerPressed && event.button == kPrimaryButton) capture(horizontal(rec(self)));
}
void B::on_vtrack_moved(InstanceHandle self) { drag(vertical(rec(self))); }
void B::on_htrack_moved(InstanceHandle self) { drag(horizontal(rec(self))); }
u32 B::on_vtrack_wheel(InstanceHandle self, const ScrollEvent& event) { return wheel(vertical(rec(self)), event.delta_y); }
u32 B::on_htrack_wheel(InstanceHandle self, const ScrollEvent& event) {
  return wheel(horizontal(rec(self)), event.delta_x);
}
void B::on_vup_clicked(InstanceHandle self) { step_towards_start(vertical(rec(self))); }
void B::on_vdown_clicked(InstanceHandle self) { step_towards_end(vertical(rec(self))); }
void B::on_hleft_clicked(InstanceHandle self) { step_towards_start(horizontal(rec(self))); }
void B::on_hright_clicked(InstanceHandle self) { step_towards_end(horizontal(rec(self))); }

}  // namespace ui
