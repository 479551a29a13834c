#include "runtime/sdl/sdl_app.h"

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/quiet_stderr.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/window.h"

namespace fv::sdl {

namespace {
volatile std::sig_atomic_t close_signal = 0;
void on_close_signal(int) { close_signal = 1; }
}  // namespace

void catch_close_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_close_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no restart: a blocked call returns, and the loop looks at the flag
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
  // SDL would put its own over SIGINT and SIGTERM when it starts; ours stand.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

bool close_signal_raised() { return close_signal != 0; }

int run_window(Runtime& rt, const std::function<void()>& on_close) {
  catch_close_signals();
  auto window = Window::open(rt);
  if (!window) {
    std::fprintf(stderr, "fogrim: cannot open a window (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  AudioOut audio;
  if (!audio.open()) std::fprintf(stderr, "fogrim: no sound device; the game plays silent\n");
  WindowLoop loop(rt, *window, &audio, on_close);
  while (loop.turn()) {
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
