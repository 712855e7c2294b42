// IfPart37, IfPart38, IfPart45 to IfPart51: the section titles of panel three's parts, one shape
// over nine sites. Each is the instance type of one conditional element of its owner part
// (Embedded12: IfPart37, 38, 45, 46, 47; Embedded13: IfPart48, 49; Embedded14: IfPart50;
// Embedded15: IfPart51), present while the owner's title text is not empty. One text item: a
// GlobalTexts text (its own per member) in size 14 and weight 700, light grey or black by the
// colour-set flag, as wide as the owner's width less 30, at x 0, its y and height the entries
// that elements 0 and 1 of the owner's section box cache name.
//
//   InstanceHandle t = unwrap(IfPart37::create(part.self_ref.self));
//   t.as<IfPart37>().label.width.get();   // owner width - 10 - 10 - 10 (double), -30 owner gone
//
// The members differ only in their site (SectionTitleSite below), specialised beside each owner.
// Closures of the description, per member: closure_01 the colour, closure_02 the height,
// closure_03 the text; the width is IfPart37::closure_04 for Embedded12's five, IfPart48's for
// Embedded13's two, the member's own for IfPart50 and IfPart51: one body here for all of them.
// No init_instance: the owner's element only checks the new instance's self reference.
#pragma once

#include "platform/text/strings.h"
#include "ui/kit/kit.h"

namespace ui {

// The site of one member, specialised beside its owner: the owner part type, its width cell,
// the cache of the box that holds the element, the owner's title text cell (what item 0 answers
// for kind 12), the element's slot, the distance of the slot's node from the owner's first child
// (checked against the owner's tree), the GlobalTexts number of the text, and the type's name.
// A member's specialisation derives from SectionTitleSiteOf, the one body of a site, and is one
// line of data (the owner is the class of the width cell; the owner must be complete there, for
// the link's check):
//
//   template <> struct SectionTitleSite<IfPart37Tag>
//       : SectionTitleSiteOf<&Embedded12::width, &Embedded12::section_1_layout_cache,
//                            &Embedded12::section_1_body_text, &Embedded12::if_part_37_slot, 5, 241, "IfPart37"> {};
template <class Tag>
struct SectionTitleSite;

template <auto Width, auto Cache, auto Label, auto Slot, u32 Link, usize Text, tree::FixedText Name>
struct SectionTitleSiteOf {
  using Owner = tree::MemberClass<Width>;
  static constexpr auto width = Width;
  static constexpr auto cache = Cache;
  static constexpr auto label = Label;
  static constexpr auto slot = Slot;
  static constexpr u32 link = Link;
  static constexpr usize text = Text;
  static constexpr auto type_name = Name;
  static_assert(tree::local_node<Slot>() == Link + 1, "the site's link is where the owner's tree put its slot");
};

template <class Tag>
struct SectionTitle {
  using Site = SectionTitleSite<Tag>;

  Cells10StringRecord label;      // item 0, the only item
  ParentedSelfRefBlock self_ref;  // parent: the owner part

  static constexpr f32 kFontSize = 14;
  static constexpr i32 kFontWeight = 700;
  static constexpr f64 kSideInset = -10;     // added three times to the owner's width, in double
  static constexpr f32 kGoneWidth = -30;     // the width with the owner gone (binding and rectangle)
  static constexpr f32 kVerticalMax = 50;    // first value of the vertical constraints
  // The answer of an entry index held in the cache that lies past its end (y and height).
  static constexpr f32 kOutOfRange = kit::kCacheFallback;
  static constexpr u32 kLight = 0xFFE8E8E8;  // colour-set flag set
  static constexpr u32 kDark = 0xFF000000;   // flag clear
  static constexpr u32 kTextKind12 = 12;     // the one string property the item answers

  using fields = kit::Fields<&SectionTitle::label, &SectionTitle::self_ref>;
  static constexpr auto item_tree() { return kit::item<&SectionTitle::label>(kTextKind); }
  // The owner's node of the element's slot.
  static u32 holding_index(void* owner) { return kit::holding_index<Site::slot>(owner); }
  static constexpr auto item_role = SharedItemRole::text_root;

