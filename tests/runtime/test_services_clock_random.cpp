// The calendar clock and the seeded random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "support/time_zone.h"

namespace fv {
namespace {

TEST(Clock, DaysSince18991230AndTheWeekday) {
  struct Case {
    const char* iso;
    double days;
    int weekday;  // 0 = Sunday
  };
  const Case cases[] = {
      {"1899-12-30", 0, 6},
      {"1899-12-29", -1, 5},
      {"1800-01-01", -36522, 3},
      {"1900-01-01", 2, 1},
      {"2000-02-29", 36585, 2},
      {"2026-12-20", 46376, 0},  // a Sunday
      {"2026-12-22T10:00:00", 46378 + 10.0 / 24, 2},
      {"2026-12-25T00:00:00", 46381, 5},  // a Friday
      {"2026-12-26T23:59:59", 46382 + 86399.0 / 86400, 6},
  };
  for (const Case& c : cases) {
    double d = 0;
    ASSERT_TRUE(parse_clock(c.iso, d)) << c.iso;
    EXPECT_NEAR(d, c.days, 1e-9) << c.iso;
    EXPECT_EQ(FakeClock(d).weekday(), c.weekday) << c.iso;
  }
  EXPECT_NEAR(days_from_civil(2026, 12, 22, 18, 30, 15.5), 46378 + (18 * 3600 + 30 * 60 + 15.5) / 86400, 1e-9);
  EXPECT_EQ(kClockLatestDays, days_from_civil(10000, 1, 1));
}

TEST(Clock, RejectsWhatIsNoDate) {
  for (const char* bad : {"", "2026", "2026-12-22T10", "2026-12-22 10:00:00", "2026-12-22T10:00:00Z",
                          "2026-12-22x", " 2026-12-22", "2026-13-01", "2026-00-10", "2026-02-29",
                          "2026-04-31", "2026-12-32", "2026-12-22T24:00:00", "2026-12-22T10:60:00",
                          "2026-12-22T10:00:60", "+026-12-22", "2026-1-22", "abcd-ef-gh"}) {
    double d = 123;
    EXPECT_FALSE(parse_clock(bad, d)) << bad;
    EXPECT_EQ(d, 123) << bad;
    // A set clock takes the same figures, and a Z after a time of day for UTC.
    EXPECT_EQ(fake_clock_at(bad).has_value(), std::string(bad) == "2026-12-22T10:00:00Z") << bad;
  }
  for (const char* bad : {"Z", "2026-12-22Z", "2026-12-22T10:00:00z", "2026-12-22T10:00:00ZZ",
                          "2026-12-22T10:00Z", "2026-02-29T10:00:00Z", "2026-12-22T24:00:00Z"})
    EXPECT_FALSE(fake_clock_at(bad)) << bad;
  double d = 0;
  EXPECT_TRUE(parse_clock("2024-02-29", d));  // a leap day
}

TEST(Clock, FakeClockRunsOneThirtiethOfASecondPerFrame) {
  RuntimeConfig config;
  config.clock = std::make_unique<FakeClock>(days_from_civil(2026, 12, 22, 10));
  Runtime rt(std::move(config));
  ScreenDef s;
  s.name = "main";
  rt.add_screen(s);
  rt.start("main");
  double start = rt.clock().stamp_seconds();
  for (int f = 0; f < 30 * 60; ++f) rt.frame();
  EXPECT_NEAR(rt.clock().stamp_seconds() - start, 60, 1e-3);
  // Time that passes while no frames run (a script's "clock +SECONDS").
  static_cast<FakeClock&>(rt.clock()).advance_seconds(86400 * 5);
  EXPECT_EQ(rt.clock().weekday(), 0);  // Tuesday + 5 days, just past 10:01
}

TEST(Clock, SystemClockIsNow) {
  SystemClock c;
  double d = c.now_days();
  // Between 2020 and 2100, with the time of day as a fraction.
  EXPECT_GT(d, days_from_civil(2020, 1, 1));
  EXPECT_LT(d, days_from_civil(2100, 1, 1));
  EXPECT_GE(c.weekday(), 0);
  EXPECT_LE(c.weekday(), 6);
  // The stamp is the same moment in UTC: at most a zone's offset from the local time.
  EXPECT_NEAR(c.stamp_seconds(), d * 86400, 14 * 3600 + 60);
}

// The moment the system clocks below read, seconds since 1970 UTC.
double moment = 0;
double read_moment() { return moment; }

// The stamp counts UTC, so time measured across launches does not move with the zone or with
// summer time; the calendar (the weekday, the day of its events) stays local.
TEST(Clock, TheStampIsTheSameInEveryZoneWhileTheCalendarIsLocal) {
  // 2026-12-22T20:00:00Z: Tuesday evening in UTC and New York, Wednesday morning in Tokyo.
  moment = testing::unix_seconds(2026, 12, 22, 20);
  struct Case {
    const char* tz;
    double local_days;
    int weekday;
  };
  const Case cases[] = {
      {"UTC", days_from_civil(2026, 12, 22, 20), 2},
      {"Asia/Tokyo", days_from_civil(2026, 12, 23, 5), 3},
      {"America/New_York", days_from_civil(2026, 12, 22, 15), 2},
  };
  testing::TimeZone zone("UTC");
  const SystemClock clock(read_moment);
  for (const Case& c : cases) {
    zone.set(c.tz);
    EXPECT_EQ(clock.stamp_seconds(), days_from_civil(2026, 12, 22, 20) * 86400) << c.tz;
    EXPECT_NEAR(clock.now_days(), c.local_days, 1e-9) << c.tz;
    EXPECT_EQ(clock.weekday(), c.weekday) << c.tz;
  }
}

// A set clock names local time, or UTC with a Z: either way it reads as the machine's clock
// would at that moment, so time away between a run on one and a run on the other is true.
TEST(Clock, ASetClockReadsAsTheMachinesClockAtThatMoment) {
  struct Case {
    const char* tz;
    const char* local;
    const char* utc;
  };
  const Case cases[] = {
      {"UTC", "2026-12-22T20:00:00", "2026-12-22T20:00:00"},
      {"America/New_York", "2026-12-22T15:00:00", "2026-12-22T20:00:00"},
      {"Asia/Tokyo", "2026-12-23T05:00:00", "2026-12-22T20:00:00"},  // Wednesday there
      {"Asia/Tokyo", "2026-12-23", "2026-12-22T15:00:00"},
      {"Europe/Helsinki", "2026-07-01T12:00:00", "2026-07-01T09:00:00"},  // summer time
      // The last second of standard time in New York, and the first of summer time.
      {"America/New_York", "2026-03-08T01:59:59", "2026-03-08T06:59:59"},
      {"America/New_York", "2026-03-08T03:00:00", "2026-03-08T07:00:00"},
  };
  testing::TimeZone zone("UTC");
  for (const Case& c : cases) {
    zone.set(c.tz);
    double utc_days = 0;
    ASSERT_TRUE(parse_clock(c.utc, utc_days)) << c.utc;
    moment = std::round((utc_days - kUnixEpochDays) * 86400);
    const SystemClock machine(read_moment);
    for (const std::string& text : {std::string(c.local), std::string(c.utc) + "Z"}) {
      const auto set = fake_clock_at(text);
      ASSERT_TRUE(set) << text;
      EXPECT_NEAR(set->stamp_seconds(), machine.stamp_seconds(), 1e-3) << c.tz << " " << text;
      EXPECT_NEAR(set->now_days(), machine.now_days(), 1e-8) << c.tz << " " << text;
      EXPECT_EQ(set->weekday(), machine.weekday()) << c.tz << " " << text;
      EXPECT_EQ(set->zone_seconds(), std::round((machine.now_days() - utc_days) * 86400)) << c.tz << " " << text;
    }
  }
}

// A local time that summer time skips or shows twice stamps one of the instants around it and
// keeps its figures for the calendar.
TEST(Clock, ASetClockInASummerTimeGapOrOverlapKeepsItsFigures) {
  testing::TimeZone zone("America/New_York");
  struct Case {
    const char* local;
    double local_days, one_instant, other_instant;  // the instants in UTC
  };
  const Case cases[] = {
      {"2026-03-08T02:30:00", days_from_civil(2026, 3, 8, 2, 30), days_from_civil(2026, 3, 8, 6, 30),
       days_from_civil(2026, 3, 8, 7, 30)},
      {"2026-11-01T01:30:00", days_from_civil(2026, 11, 1, 1, 30), days_from_civil(2026, 11, 1, 5, 30),
       days_from_civil(2026, 11, 1, 6, 30)},
  };
  for (const Case& c : cases) {
    const auto set = fake_clock_at(c.local);
    ASSERT_TRUE(set) << c.local;
    EXPECT_NEAR(set->now_days(), c.local_days, 1e-9) << c.local;
    const double stamp = set->stamp_seconds();
    EXPECT_TRUE(std::abs(stamp - c.one_instant * 86400) < 1e-3 || std::abs(stamp - c.other_instant * 86400) < 1e-3)
        << c.local << " " << std::fixed << stamp;
  }
}

TEST(Clock, SummerTimeMovesTheCalendarButNotTheStamp) {
  testing::TimeZone zone("America/New_York");
  const SystemClock clock(read_moment);
  struct Case {
    double before;  // UTC; the clock is read there and an hour later
    double local_before, local_after;
  };
  const Case cases[] = {
      // 2026-03-08: at 07:00 UTC, 02:00 EST becomes 03:00 EDT.
      {testing::unix_seconds(2026, 3, 8, 6, 30), days_from_civil(2026, 3, 8, 1, 30),
       days_from_civil(2026, 3, 8, 3, 30)},
      // 2026-11-01: at 06:00 UTC, 02:00 EDT becomes 01:00 EST.
      {testing::unix_seconds(2026, 11, 1, 5, 30), days_from_civil(2026, 11, 1, 1, 30),
       days_from_civil(2026, 11, 1, 1, 30)},
  };
  for (const Case& c : cases) {
    moment = c.before;
    const double stamp = clock.stamp_seconds();
    EXPECT_NEAR(clock.now_days(), c.local_before, 1e-9);
    moment += 3600;
    EXPECT_NEAR(clock.stamp_seconds() - stamp, 3600, 1e-6);
    EXPECT_NEAR(clock.now_days(), c.local_after, 1e-9);
  }
}

TEST(Random, IntegerRangesAreInclusive) {
  struct Case {
    std::int64_t a, b, lo, hi;
  };
  for (Case c : {Case{1, 4, 1, 4}, Case{4, 1, 1, 4}, Case{-3, 3, -3, 3}, Case{5, 5, 5, 5}, Case{0, 1, 0, 1}}) {
    Random r(1);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
      auto v = r.irandom_range(c.a, c.b);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1)) << c.a << ".." << c.b;
  }
}

