#pragma once
// The SDL2 side: the game in a window, and an off-screen canvas for headless screenshots.
#include <memory>

#include "runtime/runtime.h"

namespace fv::sdl {

// Runs the runtime's frames in a 360x640 window, 30 a second, until the game ends or the
// window closes; the exit status.
int run_window(Runtime& rt);
// Whether a window can be seen: false when SDL would fall back to its off-screen or dummy video
// driver, unless the user chose the driver (SDL_VIDEODRIVER).
bool display_available();
// A canvas that renders frame records into a 360x640 surface and writes PNG files; null when
// SDL cannot give one.
std::unique_ptr<Canvas> make_offscreen_canvas(Runtime& rt);

}  // namespace fv::sdl
