// The two clock entities: countdowns once a second, idle vapor and gold, and the catch-up on
// time in which no frames ran.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/rm_main.h"
#include "battle/stat_model.h"
#include "state/clocks.h"
#include "support/test_game.h"

namespace fv {
namespace {

// Stand-ins for the battle's heroes and enemies: the clocks read them by kind.
class ukko : public Entity, public UnitStats {
  FV_KIND(ukko)
};
class helper1 : public Entity, public UnitStats {
  FV_KIND(helper1)
};
class helper2 : public Entity, public UnitStats {
  FV_KIND(helper2)
};
class enemy : public Entity, public UnitStats {
  FV_KIND(enemy)
};

// A game with only the screens the clocks look at, and the clocks.
class ClockWorld {
 public:
  ClockWorld() {
    GameOptions o;
    o.save_dir = dir_.path();
    o.seed = 99;
    o.clock_days = testing::default_test_clock();
    game_ = std::make_unique<Game>(std::move(o));
    for (const char* name : {"main", "shelter", "side", "side2"}) {
      ScreenDef s;
      s.name = name;
      rt().add_screen(std::move(s));
    }
    rt().start("side");
    gs().nyky_aika = rt().clock().stamp_seconds();
    create_clocks(*game_);
  }

  Game& game() { return *game_; }
  Runtime& rt() { return game_->rt; }
  GameState& gs() { return game_->gs; }
  FakeClock& clock() { return static_cast<FakeClock&>(rt().clock()); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) rt().frame();
  }
  void run_to(unsigned frame) {
    while (rt().frame_count() < frame) rt().frame();
  }
  void go(const std::string& screen) {
    rt().goto_screen(screen);
    run(1);
  }
  // The wall clock as the next frame will read it.
  double next_frame_seconds() {
    FakeClock probe = clock();
    probe.on_frame();
    return probe.stamp_seconds();
  }
  // The next frame finds `gap` seconds since the stamp; the frame after applies it.
  void away(double gap) {
    gs().nyky_aika = next_frame_seconds() - gap;
    run(2);
  }
  // On the battle screen: a hero of damage 10..20 attacking once a second, an enemy of 100 hit
  // points, one kill's coin worth 2 gold.
  void battle() {
    go("main");
    hand_over_battle_figures(*game_, &battle_figures);
    auto& u = rt().create<ukko>(0, 0);
    u.dmg_min = 10, u.dmg_max = 20, u.atk_speed = 30;
    rt().create<enemy>(0, 0).hp_max = 100;
    gs().cows = 1;
    gs().money_per_kill = 2;
  }

