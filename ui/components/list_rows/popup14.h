// Popup14: panel two's checklist popup. A column on a background box: a header (Embedded05), a
// heading text, a scroll area listing one RepeatedRow12 row per text of Global05's rows model
// (cell 4; each row's on/off state lives in Global05's integer model, cell 10), and a row of two
// buttons: cancel closes the popup, confirm hands the integer model to Global05's submit
// callback (slot 2) and closes it. A key confirms (kKeyConfirm) or closes (kKeyClose).
//
//   Popup14::build_and_show(panel)   // panel two's handler (ui/popup_handlers/popup14_builder.h):
//   //  built with panel two as its parent, shown at (popup_x, popup_y) with policy 2 over the
//   //  panel's item, the id kept in Embedded10::popup_id_p2_80, the key item (node 3) focused
//   cancel / Escape / confirm / Return   // close through that id (kit::close_popup)
//
// The scroll area: a viewport whose offsets viewport_x and viewport_y run from 0 down to minus
// the scroll ranges, and two bars (track, thumb with its input, two arrow buttons each) that show
// as their policies say, thicken while hovered, and move the offsets by wheel, drag and arrows.
//
// Tree (58 nodes, 51 items, the builder's layout): 0 the window item; 1 shadow, 2 background,
// 3 key item, 4 header (Embedded05, its children 10, 11), 5 heading, 6 divider, 7 scroll area,
// 8 footer, 9 button row; the scroll area: 12 viewport (15 its content layer, 16 the rows,
// dynamic index 0), 13 and 14 the vertical and horizontal bars (17-28, 29-40 their items); the
// button row: 41 cancel (dynamic 1-3), 42 spacer, 43 confirm (dynamic 4-6), their children
// 44-50 and 51-57.
#pragma once

#include "runtime/repeater/row_repeater.h"
#include "runtime/tree/cell_members.h"
#include "ui/kit/kit.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded05.h"

namespace ui {

struct Embedded10;
struct RepeatedRow12;

// One scroll bar's items: its container (whose flag hides it), track, inner area, thumb, the
// thumb's input, and the two arrows (a fade item over the arrow's input, over the icon's
// animated wrapper, over the icon).
struct Popup14Bar {
  Cells6Record container;        // flag: the bar is hidden
  Cells4ArraysRecord track;      // background: the track paint; border 1, radius 7
  Cells6Record inner;            // 7, 7, 7, 7, 1; flag true
  Cells4ArraysRecord thumb;      // background: the thumb paint; radius from the thickness
  Cells8CallbacksRecord thumb_input;  // pressed, hovered, pointer x and y from the window
  Cell1Record first_fade;        // up or left: shown while the bar is hovered
  Cells8CallbacksRecord first_input;
  Cell1Record first_icon_wrap;   // animated constant
  Cells6ImageRecord first_icon;  // width animated, height keeps the image's ratio, paint animated
  Cell1Record second_fade;       // down or right
  Cells8CallbacksRecord second_input;
  Cell1Record second_icon_wrap;
  Cells6ImageRecord second_icon;

  using B = Popup14Bar;
  using fields = kit::Fields<&B::container, &B::track, &B::inner, &B::thumb, &B::thumb_input, &B::first_fade,
                             &B::first_input, &B::first_icon_wrap, &B::first_icon, &B::second_fade, &B::second_input,
                             &B::second_icon_wrap, &B::second_icon>;
  void reset() { kit::release_fields(*this); }

