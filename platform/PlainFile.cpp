/*
 * Opens a regular file within a size limit and fills a buffer from a descriptor, which the caller
 * must close.
 */
#include "platform/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace iv {

int OpenPlainFile(const std::string& path, std::size_t maxBytes, std::size_t& size) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) > maxBytes) return -1;
  // O_NONBLOCK keeps a FIFO swapped in after the stat from holding the open until a writer comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  // Looked at again through the descriptor: the name may have been swapped.
  struct stat now {};
  if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || std::size_t(now.st_size) > maxBytes) {
    ::close(fd);
    return -1;
  }
  size = std::size_t(now.st_size);
  return fd;
}

bool ReadFully(int fd, void* to, std::size_t n) {
  auto* p = static_cast<char*>(to);
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, p + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    // Zero means the file ended before n bytes came; the buffer may then be partly filled.
    if (r <= 0) return false;
    got += std::size_t(r);
  }
  return true;
}

}  // namespace iv
