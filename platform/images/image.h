// Image: the value that image cells, row records and two-way image links hold. A tag byte comes
// first and decides what follows:
//
//   tag 0      no image. The default; holds nothing and allocates nothing.
//   tag 1      pixels: a selector byte and its part (see Selector), a 32-bit pixel format, 64
//              plain bits (natural width in the low half, height in the high half) and a counted
//              array of pixels, row by row, 3 bytes each for format 0 and 4 bytes otherwise.
//   tag 3      static pixels: as tag 1 without the selector, over pixels built into the program
//              (never counted or freed); a plain payload, copied as it is.
//   tag 6      size only: a natural size and no content; a plain payload.
//   tags 2, 4, 5 and every tag above 6
//              counted image object: the second word addresses an object whose header carries
//              its operation table and a 32-bit strong count at the place an instance header has
//              it. Tag 2 is a vector image (an SVG document with its natural size); no operation
//              of this layer makes tags 4, 5 or above 6, but they are released and compared
//              through the object's own table all the same.
//
//   Image a = images::load_embedded(bytes, len, "png");  // tag 1, pixel array count 1
//   Image b = a;                                         // clone: pixel array count 2
//   Image c = std::move(a);                              // count 2; `a` is tag 0 again
//   b == c;                                              // images::equal: same tag, same content
//   b = Image();                                         // release: count 1
//   // c leaves scope: count 0, pixels freed (capacity x 4 + 24 bytes, alignment 8)
//
// Copy is the clone (counts raised), move leaves the empty image behind, destruction and
// drop_alt are the release. All counts change atomically; everything else is plain memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <utility>

#include "platform/core/stop.h"
#include "platform/text/counted.h"

