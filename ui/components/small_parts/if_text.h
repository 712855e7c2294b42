// IfText1 to IfText7: the conditional texts of one shape, each the instance type of one
// conditional element of a page (RootSectionA holds IfText1 and IfText2, Embedded07 IfText3 to
// IfText5, RootSectionB IfText6 and IfText7). One text item: the empty text in size 14 and weight
// 700, light grey or black by the colour-set flag, 20 narrower than the host's width cell, its
// y and height taken through the host's layout cache of the box that holds the element.
//
//   InstanceHandle t = unwrap(IfText6::create(section.self_ref.self));
//   t.as<IfText6>().label.width.get();   // host width - 10 - 10 (double), -20 with the host gone
//
// Every member answers kind 12 of item 0 with the empty text.
//
// The members differ only in their site (IfTextSite below), specialised beside each host. The
// closure names each member's bindings go by map onto the three bindings below:
//   width   IfText1::closure_01 (IfText1, IfText2), IfText3::closure_03 (IfText3-5),
//           IfText6::closure_03 (IfText6, IfText7)
//   height  IfText1::closure_03, IfText2::closure_01, IfTextN::closure_02 (N = 3 to 7)
//   colour  IfText1::closure_02, IfText2::closure_02, IfTextN::closure_01 (N = 3 to 7)
// No init_instance: the host's element only checks the new instance's self reference.
#pragma once

#include <type_traits>

#include "platform/text/strings.h"
#include "runtime/tree/members.h"
#include "ui/kit/kit.h"

namespace ui {

// The site of one member, specialised beside its host: the host type, its width cell, its box's
// layout cache, the element's conditional slot, the distance of the slot's dynamic node from the
// host's first child (checked against the host's tree) and the type's name. A host usually gives
// these as the values of IfTextSiteOf (the host is the class of the width cell):
//
//   template <> struct IfTextSite<IfText6Tag>
//       : IfTextSiteOf<&RootSectionB::float_003, &RootSectionB::layout_cache_001,
//                      &RootSectionB::conditional_1, 38, "IfText6"> {};
template <class Tag>
struct IfTextSite;

template <auto Width, auto Cache, auto Slot, u32 Link, tree::FixedText Name>
struct IfTextSiteOf {
  using Owner = tree::MemberClass<Width>;
  static_assert(std::is_same_v<Owner, tree::MemberClass<Cache>> && std::is_same_v<Owner, tree::MemberClass<Slot>>,
                "the width cell, the cache and the slot of one host");
  static constexpr auto width = Width;
  static constexpr auto cache = Cache;
  static constexpr auto slot = Slot;
  static constexpr u32 link = Link;
  static constexpr tree::FixedText type_name = Name;
};

// The members' tags; their sites are specialised beside their hosts.
struct IfText1Tag;
struct IfText2Tag;
struct IfText3Tag;
struct IfText4Tag;
struct IfText5Tag;
struct IfText6Tag;
struct IfText7Tag;

template <class Tag>
struct IfText {
  using Site = IfTextSite<Tag>;

  Cells10StringRecord label;  // item 0, the only item
  ParentedSelfRefBlock self_ref;

  static constexpr f32 kFontSize = 14;
  static constexpr i32 kFontWeight = 700;
  static constexpr f64 kSideInset = -10;      // added twice to the host width, in double
  static constexpr f32 kGoneWidth = -20;      // the width with the host gone (binding and rectangle)
  static constexpr f32 kVerticalMax = 50;     // first value of the vertical constraints
  static constexpr u32 kLight = 0xFFE8E8E8;   // colour-set flag set
  static constexpr u32 kDark = 0xFF000000;    // flag clear
  static constexpr u32 kTextKind12 = 12;      // the one string property the item answers

  using fields = kit::Fields<&IfText::label, &IfText::self_ref>;
  static constexpr auto item_tree() { return kit::item<&IfText::label>(kTextKind); }
  // The host's node of the element's slot.
  static u32 holding_index(void* host) { return kit::holding_index<Site::slot>(host); }
  static constexpr auto item_role = SharedItemRole::text_root;

  IfText() = default;
  IfText(IfText&&) = default;
  ~IfText() { kit::release_fields(*this); }

  static Result<InstanceHandle> create(InstanceWeak parent) {
    static_assert(tree::matches_row<IfText, Site::type_name>());
    return kit::create<IfText, typename Site::Owner>(std::move(parent), [](const kit::Install& in, IfText& r) {
      in.bind(r.label.color, &closure_colour);
      kit::set(r.label.font_size, kFontSize);
      kit::set(r.label.font_weight, kFontWeight);
      in.bind(r.label.height, &closure_height);
      kit::set(r.label.text, strings::from_slice(""));
      in.bind(r.label.width, &closure_width);
      kit::mark_constant(r.label.font_size, r.label.font_weight, r.label.text_option_1, r.label.text,
                         r.label.text_option_2);
    });
  }

  // The text item's measurement; along the host's box (orientation 1) its maximum is 50.
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    IfText& r = self.as<IfText>();
    *out = kit::measured(r, orientation, [&](u32 o) { return kit::measure_text(r.label, o); });
    if (orientation == 1) out->max = kVerticalMax;
    return out;
  }

  // Item 0: x 0, y and height through the host's cache (elements 0 and 1 name the entries), the
  // width as the width binding. Any other item: zeros, nothing read.
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    if (item != 0) return tree::rect_zero(out);
    IfText& r = self.as<IfText>();
    const f32 height = cache_entry(r, 1);
    const f32 width = host_width(r);
    const f32 y = cache_entry(r, 0);
    *out = {0, y, width, height};
    return out;
  }

  // Kind 12 of item 0: a new empty text replaces the slot's; anything else leaves it.
  static bool item_string_property(InstanceRef, u32 item, u32 kind, CountedText* out) {
    if (item != 0 || kind != kTextKind12) return false;
    *out = strings::from_slice("");
    return true;
  }

  static f32 closure_width(InstanceHandle self) { return host_width(self.as<IfText>()); }
  static f32 closure_height(InstanceHandle self) { return cache_entry(self.as<IfText>(), 1); }
  static Paint closure_colour(InstanceHandle self) {
    return kit::pick(kit::scheme_flag(self.as<IfText>().self_ref).flag.get(), kLight, kDark);
  }

 private:
  static f32 host_width(IfText& r) {
    using Owner = typename Site::Owner;
    return kit::from_owner<Owner>(r.self_ref, kGoneWidth, [](Owner& h) {
      return static_cast<f32>(f64{(h.*Site::width).get()} + kSideInset + kSideInset);
    });
  }
  // The entry that element k of the host's cache names (k itself read literally: past the end
  // stops), or the shared fallback; 0 with the host gone.
  static f32 cache_entry(IfText& r, u64 k) {
    using Owner = typename Site::Owner;
    return kit::from_owner<Owner>(r.self_ref, 0.0f, [k](Owner& h) { return kit::cache_jump(h.*Site::cache, k); });
  }
};

// Whether a site's link is where its host's tree put the element's node (a host checks each of
// its sites once it is complete).
template <class Tag>
consteval bool link_matches_tree() {
  return tree::local_node<IfTextSite<Tag>::slot>() == IfTextSite<Tag>::link + 1;
}

// The seven members.
using IfText1 = IfText<IfText1Tag>;
using IfText2 = IfText<IfText2Tag>;
using IfText3 = IfText<IfText3Tag>;
using IfText4 = IfText<IfText4Tag>;
using IfText5 = IfText<IfText5Tag>;
using IfText6 = IfText<IfText6Tag>;
using IfText7 = IfText<IfText7Tag>;

}  // namespace ui
