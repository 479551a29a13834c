/*
 * Takes the player from the battle to a side screen and back. Opening only asks for the switch;
 * the side controller's creation then destroys the battle's particle system and arms the autosave,
 * and leaving resets the wave counters and makes a new system first.
 */
#include "ui/side_screen.h"

#include "state/run_end.h"

namespace fv {

void leave_side_screen(Game& game, const char* screen) {
  GameState& g = game.gs;
  g.enemies_spawned_per_wave = 1;
  g.max_enemies_per_wave = 1;
  g.enemies_killed_per_wave = 0;
  g.battle_particle_system = game.rt.particles().system_create(-1);
  game.rt.goto_screen(screen);
}

void exit_to_battle(Game& game) { leave_side_screen(game, "main"); }

bool open_side_screen(Game& game, const char* screen) {
  // The null test stands before has_screen, so a null name is never looked up.
  if (prestige_under_way(game.gs) || !screen || !game.rt.has_screen(screen)) return false;
  game.rt.goto_screen(screen);
  return true;
}

void draw_side_top_bar(Draw& d) {
  d.set_colour(c_black);
  d.set_alpha(0.4);
  d.rectangle(0, 0, 360, kSideTopBarHeight, false);
  d.set_alpha(1);
}

void SideScreenController::create() {
  // The battle's effects stop here; a new, empty system starts on the way back.
  rt().particles().system_destroy(static_cast<int>(gs().battle_particle_system));
  autosave.arm(*this, false);
}

}  // namespace fv
