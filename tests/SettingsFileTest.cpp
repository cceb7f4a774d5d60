// The settings file against odd files and odd input: what exists but cannot
// be read is never replaced, start-up never blocks, and every key the close
// does not write reads the same afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "dialogs/MusicChangerDisk.h"
#include "frontend/BossMarker.h"
#include "platform/Profile.h"
#include "platform/headless/Headless.h"
#include "shell/Settings.h"
#include "tests/TestFolder.h"

using namespace iv;
namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;

// The game's sections as a player's file holds them. FLASH 2.6 rounds to 3.
std::string FullFile() {
  std::string t = "[MIDI]\r\n";
  for (int n = 0; n <= 12; ++n) t += BgmKey(n) + "=/music/scene" + std::to_string(n) + ".mid\r\n";
  t += "[KEYBOAD]\r\n 0= 38\r\n 1= 40\r\n 2= 37\r\n 3= 39\r\n 4= 88\r\n 5= 90\r\n 6= 27\r\n";
  t += "[SCORE]\r\nR0NAME=Dorrik\r\nR0DATE=97/04/01\r\nR0STAGE= 3\r\nR0SCORE= 1200\r\n";
  t += "[MODE]\r\nMENU=0\r\nFLASH=2.6\r\n[CUSTOM]\r\nANIMATION=ON\r\n";
  return t;
}

// Every key the game reads, by section.
std::vector<std::pair<std::string, std::string>> GameKeys() {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int n = 0; n <= 12; ++n) keys.push_back({"MIDI", BgmKey(n)});
  for (int n = 0; n < 7; ++n) keys.push_back({"KEYBOAD", std::to_string(n)});
  for (int n = 0; n < 5; ++n)
    for (const char* k : {"RANK", "NAME", "DATE", "STAGE", "SCORE"})
      keys.push_back({"SCORE", std::string(k) == "RANK" ? "RANK" + std::to_string(n) : "R" + std::to_string(n) + k});
  for (const char* k : {"MENU", "FLASH"}) keys.push_back({"MODE", k});
  for (const char* k : {"ANIMATION", "SHOW_STORY", "WAIT", "SOUND"}) keys.push_back({"CUSTOM", k});
  keys.push_back({"REGIST", "BOSS"});
  return keys;
}

bool WrittenByTheClose(const std::string& section) { return section == "MODE" || section == "CUSTOM"; }

std::map<std::string, std::string> ReadAll(const std::string& file) {
  std::map<std::string, std::string> all;
  for (const auto& [s, k] : GameKeys()) all[s + "/" + k] = ProfileRead(s, k, "", 256, file);
  return all;
}

// What the start-up read, as the child reports it.
struct Report {
  bool finished = false;
  int status = -1;
  std::map<std::string, std::string> read;
};

