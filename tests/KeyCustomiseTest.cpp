// The key dialog: which codes a key press binds and which bind SPACE, the
// names shown, the default box, a shared key disabling Ok, and what Ok and
// Cancel leave in KeyTable and the settings file.
#include <gtest/gtest.h>

#include "dialogs/KeyCustomise.h"
#include "shell/Menus.h"
#include "shell/Settings.h"
#include "tests/ShellFixture.h"

using namespace iv;

namespace {

using Keys = std::array<i16, KeyActions>;

struct KeyFixture : ::testing::Test, ivtest::ShellGame {
  KeyFixture() {
    g.c.ScreenMode = ModeSelect;
    g.c.KeyTable = DefaultKeys;
  }
  // Opens the dialog and lets the script play the player's part.
  void Open(const std::function<void(KeyCustomiser&)>& script) {
    hp.ui.keyScript = script;
    OpenKeyCustomise(g);
  }
  std::vector<std::string> Lines() const { return dir.lines("RURUVO.ini"); }
};

}  // namespace

TEST(KeyNames, AcceptedCodesBindThemselvesAndTheRestBindSpace) {
  struct Case {
    int code;
    bool accepted;
    const char* name;
  };
  const Case cases[] = {
      {8, true, "BS"},      {13, true, "RET"},     {16, true, "SHIFT"},  {27, true, "ESC"},   {32, true, "SPACE"},
      {35, true, "HELP"},   {36, true, "HOME"},    {44, true, ","},      {45, true, "-"},     {46, true, "."},
      {47, true, "/"},      {48, true, "0"},       {57, true, "9"},      {65, true, "A"},     {90, true, "Z"},
      {96, true, "NUM 0"},  {101, true, "NUM 5"},  {106, true, "NUM *"}, {107, true, "NUM +"}, {108, true, "NUM ,"},
      {109, true, "NUM -"}, {110, true, "NUM ."},  {111, true, "NUM /"}, {146, true, "NUM ="},
      // Named but not bindable by a press: the arrows.
      {37, false, "LEFT"},  {38, false, "UP"},     {39, false, "RIGHT"}, {40, false, "DOWN"},
      // Neither: Tab, Ctrl, Alt, Page Up, a key just below the accepted run, F1, the OEM keys.
      {9, false, ""},       {17, false, ""},       {18, false, ""},      {33, false, "!"},    {43, false, "+"},
      {112, false, "p"},    {123, false, "{"},     {186, false, "ｺ"},    {222, false, "ﾞ"},   {0, false, ""},
      {300, false, "#300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyAccepted(c.code), c.accepted) << c.code;
    EXPECT_EQ(KeyName(c.code), c.name) << c.code;
  }
}

TEST_F(KeyFixture, APressBindsTheChosenActionAndShowsItsName) {
  Open([&](KeyCustomiser& d) {
    // At load every name is shown, all dimmed, the box ticked for the defaults.
    EXPECT_EQ(d.Label3, (std::array<std::string, KeyActions>{"UP", "DOWN", "LEFT", "RIGHT", "X", "Z", "ESC"}));
    EXPECT_EQ(d.Label3Enabled, (std::array<bool, KeyActions>{}));
    EXPECT_TRUE(d.CHECK1);
    d.pressOption(KeyJump);
    EXPECT_TRUE(d.Label3Enabled[KeyJump]);
    d.pressKey(65);
    EXPECT_EQ(d.Label3[KeyJump], "A");
    EXPECT_FALSE(d.CHECK1);
    // The arrows bind SPACE, as does a function key or Ctrl.
    for (int code : {38, 113, 17}) {
      d.pressKey(code);
      EXPECT_EQ(d.keyCodes[KeyJump], 32) << code;
      EXPECT_EQ(d.Label3[KeyJump], "SPACE");
    }
    // Esc is a key like another here: it binds, and the dialog stays.
    d.pressOption(KeyPause);
    d.pressKey(27);
    d.pressOption(KeyKick);
    d.pressKey(13);
    EXPECT_EQ(d.Label3[KeyKick], "RET");
    EXPECT_FALSE(d.closed());
    d.pressOk();
    EXPECT_TRUE(d.closed());
  });
  EXPECT_EQ(g.c.KeyTable, (Keys{32, 40, 37, 39, 88, 13, 27}));
  // In action order, each key and value after one blank.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[KEYBOAD]", " 0= 32", " 1= 40", " 2= 37", " 3= 39", " 4= 88", " 5= 13",
                                               " 6= 27"}));
  // A new start reads them back.
  g.c.KeyTable = {};
  ReadStartupSettings(g);
  EXPECT_EQ(g.c.KeyTable, (Keys{32, 40, 37, 39, 88, 13, 27}));
}

