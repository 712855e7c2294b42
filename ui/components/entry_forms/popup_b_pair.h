// PopupB1 and PopupB2: the twin entry dialogs of the second section, one body (EntryDialog) and
// each twin's data. A 340 x 260 popup: the title bar; a framed row with a caption and a chooser
// (ModelCursor) over Global07's list of texts; a framed row with a caption and an entry
// (Embedded04); confirm and cancel buttons. Behind them a translucent shadow and a panel whose
// colour follows the colour set.
//
//   section.trio_1.activated -> PopupB1::build_and_show   (ui/popup_handlers/popup_b_builders.cpp)
//   section.trio_3.activated -> PopupB2::build_and_show
//
// PopupB1 asks for a code and a choice: the chooser starts on the list's first row, a typed key
// of one cluster reaches the entry when its converted text is one of sixteen one-character texts
// and the code holds fewer than ten clusters (the key filter, handler_38), an edit is stored
// converted (handler_37), and confirm hands (code, choice) to Global07's first callback once the
// code is ten clusters long, else it colours the entry row's frame. PopupB2 asks for a
// choice and a text: nothing is chosen at first, the entry starts with row 0 of the list that
// Global07's selected index names in its list of lists, and confirm hands (text, choice, true) to
// Global07's second callback once something is chosen, else it colours the chooser row's frame.
// Either cancel closes the popup; a confirm that accepts closes it too.
//
// Node numbering (45 nodes, 36 items): 0 the window item; 1 shadow, 2 panel, 3 the title bar's
// root, 4 and 5 the two frames, 6 the button row (no record); 7, 8 the title bar's; 9 the choice
// caption, 10 the chooser's root and 11-17 its nodes; 18 the entry caption, 19 the entry's root
// and 20-28 its nodes; 29, 30 the buttons' roots, 31-37 and 38-44 theirs. Dynamic indices: 0 the
// chooser's, 1 and 2 the entry's, 3-5 and 6-8 the buttons' three each.
//
// The twins differ in one field's place: PopupB2's refusal flag follows the chosen text,
// PopupB1's the entered text; each lacks the other's (kit::Absent).
#pragma once

#include "ui/components/entry_forms/dialog_family.h"
#include "ui/components/entry_forms/form_registrations.h"

namespace ui {

enum class EntryTwin : u8 { b1, b2 };

template <class Self, EntryTwin Twin>
struct EntryDialog : kit::OwnDynamicNodes<EntryDialog<Self, Twin>> {
  static constexpr bool kCode = Twin == EntryTwin::b1;  // PopupB1: a code and a choice
  static constexpr f32 kHeight = 260;

  Cells15ImageRecord root_item;      // item 0: width and height set, writable
  Cells5Record effect;               // item 1: the shadow
  Cells4ArraysRecord background;     // item 2: the panel; its paint follows the colour set
  Cells4ArraysRecord choice_frame;   // item 4: its border colour the chooser row's refusal
  Cells10StringRecord choice_label;  // item 9
  Cells4ArraysRecord entry_frame;    // item 5: its border colour the entry row's refusal
  Cells10StringRecord entry_label;   // item 18
  Embedded05 title_bar;              // item 3; its 7 and 8
  ModelCursor chooser;               // item 10; its 11-17
  Embedded04 entry;                  // item 19; its 20-28
  ConditionalTrio confirm_button;    // item 29; its 31-37
  ConditionalTrio cancel_button;     // item 30; its 38-44
  PropertyCell<CountedArray<f32>> layout_cache_v;  // the column: (y, height) of child k at 2k, 2k + 1
  PropertyCell<LayoutConstraints> layout_h;        // the column across
  PropertyCell<LayoutConstraints> layout_v;        // the column along
  PropertyCell<CountedArray<f32>> choice_cache;    // (x, width) of the caption, then the chooser
  PropertyCell<LayoutConstraints> choice_layout_h;
  PropertyCell<LayoutConstraints> choice_layout_v;
  PropertyCell<CountedArray<f32>> entry_cache;     // (x, width) of the caption, then the entry
  PropertyCell<LayoutConstraints> entry_layout_h;
  PropertyCell<LayoutConstraints> entry_layout_v;
  PropertyCell<CountedArray<f32>> buttons_cache;   // (x, width) of confirm, then cancel
  PropertyCell<LayoutConstraints> buttons_layout_h;
  PropertyCell<LayoutConstraints> buttons_layout_v;
  PropertyCell<LayoutConstraints> root_layout_h;   // the popup's own constraints
  PropertyCell<LayoutConstraints> root_layout_v;
  PropertyCell<CountedText> chosen_text;           // the chooser's text
  [[no_unique_address]] kit::PresentIf<!kCode, PropertyCell<bool>> choice_invalid;  // confirm found nothing chosen
  PropertyCell<CountedText> choice_caption;        // offered as item 9's string property
  PropertyCell<f32> choice_width;
  PropertyCell<CountedText> entry_caption;         // offered as item 18's string property
  PropertyCell<f32> entry_width;
  PropertyCell<CountedText> entered_text;          // the entry's text, as the edited handler stores it
  [[no_unique_address]] kit::PresentIf<kCode, PropertyCell<bool>> entry_invalid;  // confirm refused the code
  PropertyCell<f32> popup_x;
  PropertyCell<f32> popup_y;
  ParentedSelfRefBlock self_ref;  // parent: RootSectionB; indices 0 and 1

