/*
 * Reads four scores from the game state, two of them summed on the spot, and hands them to the
 * board.
 */
#include "battle/leaderboard_boards.h"

namespace fv::boards {

void post_scores(const GameState& g, Leaderboard& board) {
  double artifacts = 0, pets = 0;
  // Both arrays count from 1, so index 0 stays out of the sums.
  for (int i = 1; i <= 20; ++i) artifacts += g.arti_level_[i], pets += g.pet_level_[i];
  board.post(best_stage, g.max_stage);
  board.post(artifact_levels, artifacts);
  board.post(factory_prestige, g.shelter_prestige_level);
  board.post(pet_levels, pets);
}

}  // namespace fv::boards
