#pragma once
// The battle's own part of the screen `main` (src/game/ composes the whole screen).
#include <array>

#include "runtime/runtime.h"

namespace fv {

// The screen's name, background colour and layers, with nothing placed.
ScreenDef battle_screen_base();
// The enemy standing at entry, the top bar, `rm_main`, `env_controller` and the boss show, in that
// order; after the party.
void place_battle_field(ScreenDef& s);

// The battle's five background layers, back to front; each tiles horizontally, so the offsets
// may grow without bound. The title screen shows the same landscape.
std::array<BackgroundLayer, 5> battle_layers();
// The party's three heroes and then their weapons, as the battle and the title screen place them.
void place_party(ScreenDef& s);

}  // namespace fv
