#pragma once
// The SDL2 side: the game in a window, and an off-screen canvas for headless screenshots.
#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"
#include "runtime/sdl/display.h"

namespace fv::sdl {

// Runs the runtime's frames in a 360x640 window on `video`'s display, 30 a second and none while
// it is hidden, until the game ends or the window closes. The window's close button, SIGTERM,
// SIGINT and SIGHUP, and the display's loss close it: `on_close` runs once and says whether the
// close kept the play. A game that ends itself is not closed: `on_end` says whether its play
// stands. The status it returns is 1 where no window opens (said in a line) or where the close or
// the end says the play is lost; else 0. A display lost after that, in the teardown, ends the
// program with it. A loss in play does not return: the display's owner (display.h) runs the close
// and ends the program with its status, or, where a library crashed on the broken connection,
// with 1 and no close save, as none can be trusted then. With `title`, the window's title is what
// it gives after each frame.
int run_window(VideoStart& video, Runtime& rt, const std::function<bool()>& on_close = {},
               const std::function<bool()>& on_end = {}, const std::function<const std::string&()>& title = {});
// The close signals caught (runtime/close_signals), and SDL kept from putting its own catch over
// them; the window loop takes the flag as the window's close. run_window installs it too.
void catch_close_signals();
// A canvas that renders frame records into a 360x640 surface and writes PNG files; null when
// SDL cannot give one.
std::unique_ptr<Canvas> make_offscreen_canvas(Runtime& rt);

}  // namespace fv::sdl
