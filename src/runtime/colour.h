#pragma once
#include <cstdint>

namespace fv {

// Aligned to four bytes, so that a colour moves as one word.
struct alignas(4) Colour {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour c_white{255, 255, 255};
inline constexpr Colour c_black{0, 0, 0};

}  // namespace fv
