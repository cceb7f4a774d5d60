// The BGM changer over a temporary folder tree: the path line's split and the
// composed path, where it opens, Ok's thirteen keys, browsing, the preview
// states and the recovery from failed folder and drive changes.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "dialogs/MusicChanger.h"
#include "platform/Profile.h"
#include "platform/headless/Headless.h"
#include "shell/Dialogs.h"
#include "shell/Settings.h"
#include "tests/TestFolder.h"

using namespace iv;
namespace fs = std::filesystem;

namespace {

// The real disk with its drives fixed and failures injected by folder.
struct TestDisk : MusicChangerDisk {
  // The drive list is fixed so that results don't depend on what is mounted on the machine running
  // the tests.
  std::vector<std::string> driveList;
  std::map<std::string, int> failEnter;  // checkFolder
  std::map<std::string, int> failFiles;  // listFiles
  // Folders that count as present with exactly these files, without touching the real disk; used
  // for "/".
  std::map<std::string, std::vector<std::string>> fakeFiles;

  std::vector<std::string> drives() override { return driveList; }
  // An injected failure wins over a fake folder, and a fake folder over the real disk. count() is
  // asked first because operator[] would insert an entry, and its 0 would then count as an
  // injected result.
  int checkFolder(const std::string& path) override {
    if (failEnter.count(path)) return failEnter[path];
    return fakeFiles.count(path) ? 0 : MusicChangerDisk::checkFolder(path);
  }
  // Separate from checkFolder, so a folder can be entered and still fail when its files are read.
  // On an injected failure names is left as it was.
  int listFiles(const std::string& path, std::vector<std::string>& names) override {
    if (failFiles.count(path)) return failFiles[path];
    if (fakeFiles.count(path)) {
      names = fakeFiles[path];
      return 0;
    }
    return MusicChangerDisk::listFiles(path, names);
  }
};

// Collects the texts in place of showing them, so a test can check which messages came, how many
// and in which order. The title is checked on every call.
struct MessageUi : headless::ScriptedUi {
  void messageBox(const std::string& title, const std::string& text) override {
    EXPECT_EQ(title, FileErrorTitle);
    messages.push_back(text);
  }
  std::vector<std::string> messages;
};

struct ChangerFixture : ::testing::Test {
  ivtest::TempFolder dir;
  // Kept without a slash at the end, since P() and the constructor add their own.
  std::string root = FolderPath(dir.folder());
  headless::HeadlessPlatform hp;
  MessageUi ui;
  Game g{hp.platform};
  TestDisk disk;
  // A reference to the sequencer's own log, so seq.clear() empties the log itself and later checks
  // see only what came after.
  std::vector<std::string>& seq = hp.sequencer.log;

  ChangerFixture() {
    // Messages now go to ui and not to hp.ui; a test that needs the scripted changer has to switch
    // back.
    hp.platform.ui = &ui;
    // "music/A.MID" is a folder beside the file "music/a.mid", so the tree needs a disk that tells
    // upper from lower case. "other" stays empty.
    for (const char* d : {"app", "music", "music/sub", "music/A.MID", "other"}) fs::create_directories(root + "/" + d);
    for (const char* f : {"music/a.mid", "music/B.MID", "music/c.Mid", "music/song.MIDI", "music/x.mId",
                          "music/sub/a.mid", "music/A.MID/A.MID", "app/theme.mid"})
      dir.write(f, "MThd");
    // Ends in a slash, unlike the folder paths in the lists; that is why "app/" later splits off
    // as if it were a file name.
    g.c.AppFolder = root + "/app/";
    disk.driveList = {"/", root};
  }
  std::string P(const std::string& rel) const { return root + "/" + rel; }
  // Loading takes the draft from BgmTable, so a test fills the table before calling this.
  std::unique_ptr<MusicChanger> open() {
    auto m = std::make_unique<MusicChanger>(g, disk);
    m->LoadBgmChanger();
    return m;
  }
  // Fills entries 0 to upTo. The default 11 covers the twelve scenes and leaves entry 12 empty.
  void fillScenes(const std::string& path, int upTo = 11) {
    for (int i = 0; i <= upTo; ++i) g.c.BgmTable[std::size_t(i)] = path;
  }
  // The comparison is exact, so "a.mid" and "A.MID" are different files. Returns -1 when the name
  // isn't listed.
  int fileIndex(const MusicChanger& m, const std::string& name) const {
    for (std::size_t i = 0; i < m.File1.items.size(); ++i)
      if (m.File1.items[i] == name) return int(i);
    return -1;
  }
  // An empty string stands for no selection, which avoids indexing the list with -1.
  std::string selected(const MusicChanger& m) const {
    return m.File1.listIndex < 0 ? std::string() : m.File1.items[std::size_t(m.File1.listIndex)];
  }
  bool idle(const MusicChanger& m) const { return m.Command1.enabled && m.Command3.enabled && m.Command4.enabled; }
  // Only Stop (Command2) can be pressed during a preview; this is the reverse of idle() for the
  // other three buttons.
  bool previewing(const MusicChanger& m) const {
    return !m.Command1.enabled && !m.Command3.enabled && !m.Command4.enabled && m.Command2.enabled;
  }
};

}  // namespace

