// The cap fountain's claim and countdown with its bottles, and the V.I.P room's pages.
#include "market/caps_fountain.h"
#include "market/market_fixture.h"
#include "market/vip_room.h"

namespace fv::testing {
namespace {

using Fountain = MarketTest;

// The claim is followed by a second tap while the new countdown runs. Caps staying at 25 shows
// that a timer above zero refuses the claim, even though the button was just used.
TEST_F(Fountain, AReadyFountainPaysOnceAndCountsDownTwelveHours) {
  open("buycaps");
  gs().capfountain_timer_cur = -500000;  // long away: one claim all the same
  gs().caps = 0;
  game.run(1);
  // One frame brings the overdue -500000 up to 0, so time missed is not stored as extra claims.
  EXPECT_EQ(gs().capfountain_timer_cur, 0);
  EXPECT_TRUE(drew("CLAIM"));
  tap("caps_claim");
  EXPECT_EQ(gs().caps, 25);
  // 12 hours of 3600 seconds. The tap's own frame already draws the new countdown and the new caps
  // count.
  EXPECT_EQ(gs().capfountain_timer_cur, 43200);
  EXPECT_TRUE(drew("12:00:00"));
  EXPECT_TRUE(drew("25X"));
  tap("caps_claim");
  EXPECT_EQ(gs().caps, 25);
}

TEST_F(Fountain, CountdownTextsRoundToWholeSeconds) {
  open("buycaps");
  // Rounding comes before the split into hours, minutes and seconds: 59.6 becomes 60 and carries
  // into 00:01:00, while 0.4 becomes 0.
  const std::pair<double, const char*> cases[] = {
      {0.4, "00:00:00"}, {59.6, "00:01:00"}, {125, "00:02:05"}, {3660, "01:01:00"}, {43199, "11:59:59"}};
  for (const auto& [t, shown] : cases) {
    gs().capfountain_timer_cur = t;
    gs().caps = 0;
    game.run(1);
    EXPECT_TRUE(drew(shown)) << t;
  }
  // The text reads 00:00:00 here, yet the claim is refused: readiness follows the timer itself,
  // not its rounded text.
  gs().capfountain_timer_cur = 0.4;
  tap("caps_claim");
  EXPECT_EQ(gs().caps, 0);
}

TEST_F(Fountain, BottlesRideFromTheLeftAndLeaveAt380) {
  open("buycaps");
  ASSERT_EQ(rt().count<bottle>(), 1);
  // Use this reference only before the long run below, since bottles leave the screen as it goes
  // on.
  const bottle& b = first<bottle>();
  EXPECT_GE(b.y, 45);
  EXPECT_LE(b.y, 65);
  EXPECT_LT(b.depth, the("caps_conveyor").depth);
  game.run(400);
  for (const bottle* o : rt().all<bottle>()) EXPECT_LT(o->x, 380);
  EXPECT_LE(rt().count<bottle>(), 13);
  EXPECT_GE(rt().count<bottle>(), 6);
  tap("caps_back");
  EXPECT_EQ(rt().screen(), "main");
}

using VipRoom = MarketTest;

TEST_F(VipRoom, EveryVisitStartsOnPageOneAndTheArrowsStopAtTheEnds) {
  for (double tier : {0.0, 9.0}) {
    gs().VIP_tier = tier;
    gs().vXP_max = tier == 9 ? 999999 : 250;
    open("VIP");
    EXPECT_TRUE(drew("V.I.P TIER 1 BENEFITS"));
    EXPECT_TRUE(drew("5% MORE FOGRIM SHARDS"));
    EXPECT_FALSE(the("vip_left").visible);
    EXPECT_TRUE(the("vip_right").visible);
    EXPECT_TRUE(drew(tier == 9 ? "YOU ARE TIER 9 V.I.P" : "YOU ARE TIER 0 V.I.P"));
    EXPECT_TRUE(drew(tier == 9 ? "vXP 0/999999 TO NEXT TIER" : "vXP 0/250 TO NEXT TIER"));
  }
  gs().sfx = 1;
  // With so long a click, earlier ones are still among the voices when clicks() counts them, so
  // its result is the total since here.
  rt().audio().set_length("click", 1e12);
  // Eight taps from page 1 reach page 9, the last one.
  for (int i = 0; i < 8; ++i) tap("vip_right");
  EXPECT_EQ(first<VIP_controller>().vip_tier, 9);
  EXPECT_TRUE(drew("100% MORE FOGRIM SHARDS"));
  EXPECT_EQ(clicks(), 8);
  game.run(1);
  EXPECT_FALSE(the("vip_right").visible);
  tap("vip_right");
  EXPECT_EQ(first<VIP_controller>().vip_tier, 9);
  EXPECT_EQ(clicks(), 8);
  tap("vip_left");
  EXPECT_EQ(first<VIP_controller>().vip_tier, 8);
  tap("VIP_back");
  EXPECT_EQ(rt().screen(), "main");
  // Turning left and leaving added one click between them, from 8 to 9.
  EXPECT_EQ(clicks(), 9);
}

TEST_F(VipRoom, TheRightArrowGrowsOnATapAndShrinksBackInTenths) {
  open("VIP");
  Entity& arrow = the("vip_right");
  ASSERT_TRUE(game.tap(arrow));
  EXPECT_NEAR(arrow.image_xscale, 1.1, 1e-9);
  game.run(1);
  EXPECT_DOUBLE_EQ(arrow.image_xscale, 1);
  EXPECT_DOUBLE_EQ(arrow.image_yscale, 1);
  // The title's gradient runs from white at the top left to magenta.
  const DrawCall* title = text("V.I.P TIER 2 BENEFITS");
  // Finding the tier 2 title shows that the same tap also turned the page from 1 to 2.
  ASSERT_NE(title, nullptr);
}

}  // namespace
}  // namespace fv::testing
