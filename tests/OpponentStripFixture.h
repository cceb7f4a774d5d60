#pragma once
// An opponent's poses as its step draws them on the painted sheets, over its
// own stage: each frame as the frame tick composes it (without the hero),
// then the play field round its cell cropped. Check() asks that each pose
// shows a painted picture; Save() writes the strip as a PNG into the
// folder IRONVALE_OPPONENT_STRIPS names, when set, for review.
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fight/FrameTick.h"
#include "platform/qtgui/QtText.h"
#include "tests/OpponentFixture.h"

namespace ivtest {

struct OpponentStripFixture : OpponentFixture {
  static constexpr int CropW = 400, CropH = 180, Columns = 6;
  iv::QtSheetLoader painted;
  std::vector<iv::Surface> shots;
  int homeX = 250, homeY = 156;

  // False when the painted sheets are not laid out.
  bool Paint(iv::i16 opponentNo, const char* stage) {
    const std::string folder = IRONVALE_PROGRAM_DIR;
    const iv::OpponentParams& p = iv::ParamsOf(opponentNo);
    if (!std::filesystem::exists(folder + p.sheet + ".png") || !std::filesystem::exists(folder + stage + ".png"))
      return false;
    g.c.OpponentNo = opponentNo;
    iv::ResetForRoundBuild(f, opponentNo);
    iv::ResetAtFight(f);
    f.oppPlan = 0;
    f.oppPlanLength = 32767;
    homeY = p.startY;
    g.sheets.attach(&hp.sheets, folder);
    hp.sheets.fallback = &painted;
    const iv::Surface& back = g.sheets.get(stage);
    g.s.BACK.resize(back.width(), back.height());
    iv::BitBlt(g.s.BACK, 0, 0, back.width(), back.height(), back, 0, 0, iv::Rop::SrcCopy);
    g.c.StrengthLevel = 0;
    HeroAt(-400, 176);  // off the field to the left
    return true;
  }
  void Frame() {
    iv::SheetBlt(g.s.PP, 0, 0, iv::CameraW, iv::CameraH, g.s.BACK, f.scrollX, f.scrollY, iv::Rop::SrcCopy);
    Step();
  }
  // The play field round the cell as the last frame left it.
  void Take() {
    iv::Surface crop(CropW, CropH);
    iv::BitBlt(crop, 0, 0, CropW, CropH, g.s.PP, f.oppX - 150, f.oppY - 20, iv::Rop::SrcCopy);
    shots.push_back(crop);
  }
  void Begin(iv::i16 state, bool right) {
    f.oppX = iv::i16(homeX);
    f.oppY = iv::i16(homeY);
    f.oppJumpPhase = iv::JumpOnGround;
    f.oppCrouching = 0;
    f.oppPoseShown = 0;
    f.oppMoveStep = 0;
    f.oppMoveTicks = 0;
    f.oppHitStreak = 0;
    f.oppHeightStep = 0;
    const iv::OpponentParams& p = iv::ParamsOf(g.c.OpponentNo);
    f.oppFacing = right ? iv::FacingOffset : 0;
    f.oppShiftX = right ? p.shiftRight : p.shiftLeft;
    f.oppState = state;
  }
  // No pose is the bare backdrop (its painted picture is there), and no
  // read lay outside the sheet. Which picture each pose takes, and where,
  // the picture tables pin on the region colour sheets.
  void Check() {
    EXPECT_EQ(iv::opp::RegionsOutside(), 0) << iv::opp::FirstRegionOutside();
    iv::Surface bare(CropW, CropH);
    iv::BitBlt(bare, 0, 0, CropW, CropH, g.s.BACK, homeX - 150 + f.scrollX, homeY - 20 + f.scrollY, iv::Rop::SrcCopy);
    for (std::size_t i = 0; i < shots.size(); ++i) {
      int changed = 0;
      for (std::size_t p = 0; p < bare.pixels().size(); ++p) changed += shots[i].pixels()[p] != bare.pixels()[p];
      EXPECT_GT(changed, 1500) << "pose " << i;
    }
  }
  void Save(const std::string& path) const {
    const int rows = (int(shots.size()) + Columns - 1) / Columns;
    iv::Surface strip(CropW * Columns, CropH * rows);
    for (std::size_t i = 0; i < shots.size(); ++i)
      iv::BitBlt(strip, CropW * int(i % Columns), CropH * int(i / Columns), CropW, CropH, shots[i], 0, 0,
                 iv::Rop::SrcCopy);
    QImage img(reinterpret_cast<const uchar*>(strip.pixels().data()), strip.width(), strip.height(),
               strip.width() * 4, QImage::Format_RGB32);
    EXPECT_TRUE(img.save(QString::fromStdString(path)));
  }
  void SaveAs(const char* name) const {
    if (const char* dir = std::getenv("IRONVALE_OPPONENT_STRIPS")) Save(std::string(dir) + "/" + name + "-poses.png");
  }
};

}  // namespace ivtest
