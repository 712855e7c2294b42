// IfPart28, IfPart29, IfPart30 and IfPart31: the conditional controls at the end of panel two's
// first row, one shape over four sets of data. Each is a ConditionalTrio (its root element) that
// the panel places in the row: its height is the row's height (element 1 of the box around the
// row), its x and width the row's entries of its slot (held indices, read through them); its
// caption is a GlobalTexts text.
//
//   member    slot entries  caption  enabled                 activated
//   IfPart28  4, 5          30       Global05 cell 11 == 1   Global05 slot 5 (cell 8, fixed text)
//   IfPart29  6, 7          27       false, set              none
//   IfPart30  8, 9          28       the trio's own          Global05 slot 6 (fixed text, cell 10, false)
//   IfPart31  10, 11        27       the trio's own          Global05 slot 6 (fixed text, cell 10, true)
//
// With the panel gone the geometry is 0; caption, enabled and the handlers follow the globals.
// Closures of the description: IfPart28 closure_01 the handler, 02 enabled, 03 height, 04 caption,
// 05 width, 06 x; IfPart29 closure_01 height to 04 x; IfPart30 and IfPart31 closure_01 the
// handler, 02 height to 05 x. The sites (TrioPartSite below) are specialised beside the panel.
#pragma once

#include "runtime/tree/cell_members.h"
#include "ui/kit/numbers.h"
#include "ui/parts/conditional_trio.h"

namespace ui {

// The site of one member, specialised beside its host: Owner, the slot, the caches of the row
// (`row_box`: the box around the row, element 1 its height; `row`: the row itself), the entries
// of the slot, the caption's number, the type's name.
template <class Tag>
struct TrioPartSite;

// What a member does with `enabled` and with an activation.
enum class TrioEnabled : u8 { trio, bound, cleared };

struct TrioPartSteps {
  // Fixed text passed by every activation.
  static constexpr std::string_view kActivationText = "choose";
  static_assert(kActivationText.size() == 6);
  // Enabled while |Global05 cell 11 + kModeOffset| < tolerance: while the mode is 1.
  static constexpr f64 kModeOffset = -1;
  static bool mode_matches(const ParentedSelfRefBlock& b);
  static void pick_two_texts(const ParentedSelfRefBlock& b);
  static void pick_model(const ParentedSelfRefBlock& b, bool flag);
};

template <class Tag>
struct TrioPart {
  using Site = TrioPartSite<Tag>;
  using Trio = ConditionalTrio;

  ConditionalTrio trio;           // the root element: items 0-4, dynamic indices 0-2
  ParentedSelfRefBlock self_ref;  // parent: the panel

  using Tp = TrioPart;
  using fields = kit::Fields<&Tp::trio, &Tp::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&Tp::trio>>;
  static constexpr auto item_tree() { return kit::part<&Tp::trio>(); }
  static u32 holding_index(void* panel) { return kit::holding_index<Site::slot>(panel); }

  TrioPart() = default;
  TrioPart(TrioPart&&) = default;
  ~TrioPart() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    static_assert(tree::matches_row<TrioPart, Site::type_name>());
    return kit::create<Tp, typename Site::Owner>(std::move(parent), [](const kit::Install& in, Tp& r) {
      kit::init_embedded<&Tp::trio>(in.self(), r);
      if constexpr (Site::activation != 0) in.handler(r.trio.activated, &closure_activated);
      if constexpr (Site::enabled == TrioEnabled::bound) in.bind(r.trio.key_item.enabled, &closure_enabled);
      if constexpr (Site::enabled == TrioEnabled::cleared) kit::set(r.trio.key_item.enabled, false);
      in.bind(r.trio.height, &closure_height);
      in.bind(r.trio.text, &closure_caption);
      in.bind(r.trio.width, &closure_width);
      in.bind(r.trio.pos_a, &closure_x);
      kit::mark_constant(r.trio.aux_length, r.trio.icon, r.trio.flat, r.trio.pos_b);
    });
  }
  static void init_instance(void* record) { kit::init_instance<Tp>(record); }

  static constexpr auto layout_constraints =
      SharedLayout::computed_b<&Trio::layout_v, &Trio::row_info_v, &Trio::layout_h, &Trio::min_width, Trio::kMinExtent>;
  // Item 0: {x, 0, width, height}, read height, width, x; items 1-7 the trio's; others zero.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    Tp& r = self.as<Tp>();
    if (item == 0) {
      const f32 height = row_height(r.self_ref);
      const f32 width = entry(r.self_ref, Site::width_entry);
      const f32 x = entry(r.self_ref, Site::x_entry);
      *out = {x, 0, width, height};
      return out;
    }
    if (item < 8) return ConditionalTrio::dispatch_kind5(out, r.trio, item);
    return tree::rect_zero(out);
  }
  static constexpr auto item_role = SharedItemRole::first_item;
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 0 || kind > 12) return false;
    return ConditionalTrio::string_property_01(self.as<Tp>().trio, 0, kind, out);
  }
  static void item_action(InstanceRef self, u32 item, const ItemAction* action) {
    if (item == 0) ConditionalTrio::item_action(self.as<Tp>().trio, 0, action);
  }
  static constexpr auto item_actions = SharedItemRole::first_item;

  // --- Closures ---
  static void closure_activated(InstanceHandle self) {
    const ParentedSelfRefBlock& b = self.as<Tp>().self_ref;
    if constexpr (Site::activation == 5) TrioPartSteps::pick_two_texts(b);
    if constexpr (Site::activation == 6) TrioPartSteps::pick_model(b, Site::flag);
  }
  static bool closure_enabled(InstanceHandle self) { return TrioPartSteps::mode_matches(self.as<Tp>().self_ref); }
  static f32 closure_height(InstanceHandle self) { return row_height(self.as<Tp>().self_ref); }
  static CountedText closure_caption(InstanceHandle self) {
    return globals_of(self.as<Tp>().self_ref).global_texts->text(Site::caption).get();
  }
  static f32 closure_width(InstanceHandle self) { return entry(self.as<Tp>().self_ref, Site::width_entry); }
  static f32 closure_x(InstanceHandle self) { return entry(self.as<Tp>().self_ref, Site::x_entry); }

 private:
  // Element 1 of the box around the row, read literally (past the end stops); 0 with the panel gone.
  static f32 row_height(const ParentedSelfRefBlock& b) {
    using Owner = typename Site::Owner;
    return kit::from_owner<Owner>(b, 0.0f, [](Owner& o) { return kit::cache_at(o.*Site::row_box, 1); });
  }
  // The entry whose index element k of the row's cache holds; 0 with the panel gone.
  static f32 entry(const ParentedSelfRefBlock& b, u64 k) {
    using Owner = typename Site::Owner;
    return kit::from_owner<Owner>(b, 0.0f, [k](Owner& o) { return kit::cache_jump(o.*Site::row, k); });
  }
};

struct IfPart28Tag;
struct IfPart29Tag;
struct IfPart30Tag;
struct IfPart31Tag;
using IfPart28 = TrioPart<IfPart28Tag>;
using IfPart29 = TrioPart<IfPart29Tag>;
using IfPart30 = TrioPart<IfPart30Tag>;
using IfPart31 = TrioPart<IfPart31Tag>;

}  // namespace ui
