// Results of fallible operations: Result<T> is std::expected<T, UiError>.
//
//   Result<WindowPort> port = window::get_adapter(ctx);
//   if (!port) return std::unexpected(std::move(port.error()));   // passed on unchanged
//   WindowPort p = unwrap(std::move(port));                          // or: an error stops
//
// UiError has six variants: four without data, one owning a text, one owning a boxed error.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/stop.h"

namespace ui {

// A platform error object carried by value through a UiError.
struct ErrorObject {
  std::string description;
};

class UiError {
 public:
  enum class Kind : u8 {
    platform_unavailable,  // no platform backend could be prepared
    event_loop_terminated, // the event loop was asked to run after it ended
    window_unavailable,    // the window is gone or was never created
    not_supported,         // the backend does not offer the operation
    message,               // an error described by an owned text
    boxed,                 // an error object owned by the error
  };

  static UiError platform_unavailable() { return UiError(Kind::platform_unavailable); }
  static UiError event_loop_terminated() { return UiError(Kind::event_loop_terminated); }
  static UiError window_unavailable() { return UiError(Kind::window_unavailable); }
  static UiError not_supported() { return UiError(Kind::not_supported); }
  static UiError with_message(std::string text) {
    UiError e(Kind::message);
    e.text_ = std::move(text);
    return e;
  }
  static UiError with_object(std::unique_ptr<ErrorObject> object) {
    UiError e(Kind::boxed);
    e.object_ = std::move(object);
    return e;
  }

  Kind kind() const noexcept { return kind_; }
  // A readable description, used when an error result stops the program.
  std::string describe() const;

 private:
  explicit UiError(Kind kind) : kind_(kind) {}
  Kind kind_;
  std::string text_;                     // only for Kind::message
  std::unique_ptr<ErrorObject> object_;  // only for Kind::boxed
};

template <class T>
using Result = std::expected<T, UiError>;
using Status = std::expected<void, UiError>;

// Takes the success value; an error result stops through panic::unwrap_failed with the error.
template <class T>
T unwrap(Result<T>&& result) {
  if (!result) panic::unwrap_failed(result.error().describe());
  return std::move(*result);
}

inline void unwrap(Status&& status) {
  if (!status) panic::unwrap_failed(status.error().describe());
}

inline std::string UiError::describe() const {
  switch (kind_) {
    case Kind::platform_unavailable: return "platform unavailable";
    case Kind::event_loop_terminated: return "event loop terminated";
    case Kind::window_unavailable: return "window unavailable";
    case Kind::not_supported: return "not supported";
    case Kind::message: return text_;
    case Kind::boxed: return object_ ? object_->description : std::string("error object");
  }
  return {};
}

}  // namespace ui
