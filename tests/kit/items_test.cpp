// The native item records: record-level layout information of the text kinds, resets that hand
// back everything a record holds, the viewport's window state handle, and the tables through
// which the window reads text inputs and menu entries.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/layout/item_info.h"
#include "platform/text/strings.h"
#include "platform/window/faults.h"
#include "platform/window/testing/recording_window.h"
#include "runtime/properties/closure_binding.h"
#include "runtime/tree/make_ops.h"
#include "text_and_globals/globals/root_window_globals.h"
#include "ui/kit/kit.h"

namespace ui::kit_test {
namespace {

CountedText text(std::string_view s) { return strings::from_slice(s); }
// The stops live in a counted array, so a cell with this paint has an allocation to give back,
// which a plain colour would not show.
Paint gradient() {
  return Paint::gradient(PaintKind::linear, CountedArray<GradientStop>::from_values({{Color::from_argb(0xFF000000), 0},
                                                                                    {Color::from_argb(0xFFFFFFFF), 1}}));
}
// One rgba8 pixel is exactly the four bytes of the array, which ends with this function;
// copy_pixels leaves the image with its own pixels.
Image pixels() {
  const u8 rgba[4] = {1, 2, 3, 4};
  return Image::copy_pixels(1, 1, PixelFormat::rgba8, rgba);
}

// A component that holds one record of each text kind and cells bound to their measurements.
struct MeasuredItems {
  Cells16StringsRecord label;
  TextInputRecord input;
  PropertyCell<f32> label_width;   // measure_label along x, preferred size
  PropertyCell<f32> input_height;  // measure_text_input along y, preferred size
  Cells10StringRecord text_item;
  PropertyCell<F32x4> line_metrics;  // text::item_metrics of text_item
  SelfRefBlock self_ref;

  // The root has two children starting at node 1, and both leaves have none. The last number of
  // each node is its row in item_entries, so the text input is item 2, the index the cut and paste
  // test passes.
  static constexpr std::array<TreeNode, 3> tree{TreeNode::item(2, 1, 0), TreeNode::item(0, 3, 1),
                                                TreeNode::item(0, 3, 2)};
  // Rows follow the last number of the tree nodes, so the two tables must change together. Each
  // offset leads from the start of the component to the item's record; the root has no record of
  // its own and uses 0.
  static constexpr std::array<ItemTableEntry, 3> item_entries() {
    return {{{&kEmptyItemKind, 0},
             {&kLabelKind, offsetof(MeasuredItems, label)},
             {&kTextInputKind, offsetof(MeasuredItems, input)}}};
  }
  static LayoutConstraints* layout_constraints(LayoutConstraints* out, InstanceRef, u32) {
    *out = kit::kBaseConstraints;
    return out;
  }
  static ItemRect* item_rect(ItemRect* out, InstanceRef, u32) { return tree::rect_zero(out); }

  MeasuredItems() = default;
  MeasuredItems(MeasuredItems&&) = default;
  // The members are named one by one, with no `fields` list to take them from, so a new member has
  // to be added here to be released with the others.
  ~MeasuredItems() { kit::release(label, input, label_width, input_height, text_item, line_metrics, self_ref); }

