/*
 * Checks the numbers the stat model leaves in a UnitStats, for heroes and for enemies. Two
 * builders start from a blank struct, set its race or family, and run the model: heroes go through
 * hero_stats alone, enemies through hero_stats and then levelup_stats_enemy, which adds stage and
 * wave size. The tests then read the fields back, exactly where a result is whole or copied and
 * mostly within a small tolerance where it is a fraction. Later tests cover the resistance bands,
 * the difficulty curve, the overflow cap, weapon reach and the clearing of the hero grid.
 */
#include "battle/stat_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/game_state.h"

namespace fv {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

// The field classnoppa carries a race here and a family number from 1001 up in enemy(). Stage and
// wave stay at 1, so a test varies just race, class and game speed.
UnitStats hero(double race, double cls, double game_speed = 1) {
  UnitStats u;
  u.classnoppa = race;
  u.class_ = cls;
  hero_stats(u, 1, 1, game_speed);
  return u;
}

// The wave size reaches levelup_stats_enemy alone; hero_stats has to come first, as it fills in
// the unit that the second call scales.
UnitStats enemy(double family, double stage, double wave, double wave_size) {
  UnitStats u;
  u.classnoppa = family;
  hero_stats(u, stage, wave, 1);
  levelup_stats_enemy(u, stage, wave_size);
  return u;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // Ties are what matter here: 10.5 goes down to 10 and 13.5 up to 14, where std::round would give
  // 11 for the first. The last three are 1.5 to the fifth, times 1, 2 and 6.
  const double cases[][2] = {{10.5, 10}, {13.5, 14}, {4.5, 4}, {1.5, 2}, {2.5, 2},
                             {12.2, 12}, {7.59375, 8}, {15.1875, 15}, {45.5625, 46}};
  for (auto [x, want] : cases) EXPECT_EQ(round_half_even(x), want) << x;
}

TEST(RarityFactor, PowersOfOneAndAHalf) {
  const double want[] = {1, 1.5, 2.25, 3.375, 5.0625, 7.59375};
  for (int r = 1; r <= 6; ++r) EXPECT_DOUBLE_EQ(rarity_factor(r), want[r - 1]);
}

// Race and class stats after the rarity scaling, as the party screen shows them.
TEST(HeroStats, ScaledRaceStatsMatchTheTable) {
  struct Row { int race; double s, p, d, i, m, c, a, l; };
  const Row rows[] = {
      {1, 5, 5, 5, 5, 5, 5, 5, 5},      {5, 9, 6, 4, 4, 3, 10, 6, 6},
      {7, 10, 6, 4, 3, 8, 10, 4, 3},    {8, 9, 14, 4, 16, 11, 9, 7, 6},
      {11, 20, 14, 6, 20, 10, 20, 7, 1}, {12, 27, 7, 4, 20, 17, 27, 3, 5},
      {13, 30, 30, 3, 25, 30, 30, 4, 7}, {15, 46, 46, 5, 38, 38, 38, 5, 5},
      {16, 46, 30, 6, 30, 30, 46, 6, 10},
  };
  for (const Row& r : rows) {
    // Class 0 matches no class, so the race is the sole source of stats.
    UnitStats u = hero(r.race, 0);
    EXPECT_EQ(u.str_r, r.s) << r.race;
    EXPECT_EQ(u.per_r, r.p) << r.race;
    EXPECT_EQ(u.dex_r, r.d) << r.race;
    EXPECT_EQ(u.int_r, r.i) << r.race;
    EXPECT_EQ(u.mag_r, r.m) << r.race;
    EXPECT_EQ(u.con_r, r.c) << r.race;
    EXPECT_EQ(u.ath_r, r.a) << r.race;
    EXPECT_EQ(u.lck_r, r.l) << r.race;
  }
}

TEST(HeroStats, WorkedHeroes) {
  struct Case {
    int race, cls;
    double dmg_min, dmg_max, hp, atk_speed, dodge, crit;
  };
  // Race 7 has con 10 and class 2 adds 2, so hp is 1000 * (1 + (12 - 5) / 5) = 2400. In these rows
  // the attack interval equals 45 - 3 * dodge: 5.5 gives 28.5 and 9 gives 18.
  const Case cases[] = {
      {1, 1, 7, 12, 1000, 28.5, 5.5, 5},
      {7, 2, 9, 16, 2400, 31.5, 4.5, 4},
      {8, 10, 18, 32, 1800, 31.5, 4.5, 5.5},
      {15, 1, 60, 108, 7600, 18, 9, 5},
      {16, 3, 38, 68, 12000, 28.5, 5.5, 7.5},
  };
  for (const Case& c : cases) {
    UnitStats u = hero(c.race, c.cls);
    EXPECT_EQ(u.dmg_min_base, c.dmg_min) << c.race << "/" << c.cls;
    EXPECT_EQ(u.dmg_max_base, c.dmg_max) << c.race << "/" << c.cls;
    EXPECT_EQ(u.dmg_min, u.dmg_min_base);
    EXPECT_NEAR(u.hp_max, c.hp, 1e-9) << c.race << "/" << c.cls;
    EXPECT_EQ(u.hp_cur, u.hp_max);
    EXPECT_EQ(u.hp_max_base, u.hp_max);
    EXPECT_NEAR(u.atk_speed, c.atk_speed, 1e-9) << c.race << "/" << c.cls;
    EXPECT_NEAR(u.dodge, c.dodge, 1e-9) << c.race << "/" << c.cls;
    EXPECT_EQ(u.parry, u.dodge);
    EXPECT_NEAR(u.crit_chance, c.crit, 1e-9) << c.race << "/" << c.cls;
    EXPECT_EQ(u.crit_multi, 2);
  }
}

TEST(HeroStats, DerivedValuesOfTheWorkedCases) {
  UnitStats a = hero(7, 2);
  EXPECT_NEAR(a.dmg_multi_p_melee, 1.8, 1e-9);
  EXPECT_NEAR(a.hp_multi, 2.4, 1e-9);
  EXPECT_EQ(a.str, 13);
  EXPECT_EQ(a.con, 12);

  UnitStats b = hero(8, 10);
  EXPECT_NEAR(b.dmg_multi_pa_ranged, 3.6, 1e-9);
  EXPECT_NEAR(b.max_fogrim, 20, 1e-9);
  EXPECT_NEAR(b.fogrim_regen, 0.7, 1e-9);
  EXPECT_NEAR(b.bonus_loot, 1, 1e-9);

  UnitStats c = hero(15, 1);
  EXPECT_EQ(c.dmg_multi_p_ranged, 12);  // 12.2 rounded
  UnitStats d = hero(16, 3);
  // Compared exactly, because a large multiplier comes out whole while 1.8, 2.4 and 3.6 above keep
  // their fractions.
  EXPECT_EQ(d.hp_multi, 12);

  // Race 1 has 5 in each race stat, the neutral value, so the bonuses here rest at their starting
  // points.
  UnitStats e = hero(1, 1);
  EXPECT_EQ(e.max_fogrim, 0);
  EXPECT_NEAR(e.fogrim_regen, 0.5, 1e-9);
  EXPECT_EQ(e.bonus_loot, 0);
  EXPECT_EQ(e.dmg_multi_drone, 1);
}

TEST(HeroStats, IntervalFloorsAtEighteenFramesAtTheGameSpeed) {
  // Game speed divides the interval: 18 / 2 = 9, so the floor shrinks with it rather than staying
  // at 18. The next line is 31.5 / 1.5 = 21.
  EXPECT_NEAR(hero(15, 1, 2).atk_speed, 9, 1e-9);
  EXPECT_NEAR(hero(7, 2, 1.5).atk_speed, 21, 1e-9);
}

TEST(HeroStats, FlagsByClass) {
  for (int cls = 1; cls <= 12; ++cls) {
    UnitStats u = hero(1, cls);
    EXPECT_EQ(u.perk_phys + u.perk_magic + u.perk_path, 1) << cls;
    EXPECT_EQ(u.perk_ranged + u.perk_melee, 1) << cls;
    // With exactly one kind flag set, these two checks leave classes 6 to 9 as the magic ones.
    EXPECT_EQ(u.perk_phys, cls <= 5) << cls;
    EXPECT_EQ(u.perk_path, cls >= 10) << cls;
    const bool ranged = cls == 1 || cls == 3 || cls == 6 || cls == 8 || cls == 10 || cls == 11;
    EXPECT_EQ(u.perk_ranged, ranged) << cls;
    EXPECT_EQ(u.perk_single, u.perk_ranged);
    EXPECT_EQ(u.perk_aoe, u.perk_melee);
  }
}

TEST(HeroStats, NoClassGivesBaseDamageOneToThree) {
  // 0 and 13 lie just outside the classes 1 to 12. The class is a double, and 2.5 must match
  // nothing rather than be cut down to 2.
  for (double cls : {0.0, 13.0, -1.0, 2.5}) {
    UnitStats u = hero(7, cls);
    EXPECT_EQ(u.dmg_min_base, 1);
    EXPECT_EQ(u.dmg_max_base, 3);
    EXPECT_EQ(u.perk_phys + u.perk_magic + u.perk_path + u.perk_ranged + u.perk_melee, 0);
    EXPECT_EQ(u.str_c + u.per_c + u.con_c, 0);
    // Con 10 from the race alone gives 2000 hp, against 2400 once class 2 adds its share.
    EXPECT_NEAR(u.hp_max, 1000 * (1 + (10 - 5) / 5.0), 1e-9);
  }
}

TEST(HeroStats, RerunPutsTheBaseValuesBack) {
  UnitStats u = hero(7, 2);
  u.hp_cur = 5;
  u.dmg_min = 1e9;
  u.atk_speed = 1;
  // A second run overwrites the live values too, so calling it on a wounded unit heals it fully
  // and drops any change made to its damage.
  hero_stats(u, 1, 1, 1);
  EXPECT_NEAR(u.hp_cur, 2400, 1e-9);
  EXPECT_EQ(u.dmg_min, 9);
  EXPECT_NEAR(u.atk_speed, 31.5, 1e-9);
}

TEST(EnemyStats, WorkedEnemies) {
  struct Case {
    double stage, wave, size, hp, dmg_min, dmg_max, xp;
  };
  // Three enemies share the hp of one, 144 / 3 = 48, but each keeps its full damage. Against wave
  // 1, wave 5 has 1.1 times the hp and 4 times the damage, wave 10 twice the hp and 8 times the
  // damage.
  const Case cases[] = {
      {1, 1, 1, 144, 1.6, 4.8, 1},     {1, 3, 3, 48, 1.6, 4.8, 1},
      {1, 5, 1, 158.4, 6.4, 19.2, 30}, {1, 10, 1, 288, 12.8, 38.4, 50},
  };
  for (const Case& c : cases) {
    UnitStats u = enemy(1001, c.stage, c.wave, c.size);
    EXPECT_NEAR(u.hp_cur, c.hp, 1e-9) << c.wave << "/" << c.size;
    EXPECT_EQ(u.hp_max, u.hp_cur);
    EXPECT_NEAR(u.dmg_min, c.dmg_min, 1e-9);
    EXPECT_NEAR(u.dmg_max, c.dmg_max, 1e-9);
    EXPECT_EQ(u.xp_worth, c.xp);
  }
  UnitStats boss10 = enemy(1001, 10, 10, 1);
  // Growth is 1.6 per stage, counted from stage 1: there the same boss has 180 * 1.6 = 288 hp.
  // Stage 10 is still below the extra difficulty that starts at 30.
  EXPECT_NEAR(boss10.hp_cur, 180 * std::pow(1.6, 10), 1e-6);
  EXPECT_NEAR(boss10.dmg_min, 8 * std::pow(1.6, 10), 1e-6);
}

TEST(EnemyStats, FixedValuesOfEveryFamily) {
  for (const auto& row : enemy_family_table()) {
    UnitStats u = enemy(row.family, 1, 1, 1);
    EXPECT_EQ(u.name, row.name);
    EXPECT_EQ(u.art, row.art);
    EXPECT_EQ(u.perk_phys_enemy + u.perk_magic_enemy + u.perk_path_enemy, 1);
    EXPECT_EQ(u.resists_phys + u.resists_mag + u.resists_path, 50);
    EXPECT_NEAR(u.atk_speed, 30, 1e-9);
    EXPECT_EQ(u.crit_chance, 5);
    EXPECT_EQ(u.dodge, 5);
    EXPECT_EQ(u.parry, 5);
    EXPECT_EQ(u.range, 86);
    EXPECT_EQ(u.fogrim_regen, 0.5);
    // The hero flags stay clear, since enemies carry their kind in the separate _enemy flags.
    EXPECT_EQ(u.perk_phys + u.perk_melee, 0);
  }
  EXPECT_EQ(enemy(1001, 1, 1, 1).perk_path_enemy, 1);
  EXPECT_EQ(enemy(1013, 1, 1, 1).resists_phys, 50);
  EXPECT_EQ(enemy(1024, 1, 1, 1).perk_magic_enemy, 1);
  EXPECT_EQ(enemy(1001, 1, 5, 1).walk_speed, 1.5);
  EXPECT_EQ(enemy(1001, 1, 4, 1).walk_speed, 3);
}

TEST(EnemyStats, UnknownFamilyKeepsTheDefaults) {
  UnitStats u;
  u.classnoppa = 1100;
  // Set beforehand so that a write to art for an unknown family would show.
  u.art = "before";
  hero_stats(u, 1, 1, 1);
  EXPECT_EQ(u.name, "CLUBMAN");
  EXPECT_EQ(u.art, "before");
  EXPECT_EQ(u.perk_phys_enemy + u.perk_magic_enemy + u.perk_path_enemy, 0);
  EXPECT_EQ(u.resists_phys + u.resists_mag + u.resists_path, 0);
}

TEST(EnemyStats, ResistanceByStage) {
  // Each pair sits on an edge: the 50th stage already belongs to the next band. Bands rise by 10,
  // but the last stops at 99, so some damage still gets through.
  const double cases[][2] = {{1, 50},   {49, 50},  {50, 60},  {99, 60},   {100, 70}, {150, 80},
                             {200, 90}, {249, 90}, {250, 99}, {1500, 99}};
  for (auto [stage, want] : cases) {
    EXPECT_EQ(resistance_for_stage(stage), want) << stage;
    EXPECT_EQ(enemy(1011, stage, 1, 1).resists_phys, want) << stage;
  }
}

TEST(EnemyStats, DifficultyCurve) {
  // The result is added to 1 to make a factor, so 0 changes nothing and 1 doubles the base values.
  EXPECT_EQ(enemy_difficulty(1), 0);
  EXPECT_EQ(enemy_difficulty(29), 0);
  EXPECT_EQ(enemy_difficulty(30), 1);
  EXPECT_NEAR(1 + enemy_difficulty(100), 220, 1);
  // Checked as a ratio within one percent, since an absolute tolerance means little at these
  // sizes.
  EXPECT_NEAR((1 + enemy_difficulty(150)) / 1.03e4, 1, 0.01);
  EXPECT_NEAR((1 + enemy_difficulty(300)) / 8.9e10, 1, 0.01);
  EXPECT_NEAR((1 + enemy_difficulty(400)) / 5.0e17, 1, 0.01);
  // The base values double from stage 29 to 30, and with the growth that is 3.2 times.
  EXPECT_NEAR(enemy(1001, 29, 1, 1).hp_cur, 7.4769e7, 1e4);
  EXPECT_NEAR(enemy(1001, 30, 1, 1).hp_cur / enemy(1001, 29, 1, 1).hp_cur, 3.2, 1e-9);
  EXPECT_NEAR(enemy(1001, 30, 1, 1).hp_cur, 2.3926e8, 1e4);
}

TEST(EnemyStats, LateStagesAreHeldAtTheLargestDouble) {
  for (double stage : {1000.0, 1063.0, 1100.0, 1200.0, 1500.0}) {
    for (double wave : {1.0, 5.0, 10.0}) {
      for (double size : {1.0, 3.0}) {
        UnitStats u = enemy(1021, stage, wave, size);
        EXPECT_TRUE(std::isfinite(u.hp_cur)) << stage;
        EXPECT_TRUE(std::isfinite(u.dmg_min)) << stage;
        EXPECT_TRUE(std::isfinite(u.dmg_max)) << stage;
        EXPECT_GT(u.hp_cur, 0);
        EXPECT_LE(u.dmg_min, u.dmg_max);
      }
    }
  }
  EXPECT_EQ(enemy(1021, 1500, 10, 1).hp_cur, kMax);
  // The cap is applied before the hp is split among the wave. Splitting first would leave infinity
  // and then the full cap for each enemy.
  EXPECT_EQ(enemy(1021, 1500, 1, 3).hp_cur, kMax / 3);
}

TEST(FiniteCap, HoldsOverflowAndDropsNaN) {
  EXPECT_EQ(finite_cap(INFINITY), kMax);
  EXPECT_EQ(finite_cap(-INFINITY), -kMax);
  // NaN becomes 0 instead of the cap, while infinities keep their sign.
  EXPECT_EQ(finite_cap(NAN), 0);
  EXPECT_EQ(finite_cap(12.5), 12.5);
}

TEST(WeaponStats, ReachByClass) {
  for (int cls = 1; cls <= 12; ++cls) {
    UnitStats u = hero(1, cls);
    u.weapon = cls;
    weapon_stats(u);
    EXPECT_EQ(u.range, u.perk_ranged ? 300 : 150) << cls;
    EXPECT_EQ(u.dmg_multi_weapon, 1);
  }
  UnitStats u;
  // 77 and 4 are markers: a weapon number outside 1 to 12 must leave reach and multiplier as they
  // were.
  u.range = 77;
  u.dmg_multi_weapon = 4;
  for (double w : {0.0, 13.0}) {
    u.weapon = w;
    weapon_stats(u);
    EXPECT_EQ(u.range, 77);
    EXPECT_EQ(u.dmg_multi_weapon, 4);
  }
}

TEST(ResetHeroes, ClearsTheGridOnly) {
  GameState gs;
  for (auto& row : gs.hero_) row.fill(1);
  reset_heroes(gs);
  // Index 0 of either dimension is outside the cleared area and must still hold the 1 written
  // above.
  for (int c = 0; c <= 12; ++c)
    for (int r = 0; r <= 16; ++r) EXPECT_EQ(gs.hero_[c][r], c >= 1 && r >= 1 ? 0 : 1) << c << "," << r;
}

}  // namespace
}  // namespace fv
