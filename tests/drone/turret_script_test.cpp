// The turret driven through the fogrim binary by a headless script from a prepared save: the
// pool and its lines on the battle screen, and the shots that reach the save file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/ini.h"
#include "state/save_file.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

nlohmann::json dump(const TempDir& dir, const std::string& name) {
  std::ifstream f(dir.file(name));
  if (!f) return {};
  return nlohmann::json::parse(f);
}

bool shows(const nlohmann::json& d, const std::string& text) {
  for (const auto& t : d["texts"])
    if (t["text"] == text) return true;
  return false;
}

// The fogrim bar's "now/max" text.
std::string bar_text(const nlohmann::json& d) {
  for (const auto& t : d["texts"]) {
    const std::string s = t["text"];
    if (s.find('/') != std::string::npos && s.find("/S") == std::string::npos && t["y"] == 584)
      return s;
  }
  return "";
}

TEST(TurretScript, ThePoolPaysTwelveAShotAndOnlyPaidShotsAreCounted) {
  TempDir dir;
  {
    TestGameOptions o;
    o.save_dir = dir.path();
    TestGame prep(o);
    GameState& g = prep.gs();
    g.tutorial_finished = 1;
    g.max_stage = 100;  // below the charged gnome's stage
    g.stage = 100;
    g.smith_hp_multi = 1e300;  // the party outlasts the enemies, which outlast the turret
    for (int slot = 1; slot <= 3; ++slot) g.race_selected_[slot] = 1;  // classes 1, 3, 2
    g.smith_fogrim = 75;
    g.super_skill_level_3 = 2;    // FOGRIM TANKS: +200
    g.super_skill_level_2_2 = 3;  // CONDENSED FOGRIM: +3 a tick
    g.super_skill_level_2_3 = g.super_skill_active_2_3 = 1;  // MILITARY A.I. APP, on
    g.fogrim_reserved = 200;
    g.super_skill_level_2_1 = 1;  // EMPOWERED TURRET
    g.super_skill_level_2_7 = g.super_skill_active_2_7 = 1;  // PLASMA, loaded
    g.super_skill_level_1 = 10;   // LIGHTNING REFLEXES: speed 1.5
    g.SSP_spent = 18;
    ASSERT_TRUE(save(prep.game()));
  }
  const std::string script = std::string(FOGRIM_SOURCE_DIR) + "/tests/drone/scripts/turret.script";
  const std::string cmd = "cd " + dir.path() + " && " + FOGRIM_BINARY +
                          " --headless --frames 260 --seed 5 --clock 2026-12-22T10:00:00" +
                          " --save-dir . --script " + script + " >out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << std::ifstream(dir.file("out.txt")).rdbuf();

  const nlohmann::json back = dump(dir, "back.json"), page = dump(dir, "page.json"),
                       shot = dump(dir, "shot.json"), burst = dump(dir, "burst.json");
  ASSERT_EQ(back["screen"], "main");
  EXPECT_EQ(bar_text(back), "225/225");
  EXPECT_TRUE(shows(back, " 8.25/S"));
  EXPECT_TRUE(shows(back, "GAME SPEED X1.5"));
  EXPECT_TRUE(shows(page, "TRAINING CAMP"));
  EXPECT_EQ(bar_text(page), "225/225");
  EXPECT_EQ(bar_text(shot), "213/225");
  EXPECT_FALSE(shows(shot, "TRAINING CAMP"));

  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  const double attacks = ini.read_real("drone", "attacks", -1);
  // The burst outran the pool: each paid shot took 12, each tick of the burst gave 5.5 back,
  // and what is left cannot pay another.
  const std::string left = bar_text(burst);
  ASSERT_FALSE(left.empty());
  const double now = std::stod(left.substr(0, left.find('/')));
  EXPECT_LT(now, 12);
  EXPECT_LT(attacks, 26);
  bool balances = false;
  for (int ticks = 0; ticks <= 3; ++ticks)
    balances = balances || std::floor(225 + 5.5 * ticks - 12 * attacks) == now;
  EXPECT_TRUE(balances) << attacks << " shots, " << now << " left";
}

}  // namespace
}  // namespace fv::testing
