/*
 * Destroys the model in place, then frees its box once the weak count reaches zero, sizing the
 * block from the operation table.
 */
#include "platform/models/row_source.h"

namespace ui::drop {

void rc_release_slow(RowSourceBox* box, const RowSourceOps* operations) noexcept {
  const u64 offset = models::object_offset(operations->alignment);
  operations->drop_object(reinterpret_cast<char*>(box) + offset);
  if (--box->weak == 0) {
    memory::free_record(box, offset + operations->size, models::box_alignment(operations->alignment));
  }
}

}  // namespace ui::drop
