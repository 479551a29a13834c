// Cost of the battle screen: one whole frame with a party of three fighting (goal: well under
// 1 ms, a thirtieth of the frame budget), and the bonus pass that runs in every battle frame.
// The busiest ordinary frame: three heroes against a wave of three at stage 1000, strikes and
// floating texts flying, every drawing step recorded (goal: 33 us a frame or less), also with
// the ARTIFACTS tab open and a reveal showing. The drone and its turret fly in every battle
// frame; one benchmark has the turret fire in each, one shows the ENGINEER'S HUT's reveal.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "alloc_counter.h"
#include "artifacts/arti_controller.h"
#include "battle/bonuses.h"
#include "battle/enemy.h"
#include "bench_support.h"
#include "core/game.h"
#include "game/screens.h"
#include "menu/menu_controller.h"
#include "menu/menu_tabs.h"
#include "menu/panel.h"
#include "runtime/clock.h"

namespace {

using fv::bench::Folder;

fv::GameOptions options(const Folder& dir) {
  return fv::bench::options(dir, 7, fv::days_from_civil(2026, 12, 22, 10));
}

// A new game's battle with a party of three, its first frame run.
void enter_battle(fv::Game& game) {
  boot(game);
  game.gs.cows = 3;
  game.rt.goto_screen("main");
  game.rt.frame();
}

// The wave's enemies outlast the benchmark, and the party outlasts their blows.
void keep_standing(fv::Game& game) {
  for (fv::enemy* e : game.rt.each<fv::enemy>()) e->hp_cur = e->hp_max;
}

// Frames of the fight with every unit kept standing (or left to its course).
void frames(fv::Game& game, int n, bool stand = true) {
  for (int i = 0; i < n; ++i) {
    if (stand) keep_standing(game);
    game.rt.frame();
  }
}

// The size of the last frame beside the time: live entities and drawing calls.
void report_frame(benchmark::State& state, const fv::Game& game) {
  state.counters["entities"] = static_cast<double>(game.rt.entities().size());
  state.counters["calls"] = static_cast<double>(game.rt.draw().record().calls.size());
}

// The timed loop, out of line so that a profiler can count its frames alone.
[[gnu::noinline]] void run_frames(benchmark::State& state, fv::Game& game, bool stand = true) {
  fv::bench::AllocCount allocs;
  for (auto _ : state) frames(game, 1, stand);
  allocs.report(state);
  report_frame(state, game);
}

// Opens a tab of the bottom menu and lets `settle` frames pass; false if it did not open.
bool open_tab(fv::Game& game, int n, int settle = 12, bool stand = true) {
  const fv::Entity* tab = fv::tab_button(game.rt, n);
  const auto box = tab ? tab->box() : std::nullopt;
  if (!box) return false;
  const double tx = (box->x1 + box->x2) / 2, ty = (box->y1 + box->y2) / 2;
  game.rt.input().press(tx, ty);
  game.rt.frame();
  game.rt.input().release(tx, ty);
  frames(game, settle, stand);
  return game.gs.GUI_selected == n && game.gs.menu_open == 1;
}

void BM_BattleFrame(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  enter_battle(game);
  // Past the first autosave cycle, so the reused buffers have their room.
  frames(game, 300, false);
  run_frames(state, game, false);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the village tab open: its twenty widgets follow the panel, its captions
// and counters are drawn (goal: the same budget).
void BM_BattleFrameVillageOpen(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  enter_battle(game);
  if (!open_tab(game, 3, 20, false)) {
    state.SkipWithError("the village tab did not open");
    return;
  }
  run_frames(state, game, false);
}
BENCHMARK(BM_BattleFrameVillageOpen)->Unit(benchmark::kMicrosecond);

// Brings a wave of three at stage 1000 to a stand and lets the fight settle; false if it did not.
bool stand_wave_of_three(fv::Game& game) {
  boot(game);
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
  if (game.rt.count<fv::enemy>() != 3 || g.walking_anim != 0) return false;
  // Let the fight settle into its steady mix of strikes and floating texts.
  frames(game, 300);
  return true;
}

// The same, or the benchmark skipped with the reason.
bool stand_or_skip(benchmark::State& state, fv::Game& game) {
  if (stand_wave_of_three(game)) return true;
  state.SkipWithError("the wave of three did not come to a stand");
  return false;
}

void BM_BattleFrameWaveOfThreeAtStage1000(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  if (!stand_or_skip(state, game)) return;
  run_frames(state, game);
}
BENCHMARK(BM_BattleFrameWaveOfThreeAtStage1000)->Unit(benchmark::kMicrosecond);

// The same fight with the MARKETPLACE tab open over it: six buttons, six icons, their captions
// and the V.I.P lines drawn in every frame.
void BM_BattleFrameWaveOfThreeMarketTabOpen(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  if (!stand_or_skip(state, game)) return;
  if (!open_tab(game, 6)) {
    state.SkipWithError("the MARKETPLACE tab did not open");
    return;
  }
  run_frames(state, game);
}
BENCHMARK(BM_BattleFrameWaveOfThreeMarketTabOpen)->Unit(benchmark::kMicrosecond);

// The same fight with the ARTIFACTS tab open on twenty artifacts and a reveal showing (goal: the
// frame stays at 33 us or less).
void BM_BattleFrameArtifactTabAndReveal(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  if (!stand_or_skip(state, game)) return;
  fv::GameState& g = game.gs;
  g.arti_slots_open = g.arti_owned = 20;
  for (int n = 1; n <= 20; ++n) {
    g.arti_id_[n] = (n % 3) * 1000 + 1 + n % 10;
    g.arti_rarity_[n] = 1 + n % 6;
    g.arti_level_[n] = n;
    g.arti_prefix_[n] = 1 + n % 10;
    g.arti_suffix_[n] = 1 + n % 11;
  }
  if (auto* tab = game.rt.first<fv::arti_controller>()) tab->recompute();
  g.GUI_selected = 4;
  if (auto* panel = game.rt.first<fv::menu_tausta>()) panel->y = fv::kPanelOpenY;
  g.buying_arti = 1;
  frames(game, 30);
  if (g.menu_open != 1 || g.buying_arti != 1) {
    state.SkipWithError("the tab or the reveal did not stay open");
    return;
  }
  run_frames(state, game);
}
BENCHMARK(BM_BattleFrameArtifactTabAndReveal)->Unit(benchmark::kMicrosecond);

// The same fight with the drone firing on every frame: a release over the field each frame and
// a pool that never runs dry, so every frame pays a shot, bursts the muzzle flash and floats a
// hit text.
void BM_BattleFrameDroneShotEachFrame(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  if (!stand_or_skip(state, game)) return;
  fv::GameState& g = game.gs;
  const double before = g.drone_attacks;
  fv::bench::AllocCount allocs;
  for (auto _ : state) {
    keep_standing(game);
    g.current_fogrim = 1e9;
    game.rt.input().press(250, 200);
    game.rt.input().release(250, 200);
    game.rt.frame();
  }
  allocs.report(state);
  if (g.drone_attacks - before < static_cast<double>(state.iterations()))
    state.SkipWithError("a frame went without a shot");
  report_frame(state, game);
}
BENCHMARK(BM_BattleFrameDroneShotEachFrame)->Unit(benchmark::kMicrosecond);

// The same fight under the ENGINEER'S HUT with a crafted part's reveal showing: the cover, the
// turning background, both part blocks and the two choice buttons drawn every frame.
void BM_BattleFrameWaveOfThreeHutReveal(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  if (!stand_or_skip(state, game)) return;
  fv::GameState& g = game.gs;
  g.crafting_drone = 1;
  g.drone_new_slot = 2;
  g.drone_ID_[0] = 3, g.drone_level_[0] = 16, g.drone_rarity_[0] = 4;
  g.drone_power_1_[0] = 43000, g.drone_power_2_[0] = 400;
  if (!open_tab(game, 2)) {
    state.SkipWithError("the ENGINEER'S HUT did not open");
    return;
  }
  run_frames(state, game);
}
BENCHMARK(BM_BattleFrameWaveOfThreeHutReveal)->Unit(benchmark::kMicrosecond);

void BM_AggregateBonuses(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  boot(game);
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
