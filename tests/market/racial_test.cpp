// The racial chests: payments and guards, the rolls by band, unlocks with their NEW marks, the
// pour and the level-ups it brings, the reveal's close, the ways out, and what the screen shows.
#include <cmath>
#include <ostream>

#include "market/market_fixture.h"
#include "market/racial.h"

namespace fv::testing {
namespace {

TEST(RacialChestTable, RollsFallIntoTheirBandsAndRacesIntoTheirRarities) {
  struct Case {
    int chest, roll, first, last;
  };
  const Case cases[] = {{1, 70, 1, 4},   {1, 71, 5, 7},    {2, 1, 1, 4},     {2, 50, 1, 4},
                        {2, 51, 5, 7},   {2, 95, 5, 7},    {2, 96, 8, 10},   {2, 100, 8, 10},
                        {3, 96, 11, 12}, {4, 51, 11, 12},  {5, 65, 11, 12},  {5, 66, 13, 14},
                        {5, 96, 15, 16}, {6, 50, 13, 14},  {6, 51, 15, 16}};
  for (const Case& c : cases) {
    const ChestBand b = chest_band(c.chest, c.roll);
    EXPECT_EQ(b.first_race, c.first) << c.chest << " " << c.roll;
    EXPECT_EQ(b.last_race, c.last) << c.chest << " " << c.roll;
  }
  const std::pair<double, int> rarities[] = {{0, 1},  {4, 1},  {5, 2},  {7, 2},  {8, 3}, {10, 3},
                                             {11, 4}, {12, 4}, {13, 5}, {14, 5}, {15, 6}, {16, 6}};
  for (const auto& [race, rarity] : rarities) EXPECT_EQ(race_rarity(race), rarity) << race;
}

class Racial : public MarketTest {
 protected:
  void SetUp() override { open("racialchests"); }
  racial_controller& ctl() { return first<racial_controller>(); }
  std::string chest(int k) { return "racial_button_" + std::to_string(k); }
  // Taps chest k with the rolls scripted: three slot rolls, then each slot's race.
  void open_chest(int k, std::vector<int> rolls) {
    ctl().scripted_rolls = std::move(rolls);
    tap(chest(k));
  }
  // Runs until the pour is done, then the release that closes the reveal.
  void finish_and_close() {
    for (int i = 0; i < 60 && ctl().xp_pool > 0; ++i) game.run(1);
    ASSERT_EQ(ctl().xp_pool, 0);
    game.tap(180, 10);
    ASSERT_EQ(ctl().open_chest(), 0);
  }
  double& level(int r) { return gs().race_level_[r]; }
  double& xp(int r) { return gs().race_xp_cur_[r]; }
};

TEST_F(Racial, TheFreeChestTakesStockFirstThenRestartsItsTimerLessTheMerchantsHours) {
  gs().chest_1_timer_cur = 0;
  gs().chests_1 = 1;
  open_chest(1, {1, 1, 1, 1});
  EXPECT_EQ(gs().chests_1, 0);
  EXPECT_EQ(gs().chest_1_timer_cur, 0);  // still ready
  EXPECT_EQ(gs().free_respecs, 0);
  finish_and_close();

  for (const auto& [bonus, restart] : {std::pair{0.0, 28800.0}, {10800.0, 18000.0}, {21600.0, 7200.0}}) {
    gs().chest_1_timer_cur = 0;
    gs().merchant_bonus_chest_1_timer = bonus;
    open_chest(1, {1, 1, 1, 1});
    EXPECT_EQ(gs().chest_1_timer_cur, restart) << bonus;
    finish_and_close();
  }
  // Waiting and nothing in stock: nothing opens.
  ASSERT_GT(gs().chest_1_timer_cur, 0);
  tap(chest(1));
  EXPECT_EQ(ctl().open_chest(), 0);
}

TEST_F(Racial, BoughtChestsTakeStockBeforeCapsAndEachBringsARespec) {
  for (int k = 2; k <= 6; ++k) {
    double& stock = gs().*kRacialChests[k - 1].stock;
    stock = 1;
    gs().caps = 1000;
    const double respecs = gs().free_respecs;
    open_chest(k, {1, 1, 1, 1, 1, 1});
    EXPECT_EQ(stock, 0) << k;
    EXPECT_EQ(gs().caps, 1000) << k;
    EXPECT_EQ(gs().free_respecs, respecs + 1) << k;
    finish_and_close();

    const double price = kRacialChests[k - 1].price;
    gs().caps = price - 1;
    tap(chest(k));
    EXPECT_EQ(ctl().open_chest(), 0) << k;
    EXPECT_EQ(gs().caps, price - 1);
    gs().caps = price;
    open_chest(k, {1, 1, 1, 1, 1, 1});
    EXPECT_EQ(ctl().open_chest(), k);
    EXPECT_EQ(gs().caps, 0) << k;
    finish_and_close();
  }
}

TEST_F(Racial, ALockedRaceInTwoSlotsIsNewOnBothAndGainsBothSlotsExperience) {
  gs().chests_6 = 1;
  ASSERT_EQ(level(15), 0);
  open_chest(6, {100, 100, 1, 15, 15});
  EXPECT_EQ(level(15), 1);
  EXPECT_EQ(gs().new1, 1);
  EXPECT_EQ(gs().new2, 1);
  EXPECT_EQ(gs().new3, 0);
  EXPECT_EQ(xp(15), 2);  // the tap frame's pour, one point per slot
  EXPECT_TRUE(drew("0/20"));  // the lines come before the pour, with the new race's need
  for (int i = 0; i < 60 && ctl().xp_pool > 0; ++i) game.run(1);
  // 20 to reach level 2 (the surplus dropped), then 80 more: 100 poured in all.
  EXPECT_EQ(level(15), 2);
  EXPECT_EQ(xp(15), 80);
  EXPECT_EQ(gs().lvlup1, 1);
  EXPECT_EQ(gs().lvlup2, 1);
  game.run(1);
  EXPECT_TRUE(drew("LEVEL UP! DMG AND HP X2"));
  finish_and_close();
  EXPECT_EQ(gs().new1 + gs().new2 + gs().lvlup1 + gs().lvlup2, 0);

  // An unlocked race gets no NEW, on either slot.
  gs().chests_2 = 1;
  open_chest(2, {1, 1, 1, 2, 2});
  EXPECT_EQ(gs().new1 + gs().new2, 0);
}

TEST_F(Racial, LevelUpsComeTheFrameAfterTheThresholdAndDropTheSurplus) {
  gs().chests_1 = 1;
  xp(1) = 19;
  open_chest(1, {1, 1, 1, 1});
  EXPECT_TRUE(drew("19/20"));
  EXPECT_TRUE(drew("LVL 1"));
  game.run(1);
  EXPECT_TRUE(drew("0/20"));
  EXPECT_TRUE(drew("LVL 2"));
  EXPECT_EQ(gs().lvlup1, 1);
  game.run(1);
  EXPECT_TRUE(drew("1/100"));
  finish_and_close();

  // One race in both slots: 19 to 21, then level 2 from 0.
  gs().chests_2 = 1;
  xp(2) = 19;
  open_chest(2, {1, 1, 1, 2, 2});
  EXPECT_EQ(xp(2), 21);
  game.run(1);
  EXPECT_EQ(level(2), 2);
  EXPECT_EQ(xp(2), 2);  // 0 after the level-up, then this frame's two points
  EXPECT_EQ(gs().lvlup1, 1);
  EXPECT_EQ(gs().lvlup2, 1);
  finish_and_close();

  // The top level never rises; its experience keeps growing.
  level(3) = 6;
  xp(3) = 99999;
  gs().chests_1 = 1;
  open_chest(1, {1, 1, 1, 3});
  finish_and_close();
  EXPECT_EQ(level(3), 6);
  EXPECT_EQ(xp(3), 100009);

  // Three races reaching their thresholds in one frame each flag their own card.
  for (int r : {11, 12, 13}) {
    level(r) = 1;
    xp(r) = 19;
  }
  gs().chests_4 = 1;
  open_chest(4, {60, 60, 100, 11, 12, 13});
  game.run(1);
  for (int r : {11, 12, 13}) EXPECT_EQ(level(r), 2) << r;
  EXPECT_EQ(gs().lvlup1 + gs().lvlup2 + gs().lvlup3, 3);
}

TEST_F(Racial, NeitherWayOutNorTheClosingReleaseActsDuringAReveal) {
  gs().chests_3 = 1;
  gs().free_respecs = 0;
  open_chest(3, {1, 1, 1, 5, 6});
  ASSERT_EQ(gs().free_respecs, 1);
  tap("free_respec");
  tap("racial_back");
  EXPECT_EQ(rt().screen(), "racialchests");
  EXPECT_EQ(gs().free_respecs, 1);
  EXPECT_EQ(ctl().open_chest(), 3);
  for (int i = 0; i < 60 && ctl().xp_pool > 0; ++i) game.run(1);
  EXPECT_EQ(level(5) + level(6), 4);  // 40 each: both reached level 2
  // Pool empty, reveal still up: a release on the exit closes the reveal and does nothing else.
  tap("racial_back");
  EXPECT_EQ(rt().screen(), "racialchests");
  EXPECT_EQ(ctl().open_chest(), 0);

  // The release that closes lands on chest 6, which has stock: chest 6 stays shut.
  gs().chests_2 = 1;
  open_chest(2, {1, 1, 1, 1, 2});
  for (int i = 0; i < 60 && ctl().xp_pool > 0; ++i) game.run(1);
  gs().chests_6 = 2;
  tap(chest(6));
  EXPECT_EQ(ctl().open_chest(), 0);
  EXPECT_EQ(gs().chests_6, 2);
  EXPECT_EQ(gs().free_respecs, 2);

  tap("free_respec");
  EXPECT_EQ(gs().free_respecs, 1);
  EXPECT_EQ(rt().screen(), "create_char");
  EXPECT_EQ(gs().enemies_spawned_per_wave, 1);
  EXPECT_EQ(gs().max_enemies_per_wave, 1);
  EXPECT_EQ(gs().enemies_killed_per_wave, 0);
}

TEST_F(Racial, ButtonsCaptionsCountsAndCountdown) {
  gs().chest_1_timer_cur = 28800;
  gs().chests_1 = 0;
  gs().chests_2 = 3;
  gs().caps = 125;
  game.run(2);  // the art shows a frame after it is set
  EXPECT_EQ(the(chest(1)).sprite, "button_gray");
  EXPECT_EQ(the(chest(2)).sprite, "button_green");
  EXPECT_EQ(the(chest(6)).sprite, "button_purple");  // purple without stock, whatever the caps
  EXPECT_TRUE(drew("OPENS"));
  EXPECT_TRUE(drew("SOON"));
  EXPECT_TRUE(drew("OPENS IN 08:00:00"));
  EXPECT_TRUE(drew("X3"));
  EXPECT_TRUE(drew("750"));
  EXPECT_TRUE(drew("125X"));
  gs().chest_1_timer_cur = 0;
  game.run(2);
  EXPECT_EQ(the(chest(1)).sprite, "button_green");
  EXPECT_TRUE(drew("OPENS IN 00:00:00"));
}

TEST_F(Racial, TheRevealDimsShowsItsCardsAndTurnsItsGlows) {
  gs().chests_4 = 1;
  gs().chests_1 = 1;
  EXPECT_FALSE(the("race_reward_1").visible);
  open_chest(4, {1, 60, 100, 8, 11, 14});
  EXPECT_EQ(ctl().alpha, 0);  // the reveal shows from the next frame
  game.run(1);
  EXPECT_NEAR(ctl().alpha, 0.05, 1e-9);
  EXPECT_TRUE(the("race_reward_3").visible);
  EXPECT_FALSE(the("racial_back").visible);
  EXPECT_FALSE(the("racial_caps_icon").visible);
  EXPECT_EQ(the("race_reward_2").sprite, "race_ukko_11");
  // The glows take each card's rarity as their subimage.
  std::vector<double> frames;
  for (const DrawCall& c : game.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == "big_arti_tausta") frames.push_back(c.frame);
  EXPECT_EQ(frames, (std::vector<double>{2, 3, 4})) << frames.size();
  game.run(14);
  EXPECT_NEAR(ctl().alpha, 0.75, 1e-9);
  game.run(1);  // the 16th frame
  EXPECT_NEAR(ctl().alpha, 0.8, 1e-9);
  finish_and_close();
  game.run(1);
  EXPECT_TRUE(the("racial_back").visible);
  EXPECT_FALSE(the("race_reward_1").visible);

  // The next reveal of the visit is dark at once, with one card for the free chest.
  open_chest(1, {1, 1, 1, 1});
  game.run(1);
  EXPECT_NEAR(ctl().alpha, 0.8, 1e-9);
  EXPECT_TRUE(the("race_reward_1").visible);
  EXPECT_FALSE(the("race_reward_2").visible);
}

// What the last frame drew of a reveal: its overlay, the cards over it, and the widgets of the
// list that the reveal hides.
struct Reveal {
  bool overlay = false;
  int cards_over_overlay = 0;
  bool exit = false, caps_icon = false;
  bool operator==(const Reveal&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Reveal& r) {
  return o << "overlay " << r.overlay << ", cards " << r.cards_over_overlay << ", exit " << r.exit << ", caps icon "
           << r.caps_icon;
}
Reveal drawn_reveal(const TestGame& game) {
  Reveal r;
  for (const DrawCall& c : game.frame_record().calls) {
    if (c.kind == DrawCall::Kind::rect && c.y2 == 640) r.overlay = true;
    if (c.kind != DrawCall::Kind::sprite) continue;
    if (c.name.starts_with("race_ukko_") && r.overlay) ++r.cards_over_overlay;
    if (c.name == "button_orange") r.exit = true;
    if (c.name == "caps_icon") r.caps_icon = true;
  }
  return r;
}

TEST_F(Racial, ARevealOpensAndClosesWholeInOneFrame) {
  const Reveal browsing{false, 0, true, true}, revealing{true, 2, false, false};
  gs().chests_2 = 1;
  open_chest(2, {1, 1, 1, 1, 2});
  EXPECT_EQ(drawn_reveal(game), browsing) << "the tap frame";
  game.run(1);
  EXPECT_EQ(drawn_reveal(game), revealing) << "the reveal's first frame";
  finish_and_close();
  EXPECT_EQ(drawn_reveal(game), revealing) << "the closing frame";
  game.run(1);
  EXPECT_EQ(drawn_reveal(game), browsing) << "the frame after the close";
}

TEST_F(Racial, FreeRespecShowsOnlyWhileHeldAndTheXpBarStopsAtFull) {
  gs().free_respecs = 0;
  game.run(1);
  EXPECT_FALSE(drew("RESPEC"));
  tap("free_respec");
  EXPECT_EQ(rt().screen(), "racialchests");

  // Experience far past the need (an old save): the bar is full, not five times over.
  xp(1) = 100;
  gs().chests_1 = 1;
  open_chest(1, {1, 1, 1, 1});
  double bar = -1;
  for (const DrawCall& c : game.frame_record().calls)
    if (c.kind == DrawCall::Kind::sprite && c.name == "HB_bosstimer") bar = c.xscale;
  EXPECT_DOUBLE_EQ(bar, 1.5);

  // NEW stands over the card, centred on the point its glow turns about.
  finish_and_close();
  gs().chests_1 = 1;
  open_chest(1, {100, 1, 1, 6});
  const DrawCall* mark = text("NEW");
  ASSERT_NE(mark, nullptr);
  const Entity& c = the("race_reward_1");
  EXPECT_DOUBLE_EQ(mark->x, c.x);
  EXPECT_DOUBLE_EQ(mark->y, c.y - 16);
}

TEST_F(Racial, TheNewBannerPulsesInANineteenFrameCycle) {
  std::vector<double> scales;
  for (int i = 0; i < 40; ++i) {
    scales.push_back(first<new_texts>().scale);
    game.run(1);
  }
  // From the screen's first update: 1.05 up to 1.25 twice, down to 0.80, up again.
  const std::vector<double> expected = {1.05, 1.10, 1.15, 1.20, 1.25, 1.25, 1.20, 1.15, 1.10, 1.05,
                                        1.00, 0.95, 0.90, 0.85, 0.80, 0.85, 0.90, 0.95, 1.00, 1.05,
                                        1.10, 1.15, 1.20, 1.25, 1.25};
  // The fixture's entry ran the first update already.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-9) << i;
  // 19 frames a cycle from there on.
  for (size_t i = 0; i + 19 < scales.size(); ++i) EXPECT_NEAR(scales[i], scales[i + 19], 1e-9) << i;
}

}  // namespace
}  // namespace fv::testing
