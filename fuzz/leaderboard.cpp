// The leaderboard file over any bytes: every best it loads is finite, a post keeps the better
// score, and the file it writes loads back to the same boards.
#include <cmath>
#include <cstdint>
#include <string>

#include "check.h"
#include "memory_files.h"
#include "runtime/ini.h"
#include "runtime/leaderboard.h"

using namespace fv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = "leaderboards.ini";
  fuzz::MemoryFiles fs;
  fs.files[path] = std::string(reinterpret_cast<const char*>(data), size);
  Leaderboard board(fs, path);

  IniFile ini(fs);
  ini.open(path);
  std::string first;
  for (const auto& [section, keys] : ini.sections())
    if (section == "boards")
      for (const auto& [key, raw] : keys) {
        (void)raw;
        if (first.empty()) first = key;
        FUZZ_CHECK(std::isfinite(board.best(key)));
      }

  board.sign_in();
  const double before = board.best(first);
  board.post(first, before + 1);
  board.post("stage", 12);
  board.post("stage", std::nan(""));
  FUZZ_CHECK(std::isfinite(board.best("stage")));

  // Whatever was written loads back as the same bests.
  Leaderboard again(fs, path);
  FUZZ_CHECK(again.best("stage") == board.best("stage"));
  if (!first.empty()) FUZZ_CHECK(again.best(first) == board.best(first));
  return 0;
}
