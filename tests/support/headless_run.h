#pragma once
// The fogrim binary run headless from a test, and the pictures it leaves.
#include <cstdint>
#include <string>
#include <vector>

namespace fv::testing {

// Runs the binary in `dir`; its exit status, or -1.
int run_in(const std::string& dir, const std::vector<std::string>& args);

// A PNG's pixels as RGBA bytes packed one per word, row by row; empty when it does not load.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool at(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) const;
};
Picture load_png(const std::string& path);

// Distinct colours in a 360x640 PNG, sampled every third pixel; 0 when it does not load or has
// another size.
int colours_in(const std::string& path);

}  // namespace fv::testing
