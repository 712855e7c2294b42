// An optional hook spelt wrong is not quietly left to its default: the row check misses it.
#include "ui/kit/kit.h"

namespace ui::compile_fail {

// Shaped as IfPart02: one image item whose role is 5.
struct Icon {
  Cells6ImageRecord icon;
  ParentedSelfRefBlock self_ref;

  static constexpr auto item_tree() { return kit::item<&Icon::icon>(kImageKind); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }
#ifdef UI_FAULT
  static constexpr auto item_rol = SharedItemRole::root_5;
#else
  static constexpr auto item_role = SharedItemRole::root_5;
#endif
};

static_assert(tree::matches_row<Icon, "IfPart02">());

}  // namespace ui::compile_fail
