/*
 * Copies current numbers into their display strings on request, so a text lags behind its number
 * until the matching call runs again.
 */
#include "battle/unit_texts.h"

#include "display/big_number.h"

namespace fv {

void ukko_screen(const UnitStats& u, UnitTexts& t) {
  format_big_number_into(t.draw_hp_cur, u.hp_cur);
  format_big_number_into(t.draw_hp_max, u.hp_max);
  format_big_number_into(t.draw_dmg_min, u.dmg_min);
  format_big_number_into(t.draw_dmg_max, u.dmg_max);
}

// The damage texts are left untouched.
void enemy_screen(const UnitStats& u, UnitTexts& t) {
  format_big_number_into(t.draw_hp_cur, u.hp_cur);
  format_big_number_into(t.draw_hp_max, u.hp_max);
}

void dmg_screen(GameState& gs) { format_big_number_into(gs.draw_dmgtext, gs.dmgtext); }

}  // namespace fv