namespace ui {

struct ImageSize {
  u32 width = 0;
  u32 height = 0;
  friend constexpr bool operator==(const ImageSize&, const ImageSize&) = default;
};

enum class ImageTag : u8 {
  none = 0,
  pixels = 1,
  vector = 2,  // counted object
  static_pixels = 3,
  size_only = 6,
};

// Pixel formats of tags 1 and 3. Format 0 has 3-byte pixels, every other format 4-byte ones.
enum class PixelFormat : u32 {
  rgb8 = 0,   // red, green, blue
  rgba8 = 1,  // red, green, blue, alpha (not premultiplied); what the decoder produces
};

inline constexpr u64 bytes_per_pixel(u32 format) noexcept { return format == 0 ? 3 : 4; }

// What the selector of a tag-1 image says follows it.
enum class Selector : u8 {
  none = 0,    // nothing
  source = 1,  // a counted text naming where the pixels came from, and the scale they were made at
  // any other value: 12 plain bytes
};

struct ImageObjectHeader;

// Operations of one kind of counted image object; one constexpr instance per kind.
struct ImageObjectOps {
  // Destroys the object and frees its allocation (its strong count has reached zero).
  void (*destroy)(ImageObjectHeader* object) noexcept;
  ImageSize (*natural_size)(const ImageObjectHeader* object) noexcept;
  // Content equality of two objects of this kind (both have this table).
  bool (*equal)(const ImageObjectHeader* a, const ImageObjectHeader* b) noexcept;
};
static_assert(sizeof(ImageObjectOps) == 3 * sizeof(void*));

struct ImageObjectHeader {
  const ImageObjectOps* operations;
  u32 strong;    // at the offset of an instance header's strong count
  u32 reserved;  // 0; keeps the object's payload 8-aligned
};
static_assert(sizeof(ImageObjectHeader) == 16 && offsetof(ImageObjectHeader, strong) == 8);

namespace drop {
// The release of one reference to a counted image object: at zero its table destroys it.
void value_payload(ImageObjectHeader* object) noexcept;
}  // namespace drop

class Image;
namespace images {
bool equal(const Image& a, const Image& b) noexcept;
}  // namespace images

class Image {
 public:
  Image() noexcept = default;
  Image(const Image& other) noexcept : Image(other.clone()) {}
  Image(Image&& other) noexcept : Image() { swap(other); }
  Image& operator=(const Image& other) noexcept {
    Image copy(other);
    swap(copy);
    return *this;
  }
  Image& operator=(Image&& other) noexcept {
    Image taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~Image() { drop_alt(*this); }

  // Tag 1 over a pixel array of `width` x `height` pixels that the image takes over (its count
  // already raised for it). The array's length should be width x height; the pixel bytes are
  // always read within the array's own length. A null array gives the empty image.
  static Image from_pixels(u32 width, u32 height, PixelFormat format, CountedHeader* pixels) noexcept;
  // Tag 1 over a new pixel array holding a copy of `bytes` (width x height x pixel size bytes;
  // a different length gives the empty image).
  static Image copy_pixels(u32 width, u32 height, PixelFormat format, std::span<const u8> bytes);
  // Sets the selector of a tag-1 image to `source` with the text and scale; the text is taken
  // over. Any other tag ignores it (and releases the text).
  void set_source(CountedText name, f32 scale) noexcept;
  // Sets the selector of a tag-1 image to a plain selector value (not 0 or 1) with 12 bytes.
  void set_plain_selector(u8 selector, std::span<const u8, 12> bytes) noexcept;
  // Tag 3 over static pixels (never counted or freed; they must outlive every copy).
  static Image static_pixels(u32 width, u32 height, PixelFormat format, const u8* pixels) noexcept;
  // Tag 6.
  static Image size_only(u32 width, u32 height) noexcept;
  // A counted-object image with the given tag over an object whose count is already raised for
  // it. A plain tag (0, 1, 3, 6) or a null object gives the empty image, releasing the object.
  static Image from_object(u8 tag, ImageObjectHeader* object) noexcept;

  static constexpr bool is_counted_tag(u8 tag) noexcept { return !(tag == 0 || tag == 1 || tag == 3 || tag == 6); }

  // The clone that a getter hands out: counts of the selector text (selector 1), the pixel array
  // (tag 1) or the object (counted tags) raised, the rest copied.
  Image clone() const noexcept;
  // The release in place: tag 1 releases the selector text (selector 1), then the pixels; counted
  // tags hand the object to drop::value_payload; plain tags release nothing. Leaves tag 0.
  static void drop_alt(Image& value) noexcept;
  static void drop(Image& value) noexcept { drop_alt(value); }

  u8 tag() const noexcept { return tag_; }
  bool is_none() const noexcept { return tag_ == 0; }
  u8 selector() const noexcept { return selector_; }                            // tag 1
  PixelFormat format() const noexcept { return static_cast<PixelFormat>(format_); }  // tags 1, 3
  // The width and height that tags 1, 3 and 6 carry in their plain data.
  ImageSize stored_size() const noexcept {
    return {static_cast<u32>(plain_), static_cast<u32>(plain_ >> 32)};
  }
  // Tag 1: the pixel array's header; tag 3: null.
  CountedHeader* pixel_header() const noexcept { return tag_ == 1 ? last_.pixels : nullptr; }
  // Tags 1 and 3: the pixel bytes, row by row, no padding.
  std::span<const u8> pixel_bytes() const noexcept;
  // Selector 1: a new reference to the source text (the empty text for any other image), and
  // the scale.
  CountedText source_name() const noexcept;
  f32 source_scale() const noexcept { return scale_; }
  // Counted tags: the object.
  ImageObjectHeader* object() const noexcept { return is_counted_tag(tag_) ? second_.object : nullptr; }

  void swap(Image& other) noexcept {
    std::swap(tag_, other.tag_);
    std::swap(selector_, other.selector_);
    std::swap(second_, other.second_);
    std::swap(scale_, other.scale_);
    std::swap(format_, other.format_);
    std::swap(plain_, other.plain_);
    std::swap(last_, other.last_);
  }

  friend bool operator==(const Image& a, const Image& b) noexcept;
  friend bool images::equal(const Image& a, const Image& b) noexcept;

 private:
  union Second {
    u64 word;
    CountedHeader* text;        // tag 1, selector 1 (the CountedText's one word)
    ImageObjectHeader* object;  // counted tags
    u8 plain[8];                // tag 1 with a plain selector: its first 8 bytes
  };

  u8 tag_ = 0;
  u8 selector_ = 0;              // tag 1
  u8 unused_[6] = {};
  Second second_{.word = 0};     // selector part (first word) or the counted object
  f32 scale_ = 0;                // selector 1: the scale; plain selector: its bytes 8 to 11
  u32 format_ = 0;               // tags 1, 3: PixelFormat
  u64 plain_ = 0;                // tags 1, 3, 6: width | height << 32
  union Last {
    CountedHeader* pixels;     // tag 1: never null (the shared empty array for 0 pixels)
    const u8* static_pixels;   // tag 3
  };
  Last last_{.pixels = nullptr};
};
static_assert(sizeof(Image) == 40 && alignof(Image) == 8);
static_assert(sizeof(CountedText) == sizeof(CountedHeader*), "selector 1 stores the text's one word");

namespace images {

// Equality of two images, as cell setters and row records use it:
//   - different tags: different; tag 0: equal;
//   - tag 1: same selector and selector part (text by bytes and scale by IEEE for selector 1,
//     the 12 bytes otherwise), same format and size, and the same pixels: the same array, or
//     two arrays with equal bytes (so two decodings of the same data are equal; the compare
//     costs one pass over the pixels when the arrays differ);
//   - tag 3: same format, size and pixel address, or equal pixel bytes; tag 6: same size;
//   - counted tags: the same object, or objects with the same table that the table finds equal.
bool equal(const Image& a, const Image& b) noexcept;

// Natural width and height; (0, 0) for the empty image.
ImageSize natural_size(const Image& image) noexcept;

}  // namespace images

inline bool operator==(const Image& a, const Image& b) noexcept { return images::equal(a, b); }

}  // namespace ui
