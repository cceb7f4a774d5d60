#pragma once
// Stand-ins for the desktop in tests and benchmarks: a virtual clock that
// drives the real timers, recording sound and music, and scripted answers.
#include <deque>
#include <functional>
#include <map>
#include <set>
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
    ++lookups;
    return existing.count(path) ? existing.at(path) : System::fileExists(path);
  }
  Date today() const override { return date; }
  void tellTerminal(const std::string& line) override { terminal.push_back(line); }

  bool otherCopyRunning = false;
  std::string folder = "./";
  int width = 1024, height = 768;
  Date date{1997, 4, 1};
  std::map<std::string, bool> existing;  // overrides of the real file test
  mutable int lookups = 0;                // file tests asked for
  std::vector<std::string> terminal;      // lines told to the terminal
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
  bool check(const std::string& path, int width, int height) override;
  SheetLoader* fallback = nullptr;  // tried first, when set
  std::vector<std::string> loadedPaths;
  std::set<std::string> missing;  // sheet names that cannot be read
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
  // The music changer: the script plays the player's part (it must end with
  // Ok or Cancel); without one the dialog is left as Cancel leaves it.
  void showMusicChanger(MusicChanger& changer) override {
    ++musicChangerShows;
    if (musicChangerScript) musicChangerScript(changer);
  }
  std::function<void(MusicChanger&)> musicChangerScript;
  int musicChangerShows = 0;
  // The option dialogs likewise: each script plays the player's part while
  // the dialog is up; without one, the dialog is left by its OK (the
  // high-score entry with the name box as it stands), or by Cancel (keys).
  void showHiscoreEntry(HiscoreEntry& entry) override;
  void showRanking(RankingView& view) override;
  void showKeyCustomise(KeyCustomiser& dialog) override;
  std::function<void(HiscoreEntry&)> hiscoreScript;
  std::function<void(RankingView&)> rankingScript;
  std::function<void(KeyCustomiser&)> keyScript;
  int hiscoreShows = 0, rankingShows = 0, keyShows = 0;

  bool startupShown = false;
  int startupX = 0, startupY = 0;
  bool mainShown = false;
  int presents = 0;
  bool quitRequested = false;

  // The small dialogs: each show takes the next scripted answer. Without one
  // the dialog is answered with its rightmost button (No, Quit, Ok), the way
  // that ends a scripted run soonest.
  struct Answer {
    int button = -1;    // -1: Esc or the window manager's close
    int ticksOpen = 0;  // system ticks that pass, timers firing, while it is up
    std::function<void()> whileOpen;  // the player's doings while it is up
  };
  int showDialog(const DialogView& view) override;
  void messageBox(const std::string& title, const std::string& text) override {
    messageBoxes.push_back({title, text});
  }
  void placeMainWindow(int x, int y, int w, int h) override;
  void setMainWindowCaption(const std::string& c) override { caption = c; }
  bool mainWindowMinimised() const override { return minimised; }
  void popupOptionMenu(int x, int y) override { optionPopups.push_back({x, y}); }
  void popupGameMenu(int x, int y) override { gamePopups.push_back({x, y}); }
  void showHelp(const std::string& path) override { helpPages.push_back(path); }
  void endProgram() override { programEnded = true; }
  void setMousePointer(const std::string& surface, const std::string& pointer) override {
    pointers.push_back({surface, pointer});
  }

  TimerHub* hub = nullptr;  // the clock that runs while a dialog is up
  std::deque<Answer> answers;
  std::vector<DialogView> dialogs;  // every dialog shown, in order
  std::vector<std::pair<std::string, std::string>> messageBoxes;
  std::vector<std::pair<int, int>> optionPopups, gamePopups;
  std::vector<std::string> helpPages;
  std::vector<std::pair<std::string, std::string>> pointers;  // every pointer set: surface, pointer
  std::string caption;
  int mainX = 0, mainY = 0, clientW = 0, clientH = 0;
  bool minimised = false;
  bool programEnded = false;
};

// The generator, reseeded from the virtual clock where the game reseeds from
// the real one: a run that reseeds on the same tick draws the same numbers.
class VirtualClockRandom : public SeededRandom {
 public:
  VirtualClockRandom(const TimerHub& hub, unsigned long long seed) : SeededRandom(seed), hub_(hub) {}
  void reseedFromClock() override;
  int reseeds = 0;

 private:
  const TimerHub& hub_;
};

// Owns the stand-ins and a Platform that uses them.
struct HeadlessPlatform {
  HeadlessPlatform();
  Platform platform;
  FakeSystem system;
  VirtualClockRandom random{platform.timers, 12345};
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
