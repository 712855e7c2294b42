#include "platform/properties/current_binding.h"

#include "platform/core/stop.h"

namespace ui {
namespace detail {

constinit thread_local CoreThreadState tls_core [[gnu::tls_model("local-exec")]]{{0, nullptr}, nullptr, nullptr, &kNoHeldOwner};

namespace {
// Set once the thread's local objects are being destroyed.
constinit thread_local bool tls_torn_down = false;

struct TeardownSentinel {
  bool armed = true;
  ~TeardownSentinel() { tls_torn_down = true; }
};
thread_local TeardownSentinel tls_sentinel;

CurrentBindingScope* slot_accessor(void* init) {
  (void)init;
  if (tls_torn_down) return nullptr;
  (void)tls_sentinel.armed;  // constructs the sentinel on first use, so its destructor runs
  return &tls_core.current_binding;
}
}  // namespace
}  // namespace detail

const CurrentBindingScope::Key CurrentBindingScope::kKey{&detail::slot_accessor};

CurrentBindingScope::Guard CurrentBindingScope::enter(const Key& key, BindingBox* box) {
  CurrentBindingScope* slot = key.accessor(nullptr);
  if (slot == nullptr) panic::thread_local_destroyed();
  Guard guard{slot->tag, slot->binding, &key};
  slot->tag = 1;
  slot->binding = box;
  return guard;
}

namespace runtime {
void restore_current_binding(const CurrentBindingScope::Guard* guard) noexcept {
  CurrentBindingScope* slot = guard->key->accessor(nullptr);
  if (slot == nullptr) return;  // the thread is ending; nothing reads the slot any more
  slot->tag = guard->saved_tag;
  slot->binding = guard->saved_binding;
}
}  // namespace runtime
}  // namespace ui
