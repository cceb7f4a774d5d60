#pragma once
// Sound effects and music: one wave sound at a time by name, and one MIDI file
// at a time on the sequencer, kept looping by the BGMLOOP tick.
#include <string>

#include "shell/Game.h"

namespace iv {

inline constexpr int WaveWait = 0;  // return when the sound has ended
inline constexpr int WavePlayOn = 1;

// Where the sound of that name is: matched without regard to case in the
// program's folder; empty when there is none (the default sound plays).
std::string FindSound(const Game& g, const std::string& name);

i16 PlayWave(Game& g, const std::string& name);
i16 StartBgm(Game& g, const std::string& path);
void StopBgm(Game& g);
i16 GetBgmMode(Game& g, const std::string& path);
void KeepBgmAlive(Game& g, const std::string& path);
void BgmLoopTick(Game& g);

// The protocol every scene follows to start and to stop its music.
void StartSceneMusic(Game& g, int entry);
void StopSceneMusic(Game& g);

// WaveFlags then PlayWave, as every caller does.
inline void PlaySound(Game& g, const std::string& name, int flags) {
  g.c.WaveFlags = i16(flags);
  PlayWave(g, name);
}

}  // namespace iv