  SectionTitle() = default;
  SectionTitle(SectionTitle&&) = default;
  ~SectionTitle() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    static_assert(tree::matches_row<SectionTitle, Site::type_name>());
    return kit::create<SectionTitle, typename Site::Owner>(std::move(parent),
                                                           [](const kit::Install& in, SectionTitle& r) {
      in.bind(r.label.color, &closure_01);
      kit::set(r.label.font_size, kFontSize);
      kit::set(r.label.font_weight, kFontWeight);
      in.bind(r.label.height, &closure_02);
      in.bind(r.label.text, &closure_03);
      in.bind(r.label.width, &closure_04);
      kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text_option_2);
    });
  }

  // The text item's measurement; along the owner's box (orientation 1) its maximum is 50.
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    SectionTitle& r = self.as<SectionTitle>();
    *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
    if (orientation == 1) out->max = kVerticalMax;
    return out;
  }

  // Item 0: height, width and y, in that order, each through the owner afresh (the record's own
  // width and height cells are not read); x 0. Any other item: zeros, nothing read.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    if (item != 0) return tree::rect_zero(out);
    SectionTitle& r = self.as<SectionTitle>();
    const f32 height = cache_entry(r, 1);
    const f32 width = owner_width(r);
    const f32 y = cache_entry(r, 0);
    *out = {0, y, width, height};
    return out;
  }

  // Kind 12 of item 0: the owner's title text (the static empty text with the owner gone); any
  // other item or kind leaves the out slot as it was.
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out) {
    if (item != 0 || kind != kTextKind12) return false;
    using Owner = typename Site::Owner;
    *out = kit::from_owner<Owner>(self.as<SectionTitle>().self_ref, CountedText(),
                                  [](Owner& o) { return (o.*Site::label).get(); });
    return true;
  }

  // --- Closures ---
  static Paint closure_01(InstanceHandle self) {  // colour: the owner is not read
    return kit::pick(kit::scheme_flag(self.as<SectionTitle>().self_ref).flag.get(), kLight, kDark);
  }
  static f32 closure_02(InstanceHandle self) { return cache_entry(self.as<SectionTitle>(), 1); }
  static CountedText closure_03(InstanceHandle self) {
    return globals_of(self.as<SectionTitle>().self_ref).global_texts->text(Site::text).get();
  }
  static f32 closure_04(InstanceHandle self) { return owner_width(self.as<SectionTitle>()); }

 private:
  static f32 owner_width(SectionTitle& r) {
    using Owner = typename Site::Owner;
    return kit::from_owner<Owner>(r.self_ref, kGoneWidth, [](Owner& o) {
      return static_cast<f32>(f64{(o.*Site::width).get()} + kSideInset + kSideInset + kSideInset);
    });
  }
  // The entry that element k of the owner's cache names (k itself read literally: past the end
  // stops with k and the length), or kOutOfRange; 0 with the owner gone.
  static f32 cache_entry(SectionTitle& r, u64 k) {
    using Owner = typename Site::Owner;
    return kit::from_owner<Owner>(r.self_ref, 0.0f,
                                  [k](Owner& o) { return kit::cache_jump(o.*Site::cache, k, kOutOfRange); });
  }
};

// The nine members; their sites are specialised beside their owners.
struct IfPart37Tag;
struct IfPart38Tag;
struct IfPart45Tag;
struct IfPart46Tag;
struct IfPart47Tag;
struct IfPart48Tag;
struct IfPart49Tag;
struct IfPart50Tag;
struct IfPart51Tag;
using IfPart37 = SectionTitle<IfPart37Tag>;
using IfPart38 = SectionTitle<IfPart38Tag>;
using IfPart45 = SectionTitle<IfPart45Tag>;
using IfPart46 = SectionTitle<IfPart46Tag>;
using IfPart47 = SectionTitle<IfPart47Tag>;
using IfPart48 = SectionTitle<IfPart48Tag>;
using IfPart49 = SectionTitle<IfPart49Tag>;
using IfPart50 = SectionTitle<IfPart50Tag>;
using IfPart51 = SectionTitle<IfPart51Tag>;

}  // namespace ui
