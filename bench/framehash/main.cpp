// ironvale-framehash: one hash over every frame the play field shows in
// whole bouts, and over busy frames in their variants, so that a faster
// drawing path can be shown to leave every pixel as it was.
#include <cstdint>
#include <cstdio>

#include "bench/BoutDriver.h"

namespace {

std::uint64_t Mix(std::uint64_t h, const std::vector<iv::Pixel>& px) {
  for (iv::Pixel p : px) h = (h ^ p) * 1099511628211ULL;
  return h;
}

}  // namespace

int main() {
  std::uint64_t total = 14695981039346656037ULL;
  long frames = 0;
  for (int opponent : {1, 4, 6}) {
    for (std::uint32_t seed : {1u, 2u}) {
      ivbench::Bout bout(IRONVALE_PROGRAM_DIR, opponent, opponent, seed);
      std::uint64_t h = 14695981039346656037ULL;
      bout.afterFrame = [&](const iv::Game& g, long) { h = Mix(h, g.s.PP.pixels()); };
      const bool done = bout.run();
      std::printf("bout opponent %d seed %u: %s, %ld frames, %016llx\n", opponent, seed, done ? "done" : "UNFINISHED",
                  bout.frames, (unsigned long long)h);
      total = (total ^ h) * 1099511628211ULL;
      frames += bout.frames;
    }
  }
  // Busy frames: both fighters, a shot and both auras, over flash styles,
  // aura steps, the fighters at the edges and the camera's heights.
  std::uint64_t busy = 14695981039346656037ULL;
  int variants = 0;
  ivbench::Bout b(IRONVALE_PROGRAM_DIR, 4, 3);
  iv::Game& g = b.g;
  g.s.BACK.resize(1350, 336);
  for (int y = 0; y < 336; ++y)
    for (int x = 0; x < 1350; ++x) g.s.BACK.set(x, y, iv::Rgb(x * 7, y * 5, (x ^ y) & 255));
  iv::ResetForRoundBuild(g.f, 4);
  iv::ResetAtFight(g.f);
  g.menu.SOOF.checked = true;
  for (int flash : {0, 1, 2, 3, -1})
    for (int step = 0; step <= 4; ++step)
      for (int heroX : {-90, 0, 150, 530, 600})
        for (int scrollY : {20, 8, -1})
          for (int scrollX : {2, 70, 130}) {
            g.c.FlashMode = iv::i16(flash);
            iv::FightRecord& f = g.f;
            f.heroState = iv::HeroShot;
            f.heroPoseShown = 0;
            f.heroMoveStep = iv::i16(step);
            f.heroMoveTicks = iv::i16(step % 2 ? 220 : 0);
            f.heroX = iv::i16(heroX);
            f.heroY = iv::GroundY;
            f.heroFacing = heroX < 300 ? 0 : iv::FacingOffset;
            f.heroShiftX = heroX < 300 ? 0 : 30;
            f.oppState = 3;
            f.oppMoveStep = iv::i16(step);
            f.oppX = iv::i16(600 - heroX);
            f.oppY = 176;
            f.scrollX = iv::i16(scrollX);
            f.scrollY = iv::i16(scrollY);
            f.heroShotX = iv::i16(heroX + 130);
            f.heroShotY = 186;
            f.heroShotDir = 1;
            g.t.Timer4.start(50);
            iv::FrameTick(g);
            busy = Mix(busy, g.s.PP.pixels());
            ++variants;
          }
  std::printf("busy frames: %d variants, %016llx\n", variants, (unsigned long long)busy);
  std::printf("all %ld bout frames: %016llx\n", frames, (unsigned long long)total);
  return 0;
}
