// The factory's economy as numbers: prices, vapor per stroke, capacities, the cap and factor of
// the factory's prestige, the stroke clock and the rates.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "factory/factory_model.h"

namespace fv::factory {
namespace {

// Prices grow 11.3-fold a level and lose their fraction: the hero's fifth is 1200 * 11.3^4 =
// 19565683.32, expected as 19565683. Pump 2 costs 38690 and not 11.3 * 3423 = 38679.9, so a pump's
// price can't be worked out from the whole-number price before it.
TEST(FactoryPrices, OneTableOfEveryKind) {
  struct Case {
    const char* what;
    double got, want;
  };
  const Case cases[] = {
      {"hero level 1", hero_level_price(1), 1200},
      {"hero level 2", hero_level_price(2), 13560},
      {"hero level 5", hero_level_price(5), 19565683},
      {"helper level 1", helper_level_price(1), 3000},
      {"helper level 2", helper_level_price(2), 33900},
      {"hero power at level 1", hero_power_price(1, 7), 16 * 7},
      {"hero power at level 2", hero_power_price(2, 3), 1200 * 3},
      {"helper power at level 1", helper_step_price(1, 9), 130 * 9},
      {"pump 1", pump_price(1), 3423},
      {"pump 2", pump_price(2), 38690},
      {"pump 5", pump_price(5), 55825785},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
  // From level 3 on a power step is the level price / 11.3 per point, not a whole number.
  EXPECT_NEAR(hero_power_price(4, 1), 153227.96460176991, 1e-6);
  // The divided amount is the level 4 price after its fraction is gone: 1200 * 11.3^3 = 1731476.4
  // becomes 1731476, and 1731476 / 11.3 = 153227.9646. Dividing the unrounded price would give
  // 153228 and fail here.
  EXPECT_NEAR(hero_power_price(4, 2), 2 * 153227.96460176991, 1e-6);
  EXPECT_NE(hero_power_price(4, 1), std::floor(hero_power_price(4, 1)));
}

// 11.3^399 is about 10^420, far beyond the 1.8 * 10^308 a double holds. The result must be
// DBL_MAX, because an infinity would turn later subtractions and ratios into values that are not
// numbers.
TEST(FactoryPrices, OverflowIsHeldAtTheLargestFiniteAmount) {
  EXPECT_EQ(pump_price(400), DBL_MAX);
  EXPECT_EQ(hero_level_price(400), DBL_MAX);
  GameState g;
  g.shelter_prestige_production_bonus = 1;
  EXPECT_EQ(per_stroke(10, 400, 5, g), DBL_MAX);
}

// With every level and power at 1 a stroke makes 1 and a capacity is ten strokes. The later steps
// change one input at a time and call update_production again, since the amounts are stored
// results that don't follow their inputs by themselves.
TEST(FactoryProduction, AmountsCapacitiesCapAndFactor) {
  GameState g;
  g.shelter_ukko_level = g.shelter_ukko_power = g.shelter_cow1_level = 1;
  g.shelter_helper1_level = g.shelter_helper1_power = g.shelter_cow2_level = 1;
  g.shelter_helper2_level = g.shelter_helper2_power = g.shelter_cow3_level = 1;
  g.shelter_helper3_level = g.shelter_helper3_power = g.shelter_cow4_level = 1;
  g.shelter_prestige_production_bonus = 1;
  update_production(g);
  EXPECT_EQ(g.mpc, 1);
  EXPECT_EQ(g.bucketmax_ukko, 10);
  EXPECT_EQ(g.mpch3, 1);  // hired or not

  // The bonus is a percentage on both the stroke and the capacity: 1 * 1.2 = 1.2 and 10 * 1.2 =
  // 12, so the bucket still takes ten strokes.
  g.event_bonus_factory_production = 20;  // a Monday
  update_production(g);
  EXPECT_DOUBLE_EQ(g.mpc, 1.2);
  EXPECT_DOUBLE_EQ(g.bucketmax_ukko, 12);
  // 1.2 has no exact binary form, so ten additions need not give exactly 12. The fill is summed
  // stroke by stroke, as in play, to show that bucket_full allows for that rounding.
  double fill = 0;
  for (int i = 0; i < 9; ++i) fill += g.mpc;
  EXPECT_FALSE(bucket_full(fill, g.bucketmax_ukko));
  fill += g.mpc;
  EXPECT_TRUE(bucket_full(fill, g.bucketmax_ukko));  // ten strokes, no eleventh
  EXPECT_FALSE(bucket_full(0, 0));                   // nothing fills an empty capacity

  // A level-up trades power 10 for power 1 at ten times the level factor.
  g.event_bonus_factory_production = 0;
  g.shelter_ukko_power = 10;
  update_production(g);
  const double before = g.mpc;
  g.shelter_ukko_power = 1;
  g.shelter_ukko_level = 2;
  update_production(g);
  EXPECT_EQ(g.mpc, before);
  EXPECT_EQ(g.baseclickpower, 10);

  // The cap is 30 + 10 * 10 = 130 and the factor 1.4^10. The factor is compared without tolerance,
  // so another way of multiplying that rounds the last digits differently fails here.
  g.shelter_prestige_level = 10;
  update_cap_and_factor(g);
  EXPECT_EQ(g.shelter_max_level, 130);
  EXPECT_EQ(g.shelter_prestige_production_bonus, 28.925465497599983);
  // One pump at the cap is enough; the other three still stand at level 1.
  g.shelter_cow4_level = 130;
  EXPECT_EQ(can_prestige(g), 1);
  g.shelter_cow4_level = 129;
  EXPECT_EQ(can_prestige(g), 0);
}

// The rates assume 30 frames a second: 1 a stroke every 60 frames is 0.5 a second. At speed 7 the
// exact interval gives 30 / (60 / 7) = 3.5 strokes a second, where the 9 frames in play would give
// 3.33. An interval of 0 rates as 0 instead of dividing by it.
TEST(FactoryProduction, StrokeIntervalsAndRatesUseTheUnroundedInterval) {
  EXPECT_EQ(stroke_interval(60, 1), 60);
  EXPECT_DOUBLE_EQ(stroke_interval(60, 7), 60.0 / 7);  // 9 frames in play
  EXPECT_DOUBLE_EQ(per_second(1, 60), 0.5);
  EXPECT_DOUBLE_EQ(per_second(2, stroke_interval(60, 7)), 2 * 3.5);
  EXPECT_DOUBLE_EQ(per_second(10, stroke_interval(60, 9)), 45);
  EXPECT_EQ(per_second(5, 0), 0);
}

// With every level, power and speed at 1 the stored prices equal the first steps of the price
// functions: 3423 is pump_price(1), 130 is helper_step_price(1, 1) and 16 is hero_power_price(1,
// 1).
TEST(FactoryPrices, TheSpareSavedPricesAfterAVisit) {
  GameState g;
  for (double* f : {&g.shelter_ukko_level, &g.shelter_ukko_power, &g.shelter_cow1_level,
                    &g.shelter_helper1_level, &g.shelter_helper1_power, &g.shelter_helper1_speed,
                    &g.shelter_helper2_level, &g.shelter_helper2_power, &g.shelter_helper2_speed,
                    &g.shelter_helper3_level, &g.shelter_helper3_power, &g.shelter_helper3_speed,
                    &g.shelter_cow2_level, &g.shelter_cow3_level, &g.shelter_cow4_level,
                    &g.shelter_helper4_level, &g.shelter_helper4_power, &g.shelter_helper4_speed,
                    &g.shelter_salesman_level, &g.shelter_train_power, &g.shelter_train_speed,
                    &g.shelter_car_level})
    *f = 1;
  update_prices(g);
  EXPECT_EQ(g.shelter_milk_sell, 4);
  EXPECT_EQ(g.shelter_car_cost, 3423);
  EXPECT_EQ(g.shelter_helper4_power_cost, 130);
  EXPECT_EQ(g.shelter_helper4_speed_cost, 130);
  EXPECT_EQ(g.shelter_helper1_speed_cost, 130);
  EXPECT_EQ(g.shelter_ukko_power_cost, 16);
  EXPECT_EQ(g.shelter_cow4_upg_cost, 3423);
}

}  // namespace
}  // namespace fv::factory
