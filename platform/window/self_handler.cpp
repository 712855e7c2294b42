#include "platform/window/self_handler.h"

#include "platform/core/memory.h"
#include "platform/properties/binding_box.h"

namespace ui {

// The watch's binding: the box the property core evaluates and links to what the body reads.
struct SelfHandlerBox {
  BindingBox header;
  self_handlers::Body body;
  InstanceWeak self;
};
static_assert(offsetof(SelfHandlerBox, header) == 0);

// The watch: a cell word that holds the box (the core updates it like any bound cell, with a
// one-byte value nobody reads), in the thread's list of watches.
struct SelfHandler {
  CellWord word = 0;
  u8 value = 0;
  u32 flags = 0;
  bool ended = false;  // the field let go while run_pending walked the list; freed afterwards
  SelfHandler* prev = nullptr;
  SelfHandler* next = nullptr;
};

namespace {

struct WatchList {
  SelfHandler* first = nullptr;
  SelfHandler* last = nullptr;
  u64 live = 0;
  u32 walking = 0;  // depth of run_pending; ended watches wait until it is 0
  u64 ended = 0;    // ended watches still linked
};
WatchList& watches() noexcept {
  thread_local WatchList list;
  return list;
}

u64 evaluate(BindingBox* box, void* /*value_slot*/) {
  auto* b = reinterpret_cast<SelfHandlerBox*>(box);
  if (InstanceHandle strong = b->self.upgrade()) b->body(std::move(strong));
  return 0;
}
void drop(BindingBox* box) {
  auto* b = reinterpret_cast<SelfHandlerBox*>(box);
  runtime::release_dependencies(&b->header.dependencies);
  DependencyLink::release_list(&b->header.dependencies);
  b->~SelfHandlerBox();
  memory::free_record(b, sizeof(SelfHandlerBox), alignof(SelfHandlerBox));
}
constexpr BindingOps kSelfHandlerOps{&evaluate, &drop, &refuse_binding, &refuse_write};

BindingBox* box_of(const SelfHandler* h) noexcept { return cell_word::attached_box(h->word); }
bool due(const SelfHandler* h) noexcept {
  const BindingBox* box = box_of(h);
  return !h->ended && box != nullptr && box->dirty == 1;
}

void unlink_and_free(SelfHandler* h) noexcept {
  WatchList& list = watches();
  (h->prev ? h->prev->next : list.first) = h->next;
  (h->next ? h->next->prev : list.last) = h->prev;
  h->~SelfHandler();
  memory::free_record(h, sizeof(SelfHandler), alignof(SelfHandler));
}

void sweep_ended() noexcept {
  WatchList& list = watches();
  for (SelfHandler* h = list.first; h != nullptr && list.ended != 0;) {
    SelfHandler* next = h->next;
    if (h->ended) {
      --list.ended;
      if (h->word != 0) runtime::drop_cell(&h->word);
      unlink_and_free(h);
    }
    h = next;
  }
}

}  // namespace

void SelfHandlerField::reset() noexcept {
  SelfHandler* h = std::exchange(handler_, nullptr);
  if (h == nullptr) return;
  WatchList& list = watches();
  --list.live;
  // The box goes now (its weak count and links with it); during a walk the record waits for
  // the walk to end.
  // A body may end its own watch while it runs; the word is locked then, and the box goes when
  // the walk has finished with it.
  if (list.walking != 0) {
    if (!cell_word::is_locked(h->word)) runtime::drop_cell(&h->word);
    h->ended = true;
    ++list.ended;
  } else {
    runtime::drop_cell(&h->word);
    unlink_and_free(h);
  }
}

namespace self_handlers {

void set(SelfHandlerField* field, Body body, InstanceWeak self, u32 flags) {
  void* block = memory::alloc(sizeof(SelfHandler), alignof(SelfHandler));
  auto* h = new (block) SelfHandler{};
  h->flags = flags;
  void* box_block = memory::alloc(sizeof(SelfHandlerBox), alignof(SelfHandlerBox));
  auto* box = new (box_block) SelfHandlerBox{new_box_header(&kSelfHandlerOps), body, std::move(self)};
  runtime::install_binding(&h->word, &box->header);
  WatchList& list = watches();
  h->prev = list.last;
  (list.last ? list.last->next : list.first) = h;
  list.last = h;
  ++list.live;
  field->adopt(h);
}

u64 run_pending() {
  WatchList& list = watches();
  struct Walk {
    WatchList& list;
    ~Walk() {
      if (--list.walking == 0 && list.ended != 0) sweep_ended();
    }
  } walk{list};
  ++list.walking;
  u64 ran = 0;
  // Watches set by a body join the end of the list and first run at the next call; each watch
  // runs at most once per call, so a body that dirties its own watch runs again next time.
  SelfHandler* const stop_after = list.last;
  for (SelfHandler* h = list.first; h != nullptr; h = h->next) {
    if (due(h)) {
      runtime::update_cell(&h->word, &h->value);
      ++ran;
    }
    if (h == stop_after) break;
  }
  return ran;
}

u64 pending_count() noexcept {
  u64 n = 0;
  for (const SelfHandler* h = watches().first; h != nullptr; h = h->next) n += due(h) ? 1 : 0;
  return n;
}

u64 live_count() noexcept { return watches().live; }

bool is_due(const SelfHandlerField& field) noexcept { return field.get() != nullptr && due(field.get()); }

}  // namespace self_handlers
}  // namespace ui
