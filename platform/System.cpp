/*
 * Answers file, date and terminal requests through POSIX and C library calls, as defaults that
 * subclasses may override. Also picks the lock folder and steps the random generator, whose state
 * alone lasts between calls.
 */
#include "platform/System.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace iv {

bool System::fileExists(const std::string& path) const {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void System::tellTerminal(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

bool SheetLoader::check(const std::string& path, int width, int height) {
  Surface s;
  return load(path, s) && s.width() == width && s.height() == height;
}

namespace {
bool PrivateFolder(const std::string& dir) {
  struct stat st {};
  // lstat looks at a link itself, so a link to a folder fails S_ISDIR. Mode 0750 fails too, since
  // 0750 & 077 leaves 050.
  return !dir.empty() && dir[0] == '/' && ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}
}  // namespace

std::string PrivateLockFolder(const std::string& runtimeDir, const std::string& tempDir) {
  if (PrivateFolder(runtimeDir)) return runtimeDir;
  if (tempDir.empty() || tempDir[0] != '/') return {};
  const std::string own = tempDir + (tempDir.back() == '/' ? "" : "/") + "ironvale-" + std::to_string(::geteuid());
  ::mkdir(own.c_str(), 0700);  // one that is there already must pass the test below all the same
  return PrivateFolder(own) ? own : std::string();
}

Date System::today() const {
  const std::time_t t = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&t, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 give January 2000.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

double SeededRandom::next() {
  // xorshift64*: plenty for picking moves, and the same on every machine.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The top 53 bits, scaled by 2^-53, fit a double exactly, so the result stays below 1. Zero
  // state would stay zero; seed() prevents that by setting the lowest bit.
  return double((state_ * 2685821657736338717ULL) >> 11) * (1.0 / 9007199254740992.0);
}

void SeededRandom::reseedFromClock() {
  seed(static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

}  // namespace iv
