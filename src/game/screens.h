#pragma once
// The screen table: every screen of the game, composed of the entities of the subsystems.
#include "core/game.h"

namespace fv {

// Registers every screen on the game's runtime and opens the first one (or the one the options
// name).
void boot(Game& game);

}  // namespace fv
