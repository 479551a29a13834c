#include "runtime/sdl/sdl_app.h"

#include <string>

#include "runtime/close_signals.h"
#include "runtime/notices.h"
#include "runtime/sdl/audio_out.h"
#include "runtime/sdl/sdl_canvas.h"
#include "runtime/sdl/window.h"

namespace fv::sdl {

void catch_close_signals() {
  fv::catch_close_signals();
  // SDL would put its own over SIGINT and SIGTERM when it starts; ours stand.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

int run_window(Runtime& rt, const std::function<bool()>& on_close,
               const std::function<const std::string&()>& title) {
  catch_close_signals();
  // Once, whichever close comes first.
  bool closed = false, kept = true;
  const auto close = [&] {
    if (!closed) closed = true, kept = !on_close || on_close();
    return kept;
  };
  // Outlives the window: its teardown talks to the display too.
  DisplayLoss loss(close);
  auto window = Window::open(rt);
  if (!window) {
    const std::string why = SDL_GetError();
    tell(why == kNoDisplayLine ? why : "cannot open a window (" + why + "); try --headless");
    return 1;
  }
  loss.arm();
  AudioOut audio;
  if (!audio.open()) tell("no sound device; the game plays silent");
  WindowLoop loop(rt, *window, &audio, close, title);
  while (loop.turn()) {
  }
  return loop.closed_well() ? 0 : 1;
}

std::unique_ptr<Canvas> make_offscreen_canvas(Runtime& rt) { return OffscreenCanvas::create(rt); }

}  // namespace fv::sdl
