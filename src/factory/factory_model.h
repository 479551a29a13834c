#pragma once
// The factory's economy as plain functions of `game_state`: every price in vapor, the vapor of
// one pump stroke, the bucket capacities, the level cap and production factor that the
// factory's prestige raises, the helpers' stroke clock and the vapor-per-second rates.
#include "state/game_state.h"

namespace fv::factory {

// The base of the helpers' level price (3000 / 11.3 to the precision stored, times 10).
inline constexpr double kBaseLevelCost = 2654.8672566371683;
// Frames of a helper's stroke interval at speed 1.
inline constexpr double kStrokeBase = 60;

// Price of the next step from level L, power P (or speed S) and pump level C.
double hero_level_price(double level);
double helper_level_price(double level);
double hero_power_price(double level, double power);
// A helper's power and speed steps cost the same at the same level and count.
double helper_step_price(double level, double step);
double pump_price(double pump_level);

// 10^(level - 1): how much one level multiplies a worker's output.
double level_factor(double level);
// The four production bonuses and the prestige factor, multiplied.
double production_multiplier(const GameState& g);
// Vapor of one stroke.
double per_stroke(double power, double level, double pump_level, const GameState& g);

// 30 up to 130 by prestige level; 1.4 to the prestige level.
double level_cap(double prestige_level);
double prestige_factor(double prestige_level);

// Frames between two strokes of a helper (unrounded), and what that makes per second.
double stroke_interval(double base, double speed);
double per_second(double per_stroke, double interval);

// The recomputations of the factory's update: every price (the spare saved ones too), the
// level factors, amounts per stroke and capacities, and the cap and factor.
void update_prices(GameState& g);
void update_production(GameState& g);
void update_cap_and_factor(GameState& g);
// 1 while some pump stands at or above the level cap.
double can_prestige(const GameState& g);

// A fill that differs from the capacity only by rounding counts as full; a capacity of 0 or
// less never fills.
bool bucket_full(double fill, double capacity);

}  // namespace fv::factory
