#include "platform/callbacks/callbacks.h"

#include <string>
#include <utility>

namespace ui::callbacks {

namespace detail {
namespace {
thread_local InstanceHandle* t_keep_slot = nullptr;

// Offers `slot` to the handler called next; the slot offered before comes back afterwards, also
// when the call stops.
class KeepSlotScope {
 public:
  explicit KeepSlotScope(InstanceHandle* slot) noexcept : outer_(std::exchange(t_keep_slot, slot)) {}
  ~KeepSlotScope() { t_keep_slot = outer_; }
  KeepSlotScope(const KeepSlotScope&) = delete;
  KeepSlotScope& operator=(const KeepSlotScope&) = delete;

 private:
  InstanceHandle* outer_;
};
}  // namespace

InstanceHandle* take_keep_slot() noexcept { return std::exchange(t_keep_slot, nullptr); }

void handler_replaced_during_call() {
  panic::with_formatted_message("a callback handler was installed into its field while the field's handler ran");
}
}  // namespace detail

bool invoke_boxed(BoxedObject& field, const void* args, void* result) {
  BoxedObject taken = std::move(field);  // step 1: the field is left empty
  if (!taken) return false;          // step 2
  // The handler's component, when it has one, kept past the put-back: the field may lie in its
  // record, and the handler may have dropped every other count of it. Released last, after the
  // field holds the handler again (or, on a stop, after the field was left empty).
  InstanceHandle keep;
  {
    const detail::KeepSlotScope offered(&keep);
    taken.call(args, result);        // step 3
  }
  if (field) {                       // step 4
    field.reset();
    detail::handler_replaced_during_call();
  }
  field = std::move(taken);  // step 5
  keep.reset();              // a stop of the record's drop reaches the caller
  return true;
}

CountedText invoke_with_text(CallbackField<CountedText(CountedText)>& field, CountedText text) {
  if (field.empty()) return text;
  return invoke(field, std::move(text));
}

}  // namespace ui::callbacks
