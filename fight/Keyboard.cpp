#include "fight/Keyboard.h"

#include "fight/ContinueScreen.h"
#include "fight/HeroParts.h"
#include "frontend/ModeSelect.h"
#include "frontend/Story.h"
#include "frontend/Title.h"
#include "shell/Pause.h"

namespace iv {

namespace {

using hero::BackKey;
using hero::ForwardKey;
using hero::Key;

// The fight keys turned into the hero's intentions. Each test sees the
// fields as the earlier ones left them; the hero step acts at the next frame.
void FightKeyDown(Game& g, int vk) {
  FightRecord& f = g.f;
  // 1.
  if (vk == Key(g, KeyLeft) || vk == Key(g, KeyRight)) f.heldKey = i16(vk);
  // 2.
  if (vk == Key(g, KeyJump) && f.heroJumpPhase == JumpOnGround) f.heroJumpPhase = JumpRising;
  // 3.
  if (vk == Key(g, KeyDuck) && f.heroJumpPhase == JumpOnGround) {
    f.heroCrouching = 1;
    f.heldKey = i16(vk);
  }
  // 4.
  if (vk == Key(g, KeyKick) && f.heroState == FighterNeutral) f.heroState = FighterKick;
  // 5. Punch while touching throws.
  if (vk == Key(g, KeyPunch) && f.heroState == FighterNeutral && f.heroTouching == 1) {
    f.heroMoveStep = 0;
    f.heroState = HeroThrow;
  }
  // 6.
  if (vk == Key(g, KeyPunch) && f.heroState == FighterNeutral) f.heroState = FighterPunch;
  // 7. to 9. A second key during a crouching attack, before it is drawn.
  if (f.heroState == FighterPunch && f.heroCrouching == 1 && g.t.Timer4.interval() == 0 && vk == ForwardKey(g)) {
    f.heroState = HeroShot;
    f.heroMoveStep = 0;
  }
  if (f.heroState == FighterKick && f.heroCrouching == 1 && vk == BackKey(g)) {
    f.heroState = HeroSpinKick;
    f.heroMoveStep = 0;
  }
  if (f.heroState == FighterPunch && f.heroCrouching == 1 && vk == Key(g, KeyJump)) {
    f.heroState = HeroRisingSpin;
    f.heroMoveStep = 0;
  }
}

}  // namespace

void HandleKeyDown(Game& g, int vk, int /*shift*/) {
  // 1. Any key skips a story scene.
  SkipStory(g);
  // 2. Leaving the title shows the mode select, which takes the same key.
  if (g.title.titleShown == 1) LeaveTitle(g);
  // 3.
  switch (g.c.ScreenMode) {
    case ModeSelect:
      ModeSelectKeyDown(g, vk);
      break;
    case ModeFight:
    case ModeSetup:
      if (g.c.ScreenMode == ModeFight && vk == Key(g, KeyPause)) {
        TogglePause(g);
        break;
      }
      FightKeyDown(g, vk);
      break;
    default:  // ModeTitle, ModeBusy
      break;
  }
}

void HandleKeyUp(Game& g, int vk, int /*shift*/) {
  FightRecord& f = g.f;
  // 1.
  if (g.title.titleShown == 1 || g.title.endingShown == 1) return;
  // 2.
  if (g.c.ScreenMode == ModeTitle && f.continueScreenUp == 1) {
    ContinueOrTitle(g);
    return;
  }
  // 3.
  if (g.c.ScreenMode == ModeTitle || g.c.ScreenMode == ModeBusy) return;
  // 4.
  if (vk == Key(g, KeyPunch) || vk == Key(g, KeyKick)) return;
  // Any other release ends a crouch at the next neutral frame.
  if (f.heroCrouching == 1 && f.heldKey == Key(g, KeyDuck)) f.heldKey = 0;
  if (vk == Key(g, KeyLeft) || vk == Key(g, KeyRight)) f.heldKey = 0;
}

}  // namespace iv
