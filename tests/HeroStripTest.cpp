// A strip of the hero's frames as the real frame tick composes them on the
// painted sheets, for review: standing, walking, jumping, crouching,
// punching, kicking, charging and firing, spinning, guarding and being hit.
// Run with IRONVALE_HERO_STRIP set to a path to write it there as a PNG;
// which picture each state draws is pinned by the hero's picture table.
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/qtgui/QtText.h"
#include "tests/FightFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

constexpr int CropW = 230, CropH = 215, CropTop = 100;

struct HeroStripTest : FightFixture {
  QtSheetLoader painted;
  std::vector<Surface> shots;

  // The play field around the hero as the frame tick just composed it.
  void Take() {
    Surface crop(CropW, CropH);
    BitBlt(crop, 0, 0, CropW, CropH, g.s.PP, f.heroX - 65, CropTop, Rop::SrcCopy);
    shots.push_back(crop);
  }
  // Until he stands on the ground again with no move going on.
  void Settle() {
    hp.runUntil([&] { return f.heroJumpPhase == JumpOnGround && f.heroState == FighterNeutral && f.heroCrouching == 0; },
                40);
    Frames(1);
  }
};

TEST_F(HeroStripTest, RendersEveryPoseForReview) {
  const char* out = std::getenv("IRONVALE_HERO_STRIP");
  if (!out) GTEST_SKIP() << "set IRONVALE_HERO_STRIP to a path to render the strip";
  const std::string folder = IRONVALE_PROGRAM_DIR;
  if (!std::filesystem::exists(folder + "DORBMP.png") || !std::filesystem::exists(folder + "SEA.png"))
    GTEST_SKIP() << "the painted sheets are not laid out";
  g.sheets.attach(&hp.sheets, folder);
  hp.sheets.fallback = &painted;
  const Surface& sea = g.sheets.get("SEA");
  g.s.BACK.resize(sea.width(), sea.height());
  BitBlt(g.s.BACK, 0, 0, sea.width(), sea.height(), sea, 0, 0, Rop::SrcCopy);
  f.oppX = 520;
  StartFrames();

  Frames(1);
  Take();  // standing
  Press(VkRight);
  Frames(2);
  Take();  // walking
  Release(VkRight);
  Press(VkJump);
  Frames(3);
  Take();  // rising
  Settle();
  Press(VkDuck);
  Frames(1);
  Take();  // crouching
  Release(VkDuck);
  Frames(1);
  Press(VkPunch);
  Frames(1);
  Take();  // punch
  Frames(1);
  Press(VkKick);
  Frames(1);
  Take();  // kick
  Frames(1);
  Press(VkDuck);
  Frames(1);
  Press(VkPunch);
  Press(VkRight);
  Frames(4);
  Take();  // charging, the aura round him
  Frames(2);
  Take();  // the release
  Frames(1);
  Take();  // the shot flying ahead of him
  Release(VkRight);
  Release(VkDuck);
  Settle();
  Press(VkDuck);
  Frames(1);
  Press(VkKick);
  Press(VkLeft);
  Frames(3);
  Take();  // the spin kick
  Release(VkLeft);
  Release(VkDuck);
  Settle();
  f.heldKey = i16(f.heroFacing == 0 ? VkLeft : VkRight);
  f.oppHitPower = 2;
  f.heroState = FighterHit;
  Frames(1);
  Take();  // guarding
  f.heldKey = 0;
  f.heroState = FighterHit;
  Frames(1);
  Take();  // hit
  ASSERT_EQ(shots.size(), 12u);

  Surface strip(CropW * int(shots.size()), CropH);
  for (std::size_t i = 0; i < shots.size(); ++i)
    BitBlt(strip, CropW * int(i), 0, CropW, CropH, shots[i], 0, 0, Rop::SrcCopy);
  QImage img(reinterpret_cast<const uchar*>(strip.pixels().data()), strip.width(), strip.height(),
             strip.width() * 4, QImage::Format_RGB32);
  EXPECT_TRUE(img.save(QString::fromStdString(out)));
}

}  // namespace
