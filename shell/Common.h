#pragma once
// The shared variables of the game's one code module. Numbers keep their
// 16-bit meaning; where a sum could overflow, the adders saturate instead.
#include <array>
#include <cstdint>
#include <string>

namespace iv {

using i16 = std::int16_t;

enum ScreenModes : i16 { ModeBusy = 0, ModeFight = 1, ModeTitle = 2, ModeSelect = 3, ModeSetup = 4 };
enum ConfirmReplies : i16 { ReplyNo = 1, ReplyYes = 2 };
enum MessageNumbers : i16 { ConfirmQuit = 1, ConfirmTitle = 2, MessageWelcome = 6, MessageSettingsLost = 7 };

inline constexpr int MusicEntries = 13;
inline constexpr int RankRows = 5;
inline constexpr int KeyActions = 7;  // jump, duck, left, right, punch, kick, pause
enum KeyAction { KeyJump = 0, KeyDuck, KeyLeft, KeyRight, KeyPunch, KeyKick, KeyPause };

struct Common {
  i16 ScreenMode = ModeBusy;
  i16 Paused = 0;
  i16 OpponentNo = 1;
  i16 StageNo = 1;
  i16 StrengthLevel = 1;
  i16 Score = 0;
  i16 Continues = 2;
  i16 WinCount = 0, LoseCount = 0, DrawCount = 0;
  std::array<i16, KeyActions> KeyTable{};
  std::array<std::string, MusicEntries> BgmTable{};
  std::string BgmFile;
  i16 BgmLoopOn = 0;
  std::string OpenMidiFile;
  // A file the sequencer could not take: the keep-alive leaves it alone until
  // music is started again (a load can cost as much as reading the file).
  std::string BgmFailedFile;
  i16 WaveFlags = 1;
  i16 MessageNo = 0;
  i16 ConfirmAnswer = 0;
  std::string AppFolder;
  i16 TwipsPerPixelX = 15, TwipsPerPixelY = 15;
  i16 MenuLanguage = 0;
  i16 FlashMode = 0;
  i16 FrameIntervalMs = 50, HeroShotIntervalMs = 50, OpponentShotIntervalMs = 50;
  std::string AnimationSetting = "ON", ShowStorySetting = "ON", WaitSetting = "ON", SoundSetting = "ON";
  std::array<std::string, RankRows> RankName{}, RankDate{};
  std::array<i16, RankRows> RankScore{}, RankStage{};
  // 0..4 as stored (always 0); 5 is the place of a new entry.
  std::array<i16, RankRows + 1> RankPlace{};
  std::string ProfileBuffer;
};

// 16-bit sums that must not wrap: held at the type's limits.
inline i16 SaturatingAdd(i16 a, int b) {
  const int s = int(a) + b;
  return i16(s > 32767 ? 32767 : s < -32768 ? -32768 : s);
}
// Counters that count at most to 99 (the free-battle log).
inline void CountTo99(i16& counter) {
  if (counter < 99) ++counter;
}

}  // namespace iv
