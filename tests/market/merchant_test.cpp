// The traveling merchant: the buy rules, the page lock and what each page shows.
#include "market/market_fixture.h"
#include "market/merchant.h"

namespace fv::testing {
namespace {

class Merchant : public MarketTest {
 protected:
  void SetUp() override { open("merchant"); }
  merchant_controller& ctl() { return first<merchant_controller>(); }
  std::string buy(int n) { return "merchant_buy_" + std::to_string(n); }
};

TEST_F(Merchant, APriceExactlyHeldBuysOnceAndNothingElseTakesCaps) {
  // One cap short of the first item's price of 100.
  gs().caps = 99;
  game.run(1);
  EXPECT_EQ(the(buy(1)).sprite, "button_gray");
  EXPECT_TRUE(drew("BUY"));
  tap(buy(1));
  EXPECT_EQ(gs().merchant_bought_1, 0);
  gs().caps = 100;
  // The button's sprite follows the caps held only when a frame runs.
  game.run(1);
  EXPECT_EQ(the(buy(1)).sprite, "button_purple");
  tap(buy(1));
  EXPECT_EQ(gs().merchant_bought_1, 1);
  EXPECT_EQ(gs().caps, 0);
  // That frame's drawing already shows it bought.
  EXPECT_TRUE(drew("PURCHASED"));
  EXPECT_FALSE(the(buy(1)).visible);

  // Plenty of caps, so only the bought mark, and then the hidden page, can be what refuses the
  // next two taps.
  gs().caps = 5000;
  tap(buy(1));  // bought already
  EXPECT_EQ(gs().caps, 5000);
  tap(buy(9));  // page 2 is not shown
  EXPECT_EQ(gs().merchant_bought_9, 0);
  EXPECT_EQ(gs().caps, 5000);
}

TEST_F(Merchant, ThePurchaseThatCompletesPageOneUnlocksThePageButtonFromTheNextFrame) {
  // Marks items 1 to 7 directly, leaving item 8 as the one purchase that completes page 1.
  for (int n = 1; n <= 7; ++n) merchant_bought(gs(), n) = 1;
  gs().caps = 1000;
  game.run(1);
  EXPECT_TRUE(drew("PAGE 1/2"));
  // The page is still locked, so this tap must leave it at 1.
  tap("merchant_next_page");
  EXPECT_EQ(ctl().page, 1);

  tap(buy(8));
  EXPECT_EQ(gs().merchant_bought_8, 1);
  // The frame of the purchase still draws the page button locked; the next one turns it orange.
  EXPECT_EQ(the("merchant_next_page").sprite, "button_gray");
  EXPECT_TRUE(drew("BUY ALL TO UNLOCK PAGE 2"));
  game.run(1);
  EXPECT_EQ(the("merchant_next_page").sprite, "button_orange");
  EXPECT_FALSE(drew("BUY ALL TO UNLOCK PAGE 2"));

  tap("merchant_next_page");
  EXPECT_EQ(ctl().page, 2);
  EXPECT_TRUE(drew("PAGE 2/2"));
  EXPECT_TRUE(drew("CHEST BASKET"));
  EXPECT_FALSE(the("merchant_icon_1").visible);
  EXPECT_TRUE(the("merchant_icon_9").visible);
  gs().caps = 1000;
  tap(buy(9));
  EXPECT_EQ(gs().merchant_bought_9, 1);
  EXPECT_EQ(gs().caps, 0);
  tap("merchant_next_page");
  EXPECT_EQ(ctl().page, 1);

  // Reopening shows page 1 again; the purchases stay.
  open("merchant");
  // The page belongs to the screen's controller, while purchases are kept in the game state and so
  // outlast the visit.
  EXPECT_EQ(ctl().page, 1);
  EXPECT_EQ(gs().merchant_bought_9, 1);
  tap("merchant_back");
  EXPECT_EQ(rt().screen(), "main");
}

TEST_F(Merchant, BoughtItemsReachTheBattlesBonuses) {
  gs().caps = 600;
  tap(buy(6));
  tap("merchant_back");
  // Buying only marks the item. The bonus is worked out by the battle, so a battle frame has to
  // run before it can be read.
  game.run(1);
  // The factor for daily caps: day 5 then pays 60 instead of 20.
  EXPECT_EQ(gs().merchant_bonus_daily_caps, 3);
}

}  // namespace
}  // namespace fv::testing
