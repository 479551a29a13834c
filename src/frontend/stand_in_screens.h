#pragma once
// The least the intro and the battle screen need until their real screens come: the intro
// leaves for the title on a release anywhere, the battle's Back key saves and returns to the
// title. Real screens registered later replace these.
#include "game/game.h"

namespace fv {

void register_stand_in_screens(Game& game);

}  // namespace fv
