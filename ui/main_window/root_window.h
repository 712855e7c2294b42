// RootWindow: the main window, the one component that the application creates.
//
//   Result<InstanceHandle> root = RootWindow::new_window();   // prepare, record, globals, init,
//                                                              // window, post-init, timers
//   RootWindow& w = root->as<RootWindow>();
//   callbacks::set_plain_handler(w.callback_14, &on_tick);      // the application's callbacks
//   Status s = RootWindow::run(*root);                          // show, event loop, hide
//   root->reset();                                              // the whole tree goes
//
// The record holds, in declared (drop) order, the window's own items and cells, seven side-column
// entries (Embedded01), a trio, the four inline sections and the three panels, the layout cells,
// two timers driven by two cells each, 26 callback fields, four self-handler fields, the timer
// fields and the self-reference block. RootWindow::init fills it (its registrations in
// root_window_init.cpp, the sections' in root_sections_*.cpp); the item tree and queries are in
// root_tree.cpp and root_queries.cpp, the timers in root_timers.cpp. The closures of the bindings
// and handlers are RootWindow::closure_NNN: the layouts in root_layout.cpp and
// root_section_*_layout.cpp, the values in root_cells.cpp and root_section_*_bindings.cpp, the
// side column in root_side_column.cpp, the forwards in root_forwards.cpp and root_timers.cpp, the
// list pages' handlers in root_section_handlers.cpp; root_names.h maps the names they use to the
// record's fields.
#pragma once

#include "platform/timers/timers.h"
#include "runtime/tree/cell_members.h"
#include "platform/window/event_loop.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "ui/main_window/root_sections.h"
#include "ui/panels/embedded07/embedded07.h"
#include "ui/panels/embedded10/embedded10.h"
#include "ui/panels/embedded16/embedded16.h"
#include "ui/parts/embedded01.h"

