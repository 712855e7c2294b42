// IfPart27, IfPart32 and IfPart33: panel two's three conditional text lines, whose conditions are
// constantly false. They are the conditional-text shape of IfText (one text item: the empty text
// in size 14 and weight 700, by the colour-set flag, the panel's width less 20; y and height
// through the panel's layout cache of the box that holds the element), over the sites that
// embedded10.h specialises: the boxes of layouts 2, 5 and 9.
//
// The closures named per member map onto the shape's three: closure_01 the colour, closure_02 the
// height (over the member's cache), IfPart27::closure_03 the width (all three register that one).
#pragma once

#include "ui/components/small_parts/if_text.h"

namespace ui {

struct IfPart27Tag;
struct IfPart32Tag;
struct IfPart33Tag;
using IfPart27 = IfText<IfPart27Tag>;
using IfPart32 = IfText<IfPart32Tag>;
using IfPart33 = IfText<IfPart33Tag>;

}  // namespace ui
