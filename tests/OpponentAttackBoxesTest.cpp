// Every attack box of every opponent where its move set puts it, in both
// facings: on the frame that tests it, a hero whose hurt box touches an
// edge of the box from outside is hit with the move's power, and one a
// pixel further off on that side is not. The boxes are written relative
// to the opponent's place after that frame.
#include <functional>

#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct AttackBoxes : OpponentFixture {
  void Opponent(int no, bool right) {
    StillOpponent(no, 300, ParamsOf(no).startY);
    f.oppFacing = right ? FacingOffset : 0;
    const int shifts[7][2] = {{0, 30}, {0, 30}, {30, 0}, {-90, 130}, {30, 0}, {30, 0}, {30, 0}};
    f.oppShiftX = i16(shifts[no][right ? 1 : 0]);
    f.heroState = FighterNeutral;
    f.heroHurtTop = 0;
  }
};

struct BoxCase {
  const char* what;
  int no;
  std::function<void(AttackBoxes&)> setUp;
  int frames;  // the last one tests the box
  int xRight, xLeft, y, w, h;  // relative to (oppX, oppY) after that frame
  int power;
  i16 hitState = FighterHit;
};

void BoxMove(AttackBoxes& t, int state) { t.f.oppState = i16(state); }
std::function<void(AttackBoxes&)> BoxBlow(int state, bool crouching) {
  return [state, crouching](AttackBoxes& t) { BoxMove(t, state), t.f.oppCrouching = crouching ? 1 : 0; };
}

TEST_F(AttackBoxes, EachBoxHitsUpToItsEdgesAndNoFurtherInBothFacings) {
  const BoxCase cases[] = {
      {"Viv-Ivuvavu's shock", 1, [](auto& t) { BoxMove(t, 3), t.rnd.values = {Picks(9, 15)}; }, 1, -20, -20, -20, 120,
       150, 4, FighterShocked},
      {"Jennifer's punch", 2, BoxBlow(1, false), 1, 78, -20, 10, 52, 41, 2},
      {"Jennifer's crouching punch", 2, BoxBlow(1, true), 1, 65, -20, 60, 66, 36, 2},
      {"Jennifer's kick", 2, BoxBlow(2, false), 1, 70, -20, 26, 57, 35, 2},
      {"Jennifer's crouching kick", 2, BoxBlow(2, true), 1, 62, -20, 60, 66, 36, 2},
      {"Jennifer's flurry, high blow", 2, [](auto& t) { BoxMove(t, 3), t.rnd.values = {Picks(9, 15)}; }, 1, 53, -20, 0,
       77, 67, 4},
      {"Jennifer's flurry, low blow", 2, [](auto& t) { BoxMove(t, 3), t.rnd.values = {Picks(9, 15)}; }, 2, 53, -20, 15,
       77, 89, 4},
      {"Jennifer's rolling rush", 2, [](auto& t) { BoxMove(t, 4); }, 1, 0, 0, 0, 150, 60, 4},
      {"Takomatu's tentacle punch", 3, [](auto& t) { BoxMove(t, 1); }, 2, 130, -90, 20, 120, 80, 2},
      {"Takomatu's tentacle kick", 3, [](auto& t) { BoxMove(t, 2); }, 2, 130, -90, 10, 102, 90, 2},
      {"Takomatu's flight", 3, [](auto& t) { BoxMove(t, 4), t.rnd.values = {0.99, 0.99}; }, 1, 0, 0, 0, 150, 150, 4},
      {"Kumeo's punch", 4, BoxBlow(1, false), 1, 87, -26, 20, 36, 27, 2},
      {"Kumeo's crouching punch", 4, BoxBlow(1, true), 1, 84, -20, 21, 45, 31, 2},
      {"Kumeo's kick", 4, BoxBlow(2, false), 1, 88, -22, 16, 37, 41, 2},
      {"Kumeo's crouching kick", 4, BoxBlow(2, true), 1, 86, -21, 75, 41, 35, 2},
      {"Kumeo's spin kick, ahead", 4, [](auto& t) { BoxMove(t, 4); }, 2, 88, 88, 16, 37, 41, 4},
      {"Kumeo's spin kick, behind", 4, [](auto& t) { BoxMove(t, 4); }, 4, 2, 2, 16, 37, 41, 4},
      {"Kumeo's rising spin", 4, [](auto& t) { BoxMove(t, 5); }, 1, 0, 0, 0, 100, 130, 4},
      {"Iyokotu's punch", 5, BoxBlow(1, false), 1, 71, -20, 29, 59, 25, 2},
      {"Iyokotu's crouching punch", 5, BoxBlow(1, true), 1, 53, -20, 17, 77, 45, 2},
      {"Iyokotu's kick", 5, BoxBlow(2, false), 1, 56, -20, 63, 74, 24, 2},
      {"Iyokotu's sweep", 5, BoxBlow(2, true), 1, 40, -20, 76, 90, 37, 2},
      {"Iyokotu's dive", 5, [](auto& t) { BoxMove(t, 3); }, 5, 0, 0, 0, 140, 100, 4},
      {"Iyokotu's spinning rush", 5, [](auto& t) { BoxMove(t, 5); }, 1, 0, 0, 0, 130, 110, 4},
      {"Vendrel's punch", 6, BoxBlow(1, false), 1, 53, -20, 28, 47, 37, 2},
      {"Vendrel's crouching punch", 6, BoxBlow(1, true), 1, 43, -20, 46, 57, 29, 2},
      {"Vendrel's kick", 6, BoxBlow(2, false), 1, 39, -20, 0, 61, 67, 2},
      {"Vendrel's crouching kick", 6, BoxBlow(2, true), 1, 33, -20, 57, 67, 40, 2},
      {"Vendrel's rush", 6, [](auto& t) { BoxMove(t, 5); }, 1, 0, 0, 0, 130, 110, 4},
      {"Vendrel's somersault", 6, [](auto& t) { BoxMove(t, 6); }, 6, 0, 0, 0, 130, 110, 4},
  };
  for (const BoxCase& c : cases) {
    for (const bool right : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (right ? ", facing right" : ", facing left"));
      // Where the frame leaves him, with the hero far off on his side.
      Opponent(c.no, right);
      HeroAt(right ? 1500 : -1500, 176);
      c.setUp(*this);
      for (int n = 0; n < c.frames; ++n) Step();
      const int x = f.oppX + (right ? c.xRight : c.xLeft), y = f.oppY + c.y;
      // The hero's hurt box is 80 x 110: touching each edge from outside,
      // then a pixel further.
      struct Spot {
        const char* side;
        int heroX, heroY;
        int awayX, awayY;
      };
      const Spot spots[] = {
          {"left", x - 80, y, -1, 0},
          {"right", x + c.w, y, 1, 0},
          {"top", x, y - 110, 0, -1},
          {"bottom", x, y + c.h, 0, 1},
      };
      for (const Spot& s : spots) {
        for (const int away : {0, 1}) {
          SCOPED_TRACE(testing::Message() << "the hero at its " << s.side << " edge" << (away ? ", a pixel off" : ""));
          Opponent(c.no, right);
          HeroAt(right ? 1500 : -1500, 176);
          c.setUp(*this);
          for (int n = 1; n < c.frames; ++n) Step();
          f.heroState = FighterNeutral;
          HeroAt(s.heroX + away * s.awayX, s.heroY + away * s.awayY);
          f.oppHitPower = 0;
          Step();
          if (away) {
            EXPECT_EQ(f.heroState, FighterNeutral);
          } else {
            EXPECT_EQ(f.heroState, c.hitState);
            EXPECT_EQ(f.oppHitPower, c.power);
          }
        }
      }
    }
  }
}