// The line is cut at the last slash that still has something after it, so "/x/ironvale/" gives
// "/x/" and "ironvale/". With no such slash both parts are empty.
TEST(MusicChangerRules, SplitRuleAndPlayableEndings) {
  const struct {
    const char* line;
    const char* folder;
    const char* name;
  } splits[] = {
      {"/m/a.mid", "/m/", "a.mid"},      {"/x/ironvale/", "/x/", "ironvale/"}, {"/a.mid", "/", "a.mid"},
      {"/A.MID/A.MID", "/A.MID/", "A.MID"}, {"/", "", ""},                      {"plain", "", ""},
      {"", "", ""},
  };
  for (const auto& s : splits) {
    // Filled with junk to prove that both outputs are overwritten, also when the line can't be
    // split.
    std::string folder = "junk", name = "junk";
    SplitPathLine(s.line, folder, name);
    EXPECT_EQ(folder, s.folder) << s.line;
    EXPECT_EQ(name, s.name) << s.line;
  }
  // Only the last three characters count, and only as mid, MID or Mid: a bare "mid" passes without
  // a dot, while "id" is too short.
  for (const char* ok : {"/m/a.mid", "/m/a.MID", "/m/a.Mid", "mid"}) EXPECT_TRUE(PlayablePath(ok)) << ok;
  for (const char* no : {"/m/a.mId", "/m/a.MIDI", "/m/a.midi", "/m/a.miD", "id", ""}) EXPECT_FALSE(PlayablePath(no)) << no;
}

TEST(MusicChangerRules, DiskErrorsMapOntoTheFileErrorCodes) {
  const std::pair<int, int> cases[] = {{ENOENT, 76}, {ENOTDIR, 76}, {EIO, 57},     {ENOSPC, 61},
                                       {ENXIO, 68},  {ENODEV, 68},  {ENOMEDIUM, 71}, {ENAMETOOLONG, 64},
                                       {EACCES, 76}, {EPERM, 76}};
  for (const auto& [e, code] : cases) {
    EXPECT_EQ(FileErrorCode(e), code) << e;
    // Every code the mapping gives must also have a text, or the user would get an empty message
    // box.
    EXPECT_FALSE(FileErrorMessage(code).empty()) << code;
  }
}

