#pragma once
// The end of a run as the rest of the game must respect it.
#include "state/game_state.h"

namespace fv {

// Under the run result a prestige is half done: counted and pouring its experience, neither paid
// nor reset. Until its last tap ends it whole nothing saves it and nothing leaves the battle, so
// no new battle screen finds it counted and unpaid.
inline bool prestige_under_way(const GameState& g) { return g.death == 1; }

}  // namespace fv
