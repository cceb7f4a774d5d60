#pragma once
// Opening a file the game reads but does not own (a sheet, a music file):
// only a regular file of a sane size is opened, and never with a blocking
// open, so a FIFO, a folder or a device cannot hold the window.
#include <cstddef>
#include <string>

namespace iv {

// A descriptor open for reading, or -1 when path is not a regular file of
// at most maxBytes; size is the file's length.
int OpenPlainFile(const std::string& path, std::size_t maxBytes, std::size_t& size);
// Reads exactly n bytes; false at an error or an early end.
bool ReadFully(int fd, void* to, std::size_t n);

}  // namespace iv
