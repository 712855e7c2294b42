// The PNG side of image decoding, over libpng reading from memory.
//
// libpng reports errors by longjmp. The two functions that call setjmp (read_header and
// read_rows) hold no object with a destructor, and the libpng callbacks below never throw:
// the jump only ever crosses plain C frames and these callbacks. Everything that can throw (the
// pixel allocation) happens between the two, where the read structure is owned by a guard.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/images/decode.h"

namespace ui::images {
namespace {

struct Source {
  const u8* data;
  usize size;
  usize offset;
};

[[noreturn]] void on_error(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void on_warning(png_structp /*png*/, png_const_charp /*message*/) {}

void on_read(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->size - source->offset) png_error(png, "data cut short");
  std::memcpy(out, source->data + source->offset, count);
  source->offset += count;
}

// libpng's working memory, through the layer's allocator. The size is kept in a 16-byte prefix
// for the free. A failed allocation answers null, and libpng turns that into an error.
constexpr u64 kPrefix = 16;

png_voidp on_alloc(png_structp /*png*/, png_alloc_size_t size) {
  try {
    auto* block = static_cast<u8*>(memory::alloc(size + kPrefix, kPrefix));
    std::memcpy(block, &size, sizeof(size));
    return block + kPrefix;
  } catch (...) {
    return nullptr;
  }
}

void on_free(png_structp /*png*/, png_voidp address) {
  if (address == nullptr) return;
  u8* block = static_cast<u8*>(address) - kPrefix;
  png_alloc_size_t size = 0;
  std::memcpy(&size, block, sizeof(size));
  memory::free_record(block, size + kPrefix, kPrefix);
}

struct Reader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  Source source{};
  u32 width = 0;
  u32 height = 0;
  int passes = 1;

  ~Reader() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  }
};

// Reads the chunks up to the image data and sets the transformations to 8-bit RGBA.
bool read_header(Reader& r) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_set_read_fn(r.png, &r.source, on_read);
  png_set_user_limits(r.png, kMaxPngSide, kMaxPngSide);
  png_read_info(r.png, r.info);

  const png_byte color = png_get_color_type(r.png, r.info);
  const png_byte depth = png_get_bit_depth(r.png, r.info);
  if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
  if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(r.png);
  const bool transparency = png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
  if (transparency) png_set_tRNS_to_alpha(r.png);
  if (depth == 16) png_set_strip_16(r.png);
  if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
  if ((color & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
  r.passes = png_set_interlace_handling(r.png);
  png_read_update_info(r.png, r.info);

  r.width = png_get_image_width(r.png, r.info);
  r.height = png_get_image_height(r.png, r.info);
  return png_get_rowbytes(r.png, r.info) == png_size_t{r.width} * 4;
}

// Reads every pass of every row into `out` (width x 4 bytes per row), then the chunks after the
// image data, so that data cut short anywhere fails.
bool read_rows(Reader& r, u8* out) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  const usize stride = usize{r.width} * 4;
  for (int pass = 0; pass < r.passes; ++pass) {
    for (u32 y = 0; y < r.height; ++y) png_read_row(r.png, out + y * stride, nullptr);
  }
  png_read_end(r.png, nullptr);
  return true;
}

}  // namespace

Image decode_png(const u8* bytes, usize len) {
  if (bytes == nullptr || len < 8 || png_sig_cmp(bytes, 0, 8) != 0) return Image();
  Reader r;
  r.source = {bytes, len, 0};
  r.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning, nullptr, on_alloc, on_free);
  if (r.png == nullptr) return Image();
  r.info = png_create_info_struct(r.png);
  if (r.info == nullptr || !read_header(r)) return Image();

  const u64 count = u64{r.width} * r.height;
  if (count == 0 || count > kMaxPngPixels) return Image();
  CountedHeader* pixels = counted::allocate(count, 4);
  if (!read_rows(r, counted::elements<u8>(pixels))) {
    counted::free_block(pixels, 4, false);
    return Image();
  }
  pixels->length = count;
  return Image::from_pixels(r.width, r.height, PixelFormat::rgba8, pixels);
}

}  // namespace ui::images
