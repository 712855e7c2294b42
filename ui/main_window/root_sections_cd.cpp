// RootSectionC::init and RootSectionD::init. C is a list page: its repeater follows the model of
// the second global record, and seven closures compute its integers and layout. D is a page of
// fixed items: an image, eleven texts, an animated box with a touch item, a solid paint.
#include <string_view>

#include "platform/images/placeholder_images.h"
#include "platform/text/strings.h"
#include "ui/main_window/root_section_d_sizes.h"
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

using W = RootWindow;

// The repeater's model: the second global record's model_001 (tracked), through the section's
// context; a root that is gone or a section without a context stops.
RowSourceRc section_c_model(const InstanceWeak* component) {
  const InstanceHandle strong = component->upgrade();
  if (!strong) panic::unwrap_none("the main window of the list page is gone");
  RootSectionC& s = strong.as<RootSectionC>();
  return PropertyCell<RowSourceRc>::get_model(&kit::globals_of(s.self_ref).global02->cell<1>());
}

constexpr std::string_view kTextD1 = RootSectionD::kText1, kTextD3 = RootSectionD::kText3,
                           kTextD6 = RootSectionD::kText6, kTextD10 = RootSectionD::kText10;

constexpr u32 kBoxColor = 0xFF1A6FCF;
// The font size of the last two texts: 13, the value their registration sets (the page's layout
// in the UI description says 12; the registered value is the one kept).
constexpr f32 kFootFontSize = 13.0f;

// A text item of the nine: cell 6, then cell 4 and cell 5 where set, cell 2, cell 7 = 3, cell 3
// (a fixed text or a closure), cell 1 from the shared width closure.
struct TextRow {
  kit::Closure<Paint> color;
  f32 font_size;   // 0: left at its default
  i32 font_weight; // 0: left at its default
  kit::Closure<f32> height;
  std::string_view fixed_text;  // used when `text` is none
  kit::Closure<CountedText> text;
};
constexpr TextRow kRows[9] = {
    {W::closure_148, 16.0f, 700, W::closure_149, kTextD1, nullptr},
    {W::closure_151, 0, 0, W::closure_152, {}, W::closure_153},
    {W::closure_154, 0, 700, W::closure_155, kTextD3, nullptr},
    {W::closure_156, 0, 0, W::closure_157, {}, W::closure_158},
    {W::closure_159, 0, 0, W::closure_160, {}, W::closure_161},
    {W::closure_162, 0, 700, W::closure_163, kTextD6, nullptr},
    {W::closure_164, 0, 0, W::closure_165, {}, W::closure_166},
    {W::closure_167, 0, 0, W::closure_168, {}, W::closure_169},
    {W::closure_170, 0, 0, W::closure_171, {}, W::closure_172},
};

Cells10StringRecord& row(RootSectionD& s, u32 k) {
  Cells10StringRecord* rows[9] = {&s.cells10_string_1, &s.cells10_string_2, &s.cells10_string_3,
                                  &s.cells10_string_4, &s.cells10_string_5, &s.cells10_string_6,
                                  &s.cells10_string_7, &s.cells10_string_8, &s.cells10_string_9};
  return *rows[k];
}

