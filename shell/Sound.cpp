#include "shell/Sound.h"

#include "platform/Profile.h"

namespace iv {

std::string FindSound(const Game& g, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  const std::string path = FindFileNoCase(g.c.AppFolder, name);
  return g.pf.system->fileExists(path) ? path : std::string();
}

i16 PlayWave(Game& g, const std::string& name) {
  if (g.soundOff()) return 0;
  if (!g.pf.wave->hasDevice()) return -1;
  const bool wait = g.c.WaveFlags == WaveWait;
  // What was drawn before a blocking sound stands on screen while it plays.
  if (wait && g.pf.ui) g.pf.ui->present();
  g.pf.wave->play(FindSound(g, name), wait);
  return 0;
}

i16 StartBgm(Game& g, const std::string& path) {
  if (g.soundOff()) return 0;
  if (!g.c.OpenMidiFile.empty()) StopBgm(g);
  // A path with no file under it (or a folder, a FIFO, a device) is
  // remembered as failed too: the tick would otherwise look it up again
  // every 55 ms for as long as the scene lasts.
  if (!g.pf.system->fileExists(path)) {
    g.c.BgmFailedFile = path;
    return -1;
  }
  const int opened = g.pf.sequencer->open(path);
  if (g.pf.sequencer->play(path) == SeqErrPortInUse) return -1;
  // Remembered whatever the answer; a file that failed is not tried again by
  // the tick.
  g.c.BgmFailedFile = opened == 0 ? std::string() : path;
  g.c.OpenMidiFile = path;
  return 0;
}

void StopBgm(Game& g) {
  if (g.soundOff()) return;
  if (GetBgmMode(g, g.c.OpenMidiFile) != SeqModeNotReady) g.pf.sequencer->close(g.c.OpenMidiFile);
  g.c.OpenMidiFile.clear();
}

i16 GetBgmMode(Game& g, const std::string& path) {
  if (g.soundOff()) return 0;
  if (!g.pf.sequencer->isOpen(path)) return SeqModeNotReady;
  return i16(g.pf.sequencer->mode(path));
}

void KeepBgmAlive(Game& g, const std::string& path) {
  if (g.soundOff()) return;
  if (path != g.c.OpenMidiFile) StopBgm(g);
  const int mode = GetBgmMode(g, g.c.OpenMidiFile);
  if (mode == SeqModeNotReady) {
    // Remembered, yet nothing is open under it: the sequencer could not take
    // the file (or gave it up while loading it).
    if (!g.c.OpenMidiFile.empty()) g.c.BgmFailedFile = g.c.OpenMidiFile;
    if (path != g.c.BgmFailedFile) StartBgm(g, path);
  } else if (mode == SeqModeStopped) {
    g.pf.sequencer->playFromStart(path);
  }
}

void BgmLoopTick(Game& g) {
  if (g.soundOff() || g.c.BgmLoopOn == 0) return;
  KeepBgmAlive(g, g.c.BgmFile);
}

void StartSceneMusic(Game& g, int entry) {
  g.c.BgmLoopOn = 0;
  StopBgm(g);
  g.c.BgmFile = g.c.BgmTable[std::size_t(entry)];
  StartBgm(g, g.c.BgmFile);
  g.c.BgmLoopOn = 1;
}

void StopSceneMusic(Game& g) {
  g.c.BgmLoopOn = 0;
  StopBgm(g);
}

}  // namespace iv
