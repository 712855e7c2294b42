// A whole main window that leaves nothing behind: the window started headless, a scripted life
// (timers on the manual clock, every popup of the root and its sections opened, replaced and
// closed, lists (a table and the list page) filled, scrolled and reset, panel three's tabs
// chosen and their groups scrolled, the settings sections edited, the colour scheme
// switched, a stop thrown in a handler and caught), then the root dropped: the live allocations
// back at their count before the start-up, no popup left open in the window, no timer running,
// the window port released.
//
// A popup joins the script with one line in kPopups: how the window opens it and where its owner
// keeps its id.
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/models/vec_row_source.h"
#include "platform/window/scheme.h"
#include "tests/main_window/fixture.h"
#include "ui/kit/item_events.h"
#include "ui/panels/embedded16/scroll_bars.h"
#include "ui/popup_handlers/section_c_popups.h"

namespace ui::main_window_test {
namespace {

// ---- The popups, one line each ----------------------------------------------------------------

struct PopupStep {
  const char* name;
  void (*open)(const InstanceHandle& root);  // what the window or the application does to open it
  PopupId& (*id)(RootWindow&);               // the owner's field holding the shown popup's id
};

RootWindow& record(const InstanceHandle& root) { return root.as<RootWindow>(); }
template <auto Callback>
void fire(const InstanceHandle& root) {
  callbacks::invoke(record(root).*Callback);
}
template <auto Callback>
void fire_text(const InstanceHandle& root) {
  callbacks::invoke(record(root).*Callback, strings::from_slice("teardown"));
}
template <auto Trio>
void click_root(const InstanceHandle& root) {
  callbacks::invoke((record(root).*Trio).activated);
}
template <auto Section, auto Trio>
void click(const InstanceHandle& root) {
  callbacks::invoke(((record(root).*Section).*Trio).activated);
}
template <auto Panel, auto Cursor>
void open_cursor(const InstanceHandle& root) {
  callbacks::invoke(((record(root).*Panel).*Cursor).open_request);
}
template <auto Section>
void request_menu(const InstanceHandle& root) {
  callbacks::invoke((record(root).*Section).embedded04.input_line.popup_area.popup_requested, EventPoint{4, 4});
}
// The list page's popups have no control of their own: the application shows them.
template <void (*Show)(InstanceHandle)>
void show_on_page(const InstanceHandle& root) {
  Show(section_c_handle(root));
}

template <auto Field>
PopupId& root_id(RootWindow& w) {
  return w.*Field;
}
template <auto Part, auto Field>
PopupId& part_id(RootWindow& w) {
  return (w.*Part).*Field;
}
template <auto Part, auto Member, auto Field>
PopupId& member_id(RootWindow& w) {
  return ((w.*Part).*Member).*Field;
}
template <auto Section>
PopupId& menu_id(RootWindow& w) {
  return (w.*Section).embedded04.input_line.popup_area.popup_id;
}

// The popup of the id the owner keeps, walked as the window paints it so that its rows and their
// labels exist (defined after the walk below).
void walk_shown(const InstanceHandle& root, PopupId id);
// A panel's trio activated as the window does, then the popup it showed walked.
template <auto Panel, auto Trio, auto Id>
void click_and_walk(const InstanceHandle& root) {
  click<Panel, Trio>(root);
  walk_shown(root, (record(root).*Panel).*Id);
}
// Panel two's checklist popup, over rows of the application's (defined after the walk below).
void open_checklist(const InstanceHandle& root);

using R = RootWindow;
using A = RootSectionA;
using B = RootSectionB;
using C = RootSectionC;
using E07 = Embedded07;
using E10 = Embedded10;
const PopupStep kPopups[] = {
    {"InlinePopup02", &fire<&R::callback_04>, &root_id<&R::inline_popup02_id>},
    {"InlinePopup04", &fire<&R::callback_09>, &root_id<&R::inline_popup04_id>},
    {"InlinePopup05", &fire<&R::callback_18>, &root_id<&R::inline_popup05_id>},
    {"InlinePopup06", &fire<&R::callback_10>, &root_id<&R::inline_popup06_id>},
    {"InlinePopup07", &fire<&R::callback_20>, &root_id<&R::inline_popup07_id>},
    {"InlinePopup09", &fire<&R::callback_06>, &root_id<&R::inline_popup09_id>},
    {"InlinePopup11", &fire<&R::callback_03>, &root_id<&R::inline_popup11_id>},
    {"InlinePopup12", &fire<&R::callback_11>, &root_id<&R::inline_popup12_id>},
    {"InlinePopup13", &fire_text<&R::callback_21>, &root_id<&R::inline_popup13_id>},
    {"InlinePopup14", &fire_text<&R::callback_22>, &root_id<&R::inline_popup14_id>},
    {"InlinePopup15", &fire<&R::callback_17>, &root_id<&R::inline_popup15_id>},
    {"Popup17 from the root's trio", &click_root<&R::trio_1>, &root_id<&R::popup17_id>},
    {"Popup17 from its callback", &fire<&R::callback_19>, &root_id<&R::popup17_id>},
    {"PopupA1", &click<&R::section_a, &A::trio_1>, &part_id<&R::section_a, &A::popup_a1_id>},
    {"PopupA2", &click<&R::section_a, &A::trio_2>, &part_id<&R::section_a, &A::popup_a2_id>},
    {"Popup03", &click<&R::section_a, &A::trio_3>, &part_id<&R::section_a, &A::popup03_id>},
    {"PopupB1", &click<&R::section_b, &B::trio_1>, &part_id<&R::section_b, &B::popup_b1_id>},
    {"Popup08", &click<&R::section_b, &B::trio_2>, &part_id<&R::section_b, &B::popup08_id>},
    {"PopupB2", &click<&R::section_b, &B::trio_3>, &part_id<&R::section_b, &B::popup_b2_id>},
    {"PopupC1", &show_on_page<&show_popup_c1>, &part_id<&R::section_c, &C::popup_id_c1>},
    {"ComponentType10", &show_on_page<&show_component_type10>, &part_id<&R::section_c, &C::popup_id_type10>},
    {"TwinPopupA", &show_on_page<&show_twin_popup_a>, &part_id<&R::section_c, &C::popup_id_twin_a>},
    {"TwinPopupB", &show_on_page<&show_twin_popup_b>, &part_id<&R::section_c, &C::popup_id_twin_b>},
    {"Popup16 of section A's field", &request_menu<&R::section_a>, &menu_id<&R::section_a>},
    {"Popup16 of section B's field", &request_menu<&R::section_b>, &menu_id<&R::section_b>},
    {"AnimatedListPopup of panel one", &open_cursor<&R::embedded07, &Embedded07::part_p1_102>,
     &member_id<&R::embedded07, &Embedded07::part_p1_102, &ModelCursor::popup_id>},
    {"Popup14 of panel two, closed by the window", &open_checklist, &part_id<&R::embedded10, &Embedded10::popup_id_p2_80>},
    {"Popup14 of panel two, left open", &open_checklist, &part_id<&R::embedded10, &Embedded10::popup_id_p2_80>},
    {"CharListPopup1 of panel one, closed by the window",
     &click_and_walk<&R::embedded07, &E07::part_p1_94, &E07::popup_id_p1_1>, &part_id<&R::embedded07, &E07::popup_id_p1_1>},
    {"CharListPopup1 of panel one, left open", &click_and_walk<&R::embedded07, &E07::part_p1_94, &E07::popup_id_p1_1>,
     &part_id<&R::embedded07, &E07::popup_id_p1_1>},
    {"CharListPopup2 of panel one, closed by the window",
     &click_and_walk<&R::embedded07, &E07::part_p1_96, &E07::popup_id_p1_2>, &part_id<&R::embedded07, &E07::popup_id_p1_2>},
    {"CharListPopup2 of panel one, left open", &click_and_walk<&R::embedded07, &E07::part_p1_96, &E07::popup_id_p1_2>,
     &part_id<&R::embedded07, &E07::popup_id_p1_2>},
    {"ListPopup1 of panel one, closed by the window",
     &click_and_walk<&R::embedded07, &E07::part_p1_97, &E07::popup_id_p1_3>, &part_id<&R::embedded07, &E07::popup_id_p1_3>},
    {"ListPopup1 of panel one, left open", &click_and_walk<&R::embedded07, &E07::part_p1_97, &E07::popup_id_p1_3>,
     &part_id<&R::embedded07, &E07::popup_id_p1_3>},
    {"ListPopup2 of panel one, closed by the window",
     &click_and_walk<&R::embedded07, &E07::part_p1_98, &E07::popup_id_p1_4>, &part_id<&R::embedded07, &E07::popup_id_p1_4>},
    {"ListPopup2 of panel one, left open", &click_and_walk<&R::embedded07, &E07::part_p1_98, &E07::popup_id_p1_4>,
     &part_id<&R::embedded07, &E07::popup_id_p1_4>},
    {"TwinHostA of panel two, closed by the window",
     &click_and_walk<&R::embedded10, &E10::trio_2, &E10::popup_id_p2_81>, &part_id<&R::embedded10, &E10::popup_id_p2_81>},
    {"TwinHostA of panel two, left open", &click_and_walk<&R::embedded10, &E10::trio_2, &E10::popup_id_p2_81>,
     &part_id<&R::embedded10, &E10::popup_id_p2_81>},
    {"TwinHostB of panel two, closed by the window",
     &click_and_walk<&R::embedded10, &E10::trio_3, &E10::popup_id_p2_82>, &part_id<&R::embedded10, &E10::popup_id_p2_82>},
    {"TwinHostB of panel two, left open", &click_and_walk<&R::embedded10, &E10::trio_3, &E10::popup_id_p2_82>,
     &part_id<&R::embedded10, &E10::popup_id_p2_82>},
};

// ---- The rest of the script -------------------------------------------------------------------

// Every item from the window's own, each visited item's children after it and into the
// instances behind the dynamic nodes, as the window walks the tree to paint: this is what
// brings repeaters, list views and conditional elements up to date.
struct Walk {
  struct Pending {
    InstanceHandle component;
    u64 index;
  };
  std::vector<Pending> pending;
  u64 items = 0;

