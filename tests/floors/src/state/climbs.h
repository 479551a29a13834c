#pragma once
// A file of the ground of the game that includes the running game above it: the floor check
// must name this include.
#include "core/game.h"
#include "runtime/runtime.h"
