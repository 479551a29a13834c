// The two clocks start at boot and then run on every screen, once each; only the time since the
// save counts as time away.
#include <gtest/gtest.h>

#include "state/clocks.h"
#include "state/save_file.h"
#include "support/test_game.h"

namespace fv {
namespace {

TEST(ClockWiring, StartAtBootAndPersistOnceEach) {
  testing::TestGame t;
  EXPECT_EQ(t.rt().count<reduce_timers>(), 1);
  EXPECT_EQ(t.rt().count<offline_controller>(), 1);
  for (const char* screen : {"main_menu", "main", "main_menu", "main"}) {
    t.rt().goto_screen(screen);
    t.run(2);
    EXPECT_EQ(t.rt().count<reduce_timers>(), 1) << screen;
    EXPECT_EQ(t.rt().count<offline_controller>(), 1) << screen;
  }
}

TEST(ClockWiring, PlayTimeCountsFromTheFirstFrame) {
  testing::TestGame t;
  t.run(700);
  EXPECT_EQ(t.gs().playtime, 23);
}

TEST(ClockWiring, AFirstLaunchThatWaitsOnTheTitlePaysNothing) {
  testing::TestGame t;
  t.rt().goto_screen("main_menu");
  t.run(13 * 30);
  t.rt().goto_screen("main");
  t.run(5);
  EXPECT_EQ(t.gs().money, 0);
  EXPECT_EQ(t.gs().offlineearnings, 0);
  EXPECT_EQ(t.gs().show_aikaa_kulunut_pausen_aikana, 0);
}

TEST(ClockWiring, ASavedGameAwayTenHoursPaysItsOfflineGoldOnce) {
  testing::TempDir dir;
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  {
    testing::TestGame first(o);
    first.gs().nyky_aika = first.rt().clock().now_seconds() - 36000;
    first.gs().money_per_kill = 50;
    ASSERT_TRUE(save(first.game()));
  }
  testing::TestGame t(o);
  t.rt().goto_screen("main_menu");
  t.run(60);
  t.rt().goto_screen("main");
  t.run(3);
  const double paid = t.gs().money;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(t.gs().offlineearnings, paid);
  EXPECT_NEAR(t.gs().show_aikaa_kulunut_pausen_aikana, 36000, 1);
  // A second entry finds nothing more to pay.
  t.rt().goto_screen("main_menu");
  t.run(5);
  t.rt().goto_screen("main");
  t.run(3);
  EXPECT_EQ(t.gs().money, paid);
}

// The pause may end on any frame, the stamp's own frame included: the time away is never lost.
TEST(ClockWiring, TimeAwayOnTheBattleScreenPaysOfflineGoldWhateverFrameItEndsOn) {
  for (int wait = 88; wait < 88 + 30; ++wait) {
    testing::TestGame t;
    t.rt().goto_screen("main");
    t.run(wait);
    ASSERT_GT(t.gs().offlinemoneypersec, 0);
    const double before = t.gs().money;
    t.clock().advance_seconds(3600);
    t.run(3);
    EXPECT_NEAR(t.gs().show_aikaa_kulunut_pausen_aikana, 3600, 2) << wait;
    EXPECT_GT(t.gs().offlineearnings, 0) << wait;
    EXPECT_GT(t.gs().money, before) << wait;
  }
}

}  // namespace
}  // namespace fv
