#pragma once
// The display the window is shown on. SDL's video is started once for a whole window session:
// the check for a display, a refusal's message box and the window share one connection, so a
// display that resets or ends as its last client leaves (as Xvfb does) cannot go away between
// the check and the window, which would then fall back to SDL's off-screen driver.
#include <functional>
#include <string_view>

namespace fv::sdl {

// The window's title, and the message box's.
inline constexpr const char* kWindowName = "Fogrim Vale";
inline constexpr const char* kNoDisplayLine = "no display to open a window on; --headless runs the game without one";

// Whether SDL's video driver shows a window: not its offscreen or dummy driver, unless
// SDL_VIDEODRIVER chose it. False while video is not started.
bool driver_seen();

class VideoStart {
 public:
  VideoStart();
  ~VideoStart();
  VideoStart(const VideoStart&) = delete;
  VideoStart& operator=(const VideoStart&) = delete;

  // A window can be seen: a driver that shows one, or the one SDL_VIDEODRIVER chose.
  bool seen() const;
  // `line` in an error box, until the player closes it; only on a display that shows windows.
  // A box that cannot be shown changes nothing. From here a close signal ends the process by its
  // default action: the box's wait cannot be cut short, and a refused game has nothing to save.
  void show_error(std::string_view line) const;

 private:
  bool started_ = false, shows_ = false;
};

// While armed, the display going away (its X connection breaks) is a close: the line that says
// so, then `close`, and the process ends with status 0, or 1 when `close` says the play could not
// be kept. It ends there, inside the library call that found the break, with _exit: SDL and Xlib
// cannot go on on a broken connection, and their teardown is not run. Only on SDL's X11 driver;
// elsewhere arming does nothing.
class DisplayLoss {
 public:
  explicit DisplayLoss(std::function<bool()> close) : close_(std::move(close)) {}
  ~DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

  // Once video is started.
  void arm();

  static constexpr const char* kLine = "the display went away; the game is closed";

 private:
  [[noreturn]] void lost();
  static int on_io_error(void* display);

  std::function<bool()> close_;
  void* xlib_ = nullptr;
  using IoHandler = int (*)(void*);
  IoHandler (*set_handler_)(IoHandler) = nullptr;
  IoHandler previous_ = nullptr;
  static DisplayLoss* armed_;
};

}  // namespace fv::sdl
