// The headless runner's walk of its script: a long run with an event on every frame should cost
// about what the frames themselves cost, not the events times the frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/game.h"
#include "game/runner.h"
#include "game/screens.h"

namespace {

using fv::bench::Folder;

// `events` pointer moves spread evenly over `frames` frames.
std::vector<fv::ScriptEvent> moves(int frames, int events) {
  std::vector<fv::ScriptEvent> out;
  for (int i = 0; i < events; ++i)
    out.push_back({1 + static_cast<int>(static_cast<long>(i) * frames / events), "move",
                   {std::to_string(i % 800), "300"}, i + 1});
  return out;
}

void BM_RunnerScript(benchmark::State& state) {
  const int frames = 50000;
  const auto script = moves(frames, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto dir = std::make_unique<Folder>();  // a new game each time, from no save
    auto game = std::make_unique<fv::Game>(fv::bench::options(*dir, 1, 46000));
    fv::boot(*game);
    fv::Runner runner(*game, nullptr);
    state.ResumeTiming();
    benchmark::DoNotOptimize(runner.run(frames, script));
    state.PauseTiming();
    game.reset();
    dir.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RunnerScript)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
