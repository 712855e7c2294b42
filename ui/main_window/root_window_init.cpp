// RootWindow::init: the self reference, the parts' and pages' inits in their fixed order, the
// root level's registrations in the order the window lists them, then the constant marking.
#include <string_view>

#include "platform/images/placeholder_images.h"
#include "platform/text/strings.h"
#include "ui/main_window/root_popup_builders.h"
#include "ui/main_window/root_window.h"
#include "ui/popup_handlers/root_inline_popups.h"

namespace ui {
namespace {

namespace ph = images::placeholders;

// The window item's title text (its seventh cell), 51 bytes.
constexpr std::string_view kWindowTitle = "Main window: seven pages, side column and timers 01";
static_assert(kWindowTitle.size() == 51);

constexpr f32 kEntryHeight = 40, kEntryWidth = 190, kEntryX = 10;

// The per-entry closures of the seven side-column entries, in entry order.
struct EntryClosures {
  kit::Closure<bool> active;
  void (*activated)(InstanceHandle);
  const images::EmbeddedImage* image;
  kit::Closure<CountedText> text;
  kit::Closure<f32> y;
};
constexpr EntryClosures kEntries[7] = {
    {RootWindow::closure_235, RootWindow::closure_236, &ph::embedded01_image_0, RootWindow::closure_238,
     RootWindow::closure_239},
    {RootWindow::closure_240, RootWindow::closure_241, &ph::embedded01_image_1, RootWindow::closure_242,
     RootWindow::closure_243},
    {RootWindow::closure_244, RootWindow::closure_245, &ph::embedded01_image_2, RootWindow::closure_246,
     RootWindow::closure_247},
    {RootWindow::closure_248, RootWindow::closure_249, &ph::embedded01_image_3, RootWindow::closure_250,
     RootWindow::closure_251},
    {RootWindow::closure_252, RootWindow::closure_253, &ph::embedded01_image_4, RootWindow::closure_254,
     RootWindow::closure_255},
    {RootWindow::closure_256, RootWindow::closure_257, &ph::embedded01_image_5, RootWindow::closure_258,
     RootWindow::closure_259},
    {RootWindow::closure_260, RootWindow::closure_261, &ph::embedded01_image_6, RootWindow::closure_262,
     RootWindow::closure_263},
};

// The six title texts: cell 6, cell 3 and cell 1 closures of each.
struct TitleClosures {
  kit::Closure<Paint> color;
  kit::Closure<CountedText> text;
  kit::Closure<f32> width;
};
constexpr TitleClosures kTitles[6] = {
    {RootWindow::closure_217, RootWindow::closure_218, RootWindow::closure_219},
    {RootWindow::closure_220, RootWindow::closure_221, RootWindow::closure_222},
    {RootWindow::closure_223, RootWindow::closure_224, RootWindow::closure_225},
    {RootWindow::closure_226, RootWindow::closure_227, RootWindow::closure_228},
    {RootWindow::closure_229, RootWindow::closure_230, RootWindow::closure_231},
    {RootWindow::closure_232, RootWindow::closure_233, RootWindow::closure_234},
};

// The seven pages in record order: the flag closure of the page box, the page's two size cells
// (the first bound to one closure for all pages) and the second one's closure.
struct PageBinding {
  Cells6Record RootWindow::*box;
  kit::Closure<bool> flag;
  kit::Closure<f32> second;
};

Cells10StringRecord& title(RootWindow& r, u32 k) {
  Cells10StringRecord* titles[6] = {&r.cells10_string_1, &r.cells10_string_2, &r.cells10_string_3,
                                    &r.cells10_string_4, &r.cells10_string_5, &r.cells10_string_6};
  return *titles[k];
}
Embedded01& entry(RootWindow& r, u32 k) {
  Embedded01* entries[7] = {&r.embedded01_1, &r.embedded01_2, &r.embedded01_3, &r.embedded01_4,
                            &r.embedded01_5, &r.embedded01_6, &r.embedded01_7};
  return *entries[k];
}

// The root level's registrations, in the window's order.
void register_root_level(const kit::Install& in, RootWindow& r) {
  // 1. Root state, layout, timer and callback fields.
  in.bind(r.float_001, RootWindow::closure_182);
  in.bind(r.cells15_image_1.background, RootWindow::closure_183);
  kit::set(r.int_001, 0);
  kit::set(r.int_002, 42);
  kit::set(r.current_page, u8{0});
  in.bind(r.layout_cache_001, RootWindow::closure_184);
  in.bind(r.constraints_001, RootWindow::closure_185);
  in.bind(r.constraints_002, RootWindow::closure_186);
  in.bind(r.layout_cache_002, RootWindow::closure_187);
  in.bind(r.constraints_003, RootWindow::closure_188);
  in.bind(r.constraints_004, RootWindow::closure_189);
  in.bind(r.layout_cache_003, RootWindow::closure_190);
  in.bind(r.constraints_005, RootWindow::closure_191);
  in.bind(r.constraints_006, RootWindow::closure_192);
  in.bind(r.layout_cache_004, RootWindow::closure_193);
  in.bind(r.constraints_007, RootWindow::closure_194);
  in.bind(r.constraints_008, RootWindow::closure_195);
  in.handler(r.callback_03, &InlinePopup11::build_and_show<RootWindow>);
  in.handler(r.callback_04, &InlinePopup02::build_and_show<RootWindow>);
  kit::set(r.int_003, 0);
  in.handler(r.callback_05, RootWindow::closure_198);
  in.handler(r.callback_06, &InlinePopup09::build_and_show<RootWindow>);
  kit::set(r.cells15_image_1.image, images::load_embedded(ph::root_window_image));
  in.bind(r.constraints_009, RootWindow::closure_200);
  in.bind(r.constraints_010, RootWindow::closure_201);
  in.handler(r.callback_09, &InlinePopup04::build_and_show<RootWindow>);
  in.handler(r.callback_10, &InlinePopup06::build_and_show<RootWindow>);
  in.handler(r.callback_11, &InlinePopup12::build_and_show<RootWindow>);
  kit::set(r.timer_1_interval, u64{1000});
  kit::set(r.timer_1_running, true);
  in.handler(r.callback_12, RootWindow::closure_205);
  kit::set(r.timer_2_interval, u64{10000});
  kit::set(r.timer_2_running, true);
  in.handler(r.callback_13, RootWindow::closure_206);
  in.bind(r.constraints_011, RootWindow::closure_207);
  in.bind(r.constraints_012, RootWindow::closure_208);
  in.handler(r.callback_17, &root_popup_builders::InlinePopup15::build_and_show);
  in.handler(r.callback_18, &root_popup_builders::InlinePopup05::build_and_show);
  in.handler(r.callback_19, &root_popup_builders::Popup17::build_and_show_2);
  in.handler(r.callback_20, &root_popup_builders::InlinePopup07::build_and_show);
  in.handler(r.callback_21, &InlinePopup13::build_and_show<RootWindow>);
  in.handler(r.callback_22, &root_popup_builders::InlinePopup14::build_and_show);
  in.handler(r.callback_23, RootWindow::closure_215);
  kit::set(r.cells15_image_1.title, strings::from_slice(kWindowTitle));
  kit::set(r.bool_002, false);
  kit::set(r.text_001, strings::from_slice(""));

  // 2. The first clip item and the six title texts: cell 6, cell 2 = 0, cell 3, cell 1.
  in.bind(r.cells6_1.flag, &SharedBinding::const_true);
  for (u32 k = 0; k < 6; ++k) {
    Cells10StringRecord& t = title(r, k);
    in.bind(t.color, kTitles[k].color);
    kit::set(t.height, 0.0f);
    in.bind(t.text, kTitles[k].text);
    in.bind(t.width, kTitles[k].width);
  }

  // 3. The seven side-column entries.
  for (u32 k = 0; k < 7; ++k) {
    Embedded01& e = entry(r, k);
    in.bind(e.active, kEntries[k].active);
    in.handler(e.activated, kEntries[k].activated);
    kit::set(e.height, kEntryHeight);
    kit::set(e.image, images::load_embedded(*kEntries[k].image));
    in.bind(e.leading_padding, RootWindow::closure_237);
    in.bind(e.text, kEntries[k].text);
    kit::set(e.width, kEntryWidth);
    kit::set(e.x, kEntryX);
    in.bind(e.y, kEntries[k].y);
  }

  // 4. The foot text, then the trio.
  in.bind(r.cells10_string_7.color, RootWindow::closure_264);
  in.bind(r.cells10_string_7.height, RootWindow::closure_265);
  kit::set(r.cells10_string_7.text_option_1, 3);
  in.bind(r.cells10_string_7.text, RootWindow::closure_266);
  kit::set(r.cells10_string_7.text_option_2, 1);
  kit::set(r.cells10_string_7.width, 190.0f);
  in.handler(r.trio_1.activated, &root_popup_builders::Popup17::build_and_show);
  in.bind(r.trio_1.key_item.enabled, RootWindow::closure_268);
  kit::set(r.trio_1.height, 40.0f);
  in.bind(r.trio_1.text, RootWindow::closure_269);
  kit::set(r.trio_1.width, 190.0f);
  kit::set(r.trio_1.pos_a, 10.0f);
  in.bind(r.trio_1.pos_b, RootWindow::closure_270);

  // 5. The rectangle's paint, then per page: the box's flag, the first and the second size cell.
  in.bind(r.paint_001, RootWindow::closure_271);
  const auto page = [&](Cells6Record& box, kit::Closure<bool> flag, PropertyCell<f32>& first,
                        PropertyCell<f32>& second, kit::Closure<f32> second_closure) {
    in.bind(box.flag, flag);
    in.bind(first, RootWindow::closure_273);
    in.bind(second, second_closure);
  };
  page(r.cells6_2, RootWindow::closure_272, r.section_a.float_002, r.section_a.float_003, RootWindow::closure_274);
  page(r.cells6_3, RootWindow::closure_275, r.embedded07.length_p1_61, r.embedded07.length_p1_41,
       RootWindow::closure_276);
  page(r.cells6_4, RootWindow::closure_277, r.section_b.float_002, r.section_b.float_003, RootWindow::closure_278);
  page(r.cells6_5, RootWindow::closure_279, r.section_c.float_001, r.section_c.float_002, RootWindow::closure_280);
  page(r.cells6_6, RootWindow::closure_281, r.embedded10.height, r.embedded10.width, RootWindow::closure_282);
  page(r.cells6_7, RootWindow::closure_283, r.embedded16.panel_height, r.embedded16.panel_width,
       RootWindow::closure_284);
  page(r.cells6_8, RootWindow::closure_285, r.section_d.float_001, r.section_d.float_002, RootWindow::closure_286);
}

// The root level's cells that keep their value, in the window's order.
void mark_root_level(RootWindow& r) {
  Cells15ImageRecord& w = r.cells15_image_1;
  kit::mark_constant(w.cell_10, w.text_b, w.cell_14, w.cell_15, w.image, w.cell_8);
  kit::mark_constant(r.timer_1_interval, r.timer_2_interval);
  kit::mark_constant(w.cell_9, w.title);
  kit::mark_constant(r.cells6_1.cell_3, r.cells6_1.cell_4, r.cells6_1.cell_1, r.cells6_1.cell_2, r.cells6_1.cell_5);
  for (u32 k = 0; k < 6; ++k) {
    Cells10StringRecord& t = title(r, k);
    kit::mark_constant(t.font_size, t.font_weight, t.height, t.text_option_1, t.text_option_2);
  }
  for (u32 k = 0; k < 7; ++k) {
    Embedded01& e = entry(r, k);
    kit::mark_constant(e.base_item.border_color, e.base_item.border_radius, e.base_item.border_width, e.height,
                       e.image, e.width, e.x);
  }
  Cells10StringRecord& foot = r.cells10_string_7;
  kit::mark_constant(foot.font_size, foot.font_weight, foot.text_option_1, foot.text_option_2, foot.width);
  kit::mark_constant(r.trio_1.height, r.trio_1.aux_length, r.trio_1.icon, r.trio_1.flat, r.trio_1.width,
                     r.trio_1.pos_a);
  for (Cells6Record* box : {&r.cells6_2, &r.cells6_3, &r.cells6_4, &r.cells6_5, &r.cells6_6, &r.cells6_7, &r.cells6_8})
    kit::mark_constant(box->cell_3, box->cell_4, box->cell_1, box->cell_2, box->cell_5);
}

// A panel's init with its own handle {root header, panel} and a new reference to the context;
// the panels keep their indices themselves, where the root's tree puts them.
template <auto Panel>
void init_panel(const InstanceHandle& root, RootWindow& r) {
  using P = tree::MemberType<Panel>;
  static_assert(tree::part_root<Panel>() == P::kTreeIndex && tree::part_first_child<Panel>() == P::kFirstChild);
  P::init(kit::part_handle(root, &(r.*Panel)), tree::context_of(r.self_ref));
}

}  // namespace

void RootWindow::init(InstanceHandle root, ContextRef context) {
  RootWindow& r = root.as<RootWindow>();
  // Self reference (set once), context (kept when present), indices.
  tree::set_component_block(r.self_ref, root, std::move(context));
  // The seven side-column entries, then the trio, at the indices the tree gives them.
  kit::init_embedded<&RootWindow::embedded01_1>(root, r);
  kit::init_embedded<&RootWindow::embedded01_2>(root, r);
  kit::init_embedded<&RootWindow::embedded01_3>(root, r);
  kit::init_embedded<&RootWindow::embedded01_4>(root, r);
  kit::init_embedded<&RootWindow::embedded01_5>(root, r);
  kit::init_embedded<&RootWindow::embedded01_6>(root, r);
  kit::init_embedded<&RootWindow::embedded01_7>(root, r);
  kit::init_embedded<&RootWindow::trio_1>(root, r);
  // The pages in record order.
  kit::init_embedded<&RootWindow::section_a>(root, r);
  init_panel<&RootWindow::embedded07>(root, r);
  kit::init_embedded<&RootWindow::section_b>(root, r);
  kit::init_embedded<&RootWindow::section_c>(root, r);
  init_panel<&RootWindow::embedded10>(root, r);
  init_panel<&RootWindow::embedded16>(root, r);
  kit::init_embedded<&RootWindow::section_d>(root, r);
  // Then the root level's own registrations and constant cells.
  register_root_level(kit::Install(root), r);
  mark_root_level(r);
}  // `root` is released here, also when a stop passes

}  // namespace ui
