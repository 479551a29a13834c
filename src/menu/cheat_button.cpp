#include "menu/cheat_button.h"

#include "battle/stat_model.h"
#include "state/money_screen.h"

namespace fv {

void CHEAT_button::create() {
  if (!game().opts.developer) {
    destroy();
    return;
  }
  sprite = "cheat_button";
  image_speed = 0;
  depth = -18;
}

// On the press, not the release: the heroes answer the release.
void CHEAT_button::step() {
  if (pressed_over()) cheat_bonus(gs());
}

// The shards text is renewed before the shards arrive, so it trails them until the next
// renewal; the caps count is drawn from the amount and shows at once.
void cheat_bonus(GameState& gs) {
  gs.money = finite_cap(gs.money + 100000);
  gs.cheat_bonus_speed = 0;
  gs.milk = finite_cap(gs.milk + 1e300);
  gs.XP_collected = finite_cap(gs.XP_collected + 500);
  gs.stage = finite_cap(gs.stage + 5);
  gs.chest_1_timer_cur = 0;
  gs.pet_vouchers = finite_cap(gs.pet_vouchers + 5);
  money_screen(gs);
  gs.caps = finite_cap(gs.caps + 100000000);
  gs.dust = finite_cap(gs.dust + 1000);
}

}  // namespace fv
