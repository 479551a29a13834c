#include "runtime/sdl/sdl_app.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/close_signals.h"
#include "runtime/notices.h"
#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/quiet_stderr.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/window.h"

namespace fv::sdl {

void catch_close_signals() {
  fv::catch_close_signals();
  // SDL would put its own over SIGINT and SIGTERM when it starts; ours stand.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

int run_window(Runtime& rt, const std::function<bool()>& on_close) {
  catch_close_signals();
  auto window = Window::open(rt);
  if (!window) {
    tell(std::string("cannot open a window (") + SDL_GetError() + "); try --headless");
    return 1;
  }
  AudioOut audio;
  if (!audio.open()) tell("no sound device; the game plays silent");
  WindowLoop loop(rt, *window, &audio, on_close);
  while (loop.turn()) {
  }
  return loop.closed_well() ? 0 : 1;
}

bool display_available() {
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return true;
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool seen = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return seen;
}

std::unique_ptr<Canvas> make_offscreen_canvas(Runtime& rt) { return OffscreenCanvas::create(rt); }

}  // namespace fv::sdl
