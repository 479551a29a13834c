/*
 * Turns worker levels, powers, speeds and pump levels into prices, vapor per stroke, bucket
 * capacities and the prestige limits. The small functions compute from their arguments alone,
 * while the three update functions read GameState and write their results back into it for the
 * screen to use. Production reads the prestige factor that update_cap_and_factor stores, so
 * running production first uses the factor of the previous pass.
 */
#include "factory/factory_model.h"

#include <cmath>

#include "battle/stat_model.h"
#include "runtime/approx.h"

namespace fv::factory {

namespace {

// Dividing by the growth once lets the level itself be the exponent: level 1 costs about 1200,
// level 2 about 13560.
constexpr double kHeroLevelBase = 106.19469026548671;  // 1200 / 11.3
constexpr double kLevelGrowth = 11.3;

// The power and speed prices are flat below level 2 and follow the level price from there on.
bool first_level(double level) { return level < 2; }

}  // namespace

double hero_level_price(double level) {
  return finite_cap(std::floor(kHeroLevelBase * std::pow(kLevelGrowth, level)));
}

// A tenth of the base times the growth gives about 3000 at level 1 and 33900 at level 2.
double helper_level_price(double level) {
  return finite_cap(std::floor(kBaseLevelCost / 10 * std::pow(kLevelGrowth, level)));
}

// Dividing by the growth charges the previous level's price for each point of power. At level 2
// and power 3 that is about 1200 * 3 = 3600; at level 1 the flat rate gives 16 * 3 = 48.
double hero_power_price(double level, double power) {
  if (first_level(level)) return finite_cap(std::floor(16 * power));
  return finite_cap(hero_level_price(level) / kLevelGrowth * power);
}

// Same scheme as the hero's power with a flat rate of 130: step 4 costs 520 at level 1 and about
// 12000 at level 2.
double helper_step_price(double level, double step) {
  if (first_level(level)) return finite_cap(std::floor(130 * step));
  return finite_cap(helper_level_price(level) / kLevelGrowth * step);
}

// Each pump level multiplies the price by 10 * 1.13 = 11.3. Level 1 gives 3423.9, floored to 3423;
// level 2 gives 38690.
double pump_price(double pump_level) {
  return finite_cap(std::floor(3030 * std::pow(10, pump_level - 1) * std::pow(1.13, pump_level)));
}

double level_factor(double level) { return finite_cap(std::pow(10, level - 1)); }

// The bonuses are percentages and compound: two of 50 give 1.5 * 1.5 = 2.25, not 2. The prestige
// factor is already a multiplier, so a stored 0 would stop all production.
double production_multiplier(const GameState& g) {
  return g.shelter_prestige_production_bonus * (1 + g.pet_bonus_factory / 100) *
         (1 + g.event_bonus_factory_production / 100) * (1 + g.merchant_bonus_factory / 100) *
         (1 + g.skill_bonus_factory / 100);
}

// Power 3 at level 2 with pump level 4 and no bonuses gives 3 * 10 * 4 = 120.
double per_stroke(double power, double level, double pump_level, const GameState& g) {
  return finite_cap(power * level_factor(level) * pump_level * production_multiplier(g));
}

double level_cap(double prestige_level) { return 30 + 10 * prestige_level; }

double prestige_factor(double prestige_level) { return std::pow(1.4, prestige_level); }

double stroke_interval(double base, double speed) { return base / speed; }

// The negated test also turns a NaN interval into 0. An amount of 120 every 60 frames gives 60 per
// second.
double per_second(double per_stroke, double interval) {
  if (!(interval > 0)) return 0;
  return finite_cap(per_stroke / interval * 30);
}

// Prices follow the levels held at the time of the call, so a purchase shows in them only after
// the next call.
void update_prices(GameState& g) {
  g.shelter_ukko_level_cost = hero_level_price(g.shelter_ukko_level);
  g.shelter_ukko_power_cost = hero_power_price(g.shelter_ukko_level, g.shelter_ukko_power);
  g.shelter_cow1_upg_cost = pump_price(g.shelter_cow1_level);

  g.shelter_helper1_level_cost = helper_level_price(g.shelter_helper1_level);
  g.shelter_helper2_level_cost = helper_level_price(g.shelter_helper2_level);
  g.shelter_helper3_level_cost = helper_level_price(g.shelter_helper3_level);
  g.shelter_helper1_power_cost = helper_step_price(g.shelter_helper1_level, g.shelter_helper1_power);
  g.shelter_helper2_power_cost = helper_step_price(g.shelter_helper2_level, g.shelter_helper2_power);
  g.shelter_helper3_power_cost = helper_step_price(g.shelter_helper3_level, g.shelter_helper3_power);
  g.shelter_helper1_speed_cost = helper_step_price(g.shelter_helper1_level, g.shelter_helper1_speed);
  g.shelter_helper2_speed_cost = helper_step_price(g.shelter_helper2_level, g.shelter_helper2_speed);
  g.shelter_helper3_speed_cost = helper_step_price(g.shelter_helper3_level, g.shelter_helper3_speed);
  // Pumps 2 to 4 belong to helpers 1 to 3, so pump and helper numbers differ by one here and in
  // update_production.
  g.shelter_cow2_upg_cost = pump_price(g.shelter_cow2_level);
  g.shelter_cow3_upg_cost = pump_price(g.shelter_cow3_level);
  g.shelter_cow4_upg_cost = pump_price(g.shelter_cow4_level);

  // The spare saved prices: a fourth helper, the car and the salesman's sale price.
  g.shelter_helper4_power_cost = helper_step_price(g.shelter_helper4_level, g.shelter_helper4_power);
  g.shelter_helper4_speed_cost = helper_step_price(g.shelter_helper4_level, g.shelter_helper4_speed);
  g.shelter_car_cost = pump_price(g.shelter_car_level);
  // Salesman level 2, train power 3 and car level 4 give 10 * 3 * 4 * 4 = 480.
  g.shelter_milk_sell = finite_cap(std::pow(10, g.shelter_salesman_level - 1) * g.shelter_train_power *
                             g.shelter_car_level * 4);
}

void update_production(GameState& g) {
  // These stored factors are not inputs to the strokes below; per_stroke works out the level
  // factor again for itself.
  g.baseclickpower = level_factor(g.shelter_ukko_level);
  g.baseclickpowerh1 = level_factor(g.shelter_helper1_level);
  g.baseclickpowerh2 = level_factor(g.shelter_helper2_level);
  g.baseclickpowerh3 = level_factor(g.shelter_helper3_level);
  g.mpc = per_stroke(g.shelter_ukko_power, g.shelter_ukko_level, g.shelter_cow1_level, g);
  g.mpch1 = per_stroke(g.shelter_helper1_power, g.shelter_helper1_level, g.shelter_cow2_level, g);
  g.mpch2 = per_stroke(g.shelter_helper2_power, g.shelter_helper2_level, g.shelter_cow3_level, g);
  g.mpch3 = per_stroke(g.shelter_helper3_power, g.shelter_helper3_level, g.shelter_cow4_level, g);
  // A bucket holds ten strokes at the current amount, so this must follow the stroke amounts. An
  // upgrade raises the capacity but leaves the fill as it was.
  g.bucketmax_ukko = finite_cap(10 * g.mpc);
  g.bucketmax_h1 = finite_cap(10 * g.mpch1);
  g.bucketmax_h2 = finite_cap(10 * g.mpch2);
  g.bucketmax_h3 = finite_cap(10 * g.mpch3);
}

void update_cap_and_factor(GameState& g) {
  g.shelter_max_level = level_cap(g.shelter_prestige_level);
  g.shelter_prestige_production_bonus = prestige_factor(g.shelter_prestige_level);
}

// One pump at the cap is enough, whichever worker it belongs to. At prestige level 0 the cap is
// 30.
double can_prestige(const GameState& g) {
  for (double pump : {g.shelter_cow1_level, g.shelter_cow2_level, g.shelter_cow3_level,
                      g.shelter_cow4_level})
    if (approx_ge(pump, g.shelter_max_level)) return 1;
  return 0;
}

bool bucket_full(double fill, double capacity) {
  if (!(capacity > 0)) return false;
  // Repeated additions can end just short of the capacity, so the last test allows a slack that
  // grows with it: 1000 at a capacity of 1e15.
  return fill >= capacity || approx_eq(fill, capacity) ||
         fill >= capacity - std::fabs(capacity) * 1e-12;
}

}  // namespace fv::factory