// A locale whose decimal point is a comma, made for the test if the system
// has none ("locales" provides the sources).
bool UseDecimalCommaLocale(const std::string& scratch) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
  const std::string cmd = "localedef -i de_DE -f UTF-8 '" + scratch + "de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return false;
  ::setenv("LOCPATH", scratch.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

struct OddFile {
  const char* name;
  std::function<void(ivtest::TempFolder&)> make;
  bool refused;        // exists but cannot be read: must stay as it is
  bool asOtherUser;    // unreadable: root reads everything, so a normal user's copy runs
  bool decimalComma;   // the start-up runs under a locale with a decimal comma
  std::string musicWrite;  // a value the music changer's Ok writes, if any
};

// Runs a copy of the game's start-up reads and close writes in a child
// process, which must end within 10 s (a blocked start-up is killed).
Report StartAndClose(const ivtest::TempFolder& dir, const OddFile& c, const std::string& scratch) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (c.asOtherUser && ::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(90);
    if (c.decimalComma && !UseDecimalCommaLocale(scratch)) ::_exit(91);
    headless::HeadlessPlatform hp;
    Game g(hp.platform);
    g.c.AppFolder = dir.folder();
    ReadStartupSettings(g);
    std::string out = "flash=" + std::to_string(g.c.FlashMode) + "\nkey0=" + std::to_string(g.c.KeyTable[0]) +
                      "\nbgm0=" + g.c.BgmTable[0] + "\nname0=" + g.c.RankName[0] + "\n";
    if (!c.musicWrite.empty()) WriteTextKey(g, "MIDI", BgmKey(0), c.musicWrite);
    out += std::string("boss=") + (BossMarkerStored(g) ? "1" : "0") + "\n";
    g.c.MenuLanguage = 1;
    g.c.FlashMode = 1;
    g.c.AnimationSetting = g.c.ShowStorySetting = g.c.WaitSetting = g.c.SoundSetting = "OFF";
    WriteCloseSettings(g);
    [[maybe_unused]] const ssize_t n = ::write(fds[1], out.data(), out.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  Report r;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      r.finished = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!r.finished) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
  ::close(fds[0]);
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    r.read[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return r;
}

// What is at the path: its kind, mode, owner, link target and (if a regular
// file we may read) its bytes.
std::string Snapshot(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  std::string s = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid);
  if (S_ISLNK(st.st_mode)) return s + " -> " + fs::read_symlink(path).string();
  if (S_ISREG(st.st_mode) && (::geteuid() == 0 || (st.st_mode & S_IRUSR))) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    s += " " + std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
  }
  return s;
}

}  // namespace

TEST(OddSettingsFiles, NeverReplacedWhenUnreadableNeverBlockingAndOtherKeysKept) {
  ivtest::TempFolder scratch;
  const std::string big = FullFile() + "[PAD]\r\n" + std::string(ProfileMaxBytes, 'x');
  const OddFile cases[] = {
      {"a plain file", [](auto& d) { d.write("RURUVO.ini", FullFile()); }, false, false, false, ""},
      {"unreadable",
       [](auto& d) {
         d.write("RURUVO.ini", FullFile());
         ::chmod(d.file("RURUVO.ini").c_str(), 0);
         // As root the copy runs as a normal user that owns folder and file.
         if (::geteuid() == 0) {
           [[maybe_unused]] int a = ::chown(d.folder().c_str(), Nobody, Nobody);
           [[maybe_unused]] int b = ::chown(d.file("RURUVO.ini").c_str(), Nobody, Nobody);
         }
       },
       true, true, false, ""},
      {"a FIFO", [](auto& d) { ::mkfifo(d.file("RURUVO.ini").c_str(), 0600); }, true, false, false, ""},
      {"a link to a device", [](auto& d) { fs::create_symlink("/dev/zero", d.file("RURUVO.ini")); }, true, false,
       false, ""},
      // A name that is taken, though by nothing readable: no file is made
      // where the link points.
      {"a link to nothing", [](auto& d) { fs::create_symlink(d.file("elsewhere.ini"), d.file("RURUVO.ini")); }, true,
       false, false, ""},
      {"over 1 MB", [&big](auto& d) { d.write("RURUVO.ini", big.substr(0, ProfileMaxBytes + 1)); }, true, false,
       false, ""},
      {"a byte-order mark", [](auto& d) { d.write("RURUVO.ini", "\xEF\xBB\xBF" + FullFile()); }, false, false, false,
       ""},
      {"a value with a line break",
       [](auto& d) {
         std::string t = FullFile();
         t.replace(t.find("R0NAME=Dorrik"), 13, "R0NAME=Dor\rrik");
         d.write("RURUVO.ini", t);
       },
       false, false, false, "/music/a\r\n[REGIST]\r\nBOSS=" + std::string(BossUnlockedMarker) + "\nb.mid"},
      {"a decimal-comma locale", [](auto& d) { d.write("RURUVO.ini", FullFile()); }, false, false, true, ""},
  };
  for (const OddFile& c : cases) {
    SCOPED_TRACE(c.name);
    ivtest::TempFolder dir;
    c.make(dir);
    const std::string file = dir.file("RURUVO.ini");
    const std::string before = Snapshot(file);
    const auto keysBefore = c.refused ? std::map<std::string, std::string>{} : ReadAll(file);

    const Report r = StartAndClose(dir, c, scratch.folder());
    ASSERT_TRUE(r.finished) << "the start-up blocked";
    ASSERT_NE(r.status, 91) << "no locale with a decimal comma could be made (install the package locales)";
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.read.at("boss"), "0");  // nothing unlocks the boss

    if (c.refused) {
      // Read as empty, and left exactly as it was.
      EXPECT_EQ(r.read.at("key0"), "0");
      EXPECT_EQ(r.read.at("bgm0"), "");
      EXPECT_EQ(Snapshot(file), before);
      EXPECT_FALSE(fs::exists(dir.file("elsewhere.ini")));
      continue;
    }
    EXPECT_EQ(r.read.at("key0"), "38");
    EXPECT_EQ(r.read.at("flash"), "3");  // 2.6, with a point, in every locale
    EXPECT_EQ(r.read.at("bgm0"), "/music/scene0.mid");
    const auto keysAfter = ReadAll(file);
    for (const auto& [s, k] : GameKeys()) {
      const std::string id = s + "/" + k;
      if (!WrittenByTheClose(s)) {
        EXPECT_EQ(keysAfter.at(id), keysBefore.at(id)) << id;
      }
    }
    EXPECT_EQ(keysAfter.at("MODE/MENU"), "1");
    EXPECT_EQ(keysAfter.at("MODE/FLASH"), "1");
    EXPECT_EQ(keysAfter.at("CUSTOM/SOUND"), "OFF");
    const std::string text = dir.read("RURUVO.ini");
    EXPECT_EQ(text.find("[REGIST]"), std::string::npos);
    if (std::string(c.name) == "a byte-order mark") {
      EXPECT_EQ(text.compare(0, 3, "\xEF\xBB\xBF"), 0);
    }
    if (std::string(c.name) == "a value with a line break") {
      EXPECT_EQ(r.read.at("name0"), "Dor\rrik");
    }
  }
}

