#include "frontend/Ending.h"

#include "assets/EndingRegions.h"
#include "frontend/BossMarker.h"
#include "shell/Menus.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// The ending keeps its counters in story and fight variables free while it runs.
struct EndingVars {
  i16& phase;    // scenePhase, 0..4
  i16& tick;     // sceneTick
  i16& x;        // heroX: the caption's x
  i16& y;        // heroY: the caption's y, then the roll offset
  i16& picture;  // bannerY: the next picture
};
EndingVars Vars(Game& g) { return {g.story.scenePhase, g.story.sceneTick, g.f.heroX, g.f.heroY, g.f.bannerY}; }

constexpr int CaptionX = 74;
constexpr int CaptionStartY = 480;
constexpr int CaptionStopY = 110;
constexpr int HoldTicks = 100;
constexpr int EpilogueGoneY = -138;
constexpr int PictureX = 30, PictureY = 60;
constexpr int RollX = 360, RollBottom = 480, RollBandH = 500;
constexpr int RollEnd = 1785;     // the last offset at which the roll is copied
constexpr int BandScrollTicks = 220;

void Caption(Game& g, const SheetRect& r, int y) {
  BitBlt(g.s.TIPIC, CaptionX, y, r.w, r.h, g.sheets.get("ENMOJI"), r.x, r.y, Rop::SrcCopy);
}

// Phase 1, and the tail of every phase-0 tick: the caption holds, then the music.
void Hold(Game& g) {
  EndingVars v = Vars(g);
  ++v.tick;
  if (v.tick < HoldTicks) return;
  v.tick = 0;
  v.phase = 2;
  StartSceneMusic(g, 8);
}

void EpilogueRises(Game& g) {
  EndingVars v = Vars(g);
  if (v.tick == 0) {
    v.y = CaptionStartY;
    v.x = CaptionX;
    v.tick = 1;
  }
  // Not cleared between ticks: the caption's black bottom rows cover its trail.
  Caption(g, EnmojiEpilogue, v.y);
  v.y = i16(v.y - 4);
  g.s.TIPIC.refresh();
  if (v.y <= CaptionStopY) {
    v.tick = 0;
    v.phase = 1;
  }
  Hold(g);
}

void EpilogueScrollsAway(Game& g) {
  EndingVars v = Vars(g);
  Caption(g, EnmojiEpilogue, v.y);
  v.y = i16(v.y - 4);
  g.s.TIPIC.refresh();
  if (v.y > EpilogueGoneY) return;
  v.tick = 0;
  v.phase = 3;
  v.x = 0;
  v.y = 0;
  v.picture = 0;
}

void PicturesAndRoll(Game& g) {
  EndingVars v = Vars(g);
  Surface& tipic = g.s.TIPIC;
  for (const EndingPicturePoint& p : EndingPicturePoints)
    if (v.y == p.clearAt) tipic.clear(QBColor(0));
  for (const EndingPicturePoint& p : EndingPicturePoints)
    if (v.y == p.drawAt && v.picture < EngraPictures) {
      BitBlt(tipic, PictureX, PictureY, EngraPictureW, EngraPictureH, g.sheets.get("ENGRA"),
             EngraPictureW * v.picture, 0, Rop::SrcCopy);
      ++v.picture;
    }
  if (v.y <= RollEnd) {
    // The first heroY rows of the roll, ending at y 480. The copy leaves out
    // rows past the sheet's end; its own black last rows cover the trail there.
    BitBlt(tipic, RollX, RollBottom - v.y, EnstaffW, v.y, g.sheets.get("ENSTAFF"), 0, 0, Rop::SrcCopy);
    v.y = i16(v.y + 2);
  } else {
    BitBlt(tipic, RollX, 0, EnstaffW, RollBandH, tipic, RollX, 2, Rop::SrcCopy);
    // Rows that would come from below TIPIC's bottom are black.
    tipic.fillBox(RollX, tipic.height() - 2, RollX + EnstaffW - 1, tipic.height() - 1, QBColor(0));
    ++v.tick;
  }
  tipic.refresh();
  if (v.tick == BandScrollTicks) {
    v.tick = 0;
    v.phase = 4;
    v.y = CaptionStartY;
  }
}

void CreditRises(Game& g) {
  EndingVars v = Vars(g);
  if (v.y <= CaptionStopY) {
    g.t.ENDING.stop();
    WriteBossMarker(g);  // its result is not looked at
    return;
  }
  g.s.TIPIC.clear(QBColor(0));
  Caption(g, EnmojiCredit, v.y);
  v.y = i16(v.y - 4);
  g.s.TIPIC.refresh();
}

}  // namespace

void StartEnding(Game& g) {
  for (const char* sheet : {"ENGRA", "ENSTAFF", "ENMOJI"}) g.sheets.get(sheet);  // Form14
  g.title.endingShown = 1;
  Surface& tipic = g.s.TIPIC;
  tipic.clear(QBColor(0));
  tipic.setVisible(true);
  tipic.refresh();
  g.pf.ui->setMousePointer("TIPIC", "HANA");
  MenusAtEnding(g);
  g.c.ScreenMode = ModeTitle;
  g.t.ENDING.start(1);
}

void EndingTick(Game& g) {
  switch (g.story.scenePhase) {
    case 0: EpilogueRises(g); break;
    case 1: Hold(g); break;
    case 2: EpilogueScrollsAway(g); break;
    case 3: PicturesAndRoll(g); break;
    default: CreditRises(g); break;
  }
}

}  // namespace iv