  template <auto Fade, auto Input, auto IconWrap, auto Icon>
  static constexpr auto arrow_tree() {
    return kit::item<Fade>(kOpacityKind,
                           kit::item<Input>(kTouchAreaKind, kit::item<IconWrap>(kOpacityKind, kit::item<Icon>(kImageKind))));
  }
  // 13 nodes: the container with the track, the inner area (the thumb), the thumb's input and
  // the two arrows.
  static constexpr auto item_tree() {
    return kit::item<&B::container>(
        kClipKind, kit::item<&B::track>(kRectangleKind), kit::item<&B::inner>(kClipKind, kit::item<&B::thumb>(kRectangleKind)),
        kit::item<&B::thumb_input>(kTouchAreaKind),
        arrow_tree<&B::first_fade, &B::first_input, &B::first_icon_wrap, &B::first_icon>(),
        arrow_tree<&B::second_fade, &B::second_input, &B::second_icon_wrap, &B::second_icon>());
  }
};

struct Popup14 : kit::OwnDynamicNodes<Popup14> {
  // --- Items, in declared order ---
  Cells15ImageRecord root_item;       // width 360
  Cells5Record frame;                 // the shadow: 8, 0, 4, 0x55000000, 16
  Cells4ArraysRecord background_box;  // background: closure_057; radius 8
  CellsVecRecord key_item;            // key_event: closure_058
  Cells10StringRecord heading;        // width, height (closure_062), text, weight 600, colour
  Cells1PaintRecord divider;
  EmptyItemRecord scroll_area;
  CellsBoxedRecord viewport;          // viewport_x, viewport_y, list_width, list_height
  EmptyItemRecord content;            // the rows' layer inside the viewport
  Popup14Bar vbar;
  Popup14Bar hbar;
  Cells1PaintRecord footer;
  Embedded05 header;                  // the message part
  EmptyItemRecord button_row;
  EmptyItemRecord spacer;
  ConditionalTrio cancel;
  ConditionalTrio confirm;
  // --- Own cells, in declared order ---
  PropertyCell<CountedArray<f32>> list_layout_cache;  // the rows, solved; read by the rows
  PropertyCell<LayoutConstraints> list_constraints_h;
  PropertyCell<LayoutConstraints> list_constraints_v;
  PropertyCell<i32> vbar_down_state;
  PropertyCell<i32> hbar_right_state;
  PropertyCell<CountedArray<f32>> column_cache;
  PropertyCell<LayoutConstraints> column_constraints_h;
  PropertyCell<LayoutConstraints> column_constraints_v;
  PropertyCell<f32> scroll_area_height;
  PropertyCell<i32> hbar_policy;      // 0 as needed, 2 always, any other never
  PropertyCell<LayoutConstraints> scroll_constraints_h;
  PropertyCell<LayoutConstraints> scroll_constraints_v;
  PropertyCell<i32> vbar_policy;
  PropertyCell<f32> visible_height;
  PropertyCell<f32> visible_width;
  PropertyCell<CountedArray<f32>> buttons_cache;  // cancel 0, 1; spacer 2, 3; confirm 4, 5
  PropertyCell<LayoutConstraints> buttons_constraints_h;
  PropertyCell<LayoutConstraints> buttons_constraints_v;
  PropertyCell<f32> scroll_metric1, scroll_metric2, scroll_metric3, scroll_metric4, scroll_metric5, scroll_metric6,
      scroll_metric7, scroll_metric8;
  PropertyCell<f32> h_scroll_range;
  PropertyCell<f32> hbar_thickness;   // animated
  PropertyCell<i32> hbar_state;
  PropertyCell<bool> hbar_visible;
  PropertyCell<f32> hbar_length;
  PropertyCell<LayoutConstraints> root_constraints_h;
  PropertyCell<LayoutConstraints> root_constraints_v;
  PropertyCell<f32> content_height;   // = the window item's height
  PropertyCell<f32> content_width;    // = its width
  PropertyCell<f32> vbar_thumb_size;  // animated
  PropertyCell<f32> vbar_thickness2;  // animated
  PropertyCell<f32> vbar_thumb_pos;
  PropertyCell<f32> hbar_thickness2;  // animated
  PropertyCell<f32> hbar_thumb_size;  // animated
  PropertyCell<f32> hbar_thumb_pos;
  PropertyCell<F32x4> vbar_drag_start;  // {range, -offset, pointer x, pointer y} at a press
  PropertyCell<F32x4> hbar_drag_start;
  PropertyCell<i32> vbar_up_state;
  PropertyCell<i32> hbar_left_state;
  PropertyCell<f32> vbar_length;
  PropertyCell<f32> v_scroll_range;
  PropertyCell<f32> vbar_thickness;   // animated
  PropertyCell<i32> vbar_state;
  PropertyCell<bool> vbar_visible;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  // --- The rest ---
  CallbackField<void()> h_scrolled;
  CallbackField<void()> v_scrolled;
  RowRepeater rows;                   // RepeatedRow12 rows over Global05 cell 4
  ParentedSelfRefBlock self_ref;      // parent: {root header, panel two}

