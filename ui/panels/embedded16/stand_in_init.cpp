// Stand-ins of panel three's init and of its parts' inits until their registrations land: each
// sets its self reference, context and indices and initialises the parts it embeds with their
// indices, so that the root's start-up (two cursors and four fields of Embedded13, four fields of Embedded14, the cursor of Embedded15) and walk reach them. No
// condition is bound (all false). The panel's own items answer the queries with nothing (a zero
// rectangle, role 0, no text, no actions) until the panel's queries land.
#include "ui/panels/embedded16/embedded16.h"

namespace ui {
namespace {

// A part of the panel that keeps its indices itself, where the panel's tree puts it.
template <auto Part>
void init_own(const InstanceHandle& panel_handle, Embedded16& panel) {
  using T = tree::MemberType<Part>;
  static_assert(tree::owner_node(tree::part_root<Part>(), Embedded16::kTreeIndex, Embedded16::kFirstChild) ==
                    T::kTreeIndex &&
                tree::owner_node(tree::part_first_child<Part>(), Embedded16::kTreeIndex, Embedded16::kFirstChild) ==
                    T::kFirstChild);
  T::init(kit::part_handle(panel_handle, &(panel.*Part)), tree::context_of(panel.self_ref));
}

}  // namespace

void Embedded14::init(InstanceHandle part, ContextRef context) {
  kit::init_part<Embedded14>(std::move(part), std::move(context), kTreeIndex, kFirstChild,
                             [](const kit::Install& in, Embedded14& p) {
                               using P = Embedded14;
                               const InstanceHandle self = in.self();
                               kit::init_embedded<&P::row_entry_1>(self, p);
                               kit::init_embedded<&P::row_entry_2>(self, p);
                               kit::init_embedded<&P::row_entry_3>(self, p);
                               kit::init_embedded<&P::row_entry_4>(self, p);
                             });
}

void Embedded15::init(InstanceHandle part, ContextRef context) {
  kit::init_part<Embedded15>(std::move(part), std::move(context), kTreeIndex, kFirstChild,
                             [](const kit::Install& in, Embedded15& p) {
                               using P = Embedded15;
                               kit::init_embedded<&P::row_cursor>(in.self(), p);
                             });
}

void Embedded16::init(InstanceHandle panel, ContextRef context) {
  kit::init_part<Embedded16>(std::move(panel), std::move(context), kTreeIndex, kFirstChild,
                             [](const kit::Install& in, Embedded16& p) {
                               using P = Embedded16;
                               const InstanceHandle self = in.self();
                               kit::init_embedded<&P::embedded11_1>(self, p);
                               kit::init_embedded<&P::embedded11_2>(self, p);
                               kit::init_embedded<&P::embedded11_3>(self, p);
                               kit::init_embedded<&P::embedded11_4>(self, p);
                               init_own<&P::embedded12>(self, p);
                               init_own<&P::embedded13>(self, p);
                               init_own<&P::embedded14>(self, p);
                               init_own<&P::embedded15>(self, p);
                             });
}

ItemRect* Embedded16::item_rect(ItemRect* out, Embedded16&, u32) { return tree::rect_zero(out); }
u32 Embedded16::item_role(u32) { return 0; }
bool Embedded16::item_string_property(Embedded16&, u32, u32, CountedText*) { return false; }
void Embedded16::item_action(Embedded16&, u32, const ItemAction*) {}
u32 Embedded16::item_actions(u32) { return 0; }

}  // namespace ui
