// What the pet section of an edited save loads as.
#include <gtest/gtest.h>

#include "state/save_fixtures.h"
#include "support/test_game.h"

namespace fv {
namespace {

testing::TestGameOptions in_folder(const testing::TempDir& dir) {
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  return o;
}

using testing::edited_save;
using testing::TempDir;
using testing::TestGame;
using testing::write_file;

TEST(PetSave, OfferLevelsBoughtFlagsAndEggsLoadOnlyInTheirRange) {
  GameState base;
  {
    TestGame fresh;
    base = fresh.gs();
  }
  TempDir dir;
  write_file(dir.file(kSaveFile),
             edited_save(base, {{"PET", "lvlv1", "3"}, {"PET", "lvlv2", "3"}, {"PET", "lvlv3", "1e6"},
                                {"PET", "vbought1", "2"}, {"PET", "vbought2", "0.5"}, {"PET", "vbought3", "1"},
                                {"PET", "eggs", "-3"}}));
  {
    TestGame t(in_folder(dir));
    // An offer adds the count it shows, and those are fixed.
    EXPECT_EQ(t.gs().pet_lvl_vendor_[1], 1);
    EXPECT_EQ(t.gs().pet_lvl_vendor_[2], 3);
    EXPECT_EQ(t.gs().pet_lvl_vendor_[3], 10);
    EXPECT_EQ(t.gs().pet_vendor_purchased_1, 0);
    EXPECT_EQ(t.gs().pet_vendor_purchased_2, 0);
    EXPECT_EQ(t.gs().pet_vendor_purchased_3, 1);
    EXPECT_EQ(t.gs().eggs, 0);
  }
  write_file(dir.file(kSaveFile), edited_save(base, {{"PET", "eggs", "2.75"}}));
  TestGame t(in_folder(dir));
  EXPECT_EQ(t.gs().eggs, 2);
}

// Pet 20 at level 100 would leave a day less 2000 minutes; the load holds the interval at the
// pet screen's two hours, and the screen keeps it there.
TEST(PetSave, AMissingEggIntervalLoadsAtThePetScreensFloor) {
  GameState base;
  {
    TestGame fresh;
    base = fresh.gs();
  }
  TempDir dir;
  write_file(dir.file(kSaveFile), edited_save(base, {{"PET", "l20", "100"}},
                                              {{"PET", "eggtimermaxbase"}, {"PET", "eggtimermax"}}));
  TestGame t(in_folder(dir));
  EXPECT_EQ(t.gs().egg_timer_max_base, 7200);
  EXPECT_EQ(t.gs().egg_timer_max, 7200);
  t.rt().goto_screen("pets");
  t.run(2);
  ASSERT_EQ(t.rt().screen(), "pets");
  EXPECT_EQ(t.gs().egg_timer_max_base, 7200);
  EXPECT_EQ(t.gs().egg_timer_max, 7200);
}

}  // namespace
}  // namespace fv
