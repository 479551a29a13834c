// The turret driven through the fogrim binary by a headless script from a prepared save: the
// pool and its lines on the battle screen, and the shots that reach the save file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "script_run.h"

namespace fv::testing {
namespace {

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
  write_save(dir, [](GameState& g) {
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
  });
  ASSERT_TRUE(run_script(dir, "turret.script", 260, 5));

  const nlohmann::json back = read_dump(dir, "back.json"), page = read_dump(dir, "page.json"),
                       shot = read_dump(dir, "shot.json"), burst = read_dump(dir, "burst.json");
  ASSERT_EQ(back["screen"], "main");
  EXPECT_EQ(bar_text(back), "225/225");
  EXPECT_TRUE(dump_shows(back, " 8.25/S"));
  EXPECT_TRUE(dump_shows(back, "GAME SPEED X1.5"));
  EXPECT_TRUE(dump_shows(page, "TRAINING CAMP"));
  EXPECT_EQ(bar_text(page), "225/225");
  EXPECT_EQ(bar_text(shot), "213/225");
  EXPECT_FALSE(dump_shows(shot, "TRAINING CAMP"));

  const double attacks = saved_state(dir).drone_attacks;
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
