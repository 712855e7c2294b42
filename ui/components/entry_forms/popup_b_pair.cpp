// The twins' one body (layouts, item queries, the post-show step) and each twin's handlers.
#include "ui/components/entry_forms/popup_b_pair.h"

#include "text_and_globals/grapheme.h"
#include "ui/kit/key_filter.h"

namespace ui {
namespace {

using F = DialogFamily;
using S = InlineShape;

}  // namespace

// --- Item queries ----------------------------------------------------------------------------

template <class Self, EntryTwin T>
ItemRect* EntryDialog<Self, T>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  D& r = self.as<D>();
  const auto at = [](PropertyCell<CountedArray<f32>>& cache, u64 k) { return kit::cache_at(cache, k); };
  // A framed row's caption and input, at the row's children's y.
  const auto caption = [&](PropertyCell<CountedArray<f32>>& row, u64 height_at) {
    const f32 x = at(row, 0);
    const f32 w = at(row, 1);
    const f64 h = at(r.layout_cache_v, height_at);
    *out = {x, F::kRowChildY, w, static_cast<f32>(h + F::kLabelInset + F::kLabelInset)};
    return out;
  };
  const auto input = [&](PropertyCell<CountedArray<f32>>& row, f32 y) {
    const f32 x = at(row, 2);
    *out = {x, y, at(row, 3), F::kPartHeight};
    return out;
  };
  if (item >= 7 && item <= 8) return Embedded05::read_layout_arrays(out, r.title_bar, item - 6);
  if (item >= 11 && item <= 17) return ModelCursor::item_rect(out, r.chooser, item - 10);
  if (item >= 20 && item <= 28) return Embedded04::item_rect(out, r.entry, item - 19);
  if (item >= 31 && item <= 37) return ConditionalTrio::dispatch_kind5(out, r.confirm_button, item - 30);
  if (item >= 38 && item <= 44) return ConditionalTrio::dispatch_kind5(out, r.cancel_button, item - 37);
  switch (item) {
    case 0:
    case 1:
    case 2: return S::full(out, r.root_item);
    case 3:
    case 4:
    case 5:
    case 6: {
      // The column's children: inset 14, as wide as the popup less 28; the title bar 30 high.
      const u64 k = item - 3;
      const f32 width = kit::width_less_28(r.root_item.width.get());
      const f32 y = at(r.layout_cache_v, 2 * k);
      const f32 height = k == 0 ? F::kPartHeight : at(r.layout_cache_v, 2 * k + 1);
      *out = {F::kInset, y, width, height};
      return out;
    }
    case 9: return caption(r.choice_cache, 3);
    case 10: return input(r.choice_cache, F::kRowChildY);
    case 18: return caption(r.entry_cache, 5);
    case 19: return input(r.entry_cache, F::kRowChildY);
    case 29: {
      const f32 x = at(r.buttons_cache, 0);
      *out = {x, 0, at(r.buttons_cache, 1), F::kPartHeight};
      return out;
    }
    case 30: return input(r.buttons_cache, 0);
    default: return tree::rect_zero(out);
  }
}

// Roles: the title's text and the two captions are texts, the chooser a selector, the entry a
// text field, the buttons buttons.
template <class Self, EntryTwin T>
u32 EntryDialog<Self, T>::item_role(InstanceRef, u32 item) {
  switch (item) {
    case 7:
    case 9:
    case 18: return 12;
    case 10: return 3;
    case 19: return 16;
    case 29:
    case 30: return 1;
    default: return 0;
  }
}

template <class Self, EntryTwin T>
bool EntryDialog<Self, T>::item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
  D& r = self.as<D>();
  if (item >= 11 && item <= 17) return ModelCursor::item_string_property(r.chooser, item - 10, kind, out);
  if (item >= 20 && item <= 28) return Embedded04::string_property_02(r.entry, item - 19, kind, out);
  if (item >= 31 && item <= 37) return ConditionalTrio::string_property_01(r.confirm_button, item - 30, kind, out);
  if (item >= 38 && item <= 44) return ConditionalTrio::string_property_01(r.cancel_button, item - 37, kind, out);
  switch (item) {
    case 7:
      if (kind != F::kStringKind) return false;
      *out = r.title_bar.title.get();
      return true;
    case 9:
      if (kind != F::kStringKind) return false;
      *out = r.choice_caption.get();
      return true;
    case 18:
      if (kind != F::kStringKind) return false;
      *out = r.entry_caption.get();
      return true;
    // The parts' roots: the parts' own texts and flags.
    case 10: return ModelCursor::item_string_property(r.chooser, 0, kind, out);
    case 19: return Embedded04::string_property_02(r.entry, 0, kind, out);
    case 29: return ConditionalTrio::string_property_01(r.confirm_button, 0, kind, out);
    case 30: return ConditionalTrio::string_property_01(r.cancel_button, 0, kind, out);
    default: return false;
  }
}

