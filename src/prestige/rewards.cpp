/*
 * Computes what a prestige pays from the game record, changing nothing in it. `reward_factors`
 * gathers the stage, perk and bonus multipliers once; `class_share` and `xp_preview` then scale
 * the collected experience by them. `shard_values` works apart from those factors, raising 1.3 to
 * a stage-based exponent and applying its own bonuses. Amounts pass through `finite_cap`, so a
 * huge stage gives the largest finite double instead of infinity.
 */
#include "prestige/rewards.h"

#include <cmath>

#include "runtime/approx.h"

namespace fv::prestige {

double class_xp_need(double level) {
  // The exact value is 300 L (L + 5); rounding only takes off the error of the real arithmetic.
  return finite_cap(std::round(lvlcostbase * level * (1 + level / kLevelDivisor)));
}

// Stage 60 holds two full steps of 25, giving 1.2 ^ 2 = 1.44; from 0 up to 25 the exponent is 0
// and the factor 1.
double honour_multiplier(double stage) {
  const double m = std::pow(bonus_honor_multi_perlvl, std::floor(stage / bonus_at_every_xstage));
  return m < 1 ? 1 : finite_cap(m);
}

// A stage already on a multiple moves on to the next: 50 gives 75.
double next_honour_stage(double stage) {
  return std::floor(stage / bonus_at_every_xstage) * bonus_at_every_xstage + bonus_at_every_xstage;
}

// With 100 needed, stage 100 gives 1 and stage 112 gives 1 + floor(12 / 5) = 3.
double shard_exponent(double stage, double needed) {
  if (stage < needed) return 0;
  return 1 + std::floor((stage - needed) / kStagesPerShardStep);
}

double next_shard_stage(double stage) {
  return std::floor(stage / kStagesPerShardStep) * kStagesPerShardStep + kStagesPerShardStep;
}

double xp_bonus_product(const GameState& g) {
  return (g.arti_honor_bonus_total / 100 + 1) * (g.event_bonus_XP / 100 + 1) *
         (g.rune_bonus_xp / 100 + 1) * (g.VIP_bonus_xp / 100 + 1) *
         (g.skill_bonus_xp_bonus / 100 + 1);
}

namespace {
// The growth times the six shard factors, left to right as the payout multiplies them.
double times_shard_factors(double growth, const GameState& g) {
  return growth * (1 + g.arti_fogrimshards_bonus_total / 100) *
         (1 + g.pet_bonus_fogrim_shards / 100) * (g.event_bonus_fogrimshards / 100 + 1) *
         (g.rune_bonus_fogrimshards / 100 + 1) * (g.skill_bonus_fogrimshards / 100 + 1) *
         (g.VIP_base_shards / 100 + 1);
}
}  // namespace

double shard_bonus_product(const GameState& g) { return times_shard_factors(1, g); }

RewardFactors reward_factors(const GameState& g, bool race_15_in_party) {
  RewardFactors f;
  f.honorbonusmulti = honour_multiplier(g.stage);
  f.nexthonorbonusstage = next_honour_stage(g.stage);
  f.perk_15_xp_bonus = race_15_in_party ? g.party_perk_effect_[15] : 0;
  f.arti_xp_kerroin = xp_bonus_product(g);
  return f;
}

double class_share(const GameState& g, const RewardFactors& f) {
  return finite_cap(g.XP_collected * f.honorbonusmulti * (1 + f.perk_15_xp_bonus / 100) *
                     f.arti_xp_kerroin);
}

double xp_preview(const GameState& g, const RewardFactors& f) {
  return finite_cap(g.XP_collected * f.honorbonusmulti * f.arti_xp_kerroin);
}

double perk_factor(const RewardFactors& f) { return 1 + f.perk_15_xp_bonus / 100; }

ShardValues shard_values(const GameState& g) {
  ShardValues v;
  v.shardmulti = shard_exponent(g.stage, g.shards_stage_needed);
  // Below the needed stage the exponent is 0, and 1.3 ^ 0 = 1 could still pay a shard, so the
  // payout is left at its default 0.
  if (g.stage >= g.shards_stage_needed)
    v.fogrimshardstocome =
        finite_cap(std::floor(times_shard_factors(std::pow(kShardGrowth, v.shardmulti), g)));
  v.fogrimshardstocomenext =
      finite_cap(std::floor(times_shard_factors(std::pow(kShardGrowth, v.shardmulti + 1), g)));
  v.nextstage = next_shard_stage(g.stage);
  return v;
}

}  // namespace fv::prestige
