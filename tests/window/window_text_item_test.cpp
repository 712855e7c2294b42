// The window's text item operations through the clipboard: what each does to the item and the
// clipboard, and the items they leave alone.
#include <gtest/gtest.h>

#include <optional>

#include "platform/text/strings.h"
#include "platform/window/testing/recording_window.h"
#include "platform/window/text_item_ops.h"
#include "window_fixture.h"

namespace ui::window_test {
namespace {

using platform::testing::RecordingWindow;

class TextItemTest : public LeakCheck {
 protected:
  TextItemTest() {
    fake(host).is_input[1] = true;
    fake(host).inputs[1].text = strings::from_slice("hello");
  }
  TextInputItem& input() { return fake(host).inputs[1]; }
  ItemLocator at() { return {host.clone(), 1}; }
  std::string_view clipboard() { return strings::as_text(w.state().clipboard); }
  void TearDown() override {
    host = {};
    window_.reset();
    LeakCheck::TearDown();
  }

  std::optional<RecordingWindow> window_{std::in_place};
  RecordingWindow& w = *window_;
  InstanceHandle host = make_flat(2);
};

TEST_F(TextItemTest, CutMovesTheTextToTheClipboard) {
  items::text_item_op_1(&input(), w.port(), at());
  EXPECT_EQ(clipboard(), "hello");
  EXPECT_TRUE(input().text.empty());
  items::text_item_op_1(&input(), w.port(), at());  // nothing left to cut
  EXPECT_EQ(clipboard(), "hello");
  EXPECT_EQ(input().writes, 1u);
}

TEST_F(TextItemTest, CopyKeepsTheTextAndPasteReplacesIt) {
  items::text_item_op_2(&input(), w.port(), at());
  EXPECT_EQ(clipboard(), "hello");
  EXPECT_EQ(strings::as_text(input().text), "hello");
  input().text = strings::from_slice("other");
  items::text_item_op_3(&input(), w.port(), at());
  EXPECT_EQ(strings::as_text(input().text), "hello");
  input().text = CountedText();
  items::text_item_op_2(&input(), w.port(), at());  // an empty text is not copied
  EXPECT_EQ(clipboard(), "hello");
}

TEST_F(TextItemTest, SelectAllRecordsTheItemAsTheSelection) {
  items::text_item_op_4(&input(), w.port(), at());
  EXPECT_EQ(w.state().text_selection.component.header(), host.header());
  EXPECT_EQ(w.state().text_selection.index, 1u);
  w.state().text_selection = {};
}

TEST_F(TextItemTest, ItemsThatTakeNoTextOrDoNotMatchTheLocatorAreLeftAlone) {
  // Item 2 is a plain rectangle; the record and the locator of item 1 disagree in the second call.
  items::text_item_op_2(&fake(host).rects[2], w.port(), {host.clone(), 2});
  items::text_item_op_2(&input(), w.port(), {host.clone(), 2});
  items::text_item_op_4(&input(), w.port(), {});
  EXPECT_TRUE(w.state().clipboard.empty());
  EXPECT_TRUE(w.state().text_selection.component.is_null());
}

}  // namespace
}  // namespace ui::window_test