// Kind 0 on a button's root presses it; kind 3 on the chooser's root opens its list; the entry's
// root and children take the entry's own actions (kind 5 sets its text). Nothing else acts.
template <class Self, EntryTwin T>
void EntryDialog<Self, T>::item_action(InstanceRef self, u32 item, const ItemAction* action) {
  D& r = self.as<D>();
  if (item >= 19 && item <= 28) return Embedded04::item_action(r.entry, item - 19, action);
  switch (item) {
    case 29: return ConditionalTrio::item_action(r.confirm_button, 0, action);
    case 30: return ConditionalTrio::item_action(r.cancel_button, 0, action);
    case 10:
      if (action->kind == 3) {
        const InstanceHandle held = tree::upgrade_self(r.chooser.self_ref);  // for the length of the call
        callbacks::invoke(r.chooser.open_request);
      }
      return;
    default: return;
  }
}

template <class Self, EntryTwin T>
void EntryDialog<Self, T>::after_show(const InstanceHandle& popup) {
  D& r = popup.as<D>();
  ModelCursor::connect_callbacks(popup, r.chooser);
  Embedded04::activate(kit::part_handle(popup, &r.entry));
}

template struct EntryDialog<PopupB1, EntryTwin::b1>;
template struct EntryDialog<PopupB2, EntryTwin::b2>;

// --- PopupB1: the code ---------------------------------------------------------------------------

bool PopupB1::is_code_character(std::string_view cluster) noexcept {
  if (cluster.size() != 1) return false;
  if (cluster == kCodeFirst) return true;
  return kCodeDigits.find(cluster.front()) != std::string_view::npos ||
         kCodeLetters.find(cluster.front()) != std::string_view::npos;
}

// The key filter. Only a key whose text is one cluster is judged; a key of no text or of several
// clusters goes on to the entry whatever the code holds. An editing key (deletion, return, the
// arrows) goes on as well, so that a full code can still be corrected. Otherwise the key is used
// up once the code holds ten clusters or more, and below that it goes on exactly when its
// converted text is one of the sixteen texts.
u32 PopupB1::handler_38(InstanceHandle self, const KeyEvent& key) {
  B& r = self.as<B>();
  const std::string_view typed = key.text.view();
  if (graphemes::count(typed) != 1) return kKeyPasses;
  if (kit::is_editing_key(typed)) return kKeyPasses;
  {
    const CountedText code = r.entered_text.get();
    if (graphemes::count(code.view()) >= kCodeLength) return kKeyConsumed;
  }
  const CountedText converted = strings::from_owned(strings::transform_text(typed));
  return is_code_character(converted.view()) ? kKeyPasses : kKeyConsumed;
}

// An edit: the text converted as the filter converts keys, stored as it is.
void PopupB1::handler_37(InstanceHandle self, const CountedText& edited) {
  B& r = self.as<B>();
  PropertyCell<CountedText>::set_string(&r.entered_text, strings::from_owned(strings::transform_text(edited.view())));
}

// Confirm: the code must be ten clusters (what they are is the key filter's matter, and a paste
// is not filtered). Refused: the flag is set and the popup stays. Accepted: the flag is cleared,
// (code, choice) go to Global07's first callback, and the popup closes, also when no handler is
// there.
void PopupB1::handler_43(InstanceHandle self) {
  B& r = self.as<B>();
  {
    const CountedText code = r.entered_text.get();
    const bool valid =
        outlined::number_equal(static_cast<f64>(graphemes::count(code.view())), static_cast<f64>(kCodeLength));
    kit::set(r.entry_invalid, !valid);
  }
  if (r.entry_invalid.get()) return;
  GlobalContext& g = kit::globals_of(r.self_ref);
  {
    const CountedText code = r.entered_text.get();
    const CountedText choice = r.chosen_text.get();
    callbacks::invoke(g.global07->callback<1>(), code, choice);
  }
  close_popup(r);
}

// --- PopupB2 -------------------------------------------------------------------------------------

void PopupB2::handler_37(InstanceHandle self, const CountedText& edited) {
  PropertyCell<CountedText>::set_string(&self.as<B>().entered_text, edited);
}

// Confirm: something must be chosen. Refused: the flag is set and the popup stays. Accepted: the
// flag is cleared, (text, choice, true) go to Global07's second callback, and the popup closes.
void PopupB2::handler_42(InstanceHandle self) {
  B& r = self.as<B>();
  {
    const CountedText chosen = r.chosen_text.get();
    kit::set(r.choice_invalid, chosen.empty());
  }
  if (r.choice_invalid.get()) return;
  GlobalContext& g = kit::globals_of(r.self_ref);
  {
    const CountedText text = r.entered_text.get();
    const CountedText chosen = r.chosen_text.get();
    callbacks::invoke(g.global07->callback<2>(), text, chosen, true);
  }
  close_popup(r);
}

void PopupB1::close_popup(B& r) { kit::close_popup<RootSectionB, &RootSectionB::popup_b1_id>(r); }
void PopupB2::close_popup(B& r) { kit::close_popup<RootSectionB, &RootSectionB::popup_b2_id>(r); }

}  // namespace ui
