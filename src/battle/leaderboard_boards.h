#pragma once
// The four leaderboards the game posts to. Fixed here, never taken from saved data.
#include "runtime/leaderboard.h"
#include "state/game_state.h"

namespace fv::boards {

inline constexpr const char* best_stage = "fogrim_best_stage";
inline constexpr const char* artifact_levels = "fogrim_artifact_levels";
inline constexpr const char* factory_prestige = "fogrim_factory_prestige";
inline constexpr const char* pet_levels = "fogrim_pet_levels";

// Posts the four scores in their order: the best stage, the summed artifact levels of slots 1
// to 20, the factory prestiges, the summed pet levels of pets 1 to 20. The battle screen's timer
// and the village's HALL OF FAME both post through here. The service drops posts while nobody
// is signed in.
void post_scores(const GameState& g, Leaderboard& board);

}  // namespace fv::boards
