#pragma once
// The least the intro, the title screen and the battle screen need until their real screens
// come: the intro leaves for the title on a release anywhere, the title's PLAY opens the battle
// screen and its Back key ends the game. Real screens registered later replace these.
#include "game/game.h"

namespace fv {

void register_stand_in_screens(Game& game);

}  // namespace fv
