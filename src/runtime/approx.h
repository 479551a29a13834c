#pragma once
// The game's one number tolerance: values closer than this compare equal.
#include <cmath>

namespace fv {

inline constexpr double kTolerance = 1e-9;

inline bool approx_eq(double a, double b) { return std::fabs(a - b) < kTolerance; }
inline bool approx_ne(double a, double b) { return !approx_eq(a, b); }
inline bool approx_lt(double a, double b) { return a < b && !approx_eq(a, b); }
inline bool approx_le(double a, double b) { return a < b || approx_eq(a, b); }
inline bool approx_gt(double a, double b) { return a > b && !approx_eq(a, b); }
inline bool approx_ge(double a, double b) { return a > b || approx_eq(a, b); }

}  // namespace fv
