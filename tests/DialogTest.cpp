/*
 * Opens the shell's dialogs on a scripted user interface and checks what they show and what an
 * answer changes. An answer is queued in hp.ui.answers before the call that opens the dialog: a
 * button index or -1 for Esc, a number of ticks, and an optional callback. Each opening adds a
 * view to hp.ui.dialogs, and message boxes gather in hp.ui.messageBoxes, so the checks read these
 * lists by position once the call has returned.
 */
#include <gtest/gtest.h>

#include "shell/Dialogs.h"
#include "tests/ShellFixture.h"

using namespace iv;

namespace {

struct DialogFixture : ::testing::Test, ivtest::ShellGame {};

}  // namespace

TEST_F(DialogFixture, TheQuestionPictureFollowsMessageNoAndNoIsDefaultAndCancel) {
  for (i16 message : {ConfirmQuit, ConfirmTitle}) {
    // Empties the list so that at(0) below is this message's dialog and not the one from the pass
    // before.
    hp.ui.dialogs.clear();
    g.c.MessageNo = message;
    FORM20(g);
    const DialogView& v = hp.ui.dialogs.at(0);
    EXPECT_EQ(v.caption, "Ironvale");
    EXPECT_EQ(v.clientWidth, 206);
    EXPECT_EQ(v.clientHeight, 118);
    ASSERT_EQ(v.pictures.size(), 2u);
    // Either picture sits about the middle of the 206 wide client: 52 + 104 / 2 = 104 and 64 + 77
    // / 2 = 102.5.
    const auto expected = message == ConfirmTitle ? std::make_pair(52, 104) : std::make_pair(64, 77);
    EXPECT_EQ(std::make_pair(v.pictures[0].x, v.pictures[0].w), expected);
    ASSERT_EQ(v.buttons.size(), 2u);
    EXPECT_EQ(v.buttons[0].caption, "&Yes,sure.");
    EXPECT_EQ(v.buttons[1].caption, "&No,surenot");
    EXPECT_TRUE(v.buttons[1].isDefault && v.buttons[1].isCancel);
    EXPECT_FALSE(v.buttons[0].isDefault || v.buttons[0].isCancel);
    // The same index as the No button in v.buttons.
    EXPECT_EQ(v.closeButton, 1);
  }
}

TEST_F(DialogFixture, TheAnswerLandsInConfirmAnswerAndTicksRunWhileItIsUp) {
  int ticks = 0;
  // A tick with the dialog down would add 100, so the total of 5 below proves five ticks, all of
  // them while it was up.
  g.t.Timer8.onTick = [&] { ticks += ConfirmDialogVisible(g) ? 1 : 100; };
  g.t.Timer8.start(1);
  hp.ui.answers.push_back({0, 5, [&] { EXPECT_TRUE(ConfirmDialogVisible(g)); }});
  FORM20(g);
  EXPECT_EQ(g.c.ConfirmAnswer, ReplyYes);
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(ConfirmDialogVisible(g));
  hp.ui.answers.push_back({-1, 0, nullptr});  // Esc
  FORM20(g);
  EXPECT_EQ(g.c.ConfirmAnswer, ReplyNo);
}

TEST_F(DialogFixture, TheWelcomeOffersQuitAndOtherMessagesOnlyOk) {
  g.c.MessageNo = MessageWelcome;
  hp.ui.answers.push_back({-1, 0, nullptr});  // Esc takes the OK path
  Form13(g);
  EXPECT_FALSE(hp.ui.programEnded);
  const DialogView& v = hp.ui.dialogs.at(0);
  EXPECT_EQ(v.caption, "Message from Vendrel2000");
  EXPECT_EQ(std::make_pair(v.clientWidth, v.clientHeight), std::make_pair(269, 152));
  ASSERT_EQ(v.buttons.size(), 2u);
  EXPECT_EQ(v.buttons[0].caption, "&OK");
  EXPECT_EQ(v.buttons[0].x, 52);
  EXPECT_TRUE(v.buttons[0].isDefault);
  EXPECT_EQ(v.buttons[1].caption, "&Quit");
  EXPECT_EQ(v.buttons[1].x, 148);
  EXPECT_EQ(v.texts.at(0).text, "\rアイアンベイルへようこそ！！\r\rすべてのMIDIファイルを設定して下さい。");

  g.c.MessageNo = 3;
  g.menu.SOOF.checked = true;
  Form13(g);
  const DialogView& other = hp.ui.dialogs.at(1);
  ASSERT_EQ(other.buttons.size(), 1u);
  // Halfway between the two places of the welcome's pair: (52 + 148) / 2 = 100.
  EXPECT_EQ(other.buttons[0].x, 100);
  EXPECT_TRUE(other.texts.at(0).text.empty());
  EXPECT_TRUE(g.menu.SOOF.checked);  // no first-run defaults for other messages

  g.c.MessageNo = MessageWelcome;
  // Index 1 is &Quit, the second button of the welcome.
  hp.ui.answers.push_back({1, 0, nullptr});
  Form13(g);
  EXPECT_TRUE(hp.ui.programEnded);
}

TEST_F(DialogFixture, TheAboutBox) {
  FORM11(g);
  const DialogView& v = hp.ui.dialogs.at(0);
  EXPECT_EQ(v.caption, "About of Ironvale for Windows");
  EXPECT_EQ(std::make_pair(v.clientWidth, v.clientHeight), std::make_pair(321, 185));
  ASSERT_EQ(v.texts.size(), 2u);
  EXPECT_EQ(v.texts[0].text, "Ironvale for Windows95");
  EXPECT_EQ(v.texts[1].text, "Ver (R1.20) 32bit Edition");
  ASSERT_EQ(v.buttons.size(), 1u);
  EXPECT_EQ(v.buttons[0].caption, "&Ok");
  EXPECT_EQ(v.lines.size(), 2u);
}

TEST_F(DialogFixture, FileErrorsByTheirTable) {
  EXPECT_EQ(ShowFileError(g, 52), 0);
  EXPECT_EQ(ShowFileError(g, 64), 0);
  EXPECT_EQ(ShowFileError(g, 53), 3);
  EXPECT_EQ(ShowFileError(g, 76), 0);
  // Four calls but three boxes: 53 returns 3 without showing one, so index 2 belongs to code 76.
  ASSERT_EQ(hp.ui.messageBoxes.size(), 3u);
  EXPECT_EQ(hp.ui.messageBoxes[0], hp.ui.messageBoxes[1]);
  EXPECT_EQ(hp.ui.messageBoxes[0].first, "ドリック、青春の過ち。");
  EXPECT_EQ(hp.ui.messageBoxes[0].second, "ファイル名が正しくないよあんた。");
  EXPECT_EQ(hp.ui.messageBoxes[2].second, "指定されたパスがねーっす。");
  for (int code : {54, 57, 61, 68, 71}) EXPECT_FALSE(FileErrorMessage(code).empty()) << code;
}
