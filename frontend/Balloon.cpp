#include "frontend/Balloon.h"

#include "assets/DorbmpRegions.h"

namespace iv {
namespace {

struct BalloonPlace {
  const SheetSprite* picture;
  bool hero;  // beside the hero, else beside the opponent
  int above;  // the balloon's top lies this far above the speaker's
};
constexpr BalloonPlace kBalloons[4] = {
    {&DorBalloonHero, true, 90},
    {&DorBalloonOpp, false, 90},
    {&DorBalloonShout, true, 100},
    {&DorBalloonShout, false, 100},
};
// The text starts this far above the speaker's top, whatever the balloon.
constexpr int TextAbove = 60;
// Lines this long widen the balloon by WideExtra, half on each side.
constexpr int WideFrom = 10, WideExtra = 40;

}  // namespace

void DrawBalloon(Game& g) {
  BalloonState& b = g.balloon;
  const int chars = CharCount(b.balloonText);
  // The extra width lives in the loop counter for the length of the call.
  g.f.loopIndex = chars >= WideFrom ? WideExtra : 0;
  if (b.balloonKind >= 0 && b.balloonKind <= 3) {
    const BalloonPlace& place = kBalloons[b.balloonKind];
    const int speakerX = place.hero ? g.f.heroX : g.f.oppX;
    const int speakerY = place.hero ? g.f.heroY : g.f.oppY;
    b.balloonX = i16(speakerX - 20);
    b.balloonY = i16(speakerY - place.above);
    b.balloonTextWidth = i16(BalloonCharW * chars);

    const SheetSprite& r = *place.picture;
    const int w = g.f.loopIndex;
    Surface& dor = g.sheets.get("DORBMP");
    StretchBlt(g.s.PP, b.balloonX - w / 2, b.balloonY, r.w + w, r.h, dor, r.maskX, r.maskY, r.w, r.h, Rop::SrcAnd);
    StretchBlt(g.s.PP, b.balloonX - w / 2, b.balloonY, r.w + w, r.h, dor, r.x, r.y, r.w, r.h, Rop::SrcInvert);

    TextPen& pen = g.s.PPText;
    pen.foreColour = QBColor(0);
    // Centred on the plain balloon's middle; an odd difference leaves half a pixel.
    pen.currentX = (b.balloonX + (r.w - b.balloonTextWidth) / 2.0) * g.c.TwipsPerPixelX;
    pen.currentY = double(speakerY - TextAbove) * g.c.TwipsPerPixelY;
    PrintWithPen(*g.pf.text, g.s.PP, pen, g.c.TwipsPerPixelX, g.c.TwipsPerPixelY, b.balloonText);
  }
  g.f.loopIndex = 0;
}

}  // namespace iv
