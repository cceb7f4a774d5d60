#pragma once
// What differs between the six opponents on the common skeleton. Lines are
// fixed in BACK: an opponent has reached line G once oppY >= G - scrollY.
#include <array>

#include "fight/FightRecord.h"

namespace iv {

struct OpponentParams {
  const char* sheet;
  i16 bodyW, bodyH;              // oppWidth x oppHeight
  i16 startX, startY;            // set by the round build
  i16 cellW, cellH;              // the standing cell
  i16 shadowW, shadowX, shadowY; // shadow source at height step 0
  i16 groundLine;                // end of a jump, victory landing
  i16 timeUpLine;                // time-up landing
  i16 downFallLine, downLandLine;// knock-down: falls while above / lands at
  i16 koLine;                    // the KO fall ends here
  i16 liftAbove;                 // lift when oppY is greater than this
  i16 shiftLeft, shiftRight;     // oppShiftX facing left / right
  i16 crouchHurtTop;             // oppHurtTop while crouching
  i16 replanRange;               // oppPlan = Int(Rnd x n)
  i16 attackRange;               // oppState = Int(Rnd x n) + 1
  i16 grabState;
  std::array<bool, 8> grabsOnContact;  // by state 0..7: turns into the grab on contact
  i16 walkCycle;                 // oppWalkFrame runs 0 .. walkCycle - 1
};

inline constexpr OpponentParams kOpponentParams[7] = {
    // 0: not an opponent; read as Viv-Ivuvavu.
    {"MUTBMP", 80, 130, 450, 156, 100, 130, 100, 411, 525, 176, 176, 176, 176, 176, 185, 0, 30, 40, 8, 3, 4,
     {false, true, true, true, true, false, false, false}, 4},
    // 1 Viv-Ivuvavu
    {"MUTBMP", 80, 130, 450, 156, 100, 130, 100, 411, 525, 176, 176, 176, 176, 176, 185, 0, 30, 40, 8, 3, 4,
     {false, true, true, true, true, false, false, false}, 4},
    // 2 Jennifer (a fourth walk frame comes by chance, in her own move set)
    {"JENBMP", 70, 110, 450, 176, 100, 110, 100, 414, 883, 196, 196, 196, 196, 176, 205, 30, 0, 30, 9, 4, 5,
     {false, true, true, true, true, true, false, false}, 3},
    // 3 Takomatu: lands on his time-up line 30 px above his ground.
    {"TAKBMP", 130, 150, 450, 146, 150, 150, 150, 907, 1170, 166, 136, 196, 166, 166, 175, -90, 130, 30, 9, 4, 5,
     {false, true, true, true, true, true, false, false}, 3},
    // 4 Kumeo
    {"KUMBMP", 80, 110, 450, 176, 100, 110, 100, 940, 763, 196, 196, 196, 196, 196, 205, 30, 0, 30, 10, 5, 6,
     {false, true, true, true, true, true, true, false}, 4},
    // 5 Iyokotu: her move 4 does not turn into the grab.
    {"IYOBMP", 80, 110, 450, 176, 100, 110, 100, 270, 687, 196, 196, 196, 196, 176, 205, 30, 0, 30, 10, 5, 6,
     {false, true, true, true, false, true, true, false}, 4},
    // 6 Vendrel
    {"VDLBMP", 80, 110, 450, 176, 100, 110, 100, 1058, 1067, 196, 196, 196, 196, 176, 205, 30, 0, 30, 11, 7, 7,
     {false, true, true, true, true, true, true, true}, 4},
};

inline const OpponentParams& ParamsOf(int opponentNo) {
  return kOpponentParams[opponentNo >= 1 && opponentNo <= 6 ? opponentNo : 0];
}

// The bodies here and the round build's must agree.
constexpr bool BodiesAgree() {
  for (int n = 0; n <= 6; ++n) {
    const OpponentParams& p = kOpponentParams[n];
    const OpponentBody& b = OpponentBodies[n];
    if (p.bodyW != b.width || p.bodyH != b.height || p.startY != b.startY || p.groundLine != b.groundY) return false;
  }
  return true;
}
static_assert(BodiesAgree());

}  // namespace iv
