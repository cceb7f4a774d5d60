#pragma once
// The hero's layout of fighting poses (walk, crouch, punches and kicks, the
// jump, the charge and release, guard, hit, lying, the rising spin, the
// throw and the spin kick's middle frames) at the regions of
// DorbmpRegions.h. Dorrik's sheet faces right at its base columns; Kumeo's,
// which has the same layout, faces left there.
#include <QColor>

#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Fighter.h"

namespace kit::hero {

Pose Stance();
Pose Walk(int k);
Pose Crouch();
Pose Punch();
Pose Kick();
Pose CrouchPunch();
Pose CrouchKick();
Pose Jump();
Pose Charge(bool second);
Pose Release();
Pose Guard();
Pose Hit();
Pose Lying();
Pose RisingSpin();
Pose ThrowGrab();
Pose ThrowToss();
Pose SpinMid(bool back);

// The colours of the charge glow, its sparks and the palm flash of the release.
struct Aura {
  QColor outer, mid, core, edge, bolt, boltEdge, flash, flashMid;
};

void PaintFightingPoses(foundry::SheetCanvas& c, const Look& L, bool baseFacesRight, const Aura& aura);

}  // namespace kit::hero
