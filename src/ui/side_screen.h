#pragma once
// The frame every side screen shares (help, the village's buildings, the market's screens, the
// skill trees, the trophy room, the records): while it is open the battle's particle effects are
// stopped, the side screen's autosave cycle runs on the controller's timers 0 and 3, and its exit
// returns to the battle with the wave counters set for a fresh wave and a new particle system.
// No side screen has a Back key.
#include "core/game.h"
#include "state/autosave.h"

namespace fv {

// Leaves for the battle screen at the end of the frame: one enemy spawned of one, none killed,
// and a new, empty particle system for the battle's effects.
void exit_to_battle(Game& game);
// The same way out to another screen (the racial chests' FREE RESPEC leads to the party screen).
void leave_side_screen(Game& game, const char* screen);
// The way in from the battle, for every button there that opens a side screen: at the end of
// the frame, unless a prestige is under way (the new battle screen met on the way back would
// find it counted but unpaid) or the game has no such screen. True when the switch is asked for.
bool open_side_screen(Game& game, const char* screen);

// The side screens' top bar: black at alpha 0.4 over the top 22 px.
inline constexpr double kSideTopBarHeight = 22;
void draw_side_top_bar(Draw& d);

// Base of a side screen's controller. A derived controller calls SideScreenController::create()
// first in its own creation, and forwards its other timers after side_alarm().
class SideScreenController : public GameEntity {
 public:
  void create() override;
  void on_alarm(int i) override { side_alarm(i); }
  void destroyed() override { autosave.release(); }

  AutosaveCycle autosave;  // holds the memory copy, `buffersave`

 protected:
  // Runs the autosave step of timer 0 or 3; false for the controller's other timers.
  bool side_alarm(int i) { return autosave.on_alarm(game(), *this, i); }
};

}  // namespace fv
