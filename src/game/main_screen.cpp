#include "game/main_screen.h"

#include "artifacts/artifacts_layout.h"
#include "battle/battle_screen.h"
#include "battle/effects.h"
#include "drone/drone.h"
#include "drone/engineer.h"
#include "frontend/help.h"
#include "frontend/review.h"
#include "market/market_panel.h"
#include "menu/menu_layout.h"
#include "prestige/prestige_layout.h"
#include "trophies/achievements.h"
#include "village/pet_companion.h"
#include "village/village_panel.h"

namespace fv {

ScreenDef main_screen() {
  ScreenDef s = battle_screen_base();
  // Runtime order matters: the heroes before their weapons, the heroes and the enemy standing at
  // entry before the controller, which moves that enemy out at its creation.
  // The particle effects see the heroes' attack flags of the frame before, as the heroes left them.
  place_battle_effects(s);
  place_party(s);
  // The companion takes `ukko`'s depth at its creation.
  place_pet(s);
  // The drone flies with the party; its turret pays from the pool the drone keeps.
  place_drone(s);
  place_battle_field(s);
  // The bottom menu and the training camp; `menu_controller` first of them.
  place_bottom_menu(s);
  // The village page of tab 3.
  place_village(s);
  // The ENGINEER'S HUT's widgets ride on the menu's panel; its controller reads the panel.
  place_engineer(s);
  // The PRESTIGE tab and the run result, after the menu whose panel they read.
  place_prestige(s);
  // The MARKETPLACE tab; its controller raises the V.I.P tier in every battle frame.
  place_market(s);
  // The ARTIFACTS tab, after the menu that moves its widgets.
  place_artifacts(s);
  s.place<help_button>(316, 56);
  place_review_prompt(s);
  // Tiers are claimed after every update that raises a counter in this frame; its banner lies
  // over the whole battle.
  place_achievements(s);
  return s;
}

}  // namespace fv