namespace ui {

struct RootWindow : RootWindowGlobals, kit::OwnDynamicNodes<RootWindow> {
  Cells15ImageRecord cells15_image_1;  // the window's item; its image cell is the window's image
  Cells6Record cells6_1;
  Cells10StringRecord cells10_string_1;  // items 6-11: the six title texts
  Cells10StringRecord cells10_string_2;
  Cells10StringRecord cells10_string_3;
  Cells10StringRecord cells10_string_4;
  Cells10StringRecord cells10_string_5;
  Cells10StringRecord cells10_string_6;
  Cells10StringRecord cells10_string_7;  // item 20: the foot text
  PropertyCell<Paint> paint_001;
  Cells6Record cells6_2;  // the page boxes of A, Embedded07, B, C, Embedded10, Embedded16, D
  Cells6Record cells6_3;
  Cells6Record cells6_4;
  Cells6Record cells6_5;
  Cells6Record cells6_6;
  Cells6Record cells6_7;
  Cells6Record cells6_8;
  Embedded01 embedded01_1;  // the side-column entries: tree 12-18, first children 22, 25, ..., 40
  Embedded01 embedded01_2;
  Embedded01 embedded01_3;
  Embedded01 embedded01_4;
  Embedded01 embedded01_5;
  Embedded01 embedded01_6;
  Embedded01 embedded01_7;
  ConditionalTrio trio_1;  // tree 21, first child 43
  RootSectionA section_a;
  Embedded07 embedded07;
  RootSectionB section_b;
  RootSectionC section_c;
  Embedded10 embedded10;
  Embedded16 embedded16 = Embedded16::construct_record();
  RootSectionD section_d;
  PropertyCell<f32> float_001;  // widest title text
  PropertyCell<i32> int_001;    // 0, writable
  PropertyCell<i32> int_002;    // 42, writable
  PropertyCell<u8> current_page;  // the page shown, 0 to 6; writable
  PropertyCell<CountedArray<f32>> layout_cache_001;  // L1: the text row
  PropertyCell<LayoutConstraints> constraints_001;
  PropertyCell<LayoutConstraints> constraints_002;
  PropertyCell<CountedArray<f32>> layout_cache_002;  // L2: the main row
  PropertyCell<LayoutConstraints> constraints_003;
  PropertyCell<LayoutConstraints> constraints_004;
  PropertyCell<CountedArray<f32>> layout_cache_003;  // L3: the side column
  PropertyCell<LayoutConstraints> constraints_005;
  PropertyCell<LayoutConstraints> constraints_006;
  PropertyCell<CountedArray<f32>> layout_cache_004;  // L4: the middle column
  PropertyCell<LayoutConstraints> constraints_007;
  PropertyCell<LayoutConstraints> constraints_008;
  PropertyCell<i32> int_003;    // 0, writable
  PropertyCell<LayoutConstraints> constraints_009;  // the window's constraints, orientation 0
  PropertyCell<LayoutConstraints> constraints_010;  // orientation 1
  PropertyCell<u64> timer_1_interval;  // milliseconds; 1000, constant
  PropertyCell<bool> timer_1_running;  // true after the init; writable
  PropertyCell<u64> timer_2_interval;  // 10000, constant
  PropertyCell<bool> timer_2_running;
  PropertyCell<LayoutConstraints> constraints_011;  // the content area
  PropertyCell<LayoutConstraints> constraints_012;
  PropertyCell<RowSourceRc> model_001;  // writable
  PropertyCell<bool> bool_002;          // false, writable
  PropertyCell<CountedText> text_001;   // the message text; empty, writable
  CallbackField<void()> callback_01;    // public
  CallbackField<void()> callback_02;    // public: each tick of timer 2
  CallbackField<void()> callback_03;
  CallbackField<void()> callback_04;
  CallbackField<void()> callback_05;
  CallbackField<void()> callback_06;
  CallbackField<void()> callback_07;    // public
  CallbackField<void(u8)> callback_08;  // public: the page chosen
  CallbackField<void()> callback_09;
  CallbackField<void()> callback_10;
  CallbackField<void()> callback_11;
  CallbackField<void()> callback_12;    // fired by timer 1
  CallbackField<void()> callback_13;    // fired by timer 2
  CallbackField<void()> callback_14;    // public: each tick of timer 1
  CallbackField<void()> callback_15;    // public
  CallbackField<void()> callback_16;    // public
  CallbackField<void()> callback_17;
  CallbackField<void()> callback_18;
  CallbackField<void()> callback_19;
  CallbackField<void()> callback_20;
  CallbackField<void(CountedText)> callback_21;
  CallbackField<void(CountedText)> callback_22;
  CallbackField<void()> callback_23;
  CallbackField<void()> callback_24;    // public
  CallbackField<void()> callback_25;    // public
  CallbackField<void()> callback_26;    // public
  SelfHandlerField self_handler_1;  // watches timer_1_running
  SelfHandlerField self_handler_2;  // watches timer_1_interval
  SelfHandlerField self_handler_3;  // watches timer_2_running
  SelfHandlerField self_handler_4;  // watches timer_2_interval
  TimerField timer_1;
  TimerField timer_2;
  // Not released: the window's items without cells, and the ids of the popups its handlers show.
  EmptyItemRecord plain_item_001, plain_item_002, plain_item_003, plain_item_004, plain_item_005, plain_item_006;
  // One id per popup type the window shows, 0 while none is shown (the one of InlinePopup15 is
  // the choice popup's).
  PopupId popup17_id = 0, inline_popup02_id = 0, inline_popup04_id = 0, inline_popup05_id = 0, inline_popup06_id = 0,
          inline_popup07_id = 0, inline_popup09_id = 0, inline_popup11_id = 0, inline_popup12_id = 0,
          inline_popup13_id = 0, inline_popup14_id = 0, inline_popup15_id = 0;
  SelfRefBlock self_ref;  // own index 0, first child 1

