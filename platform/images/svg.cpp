// The SVG side of image decoding: finds the root element, reads its size attributes, and keeps
// the document in a counted vector object (tag 2).
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "platform/images/decode.h"

namespace ui::images {
namespace {

// ---- the counted vector object ----

struct VectorObject {
  // Must stay the first member: the operations below and svg::document cast between a header
  // pointer and the whole record.
  ImageObjectHeader header;
  ImageSize size;
  u64 length;  // document bytes following the record
};
static_assert(sizeof(VectorObject) == 32);

u64 vector_allocation(u64 length) noexcept { return sizeof(VectorObject) + length; }

const char* vector_bytes(const VectorObject* v) noexcept { return reinterpret_cast<const char*>(v + 1); }

// Rebuilds the block's size from `length`, so that field must keep the value decode_svg allocated
// with: a 100-byte document is freed as 132 bytes.
void vector_destroy(ImageObjectHeader* object) noexcept {
  auto* v = reinterpret_cast<VectorObject*>(object);
  memory::free_record(v, vector_allocation(v->length), alignof(VectorObject));
}

ImageSize vector_size(const ImageObjectHeader* object) noexcept {
  return reinterpret_cast<const VectorObject*>(object)->size;
}

bool vector_equal(const ImageObjectHeader* a, const ImageObjectHeader* b) noexcept {
  const auto* x = reinterpret_cast<const VectorObject*>(a);
  const auto* y = reinterpret_cast<const VectorObject*>(b);
  // Comparing lengths first keeps memcmp inside both blocks. Equality is byte for byte, so two
  // documents that differ only in white space are unequal.
  return x->size == y->size && x->length == y->length && std::memcmp(vector_bytes(x), vector_bytes(y), x->length) == 0;
}

// The address of this table also marks the object's kind: svg::document compares against it before
// casting.
constexpr ImageObjectOps kVectorOps{vector_destroy, vector_size, vector_equal};

// ---- a reader over the start of an XML document ----

bool is_space(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A cursor that only moves forward. Names and values are views into `text`, so they must not
// outlive its storage.
struct Reader {
  std::string_view text;
  usize at = 0;

  bool done() const noexcept { return at >= text.size(); }
  std::string_view rest() const noexcept { return text.substr(at); }
  bool starts(std::string_view s) const noexcept { return rest().starts_with(s); }
  void skip_space() noexcept {
    while (!done() && is_space(text[at])) ++at;
  }
  // Moves past the next `end`; false when the text ends first.
  bool skip_past(std::string_view end) noexcept {
    const usize p = text.find(end, at);
    if (p == std::string_view::npos) return false;
    at = p + end.size();
    return true;
  }
  // Moves past a declaration <!...>, with its quoted strings and bracketed internal subset.
  bool skip_declaration() noexcept {
    // A '>' ends the declaration only outside quotes and brackets. In `svg [a "x>y">]>` the first
    // '>' is quoted, the second is at depth 1, and the third, at depth 0, ends it.
    int depth = 0;
    char quote = 0;
    for (at += 2; !done(); ++at) {
      const char c = text[at];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '[') {
        ++depth;
      } else if (c == ']') {
        --depth;
      } else if (c == '>' && depth <= 0) {
        ++at;
        return true;
      }
    }
    return false;
  }
  // Skips white space, comments and processing instructions (and, where allowed, declarations).
  // False when one of them is cut short.
  bool skip_misc(bool allow_declaration) noexcept {
    for (;;) {
      skip_space();
      if (starts("<?")) {
        if (!skip_past("?>")) return false;
      } else if (starts("<!--")) {
        // Steps over the opener first, so its own dashes cannot serve as the closing ones.
        // Comments are tested before declarations because both begin with the same two characters.
        at += 4;
        if (!skip_past("-->")) return false;
      } else if (allow_declaration && starts("<!")) {
        if (!skip_declaration()) return false;
      } else {
        return true;
      }
    }
  }
  std::string_view name() noexcept {
    const usize start = at;
    while (!done() && !is_space(text[at]) && text[at] != '/' && text[at] != '>' && text[at] != '=' &&
           text[at] != '<') {
      ++at;
    }
    return text.substr(start, at - start);
  }
};

struct RootAttributes {
  std::optional<std::string_view> width;
  std::optional<std::string_view> height;
  std::optional<std::string_view> view_box;
};

// Reads the root element's start tag and checks that the document is whole: a self-closed root,
// or a closing tag of the root's name followed by nothing but white space, comments and
// processing instructions.
std::optional<RootAttributes> read_root(std::string_view text) {
  Reader r{text};
  if (r.starts("\xEF\xBB\xBF")) r.at = 3;
  if (!r.skip_misc(true) || !r.starts("<")) return std::nullopt;
  ++r.at;
  const std::string_view element = r.name();
  // A namespace prefix is accepted: svg:svg gives the local name svg. A colon in first place means
  // an empty prefix and is rejected.
  const usize colon = element.rfind(':');
  const std::string_view local = colon == std::string_view::npos ? element : element.substr(colon + 1);
  if (local != "svg" || colon == 0) return std::nullopt;

  RootAttributes attributes;
  bool self_closed = false;
  for (;;) {
    r.skip_space();
    if (r.done()) return std::nullopt;
    if (r.starts("/>")) {
      r.at += 2;
      self_closed = true;
      break;
    }
    if (r.starts(">")) {
      ++r.at;
      break;
    }
    const std::string_view attribute = r.name();
    // Besides rejecting a malformed tag, such as a '/' without '>' after it, this guarantees that
    // each round of the loop consumes input.
    if (attribute.empty()) return std::nullopt;
    r.skip_space();
    if (!r.starts("=")) return std::nullopt;
    ++r.at;
    r.skip_space();
    if (r.done() || (r.text[r.at] != '"' && r.text[r.at] != '\'')) return std::nullopt;
    const char quote = r.text[r.at++];
    const usize end = r.text.find(quote, r.at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view value = r.text.substr(r.at, end - r.at);
    if (value.find('<') != std::string_view::npos) return std::nullopt;
    r.at = end + 1;
    if (attribute == "width") attributes.width = value;
    if (attribute == "height") attributes.height = value;
    if (attribute == "viewBox") attributes.view_box = value;
  }

  if (!self_closed) {
    // Uses the full name, prefix included. Searching from the end passes over the closing tags of
    // nested svg elements, and a match before the cursor would lie in the prolog or the start tag.
    const std::string closing = "</" + std::string(element);
    const usize p = text.rfind(closing);
    if (p == std::string_view::npos || p < r.at) return std::nullopt;
    r.at = p + closing.size();
    r.skip_space();
    if (!r.starts(">")) return std::nullopt;
    ++r.at;
  }
  if (!r.skip_misc(false) || !r.done()) return std::nullopt;
  return attributes;
}

std::string_view trim(std::string_view s) noexcept {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// A number at the start of `s` (a leading '+' allowed); moves `s` past it.
std::optional<f64> take_number(std::string_view& s) noexcept {
  std::string_view body = s;
  if (body.starts_with('+')) {
    body.remove_prefix(1);
    if (body.starts_with('-')) return std::nullopt;
  }
  f64 value = 0;
  // from_chars takes no leading '+', hence the manual step above. It does accept "inf" and "nan",
  // which the isfinite test turns away.
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  // Measured from the start of `s`, so a stripped '+' is counted too: "+5px" drops two characters
  // and leaves "px".
  s.remove_prefix(static_cast<usize>(end - s.data()));
  return value;
}

// A length attribute in CSS pixels; no value for percentages, unknown units, negative or
// malformed lengths.
std::optional<f64> length_in_pixels(std::string_view value) noexcept {
  std::string_view s = trim(value);
  const std::optional<f64> number = take_number(s);
  if (!number || *number < 0) return std::nullopt;
  struct Unit {
    std::string_view name;
    f64 pixels;
  };
  // Factors assume 96 pixels per inch, so 72pt and 2.54cm both give 96. em and ex are fixed
  // because no font is consulted. The empty name matches a bare number.
  static constexpr Unit kUnits[] = {{"", 1.0},          {"px", 1.0},          {"pt", 96.0 / 72.0},
                                    {"pc", 16.0},       {"in", 96.0},         {"cm", 96.0 / 2.54},
                                    {"mm", 96.0 / 25.4}, {"Q", 96.0 / 101.6}, {"em", 16.0},
                                    {"ex", 8.0}};
  for (const Unit& unit : kUnits) {
    if (s == unit.name) return *number * unit.pixels;
  }
  return std::nullopt;
}

struct ViewBox {
  f64 width;
  f64 height;
};

std::optional<ViewBox> parse_view_box(std::string_view value) noexcept {
  f64 numbers[4];
  std::string_view s = trim(value);
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      const usize before = s.size();
      while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
      if (!s.empty() && s.front() == ',') s.remove_prefix(1);
      while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
      // Two numbers may touch only when a sign separates them: "0-5 24 24" reads as 0, -5, 24, 24,
      // while "1.5.5 24 24" is refused.
      if (s.size() == before && !(s.starts_with('-') || s.starts_with('+'))) return std::nullopt;
    }
    const std::optional<f64> n = take_number(s);
    if (!n) return std::nullopt;
    numbers[i] = *n;
  }
  if (!s.empty() || numbers[2] < 0 || numbers[3] < 0) return std::nullopt;
  return ViewBox{numbers[2], numbers[3]};
}

u32 to_pixels(f64 value) noexcept {
  constexpr f64 kMax = static_cast<f64>(std::numeric_limits<u32>::max());
  // The negated test sends NaN to 0 as well; NaN and infinity can arise when a conversion or
  // scaling overflows. Large values saturate before the cast: 2.5 gives 3, 1e12 gives 4294967295.
  if (!(value > 0)) return 0;
  if (value >= kMax) return std::numeric_limits<u32>::max();
  return static_cast<u32>(std::llround(value));
}

}  // namespace

namespace svg {

std::optional<ImageSize> natural_size(std::string_view text) {
  const std::optional<RootAttributes> root = read_root(text);
  if (!root) return std::nullopt;
  // A side the attributes do not give stays unknown (a flag, not a sentinel value).
  struct Side {
    bool known = false;
    f64 pixels = 0;
  };
  auto side = [](const std::optional<std::string_view>& attribute) {
    // An attribute that is absent and one that cannot be used, such as "100%", both leave the side
    // unknown, so the viewBox can supply it.
    const std::optional<f64> length = attribute ? length_in_pixels(*attribute) : std::nullopt;
    return length ? Side{true, *length} : Side{};
  };
  Side width = side(root->width);
  Side height = side(root->height);
  if (const std::optional<ViewBox> box = root->view_box ? parse_view_box(*root->view_box) : std::nullopt) {
    // One given side keeps the viewBox's aspect ratio; none takes the viewBox as it is.
    if (width.known && !height.known) {
      // With width 48 and a viewBox of 24 by 12, the height becomes 48 * 12 / 24 = 24. A zero
      // viewBox width cannot be divided by, so the viewBox height is then taken unscaled.
      height = {true, box->width > 0 ? width.pixels * box->height / box->width : box->height};
    } else if (height.known && !width.known) {
      width = {true, box->height > 0 ? height.pixels * box->width / box->height : box->width};
    } else if (!width.known && !height.known) {
      width = {true, box->width};
      height = {true, box->height};
    }
  }
  // A side still unknown here holds 0 pixels, so a whole document without usable sizes gives a
  // zero size, not nullopt.
  return ImageSize{to_pixels(width.pixels), to_pixels(height.pixels)};
}

std::string_view document(const Image& image) noexcept {
  const ImageObjectHeader* object = image.object();
  // The view borrows the object's own storage and must not outlive it. Other kinds of object give
  // an empty view.
  if (object == nullptr || object->operations != &kVectorOps) return {};
  const auto* v = reinterpret_cast<const VectorObject*>(object);
  return {vector_bytes(v), static_cast<usize>(v->length)};
}

}  // namespace svg

Image decode_svg(std::string_view text) {
  const std::optional<ImageSize> size = svg::natural_size(text);
  if (!size) return Image();
  void* block = memory::alloc(vector_allocation(text.size()), alignof(VectorObject));
  // The text is copied behind the record, so the caller's buffer may go away afterwards. `length`
  // must equal the bytes allocated, since equality and freeing depend on it.
  auto* v = new (block) VectorObject{{&kVectorOps, 1, 0}, *size, text.size()};
  if (!text.empty()) std::memcpy(v + 1, text.data(), text.size());
  return Image::from_object(static_cast<u8>(ImageTag::vector), &v->header);
}

}  // namespace ui::images
