#include "tests/popup_handlers/fixture.h"
#include "ui/popup_handlers/inline_message_builders.h"

namespace ui::inline_test {
namespace {

TEST_F(InlinePopupTest, Smoke04) {
  InlinePopup04::build_and_show<RootOwner>(owner);
  ASSERT_NE(root().inline_popup04_id, 0u);
  InlinePopup04& p = shown<InlinePopup04>(root().inline_popup04_id);
  EXPECT_EQ(p.fields_4.text.get().view(), global_text(127));
}

}  // namespace
}  // namespace ui::inline_test
