/*
 * Sets up a heading's text item with fixed font cells and two bindings, each of which reaches the
 * record through the handle it is passed.
 */
#include "ui/components/entry_forms/embedded09.h"

namespace ui {

void Embedded09::init(InstanceHandle part, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<E>(std::move(part), std::move(context), tree_index, first_child, [](const kit::Install& in, E& p) {
    in.bind(p.item.color, &closure_01);
    kit::set(p.item.font_size, kFontSize);
    kit::set(p.item.font_weight, kFontWeight);
    in.bind(p.item.text, &copy_text);
    // Color and text are left out because they are bound; the two option cells are marked without
    // being set here.
    kit::mark_constant(p.item.font_size, p.item.font_weight, p.item.text_option_1, p.item.text_option_2);
  });
}

Paint Embedded09::closure_01(InstanceHandle self) {
  return kit::pick(kit::scheme_flag(self.as<E>().self_ref).flag.get(), kLight, kDark);
}

CountedText Embedded09::copy_text(InstanceHandle self) { return self.as<E>().text.get(); }

}  // namespace ui
