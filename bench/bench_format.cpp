// Cost of turning amounts into their display texts: money_screen formats nine of them on
// every change, and several screens format their amounts every frame.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <vector>

#include "display/big_number.h"
#include "display/plain_text.h"
#include "state/game_state.h"
#include "state/money_screen.h"

namespace {

// Amounts spread over the tiers, fractions and whole values alike.
std::vector<double> amounts() {
  std::vector<double> v;
  double x = 0.37;
  while (x < DBL_MAX / 7.3) {
    v.push_back(x);
    v.push_back(x * 1000 + 0.5);
    x *= 7.3;
  }
  return v;
}

void BM_FormatBigNumber(benchmark::State& state) {
  const auto values = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fv::format_big_number(values[i]));
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_FormatBigNumber);

void BM_FormatBigNumberSmall(benchmark::State& state) {
  double v = 553.846;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fv::format_big_number(v));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FormatBigNumberSmall);

void BM_PlainTextWhole(benchmark::State& state) {
  double v = 1e300;
  for (auto _ : state) benchmark::DoNotOptimize(fv::plain_text(v));
}
BENCHMARK(BM_PlainTextWhole);

void BM_MoneyScreen(benchmark::State& state) {
  fv::GameState gs;
  gs.money = 123456.75, gs.upgrade_cost_1 = 10, gs.upgrade_cost_2 = 4096, gs.upgrade_cost_3 = 2.5e9;
  gs.upgrade_cost_4 = 51200, gs.hire_cost_1 = 50, gs.hire_cost_2 = 3000, gs.dust = 7e15;
  gs.offlineearnings = 553.846;
  for (auto _ : state) {
    fv::money_screen(gs);
    benchmark::DoNotOptimize(gs.draw_money.data());
  }
}
BENCHMARK(BM_MoneyScreen);

}  // namespace
