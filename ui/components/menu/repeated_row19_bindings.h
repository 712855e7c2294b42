// The 55 bindings of RepeatedRow19, numbered as the row installs them: 1 to 33 on the content
// layer (their handle's data is the content layer; 1 to 3 are the conditions, outlined), 34 to 49
// on the frame layer and 50 to 55 on the row layer (the whole record). Bindings 4 and 14 are
// replaced during create (by 40 and by the constant 8) and never run.
#pragma once

#include "ui/components/menu/repeated_row19.h"

namespace ui {

struct RepeatedRow19Bindings {
  // Content layer.
  static Paint bind_04(InstanceHandle content);                // text_paint
  static f32 bind_05(InstanceHandle content);                  // content_height_a
  static f32 bind_06(InstanceHandle content);                  // content_width_a
  static f32 bind_07(InstanceHandle content);                  // icon_info_vertical
  static f32 bind_08(InstanceHandle content);                  // icon_info_horizontal
  static f32 bind_09(InstanceHandle content);                  // icon_y
  static F32x4 bind_10(InstanceHandle content);                // label_metrics
  static CountedArray<f32> bind_11(InstanceHandle content);    // slot_cache
  static LayoutConstraints bind_12(InstanceHandle content);    // content_info_along
  static LayoutConstraints bind_13(InstanceHandle content);    // content_info_across
  static f32 bind_14(InstanceHandle content);                  // spacing
  static i32 bind_15(InstanceHandle content);                  // visual_state
  static F32Pair bind_16(InstanceHandle content);              // anchor
  static f32 bind_17(InstanceHandle content);                  // content_height_b
  static f32 bind_18(InstanceHandle content);                  // content_width_b
  static Paint bind_19(InstanceHandle content);                // rect.background
  static bool bind_20(InstanceHandle content);                 // item6.flag
  static bool bind_21(InstanceHandle content);                 // touch.enabled
  static f32 bind_22(InstanceHandle content);                  // icon_item.height
  static Image bind_23(InstanceHandle content);                // icon_item.image
  static f32 bind_24(InstanceHandle content);                  // icon_item.width
  static f32 bind_25(InstanceHandle content);                  // state_factor
  static Paint bind_26(InstanceHandle content);                // label_item.color
  static f32 bind_27(InstanceHandle content);                  // label_item.height
  static CountedText bind_28(InstanceHandle content);          // label_item.text
  static f32 bind_29(InstanceHandle content);                  // label_item.width
  static Paint bind_30(InstanceHandle content);                // detail_item.color
  static f32 bind_31(InstanceHandle content);                  // detail_item.height
  static CountedText bind_32(InstanceHandle content);          // detail_item.text
  static f32 bind_33(InstanceHandle content);                  // detail_item.width
  // Frame layer.
  static CountedArray<f32> bind_34(InstanceHandle self);       // frame_cache
  static LayoutConstraints bind_35(InstanceHandle self);       // frame_info_along
  static LayoutConstraints bind_36(InstanceHandle self);       // frame_info_across
  static LayoutConstraints bind_37(InstanceHandle self);       // frame_info_vertical
  static f32 bind_38(InstanceHandle self);                     // vertical_c0
  static f32 bind_39(InstanceHandle self);                     // vertical_c2
  static Paint bind_40(InstanceHandle self);                   // text_paint
  static Paint bind_41(InstanceHandle self);                   // highlight_paint
  static Paint bind_42(InstanceHandle self);                   // label_paint_current
  static Paint bind_43(InstanceHandle self);                   // label_paint_normal
  static f32 bind_44(InstanceHandle self);                     // label_item.font_size
  static f32 bind_45(InstanceHandle self);                     // content_height
  static Paint bind_46(InstanceHandle self);                   // faint_paint
  static f32 bind_47(InstanceHandle self);                     // content_width
  static f32 bind_48(InstanceHandle self);                     // content_x
  static f32 bind_49(InstanceHandle self);                     // separator_factor
  // Row layer.
  static F32Pair bind_50(InstanceHandle self);                 // window_anchor
  static StringImageRecord bind_51(InstanceHandle self);       // entry
  static f32 bind_52(InstanceHandle self);                     // height
  static bool bind_53(InstanceHandle self);                    // is_current
  static f32 bind_54(InstanceHandle self);                     // width
  static f32 bind_55(InstanceHandle self);                     // y

  // The window-level fields init_instance fills. The content layer's: the headless window keeps
  // nothing for it. The row's: while the row is the highlighted one, the owner's highlighted_y
  // follows the row's window y (rows above it may change their height).
  static void watch_content(InstanceHandle content);
  static void watch_row(InstanceHandle self);
};

}  // namespace ui
