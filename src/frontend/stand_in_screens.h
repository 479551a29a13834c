#pragma once
// The least the intro needs until its real screen comes: it leaves for the title on a release
// anywhere. A real screen registered later replaces it.
#include "game/game.h"

namespace fv {

void register_stand_in_screens(Game& game);

}  // namespace fv
