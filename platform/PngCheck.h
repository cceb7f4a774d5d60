#pragma once
// A quick check that a PNG file is whole, without decoding its pixels.
#include <string>

namespace iv {

// True when the file at path is a PNG of width x height whose every chunk is
// complete with a matching CRC, up to its end chunk.
bool PngIntact(const std::string& path, int width, int height);

}  // namespace iv
