#pragma once
// Wave sounds and MIDI music on SDL2_mixer; MIDI through FluidSynth with the
// TimGM6mb SoundFont. With no audio device everything stays silent.
#include <map>
#include <string>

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

class SdlSequencer : public Sequencer {
 public:
  explicit SdlSequencer(const SdlAudio& audio) : audio_(audio) {}
  ~SdlSequencer() override;
  int open(const std::string& path) override;
  int play(const std::string& path) override;
  int playFromStart(const std::string& path) override;
  int close(const std::string& path) override;
  bool isOpen(const std::string& path) const override { return songs_.count(path) != 0; }
  int mode(const std::string& path) const override;

 private:
  const SdlAudio& audio_;
  std::map<std::string, Mix_Music*> songs_;
  Mix_Music* playing_ = nullptr;
};

}  // namespace iv
