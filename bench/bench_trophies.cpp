// Cost of the awarding pass, which runs in every frame of the battle and of every side screen:
// one pass over the 95 tiers of a new game's state, where nothing is due (goal: 3.3 us, a
// ten-thousandth of the 33 ms frame).
#include <benchmark/benchmark.h>

#include "runtime/random.h"
#include "state/resets.h"
#include "trophies/achievements.h"

namespace {

void BM_AwardingPassNothingToClaim(benchmark::State& state) {
  fv::GameState g;
  fv::Random random(5);
  fv::reset(g, random);
  g.playtime = 21599;
  g.caps = 99;
  if (fv::award_pass(g)) state.SkipWithError("the fixture has a tier to claim");
  for (auto _ : state) {
    benchmark::DoNotOptimize(fv::award_pass(g));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AwardingPassNothingToClaim);

}  // namespace
