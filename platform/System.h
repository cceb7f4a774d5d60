#pragma once
// Process and screen facts, the clock's date, random numbers, text and
// pictures: what the game asks of the desktop besides windows and sound.
#include <memory>
#include <string>

#include "platform/Surface.h"

namespace iv {

struct Date {
  int year = 1970, month = 1, day = 1;
};

class System {
 public:
  virtual ~System() = default;
  // Takes the single-instance lock; false when another copy holds it.
  virtual bool claimSingleInstance() = 0;
  // The folder of the executable, with a trailing "/".
  virtual std::string appFolder() const = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  virtual int twipsPerPixelX() const { return 15; }
  virtual int twipsPerPixelY() const { return 15; }
  virtual bool fileExists(const std::string& path) const;
  virtual Date today() const;
  // One line for a player who started the game from a terminal.
  virtual void tellTerminal(const std::string& line);
};

// Where the single-instance lock may live: runtimeDir (the user's runtime
// folder) when it is private to the user, else a private folder of ours made
// under tempDir; empty when neither is to be had (the game then runs without
// a lock). Private: a real folder, not a link, owned by the user, closed to
// everyone else.
std::string PrivateLockFolder(const std::string& runtimeDir, const std::string& tempDir);

// One uniform generator on [0, 1).
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;
  virtual void reseedFromClock() = 0;
};

// A small fast generator; seeded for tests, from the clock in play.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(unsigned long long seed = 1) : state_(seed | 1) {}
  double next() override;
  void reseedFromClock() override;
  void seed(unsigned long long s) { state_ = s | 1; }

 private:
  unsigned long long state_;
};

struct Font {
  std::string family;  // "IPAGothic", "IPAPGothic", "Arial", "Times New Roman"
  int pixelHeight = 12;
  bool bold = false;
};

// Text without antialiasing, so the same text always gives the same pixels.
class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // Draws transparently with its top-left at (x, y).
  virtual void draw(Surface& target, int x, int y, const std::string& utf8, const Font& font, Pixel colour) = 0;
  virtual int width(const std::string& utf8, const Font& font) = 0;
};

class SheetLoader {
 public:
  virtual ~SheetLoader() = default;
  // Loads the PNG at path; false when it is missing or damaged.
  virtual bool load(const std::string& path, Surface& out) = 0;
  // Whether the PNG at path is whole and of that size. Loads it, unless the
  // loader knows a quicker way to be sure.
  virtual bool check(const std::string& path, int width, int height);
};

}  // namespace iv
