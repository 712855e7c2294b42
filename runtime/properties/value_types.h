// The value types that cells hold besides the platform's own (Color, Paint, DateTriple,
// LayoutConstraints, CountedText, CountedArray, RowSourceRc).
//
// Clone is the copy constructor (counted parts raise their counts), release is the destructor
// (counted parts lower theirs), and equality is operator== in the order each record states,
// stopping at the first difference. Floats compare by IEEE equality: NaN is never equal,
// -0.0 equals +0.0. A default-constructed value is the type's default: empty texts (the shared
// static empty text), zero numbers, false flags.
#pragma once

#include <utility>

#include "platform/images/image.h"
#include "platform/text/counted.h"
#include "platform/values/color.h"

namespace ui {

// The one-field record in which the first of the two float setters receives its value.
struct F32Record {
  f32 value = 0;
  constexpr F32Record() = default;
  constexpr F32Record(f32 v) : value(v) {}  // NOLINT: a float converts to the record
};

// Two floats, written only by bindings.
struct F32Pair {
  f32 first = 0;
  f32 second = 0;
};

// Four floats; equal when each field is, in order.
struct F32x4 {
  f32 v0 = 0;
  f32 v1 = 0;
  f32 v2 = 0;
  f32 v3 = 0;
  friend constexpr bool operator==(const F32x4& a, const F32x4& b) noexcept {
    return a.v0 == b.v0 && a.v1 == b.v1 && a.v2 == b.v2 && a.v3 == b.v3;
  }
};
static_assert(sizeof(F32x4) == 16);

// A column record: a title and four numbers. Compared stretch, title, min_width, sort_order,
// width.
struct StringWithScalars {
  CountedText title;
  f32 min_width = 0;
  f32 stretch = 0;
  i32 sort_order = 0;
  f32 width = 0;

  friend bool operator==(const StringWithScalars& a, const StringWithScalars& b) noexcept {
    return a.stretch == b.stretch && a.title == b.title && a.min_width == b.min_width &&
           a.sort_order == b.sort_order && a.width == b.width;
  }
};
static_assert(sizeof(StringWithScalars) == 24);

// Three texts, a number and a flag. Compared flag, number, then the texts in order.
struct ThreeStringRecord {
  CountedText first;
  CountedText second;
  CountedText third;
  i32 number = 0;
  bool flag = false;

  friend bool operator==(const ThreeStringRecord& a, const ThreeStringRecord& b) noexcept {
    return a.flag == b.flag && a.number == b.number && a.first == b.first && a.second == b.second &&
           a.third == b.third;
  }

  ThreeStringRecord() = default;
  ThreeStringRecord(CountedText a, CountedText b, CountedText c, i32 n = 0, bool f = false) noexcept
      : first(std::move(a)), second(std::move(b)), third(std::move(c)), number(n), flag(f) {}
  ThreeStringRecord(const ThreeStringRecord&) = default;
  ThreeStringRecord(ThreeStringRecord&&) = default;
  ThreeStringRecord& operator=(const ThreeStringRecord&) = default;
  ThreeStringRecord& operator=(ThreeStringRecord&&) = default;
  // Released in declaration order: the first text, the second, the third.
  ~ThreeStringRecord() {
    { CountedText t(std::move(first)); }
    { CountedText t(std::move(second)); }
    { CountedText t(std::move(third)); }
  }
};
static_assert(sizeof(ThreeStringRecord) == 32);

// A text, a colour and two bytes. Compared byte_a, byte_b, text, colour.
struct StringWithTwoScalars {
  CountedText text;
  Color color;
  u8 byte_a = 0;
  u8 byte_b = 0;

  friend bool operator==(const StringWithTwoScalars& a, const StringWithTwoScalars& b) noexcept {
    return a.byte_a == b.byte_a && a.byte_b == b.byte_b && a.text == b.text && a.color == b.color;
  }
};
static_assert(sizeof(StringWithTwoScalars) == 16);

// A row record of texts, an image, a colour and a byte, with a StringWithTwoScalars. Compared
// colour, byte, first text (bytes), image (images::equal), second text, then the nested record.
struct StringImageRecord {
  CountedText text;
  Image image;
  CountedText second_text;
  Color color;
  u8 byte = 0;
  StringWithTwoScalars extra;

  // Equality of the nested records, as the record's comparison uses it.
  static bool strings_equal(const StringWithTwoScalars& a, const StringWithTwoScalars& b) noexcept { return a == b; }

  friend bool operator==(const StringImageRecord& a, const StringImageRecord& b) noexcept {
    return a.color == b.color && a.byte == b.byte && a.text == b.text && images::equal(a.image, b.image) &&
           a.second_text == b.second_text && strings_equal(a.extra, b.extra);
  }

