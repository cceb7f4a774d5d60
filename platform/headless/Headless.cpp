#include "platform/headless/Headless.h"

#include "assets/Sheets.h"
#include "dialogs/KeyCustomise.h"
#include "dialogs/Ranking.h"

namespace iv::headless {

int RecordingSequencer::open(const std::string& path) {
  log.push_back("open " + path);
  if (!failOpen) devices[path] = SeqModePlaying;
  return failOpen ? 1 : 0;
}

int RecordingSequencer::play(const std::string& path) {
  log.push_back("play " + path);
  // The busy port is tested before the device, so a path that was not opened also gets
  // SeqErrPortInUse.
  if (portBusy) return SeqErrPortInUse;
  if (!devices.count(path)) return 1;
  devices[path] = SeqModePlaying;
  return 0;
}

int RecordingSequencer::playFromStart(const std::string& path) {
  log.push_back("play " + path + " from 0");
  if (!devices.count(path)) return 1;
  devices[path] = SeqModePlaying;
  return 0;
}

int RecordingSequencer::close(const std::string& path) {
  log.push_back("close " + path);
  devices.erase(path);
  return 0;
}

int RecordingSequencer::mode(const std::string& path) const {
  const auto it = devices.find(path);
  return it == devices.end() ? SeqModeNotReady : it->second;
}

void RecordingWave::play(const std::string& path, bool wait) {
  // Logged before the clock moves, so the tick is the one on which the sound began.
  played.push_back({path, wait, hub_.now()});
  if (!wait) return;
  // The whole program waits: the ticks pass, nothing fires; afterwards each
  // late timer fires once, at the next tick.
  hub_.hold(true);
  hub_.advanceTo(hub_.now() + blockingTicks);
  hub_.hold(false);
}

void BoxText::draw(Surface& target, int x, int y, const std::string& utf8, const Font& font, Pixel colour) {
  drawn.push_back(utf8);
  const int w = width(utf8, font);
  // Two bytes at 12 pixels are 12 wide and fill x to x + 11; empty text is logged but fills
  // nothing.
  if (w > 0) target.fillBox(x, y, x + w - 1, y + font.pixelHeight - 1, colour);
}

int BoxText::width(const std::string& utf8, const Font& font) { return int(utf8.size()) * font.pixelHeight / 2; }

namespace {
std::string SheetName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.size() > 4) name.resize(name.size() - 4);  // ".png"
  return name;
}
}  // namespace

bool BlankSheets::check(const std::string& path, int width, int height) {
  const SheetInfo* info = FindSheet(SheetName(path));
  return !missing.count(SheetName(path)) && info && info->width == width && info->height == height;
}

bool BlankSheets::load(const std::string& path, Surface& out) {
  loadedPaths.push_back(path);
  const std::string name = SheetName(path);
  // Tested before the fallback, so a sheet listed as missing fails even where a real file could be
  // loaded.
  if (missing.count(name)) return false;
  if (fallback && fallback->load(path, out)) return true;
  if (const SheetInfo* info = FindSheet(name)) {
    out.resize(info->width, info->height, White);
    return true;
  }
  return false;
}

int ScriptedUi::showDialog(const DialogView& view) {
  dialogs.push_back(view);
  Answer a;
  if (!answers.empty()) {
    // Taken off the queue before time passes, so a dialog opened by a timer meanwhile gets the
    // next answer.
    a = std::move(answers.front());
    answers.pop_front();
  } else {
    // On equal x the earlier button wins; without buttons this stays -1 and closeButton is
    // returned.
    int right = -1;
    for (std::size_t i = 0; i < view.buttons.size(); ++i)
      if (right < 0 || view.buttons[i].x > view.buttons[std::size_t(right)].x) right = int(i);
    a.button = right;
  }
  for (int i = 0; i < a.ticksOpen && hub; ++i) hub->advanceTo(hub->now() + 1);
  if (a.whileOpen) a.whileOpen();
  return a.button < 0 ? view.closeButton : a.button;
}

void ScriptedUi::showHiscoreEntry(HiscoreEntry& entry) {
  ++hiscoreShows;
  if (hiscoreScript) hiscoreScript(entry);
  entry.pressOk();
}

void ScriptedUi::showRanking(RankingView& view) {
  ++rankingShows;
  if (rankingScript) rankingScript(view);
  view.pressOk();
}

void ScriptedUi::showKeyCustomise(KeyCustomiser& dialog) {
  ++keyShows;
  if (keyScript) keyScript(dialog);
  dialog.pressCancel();
}

void ScriptedUi::placeMainWindow(int x, int y, int w, int h) {
  if (x >= 0) mainX = x;
  if (y >= 0) mainY = y;
  clientW = w;
  clientH = h;
}

void VirtualClockRandom::reseedFromClock() {
  ++reseeds;
  seed(0x9E3779B97F4A7C15ULL ^ static_cast<unsigned long long>(hub_.now()));
}

HeadlessPlatform::HeadlessPlatform() {
  // These pointers lead to members of this same object, so it must stay where it was built.
  ui.hub = &platform.timers;
  platform.system = &system;
  platform.random = &random;
  platform.wave = &wave;
  platform.sequencer = &sequencer;
  platform.text = &text;
  platform.sheets = &sheets;
  platform.ui = &ui;
}

void HeadlessPlatform::runTicks(int n) {
  for (int i = 0; i < n; ++i) platform.timers.advanceTo(platform.timers.now() + 1);
}

bool HeadlessPlatform::runUntil(const std::function<bool()>& pred, int limit) {
  // The condition is tested before each tick: if it already holds, no time passes. A limit of 3
  // allows three ticks and a fourth test after the last.
  for (int i = 0; i < limit; ++i) {
    if (pred()) return true;
    runTicks(1);
  }
  return pred();
}

}  // namespace iv::headless
