#pragma once
// The craft's rarity roll: a fresh seed, a real from 0 to 100 kept in `arti_raritynoppa`, and
// its rarity 1..6 against the shared chances.
#include "runtime/random.h"
#include "state/game_state.h"

namespace fv {

int craft_rarity_of_roll(double roll);
int craft_rarity_roll(GameState& g, Random& random);

}  // namespace fv
