// The MARKETPLACE tab and the V.I.P tier-up its controller runs in every battle frame.
#include "market/market_fixture.h"
#include "market/market_panel.h"
#include "menu/marks.h"

namespace fv::testing {
namespace {

struct TierCase {
  double tier, cur, max;
  double tier1, cur1, max1;  // after one tier-up
};

TEST(VipTierUp, OneTierAtMostPerStepAgainstTheStoredNeed) {
  const TierCase cases[] = {
      {0, 260, 250, 1, 10, 500},      // thirteen claims
      {0, 250, 250, 1, 0, 500},       // the need exactly
      {0, 750, 250, 1, 500, 500},     // then tier 2 on the next step
      {1, 500, 500, 2, 0, 1000},
      {0, 249, 250, 0, 249, 250},
      {8, 250000, 250000, 9, 0, 999999},
      {9, 5e6, 999999, 9, 5e6, 999999},  // the last tier never moves
      {3, 100, 250, 3, 100, 3500},    // a stale loaded need is compared once, then set
  };
  for (const TierCase& c : cases) {
    GameState g;
    g.VIP_tier = c.tier, g.vXP_cur = c.cur, g.vXP_max = c.max;
    vip_tier_up(g);
    EXPECT_EQ(g.VIP_tier, c.tier1) << c.tier << " " << c.cur;
    EXPECT_EQ(g.vXP_cur, c.cur1) << c.tier << " " << c.cur;
    EXPECT_EQ(g.vXP_max, c.max1) << c.tier << " " << c.cur;
  }
}

using MarketPanel = MarketTest;

TEST_F(MarketPanel, TheTierRisesOneAFrameOnTheBattleWithThePanelClosed) {
  battle();
  gs().vXP_cur = 750;
  game.run(1);
  EXPECT_EQ(gs().VIP_tier, 1);
  EXPECT_EQ(gs().vXP_cur, 500);
  EXPECT_EQ(gs().vXP_max, 500);
  game.run(1);
  EXPECT_EQ(gs().VIP_tier, 2);
  EXPECT_EQ(gs().vXP_cur, 0);
  EXPECT_EQ(gs().vXP_max, 1000);

  gs().VIP_tier = 9;
  gs().vXP_cur = 3e6;
  game.run(3);
  EXPECT_EQ(gs().VIP_tier, 9);
  EXPECT_EQ(gs().vXP_max, 999999);
}

TEST_F(MarketPanel, TheTierRisesOnTheFrameAVendorTapLeavesTheBattle) {
  battle();
  open_tab();
  Entity& b = the("market_button_1");
  game.press(b.x, b.y);
  game.run(1);
  gs().vXP_cur = 260;
  game.release(b.x, b.y);
  game.run(1);
  EXPECT_EQ(rt().screen(), "dailyrewards");
  EXPECT_EQ(gs().VIP_tier, 1);
  EXPECT_EQ(gs().vXP_cur, 10);
  game.run(5);  // and not on the vendor's screen
  gs().vXP_cur = 600;
  game.run(2);
  EXPECT_EQ(gs().VIP_tier, 1);
}

TEST_F(MarketPanel, ButtonsAndIconsOpenTheirVendorsWhileTheTabIsShown) {
  const std::pair<const char*, const char*> entries[] = {
      {"1", "dailyrewards"}, {"2", "runevendor"}, {"4", "buycaps"}, {"8", "VIP"}};
  for (const auto& [n, screen] : entries)
    for (const char* part : {"market_button_", "market_icon_"}) {
      battle();
      open_tab();
      tap(std::string(part) + n);
      EXPECT_EQ(rt().screen(), screen) << part << n;
    }
}

TEST_F(MarketPanel, ThePageShowsAndTakesTapsOnlyWhileTheTabIsUp) {
  battle();
  Entity& b = the("market_button_2");
  // Closed: hidden, and a release where the button rests does nothing.
  game.run(1);
  EXPECT_FALSE(b.visible);
  ASSERT_TRUE(game.tap(b));
  EXPECT_EQ(rt().screen(), "main");
  EXPECT_FALSE(drew("RUNE"));

  // Another tab: the hidden buttons follow the panel up, and still take nothing.
  ASSERT_TRUE(game.tap(*tab_button(rt(), 1)));
  game.run(10);
  EXPECT_FALSE(b.visible);
  ASSERT_TRUE(game.tap(b));
  EXPECT_EQ(rt().screen(), "main");

  // Tab 6 while the panel is still sliding up: shown, captioned and tappable.
  battle();
  ASSERT_TRUE(game.tap(*tab_button(rt(), 6)));
  game.run(1);
  EXPECT_FALSE(the("market_button_8").visible);  // the panel has not yet left its rest
  game.run(1);
  ASSERT_EQ(gs().menu_open, 1);
  ASSERT_GT(rt().first<menu_tausta>()->y, kPanelOpenY);
  Entity& vip = the("market_button_8");
  EXPECT_TRUE(vip.visible);
  const DrawCall* tier = text("V.I.P Tier 0");
  ASSERT_NE(tier, nullptr);
  EXPECT_DOUBLE_EQ(tier->y, vip.y + 23);
  const DrawCall* xp = text("vXP 0/250 to next tier");
  ASSERT_NE(xp, nullptr);
  EXPECT_DOUBLE_EQ(xp->y, vip.y + 39);
  EXPECT_DOUBLE_EQ(xp->x, 180);
  // The panel rises 213 / 5 px a frame: the release lands where the icon stands next frame.
  Entity& icon = the("market_icon_2");
  game.press(icon.x, icon.y);
  game.run(1);
  ASSERT_GT(rt().first<menu_tausta>()->y - kPanelOpenY, 213.0 / 5);
  game.release(icon.x, icon.y - 213.0 / 5);
  game.run(1);
  EXPECT_EQ(rt().screen(), "runevendor");
}

TEST_F(MarketPanel, TheWaitingMarksStandOverTheDailyAndChestButtons) {
  gs().tutorial_finished = 1;
  gs().daily_timer_cur = 0;
  gs().chest_1_timer_cur = 0;
  battle();
  open_tab();
  game.run(1);
  const Entity& daily = first<huutomerkki_daily>();
  const Entity& chest = first<huutomerkki_daily_chest>();
  EXPECT_TRUE(daily.visible);
  EXPECT_DOUBLE_EQ(daily.x, the("market_button_1").x);
  EXPECT_DOUBLE_EQ(daily.y, the("market_button_1").y - 28);
  EXPECT_DOUBLE_EQ(chest.x, the("market_button_3").x);
  EXPECT_DOUBLE_EQ(chest.y, the("market_button_3").y - 28);
}

TEST_F(MarketPanel, TheLinesShowTierNineWithItsNeed) {
  gs().VIP_tier = 9;
  gs().vXP_cur = 1234;
  battle();
  open_tab();
  EXPECT_TRUE(drew("V.I.P Tier 9"));
  EXPECT_TRUE(drew("vXP 1234/999999 to next tier"));
  const Entity& b = the("market_button_3");
  const DrawCall* label = text("RACIAL");
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->x, b.x);
  EXPECT_DOUBLE_EQ(label->y, b.y - 12);
}

}  // namespace
}  // namespace fv::testing
