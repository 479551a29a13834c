#pragma once
// Counts the heap allocations of a benchmark program: replaces the global operator new, so it is
// included by exactly one file of each program that reports allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace fv::bench {

inline std::atomic<long long> allocations{0};

// Reports the allocations of the timed loop per iteration as the counter "allocs".
class AllocCount {
 public:
  AllocCount() : start_(allocations.load()) {}
  void report(benchmark::State& state) const {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - start_),
                                                  benchmark::Counter::kAvgIterations);
  }

 private:
  long long start_;
};

}  // namespace fv::bench

// GCC takes the malloc behind the replaced operator new for a mismatch with the delete's free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  fv::bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
