#include "runtime/sdl/display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/close_signals.h"
#include "runtime/notices.h"
#include "runtime/sdl/quiet_stderr.h"

namespace fv::sdl {

namespace {

bool chosen() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && *driver;
}

// SDL falls back to these when it finds no display: a window there plays unseen.
bool shows(const char* driver) {
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

bool driver_seen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (chosen() || shows(driver));
}

VideoStart::VideoStart() {
  QuietStderr quiet;
  started_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  shows_ = started_ && shows(SDL_GetCurrentVideoDriver());
}

// A driver the user chose stands; the window says it if it cannot open there.
bool VideoStart::seen() const { return shows_ || chosen(); }

VideoStart::~VideoStart() {
  if (!started_) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void VideoStart::show_error(std::string_view line) const {
  // A close asked for already needs no box; one asked for while the box waits ends the program
  // at once, as the box's own wait cannot be cut short. A refused game has nothing to save.
  if (!shows_) return;
  end_on_close_signals();
  if (close_signal_raised()) return;
  const std::string text = one_line(line);
  QuietStderr quiet;
  (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kWindowName, text.c_str(), nullptr);
}

DisplayLoss* DisplayLoss::armed_ = nullptr;

void DisplayLoss::arm() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (armed_ || !driver || std::strcmp(driver, "x11") != 0) return;
  // Xlib as SDL loaded it: the game borrows its handler, with no link of its own. Xlib's own
  // handler prints its message and exits 1, with no close save.
  xlib_ = dlopen("libX11.so.6", RTLD_NOLOAD | RTLD_LAZY);
  if (!xlib_) return;
  set_handler_ = reinterpret_cast<IoHandler (*)(IoHandler)>(dlsym(xlib_, "XSetIOErrorHandler"));
  if (!set_handler_) {
    dlclose(xlib_);
    xlib_ = nullptr;
    return;
  }
  armed_ = this;
  previous_ = set_handler_(&DisplayLoss::on_io_error);
}

DisplayLoss::~DisplayLoss() {
  if (armed_ != this) return;
  set_handler_(previous_);
  armed_ = nullptr;
  dlclose(xlib_);
}

// Xlib's handler of a broken connection must not return: Xlib would exit on its own.
int DisplayLoss::on_io_error(void*) { armed_->lost(); }

void DisplayLoss::lost() {
  tell(kLine);
  const bool kept = !close_ || close_();
  _exit(kept ? 0 : 1);
}

}  // namespace fv::sdl
