#include "drone/parts.h"

#include <array>
#include <cmath>

namespace fv {

int art_family(double id) {
  if (!std::isfinite(id)) return 1;
  const double r = std::round(id);
  return std::fabs(id - r) < 1e-9 && r >= 1 && r <= kDroneFamilies ? static_cast<int>(r) : 1;
}

const std::string& drone_piece_art(int slot, double id) {
  static const auto kTable = [] {
    std::array<std::array<std::string, kDroneFamilies + 1>, kDroneSlots + 1> t;
    const char* const pieces[] = {"drone_body_", "drone_body_", "drone_engine_", "drone_cpu_",
                                  "drone_gun_"};
    for (int s = 0; s <= kDroneSlots; ++s)
      for (int f = 1; f <= kDroneFamilies; ++f) t[s][f] = pieces[s] + std::to_string(f);
    return t;
  }();
  return kTable[slot >= 1 && slot <= kDroneSlots ? slot : 1][art_family(id)];
}

}  // namespace fv
