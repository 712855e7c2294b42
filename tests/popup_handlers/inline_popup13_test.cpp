// InlinePopup13: the message key looked up in its table, its colour, and its builder's steps.
#include "tests/popup_handlers/fixture.h"
#include "ui/popup_handlers/inline_message_builders.h"

namespace ui::inline_test {
namespace {

using S = InlineShape;
using D = InlinePopup13Data;

// Builds the popup through its owner and reads back what a message turns into: text, accepted flag
// and colour. The owner's popup_text holds the message and inline_popup13_id names the popup now
// shown, so build() finds the new popup by that id after showing it. A later build closes that
// popup, and a test that needs the instance past its owner holds it by an InstanceHandle first.
class InlinePopup13Test : public InlinePopupTest {
 protected:
  InlinePopup13& build(std::string_view message) {
    InlinePopup13::build_and_show<RootOwner>(owner, text(message));
    return shown<InlinePopup13>(root().inline_popup13_id);
  }
};

TEST_F(InlinePopup13Test, KeysHaveTheirLengthsAndShowTheirRowsText) {
  // The byte lengths every key must have, in row order, and the three accepted rows.
  constexpr u64 kLengths[13] = {18, 16, 13, 16, 13, 14, 18, 18, 14, 19, 14, 23, 12};
  // The loop runs to the table's size while kLengths has 13 entries, so a row added to the table
  // needs its length here as well.
  for (usize row = 0; row < D::kMessages.size(); ++row) {
    const D::MessageRow& m = D::kMessages[row];
    SCOPED_TRACE(m.key);
    EXPECT_EQ(m.key.size(), kLengths[row]);
    EXPECT_EQ(m.accepted, row == 0 || row == 4 || row == 6);
    InlinePopup13& p = build(m.key);
    EXPECT_EQ(p.fields_4.text.get().view(), global_text(m.display_text));
    EXPECT_EQ(p.message_flag.get(), m.accepted);
    EXPECT_EQ(kit_test::argb_of(p.fields_4.color.get()), m.accepted ? S::kGreen : S::kOrange);
  }
  EXPECT_EQ(window().open_popup_count(), 1u) << "each build closed the one before";
}

struct NearKey {
  const char* name;
  std::string message;
};
class NotAKey : public InlinePopup13Test, public ::testing::WithParamInterface<NearKey> {};

// Lookup is by the exact bytes: a message that equals no key is shown verbatim instead of a table
// text, and its flag stays false, which gives orange.
TEST_P(NotAKey, ShowsAsGivenInOrange) {
  InlinePopup13& p = build(GetParam().message);
  EXPECT_EQ(p.fields_4.text.get().view(), GetParam().message);
  EXPECT_FALSE(p.message_flag.get());
  EXPECT_EQ(kit_test::argb_of(p.fields_4.color.get()), S::kOrange);
}
// Each name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores; the message itself may hold any bytes.
INSTANTIATE_TEST_SUITE_P(
    Messages, NotAKey,
    ::testing::Values(NearKey{"upper_case", "EXPORT_FINISHED_OK"}, NearKey{"one_letter_in_case", "Export_finished_ok"},
                      NearKey{"trailing_space", "export_finished_ok "}, NearKey{"leading_space", " import_passed"},
                      NearKey{"shorter", "export_finished_o"}, NearKey{"longer", "sync_completed_all_"},
                      NearKey{"empty", ""}, NearKey{"unrelated", "hello"},
                      NearKey{"invalid_utf8", std::string("\xff\xfe\xc3", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InlinePopup13Test, TheMessageFollowsTheOwnersTextWhileShown) {
  InlinePopup13& p = build("hello");
  EXPECT_EQ(root().popup_text.get().view(), "hello") << "the builder kept the message";
  // Only the owner's text is written, with no new build, so the changed flag and text show that
  // the popup follows the owner and keeps no copy. Row 4 is an accepted one.
  root().popup_text.set(text(D::kMessages[4].key));
  EXPECT_TRUE(p.message_flag.get());
  EXPECT_EQ(p.fields_4.text.get().view(), global_text(D::kMessages[4].display_text));
  CountedText item5;
  InstanceHandle h = handle_of(root().inline_popup13_id);
  ASSERT_TRUE(h.header()->operations->item_string_property(h.ref(), 5, S::kStringKind, &item5));
  EXPECT_EQ(item5.view(), p.message_text.get().view());
  CountedText none = text("x");
  EXPECT_FALSE(h.header()->operations->item_string_property(h.ref(), 3, S::kStringKind, &none));
}

TEST_F(InlinePopup13Test, WithTheOwnerGoneTheMessageIsEmptyAndOrange) {
  InlinePopup13& p = build(D::kMessages[0].key);
  // The handle keeps the instance alive after its owner goes, so that p may still be read. Row 0
  // is accepted, so the flag has to fall from true to false.
  InstanceHandle keep = handle_of(root().inline_popup13_id);
  EXPECT_TRUE(p.message_flag.get());
  owner.reset();
  EXPECT_EQ(p.fields_4.text.get().view(), "");
  EXPECT_FALSE(p.message_flag.get());
  EXPECT_EQ(kit_test::argb_of(p.fields_4.color.get()), S::kOrange);
  press(keep, p.fields_6.clicked);  // nothing to close
}

TEST_F(InlinePopup13Test, ItsSizeTextsAndButtonAreTheShapes) {
  InlinePopup13& p = build("x");
  EXPECT_EQ(p.root_item.width.get(), 420.0f);
  EXPECT_EQ(p.root_item.height.get(), 210.0f);
  EXPECT_EQ(p.part_embedded05.title.get().view(), global_text(235));
  EXPECT_EQ(p.fields_7.text.get().view(), global_text(36));
  // Closing sets the owner's field to 0, so the id is copied before the press.
  const PopupId id = root().inline_popup13_id;
  press(handle_of(id), p.fields_6.clicked);
  EXPECT_EQ(root().inline_popup13_id, 0u);
  EXPECT_FALSE(window().is_open(id));
}

TEST_F(InlinePopup13Test, TheSameMessageTwiceStillShowsANewPopup) {
  build("hello");
  const PopupId first = root().inline_popup13_id;
  build("hello");
  EXPECT_NE(root().inline_popup13_id, first);
  EXPECT_FALSE(window().is_open(first));
}

TEST_F(InlinePopup13Test, ShowsAndClosesLeaveNothing) {
  expect_cycles_leave_nothing(
      [&] {
        build(D::kMessages[6].key);
        return root().inline_popup13_id;
      },
      [&](PopupId id) { press(handle_of(id), shown<InlinePopup13>(id).fields_6.clicked); });
}

}  // namespace
}  // namespace ui::inline_test
