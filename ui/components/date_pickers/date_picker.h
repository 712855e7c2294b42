// DatePicker<Traits>: the one body of the date-picking popups. A 308 x 438 popup over a panel,
// editing one DateTriple of a global record: a heading, the picked date as text, a header row
// (back button, the shown month's name and year, forward button), a row of seven day names, six
// week rows of seven day cells (date_picker_rows.h), and a row of two buttons: close and accept.
//
//   kit::build_and_show<ListPopup1, &Embedded07::popup_id_p1_3>(panel, &ListPopup1::create);
//   // shown at (popup_x, popup_y) with policy 2 over the panel's item; the panel keeps the id
//   back / forward      // shown_month, shown_year stepped with wrap (their bindings removed)
//   a day cell clicked  // selected_day, _month, _year := that day of the shown month
//   accept              // the date stored, the popup closed (id zeroed), then date_chosen
//
// What differs between pickers is their Traits (list_popup.h gives the panel-one pickers'):
//
//   struct Traits {
//     using Owner = ...;                                        // the panel that opens it
//     static constexpr PopupId Owner::* kIdField = ...;         // where the panel keeps its id
//     static PropertyCell<DateTriple>& date(GlobalContext&);    // the edited date
//     static void date_chosen(GlobalContext&);                  // invoked after an accept
//     static f32 owner_width(Owner&), owner_height(Owner&);     // tracked reads, for the place
//     template <class P> static RowSourceRc names_model(const InstanceWeak*);  // seven names
//     template <class P> static RowSourceRc weeks_model(const InstanceWeak*);  // a new model of 6
//     template <class W> static RowSourceRc days_model(const InstanceWeak*);   // a new model of 7
//   };
//
// Tree (44 nodes, 30 items): 0 the window item; 1 effect, 2 background, 3 heading, 4 date_text,
// 5 header row, 6 names row, 7 week column, 8 button row; the header row: 9 back (its children
// 12-18), 10 title, 11 forward (19-25); 26 the names (dynamic 0), 27 the weeks (dynamic 1); the
// button row: 28 close (30-36), 29 accept (37-43). Dynamic 2-13: the four buttons' three each.
// Bodies: date_picker_impl.h (registrations, closures, item queries).
#pragma once

#include "platform/window/self_handler.h"
#include "runtime/properties/scoped_read.h"
#include "ui/components/date_pickers/date_picker_rows.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

template <class TraitsT>
struct DatePicker : kit::OwnDynamicNodes<DatePicker<TraitsT>> {
  using Traits = TraitsT;
  using Owner = typename Traits::Owner;
  using NameRow = DatePickerNameRow<Traits>;
  using WeekRow = DatePickerWeekRow<Traits>;

  // --- Items, in declared order ---
  Cells15ImageRecord root_item;         // width 308, height 438
  Cells5Record effect;                  // translucent black: 8, 0, 4, 0x55000000, 16
  Cells4ArraysRecord background;        // background follows the scheme; radius 8
  Cells10StringRecord heading;
  Cells10StringRecord date_text;        // the picked date
  Cells10StringRecord title;            // the shown month's name and year
  ConditionalTrio previous_button;
  ConditionalTrio next_button;
  ConditionalTrio close_button;
  ConditionalTrio accept_button;
  // --- Cells, in declared order ---
  PropertyCell<i32> days_in_month;      // of the shown month
  PropertyCell<i32> first_weekday;      // 0 Monday .. 6 Sunday
  PropertyCell<DateTriple> initial_date;
  PropertyCell<CountedArray<f32>> layout_cache_v;  // the column: (y, height) of row k at 2k, 2k+1
  PropertyCell<LayoutConstraints> layout_h;
  PropertyCell<LayoutConstraints> layout_v;
  PropertyCell<CountedArray<f32>> header_cache;    // back, title, forward: (x, width) pairs
  PropertyCell<LayoutConstraints> header_layout_h;
  PropertyCell<LayoutConstraints> header_layout_v;
  PropertyCell<CountedArray<f32>> day_names_cache; // read by the name rows
  PropertyCell<LayoutConstraints> day_names_layout_h;
  PropertyCell<LayoutConstraints> day_names_layout_v;
  PropertyCell<CountedArray<f32>> weeks_cache;     // read by the week rows
  PropertyCell<LayoutConstraints> weeks_layout_h;
  PropertyCell<LayoutConstraints> weeks_layout_v;
  PropertyCell<f32> content_width;                 // the width less 28
  PropertyCell<CountedArray<f32>> buttons_cache;   // close, accept: (x, width) pairs
  PropertyCell<LayoutConstraints> buttons_layout_h;
  PropertyCell<LayoutConstraints> buttons_layout_v;
  PropertyCell<LayoutConstraints> root_layout_h;
  PropertyCell<LayoutConstraints> root_layout_v;
  PropertyCell<i32> selected_day;
  PropertyCell<i32> selected_month;
  PropertyCell<i32> selected_year;
  PropertyCell<i32> shown_month;       // any value: only the steps write it (1, 12 or stepped)
  PropertyCell<i32> shown_year;
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  // --- The rest ---
  CallbackField<void(DateTriple)> accepted;
  CallbackField<void()> closed;
  RowRepeater day_names;               // NameRow rows (dynamic index 0)
  RowRepeater weeks;                   // WeekRow rows (dynamic index 1)
  SelfHandlerField self_callback;      // filled after the show
  ParentedSelfRefBlock self_ref;       // parent: {the panel's header, the panel}