  RootWindow() = default;
  RootWindow(RootWindow&&) = default;
  ~RootWindow();

  // The dynamic nodes: the trio's, then the pages' in record order (the entries and the last
  // page have none).
  using R = RootWindow;
  using dynamic_nodes = kit::DynamicNodes<kit::part_range<&R::trio_1>, kit::part_range<&R::section_a>,
                                          kit::part_range<&R::embedded07>, kit::part_range<&R::section_b>,
                                          kit::part_range<&R::section_c>, kit::part_range<&R::embedded10>,
                                          kit::part_range<&R::embedded16>>;

  // The window's item holds: the row of the six title texts (1); the side column (2) of the seven
  // entries, a spacer, the foot text and the trio; the middle column (3) with its one item; the
  // page area (4) of seven page boxes, each holding one page; an empty item (5).
  static constexpr auto item_tree() {
    return kit::item<&R::cells15_image_1>(
        kWindowItemKind,
        kit::item<&R::plain_item_001>(kEmptyItemKind, kit::item<&R::cells10_string_1>(kTextKind),
                                      kit::item<&R::cells10_string_2>(kTextKind), kit::item<&R::cells10_string_3>(kTextKind),
                                      kit::item<&R::cells10_string_4>(kTextKind), kit::item<&R::cells10_string_5>(kTextKind),
                                      kit::item<&R::cells10_string_6>(kTextKind)),
        kit::item<&R::plain_item_002>(kEmptyItemKind, kit::part<&R::embedded01_1>(), kit::part<&R::embedded01_2>(),
                                      kit::part<&R::embedded01_3>(), kit::part<&R::embedded01_4>(),
                                      kit::part<&R::embedded01_5>(), kit::part<&R::embedded01_6>(),
                                      kit::part<&R::embedded01_7>(), kit::item<&R::plain_item_003>(kEmptyItemKind),
                                      kit::item<&R::cells10_string_7>(kTextKind), kit::part<&R::trio_1>()),
        kit::item<&R::plain_item_004>(kEmptyItemKind, kit::item<&R::cells6_1>(kClipKind)),
        kit::item<&R::plain_item_005>(kEmptyItemKind, kit::item<&R::cells6_2>(kClipKind, kit::part<&R::section_a>()),
                                      kit::item<&R::cells6_3>(kClipKind, kit::part<&R::embedded07>()),
                                      kit::item<&R::cells6_4>(kClipKind, kit::part<&R::section_b>()),
                                      kit::item<&R::cells6_5>(kClipKind, kit::part<&R::section_c>()),
                                      kit::item<&R::cells6_6>(kClipKind, kit::part<&R::embedded10>()),
                                      kit::item<&R::cells6_7>(kClipKind, kit::part<&R::embedded16>()),
                                      kit::item<&R::cells6_8>(kClipKind, kit::part<&R::section_d>())),
        kit::item<&R::plain_item_006>(kEmptyItemKind));
  }

