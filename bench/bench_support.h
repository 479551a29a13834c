#pragma once
// What the benchmarks share: a scratch save folder and the options of a headless game in it.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game.h"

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

}  // namespace fv::bench
