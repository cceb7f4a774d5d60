// The sounds the build lays into the program folder: every name the game
// plays is there, under its exact name, as a short PCM wave file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "shell/Sound.h"

using namespace iv;

namespace {

// Every sound the game plays by name.
const char* const GameSounds[] = {
    "BIBIBI.WAV",  "DORRIK.WAV",  "DRAW.WAV",     "FIGHT.WAV",   "FINAL.WAV",   "GEKI.WAV",    "GETRED.WAV",
    "JENIF.WAV",   "KAZEDAN.WAV", "KUME-O.WAV",   "KYRETU.WAV",  "LOSE.WAV",    "MUTARO.WAV",  "ONE.WAV",
    "PERFECT.WAV", "Pi.WAV",      "ROUND.WAV",    "SIMU.WAV",    "TAKOM.WAV",   "THREE.WAV",   "TIMEUP.WAV",
    "TWO.WAV",     "VDLKURA.WAV", "VENDREL.WAV",  "VICTORY.WAV", "VRETU.WAV",   "VS.WAV",      "VSOLT.WAV",
    "WIN.WAV",     "YAMETE.WAV",  "ウォォ.WAV",   "ウワッ.WAV",  "ザザー.WAV",  "スチャッ.WAV", "ズダン.WAV",
    "ドラム缶.WAV", "バシッ.WAV",  "バッ.WAV",     "ピューイ.WAV", "ボッ.WAV",    "女王.WAV",    "無念.WAV",
    "爆発.WAV",    "臭魂？.WAV",  "ｲﾖｶﾈ.WAV",     "ｲﾖｺﾂ.WAV",    "ｲﾖｺﾂｱﾀ.WAV",  "ｲﾖﾀﾞｻ.WAV",   "ｲﾖﾀﾞﾒ.WAV",
    "ｲﾖﾋﾄﾞ.WAV",   "ｴｲ.WAV",      "ｷｧｱｱ.WAV",     "ｸﾒｳﾜ.WAV",    "ｸﾒｶﾁ.WAV",    "ｸﾒﾏｹ.WAV",    "ｸﾞﾙﾝｯ.WAV",
    "ｾｷﾀﾞﾝ.WAV",   "ﾀｺｳﾜ.WAV",    "ﾀｺｶﾁ.WAV",     "ﾀｺｽﾐ.WAV",    "ﾀｺﾀﾞﾒ.WAV",   "ﾆｮｷｱｼ.WAV",   "ﾆｮｷｹﾝ.WAV",
    "ﾋﾞｭｰﾝ.WAV",   "ﾌｫﾝ.WAV",     "ﾍｲﾍﾞｲ.WAV",    "ﾍﾞﾝｶﾁ.WAV",   "ﾍﾞﾝﾀﾞﾒ.WAV",  "ﾎｯﾎｯﾎ.WAV",   "ﾑﾀ-ｳﾜｯ.WAV",
    "ﾑﾀVIC.WAV",   "ﾓｳﾀﾞﾒ.WAV",
};

// The round flow's voices hold the whole game while they play.
const char* const BlockingVoices[] = {"ROUND.WAV", "ONE.WAV",  "TWO.WAV",  "THREE.WAV",   "FINAL.WAV", "FIGHT.WAV",
                                      "WIN.WAV",   "LOSE.WAV", "DRAW.WAV", "PERFECT.WAV", "TIMEUP.WAV", "VS.WAV"};

// Takes the text before the first tab of each row as the name; a row without a tab is taken whole.
// Duplicates are kept so that a test can find them, and a manifest that cannot be opened gives an
// empty list.
std::vector<std::string> ManifestNames() {
  std::ifstream in(std::string(IRONVALE_SOURCE_DIR) + "content/sounds.tsv");
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    names.push_back(line.substr(0, line.find('\t')));
  }
  return names;
}

// The facts of one wave file. The numbers count only when valid is true; otherwise problem says
// why reading stopped.
struct Wave {
  bool valid = false;
  std::string problem;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::uint32_t dataBytes = 0;
  // At 22050 Hz, one channel and 16 bits a second takes 44100 bytes, so 22050 data bytes last 0.5
  // s. A zero field gives 0 instead of a division by zero.
  double seconds() const { return rate && channels && bits ? double(dataBytes) / (rate * channels * bits / 8) : 0; }
};

// Reads a little-endian number by starting at its last byte: 0x22 0x56 becomes 0x5622, or 22050.
// The cast stops bytes from 0x80 up being sign-extended. There is no range check, so the caller
// must keep at + bytes inside s.
std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | std::uint8_t(s[at + std::size_t(i)]);
  return v;
}

