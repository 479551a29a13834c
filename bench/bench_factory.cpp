// Cost of the factory screen: one whole frame with all four workers on duty, the helpers at
// speed 10, buckets riding the conveyor and a dozen floating amounts popping, every drawing
// step recorded (goal: 33 us a frame or less).
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "core/game.h"
#include "factory/shelter.h"
#include "game/screens.h"
#include "runtime/clock.h"

namespace {

using fv::bench::Folder;

void BM_FactoryFrameFourWorkersAtSpeed10(benchmark::State& state) {
  Folder dir;
  fv::Game game(fv::bench::options(dir, 7, fv::days_from_civil(2026, 12, 22, 10)));
  boot(game);
  fv::GameState& g = game.gs;
  g.shelter_cows = 4;
  g.shelter_helper1_speed = g.shelter_helper2_speed = g.shelter_helper3_speed = 10;
  g.shelter_cow1_level = 12;
  g.milk = 123456789;
  game.rt.goto_screen("shelter");
  game.rt.frame();
  // The helpers' strokes and buckets settle into their steady mix.
  for (int i = 0; i < 900; ++i) game.rt.frame();
  const int buckets = game.rt.count<fv::Bucket>();
  const int pops = game.rt.count<fv::PopText>();
  if (buckets < 2 || pops < 10) {
    state.SkipWithError("the factory did not fill with buckets and pops");
    return;
  }
  for (auto _ : state) game.rt.frame();
  state.counters["buckets"] = buckets;
  state.counters["pops"] = pops;
  state.counters["calls"] = static_cast<double>(game.rt.draw().record().calls.size());
}
BENCHMARK(BM_FactoryFrameFourWorkersAtSpeed10)->Unit(benchmark::kMicrosecond);

}  // namespace
