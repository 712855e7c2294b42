// Panel three's init: self reference, context and indices; the parts' inits; the two sections;
// the two-way links of the tabs' shared indices (before the bindings on the first tab's cells, so
// that those bindings govern all four tabs); the panel's own cells in seven runs; the header's
// items; the tabs; the four groups' 72 registrations each; then the constant marking of the head's
// cells. The closures are named here by their numbers, each a member of its family
// (panel_three_values.h, scroll_bars.h).
#include "ui/panels/embedded16/embedded16.h"
#include "ui/panels/embedded16/panel_three_values.h"
#include "ui/panels/embedded16/scroll_bars.h"

namespace ui {

namespace {

using namespace panel_three;
namespace v = panel_three::values;
using P = Embedded16;

// A part of the panel that keeps its indices itself, where the panel's tree puts it.
template <auto Part>
void init_own(const InstanceHandle& panel_handle, P& panel) {
  using T = tree::MemberType<Part>;
  // T::init is given no indices, so it relies on its own kTreeIndex and kFirstChild. The assertion
  // compares both with the position that the panel's tree gives this member. If the tree is
  // reordered, the build stops here instead of the part running with the indices of another node.
  static_assert(tree::owner_node(tree::part_root<Part>(), P::kTreeIndex, P::kFirstChild) == T::kTreeIndex &&
                tree::owner_node(tree::part_first_child<Part>(), P::kTreeIndex, P::kFirstChild) == T::kFirstChild);
  // The handle points at the member inside the panel, and the context is derived from
  // panel.self_ref. That reference has to be in place before this call, which is why the parts are
  // initialised inside the init callback.
  T::init(kit::part_handle(panel_handle, &(panel.*Part)), tree::context_of(panel.self_ref));
}

// --- The closures by number ------------------------------------------------------------------------

constexpr auto closure_083 = &v::focus_or_current_index;
// The arguments run maximum, minimum, preferred, stretch. Maximum and preferred come from the
// parts row, while minimum and stretch come from the header's own intrinsic cells. All are f32
// cells, so two swapped arguments would still compile.
constexpr auto closure_084 = &v::header_constraints<&P::parts_row_max_width, &P::header_implicit_min_width,
                                                    &P::parts_row_preferred_width, &P::header_implicit_horizontal_stretch>;
constexpr auto closure_085 = &v::header_constraints<&P::parts_row_max_height, &P::header_implicit_min_height,
                                                    &P::parts_row_preferred_height, &P::header_implicit_vertical_stretch>;
// The height is read from the vertical constraints and the width from the horizontal ones. The
// height has the lower number here, so 086 and 087 do not follow the h, v order of 084 and 085.
constexpr auto closure_086 = &v::field_of<&P::header_layout_info_v, &LayoutConstraints::preferred>;
constexpr auto closure_087 = &v::field_of<&P::header_layout_info_h, &LayoutConstraints::preferred>;
// The numbers run through the groups in the order 3, 4, 1, 2, vertical bar before horizontal. Run
// 5a binds them in that same order, so a bar moved here must be moved there too.
constexpr auto closure_088 = &bars::end_button_state<kGroup3V>, closure_089 = &bars::end_button_state<kGroup3H>,
               closure_090 = &bars::end_button_state<kGroup4V>, closure_091 = &bars::end_button_state<kGroup4H>,
               closure_092 = &bars::end_button_state<kGroup1V>, closure_093 = &bars::end_button_state<kGroup1H>,
               closure_094 = &bars::end_button_state<kGroup2V>, closure_095 = &bars::end_button_state<kGroup2H>;
// One closure serves the width cells of all four groups, since each copies the same stack_width.
// It is therefore kept out of GroupCells, as is 099 for the visible heights.
constexpr auto closure_096 = &v::copy<&P::stack_width>;
constexpr auto closure_099 = &v::copy<&P::stack_height>;
// The primary template is declared without a body, so asking for a group other than 1 to 4 fails
// to compile.
template <int G>
struct GroupCells;
// Member names cannot be computed from a template argument, so the macro pastes the group number
// into them: with g = 2, group_##g##_width becomes group_2_width. Each expansion supplies the
// horizontal constraints, the vertical constraints and the source of the visible width.
#define UI_GROUP_CELLS(g)                                                                                          \
  template <>                                                                                                      \
  struct GroupCells<g> {                                                                                           \
    static constexpr auto h = &v::group_constraints<&P::group_##g##_implicit_max_width,                            \
                                                    &P::group_##g##_implicit_min_width,                            \
                                                    &P::group_##g##_implicit_preferred_width,                      \
                                                    &P::group_##g##_implicit_horizontal_stretch>;                  \
    static constexpr auto v = &v::group_constraints<&P::group_##g##_implicit_max_height,                           \
                                                    &P::group_##g##_implicit_min_height,                           \
                                                    &P::group_##g##_implicit_preferred_height,                     \
                                                    &P::group_##g##_implicit_vertical_stretch>;                    \
    static constexpr auto visible_width = &v::copy<&P::group_##g##_width>;                                         \
  }
UI_GROUP_CELLS(1);
UI_GROUP_CELLS(2);
UI_GROUP_CELLS(3);
UI_GROUP_CELLS(4);
#undef UI_GROUP_CELLS
// Group 4 comes first with 097, 098 and 100, the gap being the shared 099. Groups 1 to 3 follow
// from 112, three numbers each, because the numbers follow the order of binding in run 5a.
constexpr auto closure_097 = GroupCells<4>::h;
constexpr auto closure_098 = GroupCells<4>::v;
constexpr auto closure_100 = GroupCells<4>::visible_width;constexpr auto closure_112 = GroupCells<1>::h;
constexpr auto closure_113 = GroupCells<1>::v;
constexpr auto closure_114 = GroupCells<1>::visible_width;constexpr auto closure_115 = GroupCells<2>::h;
constexpr auto closure_116 = GroupCells<2>::v;
constexpr auto closure_117 = GroupCells<2>::visible_width;constexpr auto closure_118 = GroupCells<3>::h;
constexpr auto closure_119 = GroupCells<3>::v;
constexpr auto closure_120 = GroupCells<3>::visible_width;constexpr auto closure_101 = &v::column_layout_cache;
constexpr auto closure_102 = &v::column_layout_info_h;
constexpr auto closure_103 = &v::column_layout_info_v;constexpr auto closure_104 = &v::element<&P::outer_layout_cache, 1>;
constexpr auto closure_105 = &v::parts_row_layout;
constexpr auto closure_106 = &v::parts_row_layout_h;
// This starts the second half of a chain: parts_row_layout_v yields a maximum, which goes into
// parts_row_max_height, which header_constraints then reads for header_layout_info_v. The next
// three closures do the same for the other maximum and the two preferred sizes.
constexpr auto closure_107 = &v::parts_row_layout_v;constexpr auto closure_108 = &v::field_of<&P::parts_row_layout_v, &LayoutConstraints::max>;
constexpr auto closure_109 = &v::field_of<&P::parts_row_layout_h, &LayoutConstraints::max>;
constexpr auto closure_110 = &v::field_of<&P::parts_row_layout_v, &LayoutConstraints::preferred>;
constexpr auto closure_111 = &v::field_of<&P::parts_row_layout_h, &LayoutConstraints::preferred>;

// The intrinsic values: per item, horizontal stretch, maximum height, maximum width, minimum
// height, minimum width, preferred height, preferred width, vertical stretch.
template <u32 Item>
struct Intrinsic {
  // Both the horizontal and the vertical stretch cells of an item use this one pointer. In the
  // same way `largest` covers both maxima, and `zero` covers both minima and both preferred sizes,
  // so the eight cells of a group need three functions.
  static constexpr auto stretch = &v::intrinsic<Item, kImplicitStretch>;
  static constexpr auto largest = &v::intrinsic<Item, kLargest>;
  static constexpr auto zero = &v::intrinsic<Item, 0.0f>;
};

constexpr auto closure_182 = &v::outer_layout_cache;
constexpr auto closure_183 = &v::layout_info_h;
constexpr auto closure_184 = &v::layout_info_v;constexpr auto closure_185 = &v::stack_height;
// The minimum takes the constraints of all four groups, not just those of the group on show, so a
// change in a hidden group's constraints also reaches groups_min_height.
constexpr auto closure_186 = &v::groups_min<&P::group_1_layout_info_v, &P::group_2_layout_info_v,
                                            &P::group_3_layout_info_v, &P::group_4_layout_info_v>;
constexpr auto closure_187 = &v::groups_min<&P::group_1_layout_info_h, &P::group_2_layout_info_h,
                                            &P::group_3_layout_info_h, &P::group_4_layout_info_h>;
// The height closure is bound twice in run 5d, to content_min_height and to
// content_preferred_height, so changing it moves both cells. The width closure feeds the minimum
// alone.
constexpr auto closure_188 = &v::content_min_height, closure_189 = &v::content_min_width;
// This reads the same cache entry as closure_104. stack_width and column_width therefore receive
// the same number through two separate bindings.
constexpr auto closure_190 = &v::element<&P::outer_layout_cache, 1>;

constexpr auto closure_243 = &v::header_wheel;
constexpr auto closure_244 = &v::header_key_down;
constexpr auto closure_245 = &v::header_key_up;constexpr auto closure_246 = &v::header_content_height, closure_247 = &v::header_content_width;
constexpr auto closure_248 = &v::focus_index;
// All four tabs take their height from this closure. It reads the viewport height of
// header_item_3, which closure_246 supplies, so the header's content height reaches the tabs in
// two hops.
constexpr auto closure_249 = &v::viewport_size<&P::header_item_3, &CellsBoxedRecord::viewport_height>;
// Listed in tab order, the text numbers are 248, 249, 247, 246. They are not ascending, so sorting
// them would put the wrong labels on the tabs.
constexpr auto closure_250 = &v::global_text<248>, closure_253 = &v::global_text<249>,
               closure_256 = &v::global_text<247>, closure_259 = &v::global_text<246>;
// The row layout holds two entries for each tab, position at 2 * index and size at 2 * index + 1.
// The tab with index 2 thus takes x from entry 4 (closure_258) and width from entry 5
// (closure_257). The size has the lower closure number in each pair.
constexpr auto closure_251 = &v::element<&P::parts_row_layout, 1>, closure_252 = &v::element<&P::parts_row_layout, 0>,
               closure_254 = &v::element<&P::parts_row_layout, 3>, closure_255 = &v::element<&P::parts_row_layout, 2>,
               closure_257 = &v::element<&P::parts_row_layout, 5>, closure_258 = &v::element<&P::parts_row_layout, 4>,
               closure_260 = &v::element<&P::parts_row_layout, 7>, closure_261 = &v::element<&P::parts_row_layout, 6>;

// --- Runs 5c to 5g: one bar's derived state, by run ------------------------------------------------

// Run 5c (horizontal bars) and 5g (vertical bars): overflow, the group's notification field (5c
// right after the overflow, 5g after the length and overflow), thickness, state, visible, length.
template <const Bar& B, CellsBoxedRecord P::*Viewport>
void horizontal_state(const kit::Install& in, P& p) {
  // Member access binds tighter than the pointer-to-member operator, so p.*B.overflow means
  // p.*(B.overflow): the Bar names the cell and the panel holds it. This lets one template serve
  // every bar without touching a bar object at run time.
  in.bind(p.*B.overflow, &bars::overflow<B>);
  in.handler(p.*B.notified, &bars::notify_viewport<Viewport>);
  // The thickness is the one cell of this run that is animated. The others are plain bindings. The
  // third argument supplies the animation's settings, shared by the lengths, thicknesses and icon
  // widths elsewhere in the bars.
  in.animate(p.*B.thickness, &bars::thickness<B>, &SharedBinding::const_record_01);  // installer 27
  in.bind(p.*B.state, &bars::state<B>);
  in.bind(p.*B.visible, &bars::visible<B>);
  in.bind(p.*B.length, &bars::length<B>);
}
// The same six cells as in horizontal_state are registered, but with the length first. The
// Viewport argument is the group's viewport record, the same one that its horizontal bar is given,
// so both bars of a group notify one viewport.
template <const Bar& B, CellsBoxedRecord P::*Viewport>
void vertical_state(const kit::Install& in, P& p) {
  in.bind(p.*B.length, &bars::length<B>);
  in.bind(p.*B.overflow, &bars::overflow<B>);
  in.handler(p.*B.notified, &bars::notify_viewport<Viewport>);
  in.animate(p.*B.thickness, &bars::thickness<B>, &SharedBinding::const_record_01);  // installer 27
  in.bind(p.*B.state, &bars::state<B>);
  in.bind(p.*B.visible, &bars::visible<B>);
}
// Run 5e: a vertical bar's thumb length, thickness, offset; a horizontal bar's thickness, length,
// offset (lengths and thicknesses animated, installer 27).
template <const Bar& B>
void thumb(const kit::Install& in, P& p) {
  // Exactly one of the two conditional lines runs for a bar, so the length is registered once.
  // Their places around the thickness produce the two orders: length, thickness, offset for a
  // vertical bar and thickness, length, offset for a horizontal one.
  if (B.vertical) in.animate(p.*B.thumb_length, &bars::thumb_length<B>, &SharedBinding::const_record_01);
  in.animate(p.*B.thumb_thickness, &bars::thumb_thickness<B>, &SharedBinding::const_record_01);
  if (!B.vertical) in.animate(p.*B.thumb_length, &bars::thumb_length<B>, &SharedBinding::const_record_01);
  // The offset is bound without animation, unlike the length and thickness of the same thumb.
  in.bind(p.*B.thumb_offset, &bars::thumb_offset<B>);
}

// --- Step 8: a group's 72 registrations ------------------------------------------------------------

// The 32 registrations of one bar.
template <const Bar& B>
void bar(const kit::Install& in, P& p) {
  // The references only shorten the lines below. They name records inside the panel, so what is
  // set through them lands in the panel itself.
  Cells4ArraysRecord& frame = p.*B.frame;
  Cells6Record& thumb_clip = p.*B.thumb_clip;
  Cells6ImageRecord& start_icon = p.*B.start_icon;
  Cells6ImageRecord& end_icon = p.*B.end_icon;
  in.bind((p.*B.clip).flag, &bars::hidden<B>);
  in.bind(frame.background, &bars::frame_background<B>);
  kit::set(frame.border_radius, 7.0f);
  kit::set(frame.border_width, 1.0f);
  // Four cells of the thumb's clip repeat the frame's radius of 7 and the fifth repeats its border
  // width of 1. The values are separate literals, so a change to the frame's numbers has to be
  // made here as well.
  kit::set(thumb_clip.cell_3, 7.0f);
  kit::set(thumb_clip.cell_4, 7.0f);
  kit::set(thumb_clip.cell_1, 7.0f);
  kit::set(thumb_clip.cell_2, 7.0f);
  kit::set(thumb_clip.cell_5, 1.0f);
  // This flag is fixed to true, whereas the flag of the bar's outer clip above follows hidden<B>.
  // Both are bindings, so mark_head leaves both out.
  in.bind(thumb_clip.flag, &SharedBinding::const_true);
  in.bind((p.*B.thumb).background, &bars::thumb_background<B>);
  in.bind((p.*B.thumb).border_radius, &bars::thumb_radius<B>);
  // The track takes three inputs, each with its own handler: movement goes to drag, pointer events
  // to press and scroll events to wheel. The enabled value is a plain constant, which mark_head
  // marks later.
  kit::set((p.*B.track).enabled, true);
  in.handler((p.*B.track).moved, &bars::drag<B>);
  in.handler((p.*B.track).pointer_event, &bars::press<B>);
  in.handler((p.*B.track).scroll_event, &bars::wheel<B>);
  in.bind((p.*B.start_opacity).value, &bars::button_opacity<B>);
  in.handler((p.*B.start_button).clicked, &bars::start_step<B>);
  kit::set((p.*B.start_button).enabled, true);
  // The wrapper is animated although its source is a constant shared by every bar. It uses
  // const_record_02, as the icon colour does, while the icon width uses const_record_01.
  in.animate((p.*B.start_wrapper).value, &SharedBinding::const_f32, &SharedBinding::const_record_02);  // installer 01
  in.animate(start_icon.colorize, &bars::start_icon_colour<B>, &SharedBinding::const_record_02);      // installer 18
  in.bind(start_icon.height, &bars::start_icon_height<B>);
  // The image is loaded during init and stored as a plain value, once for each button of each bar.
  // B.start_image is dereferenced without a check, so a Bar must name an image for both of its
  // ends.
  kit::set(start_icon.image, images::load_embedded(*B.start_image));
  in.animate(start_icon.width, &bars::start_icon_width<B>, &SharedBinding::const_record_01);  // installer 27
  // The end button repeats the eight registrations of the start button with its own step, icon and
  // image. Both buttons take their opacity from the same button_opacity<B>, so they fade together.
  in.bind((p.*B.end_opacity).value, &bars::button_opacity<B>);
  in.handler((p.*B.end_button).clicked, &bars::end_step<B>);
  kit::set((p.*B.end_button).enabled, true);
  in.animate((p.*B.end_wrapper).value, &SharedBinding::const_f32, &SharedBinding::const_record_02);  // installer 01
  in.animate(end_icon.colorize, &bars::end_icon_colour<B>, &SharedBinding::const_record_02);        // installer 18
  in.bind(end_icon.height, &bars::end_icon_height<B>);
  kit::set(end_icon.image, images::load_embedded(*B.end_image));
  in.animate(end_icon.width, &bars::end_icon_width<B>, &SharedBinding::const_record_01);  // installer 27
}

// A group: its clip, viewport and content part, then its vertical and its horizontal bar.
// Closures of group 1: 262-266 and its bars 267-301; group 2: 302-306, 307-338; group 3: 339-343,
// 344-375; group 4: 376-380, 381-412.
template <f64 GroupIndex, Cells6Record P::*Clip, CellsBoxedRecord P::*Viewport, const Bar& V, const Bar& H,
          auto Part, auto PartHeight, auto PartWidth>
void group(const kit::Install& in, P& p) {
  CellsBoxedRecord& view = p.*Viewport;
  in.bind((p.*Clip).flag, &v::group_hidden<GroupIndex>);
  in.bind(view.cell_5, &SharedBinding::const_false);
  // The vertical bar supplies the height and the horizontal bar the width, each being the size
  // visible along its own axis. Passing V and H in the wrong order would exchange the viewport's
  // sides.
  in.bind(view.viewport_height, &v::copy<V.visible_size>);
  in.bind(view.viewport_width, &v::copy<H.visible_size>);
  in.bind(view.viewport_x, &SharedBinding::const_false_f32);
  in.bind(view.viewport_y, &SharedBinding::const_false_f32);
  // The content part is sized from the viewport, not from the bars: visible size goes to the
  // viewport, and the viewport's cell goes to the part. The expression groups from the left, as
  // (p.*Part).*PartHeight.
  in.bind(p.*Part.*PartHeight, &v::viewport_size<Viewport, &CellsBoxedRecord::viewport_height>);
  in.bind(p.*Part.*PartWidth, &v::viewport_size<Viewport, &CellsBoxedRecord::viewport_width>);
  // The eight registrations above and 32 for each bar make 8 + 32 + 32 = 72 for a group.
  bar<V>(in, p);
  bar<H>(in, p);
}

// Step 9: the head's cells, in record order: what steps 6 to 8 set, and those kept at the built
// record's value.
void mark_head(P& p) {
  // Marking comes last because it covers cells that steps 6 to 8 write. A cell that has a binding
  // or is written later must stay out of these lists: keyboard_index, for example, is set to 0 in
  // run 5d but is not marked.
  kit::mark_constant(p.header_item_1.enabled, p.header_item_1.cell_8, p.header_item_2.enabled, p.header_item_2.cell_3,
                     p.header_item_2.cell_4, p.header_item_3.cell_5);
  // The flag is left out because it is bound for each of these clips. In the thumb clips the five
  // cells were set by bar; in the bars' outer clips and the groups' clips they still hold the
  // values they were built with.
  auto clip = [](Cells6Record& c) { kit::mark_constant(c.cell_1, c.cell_2, c.cell_3, c.cell_4, c.cell_5); };
  auto one_bar = [&](const Bar& b) {
    clip(p.*b.clip);
    kit::mark_constant((p.*b.frame).border_width, (p.*b.frame).border_radius, (p.*b.frame).border_color);
    clip(p.*b.thumb_clip);
    // The thumb's border_radius is missing here on purpose of the rule above: bar binds it to
    // thumb_radius<B>, whereas the frame's radius is the plain 7 and can be marked.
    kit::mark_constant((p.*b.thumb).border_width, (p.*b.thumb).border_color);
    kit::mark_constant((p.*b.track).enabled, (p.*b.track).cell_8);
    kit::mark_constant((p.*b.start_button).enabled, (p.*b.start_button).cell_8);
    kit::mark_constant((p.*b.start_icon).image, (p.*b.start_icon).cell_4, (p.*b.start_icon).cell_5);
    kit::mark_constant((p.*b.end_button).enabled, (p.*b.end_button).cell_8);
    kit::mark_constant((p.*b.end_icon).image, (p.*b.end_icon).cell_4, (p.*b.end_icon).cell_5);
  };
  clip(p.group_1_title_item_1);
  one_bar(kGroup1V);
  one_bar(kGroup1H);
  clip(p.group_2_title_item_1);
  one_bar(kGroup2V);
  one_bar(kGroup2H);
  clip(p.group_3_title_item_1);
  one_bar(kGroup3V);
  one_bar(kGroup3H);
  clip(p.group_4_title_item_1);
  one_bar(kGroup4V);
  one_bar(kGroup4H);
  // The list holds pointers so that the marks reach the panel's own tabs and not copies. Count and
  // index are the two tab cells written with kit::set; the tab's size, position and text are bound
  // and stay unmarked.
  for (Embedded11* t : {&p.embedded11_1, &p.embedded11_2, &p.embedded11_3, &p.embedded11_4}) {
    kit::mark_constant(t->count, t->index);
  }
}

}  // namespace

// Both arguments are moved into init_part and must not be used afterwards. The callback captures
// nothing and works from what it is handed, the installer and the panel, taking its own handle
// from in.self().
void P::init(InstanceHandle panel, ContextRef context) {
  kit::init_part<P>(std::move(panel), std::move(context), kTreeIndex, kFirstChild, [](const kit::Install& in, P& p) {
    // Step 2: the parts.
    const InstanceHandle self = in.self();
    // The four tabs share one type, so they cannot each match a single pair of indices stored in
    // that type. They go through init_embedded, while the parts that appear once use init_own.
    kit::init_embedded<&P::embedded11_1>(self, p);
    kit::init_embedded<&P::embedded11_2>(self, p);
    kit::init_embedded<&P::embedded11_3>(self, p);
    kit::init_embedded<&P::embedded11_4>(self, p);
    init_own<&P::embedded12>(self, p);
    init_own<&P::embedded13>(self, p);
    // Step 3: the two sections.
    init_own<&P::embedded14>(self, p);
    init_own<&P::embedded15>(self, p);

    // Step 4: tabs 2 to 4 share the first tab's current and focused index.
    kit::link_two_way(p.embedded11_2.current_index, p.embedded11_1.current_index);
    // Each tab is linked directly to the first, not to its neighbour. Since the links work both
    // ways, an index written in tab 3 reaches tabs 2 and 4 through the first tab's cell.
    kit::link_two_way(p.embedded11_2.focused_index, p.embedded11_1.focused_index);
    kit::link_two_way(p.embedded11_3.current_index, p.embedded11_1.current_index);
    kit::link_two_way(p.embedded11_3.focused_index, p.embedded11_1.focused_index);
    kit::link_two_way(p.embedded11_4.current_index, p.embedded11_1.current_index);
    kit::link_two_way(p.embedded11_4.focused_index, p.embedded11_1.focused_index);

    // Run 5a.
    in.bind(p.focus_or_current_index, closure_083);
    // This closure reads parts_row_max_width and header_implicit_min_width, which are bound
    // further down. The order of the bindings here is therefore not the order in which the values
    // depend on each other.
    in.bind(p.header_layout_info_h, closure_084);
    in.bind(p.header_layout_info_v, closure_085);
    in.bind(p.header_preferred_height, closure_086);
    in.bind(p.header_preferred_width, closure_087);
    in.bind(p.group_3_vbar_end_button_state, closure_088);
    in.bind(p.group_3_hbar_end_button_state, closure_089);
    in.bind(p.group_4_vbar_end_button_state, closure_090);
    in.bind(p.group_4_hbar_end_button_state, closure_091);
    in.bind(p.group_1_vbar_end_button_state, closure_092);
    in.bind(p.group_1_hbar_end_button_state, closure_093);
    in.bind(p.group_2_vbar_end_button_state, closure_094);
    in.bind(p.group_2_hbar_end_button_state, closure_095);
    // The width passes through several cells: entry 1 of outer_layout_cache, then stack_width,
    // then group_4_width, then group_4_visible_width. The visible height has no such middle step
    // and copies stack_height directly.
    in.bind(p.group_4_width, closure_096);
    in.bind(p.group_4_hbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_4_layout_info_h, closure_097);
    in.bind(p.group_4_layout_info_v, closure_098);
    in.bind(p.group_4_vbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_4_visible_height, closure_099);
    in.bind(p.group_4_visible_width, closure_100);
    in.bind(p.column_layout_cache, closure_101);
    in.bind(p.column_layout_info_h, closure_102);
    in.bind(p.column_layout_info_v, closure_103);
    in.bind(p.column_width, closure_104);
    // This cell feeds both the tabs, which read their x and width from its entries, and no group
    // directly; the groups are sized from the stack.
    in.bind(p.parts_row_layout, closure_105);
    in.bind(p.parts_row_layout_h, closure_106);
    in.bind(p.parts_row_layout_v, closure_107);
    in.bind(p.parts_row_max_height, closure_108);
    in.bind(p.parts_row_max_width, closure_109);
    in.bind(p.parts_row_preferred_height, closure_110);
    in.bind(p.parts_row_preferred_width, closure_111);
    in.bind(p.group_1_width, closure_096);
    in.bind(p.group_1_hbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_1_layout_info_h, closure_112);
    in.bind(p.group_1_layout_info_v, closure_113);
    in.bind(p.group_1_vbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_1_visible_height, closure_099);
    in.bind(p.group_1_visible_width, closure_114);
    in.bind(p.group_2_width, closure_096);
    in.bind(p.group_2_hbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_2_layout_info_h, closure_115);
    in.bind(p.group_2_layout_info_v, closure_116);
    in.bind(p.group_2_vbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_2_visible_height, closure_099);
    in.bind(p.group_2_visible_width, closure_117);
    in.bind(p.group_3_width, closure_096);
    in.bind(p.group_3_hbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_3_layout_info_h, closure_118);
    in.bind(p.group_3_layout_info_v, closure_119);
    in.bind(p.group_3_vbar_mode, &SharedBinding::const_false_i32);
    in.bind(p.group_3_visible_height, closure_099);
    in.bind(p.group_3_visible_width, closure_120);

    // Run 5b: the intrinsic values of group 4 (121-128), the header (129-132), groups 1, 2, 3
    // (133-156).
    auto intrinsic = [&]<u32 Item>(PropertyCell<f32>& hs, PropertyCell<f32>& max_h, PropertyCell<f32>& max_w,
                                   PropertyCell<f32>& min_h, PropertyCell<f32>& min_w, PropertyCell<f32>& pref_h,
                                   PropertyCell<f32>& pref_w, PropertyCell<f32>& vs) {
      // The eight parameters are references of one type, so a call with two of them exchanged
      // compiles and gives a cell the wrong limit. Callers must keep the order of this list.
      in.bind(hs, Intrinsic<Item>::stretch);
      in.bind(max_h, Intrinsic<Item>::largest);
      in.bind(max_w, Intrinsic<Item>::largest);
      in.bind(min_h, Intrinsic<Item>::zero);
      in.bind(min_w, Intrinsic<Item>::zero);
      in.bind(pref_h, Intrinsic<Item>::zero);
      in.bind(pref_w, Intrinsic<Item>::zero);
      in.bind(vs, Intrinsic<Item>::stretch);
    };
    // kGroupItem counts from zero, so entry 3 belongs to group 4. The template argument cannot be
    // deduced from the cells, hence the explicit operator() call.
    intrinsic.template operator()<v::kGroupItem[3]>(
        p.group_4_implicit_horizontal_stretch, p.group_4_implicit_max_height, p.group_4_implicit_max_width,
        p.group_4_implicit_min_height, p.group_4_implicit_min_width, p.group_4_implicit_preferred_height,
        p.group_4_implicit_preferred_width, p.group_4_implicit_vertical_stretch);
    // The header has four intrinsic cells instead of eight. Its maximum and preferred sizes come
    // from the parts row through header_constraints, so no intrinsic values are bound for them.
    in.bind(p.header_implicit_horizontal_stretch, Intrinsic<v::kHeaderItem>::stretch);
    in.bind(p.header_implicit_min_height, Intrinsic<v::kHeaderItem>::zero);
    in.bind(p.header_implicit_min_width, Intrinsic<v::kHeaderItem>::zero);
    in.bind(p.header_implicit_vertical_stretch, Intrinsic<v::kHeaderItem>::stretch);
    intrinsic.template operator()<v::kGroupItem[0]>(
        p.group_1_implicit_horizontal_stretch, p.group_1_implicit_max_height, p.group_1_implicit_max_width,
        p.group_1_implicit_min_height, p.group_1_implicit_min_width, p.group_1_implicit_preferred_height,
        p.group_1_implicit_preferred_width, p.group_1_implicit_vertical_stretch);
    intrinsic.template operator()<v::kGroupItem[1]>(
        p.group_2_implicit_horizontal_stretch, p.group_2_implicit_max_height, p.group_2_implicit_max_width,
        p.group_2_implicit_min_height, p.group_2_implicit_min_width, p.group_2_implicit_preferred_height,
        p.group_2_implicit_preferred_width, p.group_2_implicit_vertical_stretch);
    intrinsic.template operator()<v::kGroupItem[2]>(
        p.group_3_implicit_horizontal_stretch, p.group_3_implicit_max_height, p.group_3_implicit_max_width,
        p.group_3_implicit_min_height, p.group_3_implicit_min_width, p.group_3_implicit_preferred_height,
        p.group_3_implicit_preferred_width, p.group_3_implicit_vertical_stretch);

    // Run 5c: the horizontal bars' state, groups 3, 4, 1, 2 (157-181).
    horizontal_state<kGroup3H, &P::group_3_title_item_2>(in, p);
    horizontal_state<kGroup4H, &P::group_4_title_item_2>(in, p);
    horizontal_state<kGroup1H, &P::group_1_title_item_2>(in, p);
    horizontal_state<kGroup2H, &P::group_2_title_item_2>(in, p);

    // Run 5d.
    kit::set(p.keyboard_index, 0);
    in.bind(p.outer_layout_cache, closure_182);
    in.bind(p.layout_info_h, closure_183);
    in.bind(p.layout_info_v, closure_184);
    in.bind(p.stack_height, closure_185);
    in.bind(p.groups_min_height, closure_186);
    in.bind(p.groups_min_width, closure_187);
    in.bind(p.content_min_height, closure_188);
    in.bind(p.content_min_width, closure_189);
    // The preferred height uses the same closure as the minimum height, so the two cells agree.
    in.bind(p.content_preferred_height, closure_188);
    in.bind(p.stack_width, closure_190);

    // Run 5e: the thumbs, groups 3, 4, 1, 2, each vertical then horizontal (191-214).
    thumb<kGroup3V>(in, p);
    thumb<kGroup3H>(in, p);
    thumb<kGroup4V>(in, p);
    thumb<kGroup4H>(in, p);
    thumb<kGroup1V>(in, p);
    thumb<kGroup1H>(in, p);
    thumb<kGroup2V>(in, p);
    thumb<kGroup2H>(in, p);

    // Run 5f: the start buttons' states (215-222).
    in.bind(p.group_3_vbar_start_button_state, &bars::start_button_state<kGroup3V>);
    in.bind(p.group_3_hbar_start_button_state, &bars::start_button_state<kGroup3H>);
    in.bind(p.group_4_vbar_start_button_state, &bars::start_button_state<kGroup4V>);
    in.bind(p.group_4_hbar_start_button_state, &bars::start_button_state<kGroup4H>);
    in.bind(p.group_1_vbar_start_button_state, &bars::start_button_state<kGroup1V>);
    in.bind(p.group_1_hbar_start_button_state, &bars::start_button_state<kGroup1H>);
    in.bind(p.group_2_vbar_start_button_state, &bars::start_button_state<kGroup2V>);
    in.bind(p.group_2_hbar_start_button_state, &bars::start_button_state<kGroup2H>);

    // Run 5g: the vertical bars' state, groups 3, 4, 1, 2 (223-242).
    vertical_state<kGroup3V, &P::group_3_title_item_2>(in, p);
    vertical_state<kGroup4V, &P::group_4_title_item_2>(in, p);
    vertical_state<kGroup1V, &P::group_1_title_item_2>(in, p);
    vertical_state<kGroup2V, &P::group_2_title_item_2>(in, p);

    // Step 6: the header's items.
    kit::set(p.header_item_1.enabled, true);
    // The wheel is handled on the first header item and the keys on the second, so the two kinds
    // of input arrive through separate records.
    in.handler(p.header_item_1.scroll_event, closure_243);
    kit::set(p.header_item_2.enabled, true);
    kit::set(p.header_item_2.cell_3, true);
    kit::set(p.header_item_2.cell_4, true);
    in.handler(p.header_item_2.key_event, closure_244);
    in.handler(p.header_item_2.key_released, closure_245);
    kit::set(p.header_item_3.cell_5, true);
    // The tabs read this height back through closure_249 in step 7, so it sets the height of all
    // four.
    in.bind(p.header_item_3.viewport_height, closure_246);
    in.bind(p.header_item_3.viewport_width, closure_247);

    // Step 7: the tabs (the first tab's two shared cells govern all four).
    Embedded11& t1 = p.embedded11_1;
    in.bind(t1.current_index, &SharedBinding::const_false_i32);
    in.bind(t1.focused_index, closure_248);
    // Width comes before x in the parameters, and both have the same closure type, so exchanging
    // them would compile. The index counts from zero and is a plain value, as is the count.
    auto tab = [&](Embedded11& t, i32 index, kit::Closure<CountedText> text, kit::Closure<f32> width,
                   kit::Closure<f32> x) {
      in.bind(t.height, closure_249);
      kit::set(t.count, kTabCount);
      kit::set(t.index, index);
      in.bind(t.label.text, text);
      in.bind(t.width, width);
      in.bind(t.x, x);
    };
    tab(t1, 0, closure_250, closure_251, closure_252);
    tab(p.embedded11_2, 1, closure_253, closure_254, closure_255);
    tab(p.embedded11_3, 2, closure_256, closure_257, closure_258);
    tab(p.embedded11_4, 3, closure_259, closure_260, closure_261);

    // Step 8: groups 1 to 4 and their parts.
    group<0.0, &P::group_1_title_item_1, &P::group_1_title_item_2, kGroup1V, kGroup1H, &P::embedded12,
          &Embedded12::height, &Embedded12::width>(in, p);
    // Embedded13 calls its size cells panel_height and panel_width, where the other three parts
    // use height and width. This is why group takes the two member pointers as arguments instead
    // of naming the cells itself.
    group<kGroup2Index, &P::group_2_title_item_1, &P::group_2_title_item_2, kGroup2V, kGroup2H, &P::embedded13,
          &Embedded13::panel_height, &Embedded13::panel_width>(in, p);
    group<kGroup3Index, &P::group_3_title_item_1, &P::group_3_title_item_2, kGroup3V, kGroup3H, &P::embedded14,
          &Embedded14::height, &Embedded14::width>(in, p);
    group<kGroup4Index, &P::group_4_title_item_1, &P::group_4_title_item_2, kGroup4V, kGroup4H, &P::embedded15,
          &Embedded15::height, &Embedded15::width>(in, p);

    // Step 9: the head's cells that keep their value.
    mark_head(p);
  });
}

}  // namespace ui
