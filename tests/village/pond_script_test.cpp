// The village, the event manager and the fishing pond driven through the fogrim binary by a
// headless script, through the real buttons. A first run finds where the last cast's fish bites;
// the second taps it there and stays until the pond's autosave has reached the save file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "display/plain_text.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "support/dumps.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "village/fish_pond.h"

namespace fv::testing {
namespace {

constexpr int kWatchFrom = 225, kWatchTo = 440;

const nlohmann::json* entity(const nlohmann::json& dump, const std::string& kind) {
  for (const auto& e : dump["entities"])
    if (e["kind"] == kind) return &e;
  return nullptr;
}

// Runs the pond script with extra lines; the exit status of the binary.
int run_script(const TempDir& dir, const std::string& extra, int frames) {
  std::ifstream base(std::string(FOGRIM_SOURCE_DIR) + "/tests/village/scripts/pond.script");
  std::stringstream script;
  script << base.rdbuf() << extra;
  std::ofstream(dir.file("run.script")) << script.str();
  {
    std::ofstream save(dir.file("saves1.ini"));
    save << "[global]\ncaps=\"45\"\n[FISH]\nlvl=\"1\"\nxpcur=\"9\"\n";
  }
  return run_script_in(dir.path(), {"run.script", frames, 7, "2026-12-21T10:00:00"});
}

TEST(PondScript, EventsAndBackThenBaitsCastsAndACatchAtTheBite) {
  // First run: where does the last cast's float sink? The middle of its longest dive.
  int bite = -1;
  {
    TempDir dir;
    std::string watch;
    for (int f = kWatchFrom; f <= kWatchTo; ++f) watch += std::to_string(f) + " dump d" + std::to_string(f) + ".json\n";
    ASSERT_EQ(run_script(dir, watch, kWatchTo + 1), 0);
    int best = 0, run = 0;
    for (int f = kWatchFrom; f <= kWatchTo; ++f) {
      const nlohmann::json d = load_dump(dir, "d" + std::to_string(f) + ".json");
      const auto* k = entity(d, "koho");
      run = k && (*k)["sprite"] == "koho_underwater" ? run + 1 : 0;
      if (run > best) best = run, bite = f - run / 2;
    }
    ASSERT_GE(best, 5) << "no bite by frame " << kWatchTo;
  }

  TempDir dir;
  // The tap's press in a frame of the bite, its release in the next; then the autosave's cycles.
  const std::string catch_at = std::to_string(bite) + " tap @bond\n" + std::to_string(bite + 3) +
                               " dump caught.json\n";
  ASSERT_EQ(run_script(dir, catch_at, bite + 320), 0) << std::ifstream(dir.file("out.txt")).rdbuf();

  const auto events = texts_of(load_dump(dir, "events.json"));
  EXPECT_TRUE(events.count("\"CHECK OUT THE GREAT EVENTS COMING THIS WEEK!"));
  EXPECT_TRUE(events.count("- The Event Manager"));
  EXPECT_TRUE(events.count("EVENTS"));
  EXPECT_EQ(load_dump(dir, "back.json")["screen"], "main");

  const nlohmann::json no_bait = load_dump(dir, "no_bait.json");
  EXPECT_EQ(no_bait["screen"], "fish");
  EXPECT_EQ((*entity(no_bait, "fisher"))["sprite"], "fisher_idle");
  EXPECT_TRUE(texts_of(no_bait).count("45X"));
  const auto bought = texts_of(load_dump(dir, "bought.json"));
  EXPECT_TRUE(bought.count("X2") && bought.count("5X")) << "two baits for 40 caps, the third refused";

  const nlohmann::json casting = load_dump(dir, "casting.json");
  EXPECT_EQ((*entity(casting, "fisher"))["sprite"], "fisher_cast");
  EXPECT_TRUE(texts_of(casting).count("X1")) << "the tap during the cast took nothing";
  const nlohmann::json reeled = load_dump(dir, "reeled_in.json");
  EXPECT_EQ((*entity(reeled, "fisher"))["sprite"], "fisher_idle");
  EXPECT_FALSE((*entity(reeled, "koho"))["visible"].get<bool>());
  EXPECT_TRUE(texts_of(reeled).count("FISHING LVL 1, XP 9/10")) << "nothing caught";

  const auto wish = texts_of(load_dump(dir, "wish.json"));
  EXPECT_TRUE(wish.count("\"I WISH I HAD SOME FISH BAITS\" - The Lonely Fisherperson"));
  EXPECT_TRUE(wish.count("X0"));

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("global", "caps", -1), 5);
  EXPECT_EQ(ini.read_real("SHELTER", "fishbaits", -1), 0);
  EXPECT_EQ(ini.read_real("FISH", "lvl", -1), 2);
  int kind = 0;
  for (int k = 1; k <= 30; ++k) {
    const double n = ini.read_real("FISH", "owned" + std::to_string(k), -1);
    if (n == 1) {
      EXPECT_EQ(kind, 0) << "one catch";
      kind = k;
    } else {
      EXPECT_EQ(n, 0) << k;
    }
  }
  ASSERT_NE(kind, 0) << "no catch in the save";
  EXPECT_EQ(ini.read_real("FISH", "xpcur", -1), 9 + fish_band_xp(fish_band_of(kind)) - 10);
  const auto caught = texts_of(load_dump(dir, "caught.json"));
  EXPECT_TRUE(caught.count(plain_text(fish_band_xp(fish_band_of(kind))) + " XP"));
}

}  // namespace
}  // namespace fv::testing
