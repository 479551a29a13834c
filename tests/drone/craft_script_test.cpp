// The ENGINEER'S HUT driven through the fogrim binary by headless scripts: two crafts reach the
// save file, and a daily allowance that ran out restarts without a visit to the tab.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "drone/parts.h"
#include "script_run.h"

namespace fv::testing {
namespace {

// Writes the prepared save, runs the script on it and gives the state it saved.
GameState run_on_save(const TempDir& dir, const std::string& script,
                      const std::function<void(GameState&)>& prepare) {
  write_save(dir, prepare);
  run_script(dir, script, 200, 11);
  return saved_state(dir);
}

bool shows(const TempDir& dir, const std::string& dump, const std::string& text) {
  return dump_shows(read_dump(dir, dump), text);
}

TEST(CraftScript, AKeptPartAndADiscardedOneReachTheSave) {
  TempDir dir;
  const GameState g = run_on_save(dir, "craft.script", [](GameState& s) {
    s.max_stage = 150;
    s.scraps = 4;
  });
  EXPECT_EQ(g.scraps, 0);
  double counts = 0;
  for (int f = 1; f <= 5; ++f)
    for (int s = 1; s <= 4; ++s) counts += g.drone_collected_[f][s];
  EXPECT_EQ(counts, 2);
  int kept = 0;
  for (int s = 1; s <= 4; ++s)
    if (g.drone_ID_[s] != 0) kept = kept ? -1 : s;
  ASSERT_GT(kept, 0) << "exactly one slot holds a crafted part";
  const int family = static_cast<int>(g.drone_ID_[kept]);
  EXPECT_EQ(g.drone_level_[kept], g.drone_rarity_[kept] + 1);
  EXPECT_DOUBLE_EQ(g.drone_power_1_[kept], 66 * std::pow(1.5, g.drone_level_[kept]));
  EXPECT_EQ(g.drone_power_2_[kept], 25 * g.drone_level_[kept]);
  EXPECT_GE(g.drone_collected_[family][kept], 1);
  // The reveal set the rolled part beside the starting part it replaced.
  GameState names;
  fill_part_names(names);
  EXPECT_TRUE(shows(dir, "reveal1.json", "CRAFTED"));
  EXPECT_TRUE(shows(dir, "reveal1.json", part_name(names, kept, family)));
  EXPECT_TRUE(shows(dir, "reveal1.json", "CURRENTLY EQUIPPED"));
  EXPECT_TRUE(shows(dir, "reveal1.json", part_name(names, kept, 0)));
  // The discarded part stays in slot 0 with its own numbers.
  const int discarded = static_cast<int>(g.drone_ID_[0]);
  ASSERT_GE(discarded, 1);
  EXPECT_EQ(g.drone_level_[0], g.drone_rarity_[0] + 1);
  EXPECT_EQ(g.drone_power_2_[0], 25 * g.drone_level_[0]);
  bool named = false;
  for (int s = 1; s <= 4; ++s) named = named || shows(dir, "reveal2.json", part_name(names, s, discarded));
  EXPECT_TRUE(named);
}

TEST(CraftScript, AnAllowanceThatRanOutRestartsWithTheTabNeverOpened) {
  TempDir dir;
  const GameState g = run_on_save(dir, "allowance.script", [](GameState& s) {
    s.max_stage = 150;
    s.timer_daily_scraps_cur = -100;
    s.scraps_collected = 7;
  });
  EXPECT_EQ(g.scraps_collected, 0);
  EXPECT_GT(g.timer_daily_scraps_cur, 86400 - 10);
  EXPECT_LE(g.timer_daily_scraps_cur, 86400);
}

}  // namespace
}  // namespace fv::testing
