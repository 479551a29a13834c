// The enemies: family by area, numbers by stage and wave, the choice of target, the attack, the
// kill with its experience, coins and scrap, and the boss timer's halt.
#include <gtest/gtest.h>

#include <set>

#include "battle/coins.h"
#include "battle/combat_texts.h"
#include "battle_game.h"
#include "prestige/prestige_controller.h"

namespace fv::testing {
namespace {

TEST(EnemyFamily, FourFamiliesPerBandOfAreas) {
  EXPECT_EQ(enemy_family_for_area(1, 0), 1001);
  EXPECT_EQ(enemy_family_for_area(10, 3), 1004);
  EXPECT_EQ(enemy_family_for_area(11, 0), 1011);
  EXPECT_EQ(enemy_family_for_area(20, 2), 1013);
  EXPECT_EQ(enemy_family_for_area(21, 1), 1022);
  EXPECT_EQ(enemy_family_for_area(30, 3), 1024);

  BattleGame b;
  b.gs().area = 15;
  b.enter();
  std::set<double> seen;
  for (int i = 0; i < 60; ++i) seen.insert(b.rt().create<enemy>(550, 400).classnoppa);
  EXPECT_EQ(seen, (std::set<double>{1011, 1012, 1013, 1014}));
  EXPECT_EQ(b.gs().boss_clone_class, b.enemies().back()->classnoppa);
}

TEST(EnemyNumbers, AWaveOfThreeSharesOneEnemysHitPoints) {
  BattleGame b;
  b.enter();
  GameState& g = b.gs();
  g.stage = 1, g.wave = 2;
  g.max_enemies_per_wave = 1;
  enemy& lone = b.rt().create<enemy>(550, 400);
  g.max_enemies_per_wave = 3;
  enemy& third = b.rt().create<enemy>(550, 400);
  EXPECT_NEAR(lone.hp_max, 144, 1e-9);
  EXPECT_NEAR(third.hp_max, 48, 1e-9);
  EXPECT_EQ(third.dmg_max, lone.dmg_max);
  EXPECT_EQ(lone.scale, 3);
  EXPECT_EQ(lone.draw_hp_cur, "144");
  g.wave = 10, g.max_enemies_per_wave = 1;
  enemy& boss = b.rt().create<enemy>(550, 400);
  EXPECT_EQ(boss.scale, 5);
  EXPECT_EQ(boss.image_xscale, 3);
  EXPECT_NEAR(boss.hp_max, 288, 1e-9);
  EXPECT_EQ(boss.xp_worth, 50);
}

// A battle at a standstill with the enemies of the test placed by hand.
struct Fight {
  BattleGame b;
  explicit Fight(double cows) {
    b.gs().cows = cows;
    b.enter();
    for (enemy* e : b.enemies()) e->destroy();
    b.run(1);
    for (int s = 1; s <= 3; ++s) b.hero(s)->atk_speed = 1e9;  // the heroes hold their fire
  }
};

TEST(EnemyTarget, UkkoDownWithOneHeroOrThree) {
  {
    Fight f(1);
    enemy& e = f.b.rt().create<enemy>(250, 370);  // nearest to helper1, who is not hired
    e.atk_speed = 1;
    f.b.hero(1)->hp_cur = 0;
    const double h2 = f.b.hero(2)->hp_cur, h3 = f.b.hero(3)->hp_cur;
    f.b.run(60);
    // Its target is `ukko`, who is down: no hero is active, so it waits.
    EXPECT_EQ(f.b.rt().count<normaldmgtext>() + f.b.rt().count<parrydmgtext>() +
                  f.b.rt().count<dodgedmgtext>() + f.b.rt().count<critdmgtext>(),
              0);
    EXPECT_EQ(f.b.hero(2)->hp_cur, h2);
    EXPECT_EQ(f.b.hero(3)->hp_cur, h3);
  }
  {
    Fight f(3);
    enemy& e = f.b.rt().create<enemy>(180, 370);  // far nearer to helper1
    e.atk_speed = 1;
    e.dmg_min = e.dmg_max = 5;
    f.b.hero(1)->hp_cur = 0;
    const double h2 = f.b.hero(2)->hp_cur;
    const double h3 = f.b.hero(3)->hp_cur;
    f.b.run(120);
    EXPECT_EQ(f.b.hero(2)->hp_cur, h2);
    EXPECT_LT(f.b.hero(3)->hp_cur, h3);  // `helper2`, whatever the distances
  }
}

TEST(EnemyAttack, MissesRepeatEveryUpdateUntilOneLands) {
  Fight f(1);
  enemy& e = f.b.rt().create<enemy>(180, 400);
  e.atk_speed = 30;
  e.dmg_min = e.dmg_max = 7;
  f.b.run(29);
  EXPECT_EQ(e.atkcounter, 29);
  Hero* u = f.b.hero(1);
  const double hp = u->hp_cur;
  int misses = 0;
  for (int i = 0; i < 200 && u->hp_cur == hp; ++i) {
    f.b.run(1);
    if (u->hp_cur == hp) {
      ++misses;
      EXPECT_GE(e.atkcounter, 30);
    }
  }
  ASSERT_LT(u->hp_cur, hp);
  EXPECT_EQ(e.atkcounter, 0);
  EXPECT_TRUE(hp - u->hp_cur == 7 || hp - u->hp_cur == 14);  // normal or critical
  EXPECT_EQ(f.b.gs().dmgtext, hp - u->hp_cur);
  EXPECT_EQ(f.b.rt().count<parrydmgtext>() + f.b.rt().count<dodgedmgtext>(), std::min(misses, 61));
}

struct KillCase {
  double wave, size, extra, death;
  int trash, boss;
  double xp;
};

TEST(EnemyKill, PaysExperienceAndCoinsByTheWave) {
  const KillCase cases[] = {
      {2, 1, 0, 0, 3, 0, 1},  {2, 3, 0, 0, 1, 0, 1},  {3, 1, 2, 0, 5, 0, 1},
      {5, 1, 0, 0, 0, 2, 30}, {10, 1, 0, 0, 0, 10, 50}, {10, 1, 1, 0, 0, 11, 50},
      {2, 1, 0, 1, 3, 0, 0},  // a run that is ending: coins, no experience
  };
  for (const KillCase& c : cases) {
    BattleGame b;
    b.enter();
    GameState& g = b.gs();
    for (enemy* e : b.enemies()) e->destroy();
    b.run(1);
    g.wave = c.wave;
    g.max_enemies_per_wave = c.size;
    // Medals 27 to 30 give one extra coin each.
    for (int m = 27; m <= 30; ++m) g.trophy_lvl_[m] = m - 27 < c.extra ? 1 : 0;
    g.death = c.death;
    enemy& e = b.rt().create<enemy>(500, 400);
    const double xp0 = g.XP_collected, killed0 = g.monsters_killed, wave_kills = g.enemies_killed_per_wave;
    auto* tab = b.rt().first<prestige_controller>();
    ASSERT_NE(tab, nullptr);
    const double pulse = tab->numbersize;
    e.hp_cur = 0;
    b.run(1);
    ASSERT_EQ(g.trophy_bonus_extracoins, c.extra);
    EXPECT_EQ(b.rt().count<coin_trash>(), c.trash) << "wave " << c.wave;
    EXPECT_EQ(b.rt().count<coin_boss>(), c.boss) << "wave " << c.wave;
    EXPECT_EQ(g.XP_collected - xp0, c.xp);
    EXPECT_EQ(g.monsters_killed - killed0, 1);
    EXPECT_EQ(g.enemies_killed_per_wave - wave_kills, 1);
    EXPECT_EQ(b.rt().count<XP_text>(), 1);
    EXPECT_NEAR(tab->numbersize - pulse, 0.1, 1e-9);
    EXPECT_TRUE(b.enemies().empty());
  }
}

TEST(EnemyKill, AWaveOfTwoDrawsOneOrTwoCoinsPerKill) {
  BattleGame b;
  b.enter();
  GameState& g = b.gs();
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    for (enemy* e : b.enemies()) e->destroy();
    for (coin_trash* c : b.rt().all<coin_trash>()) c->destroy();
    b.run(1);
    g.wave = 3, g.max_enemies_per_wave = 2;
    b.rt().create<enemy>(500, 400).hp_cur = 0;
    b.run(1);
    seen.insert(b.rt().count<coin_trash>() - static_cast<int>(g.trophy_bonus_extracoins));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST(EnemyKill, BossesOfMarkedStagesDropAScrapWhileTheAllowanceLasts) {
  struct Case {
    double stage, max_stage, collected;
    bool drop;
  };
  const Case cases[] = {{20, 30, 0, true}, {21, 30, 0, false}, {59, 60, 9, true}, {59, 60, 10, false}};
  for (const Case& c : cases) {
    BattleGame b;
    b.enter();
    GameState& g = b.gs();
    for (enemy* e : b.enemies()) e->destroy();
    b.run(1);
    g.wave = 10, g.stage = c.stage, g.max_stage = c.max_stage;
    g.scraps_collected = c.collected, g.scraps_collected_max = 10;
    const double scraps = g.scraps;
    b.rt().create<enemy>(500, 400).hp_cur = 0;
    b.rt().frame();
    EXPECT_EQ(g.scraps - scraps, c.drop ? 1 : 0) << c.stage << " " << c.max_stage;
    EXPECT_EQ(g.scraps_collected, c.collected + (c.drop ? 1 : 0));
    EXPECT_EQ(b.rt().count<scrap_text>(), c.drop ? 1 : 0);
    EXPECT_EQ(b.rt().count<scrap>(), c.drop ? 1 : 0);
  }
}

TEST(BossHalt, AtSpeedOneAndAHalfTheTimerRunsOutAfterSixHundredFrames) {
  BattleGame b;
  GameState& g = b.gs();
  g.wave = 10;
  g.super_skill_level_1 = 10;  // 5 percent speed a level: game speed 1.5
  b.enter();
  ASSERT_EQ(b.enemies().size(), 1u);
  enemy* boss = b.enemies()[0];
  EXPECT_EQ(boss->scale, 5);
  boss->hp_cur = boss->hp_max = boss->hp_now = 1e300;  // the party cannot beat it
  const double xp = g.XP_collected;
  const auto* tab = b.rt().first<prestige_controller>();
  ASSERT_NE(tab, nullptr);
  const double pulse = tab->numbersize;
  int frames = 0;
  while (g.boss_fight_halted == 0 && frames < 1000) {
    b.run(1);
    ++frames;
    if (frames == 2) {
      EXPECT_DOUBLE_EQ(g.game_speed, 1.5);
    }
  }
  // 900 frames' worth at game speed 1, counted down 1.5 a frame; the boss notices in the
  // frame after the timer reached 0.
  EXPECT_EQ(frames, 601);
  EXPECT_EQ(g.wave, 9);
  // The halted kill: ordinary coins of a lone enemy, no experience.
  EXPECT_EQ(b.rt().count<coin_trash>(), 3 + static_cast<int>(g.trophy_bonus_extracoins));
  EXPECT_EQ(b.rt().count<coin_boss>(), 0);
  EXPECT_EQ(b.rt().count<XP_text>(), 0);
  EXPECT_EQ(g.XP_collected, xp);
  EXPECT_EQ(tab->numbersize, pulse);
  const double money = g.money;
  // Wave 9 now repeats while the halt lasts; the wave never drops twice.
  for (int i = 0; i < 2000; ++i) {
    b.run(1);
    ASSERT_EQ(g.wave, 9) << "frame " << i;
  }
  EXPECT_GT(g.money, money);
  EXPECT_EQ(g.XP_collected, xp);
  EXPECT_EQ(g.boss_fight_halted, 1);
}

// Left at the very frame the timer ran out, the battle reopens with the boss standing and the
// flags down: the timer only lowers the wave while a boss flag stands, so the boss falls once
// the flags are up again and the wave drops by one, once.
TEST(BossHalt, ReenteringWithTheTimerRunOutLowersTheWaveOnce) {
  BattleGame b;
  GameState& g = b.gs();
  g.wave = 10;
  g.boss_timer_cur = 0;
  b.enter();
  std::vector<double> waves;
  for (int i = 0; i < 600; ++i) {
    b.run(1);
    if (waves.empty() || waves.back() != g.wave) waves.push_back(g.wave);
  }
  EXPECT_EQ(waves, (std::vector<double>{10, 9}));
  EXPECT_EQ(g.boss_fight_halted, 1);
  EXPECT_GT(g.monsters_killed, 0);
}

}  // namespace
}  // namespace fv::testing
