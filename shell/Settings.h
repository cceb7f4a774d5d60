#pragma once
// The settings file RURUVO.ini: its value forms, and the groups of reads and
// writes the game makes. Every value passes through ProfileBuffer.
#include <string>
#include <vector>

#include "platform/Profile.h"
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

// A group of writes that belong together (a ranking, a key set, a music
// table): each value passes through ProfileBuffer as a single write's does,
// and save() replaces the file once, so a kill never leaves half a group.
class SettingsWrites {
 public:
  explicit SettingsWrites(Game& g) : g_(g) {}
  void text(const std::string& section, const std::string& key, const std::string& value);
  void blankLed(const std::string& section, const std::string& key, int value);
  void plain(const std::string& section, const std::string& key, int value);
  void save();

 private:
  Game& g_;
  std::vector<ProfileEntry> entries_;
};

// A settings file that exists but cannot keep the settings is told once, on
// the terminal and in a message, naming the file and why; the game plays on.
// At start-up, for what the file is; after a refused write, for that.
void TellIfSettingsCannotBeKept(Game& g);
void TellSettingsCannotBeKept(Game& g, ProfileFault fault);
// "cannot be read", "is not a plain file", "is full", "cannot be written".
const char* ProfileFaultText(ProfileFault fault);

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
