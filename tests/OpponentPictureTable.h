#pragma once
// A picture table for an opponent through his real step: on a sheet whose
// every region has a colour of its own, each case sets a state up, runs its
// frames, and asks which region the last frame drew, from which facing set,
// at which place and size on PP, and which sounds that frame played. Each
// case runs facing right and facing left.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/OpponentFixture.h"
#include "tests/SheetColours.h"

namespace ivtest {

struct PictureTable : OpponentFixture {
  // Its lowest blue bit set: a mask marked there keeps it.
  static constexpr iv::Pixel TableBackdrop = iv::Rgb(41, 91, 161);
  RegionColourSheets colours;
  int startY;
  int shiftLeft, shiftRight;  // oppShiftX facing left / right
  bool right = true;

  PictureTable(iv::i16 opponentNo, const char* sheet, int w, int h, const iv::SheetSprite* table,
               std::size_t count, int startY, int shiftLeft, int shiftRight,
               std::initializer_list<const char*> sounds)
      : colours(sheet, w, h, table, count), startY(startY), shiftLeft(shiftLeft), shiftRight(shiftRight) {
    for (const char* name : sounds) dir.write(name, "RIFF");
    for (const char* name : {"ボッ.WAV", "スチャッ.WAV", "バッ.WAV", "バシッ.WAV", "ズダン.WAV"}) dir.write(name, "RIFF");
    hp.sheets.fallback = &colours;
    g.c.OpponentNo = opponentNo;
    // The right-facing set's masks keep the backdrop's lowest blue bit, so
    // a picture masked from the wrong set shows a colour one off its own.
    colours.otherMask = iv::Rgb(0, 0, 1);
  }
  // The colour a region leaves on the backdrop below, in the set given.
  iv::Pixel Leaves(const iv::SheetSprite& r, bool otherSet) const {
    const bool marked = otherSet && r.faced && r.kind == iv::SpriteKind::Masked;
    return colours.shows(r, otherSet) ^ (marked ? 1u : 0u);
  }
  // Standing on his ground at x 300, the hero far off on the side he faces.
  void Face(bool facingRight) {
    right = facingRight;
    f.oppX = 300;
    f.oppY = iv::i16(startY);
    HeroAt(right ? 600 : -200, 176);
    f.oppFacing = right ? iv::FacingOffset : 0;
    f.oppShiftX = iv::i16(right ? shiftRight : shiftLeft);
    f.oppWalkFrame = 0;
  }
  int Shift() const { return right ? shiftRight : shiftLeft; }
  void Start(iv::i16 state) {
    f.oppState = state;
    f.oppPoseShown = 0;
    f.oppMoveStep = 0;
    f.oppMoveTicks = 0;
    f.oppAuxCount = 0;
  }
  // A hit by the hero with power 2: guarded, clean or (streak 5) a knock-down.
  void Hit(bool guarded, int streak = 0) {
    Start(iv::FighterHit);
    f.heroHitPower = 2;
    f.oppHitStreak = iv::i16(streak);
    g.c.StrengthLevel = guarded ? 9 : 0;
    rnd.values = {0.0, 0.99, 0.99};  // the guard draw, then the spark's place
  }
  // The sounds played, by name; one played to its end (holding the game)
  // is marked so.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const auto& p : hp.wave.played)
      names.push_back(p.path.substr(p.path.rfind('/') + 1) + (p.wait ? ToItsEnd : ""));
    return names;
  }
  static constexpr const char* ToItsEnd = ", to its end";
};

struct Drawn {
  const iv::SheetSprite* picture;
  bool otherSet;  // from the set 529 px on
};
using DrawnPicture = std::function<Drawn(bool right)>;
// A faced picture from the set of his facing (529 on facing right).
inline DrawnPicture OwnSet(const iv::SheetSprite& r) { return [&r](bool right) { return Drawn{&r, right}; }; }
// From the other set: he has turned round on that frame.
inline DrawnPicture OtherSet(const iv::SheetSprite& r) { return [&r](bool right) { return Drawn{&r, !right}; }; }
// The same columns whatever the facing.
inline DrawnPicture EitherSet(const iv::SheetSprite& r) { return [&r](bool) { return Drawn{&r, false}; }; }
inline DrawnPicture SetByFacing(const iv::SheetSprite& whenRight, const iv::SheetSprite& whenLeft, bool faced = true) {
  return [&whenRight, &whenLeft, faced](bool right) { return Drawn{right ? &whenRight : &whenLeft, faced && right}; };
}

// Where the picture lies on PP, from the record before and after the frame.
using DrawnPlace = std::function<Box(const PictureTable& t, const iv::FightRecord& before, const iv::FightRecord& after,
                                const iv::SheetSprite& r)>;
