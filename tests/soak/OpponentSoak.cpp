// Seeded rounds of the real frame tick, shot ticks, round clock and stage
// animation on the virtual clock: a hero mashing random keys against all six
// opponents in turn, at every strength. One game runs each strength's
// rounds, the opponents taking bouts of three rounds in turn on their own
// stages, so whatever a round or a bout leaves behind (shots in flight,
// counters, facing) meets the next opponent. Every round must be handed over
// to the round flow soon after its knock-out or time-up, both lives must stay
// in 0..224, every region an opponent reads must lie inside its sheet, and
// every move of every opponent must have been seen.
//
// ironvale-soak [STRENGTH]: the rounds of one strength (a shard of the
// whole), or of all six. Each round's seed depends only on its strength and
// number, so the shards together run the same rounds as the whole.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <unistd.h>

#include "fight/BoutManager.h"
#include "fight/FightRecord.h"
#include "fight/FrameTick.h"
#include "fight/Keyboard.h"
#include "fight/RoundFlow.h"
#include "fight/StageAnimation.h"
#include "opponents/OpponentParts.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"

// The stage animation runs on Timer6 wherever the game has it; a build that
// does not have it yet still soaks the fighters, with the timer running.
namespace iv {
[[gnu::weak]] void StageAnimationTick(Game& g);
}

namespace {

using namespace iv;

constexpr int RoundsPerStrength = 1020;  // 6,120 rounds in all, 170 an opponent at each strength
constexpr int RoundsPerBout = 3;
constexpr int OpponentCount = 6;
// Frames allowed between a knock-out or time-up and the hand-over.
constexpr int HandOverBound = 200;
// No round may run longer than its clock allows and then some.
constexpr int FrameLimit = 4000;
constexpr int Keys[] = {38, 40, 37, 39, 88, 90};  // jump, duck, left, right, punch, kick
constexpr int States = 16;

struct Totals {
  int rounds = 0, won = 0, lost = 0, drawn = 0, longestHandOver = 0;
  long frames = 0;
  int failures = 0;
  // Frames by opponent and by the state each frame began in.
  long inState[OpponentCount + 1][States] = {};
};

void Fail(Totals& t, int opponent, int strength, int round, const std::string& what) {
  if (t.failures++ < 20)
    std::fprintf(stderr, "opponent %d strength %d round %d: %s\n", opponent, strength, round, what.c_str());
}

struct Soak {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  FightRecord& f = g.f;
  Totals& totals;
  long frameCount = 0;
  i16 handedOver = 0;  // the roundFlow seen when Timer8 fired

  std::string appFolder;
  ~Soak() {
    if (!appFolder.empty()) ::rmdir(appFolder.c_str());
  }

  explicit Soak(Totals& t) : totals(t) {
    // An empty program folder: every sound is looked for and none found.
    char folder[] = "/tmp/ironvale-soak-XXXXXX";
    if (::mkdtemp(folder)) g.c.AppFolder = std::string(folder) + "/";
    appFolder = g.c.AppFolder;
    g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
    hp.wave.blockingTicks = 1;
    g.t.Timer2.onTick = [this] {
      ++frameCount;
      const int no = g.c.OpponentNo >= 1 && g.c.OpponentNo <= OpponentCount ? g.c.OpponentNo : 0;
      ++totals.inState[no][f.oppState >= 0 && f.oppState < States ? f.oppState : States - 1];
      FrameTick(g);
    };
    g.t.Timer6.onTick = [this] {
      if (&StageAnimationTick != nullptr) StageAnimationTick(g);
    };
    // The round flow itself is not under test: note what it was handed.
    g.t.Timer8.onTick = [this] {
      handedOver = f.roundFlow;
      g.t.Timer8.stop();
    };
  }

  // As the round build and FIGHT leave a round, on the opponent's own stage.
  void StartRound(int opponent, std::mt19937& mix) {
    for (int vk : Keys) HandleKeyUp(g, vk, 0);
    g.c.OpponentNo = i16(opponent);
    g.c.StageNo = i16(opponent);
    ResetForRoundBuild(f, opponent);
    TakeStagePicture(g);
    FightStageState(g);
    ResetAtFight(f);
    for (StageVar v : {leftWalkerKind, rightWalkerKind, fireworkAState, fireworkBState, animFrameA, animFrameB,
                       animFrameC, animFrameD, animStepA, eventFrame, eventTick})
      g.stage[v] = 0;
    f.roundFlow = RoundIdle;
    handedOver = 0;
    hp.wave.played.clear();
    // Short clocks and part-spent lives keep the soak quick and bring both
    // knock-outs and time-ups.
    f.roundTime = i16(1 + mix() % 7);
    if (mix() % 3 != 0) {
      f.heroLife = i16(1 + mix() % FullLife);
      f.oppLife = i16(1 + mix() % FullLife);
    }
    g.t.Timer1.start(1000);
    g.t.Timer6.start(100);
    g.t.Timer2.start(g.c.FrameIntervalMs);
    g.c.ScreenMode = ModeFight;
  }

