#pragma once
// The battle screen `main`: its background layers and its placed entities, in runtime order.
#include <array>

#include "runtime/runtime.h"

namespace fv {

ScreenDef battle_screen();

// The battle's five background layers, back to front; each tiles horizontally, so the offsets
// may grow without bound. The title screen shows the same landscape.
std::array<BackgroundLayer, 5> battle_layers();
// The party's three heroes and then their weapons, as the battle and the title screen place them.
void place_party(ScreenDef& s);

}  // namespace fv
