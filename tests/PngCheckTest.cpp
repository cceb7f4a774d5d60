// The start-up check of a sheet must answer at once, whatever lies under the
// sheet's name, and must hold no more than a piece of the file in memory.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/PngCheck.h"
#include "tests/TestFolder.h"

namespace {

// The face sheet's size, as the game asks the check for it.
constexpr int kFaceW = 1650;
constexpr int kFaceH = 492;

std::string PaintedFace() {
  std::ifstream in(std::string(IRONVALE_PROGRAM_DIR) + "FACE.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t AddressSpace() {
  std::size_t pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return pages * std::size_t(::sysconf(_SC_PAGESIZE));
}

enum class Verdict { Intact, Damaged, Hung, Crashed };

// In a child under an alarm and a limit on address space a little above
// what it already has: a check that blocks, or that allocates what a chunk
// claims, dies there instead of taking the suite with it.
Verdict CheckInChild(const std::string& path, int w, int h) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(3);
    const rlim_t limit = AddressSpace() + 64u * 1024 * 1024;
    const rlimit as{limit, limit};
    ::setrlimit(RLIMIT_AS, &as);
    int code = 3;
    try {
      code = iv::PngIntact(path, w, h) ? 0 : 1;
    } catch (...) {
    }
    _exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? Verdict::Hung : Verdict::Crashed;
  if (WEXITSTATUS(status) > 1) return Verdict::Crashed;
  return WEXITSTATUS(status) == 0 ? Verdict::Intact : Verdict::Damaged;
}

std::string Verdicts(Verdict v) {
  switch (v) {
    case Verdict::Intact: return "intact";
    case Verdict::Damaged: return "damaged";
    case Verdict::Hung: return "hung";
    case Verdict::Crashed: return "crashed";
  }
  return "?";
}

}  // namespace

TEST(SheetCheck, WhatLiesUnderASheetsNameIsJudgedAtOnceWithoutHoldingIt) {
  const std::string face = PaintedFace();
  ASSERT_GT(face.size(), 141u) << "the painted FACE sheet is not laid out";
  ivtest::TempFolder dir;
  // The signature, the real IHDR chunk, then a chunk that claims 0x7FFFFFF0
  // bytes in a file of 141.
  std::string lying = face.substr(0, 33) + std::string("\x7F\xFF\xFF\xF0IDAT", 8);
  lying.resize(141, 'x');
  dir.write("lying.png", lying);
  dir.write("empty.png", "");
  dir.write("cut.png", face.substr(0, face.size() - 1));
  dir.write("whole.png", face);
  ASSERT_EQ(::mkfifo(dir.file("fifo.png").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.png"));
  std::filesystem::create_symlink("/dev/zero", dir.file("zero.png"));
  const struct {
    const char* name;
    Verdict want;
  } cases[] = {
      {"whole.png", Verdict::Intact},  {"fifo.png", Verdict::Damaged},  {"folder.png", Verdict::Damaged},
      {"zero.png", Verdict::Damaged},  {"lying.png", Verdict::Damaged}, {"empty.png", Verdict::Damaged},
      {"cut.png", Verdict::Damaged},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Verdicts(CheckInChild(dir.file(c.name), kFaceW, kFaceH)), Verdicts(c.want)) << c.name;
  // The right file of the wrong size is damaged too.
  EXPECT_EQ(Verdicts(CheckInChild(dir.file("whole.png"), kFaceW, kFaceH + 1)), "damaged");
}
