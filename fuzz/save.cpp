// The save file over any bytes: the bytes stand as saves1.ini in a save folder, the game starts
// from it and plays 30 frames of the battle screen. No position, scale or alpha it draws may be
// NaN or infinite.
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "check.h"
#include "game/game.h"
#include "runtime/clock.h"
#include "state/save_file.h"

using namespace fv;

namespace {

// One folder for the whole run, emptied before each input.
struct SaveFolder {
  std::string path;
  SaveFolder() {
    char tmpl[] = "/tmp/fogrim-fuzz-save-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    path = tmpl;
  }
  ~SaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  void empty() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(path, ec)) std::filesystem::remove_all(e.path(), ec);
  }
};

bool finite(const DrawCall& c) {
  for (double v : {c.x, c.y, c.x2, c.y2, c.xscale, c.yscale, c.angle, c.alpha, c.width, c.frame})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SaveFolder folder;
  folder.empty();
  {
    std::ofstream out(folder.path + "/" + kSaveFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  GameOptions o;
  o.save_dir = folder.path;
  o.seed = 1234;
  o.clock_days = days_from_civil(2026, 12, 22, 10, 0, 0);
  o.headless = true;
  Game game(std::move(o));
  game.boot();
  game.rt.frame();  // start-up reads the save
  game.rt.goto_screen("main");
  for (int f = 0; f < 30 && !game.rt.ended(); ++f) {
    game.rt.frame();
    for (const Entity* e : game.rt.entities()) FUZZ_CHECK(std::isfinite(e->x) && std::isfinite(e->y));
    for (const DrawCall& c : game.rt.draw().record().calls) FUZZ_CHECK(finite(c));
  }
  return 0;
}
