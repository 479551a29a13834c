// The save file over any bytes: the bytes stand as saves1.ini in a save folder, the game starts
// from it and plays 30 frames of the battle screen (the time since the saved stamp caught up, a
// second ticked) and 30 of the factory. No position, scale or alpha it draws may be NaN or
// infinite, no text it draws may show "nan" or "inf" for a number, every key loads into its range
// (a missing one takes its default there), and no value the game would save is NaN or infinite
// after the frames.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check.h"
#include "core/game.h"
#include "game/screens.h"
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

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "nan" or "inf" standing as a word, as a number printed from a NaN or an infinity does.
bool shows_non_finite(std::string_view text) {
  for (const char* word : {"nan", "inf"})
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const bool starts = at == 0 || !is_letter(text[at - 1]);
      const bool ends = at + 3 == text.size() || !is_letter(text[at + 3]);
      if (starts && ends) return true;
    }
  return false;
}

}  // namespace

#ifdef FOGRIM_FUZZING
// Most byte changes only spoil one value, which then loads as its default. Half the mutations
// instead set a few values of the save to numbers at the edges: huge, tiny, negative, not finite.
extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t max_size);

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t max_size, unsigned seed) {
  std::minstd_rand r(seed);
  if (r() % 2) return LLVMFuzzerMutate(data, size, max_size);
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::pair<size_t, size_t>> values;  // the spans between a key's quotes
  for (size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 1)) {
    size_t end = text.find('"', at + 2);
    if (end == std::string::npos || text.find('\n', at) < end) continue;
    values.emplace_back(at + 2, end);
  }
  if (values.empty()) return LLVMFuzzerMutate(data, size, max_size);
  static const char* edges[] = {"nan", "inf", "-inf", "1e308", "-1e308", "1.7976931348623157e+308",
                                "5e-324", "-1", "0", "-0", "0.5", "-0.5", "2147483648", "-2147483649",
                                "4294967296", "9007199254740993", "1e20", "-1e20", "1e9", "100000"};
  // Later spans first, so the earlier ones still stand where they were found.
  std::vector<std::pair<size_t, size_t>> picked;
  for (int n = 1 + static_cast<int>(r() % 4); n > 0; --n) picked.push_back(values[r() % values.size()]);
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
    std::string v;
    switch (r() % 4) {
      case 0: v = edges[r() % std::size(edges)]; break;
      case 1: v = std::to_string(static_cast<long long>(r() % 4000) - 1000); break;
      case 2: v = (r() % 2 ? "-1e" : "1e") + std::to_string(r() % 309); break;
      default: v = std::to_string(static_cast<double>(r()) / 1000.0); break;
    }
    text.replace(it->first, it->second - it->first, v);
  }
  if (text.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}
#endif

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
  boot(game);
  game.rt.frame();  // start-up reads the save
  // Every key loads into its range, whether the file holds it or not.
  for (const SaveKey& k : save_keys()) {
    if (k.row->read && !k.in_range(k.get(game.gs))) {
      std::fprintf(stderr, "%s/%s = %g\n", k.section.c_str(), k.key.c_str(), k.get(game.gs));
      FUZZ_CHECK(!"a saved field loads outside its range");
    }
  }
  for (const char* screen : {"main", "shelter"}) {
    game.rt.goto_screen(screen);
    for (int f = 0; f < 30 && !game.rt.ended(); ++f) {
      game.rt.frame();
      for (const Entity* e : game.rt.entities()) FUZZ_CHECK(std::isfinite(e->x) && std::isfinite(e->y));
      for (const DrawCall& c : game.rt.draw().record().calls) {
        FUZZ_CHECK(finite(c));
        if (c.kind == DrawCall::Kind::text && shows_non_finite(c.name)) {
          std::fprintf(stderr, "text: %.*s\n", static_cast<int>(c.name.size()), c.name.data());
          FUZZ_CHECK(!"a text shows a number that is not finite");
        }
      }
    }
  }
  // A value saved as "inf" or "nan" would load as its default: the progress would be lost.
  for (const SaveKey& k : save_keys()) {
    if (!std::isfinite(k.get(game.gs))) {
      std::fprintf(stderr, "%s/%s = %g\n", k.section.c_str(), k.key.c_str(), k.get(game.gs));
      FUZZ_CHECK(!"a value the game saves is not finite");
    }
  }
  return 0;
}
