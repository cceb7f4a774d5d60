/*
 * Turns settings into text for the settings file and back, by way of the shared ProfileBuffer,
 * which each read and each queued write overwrites. Reads fetch one key at a time, and numbers go
 * through a lenient parser that ends in a clamped 16-bit value. Writes gather in a SettingsWrites
 * and go out only at save(), which passes a failure on to a notice given once. AppFolder must be
 * set before any read or save, because the file's path and the relative music paths are built from
 * it.
 */
#include "shell/Settings.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "dialogs/Ranking.h"
#include "platform/Profile.h"
#include "shell/Dialogs.h"

namespace iv {

std::string SettingsPath(const Game& g) { return FindFileNoCase(g.c.AppFolder, SettingsFileName); }

// The blank in front of a one-digit number is part of the key. Sixteen bytes hold the longest int:
// 3 letters, 11 characters and the terminator.
std::string BgmKey(int entry) {
  char key[16];
  std::snprintf(key, sizeof key, "BGM%2d", entry);
  return key;
}

std::string ReadTextKey(Game& g, const std::string& section, const std::string& key, int size) {
  g.c.ProfileBuffer = ProfileRead(section, key, "", size, SettingsPath(g));
  return g.c.ProfileBuffer;
}

i16 ReadNumberKey(Game& g, const std::string& section, const std::string& key, int size) {
  return ProfileNumber(ReadTextKey(g, section, key, size));
}

// Only queues the value; without a later save() it is lost when the object goes.
void SettingsWrites::text(const std::string& section, const std::string& key, const std::string& value) {
  // The value goes out left-aligned in the whole blank-padded buffer.
  std::string buffer = Utf8Cut(value, ProfileBufferLength);
  // Makes every entry exactly 256 bytes: "ON" is queued with 254 blanks behind it.
  buffer.resize(ProfileBufferLength, ' ');
  g_.c.ProfileBuffer = buffer;
  entries_.push_back({section, key, g_.c.ProfileBuffer});
}

void SettingsWrites::blankLed(const std::string& section, const std::string& key, int value) {
  text(section, key, BlankLed(value));
}

void SettingsWrites::plain(const std::string& section, const std::string& key, int value) {
  text(section, key, PlainNumber(value));
}

// The queue is emptied whatever the outcome, so a refused group is not tried again by the next
// save() and the object can take a new group.
void SettingsWrites::save() {
  const ProfileFault fault = ProfileWriteAll(entries_, SettingsPath(g_));
  entries_.clear();
  if (fault != ProfileFault::None) TellSettingsCannotBeKept(g_, fault);
}

// A group of one, so each call writes the file anew; values that must change together belong in
// one SettingsWrites.
void WriteTextKey(Game& g, const std::string& section, const std::string& key, const std::string& value) {
  SettingsWrites w(g);
  w.text(section, key, value);
  w.save();
}

void WriteBlankLedKey(Game& g, const std::string& section, const std::string& key, int value) {
  WriteTextKey(g, section, key, BlankLed(value));
}

void WritePlainKey(Game& g, const std::string& section, const std::string& key, int value) {
  WriteTextKey(g, section, key, PlainNumber(value));
}

const char* ProfileFaultText(ProfileFault fault) {
  switch (fault) {
    case ProfileFault::CannotRead: return "cannot be read";
    case ProfileFault::NotPlainFile: return "is not a plain file";
    case ProfileFault::Full: return "is full";
    case ProfileFault::CannotWrite: return "cannot be written";
    case ProfileFault::None: break;
  }
  return "";
}

void TellIfSettingsCannotBeKept(Game& g) {
  const ProfileFault fault = ProfileFileFault(SettingsPath(g));
  if (fault != ProfileFault::None) TellSettingsCannotBeKept(g, fault);
}

void TellSettingsCannotBeKept(Game& g, ProfileFault fault) {
  if (fault == ProfileFault::None || g.form1.settingsLossTold) return;
  // Set before the dialog opens, so a further failure while it is up returns at the top instead of
  // opening a second one.
  g.form1.settingsLossTold = true;
  const std::string path = SettingsPath(g);
  const std::string reason = ProfileFaultText(fault);
  g.pf.system->tellTerminal("Ironvale: the settings file " + path + " " + reason +
                            "; settings changed now will not be kept.");
  // A program told to end (a signal) goes on ending: no one is there to answer.
  if (g.form1.ended) return;
  g.form1.settingsLossText = "The settings file\r" + path + "\r" + reason + ", so settings changed now will not be kept.";
  // MessageNo is borrowed for this dialog and put back, so a number the caller had set survives.
  const i16 asked = g.c.MessageNo;
  g.c.MessageNo = MessageSettingsLost;
  Form13(g);
  g.c.MessageNo = asked;
}

// Measures the longest numeric start of the text and converts just that part: " 38" gives 38,
// "12abc" gives 12, "2.5" gives 2 and "3.5" gives 4. Empty or non-numeric text gives 0.
i16 ProfileNumber(const std::string& text) {
  // A decimal number with an optional fraction and exponent; anything else,
  // hexadecimal forms included, ends the number.
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  const std::size_t start = i;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (text[i] == '+' || text[i] == '-') ++i;
  bool any = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    // digits() has to stand first: it moves i past the fraction, and with any in front "1.5" would
    // stop after the point and read as 1.
    any = digits() || any;
  }
  if (!any) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const std::size_t mark = i++;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent mark with no digits behind it is given back, so "12e+" reads as 12.
    if (!digits()) i = mark;
  }
  // Read in the C locale: the point is a point whatever the user's locale
  // says (the desktop sets the user's locale for the whole program).
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
  const double v = ::strtod_l(text.substr(start, i - start).c_str(), nullptr, c);
  // The limits come before the cast, since converting an out-of-range double to i16 is undefined.
  // "1e999" becomes infinity and ends here as 32767.
  if (!(v < 32767.0)) return 32767;
  if (v <= -32768.0) return -32768;
  return i16(std::nearbyint(v));  // the default rounding mode sends halves to even
}

