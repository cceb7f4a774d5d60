#pragma once
// The settings file RURUVO.ini: its value forms, and the groups of reads and
// writes the game makes. Every value passes through ProfileBuffer.
#include <string>

#include "shell/Game.h"

namespace iv {

// Writers name it so; readers name it "RURUVO.INI". Both reach one file.
inline constexpr const char* SettingsFileName = "RURUVO.ini";
inline constexpr int ProfileBufferLength = 256;

std::string SettingsPath(const Game& g);

// "BGM 0" .. "BGM12": the entry number right-aligned in two characters.
std::string BgmKey(int entry);

// Reads through ProfileBuffer with a size of 256, 10 or 1.
std::string ReadTextKey(Game& g, const std::string& section, const std::string& key, int size);
i16 ReadNumberKey(Game& g, const std::string& section, const std::string& key, int size);
void WriteTextKey(Game& g, const std::string& section, const std::string& key, const std::string& value);
void WriteBlankLedKey(Game& g, const std::string& section, const std::string& key, int value);
void WritePlainKey(Game& g, const std::string& section, const std::string& key, int value);

// Value forms.
i16 ProfileNumber(const std::string& text);  // rounds half to even, clamps to 16 bits
std::string BlankLed(int value);             // " 38", " 0", "-1"
std::string PlainNumber(int value);          // "1", "-1"
bool SwitchIsOn(const std::string& text);    // only exactly "ON"

// The start-up reads, in their order.
void ReadStartupSettings(Game& g);
// MIDI "BGM 0" .. "BGM12" into every entry (a resume re-reads them all).
void ReadMusicTable(Game& g, int lastEntry);
// An entry not starting at the root names a file in the program's folder;
// the music changer stores such files in that form again.
std::string MusicPathOf(const Game& g, const std::string& entry);
std::string MusicEntryOf(const Game& g, const std::string& path);
// The close writes: MENU, FLASH, then the four switches.
void WriteCloseSettings(Game& g);

}  // namespace iv
