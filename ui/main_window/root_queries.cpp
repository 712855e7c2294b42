// The root's item queries: each index of the window's numbering goes to the block that owns it
// (the root's own items, the side-column entries, the trio, the pages and panels), rebased to the
// owner's local numbering; the root answers its own items from its caches and cells.
//
// Blocks: 0-11, 19, 20, 50-57 the root; 12-18 and 22-42 the seven entries (entry k's items 1 to
// 3 at 19 + 3k to 21 + 3k); 21 and 43-49 the trio; 58-140 RootSectionA; 141-288 Embedded07;
// 289-379 RootSectionB; 380-381 RootSectionC; 382-511 Embedded10; 512-943 Embedded16; 944-966
// RootSectionD. A page's own element (58, 141, ...) is the root's: it places the page.
#include "ui/main_window/root_window.h"

namespace ui {
namespace {

using R = RootWindow;

// The constants of the window's own rectangles.
constexpr f32 kMainRowY = 0;        // K1: y of the main row's three children
constexpr f32 kSideColumnWidth = 200;  // K2
constexpr f32 kBandHeight = 0;      // K3: added to the window's height for the row's children
constexpr f32 kSideX = 5;           // K4: x of the side column's children
constexpr f32 kSideWidth = 190;     // K5: their width
constexpr f32 kEntryHeight = 40;    // K6: the height of the entries and the trio
constexpr f32 kMiddleWidth = 0;     // K7: the middle column's item
constexpr f32 kTitleRowWidth = 0;   // K8: the title row's container

constexpr u32 kTextProperty = 12;  // the string property of a text item

struct Range {
  u32 first, last;
  constexpr bool holds(u32 i) const noexcept { return i >= first && i <= last; }
};
constexpr Range kEntryItems{22, 42}, kTrioItems{43, 49}, kSectionA{59, 140}, kPanel1{142, 288}, kSectionB{290, 379},
    kPanel2{383, 511}, kPanel3{513, 943}, kSectionD{945, 966};

Embedded01& entry_of_root(RootWindow& r, u32 item) {
  Embedded01* entries[7] = {&r.embedded01_1, &r.embedded01_2, &r.embedded01_3, &r.embedded01_4,
                            &r.embedded01_5, &r.embedded01_6, &r.embedded01_7};
  return *entries[item >= 22 ? (item - 22) / 3 : item - 12];
}
u32 entry_local(u32 item) noexcept { return (item - 22) % 3 + 1; }

f32 page_height(RootWindow& r) { return r.cells15_image_1.height.get() + kBandHeight; }

// The rectangles of the root's own items.
ItemRect own_rect(RootWindow& r, u32 i) {
  switch (i) {
    case 0: {
      const f32 w = r.cells15_image_1.width.get();
      return {0, 0, w, r.cells15_image_1.height.get()};
    }
    case 1: return {0, 0, kTitleRowWidth, 0};
    case 2: {
      const f32 x = kit::cache_at(r.layout_cache_002, 0);
      return {x, kMainRowY, kSideColumnWidth, page_height(r)};
    }
    case 3:
    case 4: {
      const u64 k = i - 2;
      const f32 x = kit::cache_at(r.layout_cache_002, 2 * k);
      const f32 w = kit::cache_at(r.layout_cache_002, 2 * k + 1);
      return {x, kMainRowY, w, page_height(r)};
    }
    case 50: {
      const f32 y = kit::cache_at(r.layout_cache_004, 0);
      return {kSideX, y, kMiddleWidth, kit::cache_at(r.layout_cache_004, 1)};
    }
    case 58:
    case 141:
    case 289:
    case 380:
    case 382:
    case 512:
    case 944: {
      const f32 w = kit::cache_at(r.layout_cache_002, 5);
      return {0, 0, w, page_height(r)};
    }
    default: break;
  }
  if (i >= 6 && i <= 11) {
    const u64 k = i - 6;
    const f32 x = kit::cache_at(r.layout_cache_001, 2 * k);
    return {x, 0, kit::cache_at(r.layout_cache_001, 2 * k + 1), 0};
  }
  if ((i >= 12 && i <= 18) || i == 21) {
    const u64 k = i == 21 ? 9 : i - 12;
    return {kSideX, kit::cache_at(r.layout_cache_003, 2 * k), kSideWidth, kEntryHeight};
  }
  if (i == 19 || i == 20) {
    const u64 k = i - 12;
    const f32 y = kit::cache_at(r.layout_cache_003, 2 * k);
    return {kSideX, y, kSideWidth, kit::cache_at(r.layout_cache_003, 2 * k + 1)};
  }
  return {0, 0, 0, 0};  // 5, 51-57 and any index of no block
}

// The roles of the root's own items: the titles and the foot text are texts, the entries and
// the trio act.
u32 own_role(u32 i) noexcept {
  if ((i >= 6 && i <= 11) || i == 20) return 12;
  if ((i >= 12 && i <= 18) || i == 21) return 1;
  return 0;
}

// The six title texts show texts 195, 190, 194, 189, 192 and 193 of GlobalTexts.
constexpr usize kTitleTexts[6] = {195, 190, 194, 189, 192, 193};

}  // namespace

ItemRect* RootWindow::item_rect(ItemRect* out, InstanceRef self, u32 i) {
  RootWindow& r = self.as<RootWindow>();
  if (kEntryItems.holds(i)) return Embedded01::item_rect(out, entry_of_root(r, i), entry_local(i));
  if (kTrioItems.holds(i)) return ConditionalTrio::dispatch_kind5(out, r.trio_1, i - 42);
  if (kSectionA.holds(i)) return RootSectionA::item_rect(out, r.section_a, i - 58);
  if (kPanel1.holds(i)) return Embedded07::item_rect(out, r.embedded07, i - 141);
  if (kSectionB.holds(i)) return RootSectionB::item_rect(out, r.section_b, i - 289);
  if (kPanel2.holds(i)) return Embedded10::item_rect(out, r.embedded10, i - 382);
  if (kPanel3.holds(i)) return Embedded16::item_rect(out, r.embedded16, i - 512);
  if (kSectionD.holds(i)) return RootSectionD::item_rect(out, r.section_d, i - 944);
  *out = own_rect(r, i);
  return out;
}

u32 RootWindow::item_role(InstanceRef, u32 i) {
  if (kEntryItems.holds(i)) {
    constexpr u32 kEntryRoles[4] = {0, 0, 5, 12};
    return kEntryRoles[entry_local(i)];
  }
  if (kTrioItems.holds(i)) return 0;
  if (kSectionA.holds(i)) return RootSectionA::item_role(i - 58);
  if (kPanel1.holds(i)) return Embedded07::item_role(i - 141);
  if (kSectionB.holds(i)) return RootSectionB::item_role(i - 289);
  if (kPanel2.holds(i)) return Embedded10::item_role(i - 382);
  if (kPanel3.holds(i)) return Embedded16::item_role(i - 512);
  if (kSectionD.holds(i)) return RootSectionD::item_role(i - 944);
  return own_role(i);
}

// The slot protocol: when the owner yields a text it replaces the slot's (the old one released)
// and the answer is true; otherwise the slot is left as it was.
bool RootWindow::item_string_property(InstanceRef self, u32 i, u32 kind, CountedText* out) {
  RootWindow& r = self.as<RootWindow>();
  if (kEntryItems.holds(i)) {
    if (entry_local(i) != 3 || kind != kTextProperty) return false;
    *out = entry_of_root(r, i).text.get();
    return true;
  }
  if (kTrioItems.holds(i)) return ConditionalTrio::string_property_01(r.trio_1, i - 42, kind, out);
  if (kSectionA.holds(i)) return RootSectionA::item_string_property(r.section_a, i - 58, kind, out);
  if (kPanel1.holds(i)) return Embedded07::item_string_property(r.embedded07, i - 141, kind, out);
  if (kSectionB.holds(i)) return RootSectionB::item_string_property(r.section_b, i - 289, kind, out);
  if (kPanel2.holds(i)) return Embedded10::item_string_property(r.embedded10, i - 382, kind, out);
  if (kPanel3.holds(i)) return Embedded16::item_string_property(r.embedded16, i - 512, kind, out);
  if (kSectionD.holds(i)) return RootSectionD::item_string_property(r.section_d, i - 944, kind, out);
  if (i >= 6 && i <= 11) {
    if (kind != kTextProperty) return false;
    GlobalTexts& texts = *kit::globals_of(r.self_ref).global_texts;
    *out = texts.text(kTitleTexts[i - 6]).get();
    return true;
  }
  if (i == 20) {
    if (kind != kTextProperty) return false;
    *out = r.cells10_string_7.text.get();
    return true;
  }
  if (i == 21) return ConditionalTrio::string_property_01(r.trio_1, 0, kind, out);
  return false;
}

void RootWindow::item_action(InstanceRef self, u32 i, const ItemAction* action) {
  RootWindow& r = self.as<RootWindow>();
  if (kSectionA.holds(i)) return RootSectionA::item_action(r.section_a, i - 58, action);
  if (kPanel1.holds(i)) return Embedded07::item_action(r.embedded07, i - 141, action);
  if (kSectionB.holds(i)) return RootSectionB::item_action(r.section_b, i - 289, action);
  if (kPanel2.holds(i)) return Embedded10::item_action(r.embedded10, i - 382, action);
  if (kPanel3.holds(i)) return Embedded16::item_action(r.embedded16, i - 512, action);
  if (i == 21) ConditionalTrio::item_action(r.trio_1, 0, action);
}

u32 RootWindow::item_actions(InstanceRef, u32 i) {
  if (kSectionA.holds(i)) return RootSectionA::item_actions(i - 58);
  if (kPanel1.holds(i)) return Embedded07::item_actions(i - 141);
  if (kSectionB.holds(i)) {
    if (i >= 332 && i <= 335) return 1;  // the four trios' roots: action 0
    return i == 370 ? 0x20 : 0;          // the field's root: action 5
  }
  if (kPanel2.holds(i)) return Embedded10::item_actions(i - 382);
  if (kPanel3.holds(i)) return Embedded16::item_actions(i - 512);
  return i == 21 ? 1 : 0;
}

// Create false: the port the context holds (or none); create true: the window, made when there
// is none (a failure stops). The slot's old port is released.
void RootWindow::window_port(InstanceRef self, bool create, OptionalWindowPort* out) {
  tree::window_port<RootWindow>(self, create, out);
}

}  // namespace ui