// At (oppX + dx, oppY + dy) as the frame leaves them.
inline DrawnPlace OnCell(int dx = 0, int dy = 0) {
  return [dx, dy](const PictureTable&, const iv::FightRecord&, const iv::FightRecord& a, const iv::SheetSprite& r) {
    return Box{a.oppX + dx, a.oppY + dy, r.w, r.h};
  };
}
// Part of a picture, w x h at (oppX + dx, oppY + dy).
inline DrawnPlace OnPart(int dx, int dy, int w, int h) {
  return [=](const PictureTable&, const iv::FightRecord&, const iv::FightRecord& a, const iv::SheetSprite&) {
    return Box{a.oppX + dx, a.oppY + dy, w, h};
  };
}
// At (oppX + shift, oppY + dy): Takomatu's tentacles on the side he faces.
inline DrawnPlace OnReach(int dy) {
  return [dy](const PictureTable& t, const iv::FightRecord&, const iv::FightRecord& a, const iv::SheetSprite& r) {
    return Box{a.oppX + t.Shift(), a.oppY + dy, r.w, r.h};
  };
}
// At (oppX - shift, oppY), the shift of his facing as the table gives it.
inline DrawnPlace OnWide(int dy = 0) {
  return [dy](const PictureTable& t, const iv::FightRecord&, const iv::FightRecord& a, const iv::SheetSprite& r) {
    return Box{a.oppX - t.Shift(), a.oppY + dy, r.w, r.h};
  };
}
// Drawn before the frame moved him: at the place he started the frame from.
inline DrawnPlace OnWideBefore() {
  return [](const PictureTable& t, const iv::FightRecord& b, const iv::FightRecord&, const iv::SheetSprite& r) {
    return Box{b.oppX - t.Shift(), b.oppY, r.w, r.h};
  };
}
// Thrown: drawn where he was carried to, before the flight's step
// (16 px on, 30 up) moved him.
inline DrawnPlace OnThrown(int dy) {
  return [dy](const PictureTable&, const iv::FightRecord&, const iv::FightRecord& a, const iv::SheetSprite& r) {
    return Box{a.oppX - 16 * a.oppDirX, a.oppY + 30 + dy, r.w, r.h};
  };
}

struct PictureCase {
  const char* what;
  std::function<void(PictureTable&)> setUp;
  int frames;  // the last one is looked at
  DrawnPicture picture;
  DrawnPlace at;
  std::vector<std::string> sounds;  // played on that frame, in order
};

template <std::size_t N>
void RunPictureTable(PictureTable& t, const PictureCase (&cases)[N]) {
  for (const PictureCase& c : cases) {
    for (const bool facingRight : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (facingRight ? ", facing right" : ", facing left"));
      iv::ResetForRoundBuild(t.f, t.g.c.OpponentNo);
      iv::ResetAtFight(t.f);
      t.f.oppPlan = 0;
      t.f.oppPlanLength = 32767;
      t.g.c.StrengthLevel = 1;
      t.g.t.Timer5.stop();
      t.Face(facingRight);
      t.rnd.values.clear();
      c.setUp(t);
      iv::FightRecord before = t.f;
      for (int n = 1; n <= c.frames; ++n) {
        if (n == c.frames) {
          t.g.s.PP.clear(PictureTable::TableBackdrop);
          t.hp.wave.played.clear();
          before = t.f;
        }
        t.Step();
      }
      const Drawn e = c.picture(facingRight);
      // Only what lies on the play field can be seen.
      const Box whole = c.at(t, before, t.f, *e.picture);
      const int x0 = std::max(whole.x, 0), y0 = std::max(whole.y, 0);
      const int x1 = std::min(whole.x + whole.w, t.g.s.PP.width()), y1 = std::min(whole.y + whole.h, t.g.s.PP.height());
      const Box want = x1 > x0 && y1 > y0 ? Box{x0, y0, x1 - x0, y1 - y0} : Box{};
      const int cx = std::clamp(want.x + want.w / 2, 0, t.g.s.PP.width() - 1);
      const int cy = std::clamp(want.y + want.h / 2, 0, t.g.s.PP.height() - 1);
      const iv::Pixel atCell = t.g.s.PP.at(cx, cy);
      EXPECT_EQ(Find(t.g.s.PP, t.Leaves(*e.picture, e.otherSet)), want)
          << "the cell shows " << t.colours.nameOf(atCell);
      EXPECT_EQ(t.Sounds(), c.sounds);
    }
  }
  EXPECT_EQ(iv::opp::RegionsOutside(), 0) << iv::opp::FirstRegionOutside();
}

}  // namespace ivtest
