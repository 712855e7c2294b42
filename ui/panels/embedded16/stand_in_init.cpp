// Stand-ins of the inits of panel three's parts until their registrations land: each sets its
// self reference, context and indices and initialises the parts it embeds with their indices, so
// that the root's start-up (two cursors and four fields of Embedded13, four fields of Embedded14,
// the cursor of Embedded15) and walk reach them. No condition is bound (all false).
#include "ui/panels/embedded16/embedded16.h"

namespace ui {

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

}  // namespace ui
