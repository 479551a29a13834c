// Race levels as the save holds them: clamped at load, and their thresholds set from the start,
// after a load and after the full reset.
#include <gtest/gtest.h>

#include <fstream>

#include "state/race_levels.h"
#include "state/resets.h"
#include "support/test_game.h"

namespace fv::testing {
namespace {

// Levels come out whole and within 0 to 6: 9000 ends at 6, -2 at 0 and 2.5 at 2. Slots 0 and 17
// stay at 0 whatever the file says, so their saved 5 and 4 must vanish. The thresholds follow the
// corrected levels, not the saved text.
TEST(RaceLevels, TheSaveLoadsLevelsIntoRangeWithThresholdsSet) {
  TempDir dir;
  {
    std::ofstream save(dir.file("saves1.ini"));
    save << "[race]\nlvl0=\"5\"\nlvl3=\"3\"\nlvl5=\"9000\"\nlvl6=\"-2\"\nlvl7=\"2.5\"\nlvl17=\"4\"\n";
  }
  TestGameOptions o;
  o.save_dir = dir.path();
  TestGame t(o);
  t.run(1);
  const GameState& g = t.gs();
  EXPECT_EQ(g.race_level_[0], 0);
  EXPECT_EQ(g.race_level_[17], 0);
  EXPECT_EQ(g.race_level_[3], 3);
  EXPECT_EQ(g.race_level_[5], 6);
  EXPECT_EQ(g.race_level_[6], 0);
  EXPECT_EQ(g.race_level_[7], 2);
  EXPECT_EQ(g.race_xp_needed_[1], 20);
  EXPECT_EQ(g.race_xp_needed_[3], 400);
  EXPECT_EQ(g.race_xp_needed_[5], 99999);
  EXPECT_EQ(g.race_xp_needed_[6], 0);  // locked
}

TEST(RaceLevels, TheFullResetLeavesTheThresholdsOfTheResetLevels) {
  TestGame t;
  t.run(1);
  GameState& g = t.gs();
  // Writing the level alone leaves the threshold behind; the refresh brings it to 1000, so a reset
  // that forgot the thresholds would show 1000 instead of 20.
  g.race_level_[2] = 4;
  refresh_race_xp_needed(g);
  ASSERT_EQ(g.race_xp_needed_[2], 1000);
  reset(g, t.rt().random());
  EXPECT_EQ(g.race_level_[2], 1);
  EXPECT_EQ(g.race_xp_needed_[2], 20);
}

TEST(RaceLevels, ThresholdsByLevel) {
  // Level 7 and the fraction 1.5 match no level and need 0, like level 0.
  const std::pair<double, double> cases[] = {{0, 0}, {1, 20}, {2, 100}, {3, 400}, {4, 1000},
                                             {5, 4000}, {6, 99999}, {7, 0}, {1.5, 0}};
  for (const auto& [level, need] : cases) EXPECT_EQ(race_xp_for_level(level), need) << level;
}

}  // namespace
}  // namespace fv::testing
