// Each random length, pick and chance of the move sets at the top and the
// edges of its range: a move's frames counted until it ends, or the pick it
// makes, for a draw just below 1 and draws just either side of a step.
#include <functional>

#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct OpponentDraws : OpponentFixture {
  void Opponent(int no) {
    StillOpponent(no, 300, ParamsOf(no).startY);
    rnd.rest = 0.99;
    f.oppFacing = FacingOffset;
    HeroAt(1500, 176);
  }
  // Frames until the move is over and he stands again.
  int FramesOf(int state) {
    f.oppState = i16(state);
    for (int n = 1; n <= 200; ++n) {
      Step();
      if (f.oppState == FighterNeutral) return n;
    }
    return -1;
  }
};

TEST_F(OpponentDraws, EachMovesLengthReachesTheTopOfItsRange) {
  struct Length {
    const char* what;
    int no, state;
    double draw;
    int strength;
    int frames;  // until he stands again, the ending frame included
  };
  const Length lengths[] = {
      // (Int(Rnd x 4) + 2) x 2 frames: 10 at the top, 4 at the bottom.
      {"Viv-Ivuvavu's longest fist", 1, 1, 0.999, 1, 10},
      {"Viv-Ivuvavu's shortest fist", 1, 1, 0.0, 1, 4},
      // Int(Rnd x 15) shock frames, then the ending frame.
      {"Viv-Ivuvavu's longest shock", 1, 3, 0.999, 1, 14 + 1},
      {"Jennifer's longest flurry", 2, 3, 0.999, 1, 14 + 1},
      // Int(Rnd x strength x 10) + 10, and one frame more.
      {"Takomatu's longest flight at strength 1", 3, 4, 0.999, 1, 19 + 1},
      {"Takomatu's longest flight at strength 6", 3, 4, 0.999, 6, 69 + 1},
      {"Takomatu's shortest flight", 3, 4, 0.0, 6, 10 + 1},
      // Each frame draws Int(Rnd x 5) = r and ends when its count reaches
      // (strength + 1) x r + 1: at r 4 and strength 1 that is on frame 9.
      {"Iyokotu's rush at the top draw", 5, 5, 0.999, 1, 9},
      {"Iyokotu's rush at the bottom draw", 5, 5, 0.0, 1, 1},
  };
  for (const Length& l : lengths) {
    SCOPED_TRACE(l.what);
    Opponent(l.no);
    g.c.StrengthLevel = i16(l.strength);
    rnd.rest = l.draw;
    // Takomatu's flight draws its way first: keep him going right.
    EXPECT_EQ(FramesOf(l.state), l.frames);
  }
}

TEST_F(OpponentDraws, EachPickAndChanceTurnsOnItsStep) {
  struct Pick {
    const char* what;
    int no;
    std::function<void(OpponentDraws&)> setUp;
    std::vector<double> draws;
    std::function<int(const FightRecord&)> field;
    int want;
  };
  auto walk = [](const FightRecord& f) { return int(f.oppWalkFrame); };
  auto state = [](const FightRecord& f) { return int(f.oppState); };
  auto facing = [](const FightRecord& f) { return int(f.oppFacing); };
  auto rushOnce = [](OpponentDraws& t) { t.f.oppState = 5, t.f.oppMoveStep = 10; };
  const Pick picks[] = {
      // Jennifer's fourth walk frame on Int(Rnd x 7) = 1: from 1/7 to 2/7.
      {"a draw just over 1/7 gives her fourth frame", 2, [](auto&) {}, {0.99, 0.99, 0.99, 0.1429}, walk, 3},
      {"a draw just under 1/7 does not", 2, [](auto&) {}, {0.99, 0.99, 0.99, 0.1428}, walk, 1},
      {"a draw just under 2/7 gives it", 2, [](auto&) {}, {0.99, 0.99, 0.99, 0.2857}, walk, 3},
      {"a draw just over 2/7 does not", 2, [](auto&) {}, {0.99, 0.99, 0.99, 0.2858}, walk, 1},
      // Vendrel's rush flows into Int(Rnd x 6) + 1.
      {"his rush flows into a somersault at the top draw", 6, rushOnce, {0.999}, state, 6},
      {"into a punch at the bottom", 6, rushOnce, {0.0}, state, 1},
      // Kumeo in the air picks no special: a pick above 2 becomes Int(Rnd x 2) + 1.
      {"in the air his stone becomes a kick", 4, [](auto& t) { t.HeroAt(400, 176), t.f.oppJumpPhase = JumpFalling; },
       {0.99, 0.0, Picks(2, 5), 0.999, 0.99}, state, 2},
      {"or a punch", 4, [](auto& t) { t.HeroAt(400, 176), t.f.oppJumpPhase = JumpFalling; },
       {0.99, 0.0, Picks(4, 5), 0.0, 0.99}, state, 1},
      {"his kick stays a kick", 4, [](auto& t) { t.HeroAt(400, 176), t.f.oppJumpPhase = JumpFalling; },
       {0.99, 0.0, Picks(1, 5), 0.0, 0.99}, state, 2},
      {"on the ground the stone stays", 4, [](auto& t) { t.HeroAt(400, 176); }, {0.99, 0.0, Picks(2, 5), 0.0, 0.99},
       state, 3},
      // Iyokotu turns round in her rush on Int(Rnd x 10) = 2: from 0.2 to 0.3.
      {"a draw of 0.2 turns her round", 5, [](auto& t) { t.f.oppState = 5; }, {0.2001}, facing, 0},
      {"a draw just under 0.2 does not", 5, [](auto& t) { t.f.oppState = 5; }, {0.1999}, facing, FacingOffset},
      {"a draw just under 0.3 does", 5, [](auto& t) { t.f.oppState = 5; }, {0.2999}, facing, 0},
      {"a draw of 0.3 does not", 5, [](auto& t) { t.f.oppState = 5; }, {0.3001}, facing, FacingOffset},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.what);
    Opponent(p.no);
    p.setUp(*this);
    rnd.values.assign(p.draws.begin(), p.draws.end());
    Step();
    EXPECT_EQ(p.field(f), p.want);
  }
}

}  // namespace
