// The factory's prestige (two taps, table B, the cap and factor from the next frame) and its
// three free claims with their countdowns and timer upgrades.
#include "factory/factory_model.h"
#include "factory/shelter_fixture.h"

namespace fv::testing {
namespace {

// Pump 1 stands at 30, the cap before any prestige, which is what lets the button arm. The other
// fields get values unlike their reset ones, so that a field left alone and a field reset can be
// told apart.
TEST_F(ShelterTest, PrestigeArmsDisarmsAndResetsTheFactoryButKeepsTheClaims) {
  gs().shelter_cow1_level = 30;
  gs().milk = 5000;
  gs().shelter_cows = 3;
  gs().shelter_ukko_level = 7;
  gs().shelter_helper2_speed = 4;
  gs().quickbuy = 1;
  gs().shelter_fish_open = 1;
  gs().shelter_timer_fish_cur = 1234;
  gs().shelter_fish_upgrade_level = 1;
  gs().fish_baits = 3;
  // open() stops before the screen's first frame, so one more frame is needed before the button
  // has drawn its texts.
  open();
  game.run(1);
  prestige& button = the<prestige>();
  EXPECT_EQ(label_on(button), "PRESTIGE");
  EXPECT_EQ(value_on(button), "FACTORY");

  tap(button);
  EXPECT_EQ(ctl().prestige_possible, 1);
  EXPECT_EQ(label_on(button), "CONFIRM");
  EXPECT_EQ(value_on(button), "PRESTIGE");
  // One tap on the floor does both jobs, and it is the sole tap counted: the tap that armed the
  // button left times_tapped alone.
  tap_floor();  // disarms, and pumps as any floor tap
  EXPECT_EQ(ctl().prestige_possible, 0);
  EXPECT_EQ(value_on(button), "FACTORY");
  EXPECT_EQ(ctl().times_tapped, 1);

  tap(button);
  // A loaded bucket is put on its way before the confirming tap. Were it to survive the reset or
  // be paid by it, the 999 would show up in the new run's vapor.
  rt().create<bucket_ukko>(200, 90).milk = 999;
  // Read right before the confirming tap, so that time run off earlier doesn't count as a change
  // made by the prestige.
  const double countdown = gs().shelter_timer_fish_cur;
  tap(button);
  // This is a reference to the live state, so the checks after the next game.run see that frame's
  // values through it.
  const GameState& g = gs();
  EXPECT_EQ(g.shelter_prestige_level, 1);
  EXPECT_EQ(g.shelter_cows, 1);
  EXPECT_EQ(g.shelter_ukko_level, 1);
  EXPECT_EQ(g.shelter_helper2_speed, 1);
  EXPECT_EQ(g.shelter_cow1_level, 1);
  EXPECT_EQ(g.milk, 0);
  EXPECT_EQ(g.shelter_ukko_level_cost, 0);
  EXPECT_EQ(g.bucketmax_ukko, 0);
  // The hire price stands at 800 in the same frame in which the level price above reads 0.
  EXPECT_EQ(g.shelter_helper3_cost, 800);
  EXPECT_EQ(count<bucket_ukko>(), 0);  // its load is never paid
  EXPECT_EQ(ctl().times_tapped, 0);
  EXPECT_EQ(ctl().sizet, 0);
  EXPECT_EQ(g.quickbuy, 1);
  EXPECT_EQ(g.shelter_fish_open, 1);
  EXPECT_EQ(g.shelter_timer_fish_cur, countdown);
  EXPECT_EQ(g.shelter_fish_upgrade_level, 1);
  EXPECT_EQ(g.fish_baits, 3);
  // In that frame the new level stands beside the old cap and factor, every price reads 0 and
  // no fill bar is drawn.
  EXPECT_TRUE(game.drew_text("PRESTIGE LVL 1, VAPOR X1, MAX LVL 30"));
  EXPECT_EQ(value_on(the<upgrade_drill_1>()), "0");
  EXPECT_FALSE(game.drew_sprite("HB_bosstimer"));

  game.run(1);
  // One prestige adds 10 to the cap of 30 and multiplies the factor of 1 by 1.4. These values come
  // from the update of the frame after the reset, which also fills the prices again.
  EXPECT_EQ(g.shelter_max_level, 40);
  EXPECT_EQ(g.shelter_prestige_production_bonus, 1.4);
  EXPECT_TRUE(game.drew_text("PRESTIGE LVL 1, VAPOR X1.4, MAX LVL 40"));
  // The pumps are back at level 1, below the new cap of 40, so the button now names the depth it
  // waits for.
  EXPECT_EQ(label_on(button), "PUMP AT");
  EXPECT_EQ(value_on(button), "80 FEET");
  EXPECT_EQ(value_on(the<upgrade_drill_1>()), "3.42k");
  EXPECT_TRUE(game.drew_sprite("HB_bosstimer"));
}

// A pump at the cap of 130 makes shelter_can_prestige 1, so it is the tenth level itself that
// refuses the tap. The second tap matters because it would confirm a prestige if the first had
// armed one without showing it.
TEST_F(ShelterTest, AtTheTenthPrestigeTheButtonReadsMaxAndTakesNoTap) {
  gs().shelter_prestige_level = 10;
  gs().shelter_cow4_level = 130;
  gs().shelter_cows = 4;
  open();
  game.run(1);
  EXPECT_EQ(gs().shelter_can_prestige, 1);
  tap(the<prestige>());
  EXPECT_EQ(ctl().prestige_possible, 0);
  EXPECT_EQ(label_on(the<prestige>()), "PRESTIGE");
  EXPECT_EQ(value_on(the<prestige>()), "MAX");
  tap(the<prestige>());
  EXPECT_EQ(gs().shelter_prestige_level, 10);
  EXPECT_TRUE(game.drew_text("NEXT PRESTIGE INCREASES MAX LVL BY 10"));
}

// The armed state belongs to the visit. If it lasted, the first tap after coming back would reset
// the factory without asking.
TEST_F(ShelterTest, AnArmedPrestigeIsForgottenWhenTheScreenIsLeft) {
  gs().shelter_cow2_level = 30;
  open();
  game.run(1);
  tap(the<prestige>());
  ASSERT_EQ(ctl().prestige_possible, 1);
  tap(the<shelter_button_back>());
  game.run(1);
  open();
  game.run(1);
  EXPECT_EQ(value_on(the<prestige>()), "FACTORY");
}

// The vapor is exactly the price of the step from pump 4 to pump 5, so a purchase must succeed
// when the price is just met. The slot token still reads LOCKED at pump 5.
TEST_F(ShelterTest, PumpFiveOpensTheBaitInTheFrameItIsBought) {
  gs().shelter_cow1_level = 4;
  gs().milk = factory::pump_price(4);
  open();
  game.run(1);
  EXPECT_EQ(line_on(the<buy_fish>()), "LOCKED");
  tap(the<upgrade_drill_1>());
  EXPECT_EQ(gs().shelter_fish_open, 1);
  EXPECT_EQ(line_on(the<buy_fish>()), "CLAIM");
  EXPECT_EQ(line_on(the<buy_token>()), "LOCKED");
  EXPECT_EQ(gs().bucketful_ukko, 0);
  tap(the<buy_fish>());
  EXPECT_EQ(gs().fish_baits, 1);
  // 57600 seconds are the 16 hours that the button counts down from the next frame on.
  EXPECT_EQ(gs().shelter_timer_fish_cur, 57600);
  game.run(1);
  EXPECT_EQ(line_on(the<buy_fish>()), "16:00:00");
  tap(the<buy_fish>());  // running: nothing
  EXPECT_EQ(gs().fish_baits, 1);
  EXPECT_EQ(gs().bucketful_ukko, 0);  // nor a pump stroke
}

// The shown time and the test for a claim use different values: 59.7 is shown as a full minute and
// 0.3 as 00:00:00, yet the claim compares the unrounded 0.3 with zero and refuses.
TEST_F(ShelterTest, CountdownsRoundToWholeSecondsAndAClaimWaitsForZero) {
  gs().shelter_cow3_level = 15;  // any pump opens all three
  gs().shelter_cows = 3;
  open();
  game.run(1);
  EXPECT_EQ(line_on(the<buy_pet>()), "CLAIM");
  gs().shelter_timer_pet_cur = 59.7;
  game.run(1);
  EXPECT_EQ(line_on(the<buy_pet>()), "00:01:00");
  gs().shelter_timer_pet_cur = 0.3;
  game.run(1);
  EXPECT_EQ(line_on(the<buy_pet>()), "00:00:00");
  tap(the<buy_pet>());
  EXPECT_EQ(gs().pet_vouchers, 0);
  // Time past zero is dropped: it gives no further units and doesn't shorten the next countdown,
  // which starts at the full 57600.
  gs().shelter_timer_pet_cur = -5000;  // long ready after time away: still one unit
  tap(the<buy_pet>());
  EXPECT_EQ(gs().pet_vouchers, 1);
  EXPECT_EQ(gs().shelter_timer_pet_cur, 57600);
}

// The upgrade takes the difference of the two full times off the running countdown: 57600 - 36000
// = 21600, and 30000 - 21600 = 8400. The texts follow one frame later.
TEST_F(ShelterTest, ATimerUpgradeLowersTheCountdownAndShowsItsLevelFromTheNextFrame) {
  gs().shelter_cow1_level = 20;
  gs().shelter_fish_open = 1;
  gs().shelter_timer_fish_cur = 30000;
  open();
  game.run(1);
  EXPECT_EQ(line_on(the<buy_fish_upgrade>()), "CLAIM");
  EXPECT_EQ(line_on(the<buy_token_upgrade>()), "LOCKED");  // 25 for the slot token
  tap(the<buy_fish_upgrade>());
  EXPECT_EQ(gs().shelter_fish_upgrade_level, 1);
  EXPECT_EQ(gs().shelter_timer_fish_cur, 8400);
  EXPECT_TRUE(game.drew_text("10h, REQUIRES"));  // the old level in the frame of the tap
  EXPECT_EQ(gs().bucketful_ukko, 0);
  game.run(1);
  EXPECT_TRUE(game.drew_text("8h, REQUIRES"));
  EXPECT_TRUE(game.drew_text("PUMP LVL 35"));
  EXPECT_EQ(line_on(the<buy_fish_upgrade>()), "LOCKED");
  EXPECT_EQ(gs().shelter_timer_fish_max, 36000);
}

// The first upgrade needs pump 20 and each further one 15 more, so the ninth needs 20 + 8 * 15 =
// 140 and the tenth 155. Ten taps are made to show that the last one changes nothing.
TEST_F(ShelterTest, NineUpgradesAtPump140AndTheLastLevelStaysLocked) {
  gs().shelter_cow1_level = 140;
  open();
  game.run(1);
  for (int i = 0; i < 10; ++i) tap(the<buy_fish_upgrade>());
  EXPECT_EQ(gs().shelter_fish_upgrade_level, 9);
  EXPECT_EQ(gs().shelter_timer_fish_max, 3600);
  EXPECT_TRUE(game.drew_text("1h, REQUIRES"));
  EXPECT_TRUE(game.drew_text("PUMP LVL 155"));
  EXPECT_EQ(line_on(the<buy_fish_upgrade>()), "LOCKED");
}

}  // namespace
}  // namespace fv::testing