  using fields = kit::Fields<
      &R::cells15_image_1, &R::cells6_1, &R::cells10_string_1, &R::cells10_string_2, &R::cells10_string_3,
      &R::cells10_string_4, &R::cells10_string_5, &R::cells10_string_6, &R::cells10_string_7, &R::paint_001,
      &R::cells6_2, &R::cells6_3, &R::cells6_4, &R::cells6_5, &R::cells6_6, &R::cells6_7, &R::cells6_8,
      &R::embedded01_1, &R::embedded01_2, &R::embedded01_3, &R::embedded01_4, &R::embedded01_5, &R::embedded01_6,
      &R::embedded01_7, &R::trio_1, &R::section_a, &R::embedded07, &R::section_b, &R::section_c, &R::embedded10,
      &R::embedded16, &R::section_d, &R::float_001, &R::int_001, &R::int_002, &R::current_page,
      &R::layout_cache_001, &R::constraints_001, &R::constraints_002, &R::layout_cache_002, &R::constraints_003,
      &R::constraints_004, &R::layout_cache_003, &R::constraints_005, &R::constraints_006, &R::layout_cache_004,
      &R::constraints_007, &R::constraints_008, &R::int_003, &R::constraints_009, &R::constraints_010,
      &R::timer_1_interval, &R::timer_1_running, &R::timer_2_interval, &R::timer_2_running, &R::constraints_011,
      &R::constraints_012, &R::model_001, &R::bool_002, &R::text_001, &R::callback_01, &R::callback_02,
      &R::callback_03, &R::callback_04, &R::callback_05, &R::callback_06, &R::callback_07, &R::callback_08,
      &R::callback_09, &R::callback_10, &R::callback_11, &R::callback_12, &R::callback_13, &R::callback_14,
      &R::callback_15, &R::callback_16, &R::callback_17, &R::callback_18, &R::callback_19, &R::callback_20,
      &R::callback_21, &R::callback_22, &R::callback_23, &R::callback_24, &R::callback_25, &R::callback_26,
      &R::self_handler_1, &R::self_handler_2, &R::self_handler_3, &R::self_handler_4, &R::timer_1, &R::timer_2,
      &R::plain_item_001, &R::plain_item_002, &R::plain_item_003, &R::plain_item_004, &R::plain_item_005,
      &R::plain_item_006, &R::popup17_id, &R::inline_popup02_id, &R::inline_popup04_id, &R::inline_popup05_id, &R::inline_popup06_id,
      &R::inline_popup07_id, &R::inline_popup09_id, &R::inline_popup11_id, &R::inline_popup12_id, &R::inline_popup13_id, &R::inline_popup14_id,
      &R::inline_popup15_id, &R::self_ref>;

  // ---- Start-up ----
  // The default record: every field at its kind's default; the four list parts' records and the
  // third panel's come from their own constructions, in that order (nine runtime state handles).
  static RootWindow construct_record() { return RootWindow{}; }
  // RootWindow::new: the root's handle, or the error of runtime::prepare or window::get_adapter.
  static Result<InstanceHandle> new_window();
  // Shows the window, runs the event loop until it ends, hides the window.
  static Status run(const InstanceHandle& root);
  static void init(InstanceHandle root, ContextRef context);
  // The self handlers of the post-initialisation, each given a new weak reference to the root.
  static void set_self_handler_1(SelfHandlerField* field, InstanceWeak root, u32 flags);
  static void set_self_handler_2(SelfHandlerField* field, InstanceWeak root, u32 flags);
  static void set_self_handler_3(SelfHandlerField* field, InstanceWeak root, u32 flags);
  static void set_self_handler_4(SelfHandlerField* field, InstanceWeak root, u32 flags);

  // ---- Timers and stored callbacks ----
  static void update_timers(RootWindow& root);
  static void invoke_callback_21(const InstanceHandle& root, CountedText text);
  static void invoke_callback_22(const InstanceHandle& root, CountedText text);
  // The forwarders of the two timers' callback fields.
  static void closure_205(InstanceHandle self);
  static void closure_206(InstanceHandle self);

  // ---- Handlers of the two list pages' parts (root_section_handlers.cpp) ----
  static void closure_029(InstanceHandle self, const i32& row);  // A: a row chosen
  static void closure_030(InstanceHandle self, const i32& row);  // A: a row let go
  static void closure_034(InstanceHandle self);                  // A: the new-entry form shown
  static void closure_039(InstanceHandle self);                  // A: the changed-entry form shown
  static void closure_044(InstanceHandle self);                  // A: the current-entry form shown
  static void closure_054(InstanceHandle self, const CountedText& text);  // A: the field edited
  static void closure_088(InstanceHandle self, const i32& row);  // B: the selection toggled
  static void closure_089(InstanceHandle self, const i32& row);  // B: a row let go
  static void closure_108(InstanceHandle self);                  // B: the fourth trio
  static void closure_119(InstanceHandle self, const CountedText& text);  // B: the field edited

