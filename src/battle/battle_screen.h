#pragma once
// The battle screen `main`: its background layers and its placed entities, in runtime order.
#include "runtime/runtime.h"

namespace fv {

ScreenDef battle_screen();

}  // namespace fv