// A value read ends at its first NUL, as the old buffer did: a name in the
// ranking shows what comes before it and nothing after.
TEST(OddSettingsFiles, AValueReadEndsAtItsFirstNul) {
  ivtest::TempFolder dir;
  dir.write("RURUVO.ini", std::string("[SCORE]\r\nR0NAME=Dor\0rik\r\nR1NAME=Ryo\r\n", 37));
  EXPECT_EQ(ProfileRead("SCORE", "R0NAME", "", 256, dir.file("RURUVO.ini")), "Dor");
  EXPECT_EQ(ProfileRead("SCORE", "R1NAME", "", 256, dir.file("RURUVO.ini")), "Ryo");
}

TEST(OddSettingsFiles, TheSizeLimitIsOneMegabyteExactly) {
  ivtest::TempFolder dir;
  std::string text = "[MODE]\r\nMENU=1\r\n[PAD]\r\n";
  text += std::string(ProfileMaxBytes - text.size(), 'x');
  dir.write("RURUVO.ini", text);
  EXPECT_EQ(ProfileRead("MODE", "MENU", "", 256, dir.file("RURUVO.ini")), "1");
  dir.write("RURUVO.ini", text + "x");
  EXPECT_EQ(ProfileRead("MODE", "MENU", "", 256, dir.file("RURUVO.ini")), "");
  // A write that would take the file over the limit is not made: the next
  // start would read nothing.
  dir.write("RURUVO.ini", text);
  EXPECT_FALSE(ProfileWrite("MODE", "FLASH", "1", dir.file("RURUVO.ini")));
  EXPECT_EQ(dir.read("RURUVO.ini"), text);
}