TEST_F(ChangerFixture, FirstRunOpensOnTheTitleSceneAtTheProgramFolderItself) {
  auto m = open();
  // With an empty table every draft entry falls back to the program folder, entry 12 included.
  for (const auto& d : m->BgmDraft) EXPECT_EQ(d, g.c.AppFolder);
  EXPECT_EQ(m->sceneIndex, 0);
  EXPECT_EQ(m->Combo1.listIndex, 0);
  // Twelve scenes are offered although the table has thirteen entries; the last can't be chosen.
  EXPECT_EQ(m->Combo1.items.size(), 12u);
  EXPECT_EQ(m->Combo1.items[0], "タイトル画面ＢＧＭ");
  EXPECT_EQ(m->Label6, g.c.AppFolder);
  // The folder splits into its parent and its own name: the lists show the parent.
  EXPECT_EQ(m->Dir1.path, root);
  EXPECT_EQ(m->File1.path, root);
  // Both "/" and root are beginnings of this path; the longer one must win.
  EXPECT_EQ(m->Drive1.drive, root);
  // The name part is "app/", which matches no file, so nothing is selected.
  EXPECT_EQ(m->File1.listIndex, -1);
  EXPECT_FALSE(g.t.BGMLOOP.enabled());
  // Opening only switches the loop off; the interval stays, ready for when it is enabled again.
  EXPECT_EQ(g.t.BGMLOOP.interval(), 30);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChangerFixture, OpensOnTheFirstSceneWithoutAFile) {
  // Entries 0 to 3 get a file, so scene 4 is the first one without.
  fillScenes(P("music/a.mid"), 3);
  auto m = open();
  EXPECT_EQ(m->sceneIndex, 4);
  EXPECT_EQ(m->Combo1.items[std::size_t(m->Combo1.listIndex)], "建設中のビルＢＧＭ");
  EXPECT_EQ(m->Label6, g.c.AppFolder);

  fillScenes(P("music/a.mid"));
  // With a file for every scene there is no gap to open on, so it starts at scene 0.
  auto full = open();
  EXPECT_EQ(full->sceneIndex, 0);
  EXPECT_EQ(full->Dir1.path, P("music"));
  EXPECT_EQ(selected(*full), "a.mid");
}

TEST_F(ChangerFixture, AFileNameThatAlsoNamesAFolderOpensTheInnerFile) {
  // Both the folder and the file are called A.MID. Only the last part may be taken as the file,
  // and loading must leave the draft entry as it was.
  fillScenes(P("music/A.MID/A.MID"));
  auto m = open();
  EXPECT_EQ(m->Dir1.path, P("music/A.MID"));
  EXPECT_EQ(selected(*m), "A.MID");
  EXPECT_EQ(m->Label6, P("music/A.MID/A.MID"));
  EXPECT_EQ(m->BgmDraft[0], P("music/A.MID/A.MID"));
}

TEST_F(ChangerFixture, AFileAtTheRootComposesWithOneSlash) {
  // A fake listing, so the test doesn't read the machine's real root folder.
  disk.fakeFiles["/"] = {"ROOT.MID"};
  auto m = open();
  m->setDrive("/");
  ASSERT_EQ(m->Dir1.path, "/");
  m->clickFile(0);
  // The folder "/" already ends in a slash; adding another would give "//ROOT.MID".
  EXPECT_EQ(m->Label6, "/ROOT.MID");
  EXPECT_EQ(m->BgmDraft[std::size_t(m->sceneIndex)], "/ROOT.MID");
}

