/*
 * Checks what a kill drops and what it pays. The first tests call the plain rules for coin counts,
 * gold per coin, caps per coin and scrap stages, with chosen inputs in place of chance. The rest
 * create coin and scrap entities in a small arena, step it update by update, and read money and
 * caps from the game state. A coin pops up, lands, lies until its timer runs out, then flies to
 * its icon and pays on arrival, so bonuses that change in between count.
 */
#include "battle/coins.h"

#include <gtest/gtest.h>

#include "arena.h"
#include "menu/menu_tabs.h"

namespace fv {
namespace {

TEST(KillCoins, CountsByWaveSizeAndBossWaves) {
  struct Case {
    double wave, size, extra;
    int one_or_two, want;
  };
  // A boss wave is decided before the wave size: {5, 3, 1, 1, 3} is 2 + 1 = 3, although a plain
  // wave of three would give 2. The one_or_two draw counts just for waves of two, so {7, 3, 3, 2,
  // 4} ignores its 2 and gives 1 + 3.
  const Case cases[] = {
      {1, 1, 0, 1, 3},  {3, 1, 2, 1, 5},     // lone enemy: 3 + E
      {2, 2, 0, 1, 1},  {2, 2, 0, 2, 2},     // wave of two: 1 or 2 + E
      {2, 2, 4, 2, 6},  {7, 3, 0, 1, 1},     // wave of three: 1 + E
      {7, 3, 3, 2, 4},  {5, 1, 0, 1, 2},     // mini boss: 2 + E
      {5, 3, 1, 1, 3},  {10, 1, 0, 1, 10},   // boss: 10 + E
      {10, 1, 4, 2, 14}, {4, 1, 0, 2, 3},    // a timed-out boss, wave lowered to 4 or 9
  };
  for (const Case& c : cases)
    EXPECT_EQ(kill_coin_count(c.wave, c.size, c.extra, c.one_or_two), c.want)
        << "wave " << c.wave << " size " << c.size << " E " << c.extra;
  EXPECT_TRUE(kill_drops_boss_coins(5));
  EXPECT_TRUE(kill_drops_boss_coins(10));
  // Wave 9 is also where a timed-out boss leaves the counter, so a kill there drops ordinary
  // coins.
  EXPECT_FALSE(kill_drops_boss_coins(9));
  // A broken extra never floods the screen.
  EXPECT_EQ(kill_coin_count(1, 1, 1e12, 1), 100);
  // The count is held between 0 and 100: NaN yields no coins, and 3 - 10 = -7 becomes 0 on the
  // next line.
  EXPECT_EQ(kill_coin_count(1, 1, std::nan(""), 1), 0);
  EXPECT_EQ(kill_coin_count(1, 1, -10, 1), 0);
}

using Field = double GameState::*;

// Every factor of a coin's column doubles its payout; a factor of another column does nothing.
TEST(CoinGold, EachColumnTakesItsThirteenFactors) {
  // These nine apply to all three kinds of coin; with the four in a column's own list they make
  // the thirteen.
  const std::vector<Field> shared{&GameState::drone_bonus_allgold, &GameState::fish_bonus_all_gold,
                                  &GameState::event_bonus_gold,    &GameState::rune_bonus_gold,
                                  &GameState::loyalty_gold_bonus,  &GameState::merchant_bonus_gold,
                                  &GameState::skill_bonus_ALLgold, &GameState::ssp_bonus_allgold,
                                  &GameState::ssp_bonus_allgold2};
  struct Column {
    GoldCoin kind;
    double times;
    // The foreign fields are the near misses, such as the boss bonus for a trash coin, which must
    // leave the payout alone.
    std::vector<Field> own, foreign;
  };
  const Column columns[] = {
      {GoldCoin::trash, 1,
       {&GameState::arti_nonbossgold_bonus_total, &GameState::drone_bonus_nonbossgold,
        &GameState::pet_bonus_non_boss_gold, &GameState::skill_bonus_nonbossgold},
       {&GameState::arti_bossgold_bonus_total, &GameState::drone_bonus_bossgold,
        &GameState::pet_bonus_boss_gold, &GameState::skill_bonus_crategold}},
      {GoldCoin::boss, 10,
       {&GameState::arti_bossgold_bonus_total, &GameState::drone_bonus_bossgold,
        &GameState::pet_bonus_boss_gold, &GameState::skill_bonus_bossgold},
       {&GameState::arti_nonbossgold_bonus_total, &GameState::drone_bonus_nonbossgold,
        &GameState::pet_bonus_golden_crate_gold, &GameState::skill_bonus_nonbossgold}},
      {GoldCoin::crate, 5,
       {&GameState::arti_chestergold_bonus_total, &GameState::drone_bonus_nonbossgold,
        &GameState::pet_bonus_golden_crate_gold, &GameState::skill_bonus_crategold},
       {&GameState::arti_bossgold_bonus_total, &GameState::drone_bonus_bossgold,
        &GameState::pet_bonus_non_boss_gold, &GameState::skill_bonus_bossgold}},
  };
  for (const Column& col : columns) {
    GameState g;
    g.money_per_kill = 7;
    EXPECT_DOUBLE_EQ(coin_gold(col.kind, g), 7 * col.times);
    std::vector<Field> own = col.own;
    own.insert(own.end(), shared.begin(), shared.end());
    ASSERT_EQ(own.size(), 13u);
    for (Field f : own) {
      GameState h = g;
      // Bonuses are percentages, so 100 doubles the payout from 7 to 14 before the column's own
      // multiplier.
      h.*f = 100;
      EXPECT_DOUBLE_EQ(coin_gold(col.kind, h), 14 * col.times);
    }
    for (Field f : col.foreign) {
      GameState h = g;
      h.*f = 100;
      EXPECT_DOUBLE_EQ(coin_gold(col.kind, h), 7 * col.times);
    }
    // All thirteen together multiply, and a fraction is kept.
    GameState all = g;
    for (Field f : own) all.*f = 10;
    // Ten percent thirteen times over multiplies to about 3.45; adding the percentages would give
    // 2.3 and fail here.
    EXPECT_NEAR(coin_gold(col.kind, all), 7 * col.times * std::pow(1.1, 13), 1e-9);
  }
  GameState huge;
  // Ten times this base already exceeds the largest double, so the payout has to be held finite
  // before it reaches the money total.
  huge.money_per_kill = 1e308;
  huge.rune_bonus_gold = 1e6;
  EXPECT_TRUE(std::isfinite(coin_gold(GoldCoin::boss, huge)));
}

TEST(CapsCoin, TwoCapsFromVipTierNine) {
  EXPECT_EQ(caps_coin_value(0), 1);
  EXPECT_EQ(caps_coin_value(8), 1);
  EXPECT_EQ(caps_coin_value(9), 2);
}

TEST(Scrap, StagesByBestStage) {
  struct Case {
    double max_stage;
    std::vector<double> drop;
  };
  // For best stages 100 and 1500 the drops lie 75, 50, 25 and 1 below the best; for 60 just 25 and
  // 1 below. 30 and 45 share the fixed pair 20 and 45, so at 30 the second is still ahead of the
  // player.
  const Case cases[] = {
      {30, {20, 45}}, {45, {20, 45}}, {60, {35, 59}}, {100, {25, 50, 75, 99}},
      {1500, {1425, 1450, 1475, 1499}},
  };
  // Walks all stages up to 1500, so an extra drop stage fails as surely as a missing one.
  for (const Case& c : cases)
    for (double s = 1; s <= 1500; ++s) {
      bool want = std::find(c.drop.begin(), c.drop.end(), s) != c.drop.end();
      ASSERT_EQ(scrap_stage(s, c.max_stage), want) << "max " << c.max_stage << " stage " << s;
    }
  GameState g;
  g.wave = 10, g.stage = 20, g.max_stage = 30, g.scraps_collected = 9, g.scraps_collected_max = 10;
  EXPECT_TRUE(kill_drops_scrap(g));
  // The limit itself is already full: 9 of 10 still drops, 10 of 10 does not.
  g.scraps_collected = 10;
  EXPECT_FALSE(kill_drops_scrap(g));
  // There is room again, so the wave alone now stops the drop.
  g.scraps_collected = 0, g.wave = 9;
  EXPECT_FALSE(kill_drops_scrap(g));
}

// The two top-bar icons placed as the battle screen places them.
struct CoinArena : testing::Arena {
  CoinArena()
      : Arena([](ScreenDef& s) { s.place<money_icon>(20, 10).place<caps_icon>(250, 10); }) {
    GameState& g = tg.gs();
    // With 5 gold per kill a trash coin pays 5, a crate coin 25 and a boss coin 50, which the
    // tests below rely on.
    g.money_per_kill = 5;
    g.game_speed = 1;
    g.sfx = 1;
  }
};

TEST(CoinFlight, PopsLandsLiesAndPaysOnceAtTheLine) {
  CoinArena a;
  auto& c = a.tg.rt().create<coin_trash>(200, 400);
  // The launch is drawn at random, so the test checks half-open ranges instead of fixed values.
  EXPECT_GE(c.speed, 12);
  EXPECT_LT(c.speed, 18);
  EXPECT_GE(c.direction, 75);
  EXPECT_LT(c.direction, 105);
  EXPECT_GE(c.cointimer, 25);
  EXPECT_LT(c.cointimer, 35);
  // Copied now, because the coin is gone by the time the timer is compared.
  const double timer = c.cointimer;
  double lowest = 0;
  int landed_at = -1;
  // The shortest timer is 25, so 23 updates are enough to land but too few to start the flight to
  // the icon.
  for (int f = 1; f <= 23; ++f) {
    a.tg.run(1);
    if (c.speed == 0 && c.gravity == 0 && landed_at < 0) landed_at = f;
    // Y grows downwards, so the lowest point is the largest y.
    lowest = std::max(lowest, c.y);
  }
  EXPECT_GE(landed_at, 1);
  EXPECT_GT(lowest, 450);
  // Lying still while the party stands.
  const double lx = c.x, ly = c.y;
  a.tg.run(1);
  EXPECT_EQ(c.x, lx);
  EXPECT_EQ(c.y, ly);
  EXPECT_EQ(a.tg.gs().money, 0);

  int frames = a.frames_until_gone<coin_trash>();
  ASSERT_GT(frames, 0);
  // 24 updates ran before the count began, and together they must outlast the timer.
  EXPECT_GT(24 + frames, timer);
  EXPECT_EQ(a.tg.gs().money, 5);
  EXPECT_EQ(a.tg.gs().draw_money, "5");
  EXPECT_TRUE(a.tg.rt().audio().is_playing("coin_sound"));
  // Further updates must not pay a second time.
  a.tg.run(10);
  EXPECT_EQ(a.tg.gs().money, 5);
}

TEST(ScrapFlight, FliesToTheHutsTabAndEndsTwentyPixelsAboveItPayingNothing) {
  testing::Arena a([](ScreenDef& s) { s.place<menu_2>(45, 598); });
  a.tg.gs().game_speed = 1;
  auto& sc = a.tg.rt().create<scrap>(200, 400);
  EXPECT_EQ(sc.sprite, "scrap");
  EXPECT_EQ(sc.image_speed, 0);
  EXPECT_GE(sc.image_index, 0);
  EXPECT_LE(sc.image_index, 4);
  EXPECT_EQ(sc.image_xscale, 2);
  // The frame is picked at random, and with image_speed 0 it must stay the same for the whole
  // flight.
  const double frame = sc.image_index;
  // It ends in the first update that finds it less than 20 px above the button.
  double before = 0, last = 0;
  for (int f = 0; f < 200 && a.tg.rt().exists<scrap>(); ++f) {
    EXPECT_EQ(sc.image_index, frame);
    before = last;
    // Read before the update, since that update may remove the scrap. After the loop, last is the
    // height the final update found and before is the one preceding it, so the two checks bracket
    // the line at 598 - 20 = 578.
    last = sc.y;
    a.tg.run(1);
  }
  EXPECT_FALSE(a.tg.rt().exists<scrap>());
  EXPECT_GT(last, 598 - 20);
  EXPECT_LE(before, 598 - 20);
  EXPECT_EQ(a.tg.gs().scraps, 0);
  EXPECT_EQ(a.tg.gs().money, 0);
}

TEST(CoinFlight, EachKindPaysItsAmount) {
  struct Case {
    std::function<void(Runtime&)> make;
    double vip, money, caps;
  };
  // The tier changes the single caps coin, 1 at tier 8 and 2 at tier 9, while caps_100 pays 100 at
  // tiers 0 and 9 alike.
  const Case cases[] = {
      {[](Runtime& rt) { rt.create<coin_trash>(100, 300); }, 0, 5, 0},
      {[](Runtime& rt) { rt.create<coin_boss>(100, 300); }, 0, 50, 0},
      {[](Runtime& rt) { rt.create<coin_crate>(100, 300); }, 0, 25, 0},
      {[](Runtime& rt) { rt.create<coin>(100, 300); }, 0, 5, 0},
      {[](Runtime& rt) { rt.create<caps_coin>(100, 300); }, 8, 0, 1},
      {[](Runtime& rt) { rt.create<caps_coin>(100, 300); }, 9, 0, 2},
      {[](Runtime& rt) { rt.create<caps_100>(100, 300); }, 0, 0, 100},
      {[](Runtime& rt) { rt.create<caps_100>(100, 300); }, 9, 0, 100},
  };
  for (const Case& k : cases) {
    CoinArena a;
    a.tg.gs().VIP_tier = k.vip;
    k.make(a.tg.rt());
    // Enough updates to cover the longest wait, under 35, and the flight after it.
    a.tg.run(80);
    EXPECT_EQ(testing::screen_entities(a.tg.rt()), 2u);  // only the icons are left
    EXPECT_EQ(a.tg.gs().money, k.money);
    EXPECT_EQ(a.tg.gs().caps, k.caps);
  }
}

TEST(CoinFlight, BonusesCountAtArrivalNotAtTheKill) {
  CoinArena a;
  a.tg.rt().create<coin_boss>(100, 300);
  a.tg.run(5);
  a.tg.gs().money_per_kill = 8;  // the stage advanced after the boss fell
  a.tg.gs().event_bonus_gold = 50;
  a.tg.run(80);
  // Paid at the new rate, 10 * 8 * 1.5 = 120; a value fixed at the kill would have been 10 * 5 =
  // 50.
  EXPECT_EQ(a.tg.gs().money, 10 * 8 * 1.5);
}

TEST(CoinFlight, DriftsWithTheWalkAndWaitsAtTheLeftBound) {
  CoinArena a;
  GameState& g = a.tg.gs();
  g.walking_anim = 1;
  g.game_speed = 1.5;
  auto& far = a.tg.rt().create<coin_trash>(300, 400);
  auto& t = a.tg.rt().create<coin_trash>(20, 400);
  auto& b = a.tg.rt().create<coin_boss>(20, 400);
  a.tg.run(24);  // landed, not yet flying
  const double x1 = far.x;
  a.tg.run(1);
  // A lying coin moves with the ground by 3 pixels times the game speed, 3 * 1.5 = 4.5 per update.
  EXPECT_DOUBLE_EQ(far.x, x1 - 4.5);
  // The left bound differs by kind: 10 for a trash coin and 15 for a boss coin. Both wait there
  // instead of leaving the screen, so all three still pay in the end.
  EXPECT_EQ(t.x, 10);
  EXPECT_EQ(b.x, 15);
  EXPECT_EQ(g.money, 0);
  a.tg.run(60);
  EXPECT_EQ(g.money, 5 + 5 + 50);
}

TEST(MoneyIcon, JumpsToAtMostOneAndAThirdAndSettles) {
  CoinArena a;
  Entity* icon = a.tg.rt().named("money_icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->sprite, "money_icon");
  // Two coins arriving on one frame.
  icon->image_xscale = 2;
  std::vector<double> seen;
  for (int i = 0; i < 5; ++i) {
    a.tg.run(1);
    seen.push_back(icon->image_xscale);
    EXPECT_EQ(icon->image_yscale, icon->image_xscale);
  }
  // The scale is first cut to 1.3, then shrinks by 0.1 per update until it rests at 1, so a width
  // of 2 shows as 1.2 after one update.
  const double want[] = {1.2, 1.1, 1, 1, 1};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(seen[i], want[i], 1e-9) << i;

  // An arriving coin widens its icon by 0.5; the icon's next update cuts that to 1.3 - 0.1.
  a.tg.rt().create<coin_trash>(100, 300);
  std::vector<double> scales;
  for (int f = 0; f < 80; ++f) {
    a.tg.run(1);
    scales.push_back(icon->image_xscale);
  }
  auto top = std::max_element(scales.begin(), scales.end());
  // The peak must not be the last sample, or reading the one after it would run past the end.
  ASSERT_NE(top + 1, scales.end());
  // The full 1.5 is seen because the coin adds its 0.5 after the icon's own update in that frame;
  // the cut follows one update later.
  EXPECT_NEAR(*top, 1.5, 1e-9);
  EXPECT_NEAR(*(top + 1), 1.2, 1e-9);
  EXPECT_NEAR(scales.back(), 1, 1e-9);
}

}  // namespace
}  // namespace fv
