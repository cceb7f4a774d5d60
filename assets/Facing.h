#pragma once
#include <cstdint>

namespace iv {

// Every fighter sheet holds its second facing set this far to the right.
inline constexpr std::int16_t FacingOffset = 529;

}  // namespace iv
