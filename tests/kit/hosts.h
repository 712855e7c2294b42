// Hosts of the kit's first members, shared by the tests and the benchmarks: TrioHost, a
// component whose root element is a ConditionalTrio (the shape of the conditional types rooted in
// one), and PartHost<Part>, a component that holds one embedded part.
#pragma once

#include "ui/components/if_pair1.h"
#include "ui/components/trio_icon.h"
#include "ui/components/trio_label.h"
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

  static constexpr std::array<TreeNode, 8> tree{
      TreeNode::item(7, 1, 0), TreeNode::item(0, 8, 1), TreeNode::item(0, 8, 2), TreeNode::item(0, 8, 3),
      TreeNode::dynamic(2),    TreeNode::item(0, 8, 4), TreeNode::dynamic(0),    TreeNode::dynamic(1)};
  static constexpr std::array<ItemTableEntry, 5> item_entries() {
    return {{{&kEmptyItemKind, offsetof(TrioHost, trio) + offsetof(ConditionalTrio, root_item)},
             {&kRectangleKind, offsetof(TrioHost, trio) + offsetof(ConditionalTrio, fill_item)},
             {&kRectangleKind, offsetof(TrioHost, trio) + offsetof(ConditionalTrio, outline_item)},
             {&kTouchAreaKind, offsetof(TrioHost, trio) + offsetof(ConditionalTrio, press_item)},
             {&kKeyScopeKind, offsetof(TrioHost, trio) + offsetof(ConditionalTrio, key_item)}}};
  }
  static constexpr tree::DynamicFiller dynamic_fillers[] = {kit::part_filler<&TrioHost::trio>(0, 3)};

  TrioHost() = default;
  TrioHost(TrioHost&&) = default;
  ~TrioHost() { kit::release(trio, self_ref); }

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
      kit::init_embedded(h, r.trio, r.self_ref, 0, 1);
      kit::set(r.trio.height, 30.0f);
      kit::set(r.trio.width, 160.0f);
    });
  }
};

// --- A host of one embedded part -------------------------------------------------------------

// The part at tree index 0 with its children from node 1; `Init` is the part's init. Only the
// root node is in the host's tree: these hosts serve the part's bindings and queries, not a walk.
template <class Part>
struct PartHost {
  Part part;
  SelfRefBlock self_ref;

  static constexpr std::array<TreeNode, 1> tree{TreeNode::item(0, 1, 0)};
  static constexpr std::array<ItemTableEntry, 1> item_entries() { return {{{&kEmptyItemKind, 0}}}; }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  PartHost() = default;
  PartHost(PartHost&&) = default;
  ~PartHost() { kit::release(part, self_ref); }

  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(PartHost{}, &tree::ops_of<PartHost>, context, [](InstanceHandle& h) {
      PartHost& r = h.as<PartHost>();
      if constexpr (requires { Part::init(InstanceHandle{}, ContextRef{}); }) {
        Part::init(kit::part_handle(h, &r.part), tree::context_of(r.self_ref));
      } else {
        kit::init_embedded(h, r.part, r.self_ref, 0, 1);
      }
    });
  }
};

}  // namespace ui::kit_test