  using D = EntryDialog;
  using fields = kit::Fields<
      &D::root_item, &D::effect, &D::background, &D::choice_frame, &D::choice_label, &D::entry_frame, &D::entry_label,
      &D::title_bar, &D::chooser, &D::entry, &D::confirm_button, &D::cancel_button, &D::layout_cache_v, &D::layout_h,
      &D::layout_v, &D::choice_cache, &D::choice_layout_h, &D::choice_layout_v, &D::entry_cache, &D::entry_layout_h,
      &D::entry_layout_v, &D::buttons_cache, &D::buttons_layout_h, &D::buttons_layout_v, &D::root_layout_h,
      &D::root_layout_v, &D::chosen_text, &D::choice_invalid, &D::choice_caption, &D::choice_width, &D::entry_caption,
      &D::entry_width, &D::entered_text, &D::entry_invalid, &D::popup_x, &D::popup_y, &D::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&D::chooser>, kit::part_range<&D::entry>,
                                          kit::part_range<&D::confirm_button>, kit::part_range<&D::cancel_button>>;
  static constexpr auto item_tree() {
    return kit::item<&D::root_item>(
        kWindowItemKind, kit::item<&D::effect>(kShadowKind), kit::item<&D::background>(kRectangleKind),
        kit::part<&D::title_bar>(),
        kit::item<&D::choice_frame>(kRectangleKind, kit::item<&D::choice_label>(kTextKind), kit::part<&D::chooser>()),
        kit::item<&D::entry_frame>(kRectangleKind, kit::item<&D::entry_label>(kTextKind), kit::part<&D::entry>()),
        kit::bare_item(kEmptyItemKind, kit::part<&D::confirm_button>(), kit::part<&D::cancel_button>()));
  }

  EntryDialog() = default;
  EntryDialog(EntryDialog&&) = default;
  ~EntryDialog() { kit::release_fields(*this); }

  // --- Item operations -------------------------------------------------------------------------
  static u32 holding_index(void*) noexcept { return 0; }  // the owner item: the main window's 0
  static constexpr auto layout_constraints = &SharedLayout::cells<&D::root_layout_h, &D::root_layout_v>;
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static constexpr auto item_actions = &SharedItemRole::mapped<"item 10: 8; item 19: 32; items 29, 30: 1">;

  // --- The show's steps that the builder takes from the type -----------------------------------
  static PopupPosition position(D& r) { return InlineShape::position(r); }  // x read, then y
  // After the show, in record order: the chooser's watches, then the entry's activation.
  static void after_show(const InstanceHandle& popup);

