/*
 * Keeps a global record's weak hold on its window's context: the count taken by set_once keeps the
 * allocation readable for upgrade, even at strong 0, until reset gives it back.
 */
#include "text_and_globals/globals/back_reference.h"

#include "text_and_globals/globals/global_context.h"

namespace ui {

void ContextBackRef::set_once(ContextCore* context) noexcept {
  const u64 raised = static_cast<u64>(context->weak) + 1;
  // The sum is 0 only when the stored count was -1, all ones as u64.
  if (raised == 0) panic::count_overflow();
  context->weak = static_cast<i64>(raised);
  if (is_set()) {
    --context->weak;  // a reference is kept already: the increment is taken back
    return;
  }
  core_ = context;
}

ContextRef ContextBackRef::upgrade() const noexcept {
  if (!is_set() || core_->strong == 0) return {};
  const u64 raised = static_cast<u64>(core_->strong) + 1;
  if (raised == 0) panic::count_overflow();
  core_->strong = static_cast<i64>(raised);
  return ContextRef::adopt(core_);
}

ContextRef ContextBackRef::upgrade_or_stop() const {
  ContextRef strong = upgrade();
  if (!strong) panic::unwrap_none("the global context of a global record is gone");
  return strong;
}

void ContextBackRef::reset() noexcept {
  // Emptied before the release, so a second reset, such as the destructor's, gives no count back
  // twice.
  ContextCore* core = std::exchange(core_, kEmpty);
  if (core != kEmpty && core != nullptr) GlobalContext::release_weak(core);
}

}  // namespace ui
