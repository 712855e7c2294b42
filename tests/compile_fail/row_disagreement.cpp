// A type whose layout member is not the one its row of the type table names does not compile.
#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"

namespace ui::compile_fail {

// Shaped as IfPart52: one text item with a parent, its own layout, rectangle from cells.
struct Marker {
  Cells10StringRecord label;
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<f32> x, y, width, height;
  ParentedSelfRefBlock self_ref;

  static constexpr auto item_tree() { return kit::item<&Marker::label>(kTextKind); }
#ifdef UI_FAULT
  static constexpr auto layout_constraints = SharedLayout::cells<&Marker::layout_h, &Marker::layout_v>;
#else
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
#endif
  static constexpr auto item_rect = SharedRect::root_cells<&Marker::x, &Marker::y, &Marker::width, &Marker::height>;
  static constexpr auto item_role = SharedItemRole::text_root;
  static bool item_string_property(InstanceRef, u32, u32, CountedText*) { return false; }
};

static_assert(tree::matches_row<Marker, "IfPart52">());

}  // namespace ui::compile_fail
