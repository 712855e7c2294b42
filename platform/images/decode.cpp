/*
 * Picks a decoder for embedded image bytes by their format tag; empty input and tags that match
 * neither decoder end in the empty image.
 */
#include "platform/images/decode.h"

namespace ui::images {
namespace {

// Only `tag` is folded to lower case, so `name` must already be lower case: "PnG" matches "png".
bool tag_is(std::string_view tag, std::string_view name) noexcept {
  if (tag.size() != name.size()) return false;
  for (usize i = 0; i < tag.size(); ++i) {
    char c = tag[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != name[i]) return false;
  }
  return true;
}

}  // namespace

Image load_embedded(const u8* bytes, usize len, std::string_view tag) {
  if (bytes == nullptr || len == 0) return Image();
  if (tag_is(tag, "png")) return decode_png(bytes, len);
  if (tag_is(tag, "svg")) return decode_svg({reinterpret_cast<const char*>(bytes), len});
  return Image();
}

void load_embedded(Image* out, const u8* bytes, usize len, const char* tag, usize tag_len) {
  *out = load_embedded(bytes, len, tag == nullptr ? std::string_view() : std::string_view(tag, tag_len));
}

}  // namespace ui::images
