/*
 * Routes a request about one of a record's dynamic nodes to the filler whose index range holds it,
 * rebasing the index to that range.
 */
#include "ui/kit/part.h"

namespace ui::kit {

const tree::DynamicFiller& filler_for(std::span<const tree::DynamicFiller> fillers, u32 index) {
  // Testing the lower bound first keeps the unsigned subtraction from wrapping; first 2, count 3
  // takes 2 to 4, and a count of 0 matches nothing.
  for (const tree::DynamicFiller& f : fillers)
    if (index >= f.first && index - f.first < f.count) return f;
  tree::unknown_dynamic_index(index);
}

WalkResult dispatch_walk(std::span<const tree::DynamicFiller> fillers, void* record, u32 index, u8 order,
                                TreeVisitor visitor) {
  const tree::DynamicFiller& f = filler_for(fillers, index);
  return f.walk(record, index - f.first, order, visitor);
}
DynamicSpan dispatch_span(std::span<const tree::DynamicFiller> fillers, void* record, u32 index) {
  const tree::DynamicFiller& f = filler_for(fillers, index);
  return f.span(record, index - f.first);
}
void dispatch_instance(std::span<const tree::DynamicFiller> fillers, void* record, u32 index, u64 row,
                              InstanceWeak* out) {
  const tree::DynamicFiller& f = filler_for(fillers, index);
  // Only the node index is rebased; `row` passes through unchanged.
  f.instance(record, index - f.first, row, out);
}

}  // namespace ui::kit
