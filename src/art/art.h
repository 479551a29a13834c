#pragma once
// The game's own art: sprite metadata and painters, fonts and sounds, installed on a runtime.
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace fv::art {

// Registers every sprite, font metric and sound length with the runtime.
void install(Runtime& rt);

// Sprite names in use that would draw as the magenta placeholder: unknown to the catalogue or
// without a painter. "In use" is every sprite the catalogue lists, the sprites of the live
// entities, the background layers and the sprites drawn in the last frame, plus `extra`.
std::vector<std::string> unpainted(const Runtime& rt, const std::vector<std::string>& extra = {});

}  // namespace fv::art
