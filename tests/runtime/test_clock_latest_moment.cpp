// The fake clock stops at the latest moment a clock holds, however its frames and jumps add up,
// so every stamp it gives stays a finite number of seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/clock.h"

namespace fv {
namespace {

TEST(FakeClock, HoldsAtTheLatestMoment) {
  FakeClock c(kClockLatestDays - 1.0 / 86400);  // a second before it
  for (int f = 0; f < 60; ++f) c.on_frame();
  EXPECT_EQ(c.now_days(), kClockLatestDays);
  for (int jump = 0; jump < 3; ++jump) c.advance_seconds(1.7e308);
  EXPECT_EQ(c.now_days(), kClockLatestDays);
  EXPECT_TRUE(std::isfinite(c.stamp_seconds()));
  c.advance_seconds(NAN);
  EXPECT_EQ(c.now_days(), kClockLatestDays);
  c.advance_seconds(-86400);  // set back, it runs again
  EXPECT_EQ(c.now_days(), kClockLatestDays - 1);
}

}  // namespace
}  // namespace fv
