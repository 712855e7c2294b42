#include "text_and_globals/outlined/outlined_binding.h"

#include "platform/images/image.h"
#include "platform/text/strings.h"

namespace ui {

bool outlined::text_not_empty(const CountedText& text) {
  const CountedText copy = text;                    // the read copy and one further copy
  const CountedText empty = strings::from_slice(std::string_view{});
  return !CountedText::same_bytes(copy, empty);
}

bool OutlinedBinding::image_pick_01(const InstanceWeak* owner) {
  InstanceHandle strong = owner->upgrade_or_stop("the owner of an outlined binding is gone");
  // FIXME: the image asked about is built here, so the answer never changes (an empty image has
  // no size) and the element it decides never appears; it stays so until the record has an
  // image property for it to read.
  {
    const Image first;
    const Image second;
    if (images::natural_size(second).width == 0) return false;
  }
  const Image first;
  const Image second;
  return images::natural_size(second).height != 0;
}

}  // namespace ui
