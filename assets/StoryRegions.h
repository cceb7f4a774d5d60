#pragma once
// The pictures the story scenes draw, by the names the scenes give them:
// most are the fighters' own pictures, a few lie in the sheets for the
// scenes alone. f, the facing offset, is added to the columns of a faced
// region (opponents: 0 facing left, 529 facing right).
#include "assets/DorbmpRegions.h"
#include "assets/JenbmpRegions.h"
#include "assets/MutbmpRegions.h"
#include "assets/StageRegions.h"
#include "assets/TakbmpRegions.h"

namespace iv {

// --- the hero, DORBMP --------------------------------------------------
// The pose pair: k = heroShiftX picks the row, g = heroFacing (0 or 200)
// the column pair.
inline constexpr const SheetSprite (&StoryHeroPose)[3] = DorVictoryPose;
inline constexpr int StoryHeroPoseSecondColumn = DorVictoryLeftOffset;
inline constexpr const SheetSprite& StoryHeroSigh = DorVictoryTurn[3];
// The blanket's left 50 columns from the same two origins are the tissue box.
inline constexpr SheetSprite StoryTissueBox{"tissue box", 951, 1118, DorTissueBoxW, 89, 1111, 1118, kMasked, false};

// --- Viv-Ivuvavu, MUTBMP (always drawn facing left) --------------------
inline constexpr const SheetSprite (&StoryVivWalk)[4] = MutWalk;
inline constexpr const SheetSprite (&StoryVivFuming)[2] = MutShock;
inline constexpr const SheetSprite& StoryVivDown = MutKnockDown;

// --- Jennifer, JENBMP: her fight pictures serve -------------------------
inline constexpr const SheetSprite (&StoryJenWalk)[4] = JenWalk;
inline constexpr const SheetSprite& StoryJenDown = JenKnockDown;
inline constexpr const SheetSprite& StoryJenSeated = JenHit;
inline constexpr const SheetSprite (&StoryJenPose)[4] = JenVictory;  // A to D

// --- Takomatu, TAKBMP: his fight pictures serve ------------------------
inline constexpr const SheetSprite (&StoryTakWalk)[3] = TakWalk;
inline constexpr const SheetSprite& StoryTakRaised = TakRising;
inline constexpr const SheetSprite& StoryTakStartled = TakHit;
inline constexpr const SheetSprite& StoryTakUpright = TakGuard;
inline constexpr const SheetSprite& StoryTakDown = TakKnockDown;
// He carries the drum can facing right only: A is his raised frame, B his
// upright one, in the set facing right.
inline constexpr const SheetSprite* StoryTakCarrying[2] = {&TakRising, &TakGuard};

// --- the drum can, from BACK while the building site is the stage --------
inline constexpr SheetSprite StoryCanUpright{"can", stage::CanPicture.x, stage::CanPicture.y, 94, 93,
                                             stage::CanMask.x, stage::CanMask.y, kMasked, false};
inline constexpr SheetSprite StoryCanTumbling{"tipped", stage::TippedPicture.x, stage::TippedPicture.y, 94, 93,
                                              stage::TippedMask.x, stage::TippedMask.y, kMasked, false};

}  // namespace iv
