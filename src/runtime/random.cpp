#include "runtime/random.h"

#include <algorithm>
#include <cmath>

namespace fv {

Random::Random(std::uint64_t master_seed) { set_seed(master_seed); }

void Random::set_seed(std::uint64_t seed) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  seeds_.seed(seq);
  gen_.seed(seeds_());
}

void Random::randomize() { gen_.seed(seeds_()); }

std::int64_t Random::irandom_range(std::int64_t a, std::int64_t b) {
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<std::int64_t>(a, b)(gen_);
}

double Random::random_range(double a, double b) {
  // No NaN or infinity comes out of a range with a bad bound: the finite bound, or 0.
  if (!std::isfinite(a) || !std::isfinite(b)) return std::isfinite(a) ? a : std::isfinite(b) ? b : 0;
  if (a > b) std::swap(a, b);
  if (a == b) return a;
  return std::uniform_real_distribution<double>(a, b)(gen_);
}

}  // namespace fv
