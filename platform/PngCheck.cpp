/*
 * Walks the file chunk by chunk: PngIntact reads each length, type, body and checksum, using Big
 * for the big-endian numbers and Crc for the sum. The first mismatch or short read returns false;
 * only reaching IEND returns true, and bytes after it are not read.
 */
#include "platform/PngCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace iv {
namespace {

// Works on the raw register: the caller passes in all ones and inverts the result.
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

}  // namespace

bool PngIntact(const std::string& path, int width, int height) {
  std::ifstream in(path, std::ios::binary);
  unsigned char sig[8];
  if (!in.read(reinterpret_cast<char*>(sig), 8) || std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
  std::vector<unsigned char> data;
  for (bool first = true;; first = false) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8)) return false;
    const std::uint32_t length = Big(head);
    if (length > 0x7FFFFFFFu) return false;
    // The checksum covers type and data but not the length, so the type goes in front and chunk
    // data starts at index 4.
    data.resize(4 + std::size_t(length));
    std::memcpy(data.data(), head + 4, 4);
    unsigned char crc[4];
    if (!in.read(reinterpret_cast<char*>(data.data() + 4), length) || !in.read(reinterpret_cast<char*>(crc), 4))
      return false;
    if ((Crc(0xFFFFFFFFu, data.data(), data.size()) ^ 0xFFFFFFFFu) != Big(crc)) return false;
    const bool ihdr = std::memcmp(head + 4, "IHDR", 4) == 0;
    // Refuses both a first chunk other than IHDR and a second IHDR later.
    if (first != ihdr) return false;
    // Length 8 makes data 12 bytes, just enough for width at 4..7 and height at 8..11.
    if (ihdr && (length < 8 || Big(&data[4]) != std::uint32_t(width) || Big(&data[8]) != std::uint32_t(height)))
      return false;
    if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
  }
}

}  // namespace iv
