/*
 * Resets the factory to its opening state in exchange for one prestige level, and draws the button
 * and lines that go with it. prestige_step needs two taps: the first sets prestige_possible, the
 * second runs prestige_factory and then raises the level. The caption tests the same level limit
 * and shelter_can_prestige flag as the step, so its words match what a tap will do.
 */
#include "state/milk_screen.h"
#include "display/plain_text.h"
#include "display/text.h"
#include "factory/shelter_parts.h"
#include "runtime/approx.h"

namespace fv {

namespace {

// Level 9 still allows a prestige, and at 10 the guard in prestige_step refuses.
constexpr double kLastPrestige = 10;

// Takes the fields by reference and assigns v to each through a comma fold, so one call can reset
// a whole group.
template <class... F>
void set_all(double v, F&... fields) {
  ((fields = v), ...);
}

}  // namespace

// Only the fields named here restart. shelter_prestige_level, shelter_max_level and
// shelter_prestige_production_bonus are left alone, so a new field that must restart has to be
// added to a list below.
void prestige_factory(GameState& g, shelter_controller& c) {
  // on_duty compares this count with the row number, so 1 leaves just the hero at work.
  g.shelter_cows = 1;
  g.shelter_helper1_cost = 100;
  g.shelter_helper2_cost = 400;
  g.shelter_helper3_cost = 800;
  set_all(1, g.shelter_ukko_level, g.shelter_helper1_level, g.shelter_helper2_level,
          g.shelter_helper3_level, g.shelter_ukko_power, g.shelter_helper1_power,
          g.shelter_helper2_power, g.shelter_helper3_power, g.shelter_helper1_speed,
          g.shelter_helper2_speed, g.shelter_helper3_speed, g.shelter_cow1_level,
          g.shelter_cow2_level, g.shelter_cow3_level, g.shelter_cow4_level);
  set_all(0, g.shelter_ukko_level_cost, g.shelter_helper1_level_cost, g.shelter_helper2_level_cost,
          g.shelter_helper3_level_cost, g.shelter_ukko_power_cost, g.shelter_helper1_power_cost,
          g.shelter_helper2_power_cost, g.shelter_helper3_power_cost, g.shelter_helper1_speed_cost,
          g.shelter_helper2_speed_cost, g.shelter_helper3_speed_cost, g.shelter_cow1_upg_cost,
          g.shelter_cow2_upg_cost, g.shelter_cow3_upg_cost, g.shelter_cow4_upg_cost);
  set_all(0, g.milk, g.mpc, g.mpch1, g.mpch2, g.mpch3, g.baseclickpower, g.baseclickpowerh1,
          g.baseclickpowerh2, g.baseclickpowerh3, g.milk_per_sec_h1, g.milk_per_sec_h2,
          g.milk_per_sec_h3, g.milk_per_sec_total);
  set_all(0, g.bucketful_ukko, g.bucketful_h1, g.bucketful_h2, g.bucketful_h3, g.bucketmax_ukko,
          g.bucketmax_h1, g.bucketmax_h2, g.bucketmax_h3);
  // Closes the guard in prestige_step until the flag is set to 1 again.
  g.shelter_can_prestige = 0;
  // The spare saved values.
  set_all(1, g.shelter_helper4_level, g.shelter_helper4_power, g.shelter_helper4_speed,
          g.shelter_salesman_level, g.shelter_train_power, g.shelter_train_speed,
          g.shelter_car_level, g.shelter_cow5_level);
  set_all(0, g.shelter_milk_sell, g.shelter_helper4_power_cost, g.shelter_helper4_speed_cost,
          g.shelter_car_cost);
  clear_milk_texts(g);

  c.reset_clocks();
  c.times_tapped = 0;  // the tap hint shows again, growing in anew
  c.sizet = 0;
  c.sizecounter = 0;
}

void shelter_controller::prestige_step() {
  GameState& g = gs();
  const Input& in = rt().input();
  const prestige* button = rt().first<prestige>();
  const bool on_button = button && button->released_over();
  // A release anywhere but on the button withdraws the pending confirmation.
  if (in.released() && !on_button && prestige_possible == 1) prestige_possible = 0;
  if (!on_button || g.shelter_can_prestige != 1 || !approx_lt(g.shelter_prestige_level, kLastPrestige))
    return;
  if (prestige_possible == 1) {
    // Withdrawn before the reset, so the next prestige needs two taps again.
    prestige_possible = 0;
    prestige_factory(g, *this);
    g.shelter_prestige_level += 1;
    // Buckets under way are lost with the rest of the vapor.
    for (Bucket* b : rt().all<Bucket>()) b->destroy();
  } else {
    prestige_possible = 1;
  }
}

void shelter_controller::draw_prestige_lines() {
  const GameState& g = gs();
  Draw& d = rt().draw();
  const prestige* button = rt().first<prestige>();
  if (!button) return;
  const double x = button->x, y = button->y - 28;
  shelter::text(d, x, y - 24,
                "PRESTIGE LVL " + plain_text(g.shelter_prestige_level) + ", VAPOR X" +
                    plain_text(g.shelter_prestige_production_bonus) + ", MAX LVL " +
                    plain_text(g.shelter_max_level),
                c_white, "small_font", HAlign::center);
  shelter::text(d, x, y - 12, "NEXT PRESTIGE INCREASES MAX LVL BY 10", light_orange, "small_font",
                HAlign::center);
  shelter::text(d, x, y, "AND VAPOR BONUS BY 40%", light_orange, "small_font", HAlign::center);
}

void shelter_controller::draw_prestige_caption() {
  const GameState& g = gs();
  prestige* button = rt().first<prestige>();
  if (!button) return;
  std::string label, value;
  // At the last level no state invites a prestige the guard refuses.
  const bool last = !approx_lt(g.shelter_prestige_level, kLastPrestige);
  // Tested first, so MAX shows even when shelter_can_prestige is 1.
  if (last) {
    label = "PRESTIGE", value = "MAX";
  } else if (g.shelter_can_prestige != 1) {
    // With a shelter_max_level of 10 this asks for 20 feet.
    label = "PUMP AT", value = plain_text(2 * g.shelter_max_level) + " FEET";
  } else if (prestige_possible != 1) {
    label = "PRESTIGE", value = "FACTORY";
  } else {
    label = "CONFIRM", value = "PRESTIGE";
  }
  // Purple under the same two conditions that let prestige_step act on a tap.
  button->sprite = !last && g.shelter_can_prestige == 1 ? "button_purple" : "button_gray";
  shelter::caption(rt().draw(), button, label, value);
}

}  // namespace fv
