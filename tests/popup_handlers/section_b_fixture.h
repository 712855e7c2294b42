// The second section's popups on a started main window: the builders reached through the
// section's trios, the application's Global07 handlers recording what they were given, and the
// global lists the popups read.
//
//   SectionBTest::SetUp: the main window's fixture (counters noted), RootWindow::new, the log
//   cleared and the application connected to Global07's first three callbacks.
//   PopupId id = open_b1();              // the first trio's handler: PopupB1::build_and_show
//   PopupB1& p = shown<PopupB1>(id);
//   set_choices({"alpha", "beta"});      // Global07's list of texts
//   TearDown: the window dropped, every counter back at its start.
#pragma once

#include <string>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "platform/window/scheme.h"
#include "tests/main_window/fixture.h"
#include "ui/components/entry_forms/popup08.h"
#include "ui/components/entry_forms/popup_b_pair.h"

namespace ui::section_b_test {

// The application's handlers of Global07's callbacks: one line per call.
struct Calls {
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  static void code(const CountedText& code, const CountedText& choice) {
    log().push_back("code " + std::string(code.view()) + " | " + std::string(choice.view()));
  }
  static void entry(const CountedText& text, const CountedText& choice, const bool& flag) {
    log().push_back("entry " + std::string(text.view()) + " | " + std::string(choice.view()) + " | " +
                    (flag ? "true" : "false"));
  }
  static void confirmed(const CountedText& value) { log().push_back("confirmed " + std::string(value.view())); }
};

// A list of lists that counts the rows it is asked for.
struct CountingLists {
  using Row = RowSourceRc;
  VecRowSource<RowSourceRc> rows;
  static inline u64 reads = 0;

  u64 count_rows() const noexcept { return rows.count_rows(); }
  bool read_row(u64 row, Row* out) const {
    ++reads;
    return rows.read_row(row, out);
  }
  void write_row(u64 row, Row&& value) { rows.write_row(row, std::move(value)); }
  RowSourceTracker change_tracker() { return rows.change_tracker(); }
};

class SectionBTest : public main_window_test::MainWindowTest {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    Calls::log().clear();
    CountingLists::reads = 0;
    make();
    callbacks::set_plain_handler(g07().callback<1>(), &Calls::code);
    callbacks::set_plain_handler(g07().callback<2>(), &Calls::entry);
    callbacks::set_plain_handler(g07().callback<3>(), &Calls::confirmed);
  }

  RootSectionB& section() { return w().section_b; }
  GlobalContext& globals() { return GlobalContext::of(w().self_ref.context); }
  Global07& g07() { return *globals().global07; }
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  const PopupRecord* open(PopupId id) { return internals()->popups.find(id); }
  template <class P>
  P& shown(PopupId id) {
    const PopupRecord* r = open(id);
    if (r == nullptr) panic::unwrap_none("the popup is not open");
    return r->component.as<P>();
  }
  InstanceHandle handle_of(PopupId id) { return open(id)->component; }

  // The three builders as the section's trios run them.
  PopupId open_b1() {
    callbacks::invoke(section().trio_1.activated);
    return section().popup_b1_id;
  }
  PopupId open_08() {
    callbacks::invoke(section().trio_2.activated);
    return section().popup08_id;
  }
  PopupId open_b2() {
    callbacks::invoke(section().trio_3.activated);
    return section().popup_b2_id;
  }
  // A button's click as the window delivers it: the popup held while its handler runs.
  static void press(const InstanceHandle& popup, ConditionalTrio& button) {
    const InstanceHandle held = popup;
    callbacks::invoke(button.activated);
  }

  void set_dark(bool dark) { window::set_scheme_value(internals(), dark ? 1 : 0); }
  static RowSourceRc texts(std::initializer_list<std::string_view> rows) {
    std::vector<CountedText> t;
    for (std::string_view r : rows) t.push_back(strings::from_slice(r));
    return VecRowSource<CountedText>::make(std::span<const CountedText>(t.data(), t.size()));
  }
  // Global07's list of texts (the choices), and its list of lists with the selected index.
  void set_choices(RowSourceRc model) { kit::set(g07().cell<DialogFamily::kChoiceList>(), std::move(model)); }
  void set_lists(std::vector<RowSourceRc> lists, i32 index) {
    CountingLists counting{VecRowSource<RowSourceRc>(std::span<const RowSourceRc>(lists.data(), lists.size()))};
    kit::set(g07().cell<DialogFamily::kNestedLists>(), RowSourceRc::make(std::move(counting)));
    kit::set(g07().cell<DialogFamily::kSelectedIndex>(), index);
  }

  static std::string text(const CountedText& t) { return std::string(t.view()); }
  static u32 argb(const Paint& p) { return p.color().to_argb(); }
  static u64 span_length(const InstanceHandle& h, u32 dynamic_index) {
    const DynamicSpan s = h.operations()->dynamic_span(h.ref(), dynamic_index);
    return s.end - s.start;
  }
  static ItemRect rect_of(const InstanceHandle& h, u32 item) {
    ItemRect r{};
    h.operations()->item_rect(&r, h.ref(), item);
    return r;
  }
};

}  // namespace ui::section_b_test
