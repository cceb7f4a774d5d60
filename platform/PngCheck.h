#pragma once
// A quick check that a PNG file is whole, without decoding its pixels.
#include <cstddef>
#include <string>

namespace iv {

// No sheet the game paints comes near this; a file past it is not a sheet.
inline constexpr std::size_t SheetMaxBytes = 32 * 1024 * 1024;

// True when the file at path is a PNG of width x height whose every chunk is
// complete with a matching CRC, up to its end chunk. Only a regular file is
// opened, and no more than a small piece of it is held at a time.
bool PngIntact(const std::string& path, int width, int height);

}  // namespace iv
