// FieldList: a record's fields laid out in declaration order and released in that same order.
//
//   FieldList<PropertyCell<i32>, PropertyCell<CountedText>, ContextBackRef> f;
//   f.get<0>()     // the first field, at offset 0, as in a plain struct
//   // destruction: field 0, then field 1, then field 2 (a plain struct would go backwards)
//
// The global records release their cells, then their callback slots, then their back reference,
// first to last; a plain struct's members would be destroyed last to first. Each level keeps
// its first field in a union, so that its destructor can end that field before the rest.
#pragma once

#include <new>
#include <utility>

#include "platform/core/types.h"

namespace ui {

template <class... Fields>
struct FieldList;

template <>
struct FieldList<> {};

template <class First, class... Rest>
struct FieldList<First, Rest...> {
  union {
    First first;
  };
  [[no_unique_address]] FieldList<Rest...> rest;

  FieldList() { new (&first) First(); }
  FieldList(FieldList&& other) : rest(std::move(other.rest)) { new (&first) First(std::move(other.first)); }
  FieldList(const FieldList&) = delete;
  FieldList& operator=(const FieldList&) = delete;
  FieldList& operator=(FieldList&&) = delete;
  // Ends `first` here; `rest` ends afterwards as a member, so the order is first to last.
  ~FieldList() { first.~First(); }

  template <usize I>
  auto& get() noexcept {
    if constexpr (I == 0) {
      return first;
    } else {
      return rest.template get<I - 1>();
    }
  }
  template <usize I>
  const auto& get() const noexcept {
    if constexpr (I == 0) {
      return first;
    } else {
      return rest.template get<I - 1>();
    }
  }
};

// N fields of one type, released first to last (a plain array goes backwards).
template <class T, usize N>
struct FieldArray {
  union {
    T items[N];
  };

  FieldArray() {
    for (usize i = 0; i < N; ++i) new (&items[i]) T();
  }
  FieldArray(FieldArray&& other) {
    for (usize i = 0; i < N; ++i) new (&items[i]) T(std::move(other.items[i]));
  }
  FieldArray(const FieldArray&) = delete;
  FieldArray& operator=(const FieldArray&) = delete;
  FieldArray& operator=(FieldArray&&) = delete;
  ~FieldArray() {
    for (usize i = 0; i < N; ++i) items[i].~T();
  }

  T& operator[](usize i) noexcept { return items[i]; }
  const T& operator[](usize i) const noexcept { return items[i]; }
  static constexpr usize size() noexcept { return N; }
};

}  // namespace ui
