// The sound lookup reads a folder's names once and again only when the
// folder has changed: a file added, removed or renamed after start is seen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "platform/FolderListing.h"
#include "shell/Sound.h"
#include "tests/ShellFixture.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

// Sets the folder's time well into the past, so its listing is trusted.
void Age(const std::string& folder) {
  const timespec past[2] = {{std::time(nullptr) - 100, 0}, {std::time(nullptr) - 100, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), past, 0), 0);
}

}  // namespace

TEST(FolderListing, SeesFilesAddedRemovedAndRenamedAfterTheFirstLookup) {
  ivtest::TempFolder dir;
  dir.write("BIBIBI.WAV", "RIFF");
  Age(dir.folder());
  EXPECT_EQ(FindInFolder(dir.folder(), "bibibi.wav"), "BIBIBI.WAV");
  EXPECT_EQ(FindInFolder(dir.folder(), "ﾆｮｷｹﾝ.WAV"), "");
  dir.write("ﾆｮｷｹﾝ.WAV", "RIFF");  // added after start
  EXPECT_EQ(FindInFolder(dir.folder(), "ﾆｮｷｹﾝ.WAV"), "ﾆｮｷｹﾝ.WAV");
  Age(dir.folder());
  ASSERT_EQ(std::rename(dir.file("BIBIBI.WAV").c_str(), dir.file("bibibi.wav").c_str()), 0);
  EXPECT_EQ(FindInFolder(dir.folder(), "BIBIBI.WAV"), "bibibi.wav");
  Age(dir.folder());
  ASSERT_EQ(std::remove(dir.file("bibibi.wav").c_str()), 0);
  EXPECT_EQ(FindInFolder(dir.folder(), "BIBIBI.WAV"), "");
  // An exact match wins over one that differs in case.
  dir.write("Vs.wav", "RIFF");
  dir.write("VS.WAV", "RIFF");
  EXPECT_EQ(FindInFolder(dir.folder(), "VS.WAV"), "VS.WAV");
}

TEST(FolderListing, ASoundAddedToTheProgramFolderAfterStartIsPlayed) {
  ivtest::ShellGame s;
  Age(s.g.c.AppFolder);
  EXPECT_EQ(FindSound(s.g, "KAZEDAN.WAV"), "");
  s.dir.write("kazedan.wav", "RIFF");
  EXPECT_EQ(FindSound(s.g, "KAZEDAN.WAV"), s.g.c.AppFolder + "kazedan.wav");
}