  // --- Constants of the description ---
  static constexpr f32 kWidth = 360;
  static constexpr f64 kSideInset = -14;   // added twice to the width: the column's inner width
  static constexpr f32 kSpacing = 8;       // of the three boxes; also the up and left step
  static constexpr f32 kColumnPadBegin = 14, kColumnPadEnd = 14;
  static constexpr f32 kListPadBegin = 2, kListPadEnd = 2;
  static constexpr f32 kHeaderHeight = 30, kButtonHeight = 30;
  static constexpr f32 kRowMin = 24;       // a row's least height in the list
  static constexpr f64 kAreaMargin = -160; // the area is at most the panel's height plus this
  static constexpr f32 kAreaMinWidth = 50, kAreaStretchV = 1, kAreaStretchH = 1;
  static constexpr f32 kAreaItemLast = 1;  // the scroll area item's sixth value
  static constexpr LayoutConstraints kD0 = kit::kBaseConstraints;
  static constexpr LayoutConstraints kE0{kD0.max, kD0.max_percent, 0, 0, 0, 0};
  static constexpr LayoutConstraints kRule{kD0.max, kD0.max_percent, 1, 0, 1, 0};  // divider, footer
  static constexpr LayoutConstraints kStretch{kD0.max, kD0.max_percent, 0, 0, 0, 1};  // the spacer
  static constexpr f32 kButtonStretch = 0;
  static constexpr f32 kStepBack = kSpacing, kStepForward = -8;  // up/left, down/right
  static constexpr f64 kTrackPad = -14;    // added to a track for the thumb's travel
  static constexpr f64 kThumbBase = 7;     // the thumb's position at offset 0
  static constexpr f32 kThumbMin = 16;
  static constexpr f32 kHTrackShorten = -14;  // the horizontal track, per visible bar end
  static constexpr f32 kVTrackExtend = -14;   // the vertical track while the horizontal bar shows
  static constexpr f32 kRadiusFactor = 0.5f;
  static constexpr f64 kPressedState = 1, kHoveredState = 2;  // of the arrows; kPressedState also
                                                              // marks a hovered bar
  static constexpr f64 kTolerance = outlined::kNumberTolerance;
  static constexpr f32 kThick = 6, kThin = 2;
  static constexpr f32 kVIconWidth[2] = {6, 8}, kHIconWidth[2] = {4, 6};  // pressed, otherwise
  static constexpr f32 kFadeShown = 1;
  static constexpr std::string_view kKeyConfirm = "\n", kKeyClose = "\x1B";
  // GlobalTexts texts: heading (the message), header, cancel, confirm.
  static constexpr usize kHeadingText = 228, kHeaderText = 229, kCancelText = 11, kConfirmText = 13;
  static constexpr f32 kHeaderTextSize = 14;
  static constexpr i32 kHeadingWeight = 600;

  Popup14() = default;
  Popup14(Popup14&&) = default;
  ~Popup14() { kit::release_fields(*this); }

