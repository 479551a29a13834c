/*
 * Turns race and class numbers into icon art names, refusing values that are not whole or not in
 * range.
 */
#include "frontend/party_icons.h"

#include <cmath>

#include "runtime/approx.h"

namespace fv {

std::optional<int> whole_in(double v, int lo, int hi) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::round(v);
  // The range is checked before the cast, since casting a double that does not fit an int is
  // undefined.
  if (!approx_eq(v, r) || r < lo || r > hi) return std::nullopt;
  return static_cast<int>(r);
}

std::optional<std::string> race_icon_art(double race) {
  if (auto n = whole_in(race, 1, 16)) return "icon_race_" + std::to_string(*n);
  return std::nullopt;
}

std::optional<std::string> class_icon_art(double cls) {
  if (auto n = whole_in(cls, 1, 12)) return "icon_class_" + std::to_string(*n);
  return std::nullopt;
}

}  // namespace fv
