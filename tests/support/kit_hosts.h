// Hosts of the kit's members, shared by the kit, parts and components tests and the benchmarks:
// TrioHost, a component whose root element is a ConditionalTrio (the shape of the conditional
// types rooted in one), PartHost<Part>, a component whose root element is one embedded part, and
// PopupOwner, a component that keeps the id of the popup it shows.
#pragma once

#include <type_traits>

#include "ui/parts/if_pair1.h"
#include "ui/parts/trio_icon.h"
#include "ui/parts/trio_label.h"
#include "ui/parts/conditional_trio.h"
#include "ui/parts/embedded01.h"
#include "ui/parts/embedded02.h"
#include "ui/parts/embedded05.h"

namespace ui::kit_test {

// --- A host whose root element is a ConditionalTrio ----------------------------------------------

// The owner shape of the conditional types rooted in a trio: node 0 the trio's root, nodes 1-7
// its children; dynamic indices 0-2 are the trio's.
struct TrioHost {
  ConditionalTrio trio;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&TrioHost::trio, &TrioHost::self_ref>;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&TrioHost::trio>>;
  static constexpr auto item_tree() { return kit::part<&TrioHost::trio>(); }

  TrioHost() = default;
  TrioHost(TrioHost&&) = default;
  ~TrioHost() { kit::release_fields(*this); }

  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef self, u32 orientation) {
    TrioHost& h = self.as<TrioHost>();
    *out = kit::from_cells(h.trio.layout_h, h.trio.layout_v, orientation);
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item) {
    return ConditionalTrio::dispatch_kind5(out, self.as<TrioHost>().trio, item);
  }

  // A host instance on `context`, its trio initialised, with the owner's usual settings.
  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(TrioHost{}, &tree::ops_of<TrioHost>, context, [](InstanceHandle& h) {
      TrioHost& r = h.as<TrioHost>();
      kit::init_embedded<&TrioHost::trio>(h, r);
      kit::set(r.trio.height, 30.0f);
      kit::set(r.trio.width, 160.0f);
    });
  }
};

// --- A host of one embedded part -------------------------------------------------------------

// What a host of a part without dynamic nodes lists as its own: nothing.
struct NoDynamicNodes {};

// The part as the host's root element: its root at node 0, its children from node 1, its items
// the host's items, its dynamic indices (if it has any) the host's.
template <class Part>
struct PartHost {
  Part part;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&PartHost::part, &PartHost::self_ref>;
  using dynamic_nodes = std::conditional_t<(kit::dynamic_count<Part> > 0),
                                           kit::DynamicNodes<kit::part_range<&PartHost::part>>, NoDynamicNodes>;
  static constexpr auto item_tree() { return kit::part<&PartHost::part>(); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  PartHost() = default;
  PartHost(PartHost&&) = default;
  ~PartHost() { kit::release_fields(*this); }

  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(PartHost{}, &tree::ops_of<PartHost>, context, [](InstanceHandle& h) {
      kit::init_embedded<&PartHost::part>(h, h.as<PartHost>());
    });
  }
};

// --- The owner of a popup ---------------------------------------------------------------------

// A component that keeps the id of the popup it shows, with a size of 400 x 300 for the popup to
// be placed against.
struct PopupOwner {
  EmptyItemRecord root;
  PropertyCell<f32> width;
  PropertyCell<f32> height;
  PopupId popup_id = 0;
  SelfRefBlock self_ref;

  using fields = kit::Fields<&PopupOwner::root, &PopupOwner::width, &PopupOwner::height, &PopupOwner::popup_id,
                             &PopupOwner::self_ref>;
  static constexpr auto item_tree() { return kit::item<&PopupOwner::root>(kEmptyItemKind); }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  PopupOwner() = default;
  PopupOwner(PopupOwner&&) = default;
  ~PopupOwner() { kit::release_fields(*this); }

  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(PopupOwner{}, &tree::ops_of<PopupOwner>, context, [](InstanceHandle& h) {
      kit::set(h.as<PopupOwner>().width, 400.0f);
      kit::set(h.as<PopupOwner>().height, 300.0f);
    });
  }
};

}  // namespace ui::kit_test
