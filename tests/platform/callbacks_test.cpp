#include <gtest/gtest.h>

#include "platform/callbacks/callbacks.h"
#include "platform/callbacks/misc.h"
#include "platform/handles/component_ops.h"
#include "platform/text/strings.h"
#include "platform/window/faults.h"
#include "tests/support/stops.h"

namespace ui {
namespace {

// A small component with callback fields of several signatures.
struct Widget {
  CallbackField<void()> clicked;
  CallbackField<void(CountedText)> edited;
  CallbackField<u8(i32, bool)> key;
  CallbackField<CountedText(CountedText)> filter;
  int clicks = 0;
  i32 last_key = 0;
  CountedText last_text;
  bool refill = false;  // the click handler installs a new handler into its own field
  bool nested = false;  // the click handler invokes its own field again
};

ComponentOps widget_ops() {
  ComponentOps ops{};
  ops.destroy_record = &destroy_record_of<Widget>;
  ops.free_record = &free_record_default;
  return ops;
}
const ComponentOps kWidgetOps = widget_ops();

void on_clicked(InstanceHandle self) {
  Widget& w = self.as<Widget>();
  ++w.clicks;
  if (w.nested) callbacks::invoke(w.clicked);  // finds the field empty: nothing happens
  if (w.refill) callbacks::set_handler(w.clicked, {&on_clicked, self.downgrade()});
}
void on_edited(InstanceHandle self, const CountedText& text) { self.as<Widget>().last_text = text; }
u8 on_key(InstanceHandle self, const i32& code, const bool& shift) {
  self.as<Widget>().last_key = code;
  return shift ? 1 : 0;
}
CountedText on_filter(InstanceHandle, const CountedText& text) { return strings::concat(CountedText(text), "!"); }

class Callbacks : public testing::Test {
 protected:
  void TearDown() override {
    widget_ = {};
    EXPECT_EQ(scope_.delta_allocations(), 0) << "leaked blocks";
  }
  Widget& w() { return widget_.as<Widget>(); }