  // Released in declaration order: the text, the image, the second text, the nested text.
  StringImageRecord() = default;
  StringImageRecord(const StringImageRecord&) = default;
  StringImageRecord(StringImageRecord&&) = default;
  StringImageRecord& operator=(const StringImageRecord&) = default;
  StringImageRecord& operator=(StringImageRecord&&) = default;
  ~StringImageRecord() {
    { CountedText t(std::move(text)); }
    Image::drop_alt(image);
    { CountedText t(std::move(second_text)); }
    { CountedText t(std::move(extra.text)); }
  }
};

// The 28-byte element of the first array variant of TaggedArrayValue.
struct TaggedRecord28 {
  u32 words[7] = {};
};
static_assert(sizeof(TaggedRecord28) == 28);

// A tag and two words of variant data, copied whole with the tag; the variants' arrays sit in
// the two words. Clone raises the counts of exactly the variant's arrays; release lowers them.
class TaggedArrayValue {
 public:
  enum class Tag : u32 {
    none = 0,       // the default; holds nothing
    records = 1,    // CountedArray<TaggedRecord28>
    pair = 2,       // CountedArray<u32>, then CountedArray<u64>
    bytes = 3,      // CountedArray<u8>, released like a text
  };

  TaggedArrayValue() noexcept = default;
  static TaggedArrayValue of_records(CountedArray<TaggedRecord28> a) noexcept {
    return TaggedArrayValue(Tag::records, a.leak(), nullptr);
  }
  static TaggedArrayValue of_pair(CountedArray<u32> a, CountedArray<u64> b) noexcept {
    return TaggedArrayValue(Tag::pair, a.leak(), b.leak());
  }
  static TaggedArrayValue of_bytes(CountedArray<u8> a) noexcept { return TaggedArrayValue(Tag::bytes, a.leak(), nullptr); }

  TaggedArrayValue(const TaggedArrayValue& o) noexcept : tag_(o.tag_), first_(o.first_), second_(o.second_) {
    if (first_ != nullptr) counted::clone(first_);
    if (second_ != nullptr) counted::clone(second_);
  }
  TaggedArrayValue(TaggedArrayValue&& o) noexcept
      : tag_(std::exchange(o.tag_, Tag::none)),
        first_(std::exchange(o.first_, nullptr)),
        second_(std::exchange(o.second_, nullptr)) {}
  TaggedArrayValue& operator=(const TaggedArrayValue& o) {
    TaggedArrayValue copy(o);
    swap(copy);
    return *this;
  }
  TaggedArrayValue& operator=(TaggedArrayValue&& o) {
    TaggedArrayValue taken(std::move(o));
    swap(taken);
    return *this;
  }
  ~TaggedArrayValue() { release(); }

  Tag tag() const noexcept { return tag_; }
  CountedArray<TaggedRecord28> records() const noexcept { return view<TaggedRecord28>(Tag::records, first_); }
  CountedArray<u32> pair_first() const noexcept { return view<u32>(Tag::pair, first_); }
  CountedArray<u64> pair_second() const noexcept { return view<u64>(Tag::pair, second_); }
  CountedArray<u8> bytes() const noexcept { return view<u8>(Tag::bytes, first_); }

  void swap(TaggedArrayValue& o) noexcept {
    std::swap(tag_, o.tag_);
    std::swap(first_, o.first_);
    std::swap(second_, o.second_);
  }

 private:
  TaggedArrayValue(Tag tag, CountedHeader* first, CountedHeader* second) noexcept
      : tag_(tag), first_(first), second_(second) {}

  template <class E>
  CountedArray<E> view(Tag want, CountedHeader* h) const noexcept {
    if (tag_ != want || h == nullptr) return {};
    counted::clone(h);
    return CountedArray<E>::adopt(h);
  }

  // Releases exactly the arrays of the variant, by tag.
  void release() {
    CountedHeader* first = std::exchange(first_, nullptr);
    CountedHeader* second = std::exchange(second_, nullptr);
    switch (std::exchange(tag_, Tag::none)) {
      case Tag::none: return;
      case Tag::records: CountedArray<TaggedRecord28>::release_header(first); return;
      case Tag::pair:
        CountedArray<u32>::release_header(first);
        CountedArray<u64>::release_header(second);
        return;
      case Tag::bytes: CountedText::release_header(first); return;
    }
  }

  Tag tag_ = Tag::none;
  CountedHeader* first_ = nullptr;   // the variant's first array, null for none
  CountedHeader* second_ = nullptr;  // the pair variant's second array
};
static_assert(sizeof(TaggedArrayValue) == 24);

}  // namespace ui
