// The two clocks start with the first battle and then run on every screen, once each.
#include <gtest/gtest.h>

#include "state/clocks.h"
#include "support/test_game.h"

namespace fv {
namespace {

TEST(ClockWiring, StartWithTheFirstBattleAndPersistOnceEach) {
  testing::TestGame t;
  t.rt().goto_screen("main_menu");
  t.run(2);
  EXPECT_FALSE(t.rt().exists<reduce_timers>());
  t.rt().goto_screen("main");
  t.run(2);
  EXPECT_EQ(t.rt().count<reduce_timers>(), 1);
  EXPECT_EQ(t.rt().count<offline_controller>(), 1);
  t.rt().goto_screen("main_menu");
  t.run(2);
  t.rt().goto_screen("main");
  t.run(2);
  EXPECT_EQ(t.rt().count<reduce_timers>(), 1);
  EXPECT_EQ(t.rt().count<offline_controller>(), 1);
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
