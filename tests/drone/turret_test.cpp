// The drone's turret: the price of a shot, the way back to rest, the rolls of a shot, and which
// releases fire and pay.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/bonuses.h"
#include "battle/combat_texts.h"
#include "battle/enemy.h"
#include "drone/drone.h"
#include "drone_fixture.h"
#include "menu/menu_tabs.h"
#include "support/scripted_rolls.h"

namespace fv::testing {
namespace {

// Checks the drone's turret at two levels. The price and the swing back to rest are called as
// plain functions. Everything else runs on a live battle: enter() and a few frames come first,
// then an enemy is placed and either the gun shoots directly or a screen release does it. Results
// are read from the shared game state, where a paid shot raises drone_attacks and lowers
// current_fogrim by fogrim_cost.
class Turret : public DroneTest {};

TEST_F(Turret, PriceFollowsTheEmpoweredTurretAndTheLoadedBullet) {
  struct Case {
    const char* what;
    double empowered, plasma, antimatter;
    double price;
  };
  const Case cases[] = {
      {"no skills", 0, 0, 0, 2},
      {"EMPOWERED TURRET 1", 1, 0, 0, 4},
      {"EMPOWERED TURRET 1 with PLASMA loaded", 1, 1, 0, 12},
      {"ANTIMATTER alone", 0, 0, 1, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = gs();
    // Every case writes all three skills, so nothing carries over from the case before. The
    // bonuses are aggregated again before the price is read.
    g.super_skill_level_2_1 = c.empowered;
    g.super_skill_level_2_7 = g.super_skill_active_2_7 = c.plasma;
    g.super_skill_level_2_9 = g.super_skill_active_2_9 = c.antimatter;
    aggregate_bonuses(g, 2);
    EXPECT_DOUBLE_EQ(shot_price(g), c.price);
  }
}

TEST(ReturnToRest, TakesTheShorterWayAndStopsAtZero) {
  // 10 and 179 count down, 181 and above count up through 360, and 0.5 is less than one step from
  // rest.
  for (double start : {10.0, 179.0, 181.0, 200.5, 359.5, 0.5}) {
    SCOPED_TRACE(start);
    double a = start;
    // The cap of 400 ends the loop if the angle never lands exactly on 0, for example by swinging
    // back and forth around it.
    int frames = 0;
    while (a != 0 && frames < 400) a = return_to_rest(a), ++frames;
    EXPECT_EQ(a, 0);
    EXPECT_LE(frames, 181);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(a = return_to_rest(a), 0);
  }
  EXPECT_EQ(return_to_rest(10), 9);
  EXPECT_EQ(return_to_rest(181), 182);
  // A full step from 359.2 would pass 360, so the result must be cut to 0 and not wrap to 0.2.
  EXPECT_EQ(return_to_rest(359.2), 0);
}

TEST_F(Turret, ScriptedShotsAgainstParryThreeDodgeFive) {
  enter();
  run(2);
  struct Case {
    const char* what;
    std::initializer_list<int> percents;
    const char* text_kind;
    double dmg;  // with a damage roll of 15.5 in [10, 20)
  };
  // The percent rolls are taken in the order parry, dodge, critical, and a roll equal to the
  // chance succeeds: 3 parries against 3, 5 dodges against 5, 20 is critical. The parried case
  // still uses up its dodge roll of 100, while the critical roll is taken only when both defences
  // fail.
  const Case cases[] = {
      {"p 3: parried", {3, 100}, "parrydmgtext", 0},
      {"p 4, d 5: dodged", {4, 5}, "dodgedmgtext", 0},
      {"c 20: critical", {4, 6, 20}, "critdmgtext", 30},
      {"c 21: normal", {4, 6, 21}, "normaldmgtext", 15},
  };
  double attacks = gs().drone_attacks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enemy& e = target_at(250);
    e.parry = 3, e.dodge = 5, e.armor_phys = 0;
    e.hp_cur = 1000;
    gs().current_fogrim = 50;
    drone_ase& g = gun();
    g.damage.min = 10, g.damage.max = 20;
    // Damage texts left by earlier cases go first, so the lookup by kind below finds the text of
    // this shot.
    for (Entity* old : rt().entities())
      if (std::string(old->kind()).find("dmgtext") != std::string::npos) old->destroy();
    // A fraction of 0.55 between 10 and 20 gives 15.5, which lands as 15, or as 30 when critical,
    // so the fraction is dropped before doubling. Parried and dodged shots are given no damage
    // roll.
    ScriptedRolls rolls(c.percents, c.dmg > 0 ? std::initializer_list<double>{0.55}
                                              : std::initializer_list<double>{});
    g.shoot(e, rolls);
    EXPECT_TRUE(rolls.used_up());
    // A parried or dodged shot is counted and paid for like a hit.
    EXPECT_EQ(gs().drone_attacks, ++attacks);
    EXPECT_EQ(gs().current_fogrim, 50 - gs().fogrim_cost);
    EXPECT_EQ(e.hp_cur, 1000 - c.dmg);
    Entity* shown = rt().named(c.text_kind);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x, e.x);
    EXPECT_EQ(shown->y, e.y - 30);
    if (c.dmg > 0) {
      EXPECT_EQ(gs().dmgtext, c.dmg);
    }
  }
}

TEST_F(Turret, APoolExactlyAtThePriceFiresAndEmpties) {
  enter();
  run(2);
  target_at(250);
  gs().current_fogrim = gs().fogrim_cost;
  // The long sound length keeps the shot's sound playing until the check after the release.
  t.rt().audio().set_length("plasma", 1e12);
  release_at(200, 200);
  EXPECT_EQ(gs().drone_attacks, 1);
  EXPECT_EQ(gs().current_fogrim, 0);
  EXPECT_TRUE(t.rt().audio().is_playing("plasma"));
  // Empty: the next release costs and counts nothing.
  target_at(250);
  release_at(200, 200);
  EXPECT_EQ(gs().drone_attacks, 1);
}

TEST_F(Turret, WithoutAnEnemyInReachItNeitherTurnsNorPays) {
  enter();
  run(2);
  const double full = gs().current_fogrim;
  target_at(350);
  t.press(200, 200);
  run(1);
  EXPECT_EQ(gun().angle, 0);
  target_at(350);
  t.release(200, 200);
  run(1);
  EXPECT_EQ(gs().current_fogrim, full);
  for (enemy* e : rt().all<enemy>()) e->destroy();
  release_at(200, 200);
  EXPECT_EQ(gs().drone_attacks, 0);
  EXPECT_EQ(gs().current_fogrim, full);
  // In reach, a hold turns the gun towards the enemy, and it swings back after.
  // The hover and the enemy's walk move either by a few pixels: a few degrees at this distance.
  enemy& e = rt().create<enemy>(300, 400);
  // The enemy is placed as far above the gun as it is to the right of it, hence 45 degrees.
  e.y = gun().y - (300 - gun().x);  // 45 degrees up
  t.press(200, 200);
  run(1);
  EXPECT_NEAR(gun().angle, 45, 5);
}

TEST_F(Turret, AReleaseOnTheOpenPanelDoesNotFireOneAboveItFiresAndClosesIt) {
  enter();
  run(2);
  ASSERT_TRUE(t.tap(*tab_button(rt(), 1)));
  run(12);
  ASSERT_EQ(gs().menu_open, 1);
  // An enemy is in reach for both releases, so only the height of the release, 400 against 150,
  // decides whether the gun fires.
  target_at(250);
  release_at(180, 400);  // on the camp's page
  EXPECT_EQ(gs().drone_attacks, 0);
  EXPECT_EQ(gs().GUI_selected, 1);
  target_at(250);
  release_at(180, 150);  // above the panel
  EXPECT_EQ(gs().drone_attacks, 1);
  EXPECT_EQ(gs().GUI_selected, 0);
}

}  // namespace
}  // namespace fv::testing
