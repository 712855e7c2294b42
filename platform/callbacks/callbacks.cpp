#include "platform/callbacks/callbacks.h"

#include <string>

namespace ui::callbacks {

namespace detail {
void handler_replaced_during_call() {
  panic::with_formatted_message("a callback handler was installed into its field while the field's handler ran");
}
}  // namespace detail

bool invoke_boxed(BoxedObject& field, const void* args, void* result) {
  BoxedObject taken = std::move(field);  // step 1: the field is left empty
  if (!taken) return false;          // step 2
  taken.call(args, result);          // step 3
  if (field) {                       // step 4
    field.reset();
    detail::handler_replaced_during_call();
  }
  field = std::move(taken);  // step 5
  return true;
}

CountedText invoke_with_text(CallbackField<CountedText(CountedText)>& field, CountedText text) {
  if (field.empty()) return text;
  return invoke(field, std::move(text));
}

}  // namespace ui::callbacks
