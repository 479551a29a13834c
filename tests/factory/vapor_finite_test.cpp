// Vapor near the largest real stays a number through every way it grows, and so does the save.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "state/save_file.h"
#include "support/test_game.h"

namespace fv {
namespace {

TEST(Vapor, NearTheLargestRealItIsHeldThereAndSavedAsANumber) {
  struct Case {
    const char* name;
    std::function<void(testing::TestGame&)> grow;
  };
  const Case cases[] = {
      {"the once-a-second tick",
       [](testing::TestGame& t) {
         t.gs().milk = DBL_MAX;
         t.gs().milk_per_sec_total = DBL_MAX;
         t.run(31);
       }},
      {"the catch-up",
       [](testing::TestGame& t) {
         t.gs().milk = DBL_MAX / 2;
         t.gs().milk_per_sec_total = DBL_MAX;
         t.clock().advance_seconds(3600);
         t.run(3);
       }},
      {"the factory's own step",
       [](testing::TestGame& t) {
         // Three helpers each making the largest real a second, and their buckets.
         t.gs().shelter_cows = 4;
         t.gs().shelter_helper1_level = t.gs().shelter_helper2_level = t.gs().shelter_helper3_level = 400;
         t.gs().milk = DBL_MAX / 2;
         t.rt().goto_screen("shelter");
         t.run(300);
         ASSERT_EQ(t.rt().screen(), "shelter");
       }},
  };
  for (const Case& c : cases) {
    testing::TestGame t;
    t.run(1);
    c.grow(t);
    EXPECT_EQ(t.gs().milk, DBL_MAX) << c.name;
    EXPECT_EQ(t.gs().milk_per_sec_total, DBL_MAX) << c.name;
    ASSERT_TRUE(save(t.game())) << c.name;
    testing::TestGameOptions o;
    o.save_dir = t.save_dir();
    testing::TestGame loaded(o);
    EXPECT_EQ(loaded.gs().milk, DBL_MAX) << c.name;
    EXPECT_EQ(loaded.gs().milk_per_sec_total, DBL_MAX) << c.name;
  }
}

}  // namespace
}  // namespace fv