  // --- Closure bodies (each twin names them in its data) ---------------------------------------
  enum class Row : u8 { choice, entry };
  // A row's caption measured (its smallest width kLabelMin along the row) and its input, along
  // (orientation 0) or across (1) the row.
  template <Row W>
  static std::array<LayoutConstraints, 2> row_children(D& r, u32 orientation) {
    using F = DialogFamily;
    constexpr bool choice = W == Row::choice;
    Cells10StringRecord& caption = choice ? r.choice_label : r.entry_label;
    LayoutConstraints label = F::measured(r, caption, r.self_ref.first_child + (choice ? 8 : 17), orientation);
    if (orientation == 0) {
      label.min = F::kLabelMin;
      if constexpr (choice) return {label, F::input_along(r.chooser.outer_info_along.get(), r.chooser.row_info_along.get())};
      else return {label, F::input_along(r.entry.horizontal_constraints.get(), r.entry.row_info_h.get())};
    }
    if constexpr (choice) return {label, F::input_across(r.chooser.outer_info_across.get())};
    else return {label, F::input_across(r.entry.vertical_constraints.get())};
  }
  template <Row W>
  static CountedArray<f32> row_solve(InstanceHandle self) {
    using F = DialogFamily;
    D& r = self.as<D>();
    const auto c = row_children<W>(r, 0);
    const f32 width = (W == Row::choice ? r.choice_width : r.entry_width).get();
    return layout::solve_box(
        layout::BoxLayoutInput{width, F::kBoxSpacing, F::kRowPaddingBegin, F::kRowPaddingEnd, 0, c.data(), c.size()},
        nullptr, 0);
  }
  template <Row W>
  static LayoutConstraints row_along(InstanceHandle self) {
    using F = DialogFamily;
    const auto c = row_children<W>(self.as<D>(), 0);
    return layout::box_info_along(c.data(), c.size(), F::kBoxSpacing, {F::kRowPaddingBegin, F::kRowPaddingEnd}, 0);
  }
  template <Row W>
  static LayoutConstraints row_across(InstanceHandle self) {
    using F = DialogFamily;
    const auto c = row_children<W>(self.as<D>(), 1);
    return layout::box_info_across(c.data(), c.size(), {F::kRowPaddingBegin, F::kRowPaddingEnd});
  }
  // A row's caption height: element K of the column's cache (the row's height) + e + e.
  template <u64 K>
  static f32 caption_height(InstanceHandle self) {
    const f64 h = kit::cache_at(self.as<D>().layout_cache_v, K);
    return static_cast<f32>(h + DialogFamily::kLabelInset + DialogFamily::kLabelInset);
  }
  // A frame's border while a refusal flag is set: opaque orange-red, else clear.
  template <auto Flag>
  static Paint refusal_paint(InstanceHandle self) {
    return kit::pick((self.as<D>().*Flag).get(), DialogFamily::kInvalidFrame, DialogFamily::kClearFrame);
  }
  template <auto Cell>
  static CountedText text_cell(InstanceHandle self) {
    return (self.as<D>().*Cell).get();
  }
  static CountedText first_choice(InstanceHandle self) {
    return DialogFamily::first_choice(kit::globals_of(self.as<D>().self_ref));
  }
  static CountedText nested_choice(InstanceHandle self) {
    return DialogFamily::nested_row_text(kit::globals_of(self.as<D>().self_ref));
  }
  // A new reference to Global07's list of texts (none stays none).
  static RowSourceRc choice_model(InstanceHandle self) {
    return kit::globals_of(self.as<D>().self_ref).global07->template cell<DialogFamily::kChoiceList>().get();
  }
  // The closures both twins install under the same names: the rows' layouts and the popup's
  // own constraints.
  static constexpr auto layout_10 = &row_solve<Row::choice>;
  static constexpr auto layout_11 = &row_along<Row::choice>;
  static constexpr auto layout_12 = &row_across<Row::choice>;
  static constexpr auto layout_13 = &row_solve<Row::entry>;
  static constexpr auto layout_14 = &row_along<Row::entry>;
  static constexpr auto layout_15 = &row_across<Row::entry>;
  static constexpr auto layout_16 = &InlineShape::element_constraints<&D::layout_h>;
  static constexpr auto layout_17 = &InlineShape::element_constraints<&D::layout_v>;

