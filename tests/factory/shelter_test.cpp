// The factory screen's update: opening and leaving, which releases pump, hiring, buying on
// release and while held, the buckets and their payout, and the helpers' stroke clock.
#include <algorithm>
#include <functional>
#include <vector>

#include "art/art.h"
#include "factory/factory_model.h"
#include "factory/shelter_fixture.h"

namespace fv::testing {
namespace {

// Opening must end the battle's particle system and leaving must start one again. The price texts
// go back to "0", while the vapor text is formatted at once, so neither shows the stale "5k".
TEST_F(ShelterTest, OpeningStopsTheBattleEffectsResetsTheTextsAndExitReturnsToBattle) {
  rt().goto_screen("main");
  game.run(2);
  const int battle = static_cast<int>(gs().battle_particle_system);
  ASSERT_TRUE(rt().particles().system_exists(battle));
  gs().draw_milk = gs().draw_shelter_car_cost = "5k";
  gs().milk = 20;
  open();
  EXPECT_FALSE(rt().particles().system_exists(battle));
  EXPECT_EQ(gs().draw_shelter_car_cost, "0");
  EXPECT_EQ(gs().draw_milk, "20");  // formatted at once from the stored amount
  // Entry 1 is the 16 hours before any upgrade and entry 2 the 10 hours after the first, so the
  // index runs one ahead of the upgrade level.
  EXPECT_EQ(gs().fish_upgrade_timer_[1], 57600);
  EXPECT_EQ(gs().pet_upgrade_draw_timer_[2], "10h");
  EXPECT_EQ(ctl().baselevelcost, factory::kBaseLevelCost);

  // Leftover wave counters would let the battle go on with a half-finished wave; leaving the
  // factory sets them back to a wave of one with no kills.
  gs().enemies_spawned_per_wave = 4;
  gs().enemies_killed_per_wave = 3;
  tap(the<shelter_button_back>());
  EXPECT_EQ(gs().bucketful_ukko, 0);  // the tap on EXIT does not pump
  game.run(1);
  EXPECT_EQ(rt().screen(), "main");
  EXPECT_EQ(gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(gs().max_enemies_per_wave, 1);
  EXPECT_EQ(gs().enemies_killed_per_wave, 0);
  EXPECT_TRUE(rt().particles().system_exists(static_cast<int>(gs().battle_particle_system)));
}

// Every control, in the order the screen places them.
std::vector<Entity*> controls(Runtime& rt) {
  // The pointers belong to the runtime, so the list is to be used while these entities exist and
  // fetched anew after a change of screen.
  std::vector<Entity*> out;
  for (ShelterControl* c : rt.all<ShelterControl>()) out.push_back(c);
  return out;
}

// Every pair of areas must be apart on at least one axis, with shared edges allowed. This matters
// because a release is judged by its position: where two areas overlapped, one tap could act
// twice, or pump as well as buy.
TEST_F(ShelterTest, NoControlOverlapsAnotherOrThePumpsAndNoReleaseOnOnePumps) {
  open();
  game.run(1);
  std::vector<Entity*> areas = controls(rt());
  ASSERT_EQ(areas.size(), 24u);
  areas.push_back(&the<pora_1>());
  for (size_t i = 0; i < areas.size(); ++i)
    for (size_t j = i + 1; j < areas.size(); ++j) {
      const Box a = *areas[i]->box(), b = *areas[j]->box();
      EXPECT_TRUE(a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1)
          << areas[i]->kind() << " overlaps " << areas[j]->kind();
    }

  // Hidden buttons of the helpers not hired take their releases too: nothing is bought.
  ASSERT_FALSE(the<upgrade_power_2>().visible);
  // The exit button is left out because its tap would leave the screen and end the loop's
  // entities. For the others, both the fill and the stroke text are checked, so a stroke can't
  // pass unnoticed.
  for (Entity* c : controls(rt())) {
    if (std::string(c->kind()) == "shelter_button_back") continue;
    tap(*c);
    EXPECT_EQ(gs().bucketful_ukko, 0) << c->kind();
    EXPECT_EQ(count<water_text_1>(), 0) << c->kind();
  }
  EXPECT_EQ(gs().shelter_cows, 1);
  EXPECT_EQ(gs().shelter_helper1_power, 1);

  tap(the<pora_1>());  // the pump itself is floor
  EXPECT_EQ(gs().bucketful_ukko, 1);
  EXPECT_EQ(count<water_text_1>(), 1);
  EXPECT_EQ(count<water_drip>(), 1);
  EXPECT_EQ(ctl().times_tapped, 1);
}

// The press lands on the power button and the release on the pump's. With 10000 vapor both are
// affordable, so the pump's new level and the unchanged power show that the release decides.
TEST_F(ShelterTest, APurchaseIsMadeWhereTheReleaseIs) {
  gs().milk = 10000;
  open();
  game.run(1);
  press(the<upgrade_power_1>());
  game.run(1);
  release(the<upgrade_drill_1>());
  game.run(1);
  EXPECT_EQ(gs().shelter_cow1_level, 2);
  EXPECT_EQ(gs().shelter_ukko_power, 1);
  EXPECT_EQ(gs().milk, 10000 - 3423);
  EXPECT_EQ(gs().bucketful_ukko, 0);
}

TEST_F(ShelterTest, QuickBuyActsEveryFrameWhileHeldButHiresOnRelease) {
  gs().quickbuy = 1;
  // The vapor covers three pump steps and leaves 100. Held for six frames, the button buys in the
  // first three and is refused in the rest, ending at level 4; the release then must not buy a
  // further one.
  gs().milk = factory::pump_price(1) + factory::pump_price(2) + factory::pump_price(3) + 100;
  open();
  game.run(1);
  press(the<upgrade_drill_1>());
  game.run(6);
  EXPECT_EQ(gs().shelter_cow1_level, 4);  // one a frame until the vapor was short
  EXPECT_EQ(gs().milk, 100);
  release(the<upgrade_drill_1>());
  game.run(1);
  EXPECT_EQ(gs().shelter_cow1_level, 4);

  // A level-up needs power 10 and puts power back to 1. That stops the held button after one
  // level, although 1e12 vapor would pay for more.
  gs().milk = 1e12;
  gs().shelter_ukko_power = 10;
  press(the<upgrade_level_1>());
  game.run(5);
  release(the<upgrade_level_1>());
  game.run(1);
  EXPECT_EQ(gs().shelter_ukko_level, 2);  // exactly one level; power is back at 1
  EXPECT_EQ(gs().shelter_ukko_power, 1);

  // While a helper is not hired, its level button hires. That waits for the release even with
  // quick buy on, so holding the button can't hire and then go straight on to buying levels.
  press(the<upgrade_level_2>());
  game.run(4);
  EXPECT_EQ(gs().shelter_cows, 1);
  release(the<upgrade_level_2>());
  game.run(1);
  EXPECT_EQ(gs().shelter_cows, 2);
  EXPECT_EQ(gs().quickbuy, 1);

  tap(the<quick_buy_shelter>());
  EXPECT_EQ(gs().quickbuy, 0);
}

// The colour tells about the price alone, not the order: with 400 vapor helper 2's button is
// yellow, yet its tap is refused until helper 1 is hired.
TEST_F(ShelterTest, HelpersAreHiredInOrderAndBuyIsYellowWheneverItsPriceIsCovered) {
  gs().milk = 400;
  open();
  game.run(1);
  EXPECT_EQ(the<upgrade_level_2>().sprite, "button_yellow");
  EXPECT_EQ(the<upgrade_level_3>().sprite, "button_yellow");
  EXPECT_EQ(the<upgrade_level_4>().sprite, "button_gray");
  tap(the<upgrade_level_3>());
  EXPECT_EQ(gs().shelter_cows, 1);
  EXPECT_EQ(gs().milk, 400);
  gs().milk = 800;
  game.run(1);
  EXPECT_EQ(the<upgrade_level_4>().sprite, "button_yellow");

  // Exactly the price is enough, and it leaves 0.
  gs().milk = 100;
  tap(the<upgrade_level_2>());
  EXPECT_EQ(gs().shelter_cows, 2);
  EXPECT_EQ(gs().milk, 0);
  // Shown from the next update on; helper 1's clock counts from the frame of its hire, so its
  // first stroke is 60 frames on.
  game.run(1);
  EXPECT_TRUE(the<pora_2>().visible);
  EXPECT_TRUE(the<upgrade_drill_2>().visible);
  EXPECT_FALSE(the<upgrade_drill_3>().visible);
  // Counting the frame of the hire as the first, the frame run above is the second and these 57
  // reach the 59th. The stroke falls in the 60th.
  game.run(57);
  EXPECT_EQ(gs().bucketful_h1, 0);
  game.run(1);
  EXPECT_EQ(gs().bucketful_h1, 1);
  EXPECT_EQ(count<water_text_2>(), 1);
  EXPECT_EQ(the<pora_2>().image_index, 1);
}

// The clock starts again from 0 at each stroke, so each takes 9 whole frames. Carrying the rest of
// 60 / 7 = 8.57 over would give 9, 18, 26, 35. The rate is worked out from the exact interval all
// the same: 30 / 8.57 = 3.5.
TEST_F(ShelterTest, AHelperAtSpeedSevenStrokesEveryNineFramesAndIsRatedAtThreeAndAHalf) {
  gs().shelter_cows = 2;
  gs().shelter_helper1_speed = 7;
  open();
  std::vector<int> strokes;
  double last = gs().bucketful_h1;
  for (int f = 1; f <= 40; ++f) {
    game.run(1);
    // A stroke shows as a change of the fill. Four strokes of 1 stay below the capacity of 10, so
    // no bucket leaves and resets the fill in between.
    if (gs().bucketful_h1 != last) strokes.push_back(f);
    last = gs().bucketful_h1;
  }
  EXPECT_EQ(strokes, (std::vector<int>{9, 18, 27, 36}));
  EXPECT_DOUBLE_EQ(gs().milk_per_sec_h1, 3.5);
  EXPECT_DOUBLE_EQ(gs().milk_per_sec_total, 3.5);
}

TEST_F(ShelterTest, TheTenthTapSendsABucketThatPaysOnceAtTheConveyorsEnd) {
  open();
  game.run(1);
  for (int i = 0; i < 9; ++i) tap_floor();
  EXPECT_EQ(count<bucket_ukko>(), 0);
  tap_floor();
  ASSERT_EQ(count<bucket_ukko>(), 1);  // in the frame of the tenth tap
  EXPECT_EQ(gs().bucketful_ukko, 0);
  EXPECT_EQ(the<bucket_ukko>().milk, 10);
  EXPECT_LT(the<bucket_ukko>().depth, the<miner_1>().depth);
  game.run(1);
  EXPECT_TRUE(art::unpainted(rt()).empty());  // the bucket, a drip and a stroke amount in view
  int frames = 0;
  // The vapor must stay 0 in every frame the bucket is still there, and the payment must come in
  // the frame it goes. The limit of 1000 keeps a bucket that never arrives from hanging the test.
  while (count<bucket_ukko>() > 0 && frames < 1000) {
    EXPECT_EQ(gs().milk, 0);
    game.run(1);
    ++frames;
  }
  EXPECT_EQ(gs().milk, 10);
  ASSERT_EQ(count<bucket_text_1>(), 1);
  EXPECT_EQ(the<bucket_text_1>().vapor, 10);
  // Another 60 frames show that nothing pays the same load a second time.
  game.run(60);
  EXPECT_EQ(gs().milk, 10);
}

// The bucket takes its capacity of 10, and the other 15 are lost instead of starting the next
// fill.
TEST_F(ShelterTest, AFillAboveASmallerCapacityLeavesAtOnceAndTheRestIsDropped) {
  gs().bucketful_ukko = 25;  // kept from a visit with a larger bonus
  open();
  game.run(1);
  ASSERT_EQ(count<bucket_ukko>(), 1);
  EXPECT_EQ(the<bucket_ukko>().milk, 10);
  EXPECT_EQ(gs().bucketful_ukko, 0);
}

// The bucket climbs 2 pixels a frame from 47 and its lane is at 40, so it passes from 41 to 39
// without ever standing on 40. The lane test must therefore accept being past it, and the ride
// starts in that same frame.
TEST_F(ShelterTest, BucketsRiseToTheirLaneThenRideAndPayAtX330) {
  open();
  game.run(1);
  const double belt = the<conveyor>().y;
  bucket_h1& b = rt().create<bucket_h1>(320, belt + 47);
  b.yy = 40;
  b.milk = 7;
  game.run(3);  // 47 -> 45 -> 43 -> 41: still below its lane
  EXPECT_EQ(b.y, belt + 41);
  EXPECT_EQ(b.x, 320);
  game.run(1);  // reaches 39, one above the lane, and already moves on
  EXPECT_EQ(b.y, belt + 39);
  EXPECT_EQ(b.x, 321);
  // Copied now because the bucket is removed when it pays, after which b no longer refers to a
  // living entity.
  const double depth = b.depth;
  game.run(9);
  EXPECT_EQ(gs().milk, 7);
  EXPECT_EQ(count<bucket_h1>(), 0);
  ASSERT_EQ(count<bucket_text_2>(), 1);
  EXPECT_EQ(the<bucket_text_2>().depth, depth - 3);
}

// The size grows by 0.2 a frame to 1.3, peaks at 1.4, settles back to 1, holds there for eleven
// frames and then shrinks by 0.1 a frame. The 29 values are one per frame of its life.
TEST_F(ShelterTest, APayoutAmountPopsFor29FramesAndDriftsUpAndLeft) {
  open();
  game.run(1);
  bucket_text_1& t = rt().create<bucket_text_1>(200, 300);
  t.vapor = 1000;
  t.dist = 60;
  t.angle = 4;
  t.spd = 6;
  t.targety = 240;
  t.targetx = 185;
  const std::vector<double> want = {0.5, 0.7, 0.9, 1.1, 1.3, 1.4, 1.3, 1.2, 1.1, 1,   1,
                                    1,   1,   1,   1,   1,   1,   1,   1,   1,   0.9, 0.8,
                                    0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
  bool first = true;
  std::vector<double> got;
  // The loop asks for the entity by id before touching t, since t is gone once the text ends. x
  // and y are copied before each frame, so they keep the last position it had while alive.
  const int id = t.id();
  double x = 0, y = 0;
  while (rt().find(id) && got.size() < 40) {
    got.push_back(t.size);
    x = t.x, y = t.y;
    game.run(1);
    if (first) {
      EXPECT_TRUE(game.drew_text("1k ")) << "the first frame shows the amount";
      first = false;
    }
  }
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "frame " << i + 1;
  EXPECT_EQ(y, 240);  // 60 up
  EXPECT_EQ(x, 188);  // 12 left, then within 4 px of its target
}

// The pump bought between the two taps raises a stroke from 1 to 2. The older text must go on
// showing 1, so each text needs its own copy of the amount instead of reading the current one.
TEST_F(ShelterTest, EachStrokeAmountKeepsTheAmountOfItsOwnStroke) {
  gs().milk = 1e6;
  open();
  game.run(1);
  tap_floor();
  water_text_1& first = the<water_text_1>();
  EXPECT_EQ(first.water, 1);
  EXPECT_EQ(first.depth, the<pora_1>().depth - 3);
  // The place is checked as a range around the pump, 30 pixels each way, and not as an exact spot.
  EXPECT_LE(std::abs(first.x - the<pora_1>().x), 30);
  EXPECT_LE(std::abs(first.y - the<pora_1>().y), 30);
  tap(the<upgrade_drill_1>());
  tap_floor();
  const auto texts = rt().all<water_text_1>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->water, 1);
  EXPECT_EQ(texts[1]->water, 2);
  EXPECT_EQ(texts[0]->draw_water, "1");
}

}  // namespace
}  // namespace fv::testing
