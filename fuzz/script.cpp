// The headless script parser over any bytes: it accepts or refuses with a message, and what it
// accepts is well formed (a frame, a known verb with its number of arguments).
#include <cstdint>
#include <string>
#include <vector>

#include "check.h"
#include "game/runner.h"

using namespace fv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<ScriptEvent> events;
  std::string error;
  const bool ok = parse_script(std::string(reinterpret_cast<const char*>(data), size), events, error);
  FUZZ_CHECK(ok || !error.empty());
  int last_line = 0;
  for (const ScriptEvent& e : events) {
    FUZZ_CHECK(e.frame >= 0 && e.line > last_line);
    last_line = e.line;
    FUZZ_CHECK(!e.verb.empty());
    FUZZ_CHECK(e.args.size() <= 2);
  }
  return 0;
}
