// Stand-in of panel one's init until the panel's registrations land: the self reference,
// context and indices, and the inits of the embedded parts with their indices, so that the
// root's start-up (the cursors' connection) and walk reach them. The three conditions are left
// unbound (false). Its own items answer the queries with nothing (a zero rectangle, role 0,
// no text, no actions) until the panel's queries land.
#include "ui/panels/embedded07/embedded07.h"

namespace ui {

void Embedded07::init(InstanceHandle panel, ContextRef context) {
  kit::init_part<Embedded07>(std::move(panel), std::move(context), kTreeIndex, kFirstChild,
                             [](const kit::Install& in, Embedded07& p) {
                               using P = Embedded07;
                               const InstanceHandle self = in.self();
                               kit::init_embedded<&P::part_p1_93>(self, p);
                               kit::init_embedded<&P::part_p1_94>(self, p);
                               kit::init_embedded<&P::part_p1_95>(self, p);
                               kit::init_embedded<&P::part_p1_96>(self, p);
                               kit::init_embedded<&P::part_p1_97>(self, p);
                               kit::init_embedded<&P::part_p1_98>(self, p);
                               kit::init_embedded<&P::part_p1_99>(self, p);
                               kit::init_embedded<&P::part_p1_100>(self, p);
                               kit::init_embedded<&P::part_p1_101>(self, p);
                               kit::init_embedded<&P::part_p1_102>(self, p);
                               kit::init_embedded<&P::part_p1_103>(self, p);
                               kit::init_embedded<&P::part_p1_104>(self, p);
                             });
}

ItemRect* Embedded07::item_rect(ItemRect* out, Embedded07&, u32) { return tree::rect_zero(out); }
u32 Embedded07::item_role(u32) { return 0; }
bool Embedded07::item_string_property(Embedded07&, u32, u32, CountedText*) { return false; }
void Embedded07::item_action(Embedded07&, u32, const ItemAction*) {}
u32 Embedded07::item_actions(u32) { return 0; }

}  // namespace ui
