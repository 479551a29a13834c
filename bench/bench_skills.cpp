// Cost of the skill tree screen with half the tree bought: one update of its controller (goal:
// 11 us or less, a three-thousandth of the frame budget, and no allocation) and one whole frame,
// the update and every drawing step recorded (goal: 167 us or less, a two-hundredth).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "bench_support.h"
#include "core/game.h"
#include "game/screens.h"
#include "runtime/clock.h"
#include "skills/skill_screen.h"

namespace {

using fv::bench::Folder;

// The skill screen open over a tree with nodes 1..145 bought, two frames in.
struct SkillScreen {
  explicit SkillScreen(const Folder& dir)
      : game(fv::bench::options(dir, 7, fv::days_from_civil(2026, 12, 22, 10))) {
    boot(game);
    game.rt.goto_screen("main");
    game.rt.frame();
    game.rt.goto_screen("skills");
    game.rt.frame();
    for (int n = 1; n <= 145; ++n) game.gs.skill_level_tree_[static_cast<size_t>(n)] = 1;
    game.gs.SP = 40;
    game.rt.frame();
    game.rt.frame();
  }
  fv::Game game;
};

void BM_SkillControllerUpdate(benchmark::State& state) {
  Folder dir;
  SkillScreen s(dir);
  fv::skill_controller* c = s.game.rt.first<fv::skill_controller>();
  if (!c) {
    state.SkipWithError("the skill screen did not open");
    return;
  }
  fv::bench::AllocCount allocs;
  for (auto _ : state) c->step();
  allocs.report(state);
}
BENCHMARK(BM_SkillControllerUpdate)->Unit(benchmark::kMicrosecond);

void BM_SkillScreenFrame(benchmark::State& state) {
  Folder dir;
  SkillScreen s(dir);
  if (s.game.rt.screen() != "skills") {
    state.SkipWithError("the skill screen did not open");
    return;
  }
  // The autosave's file work is bench_save's; here its timers stay off.
  fv::skill_controller* c = s.game.rt.first<fv::skill_controller>();
  c->alarm[fv::AutosaveCycle::kTempTimer] = c->alarm[fv::AutosaveCycle::kCopyTimer] = -1;
  fv::bench::AllocCount allocs;
  for (auto _ : state) s.game.rt.frame();
  allocs.report(state);
  state.counters["calls"] = static_cast<double>(s.game.rt.draw().record().calls.size());
}
BENCHMARK(BM_SkillScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
