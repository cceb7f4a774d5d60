#pragma once
// The pictures the story scenes draw beyond those of the fight, where they
// lie in their sheets. f, the facing offset, is added to the columns of a
// faced region (opponents: 0 facing left, 529 facing right).
#include "assets/DorbmpRegions.h"
#include "assets/MutbmpRegions.h"
#include "assets/StageRegions.h"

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

// --- Jennifer, JENBMP --------------------------------------------------
inline constexpr SheetSprite StoryJenWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 110, kMasked, true},
    {"walk 1", 100, 0, 100, 110, 100, 110, kMasked, true},
    {"walk 2", 200, 0, 100, 110, 200, 110, kMasked, true},
    {"walk 3", 300, 0, 100, 110, 300, 110, kMasked, true},
};
inline constexpr SheetSprite StoryJenDown{"down", 0, 660, 150, 50, 150, 660, kMasked, true};
inline constexpr SheetSprite StoryJenSeated{"seated", 200, 220, 100, 110, 200, 330, kMasked, true};
inline constexpr SheetSprite StoryJenPose[4] = {
    {"pose A", 410, 440, 100, 110, 410, 550, kMasked, true},
    {"pose B", 410, 660, 100, 110, 410, 770, kMasked, true},
    {"pose C", 0, 930, 100, 110, 100, 930, kMasked, true},
    {"pose D", 200, 930, 100, 110, 300, 930, kMasked, true},
};

// --- Takomatu, TAKBMP --------------------------------------------------
inline constexpr SheetSprite StoryTakWalk[3] = {
    {"walk 0", 0, 0, 150, 150, 0, 150, kMasked, true},
    {"walk 1", 150, 0, 150, 150, 150, 150, kMasked, true},
    {"walk 2", 300, 0, 150, 150, 300, 150, kMasked, true},
};
// He carries the drum can only facing right.
inline constexpr SheetSprite StoryTakCarrying[2] = {
    {"carrying A", 529, 300, 150, 150, 529, 450, kMasked, false},
    {"carrying B", 529, 900, 150, 150, 529, 1050, kMasked, false},
};
inline constexpr SheetSprite StoryTakRaised{"raised", 0, 300, 150, 150, 0, 450, kMasked, true};
inline constexpr SheetSprite StoryTakStartled{"startled", 300, 300, 150, 150, 300, 450, kMasked, true};
inline constexpr SheetSprite StoryTakUpright{"upright", 0, 900, 150, 150, 0, 1050, kMasked, true};
inline constexpr SheetSprite StoryTakDown{"down", 300, 600, 220, 110, 300, 710, kMasked, true};

// --- the drum can, from BACK while the building site is the stage --------
inline constexpr SheetSprite StoryCanUpright{"can", stage::CanPicture.x, stage::CanPicture.y, 94, 93,
                                             stage::CanMask.x, stage::CanMask.y, kMasked, false};
inline constexpr SheetSprite StoryCanTumbling{"tipped", stage::TippedPicture.x, stage::TippedPicture.y, 94, 93,
                                              stage::TippedMask.x, stage::TippedMask.y, kMasked, false};

inline constexpr SheetSprite kStoryJenbmpRegions[] = {
    StoryJenWalk[0], StoryJenWalk[1], StoryJenWalk[2], StoryJenWalk[3], StoryJenDown, StoryJenSeated,
    StoryJenPose[0], StoryJenPose[1], StoryJenPose[2], StoryJenPose[3],
};
inline constexpr SheetSprite kStoryTakbmpRegions[] = {
    StoryTakWalk[0], StoryTakWalk[1],   StoryTakWalk[2], StoryTakCarrying[0], StoryTakCarrying[1],
    StoryTakRaised,  StoryTakStartled, StoryTakUpright, StoryTakDown,
};

}  // namespace iv
