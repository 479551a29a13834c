// The factory's display texts: all rebuilt on every run, an amount with no text reads "0".
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "state/milk_screen.h"

namespace fv {
namespace {

TEST(MilkScreen, FormatsEveryAmountAndResetsWhatHasNoText) {
  GameState g;
  g.milk = 1234567;
  g.mpc = 1.4;
  g.milk_per_sec_total = 1000;
  g.milk_per_sec_h1 = 999.5;
  g.shelter_cow1_upg_cost = 1e20;
  g.shelter_ukko_level_cost = DBL_MAX;
  g.shelter_helper3_speed_cost = -2500;
  milk_screen(g);
  EXPECT_EQ(g.draw_milk, "1.23m");
  EXPECT_EQ(g.draw_mpc, "1.4");
  EXPECT_EQ(g.draw_milk_per_sec_total, "1k");
  EXPECT_EQ(g.draw_milk_per_sec_h1, "999.5");
  EXPECT_EQ(g.draw_shelter_cow1_upg_cost, "100ab");
  EXPECT_TRUE(g.draw_shelter_ukko_level_cost.ends_with("dt"));
  EXPECT_EQ(g.draw_shelter_helper3_speed_cost, "-2500");
  EXPECT_EQ(g.draw_shelter_helper2_power_cost, "0");

  // An amount beyond every tier drops its old suffix text; the others are formatted as usual.
  g.milk = std::numeric_limits<double>::infinity();
  g.mpc = std::nan("");
  g.milk_per_sec_total = 1500;
  milk_screen(g);
  EXPECT_EQ(g.draw_milk, "0");
  EXPECT_EQ(g.draw_mpc, "0");
  EXPECT_EQ(g.draw_milk_per_sec_total, "1.5k");
}

TEST(MilkScreen, ClearingSetsTheSpareTextsToo) {
  GameState g;
  g.draw_milk = g.draw_shelter_car_cost = g.draw_shelter_helper4_power_cost = "9k";
  clear_milk_texts(g);
  EXPECT_EQ(g.draw_milk, "0");
  EXPECT_EQ(g.draw_shelter_car_cost, "0");
  EXPECT_EQ(g.draw_shelter_helper4_power_cost, "0");
}

}  // namespace
}  // namespace fv