  static WalkResult visit(const TreeVisitor* v, const InstanceHandle* component, u32 index, ItemPointer) {
    Walk& w = *static_cast<Walk*>(v->data);
    ++w.items;
    w.pending.push_back({component->clone(), index});
    return kWalkContinue;
  }
  static constexpr TreeVisitorOps kOps{&visit};

  static u64 run(const InstanceHandle& root) {
    Walk w;
    const TreeVisitor visitor{&w, &kOps};
    root.operations()->walk_children(root.ref(), kRootOnly, 0, visitor);
    while (!w.pending.empty()) {
      Pending next = std::move(w.pending.back());
      w.pending.pop_back();
      next.component.operations()->walk_children(next.component.ref(), next.index, 0, visitor);
    }
    return w.items;
  }
};

void walk_shown(const InstanceHandle& root, PopupId id) {
  const PopupRecord* shown = record(root).self_ref.context.window_slot().get()->internals()->popups.find(id);
  ASSERT_NE(shown, nullptr) << "the opener showed its popup";
  EXPECT_GT(Walk::run(shown->component), 0u);
}

// Three rows (the last without a label), the first on; the panel's trio opens the popup.
void open_checklist(const InstanceHandle& root) {
  RootWindow& w = record(root);
  Global05& g = *GlobalContext::of(w.self_ref.context).global05;
  const CountedText texts[] = {strings::from_slice("one"), strings::from_slice("two"), strings::from_slice("")};
  const i32 states[] = {1, 0};
  kit::set(g.cell<4>(), VecRowSource<CountedText>::make(std::span<const CountedText>(texts)));
  kit::set(g.cell<10>(), VecRowSource<i32>::make(std::span<const i32>(states)));
  click_and_walk<&R::embedded10, &E10::trio_1, &E10::popup_id_p2_80>(root);
}

// A model of `n` table rows of three texts each.
RowSourceRc table_rows(u64 n) {
  RowSourceRc m = VecRowSource<RowSourceRc>::make({});
  for (u64 r = 0; r < n; ++r) {
    RowSourceRc row = VecRowSource<CountedText>::make({});
    for (u64 c = 0; c < 3; ++c) {
      row.as<VecRowSource<CountedText>>().push_back(
          strings::from_slice("r" + std::to_string(r) + "c" + std::to_string(c)));
    }
    m.as<VecRowSource<RowSourceRc>>().push_back(std::move(row));
  }
  return m;
}

thread_local u64 g_ticks = 0;
thread_local bool g_stop_next_tick = false;
void tick_or_stop() {
  ++g_ticks;
  if (std::exchange(g_stop_next_tick, false)) panic::with_static_message("a handler of the application stopped");
}

class Teardown : public MainWindowTest {
 protected:
  WindowInternals* internals() { return w().self_ref.context.window_slot().get()->internals(); }
  bool is_open(PopupId id) { return id != 0 && internals()->popups.find(id) != nullptr; }
  // The manual clock moved on in steps of 100 ms, the due timers fired after each.
  void advance(u64 ms) {
    for (u64 done = 0; done < ms; done += 100) {
      platform::clock::advance_ms(100);
      timers::fire_due();
    }
  }
};

TEST_F(Teardown, AScriptedLifeLeavesNothingBehind) {
  const u64 before_start = memory::live_allocations();
  g_ticks = 0;
  make();
  RootWindow& r = w();
  // The window, held past the root so that what is left in it can be read after the drop.
  WindowPort port = *r.self_ref.context.window_slot().get();
  callbacks::set_plain_handler(r.callback_14, &tick_or_stop);
  ASSERT_GT(Walk::run(root), 0u);

  // Timers: a few seconds of the first timer on the manual clock, then the second switched off
  // and on again.
  advance(3500);
  EXPECT_EQ(g_ticks, 3u);
  r.timer_2_running.set(false);
  RootWindow::update_timers(r);
  EXPECT_FALSE(timers::is_running(r.timer_2.word));
  r.timer_2_running.set(true);
  RootWindow::update_timers(r);
  EXPECT_TRUE(timers::is_running(r.timer_2.word));

  // Lists: the first table filled, walked, scrolled down and back, reset to no rows and refilled.
  Embedded03& table = r.section_a.embedded03;
  kit::set(table.rows, table_rows(200));
  Walk::run(root);
  for (const f32 y : {-400.0f, -3000.0f, -1e9f, 0.0f}) {
    kit::set(table.viewport.viewport_y, y);
    Walk::run(root);
  }
  table.rows.get().as<VecRowSource<RowSourceRc>>().assign({});
  Walk::run(root);
  kit::set(table.rows, table_rows(30));
  Walk::run(root);
  // The list page's rows over the second global record's model: filled, shortened and reset.
  Global02& records = *GlobalContext::of(r.self_ref.context).global02;
  records.cell<1>().set(VecRowSource<ThreeStringRecord>::make({}));
  auto& page_rows = records.cell<1>().get().as<VecRowSource<ThreeStringRecord>>();
  for (i32 k = 0; k < 40; ++k) {
    page_rows.push_back(ThreeStringRecord(strings::from_slice("row " + std::to_string(k)),
                                          strings::from_slice("k" + std::to_string(k)), strings::from_slice(""), k));
  }
  Walk::run(root);
  page_rows.remove(5, 20);
  Walk::run(root);
  page_rows.assign({});
  Walk::run(root);

  // Panel three: each tab chosen as the window clicks it, its group scrolled past both ends and
  // by NaN along both bars, walked each time; the settings sections edited, their titles
  // emptied (their instances dropped) and given back.
  Embedded16& three = r.embedded16;
  Embedded11* tabs[] = {&three.embedded11_1, &three.embedded11_2, &three.embedded11_3, &three.embedded11_4};
  const panel_three::Bar* bars[][2] = {{&panel_three::kGroup1V, &panel_three::kGroup1H},
                                       {&panel_three::kGroup2V, &panel_three::kGroup2H},
                                       {&panel_three::kGroup3V, &panel_three::kGroup3H},
                                       {&panel_three::kGroup4V, &panel_three::kGroup4H}};
  for (usize t = 0; t < std::size(tabs); ++t) {
    callbacks::invoke(tabs[t]->touch_area.clicked);
    EXPECT_EQ(three.embedded11_1.current_index.get(), static_cast<i32>(t));
    Walk::run(root);
    for (const panel_three::Bar* b : bars[t]) {
      for (const f32 at : {-300.0f, -1e9f, std::numeric_limits<f32>::quiet_NaN(), 0.0f}) {
        (three.*b->viewport.*b->position).set(at);
        Walk::run(root);
      }
    }
  }
  callbacks::invoke(three.embedded14.row_entry_3.input_line.on_edited, strings::from_slice("teardown"));
  callbacks::invoke(three.embedded15.row_cursor.core.current_changed, strings::from_slice(""));
  GlobalTexts& texts = *GlobalContext::of(r.self_ref.context).global_texts;
  for (const usize title : {usize{238}, usize{245}}) {
    const CountedText kept = texts.text(title).get();
    kit::set(texts.text(title), strings::from_slice(""));
    Walk::run(root);
    kit::set(texts.text(title), kept);
    Walk::run(root);
  }

  // Every popup: opened, opened again (the first closed by its owner), and every second one
  // closed by the window; the others stay open for the drop.
  std::vector<PopupId> left_open;
  for (usize k = 0; k < std::size(kPopups); ++k) {
    const PopupStep& p = kPopups[k];
    SCOPED_TRACE(p.name);
    p.open(root);
    const PopupId first = p.id(r);
    ASSERT_TRUE(is_open(first)) << "the popup is shown";
    Walk::run(root);
    advance(250);
    p.open(root);
    const PopupId second = p.id(r);
    EXPECT_TRUE(is_open(second));
    EXPECT_FALSE(is_open(first)) << "the owner closed the popup it showed";
    if (k % 2 == 0) {
      popup::close(internals(), second);
      EXPECT_FALSE(is_open(second));
    } else {
      left_open.push_back(second);
    }
  }
  ASSERT_FALSE(left_open.empty());

  // The colour scheme switched both ways, with the open popups and the tree following it.
  for (const u8 scheme : {u8{1}, u8{0}, u8{1}}) {
    window::set_scheme_value(internals(), scheme);
    Walk::run(root);
  }

  // A stop thrown by the application's handler of the first timer's tick passes out of the
  // timer's dispatch and is caught. The handlers it passed through are released with it (their
  // fields stay empty), and the timer itself goes on running.
  g_stop_next_tick = true;
  platform::clock::advance_ms(1000);
  try {
    timers::fire_due();
    ADD_FAILURE() << "the handler's stop did not reach the caller";
  } catch (const Stop& s) {
    EXPECT_EQ(s.kind(), StopKind::with_static_message);
  }
  EXPECT_TRUE(timers::is_running(r.timer_1.word));
  advance(2000);
  Walk::run(root);
  const u64 peak = memory::live_allocations();

  // The drop: the popups go with their owners, the timers stop, the port is ours alone.
  root.reset();
  for (const PopupId id : left_open) EXPECT_EQ(port.internals()->popups.find(id), nullptr);
  EXPECT_EQ(port.internals()->popups.size(), 0u) << "no popup open after the root has gone";
  EXPECT_EQ(timers::running_count(), 0u) << "no timer running after the root has gone";
  EXPECT_EQ(port.strong_count(), 1) << "only this test holds the window";
  port = WindowPort();
  timers::reset_timer_list();  // the thread's timer list keeps its storage until it is reset
  const u64 after_drop = memory::live_allocations();
  EXPECT_EQ(after_drop, before_start) << "allocations left behind by the whole window";
  RecordProperty("live_allocations_before_start", std::to_string(before_start));
  RecordProperty("live_allocations_after_drop", std::to_string(after_drop));
  std::printf("teardown: %llu live allocations before the start-up, %llu at the end of the script, %llu after the "
              "drop\n",
              static_cast<unsigned long long>(before_start), static_cast<unsigned long long>(peak),
              static_cast<unsigned long long>(after_drop));
}

}  // namespace
}  // namespace ui::main_window_test
