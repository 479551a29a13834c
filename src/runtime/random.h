#pragma once
// Seeded random numbers. One master seed feeds a seed sequence, so every `randomize` gives a
// fresh seed, also several times in one frame, and a run with a fixed master seed repeats.
#include <cstdint>
#include <initializer_list>
#include <random>

namespace fv {

class Random {
 public:
  explicit Random(std::uint64_t master_seed = 1);
  // Whole number in [a, b] (either order).
  std::int64_t irandom_range(std::int64_t a, std::int64_t b);
  // Real in [a, b).
  double random_range(double a, double b);
  // Real in [0, n).
  double random(double n) { return random_range(0, n); }
  template <class T>
  T choose(std::initializer_list<T> values) {
    if (values.size() == 0) return T{};
    auto i = irandom_range(0, static_cast<std::int64_t>(values.size()) - 1);
    return *(values.begin() + i);
  }
  // Re-seeds the generator from the seed sequence.
  void randomize();
  void set_seed(std::uint64_t seed);

 private:
  std::mt19937_64 seeds_;  // draws the seeds
  std::mt19937_64 gen_;
};

}  // namespace fv
