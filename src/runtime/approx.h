#pragma once
// The game's one number tolerance: values closer than this compare equal. And the one hold on
// amounts: what would overflow stays at the largest finite double.
#include <cmath>
#include <limits>

namespace fv {

inline constexpr double kTolerance = 1e-9;

inline bool approx_eq(double a, double b) { return std::fabs(a - b) < kTolerance; }
inline bool approx_ne(double a, double b) { return !approx_eq(a, b); }
inline bool approx_lt(double a, double b) { return a < b && !approx_eq(a, b); }
inline bool approx_le(double a, double b) { return a < b || approx_eq(a, b); }
inline bool approx_gt(double a, double b) { return a > b && !approx_eq(a, b); }
inline bool approx_ge(double a, double b) { return a > b || approx_eq(a, b); }

// Amounts that would overflow are held at the largest finite double, so a late stage stays
// playable and its texts stay current. A NaN (which no rule should produce) counts as 0.
inline double finite_cap(double x) {
  constexpr double kMax = std::numeric_limits<double>::max();
  if (std::isnan(x)) return 0;
  return x > kMax ? kMax : x < -kMax ? -kMax : x;
}

}  // namespace fv
