// Cost of one frame of the battle screen at its busiest ordinary moment: three heroes fighting a
// wave of three enemies at stage 1000, every drawing step recorded by the headless canvas.
// Goal: 33 us a frame or less (a thousandth of a frame's time at 30 fps).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "battle/enemy.h"
#include "battle/heroes.h"
#include "game/game.h"

namespace {

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/fogrim-bench-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

// The wave's enemies outlast the benchmark, and the party outlasts their blows.
void keep_standing(fv::Game& game) {
  for (fv::enemy* e : game.rt.all<fv::enemy>()) e->hp_cur = e->hp_max;
}

void BM_BattleFrame(benchmark::State& state) {
  Folder dir;
  fv::GameOptions o;
  o.save_dir = dir.path;
  o.seed = 7;
  o.clock_days = 46000;
  fv::Game game(o);
  game.boot();
  fv::GameState& g = game.gs;
  g.cows = 3;
  g.stage = g.max_stage = 1000;
  g.area = 10;
  g.smith_hp_multi = 1e300;  // far beyond what the enemies of stage 1000 can take off
  g.enemies_spawned_per_wave = g.max_enemies_per_wave = 1;
  g.enemies_killed_per_wave = 0;
  game.rt.goto_screen("main");
  game.rt.frame();
  // End the entry's one-enemy wave and hand the controller a wave of three.
  for (fv::enemy* e : game.rt.all<fv::enemy>()) e->hp_cur = 0;
  game.rt.frame();  // the kill is counted
  game.rt.frame();  // the wave ends
  g.wave = 3;
  g.stage = 1000;
  g.max_enemies_per_wave = 3;
  game.rt.frame();  // the wave of three is spawned
  for (int i = 0; i < 400 && g.walking_anim != 0; ++i) {
    keep_standing(game);
    game.rt.frame();
  }
  if (game.rt.count<fv::enemy>() != 3 || g.walking_anim != 0) {
    state.SkipWithError("the wave of three did not come to a stand");
    return;
  }
  // Let the fight settle into its steady mix of strikes and floating texts.
  for (int i = 0; i < 300; ++i) {
    keep_standing(game);
    game.rt.frame();
  }
  for (auto _ : state) {
    keep_standing(game);
    game.rt.frame();
  }
  state.counters["entities"] = static_cast<double>(game.rt.entities().size());
  state.counters["calls"] = static_cast<double>(game.rt.draw().record().calls.size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
