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

int run_window(VideoStart& video, Runtime& rt, const std::function<bool()>& on_close,
               const std::function<bool()>& on_end, const std::function<const std::string&()>& title) {
  catch_close_signals();
  if (!video.seen()) {
    tell(video.refusal());
    return 1;
  }
  auto window = Window::open(video, rt);
  if (!window) {
    tell(std::string("cannot open a window (") + SDL_GetError() + "); try --headless");
    return 1;
  }
  // Once, whichever close comes first: the window's, a signal's or the display's loss.
  bool closed = false, kept = true;
  const auto close = [&] {
    if (!closed) closed = true, kept = !on_close || on_close();
    return kept;
  };
  AudioOut audio;
  if (!audio.open()) tell("no sound device; the game plays silent");
  // While the game plays the loss is a close.
  video.closes_with(close);
  WindowLoop loop(rt, *window, &audio, close, title);
  while (loop.turn()) {
  }
  video.closes_with({});
  const int status = closed ? (kept ? 0 : 1) : !on_end || on_end() ? 0 : 1;
  // From here a loss (the window's teardown, video's) ends the program with the status reached.
  video.ends_with(status);
  return status;
}

std::unique_ptr<Canvas> make_offscreen_canvas(Runtime& rt) { return OffscreenCanvas::create(rt); }

}  // namespace fv::sdl
