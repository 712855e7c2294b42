// Compile-time facts about a record's members, from their member pointers: where a member lies
// inside its record, and a key that names it.
//
//   static_assert(tree::offset_of<&Row::label>() == offsetof(Row, label));
//   static_assert(tree::offset_of<&Host::part, &Part::text>() == offsetof(Host, part) + offsetof(Part, text));
//   static_assert(tree::key_of<&Row::label> != tree::key_of<&Row::icon>);   // a key names one member
//
// The offset is found by comparing, during constant evaluation, the member's address inside a
// never-constructed record with the addresses of the record's bytes (a binary search over
// sizeof(record)); the compiler's constant evaluator orders addresses inside one object, so no
// record is built and nothing of this exists at run time. The record must be complete where the
// offset is asked for: inside a record's own body, ask from a member function.
#pragma once

#include <string_view>
#include <type_traits>

#include "platform/core/types.h"

namespace ui::tree {

// The class and member type of a pointer to data member.
template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
  using Class = C;
  using Type = T;
};
template <auto M>
using MemberClass = typename MemberTraits<std::remove_cv_t<decltype(M)>>::Class;
template <auto M>
using MemberType = typename MemberTraits<std::remove_cv_t<decltype(M)>>::Type;

// A name for one member, compared by its text during constant evaluation (the compiler's own
// spelling of the member pointer; an empty key names nothing). Keys are compared as text, not by
// address, so that the comparison stays a constant expression in every build mode.
using MemberKey = std::string_view;
template <auto M>
consteval MemberKey member_name() {
  return __PRETTY_FUNCTION__;
}
template <auto M>
inline constexpr MemberKey key_of = member_name<M>();

// A record's storage, seen as bytes and as the record; the record is never constructed.
template <class C>
union RecordProbe {
  char bytes[sizeof(C)];
  C record;
  constexpr RecordProbe() : bytes() {}
  constexpr ~RecordProbe() {}
};
template <class C>
inline constexpr RecordProbe<C> record_probe{};

// The offset of the byte an address names inside the probe of C.
template <class C>
constexpr u64 probe_offset(const void* at) {
  u64 lo = 0, hi = sizeof(C);
  while (lo < hi) {
    const u64 mid = (lo + hi) / 2;
    if (static_cast<const void*>(&record_probe<C>.bytes[mid]) < at) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The offset of a member, or of a member of a member, inside the outermost record.
template <auto M>
constexpr u64 offset_of() {
  using C = MemberClass<M>;
  return probe_offset<C>(&(record_probe<C>.record.*M));
}
template <auto M, auto N>
constexpr u64 offset_of() {
  using C = MemberClass<M>;
  return probe_offset<C>(&(record_probe<C>.record.*M.*N));
}

// Whether member A is declared before member B of the same record.
template <auto A, auto B>
consteval bool declared_before() {
  static_assert(std::is_same_v<MemberClass<A>, MemberClass<B>>, "members of two records");
  return offset_of<A>() < offset_of<B>();
}

}  // namespace ui::tree
