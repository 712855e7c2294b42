// Placeholder embedded images: the encoded images built into the program, by name.
//
//   const images::EmbeddedImage& icon = images::placeholders::scroll_arrow_up;
//   icon.size == 1135;                              // the exact byte count users rely on
//   Image image = images::load_embedded(icon);      // decodes with its own format tag
//   images::natural_size(image) == icon.natural;    // {8, 6}
//   images::placeholders::find("clear_icon");       // the same records, looked up by name
//
// The table is placeholder_images.def; the bytes are made at build time by
// cmake/placeholder_images.cmake and live in static memory (never copied or freed).
#pragma once

#include <span>
#include <string_view>

#include "platform/images/decode.h"

namespace ui::images {

struct EmbeddedImage {
  std::string_view name;
  const u8* bytes;       // static
  usize size;            // byte count of the encoded data
  std::string_view tag;  // three-character format tag
  ImageSize natural;     // natural size of the picture the bytes encode
};

// Decodes an embedded image with its own bytes, length and tag.
inline Image load_embedded(const EmbeddedImage& image) { return load_embedded(image.bytes, image.size, image.tag); }

namespace placeholders {

#define UI_PLACEHOLDER_IMAGE(name, block, bytes, format, width, height) \
  extern const EmbeddedImage name;                                     \
  inline constexpr usize name##_bytes = bytes;
#include "platform/images/placeholder_images.def"
#undef UI_PLACEHOLDER_IMAGE

// Every record of the table, in table order.
std::span<const EmbeddedImage* const> all() noexcept;
// The record of that name, or null.
const EmbeddedImage* find(std::string_view name) noexcept;

}  // namespace placeholders
}  // namespace ui::images
