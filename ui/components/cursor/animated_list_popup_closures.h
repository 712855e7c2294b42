// The closures of AnimatedListPopup: its value bindings, the targets of its animations, and its
// event handlers. Each receives the popup's strong handle (and the event), reads its cells with
// tracking and releases the handle on every path. Named after the cell they serve (a closure
// installed on two cells is named after what they share).
#pragma once

#include "ui/components/cursor/animated_list_popup.h"

namespace ui {

struct AnimatedListPopupClosures {
  // --- Geometry from the cursor, and copies ---
  static f32 root_width(InstanceHandle self);
  static f32 root_height(InstanceHandle self);
  static f32 scroll_x(InstanceHandle self);
  static f32 scroll_y(InstanceHandle self);
  static f32 width_copy(InstanceHandle self);  // area_width and inner_width
  static f32 area_height(InstanceHandle self);
  static f32 visible_width(InstanceHandle self);
  static f32 visible_height(InstanceHandle self);
  static f32 content_width(InstanceHandle self);
  static f32 content_height(InstanceHandle self);
  static f32 h_overflow(InstanceHandle self);
  static f32 v_overflow(InstanceHandle self);
  // --- Colours ---
  static Color shadow_color(InstanceHandle self);
  static Paint backdrop_paint(InstanceHandle self);
  static Paint border_paint(InstanceHandle self);
  static Paint vhandle_paint(InstanceHandle self);
  static Paint hhandle_paint(InstanceHandle self);
  static Paint vtrack_paint(InstanceHandle self);
  static Paint htrack_paint(InstanceHandle self);
  // --- Bar state and visibility ---
  static i32 vup_state(InstanceHandle self);
  static i32 vdown_state(InstanceHandle self);
  static i32 hleft_state(InstanceHandle self);
  static i32 hright_state(InstanceHandle self);
  static i32 bar_policy(InstanceHandle self);  // hbar_policy and vbar_policy: 0
  static i32 vbar_hovered(InstanceHandle self);
  static i32 hbar_hovered(InstanceHandle self);
  static bool vbar_visible(InstanceHandle self);
  static bool hbar_visible(InstanceHandle self);
  static bool vbar_hidden(InstanceHandle self);
  static bool hbar_hidden(InstanceHandle self);
  static f32 v_arrow_opacity(InstanceHandle self);  // vup_opacity and vdown_opacity
  static f32 h_arrow_opacity(InstanceHandle self);  // hleft_opacity and hright_opacity
  // --- Bar geometry ---
  static f32 vbar_length(InstanceHandle self);
  static f32 hbar_length(InstanceHandle self);
  static f32 vhandle_pos(InstanceHandle self);
  static f32 hhandle_pos(InstanceHandle self);
  static f32 vhandle_radius(InstanceHandle self);
  static f32 hhandle_radius(InstanceHandle self);
  // --- Icon heights ---
  static f32 vup_icon_height(InstanceHandle self);
  static f32 vdown_icon_height(InstanceHandle self);
  static f32 hleft_icon_height(InstanceHandle self);
  static f32 hright_icon_height(InstanceHandle self);
  // --- Inner layout values and constraints ---
  static f32 inner_first(InstanceHandle self);  // inner_a_first, inner_b_first
  static f32 inner_zero(InstanceHandle self);   // the thirds and fifths
  static f32 inner_sixth(InstanceHandle self);  // inner_a_sixth, inner_b_sixth
  static LayoutConstraints inner_constraints_a(InstanceHandle self);
  static LayoutConstraints inner_constraints_b(InstanceHandle self);
  static LayoutConstraints constraints_a(InstanceHandle self);
  static LayoutConstraints constraints_b(InstanceHandle self);
  // --- The rows' column ---
  static CountedArray<f32> row_positions(InstanceHandle self);
  static LayoutConstraints rows_across(InstanceHandle self);
  static LayoutConstraints rows_along(InstanceHandle self);

  // --- Animation targets ---
  static f32 vbar_thickness(InstanceHandle self);
  static f32 hbar_thickness(InstanceHandle self);
  static f32 vbar_thickness_shown(InstanceHandle self);
  static f32 hbar_thickness_shown(InstanceHandle self);
  static f32 vhandle_length(InstanceHandle self);
  static f32 hhandle_length(InstanceHandle self);
  static f32 vup_icon_width(InstanceHandle self);
  static f32 vdown_icon_width(InstanceHandle self);
  static f32 hleft_icon_width(InstanceHandle self);
  static f32 hright_icon_width(InstanceHandle self);
  static Paint vup_icon_paint(InstanceHandle self);
  static Paint vdown_icon_paint(InstanceHandle self);
  static Paint hleft_icon_paint(InstanceHandle self);
  static Paint hright_icon_paint(InstanceHandle self);

  // --- Handlers ---
  static u32 on_key(InstanceHandle self, const KeyEvent& event);
  static void on_key_focus(InstanceHandle self, const FocusEvent& event);
  static void on_scrolled(InstanceHandle self);  // h_scrolled and v_scrolled
  static void on_vtrack_pointer(InstanceHandle self, const PointerEvent& event);
  static void on_htrack_pointer(InstanceHandle self, const PointerEvent& event);
  static void on_vtrack_moved(InstanceHandle self);
  static void on_htrack_moved(InstanceHandle self);
  static u32 on_vtrack_wheel(InstanceHandle self, const ScrollEvent& event);
  static u32 on_htrack_wheel(InstanceHandle self, const ScrollEvent& event);
  static void on_vup_clicked(InstanceHandle self);
  static void on_vdown_clicked(InstanceHandle self);
  static void on_hleft_clicked(InstanceHandle self);
  static void on_hright_clicked(InstanceHandle self);
};

}  // namespace ui