  // ---- Bindings and handlers of the window and its sections (root_section_*.cpp, root_*.cpp) ----
  static CountedArray<f32> closure_001(InstanceHandle self);
  static LayoutConstraints closure_002(InstanceHandle self);
  static LayoutConstraints closure_003(InstanceHandle self);
  static CountedArray<f32> closure_004(InstanceHandle self);
  static LayoutConstraints closure_005(InstanceHandle self);
  static LayoutConstraints closure_006(InstanceHandle self);
  static CountedArray<f32> closure_007(InstanceHandle self);
  static LayoutConstraints closure_008(InstanceHandle self);
  static LayoutConstraints closure_009(InstanceHandle self);
  static CountedArray<f32> closure_010(InstanceHandle self);
  static LayoutConstraints closure_011(InstanceHandle self);
  static LayoutConstraints closure_012(InstanceHandle self);
  static f32 closure_013(InstanceHandle self);
  static CountedArray<f32> closure_014(InstanceHandle self);
  static LayoutConstraints closure_015(InstanceHandle self);
  static LayoutConstraints closure_016(InstanceHandle self);
  static CountedArray<f32> closure_017(InstanceHandle self);
  static LayoutConstraints closure_018(InstanceHandle self);
  static LayoutConstraints closure_019(InstanceHandle self);
  static CountedArray<f32> closure_020(InstanceHandle self);
  static LayoutConstraints closure_021(InstanceHandle self);
  static LayoutConstraints closure_022(InstanceHandle self);
  static CountedArray<f32> closure_023(InstanceHandle self);
  static LayoutConstraints closure_024(InstanceHandle self);
  static LayoutConstraints closure_025(InstanceHandle self);
  static RowSourceRc closure_026(InstanceHandle self);
  static f32 closure_027(InstanceHandle self);
  static RowSourceRc closure_028(InstanceHandle self);
  static f32 closure_031(InstanceHandle self);
  static Paint closure_032(InstanceHandle self);
  static f32 closure_035(InstanceHandle self);
  static CountedText closure_036(InstanceHandle self);
  static f32 closure_037(InstanceHandle self);
  static f32 closure_038(InstanceHandle self);
  static f32 closure_040(InstanceHandle self);
  static CountedText closure_041(InstanceHandle self);
  static f32 closure_042(InstanceHandle self);
  static f32 closure_043(InstanceHandle self);
  static f32 closure_045(InstanceHandle self);
  static CountedText closure_046(InstanceHandle self);
  static f32 closure_047(InstanceHandle self);
  static f32 closure_048(InstanceHandle self);
  static Paint closure_049(InstanceHandle self);
  static Paint closure_050(InstanceHandle self);
  static f32 closure_051(InstanceHandle self);
  static CountedText closure_052(InstanceHandle self);
  static f32 closure_053(InstanceHandle self);
  static f32 closure_055(InstanceHandle self);
  static CountedText closure_056(InstanceHandle self);
  static CountedText closure_057(InstanceHandle self);
  static f32 closure_058(InstanceHandle self);
  static f32 closure_059(InstanceHandle self);
  static CountedArray<f32> closure_060(InstanceHandle self);
  static LayoutConstraints closure_061(InstanceHandle self);
  static LayoutConstraints closure_062(InstanceHandle self);
  static CountedArray<f32> closure_063(InstanceHandle self);
  static LayoutConstraints closure_064(InstanceHandle self);
  static LayoutConstraints closure_065(InstanceHandle self);
  static CountedArray<f32> closure_066(InstanceHandle self);
  static LayoutConstraints closure_067(InstanceHandle self);
  static LayoutConstraints closure_068(InstanceHandle self);
  static CountedArray<f32> closure_069(InstanceHandle self);
  static LayoutConstraints closure_070(InstanceHandle self);
  static LayoutConstraints closure_071(InstanceHandle self);
  static f32 closure_072(InstanceHandle self);
  static CountedArray<f32> closure_073(InstanceHandle self);
  static LayoutConstraints closure_074(InstanceHandle self);
  static LayoutConstraints closure_075(InstanceHandle self);
  static CountedArray<f32> closure_076(InstanceHandle self);
  static LayoutConstraints closure_077(InstanceHandle self);
  static LayoutConstraints closure_078(InstanceHandle self);
  static CountedArray<f32> closure_079(InstanceHandle self);
  static LayoutConstraints closure_080(InstanceHandle self);
  static LayoutConstraints closure_081(InstanceHandle self);
  static CountedArray<f32> closure_082(InstanceHandle self);
  static LayoutConstraints closure_083(InstanceHandle self);
  static LayoutConstraints closure_084(InstanceHandle self);
  static RowSourceRc closure_085(InstanceHandle self);
  static f32 closure_086(InstanceHandle self);
  static RowSourceRc closure_087(InstanceHandle self);
  static f32 closure_090(InstanceHandle self);
  static Paint closure_091(InstanceHandle self);
  static f32 closure_093(InstanceHandle self);
  static CountedText closure_094(InstanceHandle self);
  static f32 closure_095(InstanceHandle self);
  static f32 closure_096(InstanceHandle self);
  static f32 closure_098(InstanceHandle self);
  static CountedText closure_099(InstanceHandle self);
  static f32 closure_100(InstanceHandle self);
  static f32 closure_101(InstanceHandle self);
  static bool closure_103(InstanceHandle self);
  static f32 closure_104(InstanceHandle self);
  static CountedText closure_105(InstanceHandle self);
  static f32 closure_106(InstanceHandle self);
  static f32 closure_107(InstanceHandle self);
  static bool closure_109(InstanceHandle self);
  static f32 closure_110(InstanceHandle self);
  static CountedText closure_111(InstanceHandle self);
  static f32 closure_112(InstanceHandle self);
  static f32 closure_113(InstanceHandle self);
  static Paint closure_114(InstanceHandle self);
  static Paint closure_115(InstanceHandle self);
  static f32 closure_116(InstanceHandle self);
  static CountedText closure_117(InstanceHandle self);
  static f32 closure_118(InstanceHandle self);
  static f32 closure_120(InstanceHandle self);
  static CountedText closure_121(InstanceHandle self);
  static CountedText closure_122(InstanceHandle self);
  static f32 closure_123(InstanceHandle self);
  static f32 closure_124(InstanceHandle self);
  static i32 closure_125(InstanceHandle self);
  static CountedArray<f32> closure_126(InstanceHandle self);
  static LayoutConstraints closure_127(InstanceHandle self);
  static LayoutConstraints closure_128(InstanceHandle self);
  static i32 closure_129(InstanceHandle self);
  static i32 closure_130(InstanceHandle self);
  static i32 closure_131(InstanceHandle self);
  static CountedArray<f32> closure_132(InstanceHandle self);
  static LayoutConstraints closure_133(InstanceHandle self);
  static LayoutConstraints closure_134(InstanceHandle self);
  static CountedArray<f32> closure_135(InstanceHandle self);
  static LayoutConstraints closure_136(InstanceHandle self);
  static LayoutConstraints closure_137(InstanceHandle self);
  static CountedArray<f32> closure_138(InstanceHandle self);
  static LayoutConstraints closure_139(InstanceHandle self);
  static LayoutConstraints closure_140(InstanceHandle self);
  static CountedArray<f32> closure_141(InstanceHandle self);
  static LayoutConstraints closure_142(InstanceHandle self);
  static LayoutConstraints closure_143(InstanceHandle self);
  static CountedArray<f32> closure_144(InstanceHandle self);
  static LayoutConstraints closure_145(InstanceHandle self);
  static LayoutConstraints closure_146(InstanceHandle self);
  static f32 closure_147(InstanceHandle self);
  static Paint closure_148(InstanceHandle self);
  static f32 closure_149(InstanceHandle self);
  static f32 closure_150(InstanceHandle self);
  static Paint closure_151(InstanceHandle self);
  static f32 closure_152(InstanceHandle self);
  static CountedText closure_153(InstanceHandle self);
  static Paint closure_154(InstanceHandle self);
  static f32 closure_155(InstanceHandle self);
  static Paint closure_156(InstanceHandle self);
  static f32 closure_157(InstanceHandle self);
  static CountedText closure_158(InstanceHandle self);
  static Paint closure_159(InstanceHandle self);
  static f32 closure_160(InstanceHandle self);
  static CountedText closure_161(InstanceHandle self);
  static Paint closure_162(InstanceHandle self);
  static f32 closure_163(InstanceHandle self);
  static Paint closure_164(InstanceHandle self);
  static f32 closure_165(InstanceHandle self);
  static CountedText closure_166(InstanceHandle self);
  static Paint closure_167(InstanceHandle self);
  static f32 closure_168(InstanceHandle self);
  static CountedText closure_169(InstanceHandle self);
  static Paint closure_170(InstanceHandle self);
  static f32 closure_171(InstanceHandle self);
  static CountedText closure_172(InstanceHandle self);
  static Paint closure_173(InstanceHandle self);
  static Paint closure_175(InstanceHandle self);
  static void closure_176(InstanceHandle self);
  static Paint closure_177(InstanceHandle self);
  static f32 closure_178(InstanceHandle self);
  static f32 closure_179(InstanceHandle self);
  static CountedText closure_180(InstanceHandle self);
  static f32 closure_181(InstanceHandle self);
  static f32 closure_182(InstanceHandle self);
  static Paint closure_183(InstanceHandle self);
  static CountedArray<f32> closure_184(InstanceHandle self);
  static LayoutConstraints closure_185(InstanceHandle self);
  static LayoutConstraints closure_186(InstanceHandle self);
  static CountedArray<f32> closure_187(InstanceHandle self);
  static LayoutConstraints closure_188(InstanceHandle self);
  static LayoutConstraints closure_189(InstanceHandle self);
  static CountedArray<f32> closure_190(InstanceHandle self);
  static LayoutConstraints closure_191(InstanceHandle self);
  static LayoutConstraints closure_192(InstanceHandle self);
  static CountedArray<f32> closure_193(InstanceHandle self);
  static LayoutConstraints closure_194(InstanceHandle self);
  static LayoutConstraints closure_195(InstanceHandle self);
  static void closure_198(InstanceHandle self);
  static LayoutConstraints closure_200(InstanceHandle self);
  static LayoutConstraints closure_201(InstanceHandle self);
  static LayoutConstraints closure_207(InstanceHandle self);
  static LayoutConstraints closure_208(InstanceHandle self);
  static void closure_215(InstanceHandle self);
  static Paint closure_217(InstanceHandle self);
  static CountedText closure_218(InstanceHandle self);
  static f32 closure_219(InstanceHandle self);
  static Paint closure_220(InstanceHandle self);
  static CountedText closure_221(InstanceHandle self);
  static f32 closure_222(InstanceHandle self);
  static Paint closure_223(InstanceHandle self);
  static CountedText closure_224(InstanceHandle self);
  static f32 closure_225(InstanceHandle self);
  static Paint closure_226(InstanceHandle self);
  static CountedText closure_227(InstanceHandle self);
  static f32 closure_228(InstanceHandle self);
  static Paint closure_229(InstanceHandle self);
  static CountedText closure_230(InstanceHandle self);
  static f32 closure_231(InstanceHandle self);
  static Paint closure_232(InstanceHandle self);
  static CountedText closure_233(InstanceHandle self);
  static f32 closure_234(InstanceHandle self);
  static bool closure_235(InstanceHandle self);
  static void closure_236(InstanceHandle self);
  static f32 closure_237(InstanceHandle self);
  static CountedText closure_238(InstanceHandle self);
  static f32 closure_239(InstanceHandle self);
  static bool closure_240(InstanceHandle self);
  static void closure_241(InstanceHandle self);
  static CountedText closure_242(InstanceHandle self);
  static f32 closure_243(InstanceHandle self);
  static bool closure_244(InstanceHandle self);
  static void closure_245(InstanceHandle self);
  static CountedText closure_246(InstanceHandle self);
  static f32 closure_247(InstanceHandle self);
  static bool closure_248(InstanceHandle self);
  static void closure_249(InstanceHandle self);
  static CountedText closure_250(InstanceHandle self);
  static f32 closure_251(InstanceHandle self);
  static bool closure_252(InstanceHandle self);
  static void closure_253(InstanceHandle self);
  static CountedText closure_254(InstanceHandle self);
  static f32 closure_255(InstanceHandle self);
  static bool closure_256(InstanceHandle self);
  static void closure_257(InstanceHandle self);
  static CountedText closure_258(InstanceHandle self);
  static f32 closure_259(InstanceHandle self);
  static bool closure_260(InstanceHandle self);
  static void closure_261(InstanceHandle self);
  static CountedText closure_262(InstanceHandle self);
  static f32 closure_263(InstanceHandle self);
  static Paint closure_264(InstanceHandle self);
  static f32 closure_265(InstanceHandle self);
  static CountedText closure_266(InstanceHandle self);
  static bool closure_268(InstanceHandle self);
  static CountedText closure_269(InstanceHandle self);
  static f32 closure_270(InstanceHandle self);
  static Paint closure_271(InstanceHandle self);
  static bool closure_272(InstanceHandle self);
  static f32 closure_273(InstanceHandle self);
  static f32 closure_274(InstanceHandle self);
  static bool closure_275(InstanceHandle self);
  static f32 closure_276(InstanceHandle self);
  static bool closure_277(InstanceHandle self);
  static f32 closure_278(InstanceHandle self);
  static bool closure_279(InstanceHandle self);
  static f32 closure_280(InstanceHandle self);
  static bool closure_281(InstanceHandle self);
  static f32 closure_282(InstanceHandle self);
  static bool closure_283(InstanceHandle self);
  static f32 closure_284(InstanceHandle self);
  static bool closure_285(InstanceHandle self);
  static f32 closure_286(InstanceHandle self);
  // ---- end of the bindings and handlers ----