// Loads the whole file and walks its chunks, skipping unknown ones. The order of the fmt and data
// chunks is not checked.
Wave ReadWave(const std::string& path) {
  Wave w;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    w.problem = "missing";
    return w;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  const std::string s = buf.str();
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
    w.problem = "not RIFF/WAVE";
    return w;
  }
  bool fmt = false, data = false;
  for (std::size_t at = 12; at + 8 <= s.size();) {
    const std::string id = s.substr(at, 4);
    const std::uint32_t size = Le(s, at + 4, 4);
    // A chunk that claims more bytes than remain ends the walk, so a data chunk cut short is
    // reported as missing.
    if (at + 8 + size > s.size()) break;
    // The last field read ends 16 bytes into the chunk's body, hence the minimum size.
    if (id == "fmt " && size >= 16) {
      w.format = int(Le(s, at + 8, 2));
      w.channels = int(Le(s, at + 10, 2));
      w.rate = int(Le(s, at + 12, 4));
      w.bits = int(Le(s, at + 22, 2));
      fmt = true;
    } else if (id == "data") {
      w.dataBytes = size;
      data = true;
    }
    // Chunks are padded to an even length, and the pad byte is not in size: a body of 5 bytes
    // moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  if (!fmt || !data) {
    w.problem = "no fmt or data chunk";
    return w;
  }
  w.valid = true;
  return w;
}

// Joins the two without a separator, so the folder macro has to end in a slash.
std::string Program(const std::string& name) { return std::string(IRONVALE_PROGRAM_DIR) + name; }

}  // namespace

TEST(Sounds, EverySoundTheGamePlaysIsInTheManifest) {
  const auto names = ManifestNames();
  const std::set<std::string> listed(names.begin(), names.end());
  // A set drops repeats, so a smaller count than the list's means a name appears twice.
  EXPECT_EQ(listed.size(), names.size()) << "a name is listed twice";
  for (const char* name : GameSounds) EXPECT_TRUE(listed.count(name)) << name;
}

TEST(Sounds, EveryManifestRowIsAShortPcmWaveInTheProgramFolder) {
  const auto names = ManifestNames();
  // Also keeps an empty or unread manifest from passing, since the loop below would then test
  // nothing.
  ASSERT_GT(names.size(), std::size(GameSounds));
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const Wave w = ReadWave(Program(name));
    // Stops the whole test at the first unreadable file, because the fields below would mean
    // nothing.
    ASSERT_TRUE(w.valid) << w.problem;
    EXPECT_EQ(w.format, 1);  // PCM
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 16);
    // In this format the limits are 1764 and 66150 data bytes; the upper one is allowed, the lower
    // one is not.
    EXPECT_GT(w.seconds(), 0.04);
    EXPECT_LE(w.seconds(), 1.5);
  }
}

TEST(Sounds, BlockingAnnouncerLinesStayTight) {
  for (const char* name : BlockingVoices) {
    const Wave w = ReadWave(Program(name));
    ASSERT_TRUE(w.valid) << name << ": " << w.problem;
    // Tighter than the 1.5 s allowed to other sounds, because the game stands still for this long.
    EXPECT_LE(w.seconds(), 1.0) << name;
  }
}

TEST(Sounds, KanaAndKanjiNamesAreFoundByTheGame) {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  g.c.AppFolder = IRONVALE_PROGRAM_DIR;
  // Full-width and half-width katakana, kanji, a full-width question mark and
  // a mixed-case name; the last two ask in another letter case.
  const struct {
    const char* asked;
    const char* file;
  } cases[] = {
      {"ドラム缶.WAV", "ドラム缶.WAV"}, {"ザザー.WAV", "ザザー.WAV"},   {"臭魂？.WAV", "臭魂？.WAV"},
      {"ｲﾖｺﾂ.WAV", "ｲﾖｺﾂ.WAV"},         {"ﾑﾀ-ｳﾜｯ.WAV", "ﾑﾀ-ｳﾜｯ.WAV"}, {"無念.WAV", "無念.WAV"},
      {"Pi.WAV", "Pi.WAV"},             {"ﾍﾞﾝｶﾁ.wav", "ﾍﾞﾝｶﾁ.WAV"},   {"kume-o.wav", "KUME-O.WAV"},
  };
  for (const auto& c : cases) {
    // The answer must be the path as spelled on disk, so kume-o.wav has to yield KUME-O.WAV, and
    // the kana must come through unchanged while the extension's case is ignored.
    EXPECT_EQ(FindSound(g, c.asked), Program(c.file)) << c.asked;
    EXPECT_TRUE(ReadWave(Program(c.file)).valid) << c.file;
  }
}