TEST_F(ChangerFixture, OkWritesAllThirteenKeysAndTheLoopComesBack) {
  // Leaves scene 11 without a file, so the changer opens there, and entry 12 empty, which Ok
  // writes as the program folder.
  fillScenes(P("music/a.mid"), 10);
  auto m = open();
  ASSERT_EQ(m->sceneIndex, 11);
  m->setDirPath(P("music"));
  m->clickFile(fileIndex(*m, "B.MID"));
  m->press("Command1");
  EXPECT_TRUE(m->closed());
  EXPECT_TRUE(g.t.BGMLOOP.enabled());
  const std::string ini = g.c.AppFolder + "RURUVO.ini";
  for (int i = 0; i < 13; ++i) {
    const std::string want = i == 11 ? P("music/B.MID") : i == 12 ? g.c.AppFolder : P("music/a.mid");
    EXPECT_EQ(ProfileRead("MIDI", BgmKey(i), "", 256, ini), want) << BgmKey(i);
    EXPECT_EQ(g.c.BgmTable[std::size_t(i)], want);
  }
  const std::string text = dir.read("app/RURUVO.ini");
  // Looks at the raw text because reading back through BgmKey() would agree with any spelling.
  // One-digit numbers are padded with a blank: "BGM 0" but "BGM10".
  for (const char* key : {"BGM 0=", "BGM 9=", "BGM10=", "BGM12="}) EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST_F(ChangerFixture, OkRestartsTheMusicOfTheScreenBelow) {
  fillScenes(P("music/a.mid"));
  // Mode select: entry 10 with its new file, though only another scene changed.
  g.c.ScreenMode = ModeSelect;
  // Changed before opening, so Ok has to restart the mode select's music from the table even
  // though the user only edits scene 3.
  g.c.BgmTable[10] = P("music/c.Mid");
  auto m = open();
  seq.clear();
  m->chooseScene(3);
  m->clickFile(fileIndex(*m, "B.MID"));
  m->press("Command1");
  EXPECT_EQ(g.c.BgmFile, P("music/c.Mid"));
  EXPECT_EQ(g.c.BgmLoopOn, 1);
  EXPECT_EQ(seq.back(), "play " + P("music/c.Mid"));

  // A paused fight: only BgmFile, which the resume starts.
  g.c.ScreenMode = ModeFight;
  g.c.StageNo = 3;
  g.c.BgmFile.clear();
  auto fight = open();
  seq.clear();
  fight->press("Command1");
  // Stage 3 uses entry 4, the stage number plus one.
  EXPECT_EQ(g.c.BgmFile, g.c.BgmTable[4]);
  // The fight is paused, so Ok must not open or play anything yet.
  EXPECT_TRUE(seq.empty());

  // The free-battle panel: entry 11.
  g.c.ScreenMode = ModeSetup;
  g.panel.visible = true;
  auto panel = open();
  panel->press("Command1");
  EXPECT_EQ(g.c.BgmFile, g.c.BgmTable[11]);

  // Cancel changes nothing.
  g.panel.visible = false;
  auto cancel = open();
  cancel->chooseScene(0);
  // Cancel has something to throw away: the draft for scene 0 now points to c.Mid while the table
  // still holds a.mid.
  cancel->setDirPath(P("music"));
  cancel->clickFile(fileIndex(*cancel, "c.Mid"));
  cancel->pressDefault();
  EXPECT_TRUE(cancel->closed());
  EXPECT_EQ(g.c.BgmTable[0], P("music/a.mid"));
}

TEST_F(ChangerFixture, BrowsingIntoAFolderWithTheSameNameTakesItsFile) {
  fillScenes(P("music/a.mid"));
  auto m = open();
  m->chooseScene(5);
  ASSERT_EQ(m->Dir1.path, P("music"));
  // Returns 0 on success. The selected name a.mid also exists in the new folder, so the selection
  // and the draft follow it there.
  EXPECT_EQ(m->setDirPath(P("music/sub")), 0);
  EXPECT_EQ(m->File1.path, P("music/sub"));
  EXPECT_EQ(selected(*m), "a.mid");
  EXPECT_EQ(m->BgmDraft[5], P("music/sub/a.mid"));
  EXPECT_EQ(m->Label6, P("music/sub/a.mid"));
  // A folder without it leaves the entry alone.
  m->setDirPath(P("other"));
  EXPECT_EQ(m->File1.listIndex, -1);
  EXPECT_EQ(m->BgmDraft[5], P("music/sub/a.mid"));
}

TEST_F(ChangerFixture, TheFileListShowsMidiEndingsOnly) {
  fillScenes(P("music/a.mid"));
  auto m = open();
  // Sorted by byte, so the capital B comes before a. The folder A.MID is left out, while song.MIDI
  // and x.mId are listed although PlayablePath refuses them.
  EXPECT_EQ(m->File1.items, (std::vector<std::string>{"B.MID", "a.mid", "c.Mid", "song.MIDI", "x.mId"}));
  EXPECT_EQ(m->File1.pattern, "*.MIDI");
}

TEST_F(ChangerFixture, PreviewStates) {
  fillScenes(P("music/a.mid"));
  auto m = open();
  seq.clear();
  // A double-click previews a playable file and takes it into the draft.
  m->doubleClickFile(fileIndex(*m, "B.MID"));
  EXPECT_TRUE(previewing(*m));
  EXPECT_EQ(m->previewPlaying, 1);
  EXPECT_EQ(m->previewFile, P("music/B.MID"));
  EXPECT_EQ(m->BgmDraft[0], P("music/B.MID"));
  EXPECT_EQ(seq, (std::vector<std::string>{"open " + P("music/B.MID"), "play " + P("music/B.MID")}));
  // Ok and Cancel cannot be pressed meanwhile; Enter does nothing.
  m->press("Command1");
  m->pressDefault();
  EXPECT_FALSE(m->closed());
  // A second double-click: its click ends the preview first, then it previews.
  seq.clear();
  // The log order matters: the first file has to be closed before the next is opened.
  m->doubleClickFile(fileIndex(*m, "c.Mid"));
  EXPECT_EQ(seq, (std::vector<std::string>{"close " + P("music/B.MID"), "open " + P("music/c.Mid"),
                                           "play " + P("music/c.Mid")}));
  EXPECT_TRUE(previewing(*m));
  // Stop: back to idle, previewPlaying kept, so Cancel still stops it.
  m->press("Command2");
  EXPECT_TRUE(idle(*m));
  EXPECT_EQ(m->previewPlaying, 1);
  // A playable path that is not .mid exactly: chosen by a click, refused by Play and double-click.
  seq.clear();
  m->clickFile(fileIndex(*m, "song.MIDI"));
  EXPECT_EQ(m->BgmDraft[0], P("music/song.MIDI"));
  m->press("Command3");
  // The click inside the double-click still takes x.mId into the draft; only the preview is
  // refused.
  m->doubleClickFile(fileIndex(*m, "x.mId"));
  EXPECT_TRUE(idle(*m));
  EXPECT_EQ(m->BgmDraft[0], P("music/x.mId"));
  EXPECT_TRUE(seq.empty());  // Stop had closed it already
  EXPECT_EQ(m->previewPlaying, 0);
  // Play on the path line; a scene pick ends it.
  m->clickFile(fileIndex(*m, "a.mid"));
  m->press("Command3");
  EXPECT_TRUE(previewing(*m));
  // Picking a scene ends the preview by itself, without Stop, and also closes the MIDI file.
  m->chooseScene(2);
  EXPECT_TRUE(idle(*m));
  EXPECT_EQ(m->previewPlaying, 0);
  EXPECT_TRUE(g.c.OpenMidiFile.empty());
  // A preview plays once: the loop stays off, so nothing restarts it.
  m->press("Command3");
  // Simulates the piece reaching its end; the ticks after it would show a restart if the loop were
  // on.
  hp.sequencer.finish(P("music/a.mid"));
  seq.clear();
  hp.runTicks(5);
  EXPECT_TRUE(seq.empty());
}

TEST_F(ChangerFixture, AFolderChangeDuringAPreviewLeavesItPlayingUntilStop) {
  fillScenes(P("music/a.mid"));
  auto m = open();
  m->doubleClickFile(fileIndex(*m, "a.mid"));
  ASSERT_TRUE(previewing(*m));
  seq.clear();
  m->setDirPath(P("music/sub"));
  // The flag is cleared while the music and the buttons stay as they were. From then on a click
  // finds no preview to end, so only Command2 closes the file.
  EXPECT_EQ(m->previewPlaying, 0);
  EXPECT_TRUE(previewing(*m));
  EXPECT_TRUE(seq.empty());
  EXPECT_EQ(g.c.OpenMidiFile, P("music/a.mid"));
  // A click no longer ends it; only Stop does.
  m->clickFile(0);
  EXPECT_TRUE(previewing(*m));
  m->press("Command2");
  EXPECT_TRUE(idle(*m));
  // Closed once in all, and only by Stop: the folder change and the click left no entries.
  EXPECT_EQ(seq, (std::vector<std::string>{"close " + P("music/a.mid")}));
}

TEST_F(ChangerFixture, AFailedFolderChangeGoesBackWithItsMessage) {
  fillScenes(P("music/a.mid"));
  auto m = open();
  // The folder can be entered but its files can't be read, so the folder list has already moved
  // and has to be taken back.
  disk.failFiles[P("other")] = FileErrDevice;
  m->setDirPath(P("other"));
  EXPECT_EQ(ui.messages, (std::vector<std::string>{FileErrorMessage(57)}));
  EXPECT_EQ(m->Dir1.path, P("music"));
  EXPECT_EQ(m->File1.path, P("music"));
  EXPECT_EQ(m->lastDirPath, P("music"));
  // Going back also selects the scene's file again, not just the folder.
  EXPECT_EQ(selected(*m), "a.mid");
}

TEST_F(ChangerFixture, ADriveWhoseFilesCannotBeReadTakesTheDriveListBackToo) {
  fillScenes(P("music/a.mid"));
  disk.driveList.push_back(P("other"));
  disk.failFiles[P("other")] = FileErrDevice;
  auto m = open();
  // The drive itself can be entered and fails only at its file list, so the drive, folder and file
  // lists all have to return.
  m->setDrive(P("other"));
  EXPECT_EQ(ui.messages, (std::vector<std::string>{FileErrorMessage(57)}));
  EXPECT_EQ(m->Dir1.path, P("music"));
  EXPECT_EQ(m->Drive1.drive, root);
}

TEST_F(ChangerFixture, AFolderChangeWhoseUndoFailsStaysOnTheProgramFolder) {
  fillScenes(P("music/a.mid"));
  auto m = open();
  disk.failFiles[P("other")] = FileErrNotReady;
  // The last good folder vanishes while it is shown.
  fs::remove_all(P("music"));
  m->setDirPath(P("other"));
  // Only the first failure is reported; the failed way back adds no second message.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{FileErrorMessage(71)}));
  EXPECT_EQ(m->Dir1.path, P("app"));
  EXPECT_EQ(m->File1.path, P("app"));
  EXPECT_EQ(m->Drive1.drive, root);
  // The file list has really been read again for the program folder, not left showing the old
  // files.
  EXPECT_EQ(m->File1.items, (std::vector<std::string>{"theme.mid"}));
}

TEST_F(ChangerFixture, AFailedDriveChangeGoesBackToTheFolderAndItsDrive) {
  fillScenes(P("music/a.mid"));
  disk.driveList.push_back("/media/ironvale-gone");
  // This one fails on entering, before any file list is read, unlike the drive test above.
  disk.failEnter["/media/ironvale-gone"] = FileErrNotReady;
  auto m = open();
  m->setDrive("/media/ironvale-gone");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{FileErrorMessage(71)}));
  EXPECT_EQ(m->Drive1.drive, root);
  EXPECT_EQ(m->Dir1.path, P("music"));
  EXPECT_EQ(m->File1.path, P("music"));
}