  memory::CounterScope scope_;
  InstanceHandle widget_ = make_counted(Widget{}, &kWidgetOps);
};

TEST_F(Callbacks, EmptyFieldsCallNothingAndGiveEmptyValues) {
  callbacks::invoke(w().clicked);
  EXPECT_EQ(callbacks::invoke(w().key, 5, true), 0);
  EXPECT_EQ(callbacks::invoke_with_result(w().key, 5, true), 0);
  EXPECT_TRUE(w().clicked.empty());
  EXPECT_EQ(w().clicks, 0);
}

TEST_F(Callbacks, HandlersGetTheStrongHandleAndTheArguments) {
  const u32 weak_before = widget_.header()->weak;
  callbacks::set_handler(w().clicked, {&on_clicked, widget_.downgrade()});
  callbacks::set_handler(w().edited, {&on_edited, widget_.downgrade()});
  callbacks::set_handler(w().key, {&on_key, widget_.downgrade()});
  EXPECT_EQ(widget_.header()->weak, weak_before + 3) << "each handler holds one weak count";
  callbacks::invoke(w().clicked);
  callbacks::invoke(w().clicked);
  EXPECT_EQ(w().clicks, 2);
  EXPECT_FALSE(w().clicked.empty()) << "the handler is put back";
  callbacks::invoke(w().edited, strings::from_slice("typed"));
  EXPECT_EQ(w().last_text.view(), "typed");
  EXPECT_EQ(callbacks::invoke(w().key, 42, true), 1);
  EXPECT_EQ(w().last_key, 42);
  EXPECT_EQ(widget_.header()->strong, 1u) << "the closure released its strong handle";
  callbacks::set_handler(w().clicked, {&on_clicked, widget_.downgrade()});  // replaces, drops the old
  EXPECT_EQ(widget_.header()->weak, weak_before + 3);
}

TEST_F(Callbacks, NestedInvocationOfTheSameFieldDoesNothing) {
  w().nested = true;
  callbacks::set_handler(w().clicked, {&on_clicked, widget_.downgrade()});
  callbacks::invoke(w().clicked);
  EXPECT_EQ(w().clicks, 1);
  EXPECT_FALSE(w().clicked.empty());
}

TEST_F(Callbacks, HandlerInstalledDuringItsOwnCallStops) {
  w().refill = true;
  callbacks::set_handler(w().clicked, {&on_clicked, widget_.downgrade()});
  EXPECT_STOP(StopKind::with_formatted_message, callbacks::invoke(w().clicked));
  EXPECT_TRUE(w().clicked.empty()) << "the new handler is dropped and the field stays empty";
  EXPECT_EQ(w().clicks, 1);
}

TEST_F(Callbacks, HandlerOfAGoneComponentDoesNothing) {
  InstanceHandle other = make_counted(Widget{}, &kWidgetOps);
  callbacks::set_handler(w().key, {&on_key, other.downgrade()});
  other = {};
  EXPECT_EQ(callbacks::invoke(w().key, 7, true), 0);
  EXPECT_FALSE(w().key.empty());
}

TEST_F(Callbacks, TextFilterPassesTheTextThroughWithoutAHandler) {
  EXPECT_EQ(callbacks::invoke_with_text(w().filter, strings::from_slice("kept")).view(), "kept");
  callbacks::set_handler(w().filter, {&on_filter, widget_.downgrade()});
  EXPECT_EQ(callbacks::invoke_with_text(w().filter, strings::from_slice("kept")).view(), "kept!");
}

u8 g_plain_calls = 0;
void plain(const CountedText& t) { g_plain_calls = static_cast<u8>(g_plain_calls + t.size()); }

TEST_F(Callbacks, PlainHandlersNeedNoComponent) {
  callbacks::set_plain_handler(w().edited, &plain);
  callbacks::invoke(w().edited, strings::from_slice("abc"));
  EXPECT_EQ(g_plain_calls, 3);
}

// The only count of a component besides its handler's own, as a window holds a popup it shows.
InstanceHandle g_only_holder;
void on_clicked_drop_holder(InstanceHandle self) {
  ++self.as<Widget>().clicks;
  g_only_holder = {};  // the popup closes itself
}
void on_edited_click_self(InstanceHandle self, const CountedText&) {
  // A nested invocation of another field of the same record, whose handler drops the last other
  // count, while this handler's own field still waits to have it put back.
  callbacks::invoke(self.as<Widget>().clicked);
}

// A handler that drops every other count of the record holding its field: the handler goes back
// into the live record, and the record, its handlers and its allocation go afterwards.
TEST_F(Callbacks, AHandlerMayDropTheLastOtherCountOfItsOwnRecord) {
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "from a nested invocation" : "directly");
    const memory::CounterScope scope;
    g_only_holder = make_counted(Widget{}, &kWidgetOps);
    Widget& other = g_only_holder.as<Widget>();
    callbacks::set_handler(other.clicked, {&on_clicked_drop_holder, g_only_holder.downgrade()});
    callbacks::set_handler(other.edited, {&on_edited_click_self, g_only_holder.downgrade()});
    if (nested) {
      callbacks::invoke(other.edited, strings::from_slice("x"));
    } else {
      callbacks::invoke(other.clicked);
    }
    EXPECT_FALSE(g_only_holder);
    EXPECT_EQ(scope.delta_allocations(), 0) << "the record and its handlers are freed";
  }
}

TEST(Misc, SubrecordHandlesAreFreshAndCounted) {
  const u64 live = misc::live_subrecords();
  u64 a = misc::init_subrecord(), b = misc::init_subrecord();
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(misc::live_subrecords(), live + 2);
  drop::field_c(a);
  drop::field_c(a);  // a released field is 0 and left alone
  EXPECT_EQ(a, 0u);
  drop::field_c(b);
  EXPECT_EQ(misc::live_subrecords(), live);
}

// The fault switch makes exactly the n-th call counted from the scope's start stop; the calls
// before it answer handles as usual and a stopped call makes none.
TEST(Misc, SubrecordFaultStopsTheChosenCallOnly) {
  for (u64 n : {1u, 2u, 3u}) {
    SCOPED_TRACE(n);
    const u64 live = misc::live_subrecords();
    platform::FaultScope faults;
    faults->stop_init_subrecord_at = n;
    u64 made[3] = {};
    u64 stopped_at = 0;
    for (u64 call = 1; call <= 3; ++call) {
      const std::optional<StopKind> stop = test_support::stop_kind_of([&] { made[call - 1] = misc::init_subrecord(); });
      if (stop) {
        EXPECT_EQ(*stop, StopKind::with_static_message);
        stopped_at = call;
      }
    }
    EXPECT_EQ(stopped_at, n);
    EXPECT_EQ(made[n - 1], 0u);
    EXPECT_EQ(misc::live_subrecords(), live + 2);
    for (u64& h : made) drop::field_c(h);
    EXPECT_EQ(misc::live_subrecords(), live);
  }
}

TEST(Misc, EntryTextIsTheSourceText) {
  const CountedText source = strings::from_slice("Cut");
  const CountedText label = misc::call_with_three_texts(source, strings::from_slice("context-text"), {}, {}, 1, {});
  EXPECT_EQ(label.view(), "Cut");
}

}  // namespace
}  // namespace ui
