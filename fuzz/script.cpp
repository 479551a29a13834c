// The headless script over any bytes: the parser accepts or refuses with a message, what it
// accepts is well formed (a frame, a known verb with its number of arguments, finite numbers),
// and the runner plays it: a new game from its first screen, its files in memory, the events of
// the first frames run (a script's shots fail without a canvas, its dumps are left out, so
// nothing reaches the disk). No value the game would save is NaN or infinite afterwards.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "check.h"
#include "core/game.h"
#include "game/runner.h"
#include "game/screens.h"
#include "memory_files.h"
#include "runtime/clock.h"
#include "state/save_keys.h"

using namespace fv;

namespace {
// Enough for the first screens' taps and a clock jump to reach the battle's figures; one input
// stays quick.
constexpr int kFrames = 60;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<ScriptEvent> events;
  std::string error;
  const bool ok = parse_script(std::string(reinterpret_cast<const char*>(data), size), events, error);
  FUZZ_CHECK(ok || !error.empty());
  if (!ok) return 0;
  int last_line = 0;
  std::vector<ScriptEvent> played;
  for (const ScriptEvent& e : events) {
    FUZZ_CHECK(e.frame >= 0 && e.line > last_line);
    last_line = e.line;
    FUZZ_CHECK(!e.verb.empty());
    FUZZ_CHECK(e.args.size() <= 2);
    FUZZ_CHECK(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.seconds));
    FUZZ_CHECK(e.seconds >= 0 && e.seconds <= kClockLatestDays * 86400);
    if (e.frame <= kFrames && e.verb != "dump") played.push_back(e);
  }
  GameOptions o;
  o.save_dir = "/fogrim-fuzz-script";  // never made: every file is in memory
  o.seed = 1234;
  o.clock_days = days_from_civil(2026, 12, 22, 10, 0, 0);
  o.headless = true;
  o.make_files = [] { return std::make_unique<fuzz::MemoryFiles>(); };
  Game game(std::move(o));
  boot(game);
  Runner runner(game, nullptr);
  runner.run(kFrames, played);
  for (const SaveKey& k : save_keys()) {
    if (!std::isfinite(k.get(game.gs))) {
      std::fprintf(stderr, "%s/%s = %g\n", k.section.c_str(), k.key.c_str(), k.get(game.gs));
      FUZZ_CHECK(!"a value the game saves is not finite");
    }
  }
  return 0;
}
