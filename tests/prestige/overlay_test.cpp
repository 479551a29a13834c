// The run result overlay: the one claim, the pour in forty portions, level-ups, `ready`, the
// pop-in, and the last tap that pays, resets, saves and leaves for the party screen.
#include <cmath>
#include <fstream>
#include <sstream>

#include "prestige_fixture.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "state/save_file.h"

namespace fv::testing {
namespace {

using OverlayTest = PrestigeTest;

// Starts the overlay directly, as a confirmed PRESTIGE does.
void start_overlay(GameState& g) { g.death = 1; }

TEST_F(OverlayTest, ClaimsPourInExactlyFortyPortions) {
  for (double claim : {7.7, 123456.789, 1e12}) {
    SCOPED_TRACE(claim);
    open_screen();
    // Levels high enough that no level-up takes part while the portions are counted.
    for (int c = 1; c <= 12; ++c) gs().class_level_[c] = 100000, gs().class_xp_cur_[c] = 0;
    gs().XP_collected = claim;
    start_overlay(gs());
    const int cls = static_cast<int>(gs().class_selected_actual_[1]);
    int portions = 0, ready_frame = 0;
    double last = 0;
    for (int frame = 1; frame <= 80; ++frame) {
      game.run(1);
      if (gs().class_xp_cur_[cls] != last) ++portions;
      last = gs().class_xp_cur_[cls];
      if (!ready_frame && ctl().ready == 1) ready_frame = frame;
    }
    EXPECT_EQ(portions, 40);
    EXPECT_EQ(ready_frame, 40);
    EXPECT_NEAR(gs().class_xp_cur_[cls], claim, claim * 1e-12);
    EXPECT_EQ(ctl().xp_tocome_[cls], 0);
    EXPECT_EQ(gs().XP_collected, 0);
  }
}

TEST_F(OverlayTest, ReadyAtFrameSixteenWithNothingToPour) {
  gs().XP_collected = 0;
  start_overlay(gs());
  for (int frame = 1; frame <= 14; ++frame) {
    game.run(1);
    ASSERT_EQ(ctl().ready, 0) << frame;
  }
  // A release before `ready` does nothing.
  game.press(180, 300);
  game.release(180, 300);
  game.run(1);
  EXPECT_EQ(ctl().ready, 0);
  EXPECT_EQ(gs().stage, 20);
  game.run(1);  // frame 16
  EXPECT_EQ(ctl().ready, 1);
  EXPECT_EQ(rt().screen(), "prestige_test");
  EXPECT_FALSE(drew("TAP TO CONTINUE"));
  game.run(1);
  EXPECT_TRUE(drew("TAP TO CONTINUE"));
}

TEST_F(OverlayTest, OneShareForEachClassOfTheCountedSlots) {
  // Slots 1 and 2 hold class 1, slot 3 class 2; with two heroes hired class 2 gets nothing.
  gs().class_selected_actual_ = {0, 1, 1, 2, 4};
  gs().cows = 2;
  gs().class_level_[1] = gs().class_level_[2] = 1000;
  gs().class_xp_cur_[1] = gs().class_xp_cur_[2] = 0;
  gs().XP_collected = 400;
  open_screen();
  start_overlay(gs());
  int frames_pouring = 0;
  double last = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    game.run(1);
    if (gs().class_xp_cur_[1] != last) ++frames_pouring;
    last = gs().class_xp_cur_[1];
  }
  EXPECT_EQ(frames_pouring, 20);  // two slots pour it, two portions a frame
  EXPECT_DOUBLE_EQ(gs().class_xp_cur_[1], 400);
  EXPECT_EQ(gs().class_xp_cur_[2], 0);

