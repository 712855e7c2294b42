/*
 * Builds small PNGs in memory with libpng, feeds them and inline SVG texts to the image loader,
 * and checks the pixels, sizes, reference counts, equality and memory balance of what comes back.
 * The PNG encoder and the expected values share one sample formula, so no image files are needed
 * to know what a pixel should be. Corrupt inputs are made by editing the bytes of a good encoding.
 * Memory is checked with counter scopes that compare against the moment they were opened, so where
 * a scope is declared in a test decides what it counts.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/images/placeholder_images.h"
#include "platform/text/strings.h"

namespace ui {
namespace {

using Bytes = std::vector<u8>;

// ---- a PNG encoder for the tests (libpng writing to memory) ----

// How a test image is encoded: size, colour type, bit depth, interlacing and a transparency chunk.
struct PngEncoding {
  u32 width;
  u32 height;
  int color_type;  // PNG_COLOR_TYPE_*
  int bit_depth;
  bool interlaced = false;
  bool transparency = false;  // a tRNS chunk: palette entry 1 / grey or colour value of sample 0
};

// Write callback for libpng. The io pointer is the Bytes object given to png_set_write_fn, and
// each call appends its piece, so the pieces end up in file order.
void png_sink(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// Samples are a function of (x, y, channel); for 16-bit depths each sample is written big-endian
// with its high byte equal to the 8-bit value.
u8 sample(u32 x, u32 y, int channel) { return static_cast<u8>(x * 37 + y * 11 + channel * 71); }

// A palette image has one channel because its sample is an index; the colour comes from PLTE. The
// default branch serves RGBA.
int channels_of(int color_type) {
  switch (color_type) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

// Palette entry i is (i, 255 - i, i / 2). Every object with a destructor is made before the
// setjmp, so that a libpng error jumps over none.
Bytes encode_png(const PngEncoding& encoding) {
  std::vector<png_color> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<u8>(i), static_cast<u8>(255 - i), static_cast<u8>(i / 2)};
  // Below 8 bits the palette may hold no more entries than the depth can address: 2 bits give 1 <<
  // 2 = 4, just enough for the indices 0 to 3 used below.
  const int palette_size = encoding.bit_depth < 8 ? 1 << encoding.bit_depth : 256;

  const int channels = channels_of(encoding.color_type);
  const int bytes_per_sample = encoding.bit_depth == 16 ? 2 : 1;
  // Rows are rounded up to whole bytes. Nine 1-bit grey pixels need (9 + 7) / 8 = 2 bytes, and
  // seven 2-bit palette pixels need (14 + 7) / 8 = 2.
  const usize row_bytes = (usize{encoding.width} * channels * encoding.bit_depth + 7) / 8;
  // The zero fill matters for depths under 8, where several samples are ORed into one byte.
  std::vector<Bytes> rows(encoding.height, Bytes(row_bytes, 0));
  for (u32 y = 0; y < encoding.height; ++y) {
    for (u32 x = 0; x < encoding.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        u8 v = sample(x, y, c);
        // Palette images store the index (x + y) % 4 in place of the sample; palette_pixel repeats
        // this formula, so the two must change together.
        if (encoding.color_type == PNG_COLOR_TYPE_PALETTE) v = static_cast<u8>((x + y) % 4);
        if (encoding.bit_depth == 16) {
          rows[y][(x * channels + c) * bytes_per_sample] = v;
          // The low byte is the same for every sample, so a decoder that kept the wrong half of a
          // 16-bit sample would return 0x5A everywhere.
          rows[y][(x * channels + c) * bytes_per_sample + 1] = 0x5A;
        } else if (encoding.bit_depth == 8) {
          rows[y][x * channels + c] = v;
        } else {  // low-bit grey or palette: pack MSB first
          // For x = 5 at depth 2, bit is 10, so the sample goes into byte 1, shifted left by 8 - 2
          // - 2 = 4, which is the second pair of bits from the top.
          const u32 bit = x * encoding.bit_depth;
          // Only the low bits of the sample survive; the expected value of the 1-bit grey case
          // masks in the same way.
          const u8 value = static_cast<u8>(v & ((1 << encoding.bit_depth) - 1));
          rows[y][bit / 8] |= static_cast<u8>(value << (8 - encoding.bit_depth - bit % 8));
        }
      }
    }
  }
  // These pointers refer to the storage of rows, so rows must stay unchanged until png_write_image
  // has returned.
  std::vector<png_bytep> pointers;
  for (Bytes& r : rows) pointers.push_back(r.data());
  // Two alpha values cover palette entries 0 and 1; by the PNG standard, entries without a value
  // stay opaque.
  png_byte alpha[2] = {255, 0};  // palette entry 1 is fully transparent
  png_color_16 key{};

  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error in one of the libpng calls below jumps back here with a non-zero result. The branch
  // frees both libpng structs, records a test failure and returns no bytes, which callers can
  // detect with empty().
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng failed to encode the test image";
    out.clear();
    return out;
  }
  // The sink has to be in place before png_write_info, which already emits the signature and the
  // header.
  png_set_write_fn(png, &out, png_sink, nullptr);
  png_set_IHDR(png, info, encoding.width, encoding.height, encoding.bit_depth, encoding.color_type,
               encoding.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (encoding.color_type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), palette_size);
  if (encoding.transparency) png_set_tRNS(png, info, alpha, 2, &key);
  png_write_info(png, info);
  // png_write_image goes through the Adam7 passes by itself, so interlaced and plain images are
  // handed over in the same way, as full rows.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Loads from a pointer and a length, with the tag open to change so that tests can pair good bytes
// with a wrong format name.
Image load(const Bytes& bytes, std::string_view tag = "png") { return images::load_embedded(bytes.data(), bytes.size(), tag); }
Image load_text(std::string_view text, std::string_view tag = "svg") {
  return images::load_embedded(reinterpret_cast<const u8*>(text.data()), text.size(), tag);
}

// One decoded pixel, in the byte order in which it is stored. The defaulted comparison lets a
// single assertion cover all four channels.
struct Rgba {
  u8 r, g, b, a;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};
// Used by gtest when an assertion fails. The casts to int are needed because a u8 would be printed
// as a character.
std::ostream& operator<<(std::ostream& os, const Rgba& p) {
  return os << '(' << int(p.r) << ',' << int(p.g) << ',' << int(p.b) << ',' << int(p.a) << ')';
}
// Assumes 4 bytes per pixel and rows without gaps: in an image 5 wide, pixel (1, 2) starts at byte
// (2 * 5 + 1) * 4 = 44. The coordinates are not checked, so callers must stay inside the image.
Rgba pixel_at(const Image& image, u32 x, u32 y) {
  const u8* p = image.pixel_bytes().data() + (usize{y} * images::natural_size(image).width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// A CRC of the PNG chunk kind, for tests that rewrite a header.
u32 crc32(const u8* data, usize n) {
  // The register starts with all bits set and is inverted on return, as the PNG standard asks;
  // both steps are needed for a match with the CRC that libpng computes.
  u32 c = 0xFFFFFFFFu;
  for (usize i = 0; i < n; ++i) {
    c ^= data[i];
    // Handles one bit per step, lowest first. 0u - (c & 1) is all ones when the low bit is set and
    // zero otherwise, so the polynomial is mixed in without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}
// PNG stores integers with the highest byte first, whatever the byte order of the machine: 8
// becomes 0, 0, 0, 8.
void put_be32(u8* p, u32 v) {
  p[0] = static_cast<u8>(v >> 24);
  p[1] = static_cast<u8>(v >> 16);
  p[2] = static_cast<u8>(v >> 8);
  p[3] = static_cast<u8>(v);
}
// Rewrites IHDR's width and height (bytes 16-23) and its CRC.
Bytes with_header_size(Bytes png, u32 width, u32 height) {
  // The 8-byte signature, the chunk length and the chunk kind fill bytes 0 to 15, so the width
  // starts at 16. The input must hold a whole IHDR chunk, 33 bytes with the signature.
  put_be32(&png[16], width);
  put_be32(&png[20], height);
  // The CRC covers the 4 bytes of the kind and the 13 of the data, 17 in all from byte 12. It has
  // to be computed after both sizes are written; a stale one would get the file refused for its
  // CRC, not for its size.
  put_be32(&png[29], crc32(&png[12], 17));
  return png;
}

// Fixture that checks each test for leaks. gtest makes a new object per test and calls TearDown
// after the body's local variables are gone, so images still held at the end of a body do not
// count as leaks.
class ImagesTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks"; }
  memory::CounterScope scope_;
};

// ---- PNG decoding ----

struct PngCase {
  // Becomes the last part of the test's name, where gtest accepts letters, digits and underscores.
  const char* name;
  PngEncoding encoding;
  // The expected decoded pixel at (x, y).
  std::function<Rgba(u32, u32)> expected;
};

// Does not derive from ImagesTest, so the test body below opens a counter scope of its own.
class PngDecode : public testing::TestWithParam<PngCase> {};

TEST_P(PngDecode, GivesRgbaPixelsOfTheEncodedSize) {
  // Opened before the inner block, so that the check after the block sees the balance once the
  // image has been destroyed.
  memory::CounterScope scope;
  const PngCase& c = GetParam();
  {
    const Bytes bytes = encode_png(c.encoding);
    // The encoder returns no bytes after a libpng error; stopping here keeps that from looking
    // like a decoder fault.
    ASSERT_FALSE(bytes.empty());
    const Image image = load(bytes);
    ASSERT_EQ(image.tag(), 1);
    EXPECT_EQ(image.format(), PixelFormat::rgba8);
    EXPECT_EQ(images::natural_size(image), (ImageSize{c.encoding.width, c.encoding.height}));
    // The length in the header counts pixels, not bytes: a 5 by 3 image has 15.
    EXPECT_EQ(image.pixel_header()->length, u64{c.encoding.width} * c.encoding.height);
    for (u32 y = 0; y < c.encoding.height; ++y) {
      for (u32 x = 0; x < c.encoding.width; ++x) {
        ASSERT_EQ(pixel_at(image, x, y), c.expected(x, y)) << "at " << x << "," << y;
      }
    }
    // Only the pixel array stays alive: the decoder's working memory is returned.
    EXPECT_EQ(scope.delta_allocations(), 1);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// The expected colour for the encoder's palette. At (2, 3) the index is 5 % 4 = 1, giving (1, 254,
// 0), with alpha 0 if the image has a transparency chunk and 255 if not.
Rgba palette_pixel(u32 x, u32 y, bool transparency) {
  const u8 i = static_cast<u8>((x + y) % 4);
  return {i, static_cast<u8>(255 - i), static_cast<u8>(i / 2), static_cast<u8>(transparency && i == 1 ? 0 : 255)};
}

// The braces list width, height, colour type and bit depth, then optionally interlacing and
// transparency. Several sizes are chosen for their edges: 9 one-bit pixels spill into a second
// byte, 7 two-bit pixels leave padding bits at the end of a row, and 13 by 11 is no multiple of
// the 8 by 8 Adam7 pattern.
INSTANTIATE_TEST_SUITE_P(
    Images, PngDecode,
    testing::Values(
        PngCase{"rgba8", {5, 3, PNG_COLOR_TYPE_RGBA, 8},
                [](u32 x, u32 y) { return Rgba{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), sample(x, y, 3)}; }},
        PngCase{"rgb8_gets_opaque_alpha", {4, 4, PNG_COLOR_TYPE_RGB, 8},
                [](u32 x, u32 y) { return Rgba{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), 255}; }},
        PngCase{"grey8_spreads_to_three_channels", {3, 2, PNG_COLOR_TYPE_GRAY, 8},
                [](u32 x, u32 y) { return Rgba{sample(x, y, 0), sample(x, y, 0), sample(x, y, 0), 255}; }},
        PngCase{"grey_alpha8", {2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8},
                [](u32 x, u32 y) { return Rgba{sample(x, y, 0), sample(x, y, 0), sample(x, y, 0), sample(x, y, 1)}; }},
        PngCase{"rgba16_keeps_the_high_bytes", {3, 3, PNG_COLOR_TYPE_RGBA, 16},
                [](u32 x, u32 y) { return Rgba{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), sample(x, y, 3)}; }},
        PngCase{"grey1_expands_to_full_range", {9, 2, PNG_COLOR_TYPE_GRAY, 1},
                [](u32 x, u32 y) {
                  // A 1-bit sample has to widen to 0 or 255, not 0 or 1. At (1, 0) the sample is
                  // 37, which is odd, so white; at (1, 1) it is 48, so black.
                  const u8 v = (sample(x, y, 0) & 1) ? 255 : 0;
                  return Rgba{v, v, v, 255};
                }},
        PngCase{"palette", {5, 2, PNG_COLOR_TYPE_PALETTE, 8}, [](u32 x, u32 y) { return palette_pixel(x, y, false); }},
        PngCase{"palette2_with_transparency", {7, 3, PNG_COLOR_TYPE_PALETTE, 2, false, true},
                [](u32 x, u32 y) { return palette_pixel(x, y, true); }},
        PngCase{"interlaced_rgba", {13, 11, PNG_COLOR_TYPE_RGBA, 8, true},
                [](u32 x, u32 y) { return Rgba{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), sample(x, y, 3)}; }},
        PngCase{"one_pixel", {1, 1, PNG_COLOR_TYPE_RGB, 8},
                [](u32 x, u32 y) { return Rgba{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), 255}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImagesTest, EveryTruncationOfAPngDecodesToTheEmptyImage) {
  const Bytes whole = encode_png({6, 5, PNG_COLOR_TYPE_RGBA, 8});
  // Shows that the uncut bytes do load; otherwise the loop could pass because the encoding itself
  // was bad.
  ASSERT_EQ(load(whole).tag(), 1);
  // Runs from no bytes at all up to one byte short of the whole file. The last step damages only
  // the final chunk's CRC, after all pixel data has arrived, and must still give the empty image.
  for (usize n = 0; n < whole.size(); ++n) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    const Image image = load(cut);
    ASSERT_TRUE(image.is_none()) << "cut to " << n << " of " << whole.size() << " bytes";
    EXPECT_EQ(images::natural_size(image), (ImageSize{0, 0}));
  }
}

TEST_F(ImagesTest, CorruptPngDataDecodesToTheEmptyImage) {
  const Bytes good = encode_png({8, 8, PNG_COLOR_TYPE_RGB, 8});
  struct Case {
    const char* name;
    Bytes bytes;
  };
  Bytes bad_signature = good;
  // Byte 1 of the signature is the letter P.
  bad_signature[1] = 'Q';
  Bytes bad_header_crc = good;
  // Byte 29 is the first of the four CRC bytes that follow the 13 bytes of IHDR data.
  bad_header_crc[29] ^= 0xFF;
  Bytes bad_data = good;
  // The closing IEND chunk takes the last 12 bytes and the CRC of the image data the 4 before it,
  // so 20 from the end is still in the compressed stream.
  bad_data[good.size() - 20] ^= 0x55;  // inside the image data
  // This and the next three cases carry a correct header CRC, so the refusal has to come from the
  // sizes or from the data that does not fill them.
  Bytes zero_width = with_header_size(good, 0, 8);
  Bytes bigger_than_its_data = with_header_size(good, 64, 64);
  Bytes side_too_long = with_header_size(good, images::kMaxPngSide + 1, 1);
  // Neither side exceeds the side limit here, unlike in the case before; it is their product that
  // is too large.
  Bytes too_many_pixels = with_header_size(good, images::kMaxPngSide, images::kMaxPngSide);
  const Case cases[] = {{"bad_signature", bad_signature},
                        {"bad_header_crc", bad_header_crc},
                        {"bad_image_data", bad_data},
                        {"zero_width", zero_width},
                        {"header_larger_than_the_data", bigger_than_its_data},
                        {"side_above_the_limit", side_too_long},
                        {"pixels_above_the_limit", too_many_pixels},
                        {"text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scope for each case ties a block lost on a failure path to the input that caused it.
    memory::CounterScope scope;
    EXPECT_TRUE(load(c.bytes).is_none());
    EXPECT_EQ(scope.delta_allocations(), 0);
  }
}

TEST_F(ImagesTest, EmptyInputAndUnknownTagsGiveTheEmptyImage) {
  const Bytes png = encode_png({2, 2, PNG_COLOR_TYPE_RGB, 8});
  const std::string svg = R"(<svg width="4" height="4"/>)";
  // Three ways to be empty: no pointer and no length, a good pointer with length 0, and a null
  // pointer with length 10, which must not be read.
  EXPECT_TRUE(images::load_embedded(nullptr, 0, "png").is_none());
  EXPECT_TRUE(images::load_embedded(png.data(), 0, "png").is_none());
  EXPECT_TRUE(images::load_embedded(nullptr, 10, "svg").is_none());
  EXPECT_TRUE(load(png, "jpg").is_none());
  // A mere prefix of a known tag does not match it.
  EXPECT_TRUE(load(png, "pn").is_none());
  EXPECT_TRUE(load(png, "").is_none());
  EXPECT_TRUE(load(png, "svg").is_none()) << "the tag decides the format";
  EXPECT_TRUE(load_text(svg, "png").is_none());
  // Tags are compared without regard to case.
  EXPECT_EQ(load(png, "PNG").tag(), 1);
  EXPECT_EQ(load_text(svg, "Svg").tag(), 2);
}

TEST_F(ImagesTest, OutSlotFormReleasesTheOldImage) {
  const Bytes png = encode_png({3, 1, PNG_COLOR_TYPE_RGB, 8});
  Image slot = load(png);
  // Opened while the slot already holds an array. Replacing that array therefore leaves a
  // difference of 0, and releasing it at the end gives -1.
  memory::CounterScope scope;
  // The last argument is the length of the tag.
  images::load_embedded(&slot, png.data(), png.size(), "png", 3);
  EXPECT_EQ(scope.delta_allocations(), 0) << "one array replaced by another";
  EXPECT_EQ(images::natural_size(slot), (ImageSize{3, 1}));
  // A failed load does not keep the previous image: the slot is released and left empty.
  images::load_embedded(&slot, png.data(), png.size(), "xyz", 3);
  EXPECT_TRUE(slot.is_none());
  EXPECT_EQ(scope.delta_allocations(), -1);
}

// ---- SVG natural size ----

struct SvgCase {
  const char* name;
  const char* text;
  ImageSize size;
};

// Has no leak-checking fixture, so the test keeps its own scope around a block that ends the
// image's life.
class SvgSize : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgSize, ComesFromTheRootElement) {
  const SvgCase& c = GetParam();
  memory::CounterScope scope;
  {
    const Image image = load_text(c.text);
    ASSERT_EQ(image.tag(), static_cast<u8>(ImageTag::vector));
    EXPECT_EQ(images::natural_size(image), c.size);
    // The image keeps the complete source text, not just the size read from it.
    EXPECT_EQ(images::svg::document(image), c.text);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// Units follow CSS at 96 pixels per inch: 9pt is 9 * 96 / 72 = 12, 2pc is 32 and 101.6Q is 25.4mm,
// so 96. An em counts as 16 and an ex as 8. A missing side is taken from the view box ratio: width
// 100 with a box of 50 by 25 gives 100 * 25 / 50 = 50. Percentages, unknown units and negative
// numbers count as missing, and without a view box a missing side is 0. Results that are too large
// stop at the highest u32.
INSTANTIATE_TEST_SUITE_P(
    Images, SvgSize,
    testing::Values(
        SvgCase{"plain_numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"></svg>)", {24, 16}},
        SvgCase{"pixels", R"(<svg width="24px" height=" 16px "/>)", {24, 16}},
        SvgCase{"points_and_picas", R"(<svg width="9pt" height="2pc"/>)", {12, 32}},
        SvgCase{"inches_centimetres_millimetres", R"(<svg width="1in" height="2.54cm"/>)", {96, 96}},
        SvgCase{"millimetres_and_quarter_mm", R"(<svg width="25.4mm" height="101.6Q"/>)", {96, 96}},
        SvgCase{"em_and_ex", R"(<svg width="2em" height="3ex"/>)", {32, 24}},
        SvgCase{"fractions_round_to_nearest", R"(<svg width="10.4" height="10.5"/>)", {10, 11}},
        SvgCase{"exponent", R"(<svg width="1.2e1" height="+5"/>)", {12, 5}},
        SvgCase{"view_box_only", R"(<svg viewBox="0 0 48 32"><path d="M0 0"/></svg>)", {48, 32}},
        SvgCase{"view_box_with_commas", R"(<svg viewBox="-5,-5, 20 ,10"/>)", {20, 10}},
        SvgCase{"width_only_keeps_view_box_ratio", R"(<svg width="100" viewBox="0 0 50 25"/>)", {100, 50}},
        SvgCase{"height_only_keeps_view_box_ratio", R"(<svg height="30" viewBox="0 0 20 10"/>)", {60, 30}},
        SvgCase{"percentages_fall_back_to_view_box", R"(<svg width="100%" height="50%" viewBox="0 0 7 9"/>)", {7, 9}},
        SvgCase{"attributes_beat_view_box", R"(<svg width="5" height="6" viewBox="0 0 70 90"/>)", {5, 6}},
        SvgCase{"unknown_unit_is_absent", R"(<svg width="5furlong" height="6" viewBox="0 0 10 10"/>)", {6, 6}},
        SvgCase{"negative_is_absent", R"(<svg width="-5" height="4"/>)", {0, 4}},
        SvgCase{"nothing_gives_zero", R"(<svg><rect/></svg>)", {0, 0}},
        SvgCase{"prolog_doctype_comments",
                "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n"
                "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\" [ <!ENTITY e \"<\"> ]>\n"
                "<svg width='8' height='9'>\n<g/>\n</svg>\n<!-- trailing -->\n",
                {8, 9}},
        SvgCase{"prefixed_root", R"(<s:svg xmlns:s="http://www.w3.org/2000/svg" width="3" height="4"></s:svg>)", {3, 4}},
        SvgCase{"other_attributes_ignored", R"(<svg data-width="99" width = "3" stroke-width="7" height="4"/>)", {3, 4}},
        SvgCase{"huge_saturates", R"(<svg width="1e12" height="1"/>)", {4294967295u, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImagesTest, TextsThatAreNotWholeSvgDocumentsGiveTheEmptyImage) {
  // Covers blank text, wrong or malformed root names, documents cut at different places, content
  // after the root, unquoted values and a bare PNG signature.
  const char* const cases[] = {
      "",
      "   ",
      "<html width=\"3\" height=\"3\"></html>",
      "<svgx width=\"3\" height=\"3\"/>",
      "<:svg width=\"3\"/>",
      "<svg width=\"3\" height=\"3\"",       // start tag cut short
      "<svg width=\"3\" height=\"3>",        // value not closed
      "<svg width=\"3\" height=\"3\">",      // no closing tag
      "<svg width=\"3\" height=\"3\"><g/></sv",
      "<svg width=\"3\" height=\"3\"/>junk",  // text after the root
      "<svg width=\"3\" height=\"3\"/><svg/>",
      "<!-- never closed <svg width=\"3\"/>",
      "<svg width=3 height=3/>",
      "<svg width=\"<3\"/>",
      "\x89PNG\r\n\x1a\n",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(load_text(text).is_none());
    // The result has no value here, which differs from a size of 0 by 0: a complete document
    // without any size still loads, as the case nothing_gives_zero shows.
    EXPECT_FALSE(images::svg::natural_size(text).has_value());
  }
}

// ---- clone, release and counts ----

TEST_F(ImagesTest, DefaultIsEmptyAndAllocatesNothing) {
  memory::CounterScope scope;
  Image a;
  Image b = a;
  Image c = std::move(b);
  Image::drop_alt(c);
  // Compares the number of allocations made, not the balance, so a block taken and given back at
  // once would show too.
  EXPECT_EQ(scope.allocations_made(), 0u);
  EXPECT_TRUE(a.is_none());
  EXPECT_EQ(images::natural_size(a), (ImageSize{0, 0}));
}

TEST_F(ImagesTest, PixelCloneRaisesCountsAndReleaseFreesExactly) {
  memory::CounterScope outer;
  const Bytes rgb(2 * 3 * 3, 7);
  Image a = Image::copy_pixels(2, 3, PixelFormat::rgb8, rgb);
  // A 24-byte header plus six pixels of 3 bytes, 42 bytes together.
  EXPECT_EQ(outer.delta_bytes(), 24 + 6 * 3) << "3-byte pixels for format 0";
  a.set_source(strings::from_slice("icons/arrow"), 2.0f);
  // Both header pointers only observe the counts. They own nothing and are valid as long as some
  // image still holds the blocks.
  CountedHeader* pixels = a.pixel_header();
  CountedHeader* text = a.source_name().header();
  EXPECT_EQ(text->count, 1);
  {
    // Copying shares the pixel array and the source name, raising both counts from 1 to 2 without
    // a new array.
    Image b = a;
    EXPECT_EQ(pixels->count, 2);
    EXPECT_EQ(text->count, 2);
    EXPECT_EQ(b.pixel_header(), pixels);
    // Moving hands over the references, so the counts stay at 2 and b is left with nothing to
    // release at the end of the block.
    Image c = std::move(b);
    EXPECT_TRUE(b.is_none());  // NOLINT(bugprone-use-after-move): a moved-from image holds none
    EXPECT_EQ(pixels->count, 2);
    Image::drop_alt(c);
    EXPECT_TRUE(c.is_none());
    EXPECT_EQ(pixels->count, 1);
    EXPECT_EQ(text->count, 1);
  }
  Image rgba = Image::copy_pixels(1, 2, PixelFormat::rgba8, Bytes(8, 1));
  // Capacity counts pixels as well: 8 bytes at 4 per pixel make 2.
  EXPECT_EQ(rgba.pixel_header()->capacity, 2u);
  memory::CounterScope before_drop;
  Image::drop(rgba);
  EXPECT_EQ(before_drop.delta_bytes(), -(24 + 2 * 4)) << "4-byte pixels for every other format";
  // Assigning an empty image gives up the last reference to the pixel array and to the source
  // name, which must happen before the outer balance is read.
  a = Image();
  EXPECT_EQ(outer.delta_allocations(), 0);
  EXPECT_EQ(outer.delta_bytes(), 0) << "each array freed with its own pixel size";
}

TEST_F(ImagesTest, WrongPixelLengthGivesTheEmptyImage) {
  // Four rgba8 pixels need 16 bytes and four rgb8 pixels 12, so 15 is too short and 16 too long. A
  // zero side with no bytes is consistent and gives a pixel image, not the empty one.
  EXPECT_TRUE(Image::copy_pixels(2, 2, PixelFormat::rgba8, Bytes(15, 0)).is_none());
  EXPECT_TRUE(Image::copy_pixels(2, 2, PixelFormat::rgb8, Bytes(16, 0)).is_none());
  EXPECT_EQ(Image::copy_pixels(0, 5, PixelFormat::rgba8, {}).tag(), 1);
}

TEST_F(ImagesTest, VectorObjectIsCountedAndFreedAtTheLastRelease) {
  memory::CounterScope scope;
  Image a = load_text(R"(<svg width="3" height="2"/>)");
  ImageObjectHeader* object = a.object();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->strong, 1u);
  // One allocation stands for the whole vector image: the counted object and its text are not
  // separate blocks.
  EXPECT_EQ(scope.delta_allocations(), 1);
  {
    const Image b = a;
    const Image c = b.clone();
    // The holders are a, b and c. Leaving the block takes the count back to 1 without freeing the
    // object.
    EXPECT_EQ(object->strong, 3u);
    EXPECT_EQ(c.object(), object);
  }
  EXPECT_EQ(object->strong, 1u);
  Image::drop_alt(a);
  EXPECT_EQ(scope.delta_allocations(), 0);
}

// A counted object of a kind of its own (tags 4, 5 and above 6), to see that clone, release,
// size and equality go through the object's table.
struct TestObject {
  // Must stay the first member: the functions in the table get a pointer to the header and cast it
  // back to TestObject.
  ImageObjectHeader header;
  // Serves as the reported width and as the value that equality compares.
  u32 id;
  // Shared by all tests in the process, so a test has to reset it before counting.
  static inline int destroyed = 0;
};
// The entries are, in order, destroy, natural size and equality. Destroy must return the memory
// through memory::destroy, to match memory::create below.
constexpr ImageObjectOps kTestObjectOps{
    [](ImageObjectHeader* o) noexcept {
      ++TestObject::destroyed;
      memory::destroy(reinterpret_cast<TestObject*>(o));
    },
    [](const ImageObjectHeader* o) noexcept { return ImageSize{reinterpret_cast<const TestObject*>(o)->id, 1}; },
    [](const ImageObjectHeader* a, const ImageObjectHeader* b) noexcept {
      return reinterpret_cast<const TestObject*>(a)->id == reinterpret_cast<const TestObject*>(b)->id;
    }};
// The object starts with a strong count of 1, and from_object takes over that reference, so the
// caller has nothing to release.
Image test_object_image(u8 tag, u32 id) {
  auto* o = memory::create<TestObject>(TestObject{{&kTestObjectOps, 1, 0}, id});
  return Image::from_object(tag, &o->header);
}

TEST_F(ImagesTest, EveryCountedTagReleasesThroughItsObject) {
  TestObject::destroyed = 0;
  // Each pass creates one object held by two images. Both go at the end of the pass, so five tags
  // must give exactly five destructions.
  for (u8 tag : {u8{2}, u8{4}, u8{5}, u8{7}, u8{200}}) {
    SCOPED_TRACE(int(tag));
    Image a = test_object_image(tag, 9);
    const Image b = a;
    EXPECT_EQ(a.object()->strong, 2u);
    EXPECT_EQ(images::natural_size(b), (ImageSize{9, 1}));
    EXPECT_EQ(a, b);
  }
  EXPECT_EQ(TestObject::destroyed, 5);
  // A plain tag never takes an object: the given one is released at once.
  EXPECT_TRUE(test_object_image(3, 1).is_none());
  // The sixth destruction is that of the object refused by tag 3. If from_object merely ignored
  // it, the reference handed over would leak.
  EXPECT_EQ(TestObject::destroyed, 6);
}

TEST_F(ImagesTest, PlainTagsAreCopiedAndReleaseNothing) {
  // Static storage, because the images below keep this address and do not copy the bytes.
  static const u8 kStatic[2 * 2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  memory::CounterScope scope;
  Image s = Image::static_pixels(2, 2, PixelFormat::rgba8, kStatic);
  Image t = s;
  Image z = Image::size_only(30, 40);
  Image y = z;
  EXPECT_EQ(scope.allocations_made(), 0u);
  EXPECT_EQ(t.pixel_bytes().data(), kStatic);
  EXPECT_EQ(images::natural_size(t), (ImageSize{2, 2}));
  EXPECT_EQ(images::natural_size(y), (ImageSize{30, 40}));
  // Dropping one holder must leave the other usable, since neither owns the pixels.
  Image::drop_alt(s);
  EXPECT_EQ(t.pixel_bytes()[15], 16);
}

// ---- equality ----

TEST_F(ImagesTest, EqualityByTagAndContent) {
  const Bytes png = encode_png({4, 3, PNG_COLOR_TYPE_RGBA, 8});
  // Same size but another colour type: its alpha decodes to 255, where the RGBA image has sampled
  // alpha.
  const Bytes other_png = encode_png({4, 3, PNG_COLOR_TYPE_RGB, 8});
  const Image decoded = load(png);
  // A second array with equal content, so equality cannot rest on the pointer alone.
  const Image decoded_again = load(png);
  const Image same_array = decoded;
  const Image different_pixels = load(other_png);
  // 3 by 4 has as many pixels as 4 by 3, so comparing lengths would not tell the two apart.
  const Image different_size = load(encode_png({3, 4, PNG_COLOR_TYPE_RGBA, 8}));
  Image named = decoded;
  named.set_source(strings::from_slice("a"), 1.0f);
  Image named_same = decoded_again;
  named_same.set_source(strings::from_slice("a"), 1.0f);
  Image named_other_text = decoded;
  named_other_text.set_source(strings::from_slice("b"), 1.0f);
  Image named_nan = decoded;
  // NaN does not equal itself, so even a clone sharing the same array must compare unequal.
  // Equality may not stop early at a matching pixel pointer.
  named_nan.set_source(strings::from_slice("a"), NAN);
  const std::array<u8, 12> plain_bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Image plain_selector = decoded;
  plain_selector.set_plain_selector(5, plain_bytes);
  Image plain_selector_same = decoded_again;
  plain_selector_same.set_plain_selector(5, plain_bytes);
  const Image svg = load_text(R"(<svg width="4" height="3"/>)");
  const Image svg_again = load_text(R"(<svg width="4" height="3"/>)");
  const Image svg_other = load_text(R"(<svg width="4" height="3"><g/></svg>)");
  // A and B have equal bytes at different addresses, while C differs in the last byte.
  static const u8 kStaticA[4] = {1, 2, 3, 4};
  static const u8 kStaticB[4] = {1, 2, 3, 4};
  static const u8 kStaticC[4] = {1, 2, 3, 5};

  struct Case {
    const char* name;
    Image a;
    Image b;
    bool equal;
  };
  // The last case pairs two tag 2 images with different function tables. The equality function of
  // the test objects casts both arguments to TestObject, so the tables have to be compared before
  // such a function is called.
  const Case cases[] = {
      {"empty_images", Image(), Image(), true},
      {"empty_and_pixels", Image(), decoded.clone(), false},
      {"same_pixel_array", decoded, same_array.clone(), true},
      {"two_decodings_of_the_same_bytes", decoded, decoded_again.clone(), true},
      {"different_pixels", decoded, different_pixels.clone(), false},
      {"same_bytes_other_size", decoded, different_size.clone(), false},
      {"selector_differs", decoded, named.clone(), false},
      {"same_source", named, named_same.clone(), true},
      {"other_source_text", named, named_other_text.clone(), false},
      {"nan_scale_never_equal", named_nan, named_nan.clone(), false},
      {"same_plain_selector", plain_selector, plain_selector_same.clone(), true},
      {"plain_and_source_selector", plain_selector, named.clone(), false},
      {"same_vector_object", svg, svg.clone(), true},
      {"two_loads_of_one_document", svg, svg_again.clone(), true},
      {"documents_differ_same_size", svg, svg_other.clone(), false},
      {"vector_and_pixels_of_one_size", svg, decoded.clone(), false},
      {"static_same_address", Image::static_pixels(1, 1, PixelFormat::rgba8, kStaticA),
       Image::static_pixels(1, 1, PixelFormat::rgba8, kStaticA), true},
      {"static_equal_bytes", Image::static_pixels(1, 1, PixelFormat::rgba8, kStaticA),
       Image::static_pixels(1, 1, PixelFormat::rgba8, kStaticB), true},
      {"static_other_bytes", Image::static_pixels(1, 1, PixelFormat::rgba8, kStaticA),
       Image::static_pixels(1, 1, PixelFormat::rgba8, kStaticC), false},
      {"size_only_same", Image::size_only(3, 4), Image::size_only(3, 4), true},
      {"size_only_other", Image::size_only(3, 4), Image::size_only(4, 3), false},
      {"counted_kinds_with_other_tables", svg, test_object_image(2, 4), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(images::equal(c.a, c.b), c.equal);
    EXPECT_EQ(images::equal(c.b, c.a), c.equal) << "symmetric";
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

// ---- placeholder images ----

// The byte counts that the users of each embedded image rely on.
struct StatedImage {
  const char* name;
  usize bytes;
  const char* tag;
};
// The lengths are part of what users depend on, so a changed placeholder has to keep its byte
// count or this table must change with it.
constexpr StatedImage kStated[] = {
    {"root_window_image", 1'230'572, "png"}, {"root_section_d_image", 18'908, "png"},
    {"embedded01_image_0", 2'100, "svg"},    {"embedded01_image_1", 1'730, "svg"},
    {"embedded01_image_2", 921, "svg"},      {"embedded01_image_3", 1'500, "svg"},
    {"embedded01_image_4", 1'861, "svg"},    {"embedded01_image_5", 4'138, "svg"},
    {"embedded01_image_6", 1'068, "svg"},    {"scroll_arrow_up", 1'135, "svg"},
    {"scroll_arrow_down", 918, "svg"},       {"scroll_arrow_left", 849, "svg"},
    {"scroll_arrow_right", 815, "svg"},      {"clear_icon", 419, "svg"},
    {"toggle_on_icon", 670, "svg"},          {"toggle_off_icon", 350, "svg"},
    {"sort_icon_first", 513, "svg"},         {"sort_icon_second", 507, "svg"},
    {"row_mark_image", 780, "svg"},          {"glyph_image", 181, "svg"},
};

TEST_F(ImagesTest, PlaceholdersHaveTheirStatedLengthsAndDecode) {
  for (const StatedImage& s : kStated) {
    SCOPED_TRACE(s.name);
    const images::EmbeddedImage* image = images::placeholders::find(s.name);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size, s.bytes);
    EXPECT_EQ(image->tag, s.tag);
  }
  // Goes through all registered placeholders, including any that the table above does not list.
  for (const images::EmbeddedImage* image : images::placeholders::all()) {
    SCOPED_TRACE(std::string(image->name));
    const Image decoded = images::load_embedded(*image);
    ASSERT_FALSE(decoded.is_none());
    // The tag of the bytes decides the kind of image: 1 for decoded pixels, 2 for a vector object.
    EXPECT_EQ(decoded.tag(), image->tag == "png" ? 1 : 2);
    EXPECT_EQ(images::natural_size(decoded), image->natural);
    EXPECT_GT(image->natural.width, 0u);
    // Cut short (into the closing tag of an SVG), it is no longer a whole image.
    const usize cut = image->tag == "png" ? 1 : 3;
    EXPECT_TRUE(images::load_embedded(image->bytes, image->size - cut, image->tag).is_none());
  }
  EXPECT_EQ(images::placeholders::find("no_such_image"), nullptr);
}

// Requires the seven icons to be contiguous: each starts at the byte where the one before ends,
// with no padding. The array must therefore list them in storage order, and the loop starts at 1
// because each entry is compared with its predecessor.
TEST_F(ImagesTest, SideColumnIconsLieOneAfterAnother) {
  namespace p = images::placeholders;
  const images::EmbeddedImage* const entries[] = {&p::embedded01_image_0, &p::embedded01_image_1,
                                                  &p::embedded01_image_2, &p::embedded01_image_3,
                                                  &p::embedded01_image_4, &p::embedded01_image_5,
                                                  &p::embedded01_image_6};
  for (usize k = 1; k < std::size(entries); ++k) {
    EXPECT_EQ(entries[k]->bytes, entries[k - 1]->bytes + entries[k - 1]->size) << "entry " << k;
  }
}

}  // namespace
}  // namespace ui
