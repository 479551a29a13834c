// The village page of the third tab: its buildings lead to their screens through the button and
// the icon alike, the super skills wait for stage 150, the page shows and takes taps only while
// the tab is open, the counters, and HALL OF FAME's posts.
#include <string>
#include <utility>
#include <vector>

#include "battle/leaderboard_boards.h"
#include "village_fixture.h"

namespace fv::testing {
namespace {

TEST_F(VillageTest, EachBuildingOpensItsScreenThroughItsButtonAndItsIcon) {
  struct Case {
    int building;
    const char* screen;  // null: the battle screen stays
  };
  const std::vector<Case> cases{{1, "shelter"}, {2, "trophy"},  {3, "pets"},   {4, "fish"},
                                {5, "events"},  {6, "records"}, {7, "casino"}, {8, "skills"},
                                {9, nullptr},   {10, "skills_super"}};
  stand_in_screens();
  for (const Case& c : cases) {
    for (bool icon : {false, true}) {
      to_battle();
      gs().max_stage = 150;
      const double spawned = gs().enemies_spawned_per_wave;
      open_village();
      const bool left = tap_building(c.building, icon);
      const std::string where = std::to_string(c.building) + (icon ? " icon" : " button");
      if (!c.screen) {
        EXPECT_FALSE(left) << where;
        continue;
      }
      EXPECT_EQ(rt().screen(), c.screen) << where;
      // The switch itself writes nothing: the screen entered does the rest.
      EXPECT_EQ(gs().enemies_spawned_per_wave, spawned) << where;
    }
  }
}

TEST_F(VillageTest, ABuildingWhoseScreenIsNotThereDoesNothing) {
  to_battle();
  open_village();
  for (int n = 1; n <= 10; ++n) {
    const char* name = village_buildings()[static_cast<size_t>(n)].screen;
    if (!name || rt().has_screen(name)) continue;
    EXPECT_FALSE(tap_building(n, false)) << n;
  }
}

TEST_F(VillageTest, SuperSkillsWaitForStage150WithTheGrayReachCaption) {
  stand_in_screens();
  for (double stage : {149.0, 150.0}) {
    to_battle();
    gs().max_stage = stage;
    game.run(1);
    // The look is right before the tab opens.
    EXPECT_EQ(widget(10, false).sprite, stage < 150 ? "button_gray" : "button_green");
    open_village();
    const bool open = stage >= 150;
    EXPECT_NE(game.last_text(open ? "SUPER" : "REACH"), nullptr) << stage;
    EXPECT_NE(game.last_text(open ? "SKILLS" : "STAGE 150"), nullptr) << stage;
    EXPECT_EQ(game.last_text(open ? "REACH" : "SUPER"), nullptr) << stage;
    EXPECT_EQ(tap_building(10, true), open) << stage;
    if (!open) EXPECT_FALSE(tap_building(10, false));
    else EXPECT_EQ(rt().screen(), "skills_super");
  }
}

TEST_F(VillageTest, TheTwentyWidgetsShowAndTakeTapsOnlyWhileTheVillageTabIsOpen) {
  stand_in_screens();
  to_battle();
  auto all_hidden = [&] {
    for (int n = 1; n <= 10; ++n)
      for (bool icon : {false, true})
        if (widget(n, icon).visible) return false;
    return true;
  };
  EXPECT_TRUE(all_hidden());
  // At rest the widgets sit below the screen; a release at their open places does nothing.
  open_village();
  const double bx = widget(4, false).x, by = widget(4, false).y;
  EXPECT_FALSE(all_hidden());
  // Another tab chosen with the panel up.
  ASSERT_TRUE(game.tap(*tab_button(rt(), 1)));
  game.run(1);
  ASSERT_EQ(gs().GUI_selected, 1);
  EXPECT_TRUE(all_hidden());
  game.tap(bx, by);
  EXPECT_EQ(rt().screen(), "main");
  // Closed again: hidden, back at rest, and the same release does nothing either.
  ASSERT_TRUE(game.tap(*tab_button(rt(), 1)));
  game.run(1);
  EXPECT_TRUE(all_hidden());
  EXPECT_GT(widget(4, false).y, 600);
  game.tap(bx, by);
  EXPECT_EQ(rt().screen(), "main");
}

TEST_F(VillageTest, CountersShowTheThreeResourcesInFull) {
  to_battle();
  open_village();
  for (const char* label : {"FISHING BAITS", "SPIN TOKENS", "PET VOUCHERS"})
    EXPECT_NE(game.last_text(label), nullptr) << label;
  int zeros = 0;
  for (const std::string& t : game.text_strings()) zeros += t == "X0";
  EXPECT_EQ(zeros, 3);
  gs().fish_baits = 1234567;
  gs().casino_tokens = 3;
  gs().pet_vouchers = 12;
  game.run(1);
  for (const char* count : {"X1234567", "X3", "X12"}) EXPECT_NE(game.last_text(count), nullptr) << count;
}

class HallOfFame : public VillageTest {
 protected:
  size_t posts() { return rt().leaderboard().recent_posts().size(); }
  void set_scores() {
    gs().max_stage = 149;
    gs().arti_level_.fill(0);
    gs().arti_level_[3] = 4;
    gs().arti_level_[17] = 5;
    gs().shelter_prestige_level = 2;
    gs().pet_level_.fill(0);
    gs().pet_level_[5] = 1;
    gs().pet_level_[12] = 6;
  }
  void check_nothing(bool setting) {
    to_battle();
    gs().leaderboards = setting ? 1 : 0;
    if (!setting) rt().leaderboard().sign_in();
    set_scores();
    open_village();
    const size_t before = posts();
    EXPECT_FALSE(tap_building(9, false));
    EXPECT_FALSE(tap_building(9, true));
    EXPECT_EQ(posts(), before);
    EXPECT_EQ(rt().leaderboard().times_shown(), 0);
    EXPECT_EQ(rt().leaderboard().signed_in(), !setting);
  }
};

// Setting off with a player signed in; setting on with nobody signed in.

TEST_F(HallOfFame, DoesNothingWithTheSettingOff) { check_nothing(false); }
TEST_F(HallOfFame, DoesNothingWithNobodySignedInAndAsksForNoSignIn) { check_nothing(true); }

TEST_F(HallOfFame, PostsTheFourScoresInOrderThenShowsTheBoardsEveryTap) {
  to_battle();
  gs().leaderboards = 1;
  rt().leaderboard().sign_in();
  set_scores();
  open_village();
  const std::vector<std::pair<std::string, double>> expected{{boards::best_stage, 149},
                                                             {boards::artifact_levels, 9},
                                                             {boards::factory_prestige, 2},
                                                             {boards::pet_levels, 7}};
  for (int tap = 1; tap <= 2; ++tap) {
    const size_t before = posts();
    EXPECT_FALSE(tap_building(9, tap == 2));
    const auto& recent = rt().leaderboard().recent_posts();
    ASSERT_EQ(recent.size(), before + 4) << tap;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(recent[before + i], expected[i]) << tap << " post " << i;
    EXPECT_EQ(rt().leaderboard().times_shown(), tap);
    EXPECT_EQ(gs().GUI_selected, kVillageTab);  // the panel stays open
  }
}

}  // namespace
}  // namespace fv::testing