TEST_F(KeyFixture, TheDefaultBoxFollowsTheSetAndGivesItBack) {
  Open([&](KeyCustomiser& d) {
    d.pressOption(KeyPunch);
    d.pressKey(88);  // X again: still the defaults
    EXPECT_TRUE(d.CHECK1);
    d.pressKey(89);  // Y
    EXPECT_FALSE(d.CHECK1);
    EXPECT_EQ(d.Label3[KeyPunch], "Y");
    d.clickDefaultBox();
    EXPECT_TRUE(d.CHECK1);
    EXPECT_EQ(d.keyCodes, DefaultKeys);
    EXPECT_EQ(d.Label3[KeyPunch], "X");
    d.clickDefaultBox();  // unticking changes nothing
    EXPECT_EQ(d.keyCodes, DefaultKeys);
  });
  EXPECT_EQ(g.c.KeyTable, DefaultKeys);
  EXPECT_EQ(dir.read("RURUVO.ini"), "");  // Cancel
}

TEST_F(KeyFixture, ASharedKeyDisablesOkUntilTheNextPress) {
  Open([&](KeyCustomiser& d) {
    d.pressOption(KeyJump);
    d.pressKey(90);  // Z, kick's key
    EXPECT_FALSE(d.Command1Enabled);
    d.pressOk();
    EXPECT_FALSE(d.closed());
    // The default box sets the defaults but leaves Ok as it was.
    d.clickDefaultBox();
    EXPECT_EQ(d.keyCodes, DefaultKeys);
    EXPECT_FALSE(d.Command1Enabled);
    d.pressOk();
    EXPECT_FALSE(d.closed());
    // The next press binds the chosen action and looks again.
    d.pressKey(65);
    EXPECT_TRUE(d.Command1Enabled);
    d.pressCancel();
  });
  EXPECT_EQ(g.c.KeyTable, DefaultKeys);  // Cancel after any changes
  EXPECT_EQ(dir.read("RURUVO.ini"), "");
}

TEST_F(KeyFixture, WithoutStoredKeysOkWaitsForADistinctSet) {
  g.c.KeyTable = {};
  Open([&](KeyCustomiser& d) {
    EXPECT_EQ(d.Label3[0], "");
    EXPECT_TRUE(d.Command1Enabled);  // enabled at load whatever the codes
    EXPECT_FALSE(d.CHECK1);
    d.pressOk();
    EXPECT_FALSE(d.closed());  // seven equal codes: refused without a word
    d.clickDefaultBox();
    d.pressOk();
    EXPECT_TRUE(d.closed());
  });
  EXPECT_EQ(g.c.KeyTable, DefaultKeys);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[KEYBOAD]", " 0= 38", " 1= 40", " 2= 37", " 3= 39", " 4= 88", " 5= 90",
                                               " 6= 27"}));
}

TEST_F(KeyFixture, TheChosenActionOutlivesTheDialog) {
  Open([&](KeyCustomiser& d) { d.pressOption(KeyKick); });
  Open([&](KeyCustomiser& d) {
    EXPECT_EQ(d.Label3Enabled, (std::array<bool, KeyActions>{}));  // dimmed again at load
    d.pressKey(67);  // no button pressed in this opening: kick takes it
    EXPECT_EQ(d.keyCodes, (Keys{38, 40, 37, 39, 88, 67, 27}));
    d.pressOk();
  });
  EXPECT_EQ(g.c.KeyTable[KeyKick], 67);
}

TEST_F(KeyFixture, F2OpensTheDialogOnlyWhereDialogsMayAndPausesAFight) {
  g.c.ScreenMode = ModeTitle;
  EXPECT_TRUE(MenuShortcut(g, 113));
  EXPECT_EQ(hp.ui.keyShows, 0);
  inFight();
  bool pausedWhileUp = false;
  Open([&](KeyCustomiser&) { pausedWhileUp = g.c.Paused == 1; });
  EXPECT_EQ(hp.ui.keyShows, 1);
  EXPECT_TRUE(pausedWhileUp);
  EXPECT_EQ(g.c.Paused, 1);  // until the player resumes
}