TEST(Random, RealRangesAndChoices) {
  Random r(2);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 5000; ++i) {
    double v = r.random_range(10, -10);
    ASSERT_GE(v, -10);
    ASSERT_LT(v, 10);
    lo = std::min(lo, v), hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -9.9);
  EXPECT_GT(hi, 9.9);
  EXPECT_EQ(r.random_range(3, 3), 3);
  EXPECT_EQ(r.random_range(NAN, 3), 3);
  EXPECT_EQ(r.random_range(INFINITY, NAN), 0);

  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) picked.insert(r.choose<std::string>({"a", "b", "c"}));
  EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(r.choose<int>({}), 0);
}

std::vector<std::int64_t> draws(Random& r, int n = 8) {
  std::vector<std::int64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(r.irandom_range(0, 1'000'000'000));
  return out;
}

TEST(Random, RandomizeGivesAFreshStreamEveryCall) {
  // Several re-seeds in one frame (nothing reads a clock) still differ from each other.
  Random r(1234);
  std::set<std::vector<std::int64_t>> streams;
  for (int i = 0; i < 50; ++i) {
    r.randomize();
    streams.insert(draws(r));
  }
  EXPECT_EQ(streams.size(), 50u);
}

TEST(Random, TheMasterSeedRepeatsTheRun) {
  auto run = [](std::uint64_t seed) {
    Random r(seed);
    auto out = draws(r);
    r.randomize();
    auto more = draws(r);
    r.randomize();
    out.insert(out.end(), more.begin(), more.end());
    out.push_back(static_cast<std::int64_t>(r.random_range(0, 1e9)));
    return out;
  };
  EXPECT_EQ(run(1234), run(1234));
  EXPECT_NE(run(1234), run(1235));
  EXPECT_NE(run(1), run(1ull << 32));  // both halves of the seed count
  Random a(77), b(1);
  b.set_seed(77);
  EXPECT_EQ(draws(a), draws(b));
}

}  // namespace
}  // namespace fv