TEST(SettingsWrite, KeepsPermissionsGoesThroughLinksAndRefusesLineBreaks) {
  ivtest::TempFolder dir;
  fs::create_directory(dir.file("real"));
  dir.write("real/settings.ini", "[MODE]\r\nMENU=0\r\n");
  ::chmod(dir.file("real/settings.ini").c_str(), 0640);
  fs::create_symlink(dir.file("real/settings.ini"), dir.file("RURUVO.ini"));
  const std::string link = dir.file("RURUVO.ini");
  ASSERT_TRUE(ProfileWrite("MODE", "MENU", "1", link));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(dir.read("real/settings.ini"), "[MODE]\r\nMENU=1\r\n");
  struct stat st {};
  ::stat(dir.file("real/settings.ini").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // No line break reaches the file, whether in the value, the key or the section.
  EXPECT_FALSE(ProfileWrite("MODE", "MENU", "2\r\n[REGIST]", link));
  EXPECT_FALSE(ProfileWrite("MODE", "ME\nNU", "2", link));
  EXPECT_FALSE(ProfileWrite("MO\rDE", "MENU", "2", link));
  // A NUL ends the value, as it ended the text the old calls were handed.
  EXPECT_TRUE(ProfileWrite("MODE", "FLASH", std::string("3\0[x]", 5), link));
  EXPECT_EQ(dir.read("real/settings.ini"), "[MODE]\r\nMENU=1\r\nFLASH=3\r\n");
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("real")), fs::directory_iterator()), 1);
}

TEST(SettingsWrite, AWriteKilledHalfWayLeavesATemporaryFileThatTheNextStartRemoves) {
  ivtest::TempFolder dir;
  dir.write("RURUVO.ini", "[MODE]\r\nMENU=1\r\n");
  dir.write("RURUVO.ini.tmp999999999", "[MODE]\r\nME");  // no such process
  const std::string live = "RURUVO.ini.tmp" + std::to_string(::getppid());
  dir.write(live, "[MODE]\r\n");  // a copy still at its write, a moment ago
  dir.write("RURUVO.ini.tmpx", "not ours");
  RemoveStaleProfileTemps(dir.file("RURUVO.ini"));
  EXPECT_FALSE(fs::exists(dir.file("RURUVO.ini.tmp999999999")));
  EXPECT_TRUE(fs::exists(dir.file(live)));
  EXPECT_TRUE(fs::exists(dir.file("RURUVO.ini.tmpx")));
  EXPECT_EQ(dir.read("RURUVO.ini"), "[MODE]\r\nMENU=1\r\n");
}

TEST(SettingsWrite, AFailedWriteLeavesTheOldFileWholeEvenForRoot) {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  Game g(hp.platform);
  g.c.AppFolder = dir.folder();
  WritePlainKey(g, "MODE", "MENU", 1);
  const std::string before = dir.read("RURUVO.ini");
  // A file-size limit binds root too: the new file cannot be written whole.
  rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  WritePlainKey(g, "MODE", "MENU", 0);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(dir.read("RURUVO.ini"), before);
  EXPECT_EQ(ReadTextKey(g, "MODE", "MENU", 256), "1");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.folder()), fs::directory_iterator()), 1);
}

TEST(MusicChangerDisk, NamesWithALineBreakAreNotOffered) {
  ivtest::TempFolder dir;
  dir.write("ok.mid", "MThd");
  dir.write("two\nlines.mid", "MThd");
  dir.write("cr\r.mid", "MThd");
  fs::create_directory(dir.file("sub\nfolder"));
  fs::create_directory(dir.file("sub"));
  MusicChangerDisk disk;
  std::vector<std::string> names;
  ASSERT_EQ(disk.listFiles(dir.folder(), names), 0);
  EXPECT_EQ(names, std::vector<std::string>{"ok.mid"});
  ASSERT_EQ(disk.listFolders(dir.folder(), names), 0);
  EXPECT_EQ(names, std::vector<std::string>{"sub"});
}
