// Crates and barrels: the kind and extra-caps rolls, the spawner with its boss-halt guard, the
// roll across the screen, a tap's break on both screens with its loot, and the merchant's
// auto-break with its aim marker.
#include "battle/crates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/coins.h"
#include "battle_game.h"

namespace fv::testing {
namespace {

TEST(CrateRolls, KindByTheRollAndBothBonuses) {
  struct Case {
    double g, s, a;
    CrateKind want;
  };
  const Case cases[] = {
      {1, 0, 0, CrateKind::caps},     {2, 0, 0, CrateKind::caps},      // 2 percent caps barrels
      {3, 0, 0, CrateKind::golden},   {16, 0, 0, CrateKind::golden},   // 14 percent golden
      {17, 0, 0, CrateKind::plain},   {100, 0, 0, CrateKind::plain},
      {7, 5, 0, CrateKind::caps},     {8, 5, 0, CrateKind::golden},    // s moves the window
      {26, 0, 10, CrateKind::golden}, {27, 0, 10, CrateKind::plain},   // a widens it
      {100, 0, 84, CrateKind::golden}, {3, 0, 84, CrateKind::golden},  // a = 84: all golden
      {99, 98, 84, CrateKind::caps},  {53, 50, 20, CrateKind::plain},  // s >= 14 + a: no golden
  };
  for (const Case& c : cases)
    EXPECT_EQ(crate_kind(c.g, c.s, c.a), c.want) << "g " << c.g << " s " << c.s << " a " << c.a;
}

TEST(CrateRolls, ExtraCapsAreSureHundredsAndAChanceOfTheRest) {
  struct Case {
    double T, roll, want;
  };
  const Case cases[] = {
      {0, 1, 0},     {100, 1, 1},   {100, 100, 1}, {50, 50, 1},   {50, 51, 0},
      {150, 50, 2},  {150, 51, 1},  {250, 50, 3},  {250, 51, 2},  {-30, 1, 0},
      {NAN, 1, 0},   {INFINITY, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(crate_extra_caps(c.T, c.roll), c.want) << "T " << c.T << " roll " << c.roll;
  EXPECT_EQ(crate_caps_coins(3, 1, 1), 5);
  EXPECT_EQ(crate_caps_coins(5, 1e300, 1), 100);  // a broken bonus never floods the screen
  EXPECT_EQ(crate_caps_coins(5, NAN, 0), 0);
}

// The title screen, where `walking_anim` is 1 and crates are plain decoration.
struct Title {
  TestGame t;
  Title() {
    t.rt().goto_screen("main_menu");
    t.run(1);
    for (env_crate* c : t.rt().all<env_crate>()) c->destroy();
  }
  env_crate& crate(double x, double y) { return t.rt().create<env_crate>(x, y); }
};

TEST(CrateSpawner, CountsOnlyWhileWalkingAndBringsACrateByThe750thFrame) {
  Title s;
  GameState& g = s.t.gs();
  env_controller& c = *s.t.rt().first<env_controller>();
  g.walking_anim = 0;  // nothing on this screen lowers it but a test
  s.t.run(800);
  EXPECT_EQ(c.envcounter, 0);
  EXPECT_FALSE(s.t.rt().exists<env_crate>());
  g.walking_anim = 1;
  int first = 0;
  for (int f = 1; f <= 760 && !first; ++f) {
    s.t.run(1);
    if (s.t.rt().exists<env_crate>()) first = f;
  }
  ASSERT_GT(first, 250);
  ASSERT_LE(first, 751);
  EXPECT_EQ(c.envcounter, 0);
  const env_crate& e = *s.t.rt().first<env_crate>();
  // Made in this frame's update; its first roll comes in the next.
  EXPECT_GE(e.x, 460);
  EXPECT_LE(e.x, 500);
  EXPECT_GE(e.y, 280);
  EXPECT_LE(e.y, 290);
  EXPECT_EQ(e.depth, 640 - e.y);
  EXPECT_EQ(e.scale, 2);
}

TEST(CrateSpawner, AHaltedBossHoldsCratesBackOnTheBattleScreenOnly) {
  BattleGame b;
  b.enter();
  b.run(1);
  env_controller& c = *b.rt().first<env_controller>();
  b.gs().boss_fight_halted = 1;
  c.envcounter = 800;
  b.run(30);
  EXPECT_FALSE(b.rt().exists<env_crate>());
  EXPECT_GE(c.envcounter, 800);
  b.gs().boss_fight_halted = 0;
  b.run(1);
  EXPECT_TRUE(b.rt().exists<env_crate>());
  EXPECT_EQ(c.envcounter, 0);

  Title s;
  s.t.gs().boss_fight_halted = 1;
  s.t.rt().first<env_controller>()->envcounter = 800;
  s.t.run(1);
  EXPECT_TRUE(s.t.rt().exists<env_crate>());
}

TEST(Crate, RollsLeftWithTheWalkAndIsLostPastTheEdge) {
  BattleGame b;
  b.enter();
  b.gs().boss_fight_halted = 1;  // no crates of the spawner's own
  env_crate& e = b.rt().create<env_crate>(200, 285);
  b.run(1);
  const double speed = b.gs().game_speed;
  ASSERT_EQ(b.gs().walking_anim, 1);
  const double x0 = e.x;
  b.run(1);
  EXPECT_DOUBLE_EQ(e.x, x0 - 3 * speed);
  // While the party stands the crate waits.
  b.gs().walking_anim = 0;
  const double before = b.gs().barrel_breaks;
  e.x = -99;
  b.gs().walking_anim = 1;
  b.run(5);
  EXPECT_FALSE(b.rt().exists<env_crate>());
  EXPECT_EQ(b.gs().barrel_breaks, before);  // lost, not broken
  EXPECT_EQ(b.rt().count<coin_crate>() + b.rt().count<caps_coin>(), 0);

  Title s;
  s.t.gs().game_speed = 5;  // the title screen rolls at 3 whatever the speed
  env_crate& d = s.crate(180, 285);
  s.t.run(1);
  const double x1 = d.x;
  s.t.run(1);
  EXPECT_DOUBLE_EQ(d.x, x1 - 3);
}

TEST(Crate, ATapOnTheTitleScreenCountsABreakAndPaysNothing) {
  Title s;
  GameState& g = s.t.gs();
  g.arti_chesterchance_bonus_total = 84;  // would make every battle crate golden
  env_crate& e = s.crate(180, 285);
  EXPECT_EQ(e.goldencrate, 0);
  EXPECT_EQ(e.caps, 0);
  EXPECT_TRUE(e.sprite == "env_crate" || e.sprite == "env_barrel");
  const double breaks = g.barrel_breaks, golden = g.golden_crates_broke;
  s.t.run(1);
  ASSERT_TRUE(s.t.tap(e));
  EXPECT_FALSE(s.t.rt().exists<env_crate>());
  EXPECT_EQ(g.barrel_breaks, breaks + 1);
  EXPECT_EQ(g.golden_crates_broke, golden);
  EXPECT_EQ(s.t.rt().count<coin_crate>() + s.t.rt().count<caps_coin>(), 0);
}

// A battle with the spawner held back, so the test's crate is the only one.
struct Field {
  BattleGame b;
  Field() {
    b.enter();
    b.run(1);
    b.rt().first<env_controller>()->envcounter = -1e9;
  }
  env_crate& crate(double x) { return b.rt().create<env_crate>(x, 285); }
};

TEST(Crate, GoldenCratesAndCapsBarrelsThrowTheirCoinsWhereTheyBroke) {
  for (const bool golden : {true, false}) {
    Field f;
    GameState& g = f.b.gs();
    g.sfx = 1;
    g.trophy_lvl_[33] = 1;  // the medal of one more caps coin, through the bonus pass
    f.b.run(1);
    ASSERT_EQ(g.trophy_bonus_extracaps, 1);
    env_crate& e = f.crate(200);
    e.goldencrate = golden ? 1 : 0;
    e.caps = golden ? 0 : 1;
    e.normalcaps = 3, e.extracaps = 2;
    const double breaks = g.barrel_breaks, broke = g.golden_crates_broke, depth = e.depth, y = e.y;
    ASSERT_TRUE(f.b.t.tap(e));
    EXPECT_FALSE(f.b.rt().exists<env_crate>()) << golden;
    EXPECT_EQ(g.barrel_breaks, breaks + 1) << golden;
    EXPECT_TRUE(f.b.rt().audio().is_playing("wood_crash")) << golden;
    const auto gold = f.b.rt().all<coin_crate>();
    const auto caps = f.b.rt().all<caps_coin>();
    if (golden) {
      EXPECT_GE(gold.size(), 3u);
      EXPECT_LE(gold.size(), 5u);
      EXPECT_TRUE(caps.empty());
      EXPECT_EQ(g.golden_crates_broke, broke + 1);
    } else {
      EXPECT_TRUE(gold.empty());
      EXPECT_EQ(caps.size(), 6u);  // 3 rolled + 2 extra + the trophy's one
      EXPECT_EQ(g.golden_crates_broke, broke);
    }
    for (const CoinBase* c : golden ? std::vector<CoinBase*>(gold.begin(), gold.end())
                                    : std::vector<CoinBase*>(caps.begin(), caps.end())) {
      EXPECT_EQ(c->depth, depth);
      EXPECT_EQ(c->yorig, y);
    }
  }
}

TEST(Crate, KindsOnTheBattleScreenFollowTheBonuses) {
  Field f;
  GameState& g = f.b.gs();
  g.arti_chesterchance_bonus_total = 84;
  int caps = 0, golden = 0;
  for (int i = 0; i < 200; ++i) {
    env_crate& e = f.crate(400);
    EXPECT_TRUE(e.goldencrate == 1 || e.caps == 1) << e.goldencratenoppa;
    EXPECT_EQ(e.sprite, e.goldencrate == 1 ? "env_crate_gold" : "env_barrel_caps");
    EXPECT_GE(e.xxx, 200);
    EXPECT_LE(e.xxx, 340);
    EXPECT_GE(e.normalcaps, 1);
    EXPECT_LE(e.normalcaps, 5);
    caps += e.caps == 1, golden += e.goldencrate == 1;
    e.destroy();
  }
  EXPECT_GT(golden, 150);
  EXPECT_GT(caps, 0);
  g.ssp_bonus_capbarrelfindchance = 14 + 84;
  for (int i = 0; i < 50; ++i) {
    env_crate& e = f.crate(400);
    EXPECT_EQ(e.goldencrate, 0);
    e.destroy();
  }
  // T = 250: two sure extra caps coins and a third half of the time.
  g.ssp_bonus_capbarrelfindchance = 0;
  g.arti_extracapchance_bonus_total = 200, g.ssp_bonus_cap_chance = 50;
  int thirds = 0;
  for (int i = 0; i < 200; ++i) {
    env_crate& e = f.crate(400);
    EXPECT_EQ(e.extracaps, e.extracapnoppa <= 50 ? 3 : 2);
    thirds += e.extracaps == 3;
    e.destroy();
  }
  EXPECT_GT(thirds, 60);
  EXPECT_LT(thirds, 140);
}

// The merchant's upgrade: the marker fades in and shrinks over 15 drawings and the crate
// breaks in the 15th; a tap in that frame breaks it first, and it breaks only once.
TEST(Crate, AutoBreakAimsFifteenDrawingsThenBreaksOnce) {
  for (const bool tap_last : {false, true}) {
    Field f;
    GameState& g = f.b.gs();
    g.merchant_bought_8 = 1;
    f.b.run(1);
    ASSERT_EQ(g.merchant_bonus_auto_barrel, 1);
    env_crate& e = f.crate(250);
    e.xxx = 300;  // already at or left of its aim point
    const double breaks = g.barrel_breaks;
    for (int i = 1; i <= 14; ++i) {
      f.b.run(1);
      ASSERT_TRUE(f.b.rt().exists<env_crate>()) << i;
      EXPECT_EQ(e.aim_counter, i);
      EXPECT_NEAR(e.alpha, std::min(i, 11) * 0.1, 1e-9) << i;
      EXPECT_NEAR(e.scale2, 4 - std::min(i, 11) * 0.2, 1e-9) << i;
      const DrawCall* aim = nullptr;
      for (const DrawCall& c : f.b.t.frame_record().calls)
        if (c.name == "aim") aim = &c;
      ASSERT_NE(aim, nullptr) << i;
      EXPECT_DOUBLE_EQ(aim->y, e.y - 16);
      EXPECT_LE(aim->alpha, 1);
    }
    EXPECT_EQ(e.aim_ready, 0);
    if (tap_last) {
      const Box box = *e.box();
      f.b.t.release((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
    }
    f.b.run(1);
    EXPECT_FALSE(f.b.rt().exists<env_crate>()) << tap_last;
    EXPECT_EQ(g.barrel_breaks, breaks + 1) << tap_last;
  }
}

TEST(Crate, NoAimWithoutTheUpgradeOrRightOfTheAimPoint) {
  Field f;
  GameState& g = f.b.gs();
  env_crate& plain = f.crate(250);
  plain.xxx = 300;
  f.b.run(20);
  EXPECT_EQ(plain.aim_counter, 0);
  EXPECT_FALSE(f.b.t.drew_sprite("aim"));
  g.merchant_bought_8 = 1;
  plain.destroy();
  env_crate& far = f.crate(340);
  far.xxx = 200;
  f.b.run(20);  // 60 px of walking: still right of 200
  EXPECT_TRUE(f.b.rt().exists<env_crate>());
  EXPECT_EQ(far.aim_counter, 0);
}

}  // namespace
}  // namespace fv::testing
