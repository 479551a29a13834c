// Cost of a whole save and of reading one back: `savetemp` runs every 60 frames of an
// autosaving screen, so both should stay well under a frame (goal: 1 ms each).
#include <benchmark/benchmark.h>

#include <cfloat>
#include <string>

#include "bench_support.h"
#include "core/game.h"
#include "state/save_file.h"

namespace {

// A state whose every key holds a long number, so the file is at its largest.
fv::GameState full_state() {
  fv::GameState g;
  const auto& keys = fv::save_keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    const fv::SaveKey& k = keys[i];
    double v = (i + 1) * 1.2345678901234567e250 / 3.0;
    if (!k.in_range(v)) v = k.in_range(1) ? 1 : k.range().lo;
    k.field(g) = v;
  }
  g.race_selected_ = {0, 1, 2, 3, 1};
  g.class_selected_ = {0, 1, 3, 2, 4};
  return g;
}

using fv::bench::Folder;

fv::GameOptions options(const Folder& dir) { return fv::bench::options(dir, 1, 46000); }

// The text of a whole save.
void BM_SaveText(benchmark::State& state) {
  const fv::GameState g = full_state();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = fv::save_text(g);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

// `save` as the game runs it: the text, written whole to a sibling, flushed and renamed.
void BM_Save(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  game.gs = full_state();
  for (auto _ : state) benchmark::DoNotOptimize(fv::save(game));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// Reading a full save file: open, parse, every key into its field with its checks.
void BM_Load(benchmark::State& state) {
  Folder dir;
  fv::Game game(options(dir));
  game.gs = full_state();
  fv::save(game);
  const std::string path = game.save_path(fv::kSaveFile);
  fv::GameState g;
  for (auto _ : state) {
    fv::bench::load_save(game, path, g);
    benchmark::DoNotOptimize(g.money);
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// The autosave's check that a temporary file is a complete save.
void BM_CompleteCheck(benchmark::State& state) {
  const std::string text = fv::save_text(full_state());
  for (auto _ : state) benchmark::DoNotOptimize(fv::is_complete_save(text));
}
BENCHMARK(BM_CompleteCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
