#pragma once
// Where the PRESTIGE tab's widgets, the run result overlay's widgets and `prestige_controller`
// stand on the battle screen. Place them after the bottom menu, whose controller must be
// created before the prestige controller reads the panel.
#include "runtime/runtime.h"

namespace fv {

void place_prestige(ScreenDef& def);

}  // namespace fv
