/*
 * Turns the factory's amounts into display strings. One table pairs each amount in GameState with
 * its text, and both functions walk that table, so a row added there is picked up by both.
 * milk_screen works from the current amounts, while clear_milk_texts ignores them and also resets
 * the texts that have no amount.
 */
#include "state/milk_screen.h"

#include "display/big_number.h"

namespace fv {

namespace {

using G = GameState;

// Member pointers rather than addresses, so one constant table serves whichever GameState is
// passed in.
struct Pair {
  double G::*source;
  std::string G::*text;
};

constexpr Pair kPairs[] = {
    {&G::milk_per_sec_total, &G::draw_milk_per_sec_total},
    {&G::milk_per_sec_h3, &G::draw_milk_per_sec_h3},
    {&G::milk_per_sec_h2, &G::draw_milk_per_sec_h2},
    {&G::milk_per_sec_h1, &G::draw_milk_per_sec_h1},
    {&G::mpc, &G::draw_mpc},
    {&G::shelter_cow4_upg_cost, &G::draw_shelter_cow4_upg_cost},
    {&G::shelter_cow3_upg_cost, &G::draw_shelter_cow3_upg_cost},
    {&G::shelter_cow2_upg_cost, &G::draw_shelter_cow2_upg_cost},
    {&G::shelter_cow1_upg_cost, &G::draw_shelter_cow1_upg_cost},
    {&G::shelter_helper3_speed_cost, &G::draw_shelter_helper3_speed_cost},
    {&G::shelter_helper2_speed_cost, &G::draw_shelter_helper2_speed_cost},
    {&G::shelter_helper1_speed_cost, &G::draw_shelter_helper1_speed_cost},
    {&G::shelter_ukko_power_cost, &G::draw_shelter_ukko_power_cost},
    {&G::shelter_helper3_power_cost, &G::draw_shelter_helper3_power_cost},
    {&G::shelter_helper2_power_cost, &G::draw_shelter_helper2_power_cost},
    {&G::shelter_helper1_power_cost, &G::draw_shelter_helper1_power_cost},
    {&G::shelter_ukko_level_cost, &G::draw_shelter_ukko_level_cost},
    {&G::shelter_helper3_level_cost, &G::draw_shelter_helper3_level_cost},
    {&G::shelter_helper2_level_cost, &G::draw_shelter_helper2_level_cost},
    {&G::shelter_helper1_level_cost, &G::draw_shelter_helper1_level_cost},
    {&G::milk, &G::draw_milk},
};

// Texts nothing formats any more; only the factory's opening and prestige write them.
constexpr std::string G::*kSpareTexts[] = {&G::draw_shelter_helper4_power_cost,
                                           &G::draw_shelter_helper4_speed_cost,
                                           &G::draw_shelter_car_cost};

}  // namespace

void milk_screen(GameState& g) {
  for (const Pair& p : kPairs) g.*p.text = "0";
  // The formatter leaves a text untouched when its amount is +infinity or NaN; without the "0"
  // written above, the previous number would stay.
  for (const Pair& p : kPairs) format_big_number_into(g.*p.text, g.*p.source);
}

void clear_milk_texts(GameState& g) {
  for (const Pair& p : kPairs) g.*p.text = "0";
  // These have no paired amount, so milk_screen never changes them.
  for (auto text : kSpareTexts) g.*text = "0";
}

}  // namespace fv
