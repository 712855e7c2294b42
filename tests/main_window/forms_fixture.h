// The fixture of section A's forms on a started main window: Global11's rows as models of column
// texts, what the application's Global11 handlers were handed, and the forms' buttons and inputs
// driven as the window drives them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/models/row_data.h"
#include "platform/models/vec_row_source.h"
#include "tests/main_window/fixture.h"

namespace ui::main_window_test {

using Texts = std::vector<std::string>;

// What the application's Global11 handlers were handed.
struct Submitted {
  static inline std::vector<Texts> calls;
  static void four(const CountedText& a, const CountedText& b, const CountedText& c, const CountedText& d) {
    calls.push_back({std::string(a.view()), std::string(b.view()), std::string(c.view()), std::string(d.view())});
  }
  static void eight(const CountedText& a, const CountedText& b, const CountedText& c, const CountedText& d,
                    const CountedText& e, const CountedText& f, const CountedText& g, const CountedText& h) {
    calls.push_back({std::string(a.view()), std::string(b.view()), std::string(c.view()), std::string(d.view()),
                     std::string(e.view()), std::string(f.view()), std::string(g.view()), std::string(h.view())});
  }
  static void three(const CountedText& a, const CountedText& b, const CountedText& c) {
    calls.push_back({std::string(a.view()), std::string(b.view()), std::string(c.view())});
  }
  static CountedText shout(const CountedText& t) { return strings::from_slice("<" + std::string(t.view()) + ">"); }
};

// Global11's rows: each a model of column texts.
inline RowSourceRc rows_of(const std::vector<Texts>& rows) {
  RowSourceRc outer = RowSourceRc::make(VecRowSource<RowSourceRc>{});
  for (const Texts& row : rows) {
    RowSourceRc inner = RowSourceRc::make(VecRowSource<CountedText>{});
    for (const std::string& t : row) inner.as<VecRowSource<CountedText>>().push_back(strings::from_slice(t));
    outer.as<VecRowSource<RowSourceRc>>().push_back(std::move(inner));
  }
  return outer;
}

// A model that answers every row number it is asked for with the same row, as an application
// model that does not check its bounds would.
struct UncheckedRows {
  using Row = RowSourceRc;
  RowSourceRc row;
  u64 count_rows() const noexcept { return 1; }
  bool read_row(u64, Row* out) const {
    *out = row;
    return true;
  }
  void write_row(u64, Row&&) {}
  RowSourceTracker change_tracker() noexcept { return models::empty_tracker(); }
};

class FormsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Submitted::calls.clear();
    make();
  }
  RootSectionA& a() { return w().section_a; }
  Global11& g11() { return *GlobalContext::of(w().self_ref.context).global11; }
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  const PopupRecord* open(PopupId id) { return id == 0 ? nullptr : internals()->popups.find(id); }
  void show_a1() { callbacks::invoke(a().trio_1.activated); }
  void show_a2() { callbacks::invoke(a().trio_2.activated); }
  template <class P>
  InstanceHandle shown(PopupId id) {
    const PopupRecord* r = open(id);
    if (r == nullptr) {
      ADD_FAILURE() << "popup " << id << " is not open";
      return {};
    }
    return r->component;
  }
  // A press of a button as the window delivers it: the form held while its handler runs.
  static void press(const InstanceHandle& popup, ConditionalTrio& button) {
    const InstanceHandle held = popup;
    callbacks::invoke(button.activated);
  }
  // What the user types into input k (the field's own edit: the text stored, then reported).
  template <class P>
  static void type(P& p, Embedded04 P::*input, std::string_view text) {
    Embedded04& field = p.*input;
    Embedded04::text_of(field).set(strings::from_slice(text));
    callbacks::invoke(field.input_line.on_edited, strings::from_slice(text));
  }
  template <class P>
  static std::string text_of(P& p, Embedded04 P::*input) {
    return std::string(Embedded04::text_of(p.*input).get().view());
  }
};

}  // namespace ui::main_window_test
