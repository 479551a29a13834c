// Start-up's read of a save: the file opened and parsed, then every key of the table read from
// it. A save an editor or a damaged disk padded with many lines should cost in proportion to its
// size: the 1.2 M figure about ten times the 120 k one (a little more once the tables outgrow
// the cache), the 2.4 M one twice the 1.2 M one.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench_support.h"
#include "core/game.h"
#include "state/save_file.h"

namespace {

using fv::bench::Folder;

// The game's own save padded with `extra` lines: sections of one line each written above it,
// so a search for the game's sections that starts at the top meets them all, or keys the game
// does not know written into its first section.
std::string padded_save(const fv::GameState& g, long extra, bool as_keys) {
  const std::string save = fv::save_text(g);
  std::string text;
  if (as_keys) {
    const size_t first_line = save.find('\n') + 1;
    text = save.substr(0, first_line);
    for (long i = 0; i < extra; ++i) text += "p" + std::to_string(i) + "=\"1\"\n";
    return text + save.substr(first_line);
  }
  for (long i = 0; i < extra; ++i) text += "[p" + std::to_string(i) + "]\n";
  return text + save;
}

// Args: the padding lines, and 1 when they are keys.
void BM_StartUpLoadPadded(benchmark::State& state) {
  Folder dir;
  fv::Game game(fv::bench::options(dir, 1, 46000));
  const std::string path = game.save_path(fv::kSaveFile);
  const std::string text = padded_save(game.gs, state.range(0), state.range(1) == 1);
  std::ofstream(path, std::ios::binary) << text;
  fv::GameState g;
  for (auto _ : state) {
    fv::bench::load_save(game, path, g);
    benchmark::DoNotOptimize(g.money);
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.counters["per_line"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartUpLoadPadded)
    ->ArgsProduct({{120000, 1200000, 2400000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
