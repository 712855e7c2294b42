// Build-time generator of placeholder images: for each image of one block it makes a valid PNG
// or SVG of exactly the requested byte count, and writes a C++ source holding the block's bytes
// (the images one after another) and one EmbeddedImage record per image.
//
//   ui_placeholder_gen <out.cpp> <block> (<name> <bytes> <png|svg> <width> <height>)...
//
// A PNG is an RGBA picture of the requested size, padded to its byte count with a private
// ancillary chunk ("paDd", which decoders skip) before IEND; an SVG is a root element with width,
// height and viewBox and one shape, padded with a comment (or white space for fewer than 7
// bytes). The output depends only on the arguments. Exit status 1 with a message when a count is
// too small for the smallest image of that kind and size.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One row of the image table: what the image is called and the bytes, format and size it gets.
struct PlaceholderImage {
  std::string name;
  unsigned long long bytes;
  std::string format;
  unsigned width;
  unsigned height;
};

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "ui_placeholder_gen: " << message << "\n";
  std::exit(1);
}

std::uint32_t name_hash(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

void on_write(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
void on_flush(png_structp) {}
[[noreturn]] void on_error(png_structp, png_const_charp message) { fail(std::string("libpng: ") + message); }
void on_warning(png_structp, png_const_charp) {}

// The picture: a diagonal two-colour gradient with an opaque centre and a transparent rim.
Bytes make_png(const PlaceholderImage& image, unsigned long long pad) {
  const std::uint32_t h = name_hash(image.name);
  const unsigned char r = static_cast<unsigned char>(h), g = static_cast<unsigned char>(h >> 8),
                      b = static_cast<unsigned char>(h >> 16);
  std::vector<unsigned char> pixels(static_cast<size_t>(image.width) * image.height * 4);
  for (unsigned y = 0; y < image.height; ++y) {
    for (unsigned x = 0; x < image.width; ++x) {
      unsigned char* p = &pixels[(static_cast<size_t>(y) * image.width + x) * 4];
      const unsigned t = (x + y) * 255 / (image.width + image.height);
      p[0] = static_cast<unsigned char>((r * (255 - t) + 255 * t) / 255);
      p[1] = static_cast<unsigned char>((g * (255 - t)) / 255);
      p[2] = static_cast<unsigned char>((b * (255 - t) + 128 * t) / 255);
      const bool rim = x == 0 || y == 0 || x + 1 == image.width || y + 1 == image.height;
      p[3] = rim ? 0 : 255;
    }
  }
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, on_write, on_flush);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows(image.height);
  for (unsigned y = 0; y < image.height; ++y) rows[y] = &pixels[static_cast<size_t>(y) * image.width * 4];
  png_write_image(png, rows.data());
  if (pad > 0) {
    if (pad < 12) fail("internal: a padding chunk needs at least 12 bytes");
    Bytes filler(pad - 12, 0);
    static const png_byte kPadChunk[5] = "paDd";
    png_write_chunk(png, kPadChunk, filler.data(), filler.size());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes placeholder_png(const PlaceholderImage& image) {
  const Bytes base = make_png(image, 0);
  if (base.size() == image.bytes) return base;
  if (image.bytes < base.size() + 12) {
    fail(image.name + ": " + std::to_string(image.bytes) + " bytes is too few for a " + std::to_string(image.width) + "x" +
         std::to_string(image.height) + " PNG (needs " + std::to_string(base.size()) + ", or at least " +
         std::to_string(base.size() + 12) + " with padding)");
  }
  Bytes out = make_png(image, image.bytes - base.size());
  if (out.size() != image.bytes) fail(image.name + ": padded PNG has the wrong length");
  return out;
}

Bytes placeholder_svg(const PlaceholderImage& image) {
  const std::uint32_t h = name_hash(image.name);
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(h & 0xFFFFFF));
  const std::string w = std::to_string(image.width), ht = std::to_string(image.height);
  const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + ht +
                           "\" viewBox=\"0 0 " + w + " " + ht + "\"><path d=\"M0 0H" + w + "V" + ht + "H0Z\" fill=\"" +
                           colour + "\"/>";
  const std::string tail = "</svg>\n";
  const unsigned long long base = head.size() + tail.size();
  if (image.bytes < base) {
    fail(image.name + ": " + std::to_string(image.bytes) + " bytes is too few for an SVG (needs " +
         std::to_string(base) + ")");
  }
  const unsigned long long extra = image.bytes - base;
  std::string padding;
  if (extra >= 7) {
    static const std::string kFill = "placeholder image data ";
    padding = "<!--";
    for (unsigned long long i = 0; i < extra - 7; ++i) padding += kFill[i % kFill.size()];
    if (!padding.empty() && padding.back() == '-') padding.back() = ' ';
    padding += "-->";
  } else {
    padding.assign(extra, ' ');
  }
  const std::string text = head + padding + tail;
  if (text.size() != image.bytes) fail(image.name + ": padded SVG has the wrong length");
  return Bytes(text.begin(), text.end());
}

unsigned long long number(const char* text, const char* what) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') fail(std::string("bad ") + what + ": " + text);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (argc - 3) % 5 != 0 || argc == 3) {
    fail("usage: ui_placeholder_gen <out.cpp> <block> (<name> <bytes> <png|svg> <width> <height>)...");
  }
  const std::string out_path = argv[1];
  const std::string block = argv[2];
  std::vector<PlaceholderImage> images;
  for (int i = 3; i < argc; i += 5) {
    PlaceholderImage s{argv[i], number(argv[i + 1], "byte count"), argv[i + 2],
           static_cast<unsigned>(number(argv[i + 3], "width")), static_cast<unsigned>(number(argv[i + 4], "height"))};
    if (s.width == 0 || s.height == 0) fail(s.name + ": width and height must be at least 1");
    if (s.format != "png" && s.format != "svg") fail(s.name + ": unknown format " + s.format);
    images.push_back(s);
  }

  Bytes all;
  std::vector<unsigned long long> offsets;
  for (const PlaceholderImage& s : images) {
    offsets.push_back(all.size());
    const Bytes image = s.format == "png" ? placeholder_png(s) : placeholder_svg(s);
    all.insert(all.end(), image.begin(), image.end());
  }

  std::ostringstream o;
  o << "// generated by ui_placeholder_gen from platform/images/placeholder_images.def; do not edit\n"
    << "#include \"platform/images/placeholder_images.h\"\n\n"
    << "namespace ui::images::placeholders {\nnamespace {\n\n"
    << "alignas(8) const u8 k_" << block << "[" << all.size() << "] = {\n";
  static const char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < all.size(); ++i) {
    o << "0x" << kHex[all[i] >> 4] << kHex[all[i] & 15] << ',';
    if (i % 24 == 23) o << '\n';
  }
  o << "\n};\n\n}  // namespace\n\n";
  o << "static_assert(sizeof(k_" << block << ") == 0";
  for (const PlaceholderImage& s : images) o << " + " << s.name << "_bytes";
  o << ", \"the block holds exactly the images of the table\");\n\n";
  for (size_t i = 0; i < images.size(); ++i) {
    const PlaceholderImage& s = images[i];
    o << "constinit const EmbeddedImage " << s.name << "{\"" << s.name << "\", k_" << block << " + " << offsets[i]
      << ", " << s.bytes << ", \"" << s.format << "\", {" << s.width << ", " << s.height << "}};\n";
  }
  o << "\n}  // namespace ui::images::placeholders\n";

  const std::string text = o.str();
  std::ifstream existing(out_path, std::ios::binary);
  if (existing) {
    std::ostringstream old;
    old << existing.rdbuf();
    if (old.str() == text) return 0;  // unchanged: keep the file's time stamp
  }
  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) fail("cannot write " + out_path);
  return 0;
}
