#pragma once
// What the ARTIFACTS tab places on the battle screen: its controller (after the bottom menu,
// whose creation and update set its widgets' places).
#include "runtime/runtime.h"

namespace fv {

void place_artifacts(ScreenDef& def);

}  // namespace fv
