// The wave cycle of the battle screen: spawning, the kill counted in a drawing step, the wave's
// end one frame later, the new wave one frame after that; heals, stages, areas and the last
// stage.
#include <gtest/gtest.h>

#include "battle_game.h"

namespace fv::testing {
namespace {

TEST(WaveCycle, EntryHoldsTheEnemyStandingThere) {
  BattleGame b;
  b.enter();
  ASSERT_EQ(b.rt().screen(), "main");
  ASSERT_EQ(b.enemies().size(), 1u);
  EXPECT_EQ(b.enemies()[0]->x, 600);
  EXPECT_EQ(b.gs().boss_fight, 0);
  EXPECT_EQ(b.gs().boss_fight_mini, 0);
  b.run(5);
  // It counts as the wave's one spawned enemy: nothing more comes until it dies.
  EXPECT_EQ(b.enemies().size(), 1u);
  EXPECT_EQ(b.gs().walking_anim, 1);
  EXPECT_LT(b.enemies()[0]->x, 600);
}

TEST(WaveCycle, KillEndAndSpawnInThreeFrames) {
  BattleGame b;
  b.enter();
  b.run(3);
  const double wave = b.gs().wave;
  b.kill_enemies();
  b.run(1);  // frame N: the enemy's drawing step counts the kill
  EXPECT_EQ(b.gs().enemies_killed_per_wave, 1);
  EXPECT_EQ(b.gs().wave, wave);
  EXPECT_TRUE(b.enemies().empty());
  b.run(1);  // N + 1: the controller ends the wave
  EXPECT_EQ(b.gs().wave, wave + 1);
  EXPECT_EQ(b.gs().enemies_killed_per_wave, 0);
  EXPECT_EQ(b.gs().enemies_spawned_per_wave, 0);
  const double size = b.gs().max_enemies_per_wave;
  EXPECT_GE(size, 1);
  EXPECT_LE(size, 3);
  EXPECT_TRUE(b.enemies().empty());
  b.run(1);  // N + 2: the new wave, all of it at once
  EXPECT_EQ(b.enemies().size(), static_cast<size_t>(size));
  EXPECT_EQ(b.gs().enemies_spawned_per_wave, size);
}

TEST(WaveCycle, AWaveOfThreeStandsOnTheThreeRowsAlsoWithOneHero) {
  BattleGame b;
  b.enter();
  b.run(2);
  ASSERT_EQ(b.gs().cows, 1);
  b.kill_enemies();
  b.run(2);
  b.gs().max_enemies_per_wave = 3;  // the size the wave end drew, set by hand
  b.run(1);
  auto e = b.enemies();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0]->y, b.hero(1)->y);
  EXPECT_EQ(e[1]->y, b.hero(2)->y + 20);
  EXPECT_EQ(e[2]->y, b.hero(3)->y - 20);
  for (enemy* x : e) {
    EXPECT_EQ(x->x, 550);
    EXPECT_EQ(x->depth, 640 - x->y);
    EXPECT_NEAR(x->hp_max, 48, 1e-9);  // one lone enemy's 144 shared out
  }
}

TEST(WaveCycle, BossWavesHoldOneEnemyAndRaiseTheirFlags) {
  BattleGame b;
  b.enter();
  b.gs().wave = 4;
  b.run(1);
  b.kill_enemies();
  b.run(2);  // the wave end raises the flag and the banners in the same update
  EXPECT_EQ(b.gs().wave, 5);
  EXPECT_EQ(b.gs().max_enemies_per_wave, 1);
  EXPECT_EQ(b.gs().boss_fight_mini, 1);
  EXPECT_EQ(b.gs().boss_fight, 0);
  EXPECT_EQ(b.rt().count<boss_text>(), 1);
  EXPECT_EQ(b.rt().count<boss_text2>(), 1);
  EXPECT_TRUE(b.enemies().empty());
  b.run(1);
  ASSERT_EQ(b.enemies().size(), 1u);
  EXPECT_EQ(b.enemies()[0]->scale, 5);
  EXPECT_NEAR(b.enemies()[0]->hp_max, 158.4, 1e-9);
  EXPECT_EQ(b.rt().count<boss_text>(), 1);
  // The boss's kill ends the fight: the banners go in the first update without a flag.
  b.kill_enemies();
  b.run(2);
  EXPECT_EQ(b.gs().wave, 6);
  EXPECT_EQ(b.gs().boss_fight_mini, 0);
  EXPECT_EQ(b.rt().count<boss_text>(), 0);
  EXPECT_EQ(b.rt().count<boss_text2>(), 0);
}

TEST(WaveCycle, EnteringAtWaveTenMakesTheStandingEnemyTheBoss) {
  BattleGame b;
  b.gs().wave = 10;
  b.enter();
  ASSERT_EQ(b.enemies().size(), 1u);
  EXPECT_EQ(b.enemies()[0]->scale, 5);
  EXPECT_NEAR(b.enemies()[0]->hp_max, 288, 1e-9);
  b.run(1);
  EXPECT_EQ(b.gs().boss_fight, 1);
  EXPECT_EQ(b.rt().count<boss_text>(), 1);
  EXPECT_EQ(b.rt().count<boss_text2>(), 1);
  b.run(5);
  EXPECT_EQ(b.enemies().size(), 1u);
}