  // The builder's steps that are the same in both twins. First the parts' inits in record order,
  // then the column, the two rows, the buttons row, the height and the popup's own constraints.
  static void install_layouts(const kit::Install& in, D& r) {
    using P = PopupBPair;
    const InstanceHandle self = in.self();
    kit::init_embedded<&D::title_bar>(self, r);
    kit::init_embedded<&D::chooser>(self, r);
    kit::init_embedded<&D::entry>(self, r);
    kit::init_embedded<&D::confirm_button>(self, r);
    kit::init_embedded<&D::cancel_button>(self, r);
    in.bind(r.layout_cache_v, &P::layout_06<D>);
    in.bind(r.layout_h, &P::layout_07<D>);
    in.bind(r.layout_v, &P::layout_03<D>);
    in.bind(r.choice_cache, layout_10);
    in.bind(r.choice_layout_h, layout_11);
    in.bind(r.choice_layout_v, layout_12);
    in.bind(r.entry_cache, layout_13);
    in.bind(r.entry_layout_h, layout_14);
    in.bind(r.entry_layout_v, layout_15);
    in.bind(r.buttons_cache, &P::layout_09<D>);
    in.bind(r.buttons_layout_h, &P::layout_08<D>);
    in.bind(r.buttons_layout_v, &P::layout_02<D>);
    kit::set(r.root_item.height, kHeight);
    in.bind(r.root_layout_h, layout_16);
    in.bind(r.root_layout_v, layout_17);
  }
  // The panel block: width, position, shadow, panel and title bar (the twin's brush_21, bind_22
  // and bind_23).
  static void install_panel(const kit::Install& in, D& r) {
    form_registrations::panel<D>(in, r, r.effect, r.background, r.title_bar, r.popup_x, r.popup_y,
                                 {DialogFamily::kWidth, &PopupBPair::bind_04<D>, &PopupBPair::bind_01<D>,
                                  Self::brush_21, Self::bind_22, Self::bind_23});
  }
  // The chooser's text, height, model, the pair's change handler, its width, x and y.
  static void install_chooser(const kit::Install& in, D& r, kit::Closure<CountedText> text,
                              kit::Closure<RowSourceRc> model, kit::Closure<f32> width, kit::Closure<f32> x) {
    in.bind(r.chooser.core.current_text, text);
    kit::set(r.chooser.height, DialogFamily::kPartHeight);
    in.bind(r.chooser.core.model, model);
    in.handler(r.chooser.core.current_changed, &PopupBPair::handler_05<D>);
    in.bind(r.chooser.width, width);
    in.bind(r.chooser.x, x);
    kit::set(r.chooser.y, DialogFamily::kRowChildY);
  }
  // The constant marking (49 cells), after every registration.
  static void mark_constants(D& r) {
    namespace R = form_registrations;
    R::mark_panel(r.root_item, r.effect, r.background, r.title_bar);
    // Each twin binds the border colour of the frame whose row it refuses.
    R::mark_row(r.choice_frame, kCode, r.choice_label);
    kit::mark_constant(r.chooser.height, r.chooser.aux_value, r.chooser.y);
    R::mark_row(r.entry_frame, !kCode, r.entry_label);
    kit::mark_constant(r.entry.height, r.entry.preset_value, r.entry.y);
    R::mark_button(r.confirm_button);
    R::mark_button(r.cancel_button);
  }

  // Cancel: the popup closes through the section's id field of its type.
  static void cancel(InstanceHandle self) { Self::close_popup(self.as<D>()); }
};

// --- PopupB1 -----------------------------------------------------------------------------------
struct PopupB1 : EntryDialog<PopupB1, EntryTwin::b1> {
  using B = EntryDialog<PopupB1, EntryTwin::b1>;
  using S = InlineShape;
  using P = PopupBPair;

  // The code: ten clusters, each one of the sixteen one-character texts compared in this order.
  static constexpr u64 kCodeLength = 10;
  static constexpr std::string_view kCodeFirst = "0", kCodeDigits = "123456789", kCodeLetters = "ABCDEF";
  // The key filter's answers: the key goes on to the entry, or it is used up here.
  static constexpr u32 kKeyPasses = 0, kKeyConsumed = 1;

  static void build_and_show(InstanceHandle section);
  static void close_popup(B& r);