// Vendrel's blast erupts where the hero stood on the last cast frame, 79 px
// wide along the line y 230: it hits a hero whose body reaches that line
// within those 79 px, edges included, and him only.
TEST_F(AttackBoxes, TheGroundBlastHitsUpToTheEdgesOfItsLine) {
  struct Spot {
    const char* what;
    int heroX, heroY;
    bool hit;
  };
  const Spot spots[] = {
      {"touching its left end", 200 - 80, 176, true},   {"a pixel left of it", 200 - 81, 176, false},
      {"touching its right end", 200 + 79, 176, true},  {"a pixel right of it", 200 + 80, 176, false},
      {"his top on the line", 200, 230, true},          {"his top a pixel below it", 200, 231, false},
      {"his feet on the line", 200, 230 - 110, true},   {"his feet a pixel above it", 200, 230 - 111, false},
  };
  for (const bool right : {true, false}) {
    for (const Spot& s : spots) {
      SCOPED_TRACE(testing::Message() << s.what << (right ? ", facing right" : ", facing left"));
      Opponent(6, right);
      HeroAt(200, 176);
      BoxMove(*this, 4);
      for (int n = 0; n < 3; ++n) Step();  // the cast, the hero at x 200
      HeroAt(s.heroX, s.heroY);
      f.oppHitPower = 0;
      Step();  // the first eruption
      EXPECT_EQ(f.heroState, s.hit ? FighterHit : FighterNeutral);
      if (s.hit) {
        EXPECT_EQ(f.oppHitPower, 4);
      }
    }
  }
}

// Takomatu's flight, tested, also sets him falling, so that the hero's hit
// knocks him down; while the hero is already hit it tests nothing.
TEST_F(AttackBoxes, TakomatusFlightFallsOnlyFromATestThatRan) {
  for (const bool alreadyHit : {false, true}) {
    SCOPED_TRACE(alreadyHit ? "the hero already hit" : "the hero standing");
    Opponent(3, true);
    HeroAt(330, 150);  // inside the flight's first box
    f.heroState = alreadyHit ? FighterHit : FighterNeutral;
    f.heroPoseShown = 1;
    BoxMove(*this, 4);
    rnd.values = {0.0, Picks(1, 2)};
    Step();
    EXPECT_EQ(f.oppJumpPhase, alreadyHit ? JumpOnGround : JumpFalling);
    EXPECT_EQ(f.heroPoseShown, alreadyHit ? 1 : 0);
  }
}

}  // namespace
