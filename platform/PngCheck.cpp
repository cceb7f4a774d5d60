/*
 * Walks a PNG's chunks strictly forward, comparing each stored CRC with one computed from the
 * bytes read. PngIntact owns the descriptor and hands ChunksIntact the size found at opening. That
 * count shrinks as chunks pass and bounds a chunk's length before its data is read.
 */
#include "platform/PngCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <unistd.h>

#include "platform/PlainFile.h"

namespace iv {
namespace {

// Takes and returns the raw CRC-32 register, so a chunk can be fed in pieces; the caller starts it
// at all ones and inverts the result.
std::uint32_t Crc(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

std::uint32_t Big(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Walks the chunks in pieces of a fixed size: a chunk is never held whole,
// and one that claims more than the file has left ends the walk at once.
bool ChunksIntact(int fd, std::size_t left, int width, int height) {
  unsigned char sig[8];
  if (left < 8 || !ReadFully(fd, sig, 8) || std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
  left -= 8;
  std::array<unsigned char, 16384> piece;
  for (bool first = true;; first = false) {
    unsigned char head[8];
    // Even an empty chunk takes 12 bytes: length, type and CRC.
    if (left < 12 || !ReadFully(fd, head, 8)) return false;
    left -= 8;
    const std::uint32_t length = Big(head);
    // left is at least 4 here, so the subtraction cannot wrap: of 20 bytes, 12 remain after the
    // head and length may be at most 8.
    if (length > left - 4) return false;
    const bool ihdr = std::memcmp(head + 4, "IHDR", 4) == 0;
    // IHDR must come first and nowhere else; its 8 bytes ensure the first piece holds width and
    // height.
    if (first != ihdr || (ihdr && length < 8)) return false;
    std::uint32_t crc = Crc(0xFFFFFFFFu, head + 4, 4);
    for (std::size_t done = 0; done < length;) {
      const std::size_t n = std::min<std::size_t>(piece.size(), length - done);
      if (!ReadFully(fd, piece.data(), n)) return false;
      if (ihdr && done == 0 && (Big(&piece[0]) != std::uint32_t(width) || Big(&piece[4]) != std::uint32_t(height)))
        return false;
      crc = Crc(crc, piece.data(), n);
      done += n;
    }
    unsigned char stored[4];
    if (!ReadFully(fd, stored, 4) || (crc ^ 0xFFFFFFFFu) != Big(stored)) return false;
    left -= std::size_t(length) + 4;
    // Bytes after IEND are not looked at.
    if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
  }
}

}  // namespace

bool PngIntact(const std::string& path, int width, int height) {
  std::size_t left = 0;
  const int fd = OpenPlainFile(path, SheetMaxBytes, left);
  if (fd < 0) return false;
  const bool ok = ChunksIntact(fd, left, width, height);
  ::close(fd);
  return ok;
}

}  // namespace iv
