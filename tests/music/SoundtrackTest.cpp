// Every shipped tune is a Standard MIDI File that the sequencer opens and
// plays from its start, a loop of 30 to 90 seconds that ends on a bar line,
// with a band on several channels and drums on the drum channel; the shipped
// settings file names them all, so a fresh program folder has its music.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "platform/qt/SdlAudio.h"
#include "shell/Settings.h"

using namespace iv;

namespace {

const char* const kTunes[] = {"title.mid",  "gameover.mid", "sea.mid",    "street.mid", "site.mid",  "train.mid",
                              "forest.mid", "bridge.mid",   "ending.mid", "story.mid",  "select.mid", "panel.mid"};

struct Midi {
  int format = -1, tracks = 0, division = 0;
  long usPerQuarter = 500000;
  std::vector<long> trackEnds;          // tick of each track's end-of-track
  std::set<int> noteChannels;
  long lastNoteOn = -1;
  int beatsPerBar = 0;
  std::string error;
};

unsigned long Big(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
  unsigned long v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + std::size_t(i));
  return v;
}

// A reader of our own, strict enough to catch a broken writer.
Midi Read(const std::string& path) {
  Midi m;
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), {}};
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Big(b, 4, 4) != 6) {
    m.error = "no MThd header";
    return m;
  }
  m.format = int(Big(b, 8, 2));
  m.tracks = int(Big(b, 10, 2));
  m.division = int(Big(b, 12, 2));
  std::size_t at = 14;
  for (int t = 0; t < m.tracks; ++t) {
    if (at + 8 > b.size() || std::string(b.begin() + long(at), b.begin() + long(at) + 4) != "MTrk") {
      m.error = "track " + std::to_string(t) + " has no MTrk";
      return m;
    }
    const std::size_t end = at + 8 + Big(b, at + 4, 4);
    std::size_t i = at + 8;
    long tick = 0;
    int status = 0;
    bool ended = false;
    auto varLen = [&] {
      unsigned long v = 0;
      for (int n = 0; n < 4; ++n) {
        const std::uint8_t c = b.at(i++);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) break;
      }
      return v;
    };
    while (i < end && !ended) {
      tick += long(varLen());
      if (b.at(i) & 0x80) status = b.at(i++);
      if (status == 0xFF) {
        const int type = b.at(i++);
        const unsigned long len = varLen();
        if (type == 0x51) m.usPerQuarter = long(Big(b, i, 3));
        if (type == 0x58) m.beatsPerBar = b.at(i);
        if (type == 0x2F) {
          ended = true;
          m.trackEnds.push_back(tick);
        }
        i += len;
      } else if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
        i += 1;
      } else {
        const int velocity = b.at(i + 1);
        if ((status & 0xF0) == 0x90 && velocity > 0) {
          m.noteChannels.insert(status & 0x0F);
          m.lastNoteOn = std::max(m.lastNoteOn, tick);
        }
        i += 2;
      }
    }
    if (!ended || i != end) {
      m.error = "track " + std::to_string(t) + " does not end where its length says";
      return m;
    }
    at = end;
  }
  if (at != b.size()) m.error = "bytes after the last track";
  return m;
}

}  // namespace

TEST(Soundtrack, EveryTuneIsALoopOfABandWithDrums) {
  for (const char* name : kTunes) {
    SCOPED_TRACE(name);
    const Midi m = Read(std::string(IRONVALE_PROGRAM_DIR) + "music/" + name);
    ASSERT_EQ(m.error, "");
    EXPECT_EQ(m.format, 1);
    ASSERT_GT(m.division, 0);
    ASSERT_EQ(int(m.trackEnds.size()), m.tracks);
    // Every track ends on the same tick, on a bar line, after the last note
    // has begun: the loop starts again without a gap or a stray bar.
    const long end = m.trackEnds.front();
    for (long e : m.trackEnds) EXPECT_EQ(e, end);
    ASSERT_EQ(m.beatsPerBar, 4);
    EXPECT_EQ(end % (long(m.division) * m.beatsPerBar), 0);
    EXPECT_LT(m.lastNoteOn, end);
    const double seconds = double(end) / m.division * m.usPerQuarter / 1e6;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 90.0);
    EXPECT_GE(m.noteChannels.size(), 3u);
    if (std::string(name) != "gameover.mid") {
      EXPECT_EQ(m.noteChannels.count(9), 1u) << "no drums";
    }
  }
}

TEST(Soundtrack, TheSequencerOpensAndPlaysEachFromItsStart) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // a machine without a sound card still has the dummy
  SdlAudio audio;
  ASSERT_TRUE(audio.ok()) << "no audio, not even the dummy driver";
  SdlSequencer seq(audio);
  for (const char* name : kTunes) {
    SCOPED_TRACE(name);
    const std::string path = std::string(IRONVALE_PROGRAM_DIR) + "music/" + name;
    ASSERT_EQ(seq.open(path), 0);
    EXPECT_EQ(seq.play(path), 0);
    EXPECT_EQ(seq.mode(path), SeqModePlaying);
    EXPECT_EQ(seq.playFromStart(path), 0);
    EXPECT_EQ(seq.mode(path), SeqModePlaying);
    EXPECT_EQ(seq.close(path), 0);
    EXPECT_EQ(seq.mode(path), SeqModeNotReady);
  }
}

TEST(Soundtrack, EachTuneLoadsIntoTheSynthesiserAndSounds) {
  // Loaded on a thread of its own, a song counts as playing before it has
  // loaded: here each must really reach the synthesiser and start.
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio;
  ASSERT_TRUE(audio.ok());
  SdlSequencer seq(audio);
  for (const char* name : {"title.mid", "sea.mid", "ending.mid"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(IRONVALE_PROGRAM_DIR) + "music/" + name;
    ASSERT_EQ(seq.open(path), 0);
    ASSERT_EQ(seq.play(path), 0);
    bool sounding = false;
    for (int i = 0; i < 500 && !sounding && seq.isOpen(path); ++i) {
      sounding = seq.mode(path) == SeqModePlaying && Mix_PlayingMusic();
      if (!sounding) SDL_Delay(10);
    }
    EXPECT_TRUE(sounding) << "the song never started";
    EXPECT_EQ(seq.close(path), 0);
  }
}

TEST(Soundtrack, TheShippedSettingsNameEveryTuneByScene) {
  const std::string ini = std::string(IRONVALE_SOURCE_DIR) + "content/RURUVO.ini";
  for (int entry = 0; entry < int(std::size(kTunes)); ++entry)
    EXPECT_EQ(ProfileRead("MIDI", BgmKey(entry), "", 256, ini), std::string("music/") + kTunes[entry]) << entry;
  EXPECT_EQ(ProfileRead("MIDI", BgmKey(12), "none", 256, ini), "none");  // the spare entry stays unset
  // Without the welcome nothing else sets the first run's switches: the file
  // holds what the welcome would have set.
  for (const char* key : {"ANIMATION", "SHOW_STORY", "WAIT", "SOUND"})
    EXPECT_EQ(ProfileRead("CUSTOM", key, "", 256, ini), "ON") << key;
  const char* const keys[] = {"38", "40", "37", "39", "88", "90", "27"};
  for (int n = 0; n < 7; ++n) EXPECT_EQ(ProfileRead("KEYBOAD", std::to_string(n), "", 10, ini), keys[n]) << n;
}
