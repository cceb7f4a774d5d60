#include "platform/qt/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace iv {

namespace {
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
}

SdlAudio::SdlAudio() {
  // SDL's own SIGINT and SIGTERM handlers would swallow them: the game ends
  // on them itself, as a close answered Yes (EndSignals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // MIDI plays through FluidSynth. The mixer's Timidity player would read a
  // "timidity.cfg" from the folder the game was started in, and follow it.
  SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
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

namespace {

// The synthesiser reads a SoundFont's samples with OpenMP on every core, and
// the idle workers then spin: some ten times the processor time of one
// thread doing it alone, and no quicker. A song loads on a thread of its own
// anyway, so that thread loads it alone. Where the synthesiser is built
// without OpenMP there is nothing to set.
void LoadOnThisThreadAlone() {
  using SetThreads = void (*)(int);
  static const auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  if (set) set(1);  // for parallel work started on the calling thread only
}

// On the loading thread: the file read whole, then handed to the library from
// memory, so what is loaded is what was checked.
Mix_Music* LoadSong(const std::string& path) {
  std::string bytes;
  if (!ReadMidiFile(path, bytes)) return nullptr;
  LoadOnThisThreadAlone();
  // One load at a time: the synthesiser's set-up is not safe to run twice at
  // once (a song closed while it loads may still be loading as the next one
  // starts).
  static std::mutex oneAtATime;
  const std::lock_guard<std::mutex> lock(oneAtATime);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  // The MIDI player takes a copy of the data while it loads.
  return Mix_LoadMUSType_RW(rw, MUS_MID, 1);
}

bool Ready(const std::future<Mix_Music*>& f) {
  return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

SdlSequencer::~SdlSequencer() {
  Mix_HaltMusic();
  for (auto& [path, song] : songs_) {
    if (song.loading.valid()) song.music = song.loading.get();
    if (song.music) Mix_FreeMusic(song.music);
  }
  for (auto& f : closedWhileLoading_)
    if (Mix_Music* m = f.get()) Mix_FreeMusic(m);
}

void SdlSequencer::start(Mix_Music* music) const {
  if (Mix_PlayMusic(music, 1) == 0) playing_ = music;
}

void SdlSequencer::settle() const {
  for (auto it = songs_.begin(); it != songs_.end();) {
    Song& song = it->second;
    if (song.loading.valid() && Ready(song.loading)) {
      song.music = song.loading.get();
      if (!song.music) {
        it = songs_.erase(it);
        continue;
      }
      if (song.wantPlay) start(song.music);
    }
    ++it;
  }
  for (auto it = closedWhileLoading_.begin(); it != closedWhileLoading_.end();) {
    if (!Ready(*it)) {
      ++it;
      continue;
    }
    if (Mix_Music* m = it->get()) Mix_FreeMusic(m);
    it = closedWhileLoading_.erase(it);
  }
}

int SdlSequencer::open(const std::string& path) {
  settle();
  if (!audio_.ok()) return 1;
  if (songs_.count(path)) return 0;
  // Kind, size and header are looked at here; nothing else is read.
  if (!MidiFileAcceptable(path)) return 1;
  songs_[path].loading = std::async(std::launch::async, LoadSong, path);
  return 0;
}

int SdlSequencer::play(const std::string& path) {
  settle();
  const auto it = songs_.find(path);
  if (it == songs_.end()) return 1;
  if (!it->second.music) {
    it->second.wantPlay = true;  // starts when it has loaded
    return 0;
  }
  if (Mix_PlayMusic(it->second.music, 1) != 0) return 1;
  playing_ = it->second.music;
  return 0;
}

int SdlSequencer::playFromStart(const std::string& path) { return play(path); }

int SdlSequencer::close(const std::string& path) {
  settle();
  const auto it = songs_.find(path);
  if (it == songs_.end()) return 1;
  Song& song = it->second;
  if (song.loading.valid()) {
    closedWhileLoading_.push_back(std::move(song.loading));
  } else {
    if (playing_ == song.music) {
      Mix_HaltMusic();
      playing_ = nullptr;
    }
    Mix_FreeMusic(song.music);
  }
  songs_.erase(it);
  return 0;
}

bool SdlSequencer::isOpen(const std::string& path) const {
  settle();
  return songs_.count(path) != 0;
}

int SdlSequencer::mode(const std::string& path) const {
  settle();
  const auto it = songs_.find(path);
  if (it == songs_.end()) return SeqModeNotReady;
  const Song& song = it->second;
  if (!song.music) return song.wantPlay ? SeqModePlaying : SeqModeStopped;
  return playing_ == song.music && Mix_PlayingMusic() ? SeqModePlaying : SeqModeStopped;
}

}  // namespace iv
