#pragma once
// Stand-ins for the desktop in tests and benchmarks: a virtual clock that
// drives the real timers, recording sound and music, and scripted answers.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace iv::headless {

class FakeSystem : public System {
 public:
  bool claimSingleInstance() override { return !otherCopyRunning; }
  std::string appFolder() const override { return folder; }
  int screenWidth() const override { return width; }
  int screenHeight() const override { return height; }
  bool fileExists(const std::string& path) const override {
    return existing.count(path) ? existing.at(path) : System::fileExists(path);
  }
  Date today() const override { return date; }

  bool otherCopyRunning = false;
  std::string folder = "./";
  int width = 1024, height = 768;
  Date date{1997, 4, 1};
  std::map<std::string, bool> existing;  // overrides of the real file test
};

// Every call, in order, as text: "open <path>", "play <path>", ...
class RecordingSequencer : public Sequencer {
 public:
  int open(const std::string& path) override;
  int play(const std::string& path) override;
  int playFromStart(const std::string& path) override;
  int close(const std::string& path) override;
  bool isOpen(const std::string& path) const override { return devices.count(path) != 0; }
  int mode(const std::string& path) const override;

  // A song that has played to its end.
  void finish(const std::string& path) { devices[path] = SeqModeStopped; }

  std::vector<std::string> log;
  std::map<std::string, int> devices;  // open devices and their modes
  bool portBusy = false;
  bool failOpen = false;  // a file the sequencer cannot take
};

class RecordingWave : public WaveOut {
 public:
  explicit RecordingWave(TimerHub& hub) : hub_(hub) {}
  bool hasDevice() const override { return device; }
  void play(const std::string& path, bool wait) override;

  struct Played {
    std::string path;
    bool wait;
    std::int64_t tick;
  };
  std::vector<Played> played;
  bool device = true;
  // System ticks a blocking sound holds the program (the sound's length).
  int blockingTicks = 10;

 private:
  TimerHub& hub_;
};

// Text as filled boxes: deterministic and font-free, for tests that only
// need to know where text went. Width is 0.5 x height per byte.
class BoxText : public TextRenderer {
 public:
  void draw(Surface& target, int x, int y, const std::string& utf8, const Font& font, Pixel colour) override;
  int width(const std::string& utf8, const Font& font) override;
  std::vector<std::string> drawn;
};

// Sheets of their listed sizes, filled with a colour, when no file is given.
class BlankSheets : public SheetLoader {
 public:
  bool load(const std::string& path, Surface& out) override;
  SheetLoader* fallback = nullptr;  // tried first, when set
  std::vector<std::string> loadedPaths;
};

class ScriptedUi : public Ui {
 public:
  void showStartupWindow(const Surface&, int x, int y) override {
    startupShown = true;
    startupX = x;
    startupY = y;
  }
  void closeStartupWindow() override { startupShown = false; }
  void showMainWindow() override { mainShown = true; }
  void present() override { ++presents; }
  void quit() override { quitRequested = true; }

  bool startupShown = false;
  int startupX = 0, startupY = 0;
  bool mainShown = false;
  int presents = 0;
  bool quitRequested = false;
};

// Owns the stand-ins and a Platform that uses them.
struct HeadlessPlatform {
  HeadlessPlatform();
  Platform platform;
  FakeSystem system;
  SeededRandom random{12345};
  RecordingSequencer sequencer;
  RecordingWave wave{platform.timers};
  BoxText text;
  BlankSheets sheets;
  ScriptedUi ui;

  // Advances the virtual clock by n system ticks, firing timers tick by tick.
  void runTicks(int n);
  // Runs until pred holds or limit ticks have passed; true when it held.
  bool runUntil(const std::function<bool()>& pred, int limit);
};

}  // namespace iv::headless
