/*
 * Checks the combat rules as plain functions, with no battle running: inputs are built by hand and
 * the results compared with worked figures. Strikes draw their chances from scripted rolls, so
 * each outcome is fixed in advance and the order of the draws is itself under test. The later
 * tests cover what surrounds a strike: the attack count, the walk to an enemy, the reach, the slot
 * an enemy picks and the races of the hired party. Many cases sit exactly on a limit, because
 * whether a comparison includes its bound is part of the rule.
 */
#include "battle/strike.h"

#include <gtest/gtest.h>

#include "support/scripted_rolls.h"

namespace fv {
namespace {

using testing::ScriptedRolls;

// The shared starting point, which tests copy and override. It sets neither armour nor a resisted
// share, and the expected figures rely on those defaults leaving the damage untouched.
StrikeInput hero_hit() {
  StrikeInput in;
  in.dmg_min = 7;
  in.dmg_max = 12;
  in.crit_chance = 5;
  in.crit_multi = 2.5;
  in.parry = 5;
  in.dodge = 5;
  return in;
}

TEST(Strike, ParryThenDodgeThenCritical) {
  struct Case {
    const char* what;
    // Percent rolls in drawing order: parry, dodge, critical. Parried and dodged rows script just
    // the first two and no fraction, so both defences are rolled even when the parry succeeds, and
    // damage is rolled after them.
    std::initializer_list<int> percents;
    std::initializer_list<double> fractions;
    StrikeOutcome outcome;
    double dealt;
  };
  // The fraction picks a point between the minimum and maximum, floored before the critical
  // multiplier: 7 + 0.5 * 5 = 9.5 becomes 9, and a critical gives 9 * 2.5 = 22.5. At 0.99 the roll
  // is 11.95, hence 11.
  const Case cases[] = {
      {"parry roll at the chance", {5, 100}, {}, StrikeOutcome::parried, 0},
      {"both rolls at or below: parry wins", {1, 1}, {}, StrikeOutcome::parried, 0},
      {"dodge roll at the chance", {6, 5}, {}, StrikeOutcome::dodged, 0},
      {"crit roll above the chance: floor of the roll", {6, 6, 6}, {0.5}, StrikeOutcome::normal, 9},
      {"normal hit at the top of the range", {100, 100, 100}, {0.99}, StrikeOutcome::normal, 11},
      {"crit roll at the chance keeps the fraction", {6, 6, 5}, {0.5}, StrikeOutcome::critical, 22.5},
      {"crit roll of 1", {50, 50, 1}, {0}, StrikeOutcome::critical, 17.5},
  };
  for (const Case& c : cases) {
    ScriptedRolls rolls(c.percents, c.fractions);
    StrikeResult r = resolve_strike(hero_hit(), rolls);
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    EXPECT_DOUBLE_EQ(r.dealt, c.dealt) << c.what;
    EXPECT_EQ(r.landed(), c.dealt > 0) << c.what;
    EXPECT_TRUE(rolls.used_up()) << c.what;
  }
}

// A roll succeeds when it is at or below the chance, so 5.5 behaves like 5 for whole rolls. A
// chance of 100 includes the roll of 100, and a chance of 0 excludes even the lowest roll, 1.
TEST(Strike, FractionalChancesAndCriticalExtremes) {
  StrikeInput in = hero_hit();
  in.parry = in.dodge = 5.5;  // a dexterity of 6
  {
    ScriptedRolls rolls({5, 50, 50}, {});
    EXPECT_EQ(resolve_strike(in, rolls).outcome, StrikeOutcome::parried);
  }
  {
    ScriptedRolls rolls({6, 6, 50}, {0});
    EXPECT_EQ(resolve_strike(in, rolls).outcome, StrikeOutcome::normal);
  }
  in.crit_chance = 100;
  {
    ScriptedRolls rolls({50, 50, 100}, {0});
    EXPECT_EQ(resolve_strike(in, rolls).outcome, StrikeOutcome::critical);
  }
  in.crit_chance = 0;
  {
    ScriptedRolls rolls({50, 50, 1}, {0});
    EXPECT_EQ(resolve_strike(in, rolls).outcome, StrikeOutcome::normal);
  }
}

TEST(Strike, ResistedKindPassesItsShare) {
  UnitStats chem_hero, phys_hero, snail;
  chem_hero.classnoppa = 1, chem_hero.class_ = 10;  // MLS, chemical
  phys_hero.classnoppa = 1, phys_hero.class_ = 1;   // PISTOLIER, physical
  snail.classnoppa = 1001;                          // resists chemical
  hero_stats(chem_hero, 1, 1, 1);
  hero_stats(phys_hero, 1, 1, 1);
  hero_stats(snail, 50, 1, 1);  // 60 from stage 50

  ASSERT_EQ(resisted_share(chem_hero, snail), 60);
  EXPECT_FALSE(resisted_share(phys_hero, snail));

  StrikeInput in = hero_hit();
  // Equal bounds take the damage roll out of the sum, leaving just the share to be measured.
  in.dmg_min = in.dmg_max = 10;
  in.resisted_share = resisted_share(chem_hero, snail);
  ScriptedRolls rolls({50, 50, 50}, {0});
  StrikeResult r = resolve_strike(in, rolls);
  EXPECT_DOUBLE_EQ(r.dmg, 10);
  EXPECT_DOUBLE_EQ(r.dealt, 6);  // 60 gets through, not 40

  ScriptedRolls crit({50, 50, 1}, {0});
  in.dmg_min = in.dmg_max = 7;
  EXPECT_DOUBLE_EQ(resolve_strike(in, crit).dealt, 7 * 2.5 * 0.6);
}

TEST(Strike, ArmourComesOffAndDamageNeverGoesNegative) {
  StrikeInput in = hero_hit();
  in.dmg_min = in.dmg_max = 10;
  in.armor = 4;
  ScriptedRolls a({50, 50, 50}, {0});
  EXPECT_DOUBLE_EQ(resolve_strike(in, a).dealt, 6);
  in.armor = 40;
  ScriptedRolls b({50, 50, 50}, {0});
  StrikeResult r = resolve_strike(in, b);
  // 10 - 40 is held at 0, yet the strike still counts as landed: landed() follows the outcome, not
  // the damage dealt.
  EXPECT_TRUE(r.landed());
  EXPECT_EQ(r.dealt, 0);
}

TEST(Strike, OverflowingDamageStaysFinite) {
  StrikeInput in = hero_hit();
  // 1e308 * 1e10 is beyond the range of a double and would become infinity without a limit.
  in.dmg_min = in.dmg_max = 1e308;
  in.crit_multi = 1e10;
  ScriptedRolls rolls({50, 50, 1}, {0});
  StrikeResult r = resolve_strike(in, rolls);
  EXPECT_TRUE(std::isfinite(r.dealt));
  EXPECT_GT(r.dealt, 1e307);
}

// Attacks while a target is always at hand come every ceil(atk_speed) frames.
int frames_between_attacks(double atk_speed) {
  double atk_cur = 0;
  int last = -1, gap = -1;
  for (int f = 0; f < 200; ++f) {
    Pace p = pace_step(atk_cur, atk_speed);
    atk_cur = p.atk_cur;
    if (p.can_attack) {
      if (last >= 0) gap = f - last;
      last = f;
      // The caller restarts the count after attacking; pace_step itself leaves a full count full.
      atk_cur = 0;
    }
  }
  return gap;
}

TEST(Pace, AttacksComeEveryWholeIntervalRoundedUp) {
  EXPECT_EQ(frames_between_attacks(30), 30);
  EXPECT_EQ(frames_between_attacks(28.5), 29);
  EXPECT_EQ(frames_between_attacks(18 / 1.5), 12);  // 12.000000000000002
  EXPECT_EQ(frames_between_attacks(9), 9);
  // With no target the count waits full.
  Pace p = pace_step(30, 30);
  EXPECT_EQ(p.atk_cur, 30);
  EXPECT_TRUE(p.can_attack);
}

TEST(MeleeApproach, StepsUpToEightyPixelsShortAndBack) {
  struct Case {
    double x, xorig;
    bool walking;
    std::optional<double> enemy_x;
    double want_x;
    bool moving;
  };
  // Without the walking flag a unit advances up to 20 toward the enemy and is held at 80 short of
  // it. With the flag it heads for xorig by up to 10, even though an enemy stands at 300, and does
  // not overshoot: 105 becomes 100.
  const Case cases[] = {
      {100, 100, false, 300, 120, true},    // steps 20
      {215, 100, false, 300, 220, true},    // stops at enemy - 80
      {220, 100, false, 300, 220, false},   // arrived
      {260, 100, false, 300, 220, false},   // never stands closer
      {100, 100, false, std::nullopt, 100, false},
      {150, 100, true, 300, 140, true},     // walks back 10
      {105, 100, true, 300, 100, true},
      {100, 100, true, std::nullopt, 100, false},
  };
  for (const Case& c : cases) {
    Approach a = melee_approach(c.x, c.xorig, c.walking, c.enemy_x);
    EXPECT_EQ(a.x, c.want_x) << c.x;
    EXPECT_EQ(a.moving, c.moving) << c.x;
  }
}

TEST(Reach, RangedFiresLeftOfTheLineMeleeWithinItsReach) {
  EXPECT_TRUE(ranged_fires(true, true, 349));
  EXPECT_FALSE(ranged_fires(true, true, 350));
  EXPECT_FALSE(ranged_fires(true, false, 100));
  EXPECT_FALSE(ranged_fires(false, true, 100));
  EXPECT_FALSE(ranged_fires(true, true, std::nullopt));

  // The gate opens up to 30 beyond the reach passed in, bound included: 150 + 30 = 180.
  EXPECT_TRUE(melee_gate_open(true, true, false, 180, 150));
  EXPECT_FALSE(melee_gate_open(true, true, false, 181, 150));
  EXPECT_FALSE(melee_gate_open(true, true, true, 80, 150));  // still stepping
  EXPECT_FALSE(melee_gate_open(true, false, false, 80, 150));
  EXPECT_FALSE(melee_gate_open(true, true, false, std::nullopt, 150));

  // Three enemies in reach: every one is struck.
  int struck = 0;
  for (double d : {80.0, 100.0, 140.0}) struck += melee_reaches(1, 150, d);
  EXPECT_EQ(struck, 3);
  // At 170 px the helpers (reach 180) strike, `ukko` (150) does not.
  EXPECT_FALSE(melee_reaches(1, 150, 170));
  EXPECT_TRUE(melee_reaches(2, 150, 170));
  EXPECT_TRUE(melee_reaches(3, 150, 170));
  // The strike excludes its bound, unlike the gate: at exactly 180 the gate is open but a helper
  // hits nothing.
  EXPECT_FALSE(melee_reaches(2, 150, 180));
}

TEST(EnemyTarget, UkkoUnlessAHiredLivingHelperIsNearerOrUkkoIsDown) {
  struct Case {
    const char* what;
    std::array<double, 3> dist, hp;
    double cows;
    int want;
  };
  // Distances and hit points are listed by slot, while the answer counts slots from 1. With `ukko`
  // down and three hired, slot 3 is preferred to slot 2 even when farther away, 100 against 20.
  // With nobody standing the answer falls back to 1.
  const Case cases[] = {
      {"alone", {100, 50, 50}, {10, 10, 10}, 1, 1},
      {"alone, ukko down", {100, 50, 50}, {0, 10, 10}, 1, 1},
      {"helper1 nearest", {100, 50, 80}, {10, 10, 10}, 2, 2},
      {"helper1 tied with ukko", {50, 50, 80}, {10, 10, 10}, 2, 1},
      {"helper1 nearest but dead", {100, 50, 80}, {10, 0, 10}, 2, 1},
      {"helper2 nearest, not hired", {100, 80, 50}, {10, 10, 10}, 2, 1},
      {"helper2 nearest, hired", {100, 80, 50}, {10, 10, 10}, 3, 3},
      {"cows 2, ukko down", {10, 100, 100}, {0, 10, 10}, 2, 2},
      {"cows 3, ukko down, helper1 nearer", {10, 20, 100}, {0, 10, 10}, 3, 3},
      {"cows 3, ukko and helper2 down", {10, 20, 100}, {0, 10, 0}, 3, 2},
      {"cows 3, everyone down", {10, 20, 100}, {0, 0, 0}, 3, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(enemy_target(c.dist, c.hp, c.cows), c.want) << c.what;
}

TEST(PartyRace, SlotsCountOnlyWhileHired) {
  // The second argument is the number hired, filling slots from the first: race 7 in the third
  // slot counts at 3 but not at 2.
  const std::array<double, 3> races{1, 10, 7};
  EXPECT_TRUE(party_has_race(races, 1, 1));
  EXPECT_FALSE(party_has_race(races, 1, 10));
  EXPECT_TRUE(party_has_race(races, 2, 10));
  EXPECT_FALSE(party_has_race(races, 2, 7));
  EXPECT_TRUE(party_has_race(races, 3, 7));
}

}  // namespace
}  // namespace fv
