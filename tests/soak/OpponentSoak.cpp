// Seeded rounds of the real frame tick, shot ticks and round clock on the
// virtual clock: a hero mashing random keys against each opponent whose
// move set is built, at every strength. Every round must be handed over to the round flow soon after
// its knock-out or time-up, both lives must stay in 0..224, and every
// region the opponent reads must lie inside its sheet.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <unistd.h>

#include "fight/FightRecord.h"
#include "fight/FrameTick.h"
#include "fight/Keyboard.h"
#include "opponents/OpponentParts.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"

namespace {

using namespace iv;

constexpr int RoundsPerStrength = 340;  // 2,040 rounds an opponent
constexpr int Opponents[] = {1, 2, 3};
// Frames allowed between a knock-out or time-up and the hand-over.
constexpr int HandOverBound = 200;
// No round may run longer than its clock allows and then some.
constexpr int FrameLimit = 4000;
constexpr int Keys[] = {38, 40, 37, 39, 88, 90};  // jump, duck, left, right, punch, kick

struct Totals {
  int rounds = 0, won = 0, lost = 0, drawn = 0, longestHandOver = 0;
  long frames = 0;
  int failures = 0;
};

int currentOpponent = 1;

void Fail(Totals& t, int strength, int round, const std::string& what) {
  if (t.failures++ < 20)
    std::fprintf(stderr, "opponent %d strength %d round %d: %s\n", currentOpponent, strength, round, what.c_str());
}

struct Soak {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  FightRecord& f = g.f;
  long frameCount = 0;
  i16 handedOver = 0;  // the roundFlow seen when Timer8 fired
  long framesInState[16] = {};  // the opponent's state as each frame began

  std::string appFolder;
  ~Soak() {
    if (!appFolder.empty()) ::rmdir(appFolder.c_str());
  }

  explicit Soak(int opponentNo) {
    // An empty program folder: every sound is looked for and none found.
    char folder[] = "/tmp/ironvale-soak-XXXXXX";
    if (::mkdtemp(folder)) g.c.AppFolder = std::string(folder) + "/";
    appFolder = g.c.AppFolder;
    g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
    g.c.OpponentNo = i16(opponentNo);
    g.s.BACK.resize(750, 336, Rgb(40, 90, 160));
    hp.wave.blockingTicks = 1;
    g.t.Timer2.onTick = [this] {
      ++frameCount;
      ++framesInState[f.oppState >= 0 && f.oppState < 16 ? f.oppState : 15];
      FrameTick(g);
    };
    // The round flow itself is not under test: note what it was handed.
    g.t.Timer8.onTick = [this] {
      handedOver = f.roundFlow;
      g.t.Timer8.stop();
    };
  }

  // As the round build and FIGHT leave a round.
  void StartRound(std::mt19937& mix) {
    for (int vk : Keys) HandleKeyUp(g, vk, 0);
    ResetForRoundBuild(f, g.c.OpponentNo);
    ResetAtFight(f);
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
    g.t.Timer6.stop();
    g.t.Timer2.start(g.c.FrameIntervalMs);
    g.c.ScreenMode = ModeFight;
  }

  // A knock-out, or the clock stopped: by a knock-out or at time-up.
  bool Decided() const {
    return f.heroState == FighterKO || f.oppState == FighterKO || !g.t.Timer1.running();
  }
};

void RunRound(Soak& s, Totals& t, int strength, int round) {
  const unsigned seed = unsigned(currentOpponent * 1000000 + strength * 100000 + round);
  s.hp.random = SeededRandom(seed);
  std::mt19937 mix(seed);
  s.g.c.StrengthLevel = i16(strength);
  s.StartRound(mix);
  const long firstFrame = s.frameCount;
  long decidedAt = -1;
  while (s.handedOver == 0) {
    if (s.frameCount - firstFrame > FrameLimit) {
      Fail(t, strength, round, "no hand-over after " + std::to_string(FrameLimit) + " frames");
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
      Fail(t, strength, round,
           "lives out of range: hero " + std::to_string(s.f.heroLife) + ", opponent " + std::to_string(s.f.oppLife));
    if (decidedAt < 0 && s.Decided()) decidedAt = s.frameCount;
    if (decidedAt >= 0 && s.handedOver == 0 && s.frameCount - decidedAt > HandOverBound) {
      Fail(t, strength, round,
           "decided but not handed over after " + std::to_string(HandOverBound) + " frames (hero state " +
               std::to_string(s.f.heroState) + ", opponent state " + std::to_string(s.f.oppState) + ")");
      break;
    }
  }
  if (s.handedOver != 0) {
    if (decidedAt < 0) {
      Fail(t, strength, round, "handed over before a knock-out or time-up");
    } else {
      t.longestHandOver = std::max(t.longestHandOver, int(s.frameCount - decidedAt));
    }
    if (s.handedOver == RoundWon) ++t.won;
    else if (s.handedOver == RoundLost) ++t.lost;
    else if (s.handedOver == RoundDrawn) ++t.drawn;
    else Fail(t, strength, round, "handed over with roundFlow " + std::to_string(s.handedOver));
  }
  if (opp::RegionsOutside() != 0) {
    Fail(t, strength, round, "region outside its sheet: " + opp::FirstRegionOutside());
    opp::ResetRegionCheck();
  }
  t.frames += s.frameCount - firstFrame;
  ++t.rounds;
}

}  // namespace

int main() {
  int failures = 0;
  for (const int opponent : Opponents) {
    currentOpponent = opponent;
    Totals t;
    long inState[16] = {};
    for (int strength = 1; strength <= 6; ++strength) {
      Soak s(opponent);
      opp::ResetRegionCheck();
      for (int round = 0; round < RoundsPerStrength; ++round) RunRound(s, t, strength, round);
      for (int i = 0; i < 16; ++i) inState[i] += s.framesInState[i];
    }
    // What it did, so a soak that never reaches a state shows it.
    std::printf("opponent %d frames by state:", opponent);
    for (int i = 0; i < 16; ++i)
      if (inState[i] != 0) std::printf(" %d:%ld", i, inState[i]);
    std::printf("\n");
    std::printf("opponent %d soak: %d rounds (%d won, %d lost, %d drawn), %ld frames, longest hand-over %d frames\n",
                opponent, t.rounds, t.won, t.lost, t.drawn, t.frames, t.longestHandOver);
    if (t.failures != 0) std::printf("%d failures\n", t.failures);
    failures += t.failures;
  }
  return failures != 0 ? 1 : 0;
}