 private:
  testing::TempDir dir_;
  std::unique_ptr<Game> game_;
};

// Every countdown running, every claim open, pet 20 owned.
void running_countdowns(GameState& gs, double value) {
  gs.timer_daily_scraps_cur = gs.shelter_timer_fish_cur = gs.shelter_timer_casino_cur =
      gs.shelter_timer_pet_cur = gs.egg_timer_cur = gs.pet_shop_timer_cur = gs.chest_1_timer_cur =
          gs.daily_timer_cur = gs.capfountain_timer_cur = value;
  gs.shelter_fish_open = gs.shelter_casino_open = gs.shelter_pet_open = 1;
  gs.pet_level_[20] = 1;
  gs.pet_shop_timer_max = 86400;
}

void expect_countdowns(const GameState& gs, double value) {
  EXPECT_DOUBLE_EQ(gs.timer_daily_scraps_cur, value);
  EXPECT_DOUBLE_EQ(gs.shelter_timer_fish_cur, value);
  EXPECT_DOUBLE_EQ(gs.shelter_timer_casino_cur, value);
  EXPECT_DOUBLE_EQ(gs.shelter_timer_pet_cur, value);
  EXPECT_DOUBLE_EQ(gs.egg_timer_cur, value);
  EXPECT_DOUBLE_EQ(gs.pet_shop_timer_cur, value);
  EXPECT_DOUBLE_EQ(gs.chest_1_timer_cur, value);
  EXPECT_DOUBLE_EQ(gs.daily_timer_cur, value);
  EXPECT_DOUBLE_EQ(gs.capfountain_timer_cur, value);
}

TEST(Clocks, GapsOfThreeSecondsOrLessAreNotTimeAway) {
  ClockWorld w;
  running_countdowns(w.gs(), 100000);
  w.run(29);
  // Frame 30, the stamp's frame, finds the clock exactly 3 s past the stamp: no gap.
  w.away(3);
  EXPECT_EQ(w.rt().frame_count(), 31u);
  expect_countdowns(w.gs(), 100000 - 1);
  EXPECT_EQ(w.gs().show_aikaa_kulunut_pausen_aikana, 0);
  EXPECT_EQ(w.gs().playtime, 1);

  w.away(3.5);
  expect_countdowns(w.gs(), 100000 - 1 - 3.5);
  EXPECT_EQ(w.gs().show_aikaa_kulunut_pausen_aikana, 3.5);
  EXPECT_EQ(w.gs().aikaa_kulunut_pausen_aikana, 0);
  EXPECT_EQ(w.gs().playtime, 1);  // a gap is not play time

  // The fraction stays through the ticks.
  w.run(60 - 33);
  EXPECT_EQ(w.rt().frame_count(), 60u);
  expect_countdowns(w.gs(), 100000 - 2 - 3.5);
  EXPECT_EQ(w.gs().playtime, 2);
}

TEST(Clocks, TenHoursAwayOnTheBattleScreen) {
  ClockWorld w;
  w.battle();
  running_countdowns(w.gs(), 100000);
  w.gs().milk_per_sec_total = 10;
  w.run(2);
  // ceil(100 / 15) + 6 = 13 s a kill, 2 gold a kill.
  EXPECT_DOUBLE_EQ(w.gs().offlinemoneypersec, 2.0 / 13);

  w.away(36000);
  expect_countdowns(w.gs(), 100000 - 36000);
  EXPECT_DOUBLE_EQ(w.gs().milk, 10.0 * 3600);
  const double gold = 28800.0 / 13 * 2;  // capped at 8 hours
  EXPECT_DOUBLE_EQ(w.gs().money, gold);
  EXPECT_DOUBLE_EQ(w.gs().offlineearnings, gold);
  EXPECT_EQ(w.gs().showofflineearnings, 1);
  EXPECT_EQ(w.gs().draw_offlineearnings, "4.43k");
  EXPECT_EQ(w.gs().draw_money, "4.43k");
  EXPECT_EQ(w.gs().show_aikaa_kulunut_pausen_aikana, 36000);  // the whole gap, not capped
}

// A gap found in the frame that applies the one before it (here by the stamp of frame 30) joins
// it: all the time away is applied, once.
TEST(Clocks, AGapFoundWhileAnotherWaitsJoinsIt) {
  for (const bool on_battle : {false, true}) {
    ClockWorld w;
    if (on_battle) w.battle();
    running_countdowns(w.gs(), 100000);
    w.run_to(28);
    w.clock().advance_seconds(3600);
    w.run(1);  // frame 29 finds 3600 s and 29 frames since the stamp
    w.clock().advance_seconds(7200);
    w.run(1);  // frame 30: the stamp finds 7200 s and a frame more; the tick takes its second
    w.run(5);
    const double away = 10800 + 1;
    for (double GameState::*f : {&GameState::timer_daily_scraps_cur, &GameState::daily_timer_cur,
                                 &GameState::pet_shop_timer_cur, &GameState::egg_timer_cur})
      EXPECT_NEAR(w.gs().*f, 100000 - away - 1, 1e-3) << on_battle;
    EXPECT_NEAR(w.gs().show_aikaa_kulunut_pausen_aikana, away, 1e-3) << on_battle;
    EXPECT_EQ(w.gs().aikaa_kulunut_pausen_aikana, 0);
    EXPECT_NEAR(w.gs().offlineearnings, on_battle ? away / 13 * 2 : 0, 1e-6) << on_battle;
    EXPECT_NEAR(w.gs().money, w.gs().offlineearnings, 1e-6) << on_battle;
  }
}

TEST(Clocks, OfflineGoldFollowsTheEstimate) {
  ClockWorld w;
  w.battle();
  w.run(1);
  w.away(3600);
  EXPECT_NEAR(w.gs().money, 553.846153846, 1e-6);
  EXPECT_EQ(w.gs().draw_offlineearnings, "553.84");
}

TEST(Clocks, APartyWithoutDamageEarnsNothingAndTheBannerStaysHidden) {
  ClockWorld w;
  w.battle();
  w.rt().first<ukko>()->dmg_min = 0;
  w.rt().first<ukko>()->dmg_max = 0;
  w.gs().money = 7;
  w.gs().offlineearnings = 55;
  w.run(1);
  EXPECT_EQ(w.gs().offlinemoneypersec, 0);
  w.away(3600);
  EXPECT_EQ(w.gs().money, 7);
  EXPECT_EQ(w.gs().offlineearnings, 0);        // below 1: the banner does not show
  EXPECT_EQ(w.gs().showofflineearnings, 1);
  EXPECT_EQ(w.gs().draw_offlineearnings, "0");  // the money texts were renewed
}

TEST(Clocks, AGapWithoutAnEnemyPaysNoGoldAndKeepsTheBanner) {
  ClockWorld w;
  w.gs().offlinemoneypersec = 5;
  w.gs().offlineearnings = 123;
  w.gs().showofflineearnings = 0;
  w.gs().milk_per_sec_total = 10;
  w.go("shelter");  // vapor is caught up on the factory screen too
  w.away(1000);
  EXPECT_EQ(w.gs().money, 0);
  EXPECT_EQ(w.gs().offlineearnings, 123);
  EXPECT_EQ(w.gs().showofflineearnings, 0);
  EXPECT_EQ(w.gs().show_aikaa_kulunut_pausen_aikana, 1000);
  EXPECT_DOUBLE_EQ(w.gs().milk, 1000);
  EXPECT_EQ(w.gs().offlinemoneypersec, 5);  // kept from the last battle frame
}

TEST(Clocks, OnlyHiredHeroesAndTheFirstEnemyCount) {
  ClockWorld w;
  w.battle();
  auto& h1 = w.rt().create<helper1>(0, 0);
  h1.dmg_min = h1.dmg_max = 15, h1.atk_speed = 15;  // 30 a second once hired
  auto& h2 = w.rt().create<helper2>(0, 0);
  h2.dmg_min = h2.dmg_max = 1000, h2.atk_speed = 30;
  w.rt().create<enemy>(0, 0).hp_max = 1;  // behind the first enemy: not read
  struct Case {
    double cows, seconds_per_kill;
  };
  for (const Case c : {Case{1, 13}, Case{2, 9}, Case{3, 7}}) {
    w.gs().cows = c.cows;
    w.run(1);
    EXPECT_DOUBLE_EQ(w.gs().offlinemoneypersec, 2 / c.seconds_per_kill) << "cows " << c.cows;
  }
}

TEST(Clocks, TheEstimateTakesTheElevenGoldFactors) {
  GameState gs;
  gs.money_per_kill = 1;
  gs.cows = 1;
  double GameState::*const factors[] = {
      &GameState::arti_nonbossgold_bonus_total, &GameState::drone_bonus_allgold,
      &GameState::drone_bonus_nonbossgold,      &GameState::pet_bonus_non_boss_gold,
      &GameState::fish_bonus_all_gold,          &GameState::event_bonus_gold,
      &GameState::rune_bonus_gold,              &GameState::loyalty_gold_bonus,
      &GameState::merchant_bonus_gold,          &GameState::skill_bonus_nonbossgold,
      &GameState::skill_bonus_ALLgold,
  };
  for (auto f : factors) gs.*f = 100;
  gs.ssp_bonus_allgold = gs.ssp_bonus_allgold2 = 100;  // the battle's coins only
  BattleFigures b;
  b.heroes[0] = {10, 20, 30};
  b.enemy_hp_max = 100;
  const OfflineEstimate e = offline_gold_estimate(gs, b);
  EXPECT_EQ(e.trashmobcoin, 2048);
  EXPECT_EQ(e.timetokillenemy, 13);
}

TEST(Clocks, IdleGoldAwayFromTheBattleScreen) {
  struct Case {
    double rate;
    double gold_after_each_second[6];
  };
  const Case cases[] = {
      {2.7, {2, 4, 6, 8, 10, 12}},  // the fraction of the rate is dropped
      {0.4, {0, 0, 1, 1, 1, 2}},    // the cache's 0.2 above the coin is dropped
      {0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    ClockWorld w;
    w.gs().offlinemoneypersec = c.rate;
    w.run(29);
    EXPECT_EQ(w.gs().money, 0);
    for (int s = 0; s < 6; ++s) {
      w.run(s == 0 ? 1 : 30);
      EXPECT_EQ(w.gs().money, c.gold_after_each_second[s]) << "rate " << c.rate << ", second " << s + 1;
    }
  }

  ClockWorld battle;
  battle.go("main");  // no enemy stands, so the rate stays as set
  battle.gs().offlinemoneypersec = 2.7;
  battle.run(120);
  EXPECT_EQ(battle.gs().money, 0);
}

TEST(Clocks, IdleVaporStopsOnTheFactoryScreen) {
  ClockWorld w;
  w.gs().milk_per_sec_total = 5;
  w.run(30);
  EXPECT_DOUBLE_EQ(w.gs().milk, 0.5);
  w.go("shelter");
  w.run(60);
  EXPECT_DOUBLE_EQ(w.gs().milk, 0.5);
}

TEST(Clocks, LiveOnceAcrossScreens) {
  ClockWorld w;
  w.gs().offlinemoneypersec = 3;
  for (const char* s : {"side2", "shelter", "main", "side"}) w.go(s);
  create_clocks(w.game());
  EXPECT_EQ(w.rt().count<reduce_timers>(), 1);
  EXPECT_EQ(w.rt().count<offline_controller>(), 1);
  EXPECT_EQ(w.gs().offlinemoneypersec, 3);

  // Frames on every screen keep the stamp fresh, so none of them reads as time away.
  w.gs().playtime = 0;
  w.run(300);
  EXPECT_EQ(w.gs().playtime, 10);
  EXPECT_EQ(w.gs().show_aikaa_kulunut_pausen_aikana, 0);
  EXPECT_NEAR(w.gs().nyky_aika, w.rt().clock().stamp_seconds(), 1.0);
}

TEST(Clocks, AClockSetBackIsNoGapAndTheStampFollowsIt) {
  ClockWorld w;
  running_countdowns(w.gs(), 1000);
  w.clock().advance_seconds(-7200);
  w.run(29);
  expect_countdowns(w.gs(), 1000);
  w.run(1);  // frame 30: the tick, and the stamp follows the clock
  EXPECT_NEAR(w.gs().nyky_aika, w.rt().clock().stamp_seconds(), 1e-3);
  w.run(5);
  EXPECT_EQ(w.gs().show_aikaa_kulunut_pausen_aikana, 0);
}

// How each countdown takes one second.
TEST(OneSecondTick, TreatsEachCountdownByItsOwnRule) {
  Random random(5);
  auto tick = [&](GameState gs, bool factory = false) {
    one_second_tick(gs, random, factory);
    return gs;
  };
  GameState gs;

  gs.timer_daily_scraps_cur = 0;
  EXPECT_EQ(tick(gs).timer_daily_scraps_cur, -1);  // no floor

  gs.shelter_fish_open = 1, gs.shelter_timer_fish_cur = 0.5;
  gs.shelter_casino_open = 0, gs.shelter_timer_casino_cur = 50;
  gs.shelter_pet_open = 1, gs.shelter_timer_pet_cur = 0;
  GameState t = tick(gs);
  EXPECT_EQ(t.shelter_timer_fish_cur, -0.5);
  EXPECT_EQ(t.shelter_timer_casino_cur, 50);  // claim not open
  EXPECT_EQ(t.shelter_timer_pet_cur, 0);

  gs.pet_level_[20] = 1, gs.egg_timer_cur = 0.5;
  EXPECT_EQ(tick(gs).egg_timer_cur, 0);  // held at exactly 0
  gs.pet_level_[20] = 0, gs.egg_timer_cur = -500;
  EXPECT_EQ(tick(gs).egg_timer_cur, 0);  // held at 0 without the pet too
  gs.egg_timer_cur = 40;
  EXPECT_EQ(tick(gs).egg_timer_cur, 40);

  gs.chest_1_timer_cur = 0.5;
  EXPECT_EQ(tick(gs).chest_1_timer_cur, 0);
  gs.chest_1_timer_cur = 10;
  EXPECT_EQ(tick(gs).chest_1_timer_cur, 9);

  gs.capfountain_timer_cur = 100;
  EXPECT_EQ(tick(gs).capfountain_timer_cur, 99);
  gs.capfountain_timer_cur = -900;
  EXPECT_EQ(tick(gs).capfountain_timer_cur, -900);

  gs.playtime = 41, gs.milk = 1, gs.milk_per_sec_total = 20;
  EXPECT_EQ(tick(gs).playtime, 42);
  EXPECT_EQ(tick(gs).milk, 3);
  EXPECT_EQ(tick(gs, true).milk, 1);
}

TEST(OneSecondTick, EndsAStreakMissedByMoreThanADay) {
  Random random(5);
  struct Case {
    double before, after, day_now, loyalty_gold;
  };
  const Case cases[] = {
      {-86399, -86400, 7, 3},  // still claimable
      {-86400, 0, 1, 0},       // missed: day 1 at once
      {100, 99, 7, 3},
  };
  for (const auto& c : cases) {
    GameState gs;
    gs.daily_timer_cur = c.before, gs.day_now = 7, gs.loyalty_gold = 3;
    one_second_tick(gs, random, false);
    EXPECT_EQ(gs.daily_timer_cur, c.after) << c.before;
    EXPECT_EQ(gs.day_now, c.day_now) << c.before;
    EXPECT_EQ(gs.loyalty_gold, c.loyalty_gold) << c.before;
  }
}

TEST(OneSecondTick, RestocksThePetShopOnceWithAFreshPeriod) {
  Random random(5);
  struct Case {
    double vip, before, after;
  };
  for (const Case c : {Case{0, 1, 86400}, Case{1, -3 * 86400, 43200}, Case{9, 0.5, 43200}}) {
    GameState gs;
    gs.VIP_tier = c.vip, gs.pet_shop_timer_cur = c.before, gs.pet_shop_timer_max = 86400;
    gs.pet_vendor_purchased_1 = gs.pet_vendor_purchased_2 = gs.pet_vendor_purchased_3 = 1;
    one_second_tick(gs, random, false);
    EXPECT_EQ(gs.pet_shop_timer_cur, c.after) << c.before;
    EXPECT_EQ(gs.pet_vendor_purchased_1 + gs.pet_vendor_purchased_2 + gs.pet_vendor_purchased_3, 0);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_GE(gs.pet_ID_vendor_[i], 1);
      EXPECT_LE(gs.pet_ID_vendor_[i], 20);
      EXPECT_EQ(gs.pet_ID_vendor_[i], std::floor(gs.pet_ID_vendor_[i]));
    }
  }
  GameState gs;
  gs.pet_shop_timer_cur = 2, gs.pet_vendor_purchased_2 = 1, gs.pet_ID_vendor_[1] = 4;
  one_second_tick(gs, random, false);
  EXPECT_EQ(gs.pet_shop_timer_cur, 1);
  EXPECT_EQ(gs.pet_vendor_purchased_2, 1);
  EXPECT_EQ(gs.pet_ID_vendor_[1], 4);
}

// What a catch-up leaves for the next tick to finish.
TEST(OfflineCatchUp, LeavesLimitsToTheNextTick) {
  Random random(5);
  GameState gs;
  gs.pet_level_[20] = 1, gs.egg_timer_cur = 200;
  gs.pet_shop_timer_cur = 100, gs.pet_shop_timer_max = 86400, gs.pet_vendor_purchased_1 = 1;
  gs.daily_timer_cur = 0, gs.day_now = 5, gs.loyalty_gold = 2;
  gs.chest_1_timer_cur = 300;
  gs.capfountain_timer_cur = 100;
  gs.shelter_fish_open = 1, gs.shelter_timer_fish_cur = 100;
  gs.shelter_casino_open = 1, gs.shelter_timer_casino_cur = 0;
  gs.shelter_pet_open = 0, gs.shelter_timer_pet_cur = 100;
  offline_catch_up(gs, 25 * 3600, std::nullopt);
  EXPECT_EQ(gs.egg_timer_cur, 200 - 90000);  // not ready until the tick holds it at 0
  EXPECT_EQ(gs.pet_vendor_purchased_1, 1);    // no restock yet
  EXPECT_EQ(gs.daily_timer_cur, -90000);      // the streak test waits for the tick
  EXPECT_EQ(gs.day_now, 5);
  EXPECT_EQ(gs.chest_1_timer_cur, 0);
  EXPECT_EQ(gs.capfountain_timer_cur, 100 - 90000);
  EXPECT_EQ(gs.shelter_timer_fish_cur, 100 - 90000);
  EXPECT_EQ(gs.shelter_timer_casino_cur, 0);
  EXPECT_EQ(gs.shelter_timer_pet_cur, 100);

  one_second_tick(gs, random, false);
  EXPECT_EQ(gs.egg_timer_cur, 0);
  EXPECT_EQ(gs.pet_vendor_purchased_1, 0);
  EXPECT_EQ(gs.pet_shop_timer_cur, 86400);
  EXPECT_EQ(gs.daily_timer_cur, 0);
  EXPECT_EQ(gs.day_now, 1);
  EXPECT_EQ(gs.loyalty_gold, 0);
  EXPECT_EQ(gs.capfountain_timer_cur, 100 - 90000);  // left for the caps screen

  GameState held;
  held.daily_timer_cur = 0, held.day_now = 5;
  offline_catch_up(held, 23 * 3600, std::nullopt);
  one_second_tick(held, random, false);
  EXPECT_EQ(held.daily_timer_cur, -82801);  // within a day: the streak holds
  EXPECT_EQ(held.day_now, 5);
}

}  // namespace
}  // namespace fv
