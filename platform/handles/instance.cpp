#include "platform/handles/instance.h"

#include "platform/handles/component_ops.h"

namespace ui::handles {

RecordLayout drop_data(const ComponentOps* operations, void* data) {
  return operations->destroy_record(InstanceRef{operations, data});
}

void free_allocation(const ComponentOps* operations, InstanceHeader* header, u64 size, u64 alignment) {
  operations->free_record(operations, header, size, alignment);
}

RecordLayout allocation_layout(RecordLayout record) {
  if (memory::check_layout(record.size, record.alignment).alignment == 0) panic::unwrap_failed("invalid record layout");
  const u64 a = record.alignment > 8 ? record.alignment : 8;
  const u64 h = (sizeof(InstanceHeader) + record.alignment - 1) / record.alignment * record.alignment;
  // The record area keeps the allocation's size and alignment (two words) once the record is
  // dropped while weak references remain, so it is never smaller than those two words.
  const u64 area = record.size > kKeptLayoutBytes ? record.size : kKeptLayoutBytes;
  const u64 limit = (u64{1} << 63) - a;
  if (h + area > limit) panic::unwrap_failed("record layout overflows");
  const u64 s = (h + area + a - 1) / a * a;
  return {s, a};
}

void release_strong(InstanceHeader* header) {
  if (atomic_sub(header->strong, 1) == 0) release_last_strong(header);
}

void release_last_strong(InstanceHeader* header) {
  const ComponentOps* operations = header->operations;
  void* data = data_of(header);
  RecordLayout record;
  try {
    record = drop_data(operations, data);
  } catch (...) {
    // The fields were released on the way out and the record area holds the allocation
    // layout; give back the strong side's weak share so the allocation is not lost.
    release_weak(header);
    throw;
  }
  const RecordLayout allocation = allocation_layout(record);
  if (std::atomic_ref<u32>(header->weak).load() >= 2) {
    auto* words = static_cast<u64*>(data);
    words[0] = allocation.size;
    words[1] = allocation.alignment;
  }
  if (atomic_sub(header->weak, 1) == 0) free_allocation(operations, header, allocation.size, allocation.alignment);
}

void release_weak(InstanceHeader* header) noexcept {
  if (atomic_sub(header->weak, 1) != 0) return;
  const auto* words = static_cast<const u64*>(data_of(header));
  free_allocation(header->operations, header, words[0], words[1]);
}

}  // namespace ui::handles