TEST_F(ChangerFixture, ADriveChangeWhoseRetryFailsStaysOnTheProgramFolder) {
  fillScenes(P("music/a.mid"));
  disk.driveList.push_back("/media/ironvale-gone");
  disk.failEnter["/media/ironvale-gone"] = FileErrUnavailable;
  auto m = open();
  fs::remove_all(P("music"));
  m->setDrive("/media/ironvale-gone");
  // The message names the drive's own error, 68, and not the missing "music" folder met on the way
  // back.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{FileErrorMessage(68)}));
  EXPECT_EQ(m->Drive1.drive, root);
  EXPECT_EQ(m->Dir1.path, P("app"));
  EXPECT_EQ(m->File1.path, P("app"));
}

TEST_F(ChangerFixture, EachDriveKeepsTheLastFolderUsedOnIt) {
  fillScenes(P("music/a.mid"));
  // An empty fake listing keeps the switch to "/" independent of the real root folder.
  disk.fakeFiles["/"] = {};
  auto m = open();
  m->setDirPath(P("music/sub"));
  m->setDrive("/");
  EXPECT_EQ(m->Dir1.path, "/");
  m->setDrive(root);
  // Going back to the drive returns to music/sub, not to the drive's top folder.
  EXPECT_EQ(m->Dir1.path, P("music/sub"));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChangerFixture, ASceneWhoseFolderIsGoneFallsBackToTheProgramFolder) {
  fillScenes(P("music/a.mid"));
  // Both the folder and the file are missing, so the path can't be shown when the scene is picked.
  g.c.BgmTable[6] = P("gone/song.mid");
  auto m = open();
  m->chooseScene(6);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{FileErrorMessage(76)}));
  EXPECT_EQ(m->Label6, "");
  EXPECT_EQ(m->Dir1.path, P("app"));
  // The lists move to the program folder, but the draft keeps the missing path; falling back
  // doesn't overwrite the user's entry.
  EXPECT_EQ(m->BgmDraft[6], P("gone/song.mid"));
  // A load that opens on such a scene shows one message too.
  ui.messages.clear();
  g.c.BgmTable[0] = P("gone/title.mid");
  auto again = open();
  EXPECT_EQ(again->sceneIndex, 0);
  EXPECT_EQ(again->Dir1.path, P("app"));
  // The load picks the scene twice and moves the lists once itself.
  EXPECT_EQ(ui.messages, std::vector<std::string>(3, FileErrorMessage(76)));
}

