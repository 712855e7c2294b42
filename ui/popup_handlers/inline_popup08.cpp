#include "ui/popup_handlers/inline_popup08.h"

#include "platform/callbacks/misc.h"
#include "platform/window/menu_entry_model.h"
#include "platform/window/popup_service.h"
#include "platform/window/text_item_ops.h"

namespace ui {
namespace {

using P08 = InlinePopup08;
using Section = InlinePopup08::Section;

// The section's text input: its first cell is the section's text, its flags the read-only and
// enabled states the entries follow.
TextInputRecord& text_item(Section& s) { return s.text_input; }

// One entry of the description: its handler, its flag binding, its text binding.
struct EntryRow {
  void (*handler)(InstanceHandle);
  bool (*flag)(InstanceHandle);
  CountedText (*text)(InstanceHandle);
};
constexpr EntryRow kEntries[4] = {{&P08::window_02, &P08::bind_02, &P08::string_04},
                                  {&P08::window_01, &P08::bind_01, &P08::string_03},
                                  {&P08::window_03, &P08::bind_02, &P08::string_02},
                                  {&P08::window_04, &P08::bind_01, &P08::string_01}};

// The entry's text: the source text with the shared context and note, as the window words it.
CountedText entry_text(std::string_view source) {
  const CountedText text = strings::from_slice(source);
  const CountedText context = strings::from_slice(P08::kContext);
  const CountedText note = strings::from_slice(P08::kNote);
  const CountedText empty = strings::from_slice({});
  return misc::call_with_three_texts(text, context, note, {}, 1, empty);
}

// The locator {component, section's first child + offset} of one of the section's items.
ItemLocator section_item(Section& s, u32 offset) {
  return kit::window_locator(s.self_ref, s.self_ref.first_child + offset);
}

// An entry's handler: one operation of the section's text item, on the section's window.
template <void (*Operation)(void*, const WindowPort&, const ItemLocator&)>
void run_on_text(InstanceHandle menu) {
  ComponentType01& d = menu.as<ComponentType01>();
  // The section gone: nothing to do.
  if (!kit::owner<Section>(d.self_ref)) return;
  // The menu description's window.
  const WindowPort port = kit::window_of(d.self_ref);
  // The section again, now needed: gone or unset stops.
  const InstanceHandle section = d.self_ref.parent.upgrade_or_stop("the field of the menu is gone");
  Section& s = section.as<Section>();
  const ItemLocator at = section_item(s, P08::kTextOffset);
  // The operation on the section's text item.
  Operation(&text_item(s), port, at);
}

// The description: its parent the section, entries in record order with their handlers, flags
// and texts, then its constant cells marked (flag_c stays writable, as a window writes it).
InstanceHandle build_description(const InstanceWeak& section, const ContextRef& context) {
  ComponentType01 built;
  built.self_ref.parent = section;
  InstanceHandle menu = ComponentType01::make_counted(std::move(built));
  window::link_component(menu, context.window_slot().get());
  ComponentType01& d = menu.as<ComponentType01>();
  tree::set_component_block(d.self_ref, menu, context);
  const kit::Install in(menu);
  for (u32 i = 0; i < 4; ++i) {
    Cells6CallbackRecord& e = d.*ComponentType01::kEntries[i];
    ComponentType01::set_handler(e.activated, HandlerRecord<void()>{kEntries[i].handler, in.weak()});
    kit::set(e.flag_b, false);
    kit::set(e.flag_c, false);
    in.bind(e.flag_a, kEntries[i].flag);
    in.bind(e.text, kEntries[i].text);
  }
  for (const auto entry : ComponentType01::kEntries) kit::mark_constant((d.*entry).flag_b, (d.*entry).image, (d.*entry).text_b);
  return menu;
}

}  // namespace

void InlinePopup08::build_and_show(InstanceHandle owner, const EventPoint& at) {
  Section& s = owner.as<Section>();
  // The point of the request, where the menu shows.
  const f32 x = at.x;
  const f32 y = at.y;
  // The popup, on a count of the section's context.
  const ContextRef& context = tree::context_of(s.self_ref);
  InstanceHandle popup = unwrap(Popup16::create(context));
  // The parent link.
  if (!tree::is_set(s.self_ref)) panic::unwrap_none("the field's self reference is not set");
  const InstanceWeak parent = s.self_ref.self;
  // The window, asked once.
  const WindowPort port = kit::window_of(s.self_ref);
  // The menu description.
  InstanceHandle description = build_description(parent, context);
  // The adapter over it, its entries as the popup's rows.
  MenuAdapter value;
  menu::new_adapter(&value, std::move(description));
  MenuAdapterHandle adapter = menu::make_counted_adapter(&value);
  Popup16& p = popup.as<Popup16>();
  PropertyCell<RowSourceRc>::set_model(&p.entries, Popup16::entries_of(adapter, 0));
  // The popup's handlers: two over the adapter, the close request to the section.
  Popup16::set_menu_callback_3(p.sub_menu, adapter.clone());
  Popup16::set_menu_callback_1(p.activated, adapter.clone());
  Popup16::set_menu_callback_2<Section, &InlinePopup08::menu_popup_id>(p.close_requested, parent);
  // The native menu first, with its own count of the adapter; the builder's count goes after.
  const bool native = [&] {
    const ItemLocator anchor = section_item(s, kAnchorOffset);
    return popup::show_native_menu(port.internals(), adapter.clone(), x, y, anchor);
  }();
  menu::release_adapter(&adapter);
  if (native) return;  // the popup goes unshown; the id the section keeps is left alone
  // The menu shown before goes first.
  if (const PopupId previous = std::exchange(menu_popup_id(s), 0); previous != 0) popup::close(port.internals(), previous);
  // The popup, owned by the section's anchor item.
  {
    const ItemLocator anchor = section_item(s, kAnchorOffset);
    menu_popup_id(s) = popup::show(port.internals(), popup, x, y, 1, anchor, true);
  }
  // Focus, watches and hover timer.
  Popup16::show_popup(std::move(popup));
}

CountedText InlinePopup08::string_01(InstanceHandle) { return entry_text(kSelectAll); }
CountedText InlinePopup08::string_02(InstanceHandle) { return entry_text(kPaste); }
CountedText InlinePopup08::string_03(InstanceHandle) { return entry_text(kCopy); }
CountedText InlinePopup08::string_04(InstanceHandle) { return entry_text(kCut); }

// The section's text is not empty (copy, select all).
bool InlinePopup08::bind_01(InstanceHandle menu) {
  return kit::from_owner<Section>(menu.as<ComponentType01>().self_ref, false,
                                  [](Section& s) { return !text_item(s).text.get().empty(); });
}

// The section is writable and enabled (cut, paste): its read-only flag first, and the enabled
// flag read only when it is not read-only.
bool InlinePopup08::bind_02(InstanceHandle menu) {
  const ParentedSelfRefBlock& block = menu.as<ComponentType01>().self_ref;
  if (kit::from_owner<Section>(block, true, [](Section& s) { return text_item(s).read_only.get(); })) return false;
  return kit::from_owner<Section>(block, false, [](Section& s) { return text_item(s).enabled.get(); });
}

void InlinePopup08::window_01(InstanceHandle menu) { run_on_text<&items::text_item_op_2>(std::move(menu)); }
void InlinePopup08::window_02(InstanceHandle menu) { run_on_text<&items::text_item_op_1>(std::move(menu)); }
void InlinePopup08::window_03(InstanceHandle menu) { run_on_text<&items::text_item_op_3>(std::move(menu)); }
void InlinePopup08::window_04(InstanceHandle menu) { run_on_text<&items::text_item_op_4>(std::move(menu)); }

}  // namespace ui