  // --- Constants of the description ---
  static constexpr f32 kWidth = 308, kHeight = 438;
  static constexpr f64 kCentre = 0.5;          // centres the popup over its panel
  static constexpr f32 kInsetX = 14;           // x of the column's rows
  static constexpr f32 kColumnSpacing = 8;     // between the column's rows, and the header row's
  static constexpr f32 kColumnPadding = 14;    // both ends of the column
  static constexpr layout::BoxPadding kColumnPad{kColumnPadding, kColumnPadding};
  static constexpr u32 kHeaderAlignment = 1;
  static constexpr f32 kWeekSpacing = 2;
  static constexpr f32 kButtonSpacing = 8;
  static constexpr f32 kMonthButtonSize = 28, kTitleMinWidth = 160;
  static constexpr f32 kButtonHeight = 30;
  static constexpr LayoutConstraints kRootBase = kit::kBaseConstraints;
  static constexpr u32 kTextKindString = 12;   // the text of a text item
  static constexpr u32 kStateKind = 8, kEnabledKind = 9;  // a button's flags, as texts
  // GlobalTexts texts (numbered among the texts): heading, close, accept.
  static constexpr usize kHeadingText = 157, kCloseText = 11, kAcceptText = 36;
  static constexpr usize kMonthNames = 5;      // the list of twelve month names
  static constexpr std::string_view kBackLabel = "\xE2\x80\xB9", kForwardLabel = "\xE2\x80\xBA";
  static_assert(kBackLabel.size() == 3 && kForwardLabel.size() == 3);

  DatePicker() = default;
  DatePicker(DatePicker&&) = default;
  ~DatePicker() { kit::release_fields(*this); }

  // --- Data of the tree layer ---
  using P = DatePicker;
  using fields = kit::Fields<
      &P::root_item, &P::effect, &P::background, &P::heading, &P::date_text, &P::title, &P::previous_button,
      &P::next_button, &P::close_button, &P::accept_button, &P::days_in_month, &P::first_weekday, &P::initial_date,
      &P::layout_cache_v, &P::layout_h, &P::layout_v, &P::header_cache, &P::header_layout_h, &P::header_layout_v,
      &P::day_names_cache, &P::day_names_layout_h, &P::day_names_layout_v, &P::weeks_cache, &P::weeks_layout_h,
      &P::weeks_layout_v, &P::content_width, &P::buttons_cache, &P::buttons_layout_h, &P::buttons_layout_v,
      &P::root_layout_h, &P::root_layout_v, &P::selected_day, &P::selected_month, &P::selected_year,
      &P::shown_month, &P::shown_year, &P::popup_x, &P::popup_y, &P::accepted, &P::closed, &P::day_names,
      &P::weeks, &P::self_callback, &P::self_ref>;

  // The refresh copies of the two repeaters, one per reader. Names: the walk (1), the span (2),
  // the instance (3), the solve (4), the along information (5), the across information (6).
  // Weeks: the walk (7), the span (8), the instance (9), the solve (10), across (11), along (12).
  template <u32 Site>
  static void refresh_repeater(RowRepeater* r, void* const* owner) {
    if constexpr (Site <= 6) {
      repeater::UseSite<P, NameRow>::refresh(r, owner);
    } else {
      repeater::UseSite<P, WeekRow>::refresh(r, owner);
    }
  }
  using dynamic_nodes = kit::DynamicNodes<
      kit::rows<&P::day_names, NameRow, &P::template refresh_repeater<1>, &P::template refresh_repeater<2>, &P::template refresh_repeater<3>>,
      kit::rows<&P::weeks, WeekRow, &P::template refresh_repeater<7>, &P::template refresh_repeater<8>, &P::template refresh_repeater<9>>,
      kit::part_range<&P::previous_button>, kit::part_range<&P::next_button>, kit::part_range<&P::close_button>,
      kit::part_range<&P::accept_button>>;

  static constexpr auto item_tree() {
    return kit::item<&P::root_item>(
        kWindowItemKind, kit::item<&P::effect>(kShadowKind), kit::item<&P::background>(kRectangleKind),
        kit::item<&P::heading>(kTextKind), kit::item<&P::date_text>(kTextKind),
        kit::bare_item(kEmptyItemKind, kit::part<&P::previous_button>(), kit::item<&P::title>(kTextKind),
                       kit::part<&P::next_button>()),
        kit::bare_item(kEmptyItemKind, kit::node<&P::day_names>()),
        kit::bare_item(kEmptyItemKind, kit::node<&P::weeks>()),
        kit::bare_item(kEmptyItemKind, kit::part<&P::close_button>(), kit::part<&P::accept_button>()));
  }