  // With three hired, class 2 receives its share too, and class 1 still one.
  gs().cows = 3;
  open_screen();
  gs().class_xp_cur_[1] = gs().class_xp_cur_[2] = 0;
  gs().XP_collected = 400;
  start_overlay(gs());
  game.run(45);
  EXPECT_DOUBLE_EQ(gs().class_xp_cur_[1], 400);
  EXPECT_DOUBLE_EQ(gs().class_xp_cur_[2], 400);
}

TEST_F(OverlayTest, RaceFifteenCountsOnlyInAHiredSlot) {
  gs().race_selected_ = {0, 1, 15, 3, 0};
  gs().party_perk_effect_[15] = 33;
  gs().class_level_[1] = 1000;
  gs().class_xp_cur_[1] = 0;
  for (double cows : {1.0, 2.0}) {
    SCOPED_TRACE(cows);
    gs().cows = cows;
    open_screen();
    gs().class_xp_cur_[1] = 0;
    gs().XP_collected = 100;
    start_overlay(gs());
    game.run(45);
    EXPECT_NEAR(gs().class_xp_cur_[1], cows == 1 ? 100 : 133, 1e-9);
  }
}

TEST_F(OverlayTest, LevelsRiseOneAFrameAndKeepTheExcess) {
  // 1800 + 4200 + 7200 + 10800 + 15000 = 39000 takes class 1 from level 1 to 6, plus 500.
  gs().class_xp_cur_[1] = 0;
  gs().XP_collected = 39500;
  start_overlay(gs());
  game.run(1);
  std::vector<double> levels;
  for (int frame = 2; frame <= 46; ++frame) {
    game.run(1);
    levels.push_back(gs().class_level_[1]);
  }
  EXPECT_EQ(gs().class_level_[1], 6);
  EXPECT_DOUBLE_EQ(gs().class_xp_cur_[1], 500);
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_LE(levels[i] - levels[i - 1], 1);
  // The page's numbers are the raw ones: "500/19800".
  EXPECT_TRUE(drew("500/19800"));
  EXPECT_TRUE(drew(gs().class_draw_[1] + " LVL 6"));
}

TEST_F(OverlayTest, PopInBannerAndDimming) {
  gs().XP_collected = 0;
  start_overlay(gs());
  std::vector<double> text_scale, banner_scale, dim_alpha;
  for (int frame = 1; frame <= 16; ++frame) {
    game.run(1);
    const DrawCall* t = text("DEFEAT!");
    ASSERT_TRUE(t) << frame;
    text_scale.push_back(t->xscale);
    banner_scale.push_back(the<defeat_banner>().image_xscale);
    for (const DrawCall& c : game.frame_record().calls)
      if (c.kind == DrawCall::Kind::rect && c.x2 == 360 && c.y2 == 640) dim_alpha.push_back(c.alpha);
    // The honour hint stands at full size from the first frame.
    const DrawCall* hint = text("REACH STAGE 25 FOR 1.2X XP");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->xscale, 1);
  }
  const double texts[] = {0, 0, 0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.15, 1.1, 1.05, 1, 1, 1};
  const double banner[] = {0, 0.2, 0.4, 0.6, 0.8, 0.95, 0.9, 0.85, 0.8, 0.8, 0.8};
  for (size_t i = 0; i < std::size(texts); ++i) EXPECT_NEAR(text_scale[i], texts[i], 1e-9) << i;
  for (size_t i = 0; i < std::size(banner); ++i) EXPECT_NEAR(banner_scale[i], banner[i], 1e-9) << i;
  ASSERT_EQ(dim_alpha.size(), 16u);
  EXPECT_NEAR(dim_alpha[0], 0.05, 1e-9);
  EXPECT_NEAR(dim_alpha[13], 0.7, 1e-9);
  EXPECT_NEAR(dim_alpha[15], 0.7, 1e-9);
  // Overlay widgets show, the controller draws over the dimming.
  EXPECT_TRUE(the<slot_1_death>().visible);
  EXPECT_TRUE(the<halo_death>().visible);
  EXPECT_EQ(ctl().depth, -20);
  EXPECT_EQ(the<slot_1_death>().sprite, "icon_class_" + std::to_string(int(gs().class_selected_actual_[1])));
}

TEST_F(OverlayTest, LastTapPaysResetsSavesAndLeaves) {
  gs().stage = 29;
  gs().dust = 10;
  gs().money = 5000;
  gs().wave = 7;
  gs().XP_collected = 100;
  gs().class_xp_cur_[1] = 0;
  prestige();
  EXPECT_EQ(gs().times_prestiged, 1);
  game.run(1);
  EXPECT_TRUE(drew("FOGRIM SHARDS +1"));  // the text of the confirming frame, at stage 29
  EXPECT_TRUE(drew("REACH STAGE 30 FOR 2 SHARDS"));
  // The battle carries the run on to stage 30 under the overlay.
  gs().stage = 30;
  game.run(45);
  EXPECT_TRUE(drew("FOGRIM SHARDS +1"));
  EXPECT_TRUE(drew("REACH STAGE 35 FOR 2 SHARDS"));
  EXPECT_TRUE(drew("STAGE REACHED 30"));
  ASSERT_EQ(ctl().ready, 1);

  game.tap(10, 10);
  EXPECT_EQ(rt().screen(), "create_char");
  EXPECT_EQ(gs().dust, 12);  // the payout of stage 30
  EXPECT_EQ(gs().stage, 1);
  EXPECT_EQ(gs().wave, 1);
  EXPECT_EQ(gs().money, 0);
  EXPECT_EQ(gs().XP_collected, 0);
  EXPECT_DOUBLE_EQ(gs().class_xp_cur_[1], 120);  // claimed at stage 29, honour 1.2
  EXPECT_EQ(gs().death, 1);  // until the battle screen opens again

  FileSystem fs;
  IniFile ini(fs);
  ASSERT_TRUE(std::ifstream(game.save_file(kSaveFile)).good());
  ini.open(game.save_file(kSaveFile));
  EXPECT_EQ(ini.read_real("global", "dust", -1), 12);
  EXPECT_EQ(ini.read_real("global", "stage", -1), 1);
  EXPECT_EQ(ini.read_real("times", "prestiged", -1), 1);
  EXPECT_EQ(ini.read_real("xp", "collected", -1), 0);
  EXPECT_DOUBLE_EQ(ini.read_real("class", "xp1", -1), 120);

  // A new visit of the battle starts afresh.
  open_screen();
  EXPECT_EQ(gs().death, 0);
  EXPECT_EQ(ctl().xp_claimed, 0);
}

TEST_F(OverlayTest, PendingLevelUpsFinishAfterTheOverlay) {
  gs().class_xp_cur_[1] = 1800 + 4200 + 7200;  // three levels' worth, left by a quick tap
  game.run(1);
  EXPECT_EQ(gs().class_level_[1], 2);
  game.run(2);
  EXPECT_EQ(gs().class_level_[1], 4);
  EXPECT_EQ(gs().class_xp_cur_[1], 0);
}

}  // namespace
}  // namespace fv::testing
