// The pet shop: purchases for caps and vouchers, the buttons' shrinking, the early restock's two
// taps and the restock's countdown.
#include <gtest/gtest.h>

#include <string>

#include "state/clocks.h"
#include "village/pet_fixture.h"

namespace fv {
namespace {

using testing::PetScreenTest;

// Plays the pet shop through its named buttons and checks what each tap or tick does to caps,
// vouchers, levels, bought flags and the countdown. The set-up puts pet k in offer k and empties
// both purses, so a test grants just the money it needs and a refused purchase shows as an
// unchanged balance. Both kinds of restock, the paid one and the timed one, clear the bought flags
// and start the countdown again; can_reset holds the armed state between the two taps of the paid
// one. The last test needs no screen and drives the clocks directly.
class PetShopTest : public PetScreenTest {
 protected:
  void SetUp() override {
    PetScreenTest::SetUp();
    // A known stock, nothing bought, a day to go.
    for (int k = 1; k <= 3; ++k) gs().pet_ID_vendor_[k] = k;
    gs().pet_vendor_purchased_1 = gs().pet_vendor_purchased_2 = gs().pet_vendor_purchased_3 = 0;
    gs().pet_shop_timer_cur = 86400;
    gs().caps = 0;
    gs().pet_vouchers = 0;
    // One frame lets the screen take up the stock and flags set above before a test taps.
    game.run(1);
  }
  std::string button(int k, bool vouchers) {
    return "buy_pet_" + std::to_string(k) + (vouchers ? "_voucher" : "_caps");
  }
};

TEST_F(PetShopTest, ExactlyThePriceBuysAnOfferAndOneLessBuysNothing) {
  gs().caps = 29;
  tap(button(1, false));
  EXPECT_EQ(gs().caps, 29);
  EXPECT_EQ(gs().pet_level_[1], 0);
  EXPECT_EQ(gs().pet_vendor_purchased_1, 0);

  gs().caps = 30;
  tap(button(1, false));
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(gs().pet_level_[1], 1);
  EXPECT_EQ(gs().pet_vendor_purchased_1, 1);
  EXPECT_EQ(ctl().pet_selected, 1);  // the bought pet shows in the panel
  EXPECT_TRUE(drew("CHARLIE LVL 1"));
  // The panel's choice changes at the tap, while the icon and the cursor are checked after one
  // more frame.
  game.run(1);
  EXPECT_TRUE(named("pet_1").visible);
  EXPECT_EQ(the<pet_cursor>().x, named("pet_1").x);

  gs().pet_vouchers = 10;
  tap(button(3, true));
  EXPECT_EQ(gs().pet_vouchers, 0);
  // Offer 3 adds 10 levels at once for its 10 vouchers.
  EXPECT_EQ(gs().pet_level_[3], 10);
  EXPECT_EQ(gs().pet_vendor_purchased_3, 1);
}

TEST_F(PetShopTest, ABoughtOfferIsNotSoldTwiceAndTheSamePetInTwoOffersRisesBoth) {
  gs().pet_ID_vendor_[2] = gs().pet_ID_vendor_[3] = 5;
  gs().pet_vouchers = 100;
  tap(button(2, true));
  tap(button(3, true));
  EXPECT_EQ(gs().pet_level_[5], 14);  // 1 from the start, 3 and 10 bought
  // The two offers cost 3 and 10 vouchers, so 100 leaves 87.
  EXPECT_EQ(gs().pet_vouchers, 87);
  // The other button of a bought offer does nothing, whatever the caps.
  gs().caps = 1000;
  tap(button(2, false));
  EXPECT_EQ(gs().caps, 1000);
  EXPECT_EQ(gs().pet_level_[5], 14);
}

TEST_F(PetShopTest, BoughtButtonsShrinkAwayInFiveFramesAndARestockStandsThemUp) {
  gs().caps = 90;
  Entity& caps = named(button(2, false));
  Entity& vouchers = named(button(2, true));
  // Press and release are done by hand so that the last frame run is exactly the frame of the
  // purchase, from which the shrinking is counted.
  game.press(caps.x, caps.y);
  game.run(1);
  game.release(caps.x, caps.y);
  game.run(1);
  EXPECT_NEAR(caps.image_xscale, 0.8, 1e-9);  // the frame of the purchase
  EXPECT_NEAR(vouchers.image_yscale, 0.8, 1e-9);
  EXPECT_FALSE(drew("90"));  // a bought offer shows no price
  EXPECT_TRUE(drew("BUDDY LVL 3"));  // but keeps its lines
  // An even loss of 0.2 a frame takes 0.8 to 0.2 in these three frames and to 0 in the next. The
  // zero is compared exactly, so no rounding remainder may be left in the scale.
  game.run(3);
  EXPECT_GT(caps.image_xscale, 0);
  game.run(1);
  EXPECT_EQ(caps.image_xscale, 0);
  EXPECT_EQ(caps.image_yscale, 0);
  // Without a box the shrunken button has no area to tap.
  EXPECT_FALSE(caps.box().has_value());

  gs().pet_shop_timer_cur = 1;  // the next tick restocks
  // The loop stops on the frame of the restock, so the full scale and the whole 86400 seconds must
  // be there at once, before another tick takes one off.
  for (int i = 0; i < 30 && gs().pet_vendor_purchased_2 == 1; ++i) game.run(1);
  EXPECT_EQ(gs().pet_vendor_purchased_2, 0);
  EXPECT_EQ(caps.image_xscale, 1);
  EXPECT_EQ(vouchers.image_yscale, 1);
  EXPECT_EQ(gs().pet_shop_timer_cur, 86400);
  EXPECT_TRUE(drew("PET SHOP RESETS IN 24:00:00"));
}

TEST_F(PetShopTest, TheEarlyRestockTakesTwoTapsAndTwentyCaps) {
  gs().caps = 25;
  gs().pet_vendor_purchased_1 = gs().pet_vendor_purchased_3 = 1;
  gs().pet_shop_timer_cur = 500;
  game.run(1);
  EXPECT_TRUE(drew("RESET NOW") && drew("20"));
  tap("pet_refresh");
  EXPECT_EQ(ctl().can_reset, 1);
  EXPECT_TRUE(drew("SURE?"));
  EXPECT_EQ(gs().caps, 25);
  tap("pet_1");  // a tap elsewhere leaves it armed
  EXPECT_EQ(ctl().can_reset, 1);
  tap("pet_refresh");
  EXPECT_EQ(gs().caps, 5);
  EXPECT_EQ(ctl().can_reset, 0);
  EXPECT_EQ(gs().pet_vendor_purchased_1 + gs().pet_vendor_purchased_2 + gs().pet_vendor_purchased_3, 0);
  EXPECT_EQ(gs().pet_shop_timer_cur, 86400);
  // The new stock is random, so only the range of pet numbers can be checked.
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(gs().pet_ID_vendor_[k] >= 1 && gs().pet_ID_vendor_[k] <= 20);
  EXPECT_TRUE(drew("RESET NOW"));
}

TEST_F(PetShopTest, WithTooFewCapsTheArmedRestockWaitsAndLeavingDisarmsIt) {
  gs().caps = 19;
  gs().pet_vendor_purchased_2 = 1;
  tap("pet_refresh");
  // The first tap arms the button; these two are refused for want of one cap and must neither
  // charge nor disarm. That is why a single tap is enough once there are 20 caps.
  tap("pet_refresh");
  tap("pet_refresh");
  EXPECT_EQ(gs().caps, 19);
  EXPECT_EQ(gs().pet_vendor_purchased_2, 1);
  EXPECT_TRUE(drew("SURE?"));
  gs().caps = 20;  // as an egg prize would bring them
  tap("pet_refresh");
  EXPECT_EQ(gs().caps, 0);
  EXPECT_EQ(gs().pet_vendor_purchased_2, 0);

  tap("pet_refresh");
  EXPECT_TRUE(drew("SURE?"));
  tap("pet_back");
  game.run(1);
  ASSERT_EQ(rt().screen(), "main");
  // Coming back to the screen must show the unarmed caption, although it was left armed.
  open();
  EXPECT_EQ(ctl().can_reset, 0);
  EXPECT_TRUE(drew("RESET NOW"));
}

TEST_F(PetShopTest, AnyVipTierHalvesTheNextCountdownOnly) {
  gs().VIP_tier = 1;
  gs().pet_shop_timer_cur = 5000;
  // 31 frames are enough for a tick, so the timer drops by a little; halving the running countdown
  // would have put it near 2500.
  game.run(31);
  EXPECT_LT(gs().pet_shop_timer_cur, 5000);
  EXPECT_GT(gs().pet_shop_timer_cur, 4990);  // a running countdown is not shortened
  gs().caps = 20;
  tap("pet_refresh");
  tap("pet_refresh");
  game.run(1);
  EXPECT_TRUE(drew("PET SHOP RESETS IN 12:00:00"));
}

TEST_F(PetShopTest, ATimedRestockWhileOpenKeepsTheArmedButtonAndShowsTheNewStock) {
  gs().caps = 10;
  // Arming costs nothing and needs no 20 caps: 10 are enough to get here.
  tap("pet_refresh");
  gs().pet_vendor_purchased_1 = 1;
  gs().pet_shop_timer_cur = 0.5;
  for (int i = 0; i < 30 && gs().pet_vendor_purchased_1 == 1; ++i) game.run(1);
  EXPECT_EQ(gs().pet_vendor_purchased_1, 0);
  EXPECT_EQ(ctl().can_reset, 1);
  game.run(1);
  // The restock picks the pet at random, so the expected picture and name are looked up from the
  // stock. LVL 1 is the count offer 1 adds, not the level the player holds.
  const int p = static_cast<int>(gs().pet_ID_vendor_[1]);
  EXPECT_EQ(named("pet_vendor_1").sprite, pet_picture(p));
  EXPECT_TRUE(drew(ctl().table.pet_name_[p] + " LVL 1"));
}

TEST(PetShopRestock, ThreeDaysAwayBringOneRestock) {
  GameState gs;
  Random random(7);
  gs.pet_shop_timer_max = 86400;
  gs.pet_shop_timer_cur = 3000;
  gs.pet_vendor_purchased_1 = 1;
  // 3000 less 259200 leaves -256200, nearly three more periods overdue. The first tick still
  // restocks once and sets a full 86400, with none of the overdue time carried over, and the
  // second tick just counts down.
  offline_catch_up(gs, 3 * 86400, std::nullopt);
  EXPECT_LT(gs.pet_shop_timer_cur, 0);
  EXPECT_EQ(gs.pet_vendor_purchased_1, 1);  // the catch-up restocks nothing itself
  one_second_tick(gs, random, false);
  EXPECT_EQ(gs.pet_vendor_purchased_1, 0);
  EXPECT_EQ(gs.pet_shop_timer_cur, 86400);
  one_second_tick(gs, random, false);
  EXPECT_EQ(gs.pet_shop_timer_cur, 86399);
}

}  // namespace
}  // namespace fv
