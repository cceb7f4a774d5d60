// The key handlers' way through the other screens: a key on the title goes
// on to the mode select in the same press, and a key release on the
// continue screen answers it.
#include "frontend/FrontState.h"
#include "tests/FightFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct KeyboardTest : FightFixture {
  KeyboardTest() { g.sheets.attach(&hp.sheets, dir.folder()); }
  void OnTheTitle() {
    g.c.ScreenMode = ModeTitle;
    g.title.titleShown = 1;
  }
};

TEST_F(KeyboardTest, AKeyOnTheTitleLeavesItAndMovesTheModeChoiceInTheSamePress) {
  struct Case {
    int key;
    i16 gameType;
  } cases[] = {{VkRight, GameFreeBattle}, {39, GameFreeBattle}, {VkLeft, GameScenario}, {65, GameScenario}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    OnTheTitle();
    g.modeSelect.gameType = 0;
    Press(c.key);
    EXPECT_EQ(g.title.titleShown, 0);
    EXPECT_EQ(g.c.ScreenMode, ModeSelect);
    EXPECT_EQ(g.modeSelect.gameType, c.gameType);
  }
}

TEST_F(KeyboardTest, PunchOnTheTitleConfirmsScenarioInTheSamePress) {
  OnTheTitle();
  Press(VkPunch);
  EXPECT_EQ(Played("スチャッ.WAV"), 1);
  EXPECT_NE(g.c.ScreenMode, ModeSelect);
  EXPECT_FALSE(g.t.titi.running());
}

TEST_F(KeyboardTest, AKeyReleaseOnTheContinueScreenAnswersIt) {
  g.c.ScreenMode = ModeTitle;
  f.continueScreenUp = 1;
  Release(VkRight);
  EXPECT_EQ(f.continueScreenUp, 0);
}

}  // namespace