  // Reads the label through `self` while the binding evaluates, which is how the label's text and
  // font size become dependencies of label_width. The 0 selects the x axis; the next closure
  // passes 1 for y.
  static f32 label_width_closure(InstanceHandle self) {
    return kit::measure_label(self.as<MeasuredItems>().label, 0).preferred;
  }
  static f32 input_height_closure(InstanceHandle self) {
    return kit::measure_text_input(self.as<MeasuredItems>().input, 1).preferred;
  }
  static F32x4 line_metrics_closure(InstanceHandle self) { return text::item_metrics(self.as<MeasuredItems>().text_item); }
  // The record is moved to its counted place first and the bindings are installed in the callback,
  // because they need the handle to that final place.
  static InstanceHandle make(const ContextRef& context) {
    return tree::create_without_parent(MeasuredItems{}, &tree::ops_of<MeasuredItems>, context, [](InstanceHandle& h) {
      kit::Install in(h);
      MeasuredItems& r = h.as<MeasuredItems>();
      in.bind(r.label_width, &label_width_closure);
      in.bind(r.input_height, &input_height_closure);
      in.bind(r.line_metrics, &line_metrics_closure);
    });
  }
};

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override { context = RootWindowGlobals::init_globals(InstanceWeak{}); }
  // The context goes first, since it was made after the counters started and would itself be
  // counted as left behind. Locals of the test body are gone by now.
  void TearDown() override {
    context.reset();
    EXPECT_EQ(counters.delta_allocations(), 0) << "allocations left behind";
    EXPECT_EQ(misc::live_subrecords(), subrecords_at_start) << "viewport handles left behind";
  }
  // Starts when the fixture is constructed, before SetUp, so the context's allocations are covered
  // too.
  memory::CounterScope counters;
  u64 subrecords_at_start = misc::live_subrecords();
  ContextRef context;
};

// --- Record-level layout information ----------------------------------------------------------

// Each case measures one record whose other text and numeric cells hold decoys, so a measurement
// that reads the wrong cell gives another answer than the item's own text and font size.
struct MeasureCase {
  const char* name;
  bool input;  // the text input; otherwise the sixteen-cell label
  // 0 measures along x, 1 along y.
  u32 orientation;
  std::string_view text;
  f32 font_size;
};

class RecordMeasure : public ::testing::TestWithParam<MeasureCase> {};

// The expected value comes from the layout function called directly with the case's text and font
// size. The test thus checks which cells are read and passed on, not the text measurement itself.
TEST_P(RecordMeasure, ReadsTheItemsOwnTextAndFontSize) {
  const MeasureCase& c = GetParam();
  memory::CounterScope scope;
  {
    LayoutConstraints got;
    if (c.input) {
      TextInputRecord r;
      r.text.set(text(c.text));
      r.font_size.set(c.font_size);
      r.cell_2.set(text("a much longer decoy text"));
      r.preedit.set(text("another decoy"));
      // No case uses 99 or 77 as its font size, so a swap of numeric cells can't pass by chance.
      r.cell_13.set(99.0f);
      r.cursor_width.set(77.0f);
      got = kit::measure_text_input(r, c.orientation);
    } else {
      Cells16StringsRecord r;
      r.text.set(text(c.text));
      r.font_size.set(c.font_size);
      r.text_b.set(text("a much longer decoy text"));
      r.cell_12.set(99);
      r.cell_13.set(77.0f);
      r.width.set(5.0f);
      got = kit::measure_label(r, c.orientation);
    }
    const LayoutConstraints want =
        c.input ? layout::item_layout_info_e({c.text, c.font_size}, c.orientation, kit::kMeasureHint)
                : layout::item_layout_info_b({c.text, c.font_size, false}, c.orientation, kit::kMeasureHint);
    // NaN never equals itself, so the case with a NaN font size passes only if all three fields
    // come out as ordinary numbers.
    EXPECT_EQ(got.preferred, want.preferred);
    EXPECT_EQ(got.min, want.min);
    EXPECT_EQ(got.stretch, want.stretch);
  }
  // Checked after the inner block, when the record and its texts are destroyed.
  EXPECT_EQ(scope.delta_allocations(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Items, RecordMeasure,
    ::testing::Values(MeasureCase{"label_width", false, 0, "label", 10},
                      MeasureCase{"label_height_two_lines", false, 1, "one\ntwo", 10},
                      MeasureCase{"label_empty_text", false, 0, "", 10},
                      MeasureCase{"label_unset_font_size", false, 0, "abc", 0},
                      MeasureCase{"input_width_with_caret", true, 0, "typed", 14},
                      MeasureCase{"input_height", true, 1, "typed", 14},
                      MeasureCase{"input_empty_text", true, 0, "", 14},
                      MeasureCase{"input_nan_font_size", true, 1, "x", NAN}),
    [](const auto& info) { return std::string(info.param.name); });

// A binding learns its dependencies by being evaluated, so each cell is read once before the dirty
// flag says anything. Writes to cells it did not read must then leave the flag at 0.
TEST_F(ItemsTest, AMeasurementIsADependencyOfTheItemsTextAndFontSizeOnly) {
  InstanceHandle h = MeasuredItems::make(context);
  MeasuredItems& r = h.as<MeasuredItems>();
  r.label.font_size.set(10.0f);
  r.label.text.set(text("ab"));
  const f32 two = r.label_width.get();
  r.label.text.set(text("abcd"));
  EXPECT_GT(r.label_width.get(), two) << "a longer text measures wider";
  r.label.text_b.set(text("unrelated"));
  r.label.cell_7.set(3);
  // Looks at the flag directly; a get() would evaluate a stale binding and hide that it had been
  // marked.
  EXPECT_EQ(r.label_width.binding()->dirty, 0) << "cells the measurement does not read leave it clean";

  r.input.font_size.set(10.0f);
  const f32 small = r.input_height.get();
  r.input.font_size.set(20.0f);
  EXPECT_GT(r.input_height.get(), small) << "a larger font measures taller";
  r.input.has_focus.set(true);
  r.input.preedit.set(text("composing"));
  EXPECT_EQ(r.input_height.binding()->dirty, 0);
}

TEST_F(ItemsTest, ATextItemsLineMetricsFollowItsFontSize) {
  InstanceHandle h = MeasuredItems::make(context);
  MeasuredItems& r = h.as<MeasuredItems>();
  r.text_item.font_size.set(10.0f);
  const F32x4 ten = r.line_metrics.get();
  // The descent is signed, negative below the baseline, so subtracting it adds its size to the
  // ascent.
  EXPECT_EQ(ten.v0 - ten.v1, text_metrics::line_height(10)) << "ascent less descent: the line height";
  r.text_item.text.set(text("does not matter"));
  r.text_item.height.set(40.0f);
  // The item's text and its height were both written since the last read, and neither is an input
  // of the line metrics.
  EXPECT_EQ(r.line_metrics.binding()->dirty, 0);
  r.text_item.font_size.set(20.0f);
  const F32x4 twenty = r.line_metrics.get();
  EXPECT_EQ(twenty.v0 - twenty.v1, text_metrics::line_height(20));
}

// --- Resets -----------------------------------------------------------------------------------

// Each case fills every cell of a record that can hold something counted (texts, gradients,
// images, outlines), binds one cell and installs a handler in every slot, then resets the record
// while it is still alive: everything it held must be handed back then, not at its destruction.
struct ResetCase {
  const char* name;
  // Hides the record type, so that cases for different records fit in one table.
  std::function<void(const InstanceHandle& owner)> fill_and_reset;
};

// The value is of no interest: what a reset has to give back is the binding that calls this.
f32 bound_f32(InstanceHandle) { return 1.0f; }

// Deduces the handler's signature from the field, so one helper serves every slot. The handler
// ignores its arguments and returns a default R, which for void is just a return. It holds the
// owner weakly, so a filled slot does not keep the owner alive.
template <class R, class... A>
void fill(const InstanceHandle& owner, CallbackField<R(A...)>& field) {
  callbacks::set_handler(field, HandlerRecord<R(A...)>{+[](InstanceHandle, const A&...) -> R { return R(); },
                                                        owner.downgrade()});
}

// Turns a typed fill function into a table entry. The fill is captured by value because the
// returned function runs long after this call has ended.
template <class Record, class Fill>
ResetCase reset_case(const char* name, Fill f) {
  return {name, [f](const InstanceHandle& owner) {
            Record r;
            // Starts after the record is constructed, so only what the fill adds is measured.
            memory::CounterScope before_fill;
            f(owner, r);
            // Guards the check below: a fill that allocated nothing would let a reset that does
            // nothing pass.
            EXPECT_GT(before_fill.delta_allocations(), 0);
            r.reset();
            EXPECT_EQ(before_fill.delta_allocations(), 0) << "the reset left something held";
          }};
}

// The fills differ with what each record can hold. Where there is no text, image or gradient, a
// closure binding or the handlers supply the allocation that reset_case insists on.
const ResetCase kResetCases[] = {
    reset_case<Cells5Record>("shadow", [](const InstanceHandle& o, Cells5Record& r) {
      install_closure_binding<f32>(&r.blur, o.downgrade(), &bound_f32);
    }),
    reset_case<Cells6Record>("clip", [](const InstanceHandle& o, Cells6Record& r) {
      install_closure_binding<f32>(&r.cell_5, o.downgrade(), &bound_f32);
    }),
    reset_case<Cell1Record>("one_cell", [](const InstanceHandle& o, Cell1Record& r) {
      install_closure_binding<f32>(&r.value, o.downgrade(), &bound_f32);
    }),
    reset_case<Cells15ImageRecord>("window_item", [](const InstanceHandle& o, Cells15ImageRecord& r) {
      r.background.set(gradient());
      r.title.set(text("title"));
      r.image.set(pixels());
      r.text_b.set(text("second"));
      install_closure_binding<f32>(&r.height, o.downgrade(), &bound_f32);
    }),
    reset_case<CellsBoxedRecord>("viewport", [](const InstanceHandle& o, CellsBoxedRecord& r) {
      install_closure_binding<f32>(&r.viewport_height, o.downgrade(), &bound_f32);
      // The viewport's state handle is followed by misc::live_subrecords and has its own test
      // below; this case covers the binding and the handler.
      fill(o, r.viewport_moved);
    }),
    reset_case<Cells8CallbacksRecord>("pointer_area", [](const InstanceHandle& o, Cells8CallbacksRecord& r) {
      install_closure_binding<f32>(&r.pointer_y, o.downgrade(), &bound_f32);
      fill(o, r.clicked);
      fill(o, r.slot_2);
      fill(o, r.moved);
      fill(o, r.pointer_event);
      fill(o, r.scroll_event);
    }),
    reset_case<CellsVecRecord>("key_scope", [](const InstanceHandle& o, CellsVecRecord& r) {
      // No cell is bound in this record, so the seven handlers are all that the reset has to give
      // back.
      fill(o, r.key_event);
      fill(o, r.key_released);
      fill(o, r.slot_3);
      fill(o, r.slot_4);
      fill(o, r.focus_changed);
      fill(o, r.slot_6);
      fill(o, r.slot_7);
      r.runtime_part.words[2] = 7;
    }),
    reset_case<Cells16StringsRecord>("label", [](const InstanceHandle& o, Cells16StringsRecord& r) {
      r.text.set(text("label"));
      r.color.set(gradient());
      r.text_b.set(text("second"));
      r.paint_b.set(gradient());
      install_closure_binding<f32>(&r.cell_16, o.downgrade(), &bound_f32);
    }),
    reset_case<PopupAreaRecord>("popup_area", [](const InstanceHandle& o, PopupAreaRecord& r) {
      fill(o, r.slot_1);
      fill(o, r.slot_2);
      fill(o, r.popup_requested);
    }),
    reset_case<TextInputRecord>("text_input", [](const InstanceHandle& o, TextInputRecord& r) {
      r.text.set(text("typed"));
      r.cell_2.set(text("second"));
      r.color.set(gradient());
      r.preedit.set(text("composing"));
      // A plain counted member and not a property cell: it is assigned, not set, so a reset that
      // went through the cells alone would leave it held.
      r.window_data = CountedArray<u32>::from_values({1, 2, 3});
      install_closure_binding<f32>(&r.height, o.downgrade(), &bound_f32);
      fill(o, r.accepted);
      fill(o, r.cursor_moved);
      fill(o, r.edited);
      fill(o, r.key_pressed);
      fill(o, r.key_released);
    }),
    reset_case<Cells2CallbackRecord>("detail_row", [](const InstanceHandle& o, Cells2CallbackRecord& r) {
      // The text sits inside a struct value, so the reset must drop the whole value for the text
      // to be released.
      r.detail.set(StringWithTwoScalars{text("detail"), {}, 1, 2});
      fill(o, r.callback);
    }),
    reset_case<Cells6CallbackRecord>("menu_entry", [](const InstanceHandle& o, Cells6CallbackRecord& r) {
      r.text.set(text("entry"));
      r.image.set(pixels());
      r.text_b.set(text("shortcut"));
      fill(o, r.activated);
    }),
    reset_case<Cells15PathRecord>("path", [](const InstanceHandle& o, Cells15PathRecord& r) {
      install_closure_binding<TaggedArrayValue>(&r.outline, o.downgrade(), +[](InstanceHandle) {
        return TaggedArrayValue::of_records(CountedArray<TaggedRecord28>::from_values({{}, {}}));
      });
      // Bindings evaluate on read. Without this get() the cell would hold only its binding, and
      // the reset would never meet a stored array. The local copy ends with the fill, before the
      // reset runs, so it does not keep the array alive.
      const TaggedArrayValue evaluated = r.outline.get();
      r.fill.set(gradient());
      r.stroke.set(gradient());
      install_closure_binding<f32>(&r.stroke_width, o.downgrade(), &bound_f32);
    }),
};

class RecordReset : public ::testing::TestWithParam<ResetCase> {};

// Two counts apply: the one in reset_case covers the record while it lives, and this outer one
// covers the context and the owner once both are gone.
TEST_P(RecordReset, HandsBackEverythingWhileTheRecordLives) {
  memory::CounterScope scope;
  {
    const ContextRef context = RootWindowGlobals::init_globals(InstanceWeak{});
    // The owner is only a target for the weak handles in bindings and handlers. Being declared
    // after the context, it is destroyed before it.
    InstanceHandle owner = MeasuredItems::make(context);
    GetParam().fill_and_reset(owner);
  }
  EXPECT_EQ(scope.delta_allocations(), 0);
}

INSTANTIATE_TEST_SUITE_P(Items, RecordReset, ::testing::ValuesIn(kResetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The viewport's window state handle ---------------------------------------------------------

TEST_F(ItemsTest, AViewportHandsItsStateHandleBackOnceWhateverMovesIt) {
  {
    CellsBoxedRecord built;
    // A handle exists from construction on, and 0 stands for holding none, which is what a move
    // leaves behind.
    EXPECT_NE(built.state.value(), 0u);
    EXPECT_EQ(misc::live_subrecords(), subrecords_at_start + 1);
    // The move transfers the handle: the live count stays one above the start, where a second
    // handle would make it two.
    CellsBoxedRecord moved(std::move(built));
    EXPECT_EQ(built.state.value(), 0u) << "the moved-from record holds nothing";
    EXPECT_EQ(misc::live_subrecords(), subrecords_at_start + 1);
    built.reset();  // the moved-from record hands nothing back
    EXPECT_EQ(misc::live_subrecords(), subrecords_at_start + 1);
    moved.reset();
    // Repeated on purpose. The first reset gave the handle back, and a second return would take
    // the count below its starting value.
    moved.reset();
    EXPECT_EQ(misc::live_subrecords(), subrecords_at_start);
  }
  {
    CellsBoxedRecord dropped;  // never reset: its destruction hands the handle back
  }
  EXPECT_EQ(misc::live_subrecords(), subrecords_at_start);
}

// Two viewports in one record; the second handle cannot be made. The stop unwinds through the
// record's construction and the first viewport's handle and cells go with it.
struct TwoViewports {
  CellsBoxedRecord first;
  CellsBoxedRecord second;
};

TEST_F(ItemsTest, AViewportHandleThatCannotBeMadeStopsAndLeavesNothing) {
  platform::FaultScope faults;
  // The first viewport gets its handle and the second request stops, which leaves the record half
  // built.
  faults->stop_init_subrecord_at = 2;
  // The stop leaves the constructor, so the destructor of `r` never runs; C++ destroys just the
  // members already built. That is why each viewport must clean up after itself.
  EXPECT_THROW({ TwoViewports r; }, Stop);
  EXPECT_EQ(misc::live_subrecords(), subrecords_at_start);
}

// --- What the window reads through the kinds ---------------------------------------------------

TEST_F(ItemsTest, TheWindowCutsAndPastesATextInputsTextThroughItsCell) {
  platform::testing::RecordingWindow w;
  InstanceHandle h = MeasuredItems::make(context);
  MeasuredItems& r = h.as<MeasuredItems>();
  r.input.text.set(text("hello"));
  // The cut takes the record for its text cell and the locator for the item's place in the tree,
  // where 2 is the text input. The text must reach the clipboard and leave the cell empty.
  items::text_item_op_1(&r.input, w.port(), ItemLocator{h.clone(), 2});
  EXPECT_EQ(strings::as_text(w.state().clipboard), "hello");
  EXPECT_TRUE(r.input.text.get().empty());

  // A paste writes through the cell's setter: a one-way binding on the text goes.
  install_closure_binding<CountedText>(&r.input.text, h.downgrade(), +[](InstanceHandle) { return CountedText(); });
  items::text_item_op_3(&r.input, w.port(), ItemLocator{h.clone(), 2});
  EXPECT_EQ(r.input.text.binding(), nullptr);
  EXPECT_EQ(strings::as_text(r.input.text.get()), "hello");
  // Empties the clipboard, so the window's state holds no counted text when TearDown compares
  // allocations.
  w.state().clipboard = CountedText();
}

TEST_F(ItemsTest, AMenuEntryReadsItsLabelAndFirstFlagAndRunsItsCallback) {
  InstanceHandle h = MeasuredItems::make(context);
  // The handler becomes a plain function pointer and can't capture, so its counter must be static.
  static int runs = 0;
  // A static is initialised once per process; this keeps the count right when the test is repeated
  // in the same run.
  runs = 0;
  Cells6CallbackRecord entry;
  entry.text.set(text("Copy"));
  // Set alone first: an implementation that read the second flag, or either of the two, would
  // report the entry as enabled.
  entry.flag_b.set(true);
  // Goes through the kind's table as the window does, so the test also covers which functions the
  // table holds.
  const MenuEntryItemOps& ops = *kMenuEntryItemKind.menu_entry;
  EXPECT_EQ(strings::as_text(ops.label(&entry)), "Copy");
  EXPECT_FALSE(ops.enabled(&entry)) << "only the first flag enables the entry";
  entry.flag_a.set(true);
  EXPECT_TRUE(ops.enabled(&entry));
  // The weak handle refers to `h`, which stays alive to the end of the test, so the handler still
  // has its target when the entry is activated.
  callbacks::set_handler(entry.activated, HandlerRecord<void()>{+[](InstanceHandle) { ++runs; }, h.downgrade()});
  ops.activate(&entry);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ui::kit_test
