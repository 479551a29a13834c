// The daily reward calendar: what each day pays with the merchant's items and the tier's extras,
// the claim and its timer, the streak's end, the screen's texts and banner, and the one claim a
// release makes even where two day buttons touch.
#include "market/daily.h"
#include "market/market_fixture.h"

namespace fv::testing {
namespace {

TEST(DailyAmounts, TierExtrasAndMerchantItemsByKindOfDay) {
  struct Case {
    double tier;
    bool items;
    double day1, day4, day5, day16;
  };
  const Case cases[] = {
      {0, false, 2, 1, 20, 2},
      {9, true, 6, 4, 60, 2},
      {6, false, 4, 2, 20, 2},  // +2 tokens, +1 chest
      {7, false, 4, 3, 20, 2},  // +2 and +2
      {2, false, 3, 1, 20, 2},
      {3, false, 3, 2, 20, 2},
  };
  for (const Case& c : cases) {
    GameState g;
    g.VIP_tier = c.tier;
    g.merchant_bonus_daily_caps = c.items ? 3 : 1;
    if (c.items) {
      g.merchant_bonus_daily_casino = g.merchant_bonus_daily_fish = g.merchant_bonus_daily_pet = 2;
      g.merchant_bonus_daily_chests = 1;
    }
    EXPECT_EQ(daily_amount(g, kDailyRewards[0]), c.day1) << c.tier;
    EXPECT_EQ(daily_amount(g, kDailyRewards[3]), c.day4) << c.tier;
    EXPECT_EQ(daily_amount(g, kDailyRewards[4]), c.day5) << c.tier;
    EXPECT_EQ(daily_amount(g, kDailyRewards[15]), c.day16) << c.tier;
  }
  // The premium and potent chests are named as the racial chest screen names them.
  EXPECT_STREQ(kDailyRewards[18].word, "PREMIUM CHEST");
  EXPECT_EQ(kDailyRewards[18].stock, &GameState::chests_3);
  EXPECT_STREQ(kDailyRewards[24].word, "POTENT CHEST");
  EXPECT_EQ(kDailyRewards[24].stock, &GameState::chests_4);
}

class Daily : public MarketTest {
 protected:
  daily_controller& ctl() { return first<daily_controller>(); }
  std::string button(int day) { return "daily_button_" + std::to_string(day); }
  // Opens the calendar on `day` with `timer` seconds to go.
  void open_on(int day, double timer) {
    open("dailyrewards");
    gs().day_now = day;
    gs().daily_timer_cur = timer;
    game.run(1);
  }
};

TEST_F(Daily, ANewGamesFirstClaim) {
  open("dailyrewards");
  ASSERT_EQ(gs().day_now, 1);
  EXPECT_TRUE(drew("DAILY REWARD IS READY"));
  EXPECT_TRUE(drew("CLAIM"));
  EXPECT_EQ(the(button(1)).sprite, "button_green");
  EXPECT_TRUE(the(button(1)).visible);
  EXPECT_FALSE(the(button(2)).visible);
  const double tokens = gs().casino_tokens;
  tap(button(1));
  EXPECT_EQ(gs().casino_tokens, tokens + 2);
  EXPECT_EQ(gs().loyalty_gold, 1);
  EXPECT_EQ(gs().vXP_cur, 20);
  EXPECT_EQ(gs().daily_timer_cur, 86400);
  EXPECT_EQ(gs().day_now, 2);
  EXPECT_TRUE(drew("+10% ALL GOLD"));  // the loyalty box already shows the claim
  game.run(1);
  EXPECT_TRUE(drew("2 SPINNING GNOME TOKENS"));
  EXPECT_TRUE(drew("NEXT REWARD IN 24:00:00"));
  EXPECT_EQ(the(button(2)).sprite, "button_gray");
  EXPECT_TRUE(drew("HOLD ON.."));
  // Not due: a tap does nothing.
  tap(button(2));
  EXPECT_EQ(gs().day_now, 2);
  EXPECT_EQ(gs().loyalty_gold, 1);
}

TEST_F(Daily, ClaimsPayTheAmountsFixedAtOpeningFromTheBattlesBonuses) {
  struct Case {
    int day;
    double GameState::*stock;
    double tier0, tier9;
  };
  const Case cases[] = {{1, &GameState::casino_tokens, 2, 6},
                        {4, &GameState::chests_1, 1, 4},
                        {5, &GameState::caps, 20, 60},
                        {16, &GameState::scraps, 2, 2},
                        {25, &GameState::chests_4, 1, 4}};
  for (bool rich : {false, true}) {
    if (rich) {
      gs().VIP_tier = 9;
      gs().vXP_max = 999999;
      for (double GameState::*m : {&GameState::merchant_bought_1, &GameState::merchant_bought_2,
                                   &GameState::merchant_bought_3, &GameState::merchant_bought_6,
                                   &GameState::merchant_bought_9})
        gs().*m = 1;
    }
    for (const Case& c : cases) {
      open_on(c.day, 0);
      const double before = gs().*c.stock;
      tap(button(c.day));
      EXPECT_EQ(gs().*c.stock - before, rich ? c.tier9 : c.tier0) << c.day << " " << rich;
      EXPECT_EQ(gs().day_now, c.day == 25 ? 1 : c.day + 1);
    }
  }
}

TEST_F(Daily, AClaimAtTheWindowsLastMomentLetsASecondTapClaimTheNextDay) {
  open_on(3, -86400);
  tap(button(3));
  EXPECT_EQ(gs().daily_timer_cur, 0);
  EXPECT_EQ(gs().day_now, 4);
  const double chests = gs().chests_1;
  tap(button(4));
  EXPECT_EQ(gs().day_now, 5);
  EXPECT_EQ(gs().chests_1, chests + 1);
  EXPECT_EQ(ctl().daily_reward_name, "1 ADVENTURER'S CHEST");
}

TEST_F(Daily, TheTickThatTakesTheTimerPastADayEndsTheStreak) {
  open_on(7, -86400);
  gs().loyalty_gold = 6;
  game.run(30);  // one tick
  EXPECT_EQ(gs().day_now, 1);
  EXPECT_EQ(gs().loyalty_gold, 0);
  EXPECT_EQ(gs().daily_timer_cur, 0);
  EXPECT_EQ(the(button(1)).sprite, "button_green");
  EXPECT_TRUE(drew("+0% ALL GOLD"));

  // Left far below by a catch-up: gray and not claimable until the tick.
  gs().day_now = 7;
  gs().daily_timer_cur = -200000;
  game.run(1);
  EXPECT_TRUE(drew("DAILY REWARD IS READY"));
  EXPECT_EQ(the(button(7)).sprite, "button_gray");
  tap(button(7));
  EXPECT_EQ(gs().day_now, 7);
}

TEST_F(Daily, CountdownsAndTheBannersSixtyOneFrames) {
  open_on(2, -100);
  tap(button(2));
  game.run(1);
  EXPECT_TRUE(drew("NEXT REWARD IN 23:58:20"));
  // The banner was drawn from the frame after the claim: 61 frames in all.
  int shown = 1;
  for (int i = 0; i < 80; ++i) {
    game.run(1);
    shown += drew("+20 vXP");
  }
  EXPECT_EQ(shown, 61);

  gs().daily_timer_cur = 1;
  game.run(1);
  EXPECT_TRUE(drew("NEXT REWARD IN 00:00:01"));
}

TEST_F(Daily, TheLoyaltyLineKeepsCountingPastACycle) {
  open_on(1, 0);
  for (int i = 0; i < 30; ++i) {
    gs().daily_timer_cur = 0;
    game.run(1);
    tap(button(static_cast<int>(gs().day_now)));
  }
  EXPECT_EQ(gs().loyalty_gold, 30);
  EXPECT_EQ(gs().day_now, 6);
  EXPECT_TRUE(drew("+300% ALL GOLD"));
}

TEST_F(Daily, ADayOutsideTheCalendarShowsNoButtonAndTakesNoClaim) {
  open_on(1, 0);
  gs().day_now = 40;
  game.run(1);
  for (int k = 1; k <= kDays; ++k) EXPECT_FALSE(the(button(k)).visible);
  EXPECT_FALSE(drew("CLAIM"));
  tap(button(1));
  EXPECT_EQ(gs().loyalty_gold, 0);
}

TEST_F(Daily, ExitReturnsToTheBattle) {
  open_on(1, 0);
  tap("daily_back");
  EXPECT_EQ(rt().screen(), "main");
  EXPECT_EQ(gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(gs().max_enemies_per_wave, 1);
  EXPECT_EQ(gs().enemies_killed_per_wave, 0);
}

// Two day buttons on one spot: with the next day due at once after a claim at -86400, one
// release still pays one day.
TEST(DailyTouching, OneReleaseClaimsOneDay) {
  TestGame t;
  ScreenDef s;
  s.name = "touching_days";
  s.place<daily_back>(300, 600).place<daily_button<5>>(180, 300).place<daily_button<6>>(180, 300);
  s.place<daily_icon<5>>(100, 200).place<daily_icon<6>>(200, 200).place<daily_controller>(0, 0);
  t.rt().add_screen(std::move(s));
  t.gs().merchant_bonus_daily_caps = 1;  // as a battle frame leaves it
  t.rt().goto_screen("touching_days");
  t.run(2);
  t.gs().day_now = 5;
  t.gs().daily_timer_cur = -86400;
  const double caps = t.gs().caps, tokens = t.gs().casino_tokens;
  t.tap(180, 300);
  EXPECT_EQ(t.gs().day_now, 6);
  EXPECT_EQ(t.gs().caps, caps + 20);
  EXPECT_EQ(t.gs().casino_tokens, tokens);
  EXPECT_EQ(t.gs().loyalty_gold, 1);
}

}  // namespace
}  // namespace fv::testing
