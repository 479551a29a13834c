#pragma once
// The short texts of the battle's unit numbers, so drawing steps only draw prepared texts. Each
// twin holds the text of its number as of the last refresh; a number with no big-number text
// (+inf, NaN) leaves its twin as it was.
#include <string>

#include "battle/stat_model.h"
#include "state/game_state.h"

namespace fv {

// The display twins of a hero's (or an enemy's) numbers; empty until the first refresh.
struct UnitTexts {
  std::string draw_hp_cur, draw_hp_max, draw_dmg_min, draw_dmg_max;
};

// A hero's hit points and damage range.
void ukko_screen(const UnitStats& u, UnitTexts& t);
// An enemy's hit points.
void enemy_screen(const UnitStats& u, UnitTexts& t);
// The amount of the hit about to be shown: `dmgtext` into `draw_dmgtext`.
void dmg_screen(GameState& gs);

}  // namespace fv
