/*
 * Gives the four workers one shape, so that code can handle a row without knowing its field names.
 * A Worker holds pointers into the GameState it was made from: writing through them changes the
 * game, and they must not outlive it.
 */
#include "factory/workers.h"

#include "runtime/approx.h"

namespace fv::factory {

// The values follow the declaration order of Worker's members. A new member needs its place in all
// four lists, and two swapped pointers of one type would still compile.
Worker worker(GameState& g, int row) {
  switch (row) {
    // Helpers are numbered one below their row, but the cow fields match it: row 2 pairs helper1
    // with cow2.
    case 2:
      return {2, "MRS. ROBO", &g.shelter_helper1_level, &g.shelter_helper1_power,
              &g.shelter_helper1_speed, &g.shelter_cow2_level, &g.shelter_helper1_level_cost,
              &g.shelter_helper1_power_cost, &g.shelter_helper1_speed_cost,
              &g.shelter_cow2_upg_cost, &g.shelter_helper1_cost, &g.mpch1, &g.bucketful_h1,
              &g.bucketmax_h1, &g.milk_per_sec_h1, &g.draw_milk_per_sec_h1,
              &g.draw_shelter_helper1_level_cost, &g.draw_shelter_helper1_power_cost,
              &g.draw_shelter_helper1_speed_cost, &g.draw_shelter_cow2_upg_cost};
    case 3:
      return {3, "MRS. HANDY", &g.shelter_helper2_level, &g.shelter_helper2_power,
              &g.shelter_helper2_speed, &g.shelter_cow3_level, &g.shelter_helper2_level_cost,
              &g.shelter_helper2_power_cost, &g.shelter_helper2_speed_cost,
              &g.shelter_cow3_upg_cost, &g.shelter_helper2_cost, &g.mpch2, &g.bucketful_h2,
              &g.bucketmax_h2, &g.milk_per_sec_h2, &g.draw_milk_per_sec_h2,
              &g.draw_shelter_helper2_level_cost, &g.draw_shelter_helper2_power_cost,
              &g.draw_shelter_helper2_speed_cost, &g.draw_shelter_cow3_upg_cost};
    case 4:
      return {4, "MR. GREASE", &g.shelter_helper3_level, &g.shelter_helper3_power,
              &g.shelter_helper3_speed, &g.shelter_cow4_level, &g.shelter_helper3_level_cost,
              &g.shelter_helper3_power_cost, &g.shelter_helper3_speed_cost,
              &g.shelter_cow4_upg_cost, &g.shelter_helper3_cost, &g.mpch3, &g.bucketful_h3,
              &g.bucketmax_h3, &g.milk_per_sec_h3, &g.draw_milk_per_sec_h3,
              &g.draw_shelter_helper3_level_cost, &g.draw_shelter_helper3_power_cost,
              &g.draw_shelter_helper3_speed_cost, &g.draw_shelter_cow4_upg_cost};
    // Every other number yields the hero. His speed, speed_cost, hire_cost, rate and
    // draw_speed_cost are null, so check them before use.
    default:
      return {1, "MR. BOB", &g.shelter_ukko_level, &g.shelter_ukko_power, nullptr,
              &g.shelter_cow1_level, &g.shelter_ukko_level_cost, &g.shelter_ukko_power_cost,
              nullptr, &g.shelter_cow1_upg_cost, nullptr, &g.mpc, &g.bucketful_ukko,
              &g.bucketmax_ukko, nullptr, &g.draw_mpc, &g.draw_shelter_ukko_level_cost,
              &g.draw_shelter_ukko_power_cost, nullptr, &g.draw_shelter_cow1_upg_cost};
  }
}

// With shelter_cows at 3, rows 1 to 3 are on duty and row 4 is not.
bool on_duty(const GameState& g, int row) { return row == 1 || approx_ge(g.shelter_cows, row); }

// A null speed counts as met. With power and speed at 10 and a cap of 20, level 19 is open and
// level 20 is not.
bool level_up_open(const GameState& g, const Worker& w) {
  const bool strong = approx_eq(*w.power, 10) && (!w.speed || approx_eq(*w.speed, 10));
  return strong && approx_lt(*w.level, g.shelter_max_level);
}

}  // namespace fv::factory
