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
               const std::function<const std::string&()>& title) {
  catch_close_signals();
  if (!video.seen()) {
    tell(kNoDisplayLine);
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
  // While the game plays the loss is a close; after, it keeps the status the close gave: a
  // teardown that finds the display gone ends as the close did.
  video.closes_with(close);
  WindowLoop loop(rt, *window, &audio, close, title);
  while (loop.turn()) {
  }
  const int status = loop.closed_well() ? 0 : 1;
  video.closes_with({});
  video.ends_with(status);
  return status;
}

std::unique_ptr<Canvas> make_offscreen_canvas(Runtime& rt) { return OffscreenCanvas::create(rt); }

}  // namespace fv::sdl
