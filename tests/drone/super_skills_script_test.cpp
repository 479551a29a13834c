// The super skill screen driven through the fogrim binary by a headless script: the buys,
// switches and the armed reset show on the screen and reach the save file.
#include <gtest/gtest.h>

#include "script_run.h"

namespace fv::testing {
namespace {

TEST(SuperSkillsScript, BuysSwitchesAndTheArmedResetReachTheSave) {
  TempDir dir;
  write_save(dir, [](GameState& g) {
    g.max_stage = 400;
    g.caps = 600;
    for (int slot = 1; slot <= 3; ++slot) g.race_selected_[slot] = 1;  // classes 1, 3, 2
  });
  ASSERT_TRUE(run_script(dir, "super_skills.script", 170, 3));
  const nlohmann::json lab = read_dump(dir, "lab.json");
  ASSERT_FALSE(lab.is_null()) << "no dump: the script did not reach the screen";
  EXPECT_EQ(lab["screen"], "skills_super");
  for (const char* text : {"1 SSP AVAILABLE", "DRONE FOGRIM FOR A.I. 350", "FOGRIM RESERVED 200",
                           "DRONE ATTACK FOGRIM COST 12", "CONFIRM"})
    EXPECT_TRUE(dump_shows(lab, text)) << text;

  const GameState g = saved_state(dir);
  EXPECT_EQ(g.super_skill_level_3, 2);
  EXPECT_EQ(g.super_skill_level_1, 1);
  EXPECT_EQ(g.super_skill_level_2_3, 1);
  EXPECT_EQ(g.super_skill_active_2_3, 1);
  EXPECT_EQ(g.super_skill_level_2_4, 1);
  EXPECT_EQ(g.super_skill_active_2_4, 0);
  EXPECT_EQ(g.super_skill_level_2_8, 1);
  EXPECT_EQ(g.super_skill_active_2_8, 1);
  EXPECT_EQ(g.SSP_spent, 5);
  EXPECT_EQ(g.caps, 100);
  EXPECT_EQ(g.fogrim_reserved, 200);
}

}  // namespace
}  // namespace fv::testing
