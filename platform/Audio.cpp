/*
 * Both public calls open the file through one size gate, compare its first four bytes with "MThd"
 * and close the descriptor before they return.
 */
#include "platform/Audio.h"

#include <unistd.h>

#include <cstring>

#include "platform/PlainFile.h"

namespace iv {
namespace {

// A MIDI file is at least its header chunk long.
constexpr std::size_t MidiMinBytes = 14;

int OpenAcceptable(const std::string& path, std::size_t& size) {
  const int fd = OpenPlainFile(path, MidiMaxBytes, size);
  // OpenPlainFile checks only the upper limit; a 13-byte file is closed and refused here.
  if (fd >= 0 && size < MidiMinBytes) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool MidiFileAcceptable(const std::string& path) {
  std::size_t size = 0;
  const int fd = OpenAcceptable(path, size);
  if (fd < 0) return false;
  char head[4];
  const bool ok = ReadFully(fd, head, 4) && std::memcmp(head, "MThd", 4) == 0;
  ::close(fd);
  return ok;
}

bool ReadMidiFile(const std::string& path, std::string& bytes) {
  std::size_t size = 0;
  const int fd = OpenAcceptable(path, size);
  // bytes keeps its old content on this path; a failure after the open empties it.
  if (fd < 0) return false;
  bytes.assign(size, '\0');
  const bool ok = ReadFully(fd, bytes.data(), size) && bytes.compare(0, 4, "MThd") == 0;
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace iv
