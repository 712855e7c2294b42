// A record whose field list leaves out one of its fields does not compile where it is released.
#include "ui/kit/kit.h"

namespace ui::compile_fail {

struct Row {
  Cells4ArraysRecord frame;
  PropertyCell<f32> width;
  PropertyCell<CountedText> label;
  ParentedSelfRefBlock self_ref;

#ifdef UI_FAULT
  using fields = kit::Fields<&Row::frame, &Row::label, &Row::self_ref>;  // width forgotten
#else
  using fields = kit::Fields<&Row::frame, &Row::width, &Row::label, &Row::self_ref>;
#endif
  ~Row() { kit::release_fields(*this); }
};

void release_row(Row& r) { r.~Row(); }

}  // namespace ui::compile_fail
