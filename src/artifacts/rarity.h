#pragma once
// The rarity roll shared by the artifacts and the drone's crafting: a fresh seed, a real from 0
// to 100 kept in `arti_raritynoppa`, and the first rarity whose running sum of chances reaches it.
#include <array>

#include "runtime/random.h"
#include "state/game_state.h"

namespace fv {

// Chances of rarities 1 ("COMMON") to 6 ("MYTHIC") in percent; they add up to 100.
inline constexpr std::array<double, 7> kRarityChances{0, 50, 31.9, 13, 4, 1, 0.1};

// Writes the six chances into `arti_rarity_chance_1` .. `_6`.
void set_rarity_chances(GameState& g);

// The rarity 1..6 of a roll r against the chances held in the record. A roll equal to a running
// sum (within the number tolerance) takes the lower rarity; anything beyond the last sum is 6.
int rarity_of_roll(const GameState& g, double r);

// Re-seeds, rolls, stores the roll in `arti_raritynoppa` and gives its rarity.
int roll_rarity(GameState& g, Random& random);

}  // namespace fv
