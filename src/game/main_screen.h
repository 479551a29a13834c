#pragma once
// The battle screen `main`, composed of the entities of every subsystem that stands on it.
#include "runtime/runtime.h"

namespace fv {

ScreenDef main_screen();

}  // namespace fv
