#pragma once
// The main window's client area as the screen shows it: the panel, the
// clock box on it and the play field in front, for pictures in docs.
#include <QImage>

#include "shell/Game.h"

namespace ivtest {

inline QImage Screen(const iv::Game& g) {
  QImage img(636, 428, QImage::Format_RGB32);
  img.fill(Qt::black);
  auto put = [&img](const iv::Surface& s, int x0, int y0) {
    const auto& px = s.shown();
    if (px.empty()) return;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x)
        if (x0 + x < 636 && y0 + y < 428) img.setPixel(x0 + x, y0 + y, px[std::size_t(y) * s.width() + x]);
  };
  put(g.s.Picture1, 0, 0);
  put(g.s.TIMP, 296, 19);
  put(g.s.PP, 10, 65);
  return img;
}

}  // namespace ivtest
