/*
 * Builds, copies, releases and compares tagged image values. The tag decides which union members
 * are live, so cloning, releasing and comparing each switch on it and must agree on ownership: tag
 * 1 owns a pixel array and perhaps a text, tags 0, 3 and 6 own nothing, and the default case owns
 * one count of an object. The builders start from an empty image and fill in what their tag needs.
 */
#include "platform/images/image.h"

#include <cstring>
#include <limits>

namespace ui {
namespace {

// `format` must be the one the array was allocated with, because it gives the element size handed
// to free_block.
void release_pixels(CountedHeader* pixels, u32 format) {
  if (counted::release_ref(pixels)) counted::free_block(pixels, bytes_per_pixel(format), false);
}

// Relaxed order is enough because the caller already holds a reference. The test is on the old
// value: at 4294967295 the add has just wrapped the count to 0.
void raise_object(ImageObjectHeader* object) noexcept {
  const u32 before = std::atomic_ref<u32>(object->strong).fetch_add(1, std::memory_order_relaxed);
  if (before == std::numeric_limits<u32>::max()) panic::count_overflow();
}

bool same_bytes(std::span<const u8> a, std::span<const u8> b) noexcept {
  if (a.size() != b.size()) return false;
  // The empty test keeps memcmp away from spans that may have a null address.
  return a.data() == b.data() || a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

namespace drop {
void value_payload(ImageObjectHeader* object) noexcept {
  // The old value 1 marks the last reference. Acquire-release order makes writes done under the
  // other references visible before the object is destroyed.
  if (std::atomic_ref<u32>(object->strong).fetch_sub(1, std::memory_order_acq_rel) == 1) {
    object->operations->destroy(object);
  }
}
}  // namespace drop

Image Image::from_pixels(u32 width, u32 height, PixelFormat format, CountedHeader* pixels) noexcept {
  Image image;
  if (pixels == nullptr) return image;
  image.tag_ = 1;
  image.format_ = static_cast<u32>(format);
  // A 2 x 3 image packs to 0x0000000300000002.
  image.plain_ = u64{width} | (u64{height} << 32);
  image.last_.pixels = pixels;
  return image;
}

Image Image::copy_pixels(u32 width, u32 height, PixelFormat format, std::span<const u8> bytes) {
  const u64 count = u64{width} * u64{height};
  const u64 size = bytes_per_pixel(static_cast<u32>(format));
  // The capacity test comes first, so the byte size is computed only for a count that an array may
  // hold. A 2 x 2 image in format 0 needs exactly 12 bytes.
  if (count > counted::max_capacity(size) || bytes.size() != count * size) return Image();
  CountedHeader* pixels = &counted::g_shared_empty;
  if (count != 0) {
    pixels = counted::allocate(count, size);
    std::memcpy(counted::elements<u8>(pixels), bytes.data(), bytes.size());
    pixels->length = count;
  }
  return from_pixels(width, height, format, pixels);
}

void Image::set_source(CountedText name, f32 scale) noexcept {
  if (tag_ != 1) return;  // `name` is released on return
  // The old text's count must go before its pointer is overwritten, or it could no longer be
  // released.
  if (selector_ == 1) CountedText::release_header(second_.text);
  selector_ = 1;
  // leak() passes the text's count to the union, which has no destructor; drop_alt gives it back.
  second_.text = name.leak();
  scale_ = scale;
}

void Image::set_plain_selector(u8 selector, std::span<const u8, 12> bytes) noexcept {
  // Value 1 is refused because a later release would take the plain bytes for a text pointer.
  if (tag_ != 1 || selector == 0 || selector == 1) return;
  if (selector_ == 1) CountedText::release_header(second_.text);
  selector_ = selector;
  std::memcpy(second_.plain, bytes.data(), 8);
  std::memcpy(&scale_, bytes.data() + 8, 4);
}

Image Image::static_pixels(u32 width, u32 height, PixelFormat format, const u8* pixels) noexcept {
  Image image;
  image.tag_ = 3;
  image.format_ = static_cast<u32>(format);
  image.plain_ = u64{width} | (u64{height} << 32);
  image.last_.static_pixels = pixels;
  return image;
}

Image Image::size_only(u32 width, u32 height) noexcept {
  Image image;
  image.tag_ = 6;
  image.plain_ = u64{width} | (u64{height} << 32);
  return image;
}

Image Image::from_object(u8 tag, ImageObjectHeader* object) noexcept {
  Image image;
  if (object == nullptr) return image;
  if (!is_counted_tag(tag)) {
    // The image will not hold the object, so the reference handed in is given up here.
    drop::value_payload(object);
    return image;
  }
  image.tag_ = tag;
  image.second_.object = object;
  return image;
}

Image Image::clone() const noexcept {
  Image copy;
  copy.tag_ = tag_;
  copy.selector_ = selector_;
  copy.second_ = second_;
  copy.scale_ = scale_;
  copy.format_ = format_;
  copy.plain_ = plain_;
  copy.last_ = last_;
  // The fields are already copied, so both images share the same pointers; each count raised here
  // pairs with one release in drop_alt.
  switch (tag_) {
    case 0:
    case 3:
    case 6:
      break;
    case 1:
      if (selector_ == 1) counted::clone(second_.text);
      counted::clone(last_.pixels);
      break;
    default:
      raise_object(second_.object);
      break;
  }
  return copy;
}

void Image::drop_alt(Image& value) noexcept {
  // Clearing the tag first makes a repeated drop a no-op. The other fields stay until after the
  // switch, since the release still reads the selector, the pointers and the format.
  const u8 tag = std::exchange(value.tag_, 0);
  switch (tag) {
    case 0:
    case 3:
    case 6:
      break;
    case 1:
      if (value.selector_ == 1) CountedText::release_header(value.second_.text);
      release_pixels(value.last_.pixels, value.format_);
      break;
    default:
      drop::value_payload(value.second_.object);
      break;
  }
  value.selector_ = 0;
  value.second_.word = 0;
  value.scale_ = 0;
  value.format_ = 0;
  value.plain_ = 0;
  value.last_.pixels = nullptr;
}

std::span<const u8> Image::pixel_bytes() const noexcept {
  // Tag 1 answers what its array holds, whatever the stored size says.
  if (tag_ == 1) {
    const u64 bytes = last_.pixels->length * bytes_per_pixel(format_);
    return {counted::elements<const u8>(last_.pixels), static_cast<usize>(bytes)};
  }
  if (tag_ == 3 && last_.static_pixels != nullptr) {
    // Static pixels have no header with a length, so the stored size must match the data: 2 x 2 in
    // format 1 reads 16 bytes.
    const ImageSize size = stored_size();
    return {last_.static_pixels, static_cast<usize>(u64{size.width} * size.height * bytes_per_pixel(format_))};
  }
  return {};
}

CountedText Image::source_name() const noexcept {
  if (tag_ != 1 || selector_ != 1) return CountedText();
  // This raise gives the returned text its own count; the image keeps the one it has.
  counted::clone(second_.text);
  return CountedText::adopt(second_.text);
}

namespace images {

bool equal(const Image& a, const Image& b) noexcept {
  if (a.tag() != b.tag()) return false;
  switch (a.tag()) {
    case 0:
      return true;
    case 6:
      return a.stored_size() == b.stored_size();
    case 1:
      if (a.selector() != b.selector()) return false;
      if (a.selector() == 1) {
        // A NaN scale makes an image unequal even to its own clone.
        if (!(a.scale_ == b.scale_)) return false;
        if (!same_bytes({counted::elements<const u8>(a.second_.text), static_cast<usize>(a.second_.text->length)},
                        {counted::elements<const u8>(b.second_.text), static_cast<usize>(b.second_.text->length)})) {
          return false;
        }
      } else if (a.selector() != 0) {
        if (a.second_.word != b.second_.word) return false;
        // The last four plain bytes are compared as bits, since as floats two equal patterns could
        // differ.
        if (std::memcmp(&a.scale_, &b.scale_, sizeof(a.scale_)) != 0) return false;
      }
      // What remains is shared with tag 3: format and size are checked before the costlier pass
      // over the pixels.
      [[fallthrough]];
    case 3:
      if (a.format_ != b.format_ || a.plain_ != b.plain_) return false;
      return same_bytes(a.pixel_bytes(), b.pixel_bytes());
    default: {
      const ImageObjectHeader* x = a.object();
      const ImageObjectHeader* y = b.object();
      if (x == y) return true;
      // The tables must match before the call, because `equal` expects two objects of its own
      // kind.
      return x->operations == y->operations && x->operations->equal(x, y);
    }
  }
}

ImageSize natural_size(const Image& image) noexcept {
  switch (image.tag()) {
    case 0:
      return {};
    case 1:
    case 3:
    case 6:
      return image.stored_size();
    default:
      return image.object()->operations->natural_size(image.object());
  }
}

}  // namespace images
}  // namespace ui