  // --- Data of the tree layer ---
  using P = Popup14;
  using fields = kit::Fields<
      &P::root_item, &P::frame, &P::background_box, &P::key_item, &P::heading, &P::divider,
      &P::scroll_area, &P::viewport, &P::content, &P::vbar, &P::hbar, &P::footer, &P::header, &P::button_row,
      &P::spacer, &P::cancel, &P::confirm, &P::list_layout_cache, &P::list_constraints_h, &P::list_constraints_v,
      &P::vbar_down_state, &P::hbar_right_state, &P::column_cache, &P::column_constraints_h,
      &P::column_constraints_v, &P::scroll_area_height, &P::hbar_policy, &P::scroll_constraints_h,
      &P::scroll_constraints_v, &P::vbar_policy, &P::visible_height, &P::visible_width, &P::buttons_cache,
      &P::buttons_constraints_h, &P::buttons_constraints_v, &P::scroll_metric1, &P::scroll_metric2,
      &P::scroll_metric3, &P::scroll_metric4, &P::scroll_metric5, &P::scroll_metric6, &P::scroll_metric7,
      &P::scroll_metric8, &P::h_scroll_range, &P::hbar_thickness, &P::hbar_state, &P::hbar_visible, &P::hbar_length,
      &P::root_constraints_h, &P::root_constraints_v, &P::content_height, &P::content_width, &P::vbar_thumb_size,
      &P::vbar_thickness2, &P::vbar_thumb_pos, &P::hbar_thickness2, &P::hbar_thumb_size, &P::hbar_thumb_pos,
      &P::vbar_drag_start, &P::hbar_drag_start, &P::vbar_up_state, &P::hbar_left_state, &P::vbar_length,
      &P::v_scroll_range, &P::vbar_thickness, &P::vbar_state, &P::vbar_visible, &P::popup_x, &P::popup_y,
      &P::h_scrolled, &P::v_scrolled, &P::rows, &P::self_ref>;

  // The six refresh copies of the row repeater, one per reader: the walk (1), the span (2), the
  // vertical information (3), the solve (4), the horizontal information (5), the instance (6).
  static void refresh_repeater_1(RowRepeater*, void* const*), refresh_repeater_2(RowRepeater*, void* const*),
      refresh_repeater_3(RowRepeater*, void* const*), refresh_repeater_4(RowRepeater*, void* const*),
      refresh_repeater_5(RowRepeater*, void* const*), refresh_repeater_6(RowRepeater*, void* const*);
  using dynamic_nodes = kit::DynamicNodes<kit::rows<&P::rows, RepeatedRow12, &refresh_repeater_1, &refresh_repeater_2,
                                                    &refresh_repeater_6>,
                                          kit::part_range<&P::cancel>, kit::part_range<&P::confirm>>;

  // The layout of the description: nodes 1-9 the root's children (shadow, background, key item,
  // header, heading, divider, scroll area, footer, button row).
  static constexpr auto item_tree() {
    return kit::item<&P::root_item>(
        kWindowItemKind, kit::item<&P::frame>(kShadowKind), kit::item<&P::background_box>(kRectangleKind),
        kit::item<&P::key_item>(kKeyScopeKind), kit::part<&P::header>(), kit::item<&P::heading>(kTextKind),
        kit::item<&P::divider>(kPaintOnlyKind),
        kit::item<&P::scroll_area>(kEmptyItemKind,
                                   kit::item<&P::viewport>(kViewportKind,
                                                           kit::item<&P::content>(kEmptyItemKind, kit::node<&P::rows>())),
                                   kit::part<&P::vbar>(), kit::part<&P::hbar>()),
        kit::item<&P::footer>(kPaintOnlyKind),
        kit::item<&P::button_row>(kEmptyItemKind, kit::part<&P::cancel>(), kit::item<&P::spacer>(kEmptyItemKind),
                                  kit::part<&P::confirm>()));
  }
  // Where a member of one of the bars lies in the popup's tree.
  template <auto Bar, auto M>
  static consteval u32 bar_node() {
    return tree::find_node<Popup14>(tree::key_of<M>, tree::key_of<Bar>, false);
  }
  template <auto Bar>
  static consteval u32 bar_root() {
    return tree::part_root<Bar>();
  }

  static u32 holding_index(void* panel);  // the panel's own item
  static constexpr auto layout_constraints = SharedLayout::cells<&P::root_constraints_h, &P::root_constraints_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static ItemRect* bar_rect(ItemRect* out, Popup14& rec, u32 item);  // the bars' items; zeros otherwise
  static constexpr f32 kBarSize = 14;  // a bar's width across, its arrows' squares
  static u32 item_role(InstanceRef self, u32 item);  // 12 for the header's text, 0 otherwise
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = SharedItemRole::mapped<"items 41, 43: 1">;

