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

// --- Kumeo, KUMBMP (his scenes draw him as copies; his stone is masked) --
inline constexpr SheetSprite StoryKumWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 0, kCopy, true},
    {"walk 1", 100, 0, 100, 110, 0, 0, kCopy, true},
    {"walk 2", 200, 0, 100, 110, 0, 0, kCopy, true},
    {"walk 3", 300, 0, 100, 110, 0, 0, kCopy, true},
};
inline constexpr SheetSprite StoryKumCrouch{"crouch", 400, 0, 100, 110, 0, 0, kCopy, true};
inline constexpr SheetSprite StoryKumPratfall{"pratfall", 100, 600, 100, 110, 0, 0, kCopy, true};
// Drawn 30 px left of his place.
inline constexpr SheetSprite StoryKumAngry{"angry", 260, 220, 130, 110, 0, 0, kCopy, true};
inline constexpr SheetSprite StoryKumDown{"down", 200, 940, 150, 60, 0, 0, kCopy, true};
inline constexpr SheetSprite StoryKumStone{"stone", 460, 440, 63, 70, 460, 510, kMasked, true};

// --- Iyokotu, IYOBMP (copies but for her rush) ---------------------------
inline constexpr SheetSprite StoryIyoWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 0, kCopy, true},
    {"walk 1", 100, 0, 100, 110, 0, 0, kCopy, true},
    {"walk 2", 200, 0, 100, 110, 0, 0, kCopy, true},
    {"walk 3", 300, 0, 100, 110, 0, 0, kCopy, true},
};
inline constexpr SheetSprite StoryIyoCrouch{"crouch", 400, 0, 100, 110, 0, 0, kCopy, true};
// Drawn 30 px left of her place, as is her rush.
inline constexpr SheetSprite StoryIyoBegging{"begging", 260, 220, 130, 110, 0, 0, kCopy, true};
inline constexpr SheetSprite StoryIyoBowed[2] = {
    {"bowed A", 100, 440, 100, 110, 0, 0, kCopy, true},
    {"bowed B", 0, 440, 100, 110, 0, 0, kCopy, true},
};
inline constexpr SheetSprite StoryIyoDown{"down", 0, 660, 130, 50, 0, 0, kCopy, true};
inline constexpr SheetSprite StoryIyoRush[3] = {
    {"rush 0", 0, 860, 130, 110, 0, 970, kMasked, true},
    {"rush 1", 130, 860, 130, 110, 130, 970, kMasked, true},
    {"rush 2", 260, 860, 130, 110, 260, 970, kMasked, true},
};

// --- Vendrel, VDLBMP ------------------------------------------------------
inline constexpr SheetSprite StoryVdlWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 110, kMasked, true},
    {"walk 1", 100, 0, 100, 110, 100, 110, kMasked, true},
    {"walk 2", 200, 0, 100, 110, 200, 110, kMasked, true},
    {"walk 3", 300, 0, 100, 110, 300, 110, kMasked, true},
};
// Drawn 20 px above his place; one facing only.
inline constexpr SheetSprite StoryVdlShock[4] = {
    {"shock 0", 1058, 520, 100, 130, 1158, 520, kMasked, false},
    {"shock 1", 1058, 650, 100, 130, 1158, 650, kMasked, false},
    {"shock 2", 1058, 780, 100, 130, 1158, 780, kMasked, false},
    {"shock 3", 1058, 910, 100, 130, 1158, 910, kMasked, false},
};
inline constexpr SheetSprite StoryVdlCasting[2] = {
    {"casting A", 300, 660, 100, 110, 0, 0, kCopy, true},
    {"casting B", 400, 660, 100, 110, 0, 0, kCopy, true},
};
inline constexpr SheetSprite StoryVdlBlast[2] = {
    {"blast 0", 330, 890, 79, 80, 330, 970, kMasked, false},
    {"blast 1", 409, 890, 79, 80, 409, 970, kMasked, false},
};
// The epilogue's knock-down picture.
inline constexpr SheetSprite StoryVdlDown{"down", 0, 770, 150, 60, 0, 0, kCopy, true};

// Until Kumeo's, Iyokotu's and Vendrel's sheets come with region tables of
// their own, the scenes' regions of their sheets are listed here.
inline constexpr SheetSprite kStoryKumbmpRegions[] = {
    StoryKumWalk[0], StoryKumWalk[1], StoryKumWalk[2], StoryKumWalk[3], StoryKumCrouch,
    StoryKumPratfall, StoryKumAngry, StoryKumDown, StoryKumStone,
};
inline constexpr SheetSprite kStoryIyobmpRegions[] = {
    StoryIyoWalk[0], StoryIyoWalk[1], StoryIyoWalk[2], StoryIyoWalk[3], StoryIyoCrouch, StoryIyoBegging,
    StoryIyoBowed[0], StoryIyoBowed[1], StoryIyoDown, StoryIyoRush[0], StoryIyoRush[1], StoryIyoRush[2],
};
inline constexpr SheetSprite kStoryVdlbmpRegions[] = {
    StoryVdlWalk[0], StoryVdlWalk[1], StoryVdlWalk[2], StoryVdlWalk[3], StoryVdlShock[0], StoryVdlShock[1],
    StoryVdlShock[2], StoryVdlShock[3], StoryVdlCasting[0], StoryVdlCasting[1], StoryVdlBlast[0],
    StoryVdlBlast[1], StoryVdlDown,
};

}  // namespace iv
