#pragma once
// What a prestige gives: the class experience a class needs for its next level, the honour
// multiplier of the stage, the experience bonus product, the share each party class receives,
// the preview the PRESTIGE tab shows, and the shard payout with the next payout and the stages
// at which both grow. Pure functions of the record and of the party's races.
#include "state/game_state.h"

namespace fv::prestige {

inline constexpr double bonus_at_every_xstage = 25;     // stages per honour step
inline constexpr double bonus_honor_multi_perlvl = 1.2;  // honour factor per step
inline constexpr double lvlcostbase = 1500;
inline constexpr double kLevelDivisor = 5;
inline constexpr double kShardGrowth = 1.3;
inline constexpr double kStagesPerShardStep = 5;
// The stage from which the charged gnome runs.
inline constexpr double kGnomeStage = 150;

// 1500 x L x (1 + L / 5), rounded to whole experience: 1800 at level 1, 0 when locked.
double class_xp_need(double level);

// 1.2 ^ floor(stage / 25), never below 1; and the next multiple of 25 above the stage.
double honour_multiplier(double stage);
double next_honour_stage(double stage);

// 1 + floor((stage - needed) / 5) from the needed stage on, else 0.
double shard_exponent(double stage, double needed);
// The next multiple of 5 above the stage.
double next_shard_stage(double stage);

// The five class-experience factors and the six shard factors, multiplied in the game's order.
double xp_bonus_product(const GameState& gs);
double shard_bonus_product(const GameState& gs);

// The factors of one drawing step.
struct RewardFactors {
  double honorbonusmulti = 1;
  double nexthonorbonusstage = 25;
  double perk_15_xp_bonus = 0;  // percent, while a counted hero is of race 15
  double arti_xp_kerroin = 1;
};
RewardFactors reward_factors(const GameState& gs, bool race_15_in_party);

// What each class standing in a counted slot receives at the claim.
double class_share(const GameState& gs, const RewardFactors& f);
// The tab's preview: the share without the race 15 factor.
double xp_preview(const GameState& gs, const RewardFactors& f);
// The race 15 factor, 1 + perk / 100.
double perk_factor(const RewardFactors& f);

struct ShardValues {
  double shardmulti = 0;
  double fogrimshardstocome = 0;      // the payout of a prestige now
  double fogrimshardstocomenext = 0;  // the payout one shard step further
  double nextstage = 5;               // the stage of that step
};
ShardValues shard_values(const GameState& gs);

}  // namespace fv::prestige
