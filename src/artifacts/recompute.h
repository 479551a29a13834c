#pragma once
// `artifacts`: recomputes everything that follows from the twenty slots — each slot's type, its
// three bonus lines, the 24 totals — and the selected artifact's words, flavour lines, bonus
// lines, level-up price and display texts. Run only by `arti_controller`.
#include "runtime/random.h"
#include "state/game_state.h"

namespace fv {

// The type bonus: base × rarity × 0.66 × factor × 1.5^level × power, held finite.
double arti_type_bonus(double base, double rarity, double factor, double level, double power);
// floor(1.35^level), held finite.
double arti_levelup_price(double level);

// `suffix_level` is the controller's `arti_suffix_level_`, each slot's level counted up to 5.
void artifacts(GameState& g, Random& random, Reals<20>& suffix_level);

}  // namespace fv
