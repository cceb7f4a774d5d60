#include "platform/Audio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace iv {
namespace {

// Opens the file only once it is known to be a regular file of a sane size,
// and without blocking, so a FIFO or a device never holds the window.
int OpenAcceptable(const std::string& path, std::size_t& size) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 14 ||
      std::size_t(st.st_size) > MidiMaxBytes)
    return -1;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat now {};
  if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_size < 14 ||
      std::size_t(now.st_size) > MidiMaxBytes) {
    ::close(fd);
    return -1;
  }
  size = std::size_t(now.st_size);
  return fd;
}

bool ReadFully(int fd, char* to, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, to + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += std::size_t(r);
  }
  return true;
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
  if (fd < 0) return false;
  bytes.assign(size, '\0');
  const bool ok = ReadFully(fd, bytes.data(), size) && bytes.compare(0, 4, "MThd") == 0;
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace iv
