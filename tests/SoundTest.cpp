/*
 * Checks how background music and wave sounds start, stop, retry and fail, on a headless platform
 * with a temporary folder. Most music tests fill a BgmTable slot, call StartSceneMusic and then
 * run ticks, on which a song is repeated, retried or left alone. The outcome is read from the
 * sequencer's log and from g.c.OpenMidiFile. The wave tests look at the recorded plays or at timer
 * counts, and the last test calls the file filter directly, without a game.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/headless/Headless.h"
#include "shell/Sound.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

// Member order matters: g takes hp.platform and log refers into hp, so hp must come before both.
// Clearing log empties the sequencer's own record.
struct SoundFixture : ::testing::Test {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  std::vector<std::string>& log = hp.sequencer.log;
  SoundFixture() {
    g.c.AppFolder = dir.folder();
    dir.write("a.mid", "MThd");
    dir.write("b.mid", "MThd");
  }
  std::string A() const { return dir.file("a.mid"); }
  std::string B() const { return dir.file("b.mid"); }
};

}  // namespace

TEST_F(SoundFixture, ASongThatEndsIsPlayedAgainFromTheStart) {
  g.c.BgmTable[2] = A();
  StartSceneMusic(g, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"open " + A(), "play " + A()}));
  EXPECT_EQ(g.c.OpenMidiFile, A());
  hp.runTicks(1);
  EXPECT_EQ(log.size(), 2u);  // still playing: the tick leaves it alone
  hp.sequencer.finish(A());
  hp.runTicks(1);
  EXPECT_EQ(log.back(), "play " + A() + " from 0");
}

TEST_F(SoundFixture, AnotherPathClosesAndOpensInOneStep) {
  StartBgm(g, A());
  log.clear();
  KeepBgmAlive(g, B());
  EXPECT_EQ(log, (std::vector<std::string>{"close " + A(), "open " + B(), "play " + B()}));
}

TEST_F(SoundFixture, SoundOffThenASceneChangeThenOn) {
  g.c.BgmTable[2] = A();
  g.c.BgmTable[3] = B();
  StartSceneMusic(g, 2);
  // Sound Off closes the music first, while sound is still on.
  StopBgm(g);
  g.menu.SOON.checked = false;
  g.menu.SOOF.checked = true;
  log.clear();
  // Nothing is logged here, yet the tick after Sound On opens B: the scene's song is chosen even
  // while sound is off.
  StartSceneMusic(g, 3);
  hp.runTicks(3);
  EXPECT_TRUE(log.empty());
  g.menu.SOOF.checked = false;
  g.menu.SOON.checked = true;
  hp.runTicks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"open " + B(), "play " + B()}));
}

TEST_F(SoundFixture, AnEntryWithNoPlayableFileIsLookedUpOnceAScene) {
  ::mkfifo(dir.file("fifo.mid").c_str(), 0600);
  std::filesystem::create_directory(dir.file("folder.mid"));
  std::filesystem::create_symlink("/dev/null", dir.file("device.mid"));
  for (const char* name : {"none.mid", "folder.mid", "fifo.mid", "device.mid"}) {
    SCOPED_TRACE(name);
    g.c.BgmTable[2] = dir.file(name);
    // Counted afresh for each name: one lookup at the scene start, none in the 200 ticks, then a
    // second at the next start.
    hp.system.lookups = 0;
    log.clear();
    StartSceneMusic(g, 2);
    hp.runTicks(200);
    EXPECT_EQ(hp.system.lookups, 1);
    EXPECT_TRUE(log.empty());  // the sequencer never saw it
    EXPECT_EQ(g.c.OpenMidiFile, "");
    // The next scene's start looks again, so a file put there meanwhile plays.
    StartSceneMusic(g, 2);
    EXPECT_EQ(hp.system.lookups, 2);
  }
  std::filesystem::copy_file(A(), dir.file("none.mid"));
  log.clear();
  g.c.BgmTable[2] = dir.file("none.mid");
  StartSceneMusic(g, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"open " + dir.file("none.mid"), "play " + dir.file("none.mid")}));
}

TEST_F(SoundFixture, ABusyPortIsRetriedSilently) {
  g.c.BgmTable[0] = A();
  hp.sequencer.portBusy = true;
  StartSceneMusic(g, 0);
  EXPECT_EQ(g.c.OpenMidiFile, "");  // 337: not remembered
  const auto tries = log.size();
  hp.runTicks(1);
  EXPECT_GT(log.size(), tries);     // the tick tries again
  hp.sequencer.portBusy = false;
  hp.runTicks(1);
  EXPECT_EQ(g.c.OpenMidiFile, A());
  EXPECT_EQ(hp.sequencer.mode(A()), SeqModePlaying);
}

TEST_F(SoundFixture, AFileTheSequencerCannotTakeIsNotRetriedUntilMusicStartsAgain) {
  hp.sequencer.failOpen = true;
  g.c.BgmTable[0] = A();
  g.c.BgmTable[1] = B();
  StartSceneMusic(g, 0);
  // Unlike with a busy port, the failed path is remembered, which keeps the tick from trying it
  // again.
  EXPECT_EQ(g.c.OpenMidiFile, A());
  log.clear();
  hp.runTicks(20);
  EXPECT_TRUE(log.empty());  // the keep-alive leaves the failed file alone
  // The next scene's start tries it again, as it tries any other file.
  hp.sequencer.failOpen = false;
  StartSceneMusic(g, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"open " + A(), "play " + A()}));
  EXPECT_EQ(hp.sequencer.mode(A()), SeqModePlaying);
  // A file that fails while it loads (the device goes away) is left alone too,
  // and another path is started at once.
  hp.sequencer.failOpen = true;
  hp.sequencer.devices.clear();
  log.clear();
  hp.runTicks(20);
  EXPECT_TRUE(log.empty());
  // Set directly, without StartSceneMusic, so the tick alone must notice the new path. No close of
  // A is expected, as its device is already gone.
  g.c.BgmFile = B();
  hp.sequencer.failOpen = false;
  hp.runTicks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"open " + B(), "play " + B()}));
}

TEST_F(SoundFixture, WavesAreFoundWithoutRegardToCase) {
  dir.write("ボッ.WAV", "RIFF");
  dir.write("Pi.wav", "RIFF");
  PlaySound(g, "ボッ.WAV", WavePlayOn);
  PlaySound(g, "PI.WAV", WavePlayOn);
  PlaySound(g, "missing.WAV", WavePlayOn);
  PlaySound(g, "../escape.WAV", WavePlayOn);
  ASSERT_EQ(hp.wave.played.size(), 4u);
  EXPECT_EQ(hp.wave.played[0].path, dir.file("ボッ.WAV"));
  EXPECT_EQ(hp.wave.played[1].path, dir.file("Pi.wav"));
  EXPECT_EQ(hp.wave.played[2].path, "");  // the default sound
  EXPECT_EQ(hp.wave.played[3].path, "");
  hp.wave.device = false;
  EXPECT_EQ(PlayWave(g, "Pi.wav"), -1);
  // The device is still missing, but the result changes from -1 to 0: Sound Off is decided before
  // the device matters. Neither call adds to played, which stays at four.
  g.menu.SOOF.checked = true;
  EXPECT_EQ(PlayWave(g, "Pi.wav"), 0);
  EXPECT_EQ(hp.wave.played.size(), 4u);
}

TEST_F(SoundFixture, ABlockingSoundHoldsEveryTimerAndEachFiresOnceAfter) {
  int frames = 0, clock = 0;
  g.t.Timer2.onTick = [&] { ++frames; };
  g.t.Timer1.onTick = [&] { ++clock; };
  g.t.Timer2.start(50);
  g.t.Timer1.start(1000);
  // Timer2 comes due on each tick here, so the wait spans 40 of its periods and at least one of
  // Timer1's. Each still fires once afterwards: frames goes from 1 to 2, not to 41.
  hp.wave.blockingTicks = 40;  // longer than the clock's second
  hp.runTicks(1);
  EXPECT_EQ(frames, 1);
  PlaySound(g, "TIMEUP.WAV", WaveWait);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(clock, 0);
  EXPECT_GE(hp.ui.presents, 1);  // the picture stood before the wait
  hp.runTicks(1);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(clock, 1);
  // The other missed periods are dropped, not handed out over later ticks: frames gains its usual
  // one and clock stays at 1.
  hp.runTicks(1);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(clock, 1);
}

TEST(MidiFiles, OnlyARegularMidiFileOfASaneSizeReachesTheAudioLibrary) {
  ivtest::TempFolder dir;
  // The length is given because the literal contains zero bytes; without it the string would end
  // after MThd.
  const std::string header = std::string("MThd\0\0\0\6\0\0\0\1\0\x60", 14);
  dir.write("song.mid", header + "MTrk");
  dir.write("riff.mid", "RIFF" + header);
  dir.write("short.mid", "MThd\0\0\0\6");
  dir.write("huge.mid", header);
  std::filesystem::resize_file(dir.file("huge.mid"), MidiMaxBytes + 1);  // sparse: costs no disk
  dir.write("limit.mid", header);
  // Exactly MidiMaxBytes is accepted and one byte more is refused, so the limit is inclusive.
  std::filesystem::resize_file(dir.file("limit.mid"), MidiMaxBytes);
  ::mkfifo(dir.file("fifo.mid").c_str(), 0600);
  // Reading this to its end would never finish, so it has to be refused by what the link points
  // to.
  std::filesystem::create_symlink("/dev/zero", dir.file("zero.mid"));
  std::filesystem::create_directory(dir.file("folder.mid"));
  const std::pair<const char*, bool> cases[] = {
      {"song.mid", true},  {"limit.mid", true},  {"riff.mid", false},   {"short.mid", false}, {"huge.mid", false},
      {"fifo.mid", false}, {"zero.mid", false},  {"folder.mid", false}, {"none.mid", false},
  };
  for (auto [name, ok] : cases) {
    EXPECT_EQ(MidiFileAcceptable(dir.file(name)), ok) << name;
    std::string bytes;
    EXPECT_EQ(ReadMidiFile(dir.file(name), bytes), ok) << name;
    if (ok) {
      // Just the header is compared, because song.mid goes on with MTrk and limit.mid with zero
      // bytes up to the limit.
      EXPECT_EQ(bytes.compare(0, 14, header), 0) << name;
    }
  }
}
