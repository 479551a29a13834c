#include "runtime/sdl/sdl_app.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/quiet_stderr.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/window.h"

namespace fv::sdl {

int run_window(Runtime& rt) {
  auto window = Window::open(rt);
  if (!window) {
    std::fprintf(stderr, "fogrim: cannot open a window (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  AudioOut audio;
  if (!audio.open()) std::fprintf(stderr, "fogrim: no sound device; the game plays silent\n");
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = freq / 30;
  Uint64 next = SDL_GetPerformanceCounter();
  while (!rt.ended()) {
    if (!window->pump(rt.input())) break;
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) {
      Uint32 ms = static_cast<Uint32>((next - now) * 1000 / freq);
      SDL_Delay(ms > 0 ? ms : 1);
      continue;
    }
    // Fixed 30 frames a second; after a long stall (a dragged window) start afresh.
    next += period;
    if (now > next + 5 * period) next = now + period;
    rt.frame();
    window->show(rt.draw().record());
    audio.frame(rt.audio());
  }
  return 0;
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
