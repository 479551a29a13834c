// The reward formulas: class needs, the honour steps, the shard payout by stage and the order
// in which the bonus factors meet.
#include <gtest/gtest.h>

#include <cmath>

#include "prestige/rewards.h"

namespace fv::prestige {
namespace {

// Sets just the stage and the shard threshold of 20; every other field keeps its default, so a
// test adds the bonuses it wants on top.
GameState at_stage(double stage) {
  GameState g;
  g.stage = stage;
  g.shards_stage_needed = 20;
  return g;
}

TEST(PrestigeRewards, ShardsByStageWithoutBonuses) {
  struct Case {
    double stage, exponent, payout, next, nextstage;
  };
  // From stage 20 the exponent starts at 1 and grows by one every five stages, and the payout is
  // 1.3 to that power, rounded down. Stage 50 gives 1 + 30 / 5 = 7, and 1.3^7 = 6.27 pays 6. Below
  // 20 the exponent is 0 and the payout is 0, although 1.3^0 would be 1.
  const Case cases[] = {
      {1, 0, 0, 1, 5},       {19, 0, 0, 1, 20},     {20, 1, 1, 1, 25},
      {24, 1, 1, 1, 25},     {25, 2, 1, 2, 30},     {29, 2, 1, 2, 30},
      {30, 3, 2, 2, 35},     {50, 7, 6, 8, 55},     {100, 17, 86, 112, 105},
      {1500, 297, std::floor(std::pow(1.3, 297)), std::floor(std::pow(1.3, 298)), 1505},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    const ShardValues v = shard_values(at_stage(c.stage));
    EXPECT_EQ(v.shardmulti, c.exponent);
    EXPECT_EQ(v.fogrimshardstocome, c.payout);
    EXPECT_EQ(v.fogrimshardstocomenext, c.next);
    EXPECT_EQ(v.nextstage, c.nextstage);
  }
  EXPECT_TRUE(std::isfinite(shard_values(at_stage(1500)).fogrimshardstocome));
}

TEST(PrestigeRewards, HonourStepsAndClassNeeds) {
  EXPECT_EQ(honour_multiplier(1), 1);
  EXPECT_EQ(honour_multiplier(24), 1);
  EXPECT_EQ(honour_multiplier(25), 1.2);
  EXPECT_DOUBLE_EQ(honour_multiplier(50), 1.44);
  EXPECT_DOUBLE_EQ(honour_multiplier(100), 2.0736);
  // The honour factor is one more 1.2 for each full 25 stages; a negative stage must not drop it
  // below 1.
  EXPECT_EQ(honour_multiplier(-30), 1);
  EXPECT_EQ(next_honour_stage(24), 25);
  EXPECT_EQ(next_honour_stage(25), 50);

  const double needs[][2] = {{0, 0}, {1, 1800}, {2, 4200}, {3, 7200}, {4, 10800}, {5, 15000}, {10, 45000}};
  for (const auto& n : needs) EXPECT_EQ(class_xp_need(n[0]), n[1]) << "level " << n[0];
  // A need is a whole number at every level, as 300 L (L + 5).
  for (int l = 1; l <= 3000; ++l) ASSERT_EQ(class_xp_need(l), 300.0 * l * (l + 5)) << l;
}

TEST(PrestigeRewards, BonusesMultiplyIn) {
  GameState g = at_stage(100);
  g.XP_collected = 1000;
  // Without bonuses every factor is exactly 1.
  EXPECT_EQ(xp_bonus_product(g), 1);
  EXPECT_EQ(shard_bonus_product(g), 1);

  g.event_bonus_fogrimshards = 50;  // Saturday
  EXPECT_EQ(shard_values(g).fogrimshardstocome, std::floor(std::pow(1.3, 17) * 1.5));  // 129
  g.VIP_base_shards = 100;
  // Rounding comes last: 86.504 * 1.5 * 2 = 259.5 gives 259, while rounding 1.3^17 to 86 first
  // would give 258.
  EXPECT_EQ(shard_values(g).fogrimshardstocome, 259);

  g.party_perk_effect_[15] = 33;
  g.event_bonus_XP = 25;
  g.arti_honor_bonus_total = 10;
  const RewardFactors without = reward_factors(g, false), with = reward_factors(g, true);
  EXPECT_DOUBLE_EQ(without.arti_xp_kerroin, 1.1 * 1.25);
  EXPECT_EQ(without.perk_15_xp_bonus, 0);
  EXPECT_EQ(with.perk_15_xp_bonus, 33);
  // Stage 100: honour 1.2^4.
  EXPECT_DOUBLE_EQ(xp_preview(g, with), 1000 * 2.0736 * 1.375);
  // The share includes perk 15's 33 percent; the preview above leaves it out even when given the
  // same factors.
  EXPECT_DOUBLE_EQ(class_share(g, with), 1000 * 2.0736 * 1.33 * 1.375);
  EXPECT_EQ(class_share(g, without), xp_preview(g, without));

  g.XP_collected = 0;
  EXPECT_EQ(class_share(g, with), 0);
  // Amounts that would overflow stay at the largest real.
  g.XP_collected = 1e308;
  // The honour factor 2.0736 alone lifts 1e308 past the largest double, about 1.8e308.
  EXPECT_TRUE(std::isfinite(class_share(g, with)));
}

}  // namespace
}  // namespace fv::prestige
