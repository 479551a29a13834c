#pragma once
// Race levels: the racial experience each level needs, and the thresholds of every unlocked race
// as `race_xp_needed_` holds them for the party screen and the racial chests.
#include "state/game_state.h"

namespace fv {

inline constexpr double kTopRaceLevel = 6;

// The racial experience for the next level at level 1 to 6; 0 for any other level.
double race_xp_for_level(double level);
// Every race at level 1 to 6 gets its level's threshold; a locked race keeps its value.
void refresh_race_xp_needed(GameState& gs);

}  // namespace fv
