#pragma once
// Wave sounds and MIDI music on SDL2_mixer; MIDI through FluidSynth with the
// TimGM6mb SoundFont. With no audio device everything stays silent.
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace iv {

class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

class SdlWave : public WaveOut {
 public:
  explicit SdlWave(const SdlAudio& audio, std::string defaultSound) : audio_(audio), default_(std::move(defaultSound)) {}
  ~SdlWave() override;
  bool hasDevice() const override { return audio_.ok(); }
  void play(const std::string& path, bool wait) override;

 private:
  const SdlAudio& audio_;
  std::string default_;
  Mix_Chunk* chunk_ = nullptr;
};

// A song is loaded on a thread of its own: the synthesiser loads its
// SoundFont anew for every song, which takes tens of milliseconds, and the
// window must not lose a frame to it. A song that is still loading counts as
// open and playing; it starts the moment it is ready, and a song that fails
// to load is no longer open.
class SdlSequencer : public Sequencer {
 public:
  explicit SdlSequencer(const SdlAudio& audio) : audio_(audio) {}
  ~SdlSequencer() override;
  int open(const std::string& path) override;
  int play(const std::string& path) override;
  int playFromStart(const std::string& path) override;
  int close(const std::string& path) override;
  bool isOpen(const std::string& path) const override;
  int mode(const std::string& path) const override;

 private:
  struct Song {
    std::future<Mix_Music*> loading;  // valid until the load has been collected
    Mix_Music* music = nullptr;
    bool wantPlay = false;
  };
  // Collects finished loads: starts those asked to play, drops failed ones,
  // frees those closed while they loaded.
  void settle() const;
  void start(Mix_Music* music) const;

  const SdlAudio& audio_;
  mutable std::map<std::string, Song> songs_;
  mutable std::vector<std::future<Mix_Music*>> closedWhileLoading_;
  mutable Mix_Music* playing_ = nullptr;
};

}  // namespace iv
