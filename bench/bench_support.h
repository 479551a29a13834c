#pragma once
// What the benchmarks share: a scratch save folder and the options of a headless game in it.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "state/save_file.h"

namespace fv::bench {

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/fogrim-bench-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

inline GameOptions options(const Folder& dir, std::uint64_t seed, double clock_days) {
  GameOptions o;
  o.save_dir = dir.path;
  o.seed = seed;
  o.clock_days = clock_days;
  o.headless = true;
  return o;
}

// Start-up's read of the save at `path` into g: the file opened and parsed, every key read.
inline void load_save(Game& game, const std::string& path, GameState& g) {
  LoadEnv env{0, &game.rt.random()};
  IniFile ini(game.rt.files());
  ini.open(path);
  read_save(g, ini, env);
}

}  // namespace fv::bench
