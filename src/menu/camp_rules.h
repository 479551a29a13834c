#pragma once
// The training camp's numbers: hero upgrade prices, gold per kill, the blacksmith's four-tier
// cycle and the rank ladder. Pure rules over game_state; the controller decides when they run.
#include <array>
#include <string_view>

#include "state/game_state.h"

namespace fv::camp {

// Gold price of the next rank-up (rank below 5) or level-up (rank 5) of a hero.
double hero_price(double rank, double power);

// Gold value of one ordinary coin at a stage, with the GOLD SNIFFING perk's effect in percent.
double money_per_kill(double stage, double perk_effect);

// The blacksmith's tiers 1 to 4: name and the unit written behind the strength.
struct SmithTier {
  std::string_view name, unit;
};
inline constexpr std::array<SmithTier, 5> kSmithTiers{{
    {"", ""},
    {"ARMOR UPGRADE", "% HP"},
    {"WEAPON UPGRADE", "% HERO DAMAGE"},
    {"DRONE UPGRADE", " MAX FOGRIM"},
    {"GEAR UPGRADE", "% HERO DMG & HP"},
}};

// The tier the next purchase buys (1 to 4; an unknown tier reads as 1).
int smith_tier(const GameState& gs);
// The strength the next tier adds, as shown before buying it: percent, or fogrim for tier 3.
double smith_strength(const GameState& gs);

// Current hit points of the three hero entities; null where a slot has no entity.
using HeroHp = std::array<double*, 3>;

// Applies the effect of the next tier, advances the cycle and sets the next price. The price
// is the caller's to take.
void buy_smith_tier(GameState& gs, const HeroHp& hp);

// The rank ladder of one hero slot: five rank-ups, then a level-up to the next power.
struct Ladder {
  double* rank;
  double* power;
  double* price;
};
Ladder ladder(GameState& gs, int slot);  // slot 1 to 3

// A rank-up or level-up of the slot: the hero's current hit points (may be null) grow with it.
void climb(GameState& gs, int slot, double* hp_cur);

// Every frame: the three prices from the ranks and powers, and the gold per kill.
void update_prices(GameState& gs);

}  // namespace fv::camp
