#include "platform/qt/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

namespace iv {

namespace {
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
}

SdlAudio::SdlAudio() {
  // SDL's own SIGINT and SIGTERM handlers would swallow them: the game ends
  // on them itself, as a close answered Yes (EndSignals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MID);
  Mix_SetSoundFonts(kSoundFont);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);  // one wave sound at a time, as the old desktop had
  ok_ = true;
}

SdlAudio::~SdlAudio() {
  if (!ok_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlWave::~SdlWave() {
  if (chunk_) {
    Mix_HaltChannel(0);
    Mix_FreeChunk(chunk_);
  }
}

void SdlWave::play(const std::string& path, bool wait) {
  if (!audio_.ok()) return;
  Mix_HaltChannel(0);
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = Mix_LoadWAV((path.empty() ? default_ : path).c_str());
  if (!chunk_ && !path.empty()) chunk_ = Mix_LoadWAV(default_.c_str());  // a damaged file: the chime
  if (!chunk_) return;
  if (Mix_PlayChannel(0, chunk_, 0) < 0 || !wait) return;
  // The whole program waits for the sound, as it did on the old desktop.
  while (Mix_Playing(0)) SDL_Delay(2);
}

SdlSequencer::~SdlSequencer() {
  Mix_HaltMusic();
  for (auto& [path, song] : songs_) Mix_FreeMusic(song);
}

int SdlSequencer::open(const std::string& path) {
  if (!audio_.ok()) return 1;
  if (songs_.count(path)) return 0;
  Mix_Music* song = Mix_LoadMUS(path.c_str());
  if (!song) return 1;
  songs_[path] = song;
  return 0;
}

int SdlSequencer::play(const std::string& path) {
  const auto it = songs_.find(path);
  if (it == songs_.end()) return 1;
  if (Mix_PlayMusic(it->second, 1) != 0) return 1;
  playing_ = it->second;
  return 0;
}

int SdlSequencer::playFromStart(const std::string& path) { return play(path); }

int SdlSequencer::close(const std::string& path) {
  const auto it = songs_.find(path);
  if (it == songs_.end()) return 1;
  if (playing_ == it->second) {
    Mix_HaltMusic();
    playing_ = nullptr;
  }
  Mix_FreeMusic(it->second);
  songs_.erase(it);
  return 0;
}

int SdlSequencer::mode(const std::string& path) const {
  const auto it = songs_.find(path);
  if (it == songs_.end()) return SeqModeNotReady;
  return playing_ == it->second && Mix_PlayingMusic() ? SeqModePlaying : SeqModeStopped;
}

}  // namespace iv
