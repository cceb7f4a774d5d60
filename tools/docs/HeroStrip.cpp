// The hero's frames as the real frame tick composes them on the painted
// sheets, for review: standing, walking, jumping, crouching, punching,
// kicking, charging and firing, spinning, guarding and being hit, side by
// side. Usage: hero-strip <program folder/> <out.png>. Which picture each
// state draws is pinned by the hero's picture table among the tests.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>
#include <vector>

#include "fight/FightRecord.h"
#include "fight/FrameTick.h"
#include "fight/Hero.h"
#include "fight/Keyboard.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"

using namespace iv;

namespace {

constexpr int VkJump = 38, VkDuck = 40, VkLeft = 37, VkRight = 39, VkPunch = 88, VkKick = 90, VkPause = 27;
constexpr int CropW = 230, CropH = 215, CropTop = 100;

struct Strip {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  FightRecord& f = g.f;
  QtSheetLoader painted;
  std::vector<Surface> shots;

  explicit Strip(const std::string& folder) {
    g.c.AppFolder = folder;
    g.c.KeyTable = {VkJump, VkDuck, VkLeft, VkRight, VkPunch, VkKick, VkPause};
    g.c.OpponentNo = 2;
    g.sheets.attach(&hp.sheets, folder);
    hp.sheets.fallback = &painted;
    const Surface& sea = g.sheets.get("SEA");
    g.s.BACK.resize(sea.width(), sea.height());
    BitBlt(g.s.BACK, 0, 0, sea.width(), sea.height(), sea, 0, 0, Rop::SrcCopy);
    ResetForRoundBuild(f, g.c.OpponentNo);
    ResetAtFight(f);
    // The opponent stands still: strength 0 and a plan that outlasts the strip.
    g.c.StrengthLevel = 0;
    f.oppPlan = 0;
    f.oppPlanAge = 0;
    f.oppPlanLength = 32767;
    g.c.ScreenMode = ModeFight;
    f.oppX = 520;
    g.t.Timer2.start(g.c.FrameIntervalMs);
  }
  void Frames(int n) { hp.runTicks(n); }
  void Press(int vk) { HandleKeyDown(g, vk, 0); }
  void Release(int vk) { HandleKeyUp(g, vk, 0); }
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

  void Run() {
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
  }
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: hero-strip <program folder/> <out.png>\n");
    return 2;
  }
  Strip s(argv[1]);
  s.Run();
  Surface strip(CropW * int(s.shots.size()), CropH);
  for (std::size_t i = 0; i < s.shots.size(); ++i)
    BitBlt(strip, CropW * int(i), 0, CropW, CropH, s.shots[i], 0, 0, Rop::SrcCopy);
  const QImage img(reinterpret_cast<const uchar*>(strip.pixels().data()), strip.width(), strip.height(),
                   strip.width() * 4, QImage::Format_RGB32);
  if (s.shots.size() != 12 || !img.save(QString::fromUtf8(argv[2]))) {
    std::fprintf(stderr, "hero-strip: %zu frames, not saved\n", s.shots.size());
    return 1;
  }
  return 0;
}