void register_section_d(const kit::Install& in, RootSectionD& s) {
  // Layout cells.
  in.bind(s.layout_cache_001, W::closure_132);
  in.bind(s.constraints_001, W::closure_133);
  in.bind(s.constraints_002, W::closure_134);
  in.bind(s.layout_cache_002, W::closure_135);
  in.bind(s.constraints_003, W::closure_136);
  in.bind(s.constraints_004, W::closure_137);
  in.bind(s.layout_cache_003, W::closure_138);
  in.bind(s.constraints_005, W::closure_139);
  in.bind(s.constraints_006, W::closure_140);
  in.bind(s.layout_cache_004, W::closure_141);
  in.bind(s.constraints_007, W::closure_142);
  in.bind(s.constraints_008, W::closure_143);
  in.bind(s.layout_cache_005, W::closure_144);
  in.bind(s.constraints_009, W::closure_145);
  in.bind(s.constraints_010, W::closure_146);
  // The image item.
  in.bind(s.cells6_image_1.height, W::closure_147);
  kit::set(s.cells6_image_1.cell_4, 1);
  kit::set(s.cells6_image_1.image, images::load_embedded(images::placeholders::root_section_d_image));
  kit::set(s.cells6_image_1.width, section_d::kBoxWidth);  // the width its row fixes it at
  // The nine text items.
  for (u32 k = 0; k < 9; ++k) {
    const TextRow& r = kRows[k];
    Cells10StringRecord& t = row(s, k);
    in.bind(t.color, r.color);
    if (r.font_size != 0) kit::set(t.font_size, r.font_size);
    if (r.font_weight != 0) kit::set(t.font_weight, r.font_weight);
    in.bind(t.height, r.height);
    kit::set(t.text_option_1, 3);
    if (r.text != nullptr) in.bind(t.text, r.text);
    else kit::set(t.text, strings::from_slice(r.fixed_text));
    in.bind(t.width, W::closure_150);
  }
  // The box.
  in.animate(s.cells4_arrays_1.background, W::closure_173, &SharedBinding::closure_01);
  in.bind(s.cells4_arrays_1.border_color, W::closure_175);
  kit::set(s.cells4_arrays_1.border_radius, 4.0f);
  kit::set(s.cells4_arrays_1.border_width, 1.0f);
  // The touch item and the last two texts.
  in.handler(s.cells8_callbacks_1.clicked, W::closure_176);
  kit::set(s.cells8_callbacks_1.enabled, true);
  Cells10StringRecord& t10 = s.cells10_string_10;
  in.bind(t10.color, W::closure_177);
  kit::set(t10.font_size, kFootFontSize);
  kit::set(t10.height, section_d::kInnerHeight);  // what the box leaves inside
  kit::set(t10.text, strings::from_slice(kTextD10));
  kit::set(t10.text_option_2, 1);
  in.bind(t10.width, W::closure_178);
  Cells10StringRecord& t11 = s.cells10_string_11;
  kit::set(t11.color, kit::solid(kBoxColor));
  kit::set(t11.font_size, kFootFontSize);
  in.bind(t11.height, W::closure_179);
  in.bind(t11.text, W::closure_180);
  kit::set(t11.text_option_2, 1);
  in.bind(t11.width, W::closure_181);
  kit::set(s.paint_001, kit::solid(kBoxColor));
}

void mark_section_d(RootSectionD& s) {
  Cells6ImageRecord& image = s.cells6_image_1;
  kit::mark_constant(image.colorize, image.cell_4, image.cell_5, image.image, image.width);
  for (u32 k = 0; k < 9; ++k) {
    Cells10StringRecord& t = row(s, k);
    kit::mark_constant(t.font_size, t.font_weight, t.text_option_1);
    if (kRows[k].text == nullptr) kit::mark_constant(t.text);
    kit::mark_constant(t.text_option_2);
  }
  kit::mark_constant(s.cells4_arrays_1.border_radius, s.cells4_arrays_1.border_width);
  kit::mark_constant(s.cells8_callbacks_1.enabled, s.cells8_callbacks_1.cell_8);
  Cells10StringRecord& t10 = s.cells10_string_10;
  kit::mark_constant(t10.font_size, t10.font_weight, t10.height, t10.text_option_1, t10.text, t10.text_option_2);
  Cells10StringRecord& t11 = s.cells10_string_11;
  kit::mark_constant(t11.color, t11.font_size, t11.font_weight, t11.text_option_1, t11.text_option_2);
  kit::mark_constant(s.paint_001);
}

}  // namespace

void RootSectionC::init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<RootSectionC>(std::move(section), std::move(context), tree_index, first_child,
                               [](const kit::Install& in, RootSectionC& s) {
                                 install_table_binding<RowSourceRc>(
                                     &s.repeater_1.model, in.weak(),
                                     &ClosureBindingBox::kBodyOps<RowSourceRc, &section_c_model>);
                                 in.bind(s.int_001, W::closure_125);
                                 in.bind(s.layout_cache_001, W::closure_126);
                                 in.bind(s.constraints_001, W::closure_127);
                                 in.bind(s.constraints_002, W::closure_128);
                                 in.bind(s.int_002, W::closure_129);
                                 in.bind(s.int_003, W::closure_130);
                                 in.bind(s.int_004, W::closure_131);
                               });
}

void RootSectionD::init(InstanceHandle section, ContextRef context, u32 tree_index, u32 first_child) {
  kit::init_part<RootSectionD>(std::move(section), std::move(context), tree_index, first_child,
                               [](const kit::Install& in, RootSectionD& s) {
                                 register_section_d(in, s);
                                 mark_section_d(s);
                               });
}

}  // namespace ui
