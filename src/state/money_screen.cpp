/*
 * Formats each amount straight into its own text, with no "0" written first as milk_screen does. A
 * reset changes the amounts but not these texts, so developer_reset runs this after it.
 */
#include "state/money_screen.h"

#include "display/big_number.h"
#include "state/game_state.h"

namespace fv {

void money_screen(GameState& gs) {
  format_big_number_into(gs.draw_money, gs.money);
  format_big_number_into(gs.draw_upgrade_cost_1, gs.upgrade_cost_1);
  format_big_number_into(gs.draw_upgrade_cost_2, gs.upgrade_cost_2);
  format_big_number_into(gs.draw_upgrade_cost_3, gs.upgrade_cost_3);
  format_big_number_into(gs.draw_upgrade_cost_4, gs.upgrade_cost_4);
  format_big_number_into(gs.draw_hire_cost_1, gs.hire_cost_1);
  format_big_number_into(gs.draw_hire_cost_2, gs.hire_cost_2);
  format_big_number_into(gs.draw_dust, gs.dust);
  format_big_number_into(gs.draw_offlineearnings, gs.offlineearnings);
}

}  // namespace fv
