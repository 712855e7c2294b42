// Image decoding: images::load_embedded turns encoded bytes built into the program into an Image.
//
//   Image icon = images::load_embedded(data, size, "svg");  // tag 2: a counted vector object
//   images::natural_size(icon);                               // from the root element's attributes
//   Image photo = images::load_embedded(data, size, "png");  // tag 1: RGBA pixels, count 1
//   images::load_embedded(data, size - 1, "png").is_none();  // truncated: the empty image
//
// Format tags are three characters, compared without regard to case: "png" (decoded into
// 4-byte RGBA pixels, not premultiplied) and "svg" (kept as a document; its natural size comes
// from the root <svg> element's width and height, or from its viewBox for what they leave out).
// Corrupt, truncated or unrecognised data, an unknown tag, and a PNG larger than kMaxPngSide on a
// side or kMaxPngPixels in all decode to the empty image (tag 0, size 0 x 0); nothing stops.
// The decoder's own working memory goes through memory::alloc like everything else.
#pragma once

#include <optional>
#include <string_view>

#include "platform/images/image.h"

namespace ui::images {

inline constexpr u32 kMaxPngSide = 16384;
inline constexpr u64 kMaxPngPixels = u64{1} << 26;  // 256 MiB of RGBA pixels

Image load_embedded(const u8* bytes, usize len, std::string_view tag);
// The form with an out slot and an explicit tag length; the slot's old image is released.
void load_embedded(Image* out, const u8* bytes, usize len, const char* tag, usize tag_len);

// The PNG decoder alone: tag 1 RGBA pixels, or the empty image.
Image decode_png(const u8* bytes, usize len);
// The SVG reader alone: tag 2 vector image, or the empty image when `text` is not an SVG
// document (no root <svg> element, or a document cut short).
Image decode_svg(std::string_view text);

namespace svg {
// The natural size that a document's root element gives: width and height attributes (units
// px, pt, pc, in, cm, mm, Q, em = 16px, ex = 8px; percentages count as absent), the viewBox
// for whatever they leave out (keeping its aspect ratio when one of the two is given), (0, 0)
// when neither says anything. No value when the text is not an SVG document.
std::optional<ImageSize> natural_size(std::string_view text);
// The source document of a vector image (tag 2), or an empty view.
std::string_view document(const Image& image) noexcept;
}  // namespace svg

}  // namespace ui::images
