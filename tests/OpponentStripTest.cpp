// A strip of Viv-Ivuvavu's poses as her step draws them on the painted
// sheets: walking, crouching, in the air, both limbs at full stretch, the
// shock, the grab, guard, hit, knock-down and her victory pose. Each pose
// must show a picture of its own. With IRONVALE_OPPONENT_STRIP set to a
// path, the strip is also written there as a PNG for review.
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "fight/FrameTick.h"
#include "platform/qtgui/QtText.h"
#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

constexpr int CropW = 400, CropH = 180, Columns = 6;

struct OpponentStripTest : OpponentFixture {
  QtSheetLoader painted;
  std::vector<Surface> shots;

  // One frame as the frame tick composes it, without the hero.
  void Frame() {
    SheetBlt(g.s.PP, 0, 0, CameraW, CameraH, g.s.BACK, f.scrollX, f.scrollY, Rop::SrcCopy);
    Step();
  }
  // The play field round her cell as the last frame left it.
  void Take() {
    Surface crop(CropW, CropH);
    BitBlt(crop, 0, 0, CropW, CropH, g.s.PP, f.oppX - 150, f.oppY - 20, Rop::SrcCopy);
    shots.push_back(crop);
  }
  void Begin(i16 state, bool right) {
    f.oppX = 250;
    f.oppY = 156;
    f.oppJumpPhase = JumpOnGround;
    f.oppCrouching = 0;
    f.oppPoseShown = 0;
    f.oppMoveStep = 0;
    f.oppMoveTicks = 0;
    f.oppHitStreak = 0;
    FaceRight(right);
    f.oppState = state;
  }
};

TEST_F(OpponentStripTest, EveryPoseOfVivIvuvavuShowsAPictureOfItsOwn) {
  const std::string folder = IRONVALE_PROGRAM_DIR;
  if (!std::filesystem::exists(folder + "MUTBMP.png") || !std::filesystem::exists(folder + "SEA.png"))
    GTEST_SKIP() << "the painted sheets are not laid out";
  g.sheets.attach(&hp.sheets, folder);
  hp.sheets.fallback = &painted;
  const Surface& sea = g.sheets.get("SEA");
  g.s.BACK.resize(sea.width(), sea.height());
  BitBlt(g.s.BACK, 0, 0, sea.width(), sea.height(), sea, 0, 0, Rop::SrcCopy);
  g.c.StrengthLevel = 0;
  HeroAt(-400, 176);  // off the field to her left

  Begin(FighterNeutral, false);
  for (int k = 0; k < 4; ++k) {
    Frame();
    Take();  // walk frames 0..3
  }
  f.oppCrouching = 1;
  Frame();
  Take();  // crouch
  Begin(FighterNeutral, false);
  f.oppPlan = 4;
  f.oppJumpPhase = JumpRising;
  for (int i = 0; i < 3; ++i) Frame();
  Take();  // in the air
  f.oppPlan = 0;
  for (const bool right : {true, false}) {
    Begin(right ? FighterPunch : FighterKick, right);
    f.oppCrouching = right ? 0 : 1;
    rnd.values = {Picks(3, 4)};  // T = 10
    for (int i = 0; i < 4; ++i) Frame();
    Take();  // standing fist to the right, crouching leg to the left, at 150 px
  }
  Begin(3, false);
  rnd.values = {Picks(5, 15)};
  Frame();
  Take();  // shock B
  Frame();
  Take();  // shock A
  Begin(4, false);
  f.oppTouching = 1;
  Frame();
  Take();  // grab 0
  f.heroState = FighterNeutral;
  Frame();
  Take();  // grab 1
  Begin(FighterHit, false);
  f.heroHitPower = 2;
  g.c.StrengthLevel = 1;
  rnd.values = {0.0};
  Frame();
  Take();  // guard
  ASSERT_EQ(Played("バッ.WAV"), 1);
  g.c.StrengthLevel = 0;
  Begin(FighterHit, false);
  rnd.values = {0.99, 0.5, 0.2};
  Frame();
  Take();  // hit, with the spark
  Begin(FighterHit, false);
  f.oppHitStreak = 5;
  rnd.values = {0.99};
  Frame();
  Take();  // knock-down
  Begin(FighterVictory, false);
  for (int i = 0; i < 1 + 8 + 5; ++i) {
    Frame();
    if (i == 0 || i == 1 || i == 2 || i >= 9) Take();  // landed, two spins, the five stills
  }
  ASSERT_EQ(shots.size(), 23u);
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();

  // Neighbouring poses differ, and none is the bare backdrop.
  Surface bare(CropW, CropH);
  BitBlt(bare, 0, 0, CropW, CropH, g.s.BACK, 250 - 150 + f.scrollX, 156 - 20 + f.scrollY, Rop::SrcCopy);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (i > 0) {
      EXPECT_NE(shots[i].pixels(), shots[i - 1].pixels()) << "pose " << i;
    }
    int changed = 0;
    for (std::size_t p = 0; p < bare.pixels().size(); ++p) changed += shots[i].pixels()[p] != bare.pixels()[p];
    EXPECT_GT(changed, 1500) << "pose " << i;
  }

  if (const char* out = std::getenv("IRONVALE_OPPONENT_STRIP")) {
    const int rows = (int(shots.size()) + Columns - 1) / Columns;
    Surface strip(CropW * Columns, CropH * rows);
    for (std::size_t i = 0; i < shots.size(); ++i)
      BitBlt(strip, CropW * int(i % Columns), CropH * int(i / Columns), CropW, CropH, shots[i], 0, 0, Rop::SrcCopy);
    QImage img(reinterpret_cast<const uchar*>(strip.pixels().data()), strip.width(), strip.height(),
               strip.width() * 4, QImage::Format_RGB32);
    EXPECT_TRUE(img.save(QString::fromStdString(out)));
  }
}

}  // namespace