struct StageCase {
  const char* name;
  double stage, area;
  double next_stage, next_area;
};

TEST(WaveCycle, AfterWaveTenComesTheNextStage) {
  const StageCase cases[] = {
      {"ordinary stage", 12, 12, 13, 13},
      {"area 30 is followed by area 1", 30, 30, 31, 1},
      {"the last stage repeats in its area", 1500, 17, 1500, 17},
  };
  for (const StageCase& c : cases) {
    BattleGame b;
    b.gs().stage = c.stage;
    b.gs().max_stage = c.stage;
    b.gs().area = c.area;
    b.gs().wave = 10;
    b.enter();
    b.run(1);
    b.kill_enemies();
    b.run(2);
    EXPECT_EQ(b.gs().wave, 1) << c.name;
    EXPECT_EQ(b.gs().stage, c.next_stage) << c.name;
    EXPECT_EQ(b.gs().area, c.next_area) << c.name;
    EXPECT_EQ(b.gs().boss_fight, 0) << c.name;
    EXPECT_EQ(b.gs().max_stage, c.next_stage) << c.name;  // raised in the same frame's drawing
  }
}

TEST(WaveCycle, BonusPassSeesTheOldBestStageInTheFrameOfTheAdvance) {
  // With a gnome boost of 50 the charged gnome reaches the whole best stage, from 150 on.
  BattleGame b;
  b.gs().stage = b.gs().max_stage = 149;
  b.gs().super_skill_level_9 = 10;
  b.gs().wave = 10;
  b.enter();
  b.run(1);
  b.kill_enemies();
  b.run(2);
  EXPECT_EQ(b.gs().stage, 150);
  EXPECT_EQ(b.gs().max_stage, 150);  // raised by the drawing step
  EXPECT_EQ(b.gs().gnome_speed, 0);  // the update's pass still saw 149
  b.run(1);
  EXPECT_EQ(b.gs().gnome_speed, 100);
}

TEST(WaveCycle, WaveTenHealsAndFlashesTheParty) {
  BattleGame b;
  b.gs().wave = 10;
  b.enter();
  b.run(1);
  Hero* u = b.hero(1);
  u->hp_cur = 1;
  b.kill_enemies();
  b.run(2);
  EXPECT_EQ(u->hp_cur, u->hp_max);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(b.hero(slot)->ressed, 1) << slot;
}

struct HealCase {
  const char* name;
  int troll_slot;
  double cows;
  bool heals;
};

TEST(WaveCycle, TheTrollHealsAfterTheMiniBossOnlyInTheParty) {
  const HealCase cases[] = {
      {"troll in slot 2, party of one", 2, 1, false},
      {"troll in slot 2, party of two", 2, 2, true},
      {"troll in slot 1", 1, 1, true},
      {"troll in slot 3, party of two", 3, 2, false},
  };
  for (const HealCase& c : cases) {
    BattleGame b;
    b.gs().race_selected_[c.troll_slot] = 7;
    b.gs().cows = c.cows;
    b.gs().wave = 5;
    b.enter();
    b.run(1);
    Hero* u = b.hero(1);
    u->hp_cur = 0;  // a fallen hero rises too
    b.kill_enemies();
    b.run(2);
    EXPECT_EQ(u->hp_cur == u->hp_max, c.heals) << c.name;
    EXPECT_EQ(u->ressed, 0) << c.name;  // no flash after wave 5
    EXPECT_EQ(b.gs().wave, 6) << c.name;
  }
}

TEST(WaveCycle, TimedOutBossRepeatsTheWaveBeforeIt) {
  BattleGame b;
  b.gs().wave = 10;
  b.enter();
  b.run(1);
  Hero* u = b.hero(1);
  u->hp_cur = 1;
  b.gs().boss_timer_cur = 0.5;
  b.run(1);  // the drawing step takes the timer below 0
  EXPECT_LE(b.gs().boss_timer_cur, 0);
  b.run(1);  // the boss halts the fight and falls; the kill is counted, the wave lowered
  EXPECT_EQ(b.gs().boss_fight_halted, 1);
  EXPECT_EQ(b.gs().wave, 9);
  b.run(1);  // the wave end: no heal, the wave stays
  EXPECT_EQ(b.gs().wave, 9);
  EXPECT_EQ(u->hp_cur, 1);
  EXPECT_EQ(b.gs().boss_timer_cur, b.gs().boss_timer_max);
  for (int round = 0; round < 3; ++round) {
    b.run(1);
    EXPECT_GE(b.enemies().size(), 1u);
    b.kill_enemies();
    b.run(2);
    EXPECT_EQ(b.gs().wave, 9) << round;
  }
  // The retry clears the halt: the next wave end leads to the boss again.
  b.gs().boss_fight_halted = 0;
  b.run(1);
  b.kill_enemies();
  b.run(2);
  EXPECT_EQ(b.gs().wave, 10);
}

}  // namespace
}  // namespace fv::testing
