#pragma once
// A sheet in which every region of its table is painted a colour of its own
// (its mask black, a mask-only region white), so the colour a frame leaves
// on PP names the picture it drew, in which facing set and where.
#include <gtest/gtest.h>

#include <string>

#include "assets/DorbmpRegions.h"
#include "platform/Surface.h"
#include "platform/System.h"

namespace ivtest {

// The colour of region i of a table, in its base set or the set 529 px on.
// Blue is even, so a mask marked with the lowest blue bit shows over them as
// over the backdrop.
inline iv::Pixel RegionColour(int i, bool otherSet) { return iv::Rgb(20 + 4 * i, otherSet ? 200 : 60, 122); }

class RegionColourSheets : public iv::SheetLoader {
 public:
  RegionColourSheets(const char* name, int w, int h, const iv::SheetSprite* regions, std::size_t count)
      : name_(name), w_(w), h_(h), regions_(regions), count_(count) {}

  bool load(const std::string& path, iv::Surface& out) override {
    const std::string file = name_ + ".png";
    if (path.size() < file.size() || path.compare(path.size() - file.size(), file.size(), file) != 0) return false;
    out.resize(w_, h_, iv::Rgb(1, 2, 3));  // no region: a colour no table uses
    for (std::size_t i = 0; i < count_; ++i) {
      const iv::SheetSprite& r = regions_[i];
      for (const bool other : {false, true}) {
        if (other && !r.faced) continue;
        const int dx = other ? iv::FacingOffset : 0;
        if (r.kind == iv::SpriteKind::MaskOnly) {
          out.fillBox(r.x + dx, r.y, r.x + dx + r.w - 1, r.y + r.h - 1, iv::White);
          continue;
        }
        out.fillBox(r.x + dx, r.y, r.x + dx + r.w - 1, r.y + r.h - 1, RegionColour(int(i), other));
        if (r.kind == iv::SpriteKind::Masked)
          out.fillBox(r.maskX + dx, r.maskY, r.maskX + dx + r.w - 1, r.maskY + r.h - 1, other ? otherMask : iv::Black);
      }
    }
    return true;
  }

  // The masks of the set 529 px on: black unless a test marks them (with a
  // low bit it can tell from a backdrop whose matching bit is set).
  iv::Pixel otherMask = iv::Black;

  // The colour region r shows in its base set or the other one.
  iv::Pixel shows(const iv::SheetSprite& r, bool otherSet) const {
    for (std::size_t i = 0; i < count_; ++i) {
      const iv::SheetSprite& t = regions_[i];
      if (t.x == r.x && t.y == r.y && t.w == r.w && t.h == r.h && t.maskX == r.maskX && t.maskY == r.maskY)
        return RegionColour(int(i), otherSet && r.faced);
    }
    ADD_FAILURE() << r.name << " is not in the table";
    return 0;
  }

  // Which region and set a colour is, for the failure messages.
  std::string nameOf(iv::Pixel p) const {
    for (std::size_t i = 0; i < count_; ++i)
      for (const bool other : {false, true})
        if (RegionColour(int(i), other) == p) return std::string(regions_[i].name) + (other ? " (other set)" : "");
    return "no region";
  }

 private:
  std::string name_;
  int w_, h_;
  const iv::SheetSprite* regions_;
  std::size_t count_;
};

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "(" << b.x << ", " << b.y << ") " << b.w << "x" << b.h;
}

// Where a colour lies on a surface: the box round all its pixels.
inline Box Find(const iv::Surface& s, iv::Pixel colour) {
  int x0 = s.width(), y0 = s.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.at(x, y) == colour) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace ivtest
