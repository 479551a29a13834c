// Cost of the battle screen: one whole frame with a party of three fighting (goal: well under
// 1 ms, a thirtieth of the frame budget), and the bonus pass that runs in every battle frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "battle/bonuses.h"
#include "game/game.h"
#include "runtime/clock.h"

namespace {

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/fogrim-bench-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

fv::GameOptions options(const Folder& dir) {
  fv::GameOptions o;
  o.save_dir = dir.path;
  o.seed = 7;
  o.clock_days = fv::days_from_civil(2026, 12, 22, 10);
  o.headless = true;
  return o;
}

void BM_BattleFrame(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  game.boot();
  game.gs.cows = 3;
  game.rt.goto_screen("main");
  game.rt.frame();
  for (auto _ : state) game.rt.frame();
}
BENCHMARK(BM_BattleFrame);

void BM_AggregateBonuses(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  game.boot();
  fv::GameState& g = game.gs;
  for (int n = 1; n <= 290; ++n) g.skill_level_tree_[n] = 1;
  g.VIP_tier = 5;
  for (auto _ : state) {
    fv::aggregate_bonuses(g, 3);
    benchmark::DoNotOptimize(g.game_speed);
  }
}
BENCHMARK(BM_AggregateBonuses);

}  // namespace
