// The camp's numbers on their own: hero prices, gold per kill, the blacksmith cycle, the ladder.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "menu/camp_rules.h"

namespace fv::camp {
namespace {

// Each rank up to 4 multiplies the starting 10 by 1.6, rank 5 costs 500, and each power multiplies
// by 80. The fraction is dropped last: rank 4 at power 3 is 65.536 * 512000 = 33554432, where
// starting from the floored 65 would give 33280000.
TEST(HeroPrice, FollowsTheLadder) {
  struct Case {
    double rank, power, price;
  };
  const Case cases[] = {{0, 0, 10},     {1, 0, 16},      {2, 0, 25},        {3, 0, 40},
                        {4, 0, 65},     {5, 0, 500},     {0, 1, 800},       {1, 1, 1280},
                        {5, 1, 40000},  {0, 2, 64000},   {5, 2, 3200000},   {4, 3, 33554432}};
  for (const Case& c : cases)
    EXPECT_EQ(hero_price(c.rank, c.power), c.price) << "rank " << c.rank << " power " << c.power;
}

// Multiplying by 80 a million times overflows a double, so the price has to stop at the largest
// finite value instead of becoming infinity.
TEST(HeroPrice, StaysFiniteAtAbsurdPowers) {
  EXPECT_EQ(hero_price(0, 1e6), std::numeric_limits<double>::max());
  EXPECT_EQ(hero_price(5, 1e6), std::numeric_limits<double>::max());
}

// The figures fit 1.5^(stage - 1) with the fraction dropped. The perk's 100 percent has to come in
// before that: stage 2 is 1.5, which reads 1 plain and 3 with the perk, not 2.
TEST(MoneyPerKill, ByStageWithAndWithoutTheGoldPerk) {
  const double plain[] = {1, 1, 2, 3, 5};
  const double sniffing[] = {2, 3, 4, 6, 10};
  for (int stage = 1; stage <= 5; ++stage) {
    EXPECT_EQ(money_per_kill(stage, 0), plain[stage - 1]) << stage;
    EXPECT_EQ(money_per_kill(stage, 100), sniffing[stage - 1]) << stage;
  }
  EXPECT_TRUE(std::isfinite(money_per_kill(1e6, 0)));
}

class Smith : public ::testing::Test {
 protected:
  void SetUp() override {
    gs.smith_rank = gs.smith_level = gs.smith_level_real = 1;
    gs.smith_hp_multi = gs.smith_dmg_multi = 1;
    gs.upgrade_cost_4 = 100;
  }
  // Slot 1 is alive, slot 2 has fallen at 0 hit points and slot 3 is null, so each purchase has to
  // cope with all three.
  void buy() { buy_smith_tier(gs, {&hp[0], &hp[1], nullptr}); }
  GameState gs;
  double hp[2] = {1001, 0};
};

// Four purchases make a cycle and raise smith_level, while smith_level_real keeps counting, so
// five purchases from 1 give level 2, rank 2 and a count of 6. The price steps are uneven: times
// 16, 8, 10, 8, then 24.
TEST_F(Smith, PriceSequenceOverOneAndAHalfCycles) {
  std::vector<double> prices{gs.upgrade_cost_4};
  for (int i = 0; i < 5; ++i) buy(), prices.push_back(gs.upgrade_cost_4);
  EXPECT_EQ(prices, (std::vector<double>{100, 1600, 12800, 128000, 1024000, 24576000}));
  EXPECT_EQ(gs.smith_level, 2);
  EXPECT_EQ(gs.smith_rank, 2);
  EXPECT_EQ(gs.smith_level_real, 6);
}

TEST_F(Smith, TierEffectsAndShownStrengths) {
  EXPECT_EQ(smith_strength(gs), 100);
  buy();  // armor: x2, current hit points too
  EXPECT_EQ(gs.smith_hp_multi, 2);
  EXPECT_EQ(hp[0], 2002);
  EXPECT_EQ(hp[1], 0);
  EXPECT_EQ(smith_strength(gs), 100);
  buy();  // weapon: x2
  EXPECT_EQ(gs.smith_dmg_multi, 2);
  EXPECT_EQ(smith_strength(gs), 25);
  gs.current_fogrim = 10;
  buy();  // drone: +25 pool and +25 now
  EXPECT_EQ(gs.smith_fogrim, 25);
  EXPECT_EQ(gs.current_fogrim, 35);
  EXPECT_EQ(smith_strength(gs), 25);
  buy();  // gear: x1.25 both, hit points stay
  EXPECT_EQ(gs.smith_hp_multi, 2.5);
  EXPECT_EQ(gs.smith_dmg_multi, 2.5);
  EXPECT_EQ(hp[0], 2002);
  EXPECT_EQ(gs.smith_level, 2);
  EXPECT_EQ(gs.smith_rank, 1);
  EXPECT_EQ(smith_strength(gs), 150);  // level 2 armor reads 150
  hp[0] = 3;
  buy();  // level 2 armor: x2.5, fractions kept
  EXPECT_EQ(gs.smith_hp_multi, 6.25);
  EXPECT_EQ(hp[0], 7.5);
  // Writing the rank directly reads the level 2 gear strength without buying the two tiers
  // between.
  gs.smith_rank = 4;
  EXPECT_EQ(smith_strength(gs), 50);
  EXPECT_EQ(kSmithTiers[4].name, "GEAR UPGRADE");
  EXPECT_EQ(kSmithTiers[4].unit, "% HERO DMG & HP");
}

TEST_F(Smith, ShownStrengthIsWhatTheFactorAdds) {
  for (int i = 0; i < 12; ++i) {
    // The strength and the old factors are read before buy(), which moves on to the next tier. A
    // factor going from 1 to 2 adds (2 / 1 - 1) * 100 = 100.
    const int tier = smith_tier(gs);
    const double shown = smith_strength(gs);
    const double hp_before = gs.smith_hp_multi, dmg_before = gs.smith_dmg_multi;
    const double fog_before = gs.smith_fogrim;
    buy();
    if (tier == 1) { EXPECT_DOUBLE_EQ((gs.smith_hp_multi / hp_before - 1) * 100, shown); }
    if (tier == 2 || tier == 4) { EXPECT_DOUBLE_EQ((gs.smith_dmg_multi / dmg_before - 1) * 100, shown); }
    if (tier == 3) { EXPECT_EQ(gs.smith_fogrim - fog_before, shown); }
    EXPECT_EQ(gs.upgrade_cost_4, std::floor(gs.upgrade_cost_4)) << "whole prices";
  }
}

TEST(Ladder, FiveRankUpsThenALevelUp) {
  GameState gs;
  gs.hp_per_rank = 1.31;
  gs.hp_per_level = 6.27;
  double hp = 1000;
  // Hit points are floored after each rank and the loss carries on: 1310 * 1.31 = 1716.1 gives
  // 1716, and 1716 * 1.31 = 2247.96 gives 2247.
  const double expect_hp[] = {1310, 1716, 2247, 2943, 3855};
  for (int i = 0; i < 5; ++i) {
    climb(gs, 2, &hp);
    EXPECT_EQ(hp, expect_hp[i]);
    EXPECT_EQ(gs.helper1_rank, i + 1);
  }
  climb(gs, 2, &hp);
  EXPECT_EQ(hp, std::floor(3855 * 6.27));
  EXPECT_EQ(gs.helper1_rank, 0);
  EXPECT_EQ(gs.helper1_power, 1);
  EXPECT_EQ(gs.ukko_rank, 0);
  double fallen = 0;
  climb(gs, 1, &fallen);
  EXPECT_EQ(fallen, 0);
  EXPECT_EQ(gs.ukko_rank, 1);
}

}  // namespace
}  // namespace fv::camp
