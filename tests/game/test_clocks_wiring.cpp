// The two clocks start at boot and then run on every screen, once each; only the time since the
// save counts as time away.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/screens.h"
#include "state/clocks.h"
#include "runtime/ini.h"
#include "state/save_file.h"
#include "support/headless_run.h"
#include "support/test_game.h"
#include "support/time_zone.h"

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
    first.gs().nyky_aika = first.rt().clock().stamp_seconds() - 36000;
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

// A clock jump found in the first battle frame after a launch joins the time since the save,
// which waits for that frame to pay its gold.
TEST(ClockWiring, AGapInTheFirstBattleFrameJoinsTheTimeSinceTheSave) {
  testing::TempDir dir;
  testing::TestGameOptions o;
  o.save_dir = dir.path();
  {
    testing::TestGame first(o);
    first.gs().nyky_aika = first.rt().clock().stamp_seconds() - 5 * 3600;
    first.gs().timer_daily_scraps_cur = 86400;
    ASSERT_TRUE(save(first.game()));
  }
  testing::TestGame t(o);
  t.rt().goto_screen("main_menu");
  t.run(60);
  const double before = t.gs().timer_daily_scraps_cur;
  t.rt().goto_screen("main");
  t.run(1);  // the battle screen stands from the next frame
  t.clock().advance_seconds(3600);
  t.run(3);
  const double away = 5 * 3600 + 3600;
  EXPECT_NEAR(t.gs().show_aikaa_kulunut_pausen_aikana, away, 3);
  EXPECT_NEAR(before - t.gs().timer_daily_scraps_cur, away, 4);  // and the frames' own seconds
  EXPECT_GT(t.gs().offlineearnings, 0);
}

// The game on the machine's own clock, launched and left at once.
// A window's launch runs on the wall clock; a headless one without a set clock starts at it.
std::unique_ptr<Game> launch(const std::string& save_dir, bool headless = false) {
  GameOptions o;
  o.save_dir = save_dir;
  o.seed = 5;
  o.headless = headless;
  auto game = std::make_unique<Game>(std::move(o));
  game->rt.notices().set_printing(false);
  boot(*game);
  game->rt.frame();  // start-up reads the save
  return game;
}

// A change of time zone between two launches is no time away, nor is summer time: the stamp
// counts UTC.
TEST(ClockWiring, TwoLaunchesAMomentApartInTwoZonesFindNoTimeAway) {
  struct Case {
    const char *first, *second;
    bool first_headless = false, second_headless = false;
  };
  for (const Case c : {Case{"UTC", "Asia/Tokyo"}, Case{"America/New_York", "Europe/Helsinki"},
                       Case{"Asia/Tokyo", "Asia/Tokyo", false, true},
                       Case{"America/New_York", "America/New_York", true, false}}) {
    testing::TempDir dir;
    testing::TimeZone zone(c.first);
    {
      auto first = launch(dir.path(), c.first_headless);
      first->gs.timer_daily_scraps_cur = 86400;
      ASSERT_TRUE(save(*first));
    }
    zone.set(c.second);
    auto second = launch(dir.path(), c.second_headless);
    const offline_controller* clocks = second->rt.first<offline_controller>();
    ASSERT_NE(clocks, nullptr);
    // The real seconds the launches take may count; hours of zone may not.
    EXPECT_LT(clocks->startup_gap, 60) << c.second;
    second->rt.goto_screen("main");
    for (int f = 0; f < 40; ++f) second->rt.frame();
    EXPECT_LT(second->gs.show_aikaa_kulunut_pausen_aikana, 60) << c.second;
    EXPECT_GT(second->gs.timer_daily_scraps_cur, 86400 - 60) << c.second;
  }
}

// The stamp a headless run in `zone` leaves in the save folder s/ of `dir`, started on `clock`
// (empty: the machine's clock) and saved by the Back key in battle.
double stamp_of_a_run(const testing::TempDir& dir, const std::string& zone, const std::string& clock) {
  std::ofstream(dir.file("back.txt")) << "2 screen main\n20 key back\n";
  std::vector<std::string> args = {"--headless", "--frames", "40", "--seed", "1", "--save-dir", "s",
                                   "--script", "back.txt"};
  if (!clock.empty()) args.insert(args.end(), {"--clock", clock});
  if (testing::run_in(dir.path(), args, "out.txt", {"TZ=" + zone}) != 0) return NAN;
  FileSystem files;
  IniFile save(files);
  save.open(dir.file("s/") + kSaveFile);
  return save.read_real("nyky", "aika", NAN);
}

// The local time of the machine's clock `ago` seconds back, as --clock takes it.
std::string local_clock_ago(const char* zone, std::time_t ago) {
  testing::TimeZone in(zone);
  const std::time_t then = std::time(nullptr) - ago;
  std::tm local{};
  localtime_r(&then, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// --clock names local time (a Z: UTC), so a run on it and a run on the machine's clock, or on a
// clock set in the other form, find the time between them away, not the zone's hours.
TEST(ClockWiring, ASetClockAndTheMachinesClockFindTheTimeBetweenThemAway) {
  struct Case {
    const char* zone;
    std::string first, second;  // empty: the machine's clock
    double away, within;        // within: the seconds the runs themselves may take
  };
  const Case cases[] = {
      {"America/New_York", local_clock_ago("America/New_York", 60), "", 60, 30},
      {"Asia/Tokyo", local_clock_ago("Asia/Tokyo", 7200), "", 7200, 30},
      {"America/New_York", "2026-12-22T10:00:00", "2026-12-22T15:01:00Z", 60, 1},
      {"Asia/Tokyo", "2026-12-22T01:00:00Z", "2026-12-22T10:02:00", 120, 1},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    const double first = stamp_of_a_run(dir, c.zone, c.first);
    const double second = stamp_of_a_run(dir, c.zone, c.second);
    EXPECT_NEAR(second - first, c.away, c.within) << c.zone << " " << c.first << " then " << c.second;
  }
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
