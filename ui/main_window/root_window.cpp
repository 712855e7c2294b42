// RootWindow::new and RootWindow::run, the post-initialisation of the embedded parts, the self
// handlers that keep the timers in line with their cells, and the record's drop.
#include "ui/main_window/root_window.h"

#include "platform/window/prepare.h"
#include "platform/window/window_services.h"

namespace ui {
namespace {

// The part steps of the post-initialisation: an Embedded04 part is activated with its own part
// handle; a ModelCursor part is connected with the root's handle and the part.
void activate(const InstanceHandle& root, Embedded04& field) { Embedded04::activate(kit::part_handle(root, &field)); }
void connect(const InstanceHandle& root, ModelCursor& cursor) { ModelCursor::connect_callbacks(root, cursor); }

// The parts' post-initialisation once the window exists, in the record's declaration order.
void post_initialise(const InstanceHandle& root, RootWindow& r) {
  activate(root, r.section_a.embedded04);
  connect(root, r.embedded07.part_p1_102);
  connect(root, r.embedded07.part_p1_103);
  connect(root, r.embedded07.part_p1_104);
  activate(root, r.section_b.embedded04);
  const auto section_c = [&] { return InstanceWeak::make(root.header(), &r.section_c); };
  RootSectionC::set_self_handler_1(&r.section_c.self_handler_1, section_c(), 0);
  RootSectionC::set_self_handler_2(&r.section_c.self_handler_2, section_c(), 0);
  RootSectionC::set_self_handler_3(&r.section_c.self_handler_3, section_c(), 0);
  RootSectionC::set_self_handler_4(&r.section_c.self_handler_4, section_c(), 0);
  connect(root, r.embedded10.cursor_1);
  connect(root, r.embedded10.cursor_2);
  Embedded12& e12 = r.embedded16.embedded12;
  connect(root, e12.selector_1);
  connect(root, e12.selector_2);
  connect(root, e12.selector_3);
  connect(root, e12.selector_4);
  Embedded13& e13 = r.embedded16.embedded13;
  connect(root, e13.selector_1);
  activate(root, e13.entry_1);
  connect(root, e13.selector_2);
  activate(root, e13.entry_2);
  activate(root, e13.entry_3);
  activate(root, e13.entry_4);
  Embedded14& e14 = r.embedded16.embedded14;
  activate(root, e14.row_entry_1);
  activate(root, e14.row_entry_2);
  activate(root, e14.row_entry_3);
  activate(root, e14.row_entry_4);
  connect(root, r.embedded16.embedded15.row_cursor);
  RootWindow::set_self_handler_1(&r.self_handler_1, root.downgrade(), 0);
  RootWindow::set_self_handler_2(&r.self_handler_2, root.downgrade(), 0);
  RootWindow::set_self_handler_3(&r.self_handler_3, root.downgrade(), 0);
  RootWindow::set_self_handler_4(&r.self_handler_4, root.downgrade(), 0);
}

// The bodies of the four timer watches: each reads its cell (the watch now depends on it) and
// brings both timers in line; an unchanged cell changes nothing.
template <auto Cell>
void watch_timer_cell(InstanceHandle self) {
  RootWindow& r = self.as<RootWindow>();
  (r.*Cell).get();
  RootWindow::update_timers(r);
}

}  // namespace

RootWindow::~RootWindow() { kit::release_fields(*this); }

Result<InstanceHandle> RootWindow::new_window() {
  // The platform ready on this thread; a failure builds nothing.
  if (Status prepared = runtime::prepare(); !prepared) return std::unexpected(std::move(prepared.error()));
  // The default record, moved into its counted allocation.
  InstanceHandle root = make_counted(construct_record(), &kit::ops_of<RootWindow>);
  RootWindow& r = root.as<RootWindow>();
  {
    // A second handle until the init is done; the globals keep a weak reference to the root.
    InstanceHandle linked = root.clone();
    ContextRef context = RootWindowGlobals::init_globals(root.downgrade());
    // The root joins its window's components.
    window::link_component(linked, context.window_slot().get());
    // Bindings, handlers and parts.
    RootWindow::init(root.clone(), std::move(context));
  }
  // The window; a failure drops the half-started root with its globals.
  const ContextRef& context = tree::context_of(r.self_ref);
  if (Result<WindowPort> port = window::get_adapter(context.window_slot(), context.core()); !port) {
    UiError error = std::move(port.error());
    root.reset();
    return std::unexpected(std::move(error));
  }
  // The parts' post-initialisation, then the timers as the cells ask.
  post_initialise(root, r);
  update_timers(r);
  return root;
}

Status RootWindow::run(const InstanceHandle& root) {
  const ContextRef& context = tree::context_of(root.as<RootWindow>().self_ref);
  const auto port = [&] { return window::get_adapter(context.window_slot(), context.core()); };
  // The window shown.
  Result<WindowPort> shown = port();
  if (!shown) return std::unexpected(std::move(shown.error()));
  if (Status s = window::show(*shown); !s) return s;
  // The window exists now: a failure here stops.
  EventLoop loop = window::event_loop_of(unwrap(port()));
  if (Status s = platform::run_event_loop(loop); !s) return s;
  // The window hidden when the loop ends.
  Result<WindowPort> hidden = port();
  if (!hidden) return std::unexpected(std::move(hidden.error()));
  return window::hide(*hidden);
}

void RootWindow::set_self_handler_1(SelfHandlerField* field, InstanceWeak root, u32 flags) {
  self_handlers::set(field, &watch_timer_cell<&RootWindow::timer_1_running>, std::move(root), flags);
}
void RootWindow::set_self_handler_2(SelfHandlerField* field, InstanceWeak root, u32 flags) {
  self_handlers::set(field, &watch_timer_cell<&RootWindow::timer_1_interval>, std::move(root), flags);
}
void RootWindow::set_self_handler_3(SelfHandlerField* field, InstanceWeak root, u32 flags) {
  self_handlers::set(field, &watch_timer_cell<&RootWindow::timer_2_running>, std::move(root), flags);
}
void RootWindow::set_self_handler_4(SelfHandlerField* field, InstanceWeak root, u32 flags) {
  self_handlers::set(field, &watch_timer_cell<&RootWindow::timer_2_interval>, std::move(root), flags);
}

}  // namespace ui
