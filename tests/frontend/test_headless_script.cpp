// The fogrim binary driven by a script through the title, battle and party screens: every stop
// is the screen it should be and its shot is a real picture.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::colours_in;
using testing::run_in;

TEST(HeadlessScript, TitleBattleAndPartyScreensOneAfterAnother) {
  testing::TempDir dir;
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/frontend/scripts/title_battle_party.txt";
  ASSERT_EQ(run_in(dir.path(), {"--headless", "--frames", "280", "--save-dir", ".", "--seed", "7",
                                "--clock", "2026-12-20T10:00:00", "--script", script}),
            0);
  const std::pair<const char*, const char*> stops[] = {
      {"01_intro", "intro"}, {"02_title", "main_menu"},   {"03_battle", "main"},
      {"04_title", "main_menu"}, {"05_party", "create_char"}, {"06_party", "create_char"},
      {"07_title", "main_menu"},
  };
  for (const auto& [name, screen] : stops) {
    std::ifstream in(dir.file(std::string(name) + ".json"));
    ASSERT_TRUE(in) << name;
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["screen"], screen) << name;
    EXPECT_GT(colours_in(dir.file(std::string(name) + ".png")), 8) << name;
  }
  // Sunday's event on the title screen; the battle's Back key saved the game.
  std::ifstream title(dir.file("04_title.json"));
  const auto t = nlohmann::json::parse(title);
  bool sunday = false;
  for (const auto& text : t["texts"]) sunday = sunday || text["text"] == "BIG XP SUNDAY";
  EXPECT_TRUE(sunday);
  EXPECT_TRUE(std::ifstream(dir.file("saves1.ini")).good());
}

}  // namespace
}  // namespace fv