  // Closures in the order the builder installs them (layout_10 to layout_17 are the dialog's).
  static constexpr auto bind_18 = &first_choice;
  static constexpr auto bind_19 = &S::global_text<B, 182>;
  static constexpr auto bind_20 = &S::global_text<B, 172>;
  static constexpr auto brush_21 = S::panel_paint<B>;
  static constexpr auto bind_22 = &S::global_text<B, 209>;
  static constexpr auto bind_23 = &S::cache_element<&B::layout_cache_v, 0>;
  static constexpr auto brush_24 = S::text_paint<B>;
  static constexpr auto bind_25 = &caption_height<3>;
  static constexpr auto bind_26 = &S::global_text<B, 182>;
  static constexpr auto bind_27 = &S::cache_element<&B::choice_cache, 1>;
  static constexpr auto bind_28 = &text_cell<&B::chosen_text>;
  static constexpr auto bind_29 = &choice_model;
  static constexpr auto bind_30 = &S::cache_element<&B::choice_cache, 3>;
  static constexpr auto bind_31 = &S::cache_element<&B::choice_cache, 2>;
  static constexpr auto brush_32 = &refusal_paint<&B::entry_invalid>;
  static constexpr auto brush_33 = S::text_paint<B>;
  static constexpr auto bind_34 = &caption_height<5>;
  static constexpr auto bind_35 = &S::global_text<B, 172>;
  static constexpr auto bind_36 = &S::cache_element<&B::entry_cache, 1>;
  static void handler_37(InstanceHandle self, const CountedText& edited);
  static u32 handler_38(InstanceHandle self, const KeyEvent& key);
  static constexpr auto bind_39 = &S::global_text<B, 203>;
  static constexpr auto bind_40 = &text_cell<&B::entered_text>;
  static constexpr auto bind_41 = &S::cache_element<&B::entry_cache, 3>;
  static constexpr auto bind_42 = &S::cache_element<&B::entry_cache, 2>;
  static void handler_43(InstanceHandle self);
  static constexpr auto bind_44 = &S::global_text<B, 7>;
  static constexpr auto bind_45 = &S::cache_element<&B::buttons_cache, 1>;
  static constexpr auto bind_46 = &S::cache_element<&B::buttons_cache, 0>;
  static constexpr auto handler_47 = &cancel;
  static constexpr auto bind_48 = &S::global_text<B, 11>;
  static constexpr auto bind_49 = &S::cache_element<&B::buttons_cache, 3>;
  static constexpr auto bind_50 = &S::cache_element<&B::buttons_cache, 2>;

  // Whether a key's converted text is one of the sixteen texts a code is typed from.
  static bool is_code_character(std::string_view cluster) noexcept;
};
static_assert(tree::matches_row<PopupB1>("PopupB1"));

// --- PopupB2 -----------------------------------------------------------------------------------
struct PopupB2 : EntryDialog<PopupB2, EntryTwin::b2> {
  using B = EntryDialog<PopupB2, EntryTwin::b2>;
  using S = InlineShape;
  using P = PopupBPair;

  static void build_and_show(InstanceHandle section);
  static void close_popup(B& r);

  // Closures in the order the builder installs them (layout_10 to layout_17 are the dialog's).
  static constexpr auto bind_18 = &S::global_text<B, 182>;
  static constexpr auto bind_19 = &S::global_text<B, 172>;
  static constexpr auto bind_20 = &nested_choice;
  static constexpr auto brush_21 = S::panel_paint<B>;
  static constexpr auto bind_22 = &S::global_text<B, 213>;
  static constexpr auto bind_23 = &S::cache_element<&B::layout_cache_v, 0>;
  static constexpr auto brush_24 = &refusal_paint<&B::choice_invalid>;
  static constexpr auto brush_25 = S::text_paint<B>;
  static constexpr auto bind_26 = &caption_height<3>;
  static constexpr auto bind_27 = &S::global_text<B, 182>;
  static constexpr auto bind_28 = &S::cache_element<&B::choice_cache, 1>;
  static constexpr auto bind_29 = &S::global_text<B, 197>;
  static constexpr auto bind_30 = &choice_model;
  static constexpr auto bind_31 = &S::cache_element<&B::choice_cache, 3>;
  static constexpr auto bind_32 = &S::cache_element<&B::choice_cache, 2>;
  static constexpr auto brush_33 = S::text_paint<B>;
  static constexpr auto bind_34 = &caption_height<5>;
  static constexpr auto bind_35 = &S::global_text<B, 172>;
  static constexpr auto bind_36 = &S::cache_element<&B::entry_cache, 1>;
  static void handler_37(InstanceHandle self, const CountedText& edited);
  static constexpr auto bind_38 = &S::global_text<B, 172>;
  static constexpr auto bind_39 = &text_cell<&B::entered_text>;
  static constexpr auto bind_40 = &S::cache_element<&B::entry_cache, 3>;
  static constexpr auto bind_41 = &S::cache_element<&B::entry_cache, 2>;
  static void handler_42(InstanceHandle self);
  static constexpr auto bind_43 = &S::global_text<B, 10>;
  static constexpr auto bind_44 = &S::cache_element<&B::buttons_cache, 1>;
  static constexpr auto bind_45 = &S::cache_element<&B::buttons_cache, 0>;
  static constexpr auto handler_46 = &cancel;
  static constexpr auto bind_47 = &S::global_text<B, 11>;
  static constexpr auto bind_48 = &S::cache_element<&B::buttons_cache, 3>;
  static constexpr auto bind_49 = &S::cache_element<&B::buttons_cache, 2>;
};
static_assert(tree::matches_row<PopupB2>("PopupB2"));

}  // namespace ui
