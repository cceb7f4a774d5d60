// The blinds wipe after a pre-fight scene, on a BACK whose every pixel
// names its own place: each tick widens 41 strips 16 px apart by one
// column, copied from BACK seen from the camera's opening place (70, 20);
// between the strips the scene's last frame stays.
#include <gtest/gtest.h>

#include "tests/SceneTable.h"

using namespace iv;
using namespace ivtest;

namespace {
struct BlindsWipe : SceneTable {};
}  // namespace

TEST_F(BlindsWipe, TheWipeOpensStripsOfBackAtTheCamerasPlaceAColumnATick) {
  for (i16 n : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "opponent " << n);
    StartPreFight(n);
    CodeBack();
    for (int i = 0; i < 2000 && g.story.scenePhase < ScenePhaseWipe; ++i) Tick();
    ASSERT_EQ(g.story.scenePhase, ScenePhaseWipe);
    const std::vector<Pixel> last = g.s.PP.pixels();
    for (int width = 0; width < 16; ++width) {
      SCOPED_TRACE(testing::Message() << "strips " << width << " wide");
      Tick();
      ASSERT_EQ(g.story.storyStep, StoryPreFightNext);
      int wrong = 0;
      for (int y = 0; y < g.s.PP.height(); ++y)
        for (int x = 0; x < g.s.PP.width(); ++x) {
          const Pixel want = x % 16 < width ? PlaceCode(OnSheet::Back, x + 70, y + 20) : last[std::size_t(y) * 616 + x];
          if (g.s.PP.at(x, y) != want && wrong++ < 3)
            ADD_FAILURE() << "at (" << x << ", " << y << ") shows " << At(x, y);
        }
      EXPECT_EQ(wrong, 0);
    }
    // The 17th tick covers the field and hands over to the fight.
    Tick();
    EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
    EXPECT_FALSE(g.t.SCENARIO.running());
    StopTheFight();
  }
}
