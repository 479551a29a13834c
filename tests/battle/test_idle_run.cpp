// A new game left alone on the battle screen for twenty minutes of game time: the party kills,
// earns gold, meets the mini boss and the boss, and the autosave holds it all.
#include <gtest/gtest.h>

#include "battle_game.h"
#include "runtime/ini.h"

namespace fv::testing {
namespace {

TEST(IdleRun, TwentyMinutesOfANewGame) {
  BattleGame b;
  GameState& g = b.gs();
  ASSERT_EQ(g.money, 0);
  ASSERT_EQ(g.monsters_killed, 0);
  b.enter();
  bool mini_boss = false, boss = false;
  const int frames = 20 * 60 * 30;
  for (int f = 0; f < frames; ++f) {
    b.run(1);
    mini_boss = mini_boss || g.boss_fight_mini == 1;
    boss = boss || g.boss_fight == 1;
  }
  EXPECT_GT(g.monsters_killed, 40);
  EXPECT_GT(g.money, 0);
  EXPECT_GT(g.XP_collected, 0);
  EXPECT_TRUE(mini_boss);
  EXPECT_TRUE(boss);

  // The save file holds the run as of the last autosave copy: at most 210 frames behind.
  IniFile save(b.rt().files());
  save.open(b.t.save_file("saves1.ini"));
  ASSERT_TRUE(save.has("global", "money"));
  const double saved_money = save.read_real("global", "money", -1);
  const double saved_kills = save.read_real("monsters", "killed", -1);
  EXPECT_GT(saved_money, 0);
  EXPECT_LE(saved_money, g.money);
  EXPECT_GT(saved_kills, 40);
  EXPECT_LE(saved_kills, g.monsters_killed);
  EXPECT_GT(save.read_real("xp", "collected", -1), 0);
}

}  // namespace
}  // namespace fv::testing