  // --- ComponentOps members ---
  static u32 holding_index(void* owner);  // the panel's own item
  // The popup's own constraints: its two root cells.
  static constexpr auto layout_constraints = SharedLayout::cells<&P::root_layout_h, &P::root_layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static constexpr auto item_role = SharedItemRole::mapped<"items 3, 4, 10: 12; items 9, 11, 28, 29: 1">;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = SharedItemRole::mapped<"items 9, 11, 28, 29: 1">;

  // --- Creation, showing, closing ---
  // The registrations of the show routine, in their order; the popup's block is set.
  static void create(const kit::Install& in, P& rec);
  static PopupPosition position(P& rec);
  static void after_show(const InstanceHandle& popup);  // the buttons' steps, the self handler
  static void close_popup(P& rec);
  // The self handler's body: the popup's date cell read with the watch current (the picker's
  // scoped read, read_date_cell), so that the watch follows the date the popup was opened on.
  static void watch(InstanceHandle self);
  static constexpr auto read_date_cell = &CurrentBindingScope::read_cell_into<&P::initial_date, 0, DateTriple>;

  // --- Closures, by their numbers (each takes the popup's handle) ---
  static void closure_01(InstanceHandle self, const DateTriple& date);  // accepted
  static void closure_02(InstanceHandle self);                          // closed
  static DateTriple closure_03(InstanceHandle self);                    // initial_date
  static CountedArray<f32> closure_04(InstanceHandle self);             // layout_cache_v
  static LayoutConstraints closure_05(InstanceHandle self);             // layout_h
  static LayoutConstraints closure_06(InstanceHandle self);             // layout_v
  static CountedArray<f32> closure_07(InstanceHandle self);             // header_cache
  static LayoutConstraints closure_08(InstanceHandle self);             // header_layout_h
  static LayoutConstraints closure_09(InstanceHandle self);             // header_layout_v
  static CountedArray<f32> closure_10(InstanceHandle self);             // day_names_cache
  static LayoutConstraints closure_11(InstanceHandle self);             // day_names_layout_h
  static LayoutConstraints closure_12(InstanceHandle self);             // day_names_layout_v
  static CountedArray<f32> closure_13(InstanceHandle self);             // weeks_cache
  static LayoutConstraints closure_14(InstanceHandle self);             // weeks_layout_h
  static LayoutConstraints closure_15(InstanceHandle self);             // weeks_layout_v
  static LayoutConstraints closure_16(InstanceHandle self);             // root_layout_h
  static LayoutConstraints closure_17(InstanceHandle self);             // root_layout_v
  static i32 closure_18(InstanceHandle self);                           // selected_day
  static i32 closure_19(InstanceHandle self);                           // selected_month
  static i32 closure_20(InstanceHandle self);                           // selected_year
  static i32 closure_21(InstanceHandle self);                           // shown_month
  static i32 closure_22(InstanceHandle self);                           // shown_year
  static Paint closure_23(InstanceHandle self);                         // background
  static Paint closure_24(InstanceHandle self);                         // heading colour
  static f32 closure_25(InstanceHandle self);                           // heading height
  static CountedText closure_26(InstanceHandle self);                   // heading text
  static Paint closure_27(InstanceHandle self);                         // date_text colour
  static f32 closure_28(InstanceHandle self);                           // date_text height
  static f32 closure_29(InstanceHandle self);                           // back x
  static Paint closure_30(InstanceHandle self);                         // title colour
  static f32 closure_31(InstanceHandle self);                           // title height
  static CountedText closure_32(InstanceHandle self);                   // title text
  static f32 closure_33(InstanceHandle self);                           // title width
  static f32 closure_34(InstanceHandle self);                           // forward x
  static CountedText closure_35(InstanceHandle self);                   // close label
  static f32 closure_36(InstanceHandle self), closure_37(InstanceHandle self);  // close width, x
  static CountedText closure_38(InstanceHandle self);                   // accept label
  static f32 closure_39(InstanceHandle self), closure_40(InstanceHandle self);  // accept width, x

};

// The closures that every picker installs, over the picker's record.
template <class P>
struct ListPopupShared {
  static i32 bind_04(InstanceHandle self);                  // days_in_month
  static i32 bind_03(InstanceHandle self);                  // first_weekday
  static CountedArray<f32> layout_08(InstanceHandle self);  // buttons_cache
  static LayoutConstraints layout_05(InstanceHandle self);  // buttons_layout_h
  static LayoutConstraints layout_02(InstanceHandle self);  // buttons_layout_v
  static CountedText string_10(InstanceHandle self);        // date_text text
  static void handler_07(InstanceHandle self);              // back
  static void handler_06(InstanceHandle self);              // forward
  static void bind_09(InstanceHandle self);                 // close: invokes closed
  static void bind_01(InstanceHandle self);                 // accept: invokes accepted
};

// The position over the panel, for the pickers of panel one and any picker whose traits give its
// panel's size: (panel size - own size) x kCentre; a gone panel counts as 0.
template <class P>
struct ListPopupPair {
  static f32 bind_01(InstanceHandle self);  // popup_x
  static f32 bind_02(InstanceHandle self);  // popup_y
};

}  // namespace ui