  // --- Creation, showing, closing ---
  // Panel two's handler (ui/popup_handlers/popup14_builder.h).
  static void build_and_show(InstanceHandle panel);
  // The registrations of the builder's create, in their order; the popup's block is set.
  static void create(const kit::Install& in, Popup14& rec);
  static PopupPosition position(Popup14& rec);
  static void after_show(const InstanceHandle& popup);  // the focus to the key item (node 3)
  static void close_popup(Popup14& rec);
  // Global05's integer model to its submit callback (slot 2), then close_popup.
  static void invoke_callback_and_close(Popup14& rec);
  // The panel it belongs to, while that lives.
  static kit::OwnerRef<Embedded10> panel(Popup14& rec) noexcept;

  // --- Closures, by their numbers (each takes the popup's handle) ---
  // Layout: the rows, the column, the buttons, the scroll area's item, the popup's root.
  static CountedArray<f32> closure_001(InstanceHandle self);   // list_layout_cache
  static LayoutConstraints closure_002(InstanceHandle self);   // list_constraints_h
  static LayoutConstraints closure_003(InstanceHandle self);   // list_constraints_v
  static i32 closure_004(InstanceHandle self);                 // vbar_down_state
  static i32 closure_005(InstanceHandle self);                 // hbar_right_state
  static CountedArray<f32> closure_006(InstanceHandle self);   // column_cache
  static LayoutConstraints closure_007(InstanceHandle self);   // column_constraints_h
  static LayoutConstraints closure_008(InstanceHandle self);   // column_constraints_v
  static f32 closure_009(InstanceHandle self);                 // scroll_area_height
  static LayoutConstraints closure_011(InstanceHandle self);   // scroll_constraints_h
  static LayoutConstraints closure_012(InstanceHandle self);   // scroll_constraints_v
  static f32 closure_013(InstanceHandle self);                 // visible_height
  static f32 closure_014(InstanceHandle self);                 // visible_width, header and heading width
  static CountedArray<f32> closure_015(InstanceHandle self);   // buttons_cache
  static LayoutConstraints closure_016(InstanceHandle self);   // buttons_constraints_h
  static LayoutConstraints closure_017(InstanceHandle self);   // buttons_constraints_v
  static f32 closure_018(InstanceHandle self), closure_019(InstanceHandle self), closure_020(InstanceHandle self),
      closure_021(InstanceHandle self), closure_022(InstanceHandle self), closure_023(InstanceHandle self),
      closure_024(InstanceHandle self), closure_025(InstanceHandle self);  // scroll_metric1 to 8
  static f32 closure_026(InstanceHandle self);                 // h_scroll_range
  static void closure_027(InstanceHandle self);                // h_scrolled, v_scrolled: forwarded
  static f32 closure_028(InstanceHandle self);                 // hbar_thickness (target)
  static i32 closure_030(InstanceHandle self);                 // hbar_state
  static bool closure_031(InstanceHandle self);                // hbar_visible
  static f32 closure_032(InstanceHandle self);                 // hbar_length
  static LayoutConstraints closure_033(InstanceHandle self);   // root_constraints_h
  static LayoutConstraints closure_034(InstanceHandle self);   // root_constraints_v
  static f32 copy_height(InstanceHandle self);                 // content_height: the root's height
  static f32 copy_width(InstanceHandle self);                  // content_width: the root's width
  static f32 closure_037(InstanceHandle self);                 // vbar_thumb_size (target)
  static f32 closure_039(InstanceHandle self);                 // vbar_thickness2 (target)
  static f32 closure_041(InstanceHandle self);                 // vbar_thumb_pos
  static f32 closure_042(InstanceHandle self);                 // hbar_thickness2 (target)
  static f32 closure_044(InstanceHandle self);                 // hbar_thumb_size (target)
  static f32 closure_046(InstanceHandle self);                 // hbar_thumb_pos
  static i32 closure_047(InstanceHandle self);                 // vbar_up_state
  static i32 closure_048(InstanceHandle self);                 // hbar_left_state
  static f32 closure_049(InstanceHandle self);                 // vbar_length
  static f32 closure_050(InstanceHandle self);                 // v_scroll_range
  static f32 closure_051(InstanceHandle self);                 // vbar_thickness (target)
  static i32 closure_053(InstanceHandle self);                 // vbar_state
  static bool closure_054(InstanceHandle self);                // vbar_visible
  static f32 closure_055(InstanceHandle self);                 // popup_x
  static f32 closure_056(InstanceHandle self);                 // popup_y
  static Paint closure_057(InstanceHandle self);               // background
  static u32 closure_058(InstanceHandle self, const KeyEvent& event);  // keys
  static CountedText closure_059(InstanceHandle self);         // the header's title
  static f32 closure_060(InstanceHandle self);                 // the header's y
  static Paint closure_061(InstanceHandle self);               // heading colour
  static f32 closure_062(InstanceHandle self);                 // heading height
  static CountedText closure_063(InstanceHandle self);         // heading text
  static Paint closure_064(InstanceHandle self);               // divider paint
  static f32 closure_066(InstanceHandle self);                 // list_height
  static f32 closure_067(InstanceHandle self);                 // list_width
  static bool closure_069(InstanceHandle self);                // vbar_hidden
  static Paint closure_070(InstanceHandle self);               // vbar track paint
  static Paint closure_072(InstanceHandle self);               // vbar thumb paint
  static f32 closure_073(InstanceHandle self);                 // vbar thumb radius
  static void closure_074(InstanceHandle self);                // vertical thumb moved: drag
  static void closure_075(InstanceHandle self, const PointerEvent& event);  // its press
  static u32 closure_076(InstanceHandle self, const ScrollEvent& event);    // its wheel
  static f32 closure_077(InstanceHandle self);                 // the vertical arrows' fade
  static void closure_078(InstanceHandle self);                // up clicked
  static Paint closure_081(InstanceHandle self);               // up icon paint (target)
  static f32 closure_082(InstanceHandle self);                 // up icon height
  static f32 closure_083(InstanceHandle self);                 // up icon width (target)
  static void closure_085(InstanceHandle self);                // down clicked
  static Paint closure_086(InstanceHandle self);               // down icon paint (target)
  static f32 closure_087(InstanceHandle self);                 // down icon height
  static f32 closure_088(InstanceHandle self);                 // down icon width (target)
  static bool closure_090(InstanceHandle self);                // hbar_hidden
  static Paint closure_091(InstanceHandle self);               // hbar track paint
  static Paint closure_092(InstanceHandle self);               // hbar thumb paint
  static f32 closure_093(InstanceHandle self);                 // hbar thumb radius
  static void closure_094(InstanceHandle self);                // horizontal thumb moved: drag
  static void closure_095(InstanceHandle self, const PointerEvent& event);  // its press
  static u32 closure_096(InstanceHandle self, const ScrollEvent& event);    // its wheel
  static f32 closure_097(InstanceHandle self);                 // the horizontal arrows' fade
  static void closure_098(InstanceHandle self);                // left clicked
  static Paint closure_099(InstanceHandle self);               // left icon paint (target)
  static f32 closure_100(InstanceHandle self);                 // left icon height
  static f32 closure_101(InstanceHandle self);                 // left icon width (target)
  static void closure_103(InstanceHandle self);                // right clicked
  static Paint closure_104(InstanceHandle self);               // right icon paint (target)
  static f32 closure_105(InstanceHandle self);                 // right icon height
  static f32 closure_106(InstanceHandle self);                 // right icon width (target)
  static Paint closure_108(InstanceHandle self);               // footer paint
  static void closure_109(InstanceHandle self);                // cancel
  static CountedText closure_110(InstanceHandle self);         // cancel caption
  static f32 closure_111(InstanceHandle self), closure_112(InstanceHandle self);  // its width, x
  static void closure_113(InstanceHandle self);                // confirm
  static CountedText closure_114(InstanceHandle self);         // confirm caption
  static f32 closure_115(InstanceHandle self), closure_116(InstanceHandle self);  // its width, x
};

}  // namespace ui