namespace {
// Built by appending: GCC 12 warns falsely (-Wrestrict) on "text" + std::string.
std::string Numbered(const char* prefix, int n, const char* suffix = "") {
  std::string key(prefix);
  key.append(std::to_string(n)).append(suffix);
  return key;
}
}  // namespace

std::string BlankLed(int value) { return value >= 0 ? Numbered(" ", value) : std::to_string(value); }

std::string PlainNumber(int value) { return std::to_string(value); }

bool SwitchIsOn(const std::string& text) { return text == "ON"; }

std::string MusicPathOf(const Game& g, const std::string& entry) {
  // The shipped soundtrack is named relative to the program's folder, as the
  // sounds are found there, so a moved or copied folder keeps its music.
  if (entry.empty() || entry.front() == '/') return entry;
  // Joined without a separator, so AppFolder must end in a slash.
  std::string path = g.c.AppFolder;
  path.append(entry);
  return path;
}

// Undoes MusicPathOf for files under the program's folder. The path must be longer than the
// folder, so the folder itself is not cut down to an empty entry.
std::string MusicEntryOf(const Game& g, const std::string& path) {
  const std::string& home = g.c.AppFolder;
  if (path.size() > home.size() && path.compare(0, home.size(), home) == 0) return path.substr(home.size());
  return path;
}

// lastEntry is included and must lie inside BgmTable: 11 reads twelve entries and leaves later
// ones as they were.
void ReadMusicTable(Game& g, int lastEntry) {
  for (int n = 0; n <= lastEntry; ++n)
    g.c.BgmTable[std::size_t(n)] = MusicPathOf(g, ReadTextKey(g, "MIDI", BgmKey(n), 256));
}

void ReadStartupSettings(Game& g) {
  Common& c = g.c;
  ReadMusicTable(g, 11);
  for (int n = 0; n < RankRows; ++n) c.RankPlace[std::size_t(n)] = ReadNumberKey(g, "SCORE", Numbered("RANK", n), 1);
  for (int n = 0; n < KeyActions; ++n) c.KeyTable[std::size_t(n)] = ReadNumberKey(g, "KEYBOAD", std::to_string(n), 10);
  for (int n = 0; n < RankRows; ++n) c.RankName[std::size_t(n)] = ReadTextKey(g, "SCORE", Numbered("R", n, "NAME"), 256);
  for (int n = 0; n < RankRows; ++n) c.RankDate[std::size_t(n)] = ReadTextKey(g, "SCORE", Numbered("R", n, "DATE"), 256);
  for (int n = 0; n < RankRows; ++n) c.RankStage[std::size_t(n)] = ReadNumberKey(g, "SCORE", Numbered("R", n, "STAGE"), 10);
  for (int n = 0; n < RankRows; ++n) c.RankScore[std::size_t(n)] = ReadNumberKey(g, "SCORE", Numbered("R", n, "SCORE"), 256);
  // Has to follow the loops above, which fill the place, name, date, stage and score arrays in
  // Common.
  OrderReadRanking(c);
  c.MenuLanguage = ReadNumberKey(g, "MODE", "MENU", 256);
  c.FlashMode = ReadNumberKey(g, "MODE", "FLASH", 256);
  if (c.FlashMode > 3) c.FlashMode = 0;  // a negative value stays as read
}

// All six values go out in one save(), so the file is replaced once.
void WriteCloseSettings(Game& g) {
  SettingsWrites w(g);
  w.plain("MODE", "MENU", g.c.MenuLanguage);
  w.plain("MODE", "FLASH", g.c.FlashMode);
  w.text("CUSTOM", "ANIMATION", g.c.AnimationSetting);
  w.text("CUSTOM", "SHOW_STORY", g.c.ShowStorySetting);
  w.text("CUSTOM", "WAIT", g.c.WaitSetting);
  w.text("CUSTOM", "SOUND", g.c.SoundSetting);
  w.save();
}

}  // namespace iv
