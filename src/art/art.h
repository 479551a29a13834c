#pragma once
// The game's own art: sprite metadata and painters, fonts and sounds, installed on a runtime.
#include "runtime/runtime.h"

namespace fv::art {

// Registers every sprite, font metric and sound length with the runtime.
void install(Runtime& rt);

}  // namespace fv::art
