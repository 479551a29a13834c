#pragma once
// The per-frame bonus pass of the battle screen: turns pets, fish, the weekday, V.I.P tier,
// trophies, runes, loyalty, merchant items, race perks, class levels, the skill tree and the
// super skills into the bonus fields of game_state, the free skill points and game_speed.
#include <vector>

#include "state/game_state.h"

namespace fv {

// Recomputes every output from scratch. `weekday` is the local day of the week, 0 = Sunday.
void aggregate_bonuses(GameState& gs, int weekday);

// The 18 super skill fields `ssp_bonus_*` from the levels and switches; the super skill screen
// recomputes them with this in its drawing step.
void super_skill_bonuses(GameState& gs);

// One field of the skill tree's bonuses: the sum of its nodes' levels times `per_level`, plus
// the level of one ultimate node times `per_ultimate_level` (node 0 when there is none).
struct SkillTreeBonus {
  double GameState::*field;
  double GameState::*per_level;
  std::vector<int> nodes;
  int ultimate = 0;
  double GameState::*per_ultimate_level = nullptr;
};
const std::vector<SkillTreeBonus>& skill_tree_bonuses();

}  // namespace fv
