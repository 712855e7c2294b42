// Releasing a record's fields in their declared order, from the one list of its fields.
//
//   struct Embedded05 {
//     EmptyItemRecord root_item;  Cells10StringRecord text_item;  ...;  SelfRefBlock self_ref;
//     using fields = kit::Fields<&Embedded05::root_item, &Embedded05::text_item, ..., &Embedded05::self_ref>;
//     ~Embedded05() { kit::release_fields(*this); }   // root_item first, self_ref last
//   };
//
// C++ destroys members in reverse order; a record whose fields must go in declared order releases
// them from its destructor (or reset), and the members' own destructors then find them empty. The
// list is checked against the record when the release is compiled: the listed fields must be the
// record's own, in declared order, and lie one after another from offset 0 to the record's end
// with nothing between them but alignment padding, the self-reference block last (in a record
// that has one; the native item records end with the window's own words). A field left
// out of the list (or listed out of order) therefore does not compile; only a field small enough
// to sit wholly inside the padding before the next one (a 4-byte id before an 8-byte cell) would
// not be seen, and the generated records keep none there.
//
// A property cell is released by dropping its binding and links (runtime::drop_cell) and then its
// value; a callback field drops its handler; a plain number holds nothing; anything else goes
// through its reset(). kit::release(a, b, ...) releases fields given one by one.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/callbacks/callbacks.h"
#include "runtime/properties/property_cell.h"
#include "runtime/tree/members.h"
#include "runtime/tree/self_ref.h"

namespace ui::kit {

template <class T>
void release_one(PropertyCell<T>& cell) {
  if (cell.handle_word != 0) runtime::drop_cell(&cell.handle_word);
  if constexpr (!std::is_trivially_copyable_v<T>) {
    T old(std::move(cell.value));
  }
  cell.value = T{};
}

template <class Sig>
void release_one(CallbackField<Sig>& field) {
  BoxedObject handler = field.take();
}

// Counted values held outside cells: their count goes back here.
template <class T>
void release_one(CountedArray<T>& array) {
  const CountedArray<T> gone(std::move(array));
}
inline void release_one(CountedText& text) { const CountedText gone(std::move(text)); }

// The self-reference blocks: self, (parent,) then the context.
inline void release_one(SelfRefBlock& block) {
  block.self.reset();
  block.context.reset();
}
inline void release_one(ParentedSelfRefBlock& block) {
  block.self.reset();
  block.parent.reset();
  block.context.reset();
}

template <class F>
  requires requires(F& f) { f.reset(); }
void release_one(F& field) {
  field.reset();
}

// A field that one twin of a pair of types has and the other lacks, declared
// `[[no_unique_address]] kit::Absent name;` where the twin lacking it would hold the field: it
// takes no room and holds nothing, so one record template serves both twins with each field at
// its twin's place. The field-list check passes over it.
struct Absent {};
inline void release_one(Absent&) noexcept {}
template <bool Present, class Field>
using PresentIf = std::conditional_t<Present, Field, Absent>;

// Plain numbers (ids, flags kept outside cells) and the window's own words hold nothing to release.
template <class F>
  requires std::is_arithmetic_v<F>
void release_one(F&) noexcept {}
template <class F, usize N>
  requires std::is_arithmetic_v<F>
void release_one(F (&)[N]) noexcept {}

template <class... Fields>
void release(Fields&... fields) {
  (release_one(fields), ...);
}

// --- The field list ---------------------------------------------------------------------------

template <auto... Members>
struct Fields {
  static constexpr usize size = sizeof...(Members);
};

namespace fields_check {
constexpr u64 align_up(u64 v, u64 a) noexcept { return (v + a - 1) / a * a; }

template <class C, auto... M>
consteval bool members_of(Fields<M...>) {
  return (std::is_same_v<tree::MemberClass<M>, C> && ...);
}
template <auto First, auto... Rest>
struct LastOf : LastOf<Rest...> {};
template <auto One>
struct LastOf<One> {
  static constexpr auto value = One;
};
// A component or part record ends with its self-reference block; an item record has none.
template <class C, auto... M>
consteval bool self_block_last(Fields<M...>) {
  if constexpr (requires { &C::self_ref; }) {
    return SelfBlock<tree::MemberType<LastOf<M...>::value>>;
  } else {
    return true;
  }
}
// The listed fields lie one after another, in list order, from 0 to the record's end; an Absent
// field takes no room and is passed over.
template <class C, auto... M>
consteval bool tile_record(Fields<M...>) {
  const u64 offsets[] = {tree::offset_of<M>()...};
  const u64 sizes[] = {sizeof(tree::MemberType<M>)...};
  const u64 aligns[] = {alignof(tree::MemberType<M>)...};
  const bool absent[] = {std::is_same_v<tree::MemberType<M>, Absent>...};
  u64 end = 0;
  for (usize i = 0; i < sizeof...(M); ++i) {
    if (absent[i]) continue;
    if (offsets[i] != align_up(end, aligns[i])) return false;
    end = offsets[i] + sizes[i];
  }
  return align_up(end, alignof(C)) == sizeof(C);
}
}  // namespace fields_check

// Whether C's field list is C's whole record in declared order.
template <class C>
consteval bool fields_cover_record() {
  using L = typename C::fields;
  if constexpr (!fields_check::members_of<C>(L{})) {
    return false;
  } else {
    return fields_check::tile_record<C>(L{});
  }
}

template <class C, auto... M>
void release_listed(C& record, Fields<M...>) {
  (release_one(record.*M), ...);
}

// Releases every field of `record` in the order of C::fields.
template <class C>
void release_fields(C& record) {
  static_assert(fields_check::members_of<C>(typename C::fields{}), "the field list names a field of another record");
  static_assert(fields_check::self_block_last<C>(typename C::fields{}), "the self-reference block is the last field");
  static_assert(fields_cover_record<C>(),
                "the field list is not the whole record in declared order: a field is missing or out of place");
  release_listed(record, typename C::fields{});
}

}  // namespace ui::kit