  // A knock-out, or the clock stopped: by a knock-out or at time-up.
  bool Decided() const {
    return f.heroState == FighterKO || f.oppState == FighterKO || !g.t.Timer1.running();
  }
};

void RunRound(Soak& s, Totals& t, int strength, int round) {
  const int opponent = (round / RoundsPerBout) % OpponentCount + 1;
  const unsigned seed = unsigned(strength * 100000 + round);
  s.hp.random.seed(seed);
  std::mt19937 mix(seed);
  s.g.c.StrengthLevel = i16(strength);
  s.StartRound(opponent, mix);
  const long firstFrame = s.frameCount;
  long decidedAt = -1;
  while (s.handedOver == 0) {
    if (s.frameCount - firstFrame > FrameLimit) {
      Fail(t, opponent, strength, round, "no hand-over after " + std::to_string(FrameLimit) + " frames");
      break;
    }
    // The hero's fingers: a few key changes a frame, held or let go at random.
    const int changes = int(mix() % 3);
    for (int i = 0; i < changes; ++i) {
      const int vk = Keys[mix() % std::size(Keys)];
      if (mix() % 3 == 0) {
        HandleKeyUp(s.g, vk, 0);
      } else {
        HandleKeyDown(s.g, vk, 0);
      }
    }
    s.hp.runTicks(1);
    if (s.f.heroLife < 0 || s.f.heroLife > FullLife || s.f.oppLife < 0 || s.f.oppLife > FullLife)
      Fail(t, opponent, strength, round,
           "lives out of range: hero " + std::to_string(s.f.heroLife) + ", opponent " + std::to_string(s.f.oppLife));
    if (decidedAt < 0 && s.Decided()) decidedAt = s.frameCount;
    if (decidedAt >= 0 && s.handedOver == 0 && s.frameCount - decidedAt > HandOverBound) {
      Fail(t, opponent, strength, round,
           "decided but not handed over after " + std::to_string(HandOverBound) + " frames (hero state " +
               std::to_string(s.f.heroState) + ", opponent state " + std::to_string(s.f.oppState) + ")");
      break;
    }
  }
  if (s.handedOver != 0) {
    if (decidedAt < 0) {
      Fail(t, opponent, strength, round, "handed over before a knock-out or time-up");
    } else {
      t.longestHandOver = std::max(t.longestHandOver, int(s.frameCount - decidedAt));
    }
    if (s.handedOver == RoundWon) ++t.won;
    else if (s.handedOver == RoundLost) ++t.lost;
    else if (s.handedOver == RoundDrawn) ++t.drawn;
    else Fail(t, opponent, strength, round, "handed over with roundFlow " + std::to_string(s.handedOver));
  }
  if (opp::RegionsOutside() != 0) {
    Fail(t, opponent, strength, round, "region outside its sheet: " + opp::FirstRegionOutside());
    opp::ResetRegionCheck();
  }
  t.frames += s.frameCount - firstFrame;
  ++t.rounds;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1, last = 6;
  if (argc > 1) {
    first = last = std::atoi(argv[1]);
    if (first < 1 || first > 6) {
      std::fprintf(stderr, "usage: ironvale-soak [STRENGTH 1..6]\n");
      return 2;
    }
  }
  Totals t;
  for (int strength = first; strength <= last; ++strength) {
    Soak s(t);
    opp::ResetRegionCheck();
    for (int round = 0; round < RoundsPerStrength; ++round) RunRound(s, t, strength, round);
  }
  // What each did, so a soak that never reaches a move shows it: every move
  // of an opponent, its grab included, must have been seen.
  for (int no = 1; no <= OpponentCount; ++no) {
    std::printf("opponent %d frames by state:", no);
    for (int i = 0; i < States; ++i)
      if (t.inState[no][i] != 0) std::printf(" %d:%ld", i, t.inState[no][i]);
    std::printf("\n");
    for (int move = 1; move <= ParamsOf(no).grabState; ++move)
      if (t.inState[no][move] == 0) Fail(t, no, first, -1, "move " + std::to_string(move) + " never seen");
  }
  std::printf("opponent soak, strength %d..%d: %d rounds (%d won, %d lost, %d drawn), %ld frames, longest hand-over %d frames\n",
              first, last, t.rounds, t.won, t.lost, t.drawn, t.frames, t.longestHandOver);
  if (t.failures != 0) {
    std::printf("%d failures\n", t.failures);
    return 1;
  }
  return 0;
}