TEST_F(ChangerFixture, OddNamesAndManyFilesReachTheSequencerWhole) {
  fs::create_directories(P("odd"));
  // Every odd byte but a line break, which the settings file could not
  // hold: such names are not offered at all (SettingsFileTest).
  const std::string odd = "a b; 'q\" \t\xff\xfe.mid";
  dir.write("odd/" + odd, "not a MIDI file at all");
  // Gives n10000.mid to n12999.mid; with the odd name the list has 3001 entries, so none may be
  // cut off.
  for (int i = 0; i < 3000; ++i) dir.write("odd/n" + std::to_string(10000 + i) + ".mid", "");
  fillScenes(P("music/a.mid"));
  auto m = open();
  m->setDirPath(P("odd"));
  ASSERT_EQ(m->File1.items.size(), 3001u);
  EXPECT_EQ(m->File1.items.front(), odd);  // byte order: the blank sorts first
  hp.sequencer.failOpen = true;            // the sequencer cannot take it
  seq.clear();
  m->doubleClickFile(0);
  // The attempt is logged even though opening fails, so the path can be compared byte for byte,
  // including bytes that aren't valid UTF-8.
  EXPECT_EQ(seq.front(), "open " + P("odd/" + odd));
  EXPECT_EQ(m->BgmDraft[0], P("odd/" + odd));
  EXPECT_TRUE(previewing(*m));  // silent, and the buttons wait for Stop
  EXPECT_TRUE(ui.messages.empty());
  m->press("Command2");
  EXPECT_TRUE(idle(*m));
}

