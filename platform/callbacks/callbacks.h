// Callback fields: a component's slot for one handler of one signature, and the one protocol by
// which every caller invokes it.
//
//   CallbackField<void(CountedText)> edited;                          // empty
//   callbacks::set_handler(edited, {&Popup::on_edited, self.downgrade()});  // field owns it
//   callbacks::invoke(edited, text);   // take the handler out, call it, put it back
//
// A handler record is {closure, InstanceWeak}: when invoked, the weak reference is upgraded and the
// closure gets the strong handle (which it releases, being its by-value owner) and the arguments;
// a handler whose component is gone does nothing and its call gives the result type's empty value.
//
// The invocation protocol (invoke_boxed, and invoke over it):
//   1. take the handler out of the field, leaving the field empty;
//   2. an empty field: nothing is called; the result is the result type's empty value (R{});
//   3. call it with the address of the argument record and of the result slot;
//   4. when the field holds a handler again (one was installed while the handler ran), drop that
//      new handler and stop with panic::with_formatted_message; the field stays empty;
//   5. otherwise put the taken handler back.
// While the handler runs its field is empty, so a nested invocation of the same field does
// nothing. The caller keeps the record that holds the field alive for the call; a handler of a
// component is kept alive besides by the invocation itself, with one more strong count of the
// handler's component held until the handler is back in its field: a handler may so drop every
// other count of the record that holds its field (a popup closing itself while the window's
// count is the only other), and the put-back still lands in a live record, which then goes.
//
// One template over the signature serves every `<Type>::set_handler`: a component type declares
// its fields as CallbackField<Signature> and installs through callbacks::set_handler.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/callbacks/boxed.h"
#include "platform/handles/instance.h"
#include "platform/text/counted.h"

namespace ui {

template <class Sig>
class CallbackField;

template <class R, class... Args>
class CallbackField<R(Args...)> {
 public:
  using Result = R;
  using Arguments = std::tuple<Args...>;  // the argument record a call op reads

  bool empty() const noexcept { return !boxed_; }
  // The field becomes empty; the caller owns what it held.
  BoxedObject take() noexcept { return std::move(boxed_); }
  // Stores a handler; one the field held before is dropped.
  void put(BoxedObject handler) noexcept { boxed_ = std::move(handler); }
  BoxedObject& boxed() noexcept { return boxed_; }

 private:
  BoxedObject boxed_;  // empty: no handler
};

static_assert(sizeof(CallbackField<void()>) == 16, "a callback field is {data, operations}");

// {closure, weak self}: what `<Type>::set_handler` installs.
template <class Sig>
struct HandlerRecord;
template <class R, class... Args>
struct HandlerRecord<R(Args...)> {
  R (*closure)(InstanceHandle self, const Args&... args) = nullptr;
  InstanceWeak self;  // {header, address of the record the closure works on}
};

namespace callbacks {
namespace detail {

template <class R, class Fn, class Tuple, usize... I>
void apply_into(Fn&& fn, const Tuple& args, void* result, std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    (void)result;
    fn(std::get<I>(args)...);
  } else {
    *static_cast<R*>(result) = fn(std::get<I>(args)...);
  }
}

// The slot of the invocation about to call a handler, where the handler leaves a strong count
// of its component for the invocation to release after the put-back; null when none waits.
// Taking it empties it, so the invocations that the handler makes in turn have their own.
InstanceHandle* take_keep_slot() noexcept;

template <class R, class... Args>
struct HandlerOps {
  using Record = HandlerRecord<R(Args...)>;
  static void call(void* data, const void* args, void* result) {
    const Record& h = *static_cast<const Record*>(data);
    InstanceHandle strong = h.self.upgrade();
    if (!strong) return;  // component gone: the caller's empty result stands
    if (InstanceHandle* keep = take_keep_slot()) *keep = strong.clone();
    apply_into<R>([&](const Args&... a) { return h.closure(std::move(strong), a...); },
                  *static_cast<const std::tuple<Args...>*>(args), result, std::index_sequence_for<Args...>{});
  }
  static void call_once(void* data, const void* args, void* result) {
    struct Destroy {
      Record* r;
      ~Destroy() { r->~Record(); }
    } destroy{static_cast<Record*>(data)};
    call(data, args, result);
  }
  static constexpr BoxedOps ops = kBoxedOpsOf<Record, &call_once, &call>;
};

// A handler without a component (the application's own): a plain function.
template <class R, class... Args>
struct PlainOps {
  using Fn = R (*)(const Args&...);
  static void call(void* data, const void* args, void* result) {
    apply_into<R>(*static_cast<const Fn*>(data), *static_cast<const std::tuple<Args...>*>(args), result,
                  std::index_sequence_for<Args...>{});
  }
  static constexpr BoxedOps ops = kBoxedOpsOf<Fn, &call, &call>;
};

[[noreturn]] void handler_replaced_during_call();

}  // namespace detail

// Installs a handler record into the field (allocates one block; weak count held by the record).
template <class R, class... Args>
void set_handler(CallbackField<R(Args...)>& field, HandlerRecord<R(Args...)> handler) {
  field.put(BoxedObject::make(std::move(handler), &detail::HandlerOps<R, Args...>::ops));
}

// Installs a plain function as the handler (the application's handlers).
template <class R, class... Args>
void set_plain_handler(CallbackField<R(Args...)>& field, R (*fn)(const Args&...)) {
  field.put(BoxedObject::make(fn, &detail::PlainOps<R, Args...>::ops));
}

// The invocation protocol over an untyped field; true when a handler ran.
bool invoke_boxed(BoxedObject& field, const void* args, void* result);

template <class R, class... Args, class... Given>
R invoke(CallbackField<R(Args...)>& field, Given&&... given) {
  const std::tuple<Args...> args(std::forward<Given>(given)...);
  if constexpr (std::is_void_v<R>) {
    u8 unused = 0;  // the one-byte result slot of a callback without result
    invoke_boxed(field.boxed(), &args, &unused);
  } else {
    R result{};
    invoke_boxed(field.boxed(), &args, &result);
    return result;
  }
}

// A callback with a result: its result, or the type's empty value when the field is empty.
template <class R, class... Args, class... Given>
R invoke_with_result(CallbackField<R(Args...)>& field, Given&&... given) {
  return invoke(field, std::forward<Given>(given)...);
}

// A text filter (one text in, one text out). An empty field gives the text back unchanged, so an
// unfiltered edit keeps what the user typed.
CountedText invoke_with_text(CallbackField<CountedText(CountedText)>& field, CountedText text);

}  // namespace callbacks
}  // namespace ui