  // ---- Item tree (root_tree.cpp) ----
  // The window's own minimum and preferred size, per orientation.
  static constexpr f32 kMinWidth = 640, kMinHeight = 480, kPreferredWidth = 1280, kPreferredHeight = 800;
  // The walk, span and instance of the dynamic nodes come from the base over dynamic_nodes; the
  // walk also under its own name.
  static constexpr auto walk_dynamic = &kit::OwnDynamicNodes<RootWindow>::walk_dynamic_node;
  // The window's constraints: orientation bit 0 set reads constraints_010, clear constraints_009,
  // the minimum and the preferred size replaced by the window's constants of that orientation.
  static constexpr auto layout_constraints =
      SharedLayout::computed_c<&RootWindow::constraints_009, &RootWindow::constraints_010, kMinWidth, kPreferredWidth,
                               kMinHeight, kPreferredHeight>;

  // ---- Item queries (root_queries.cpp) ----
  static ItemRect* item_rect(ItemRect* out, InstanceRef self, u32 item);
  static u32 item_role(InstanceRef self, u32 item);
  static bool item_string_property(InstanceRef self, u32 item, u32 kind, CountedText* out);
  static void item_action(InstanceRef self, u32 item, const ItemAction* action);
  static u32 item_actions(InstanceRef self, u32 item);
  static void window_port(InstanceRef self, bool create, OptionalWindowPort* out);
};

}  // namespace ui