TEST_F(ChangerFixture, AFolderThatVanishesBeforeTheFileListFollowsGoesBack) {
  fillScenes(P("music/a.mid"));
  auto m = open();
  // The folder list still shows "other" as a subfolder of the root, but it is gone.
  fs::remove_all(P("other"));
  // This failure comes back only as the return value. The single message expected below belongs to
  // the second change, so none was shown here.
  EXPECT_EQ(m->setDirPath(P("other")), FileErrPathNotFound);
  EXPECT_EQ(m->Dir1.path, P("music"));
  // An unreadable folder: shown without its files, then undone with 76.
  disk.failFiles[P("music/sub")] = FileErrorCode(EACCES);
  m->setDirPath(P("music/sub"));
  EXPECT_EQ(ui.messages, (std::vector<std::string>{FileErrorMessage(76)}));
  EXPECT_EQ(m->Dir1.path, P("music"));
}

TEST_F(ChangerFixture, ShowMusicChangerRunsTheScriptAndCancelsWithoutOne) {
  hp.ui.musicChangerScript = [&](MusicChanger& m) {
    EXPECT_FALSE(g.t.BGMLOOP.enabled());
    m.setDirPath(P("music"));
    m.clickFile(fileIndex(m, "a.mid"));
    m.press("Command1");
  };
  // The script belongs to hp.ui, so that has to be the platform's ui again before the changer is
  // shown.
  hp.platform.ui = &hp.ui;
  ShowMusicChanger(g, disk);
  EXPECT_EQ(hp.ui.musicChangerShows, 1);
  EXPECT_EQ(g.c.BgmTable[0], P("music/a.mid"));
  EXPECT_TRUE(g.t.BGMLOOP.enabled());

  // Without a script the show ends as Cancel: it still counts as shown, the loop comes back on and
  // the table stays as Ok left it.
  hp.ui.musicChangerScript = nullptr;
  ShowMusicChanger(g, disk);
  EXPECT_EQ(hp.ui.musicChangerShows, 2);
  EXPECT_TRUE(g.t.BGMLOOP.enabled());
  EXPECT_EQ(g.c.BgmTable[0], P("music/a.mid"));
}
