// Stand-in of panel two's init until the panel's registrations land: the self reference,
// context and indices, and the inits of the embedded parts with their indices, so that the
// root's start-up (the cursors' connection) and walk reach them. The seven conditions are left
// unbound (false). Its own items answer the queries with nothing (a zero rectangle, role 0,
// no text, no actions) until the panel's queries land.
#include "ui/panels/embedded10/embedded10.h"

namespace ui {

void Embedded10::init(InstanceHandle panel, ContextRef context) {
  kit::init_part<Embedded10>(std::move(panel), std::move(context), kTreeIndex, kFirstChild,
                             [](const kit::Install& in, Embedded10& p) {
                               using P = Embedded10;
                               const InstanceHandle self = in.self();
                               kit::init_embedded<&P::embedded03>(self, p);
                               kit::init_embedded<&P::trio_1>(self, p);
                               kit::init_embedded<&P::trio_2>(self, p);
                               kit::init_embedded<&P::trio_3>(self, p);
                               kit::init_embedded<&P::trio_4>(self, p);
                               kit::init_embedded<&P::trio_5>(self, p);
                               kit::init_embedded<&P::trio_6>(self, p);
                               kit::init_embedded<&P::cursor_1>(self, p);
                               kit::init_embedded<&P::cursor_2>(self, p);
                             });
}

ItemRect* Embedded10::item_rect(ItemRect* out, Embedded10&, u32) { return tree::rect_zero(out); }
u32 Embedded10::item_role(u32) { return 0; }
bool Embedded10::item_string_property(Embedded10&, u32, u32, CountedText*) { return false; }
void Embedded10::item_action(Embedded10&, u32, const ItemAction*) {}
u32 Embedded10::item_actions(u32) { return 0; }

}  // namespace ui
