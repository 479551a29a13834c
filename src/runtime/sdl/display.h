#pragma once
// The display the window is shown on. SDL's video is started once for a whole window session:
// the check for a display and the window share one connection, which stays open while a
// refusal's message box waits (SDL draws the box from a child process, on a connection of its
// own), so a display that resets or ends as its last client leaves (as Xvfb does) cannot go
// away between the check and the window, which would then fall back to SDL's off-screen driver.
//
// The same owner meets the connection's loss for its whole life, from the start of video to the
// program's end: a broken connection (the display ended, or only this client cut off) says
// kLossLine and ends the program, with the status the session has reached (see ends_with and
// closes_with). Xlib and the libraries over it cannot go on on a broken connection, so the
// program ends inside the call that found the break, with _exit: their teardown is not run.
// Only on SDL's X11 driver.
#include <functional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace fv::sdl {

// The window's title, and the message box's.
inline constexpr const char* kWindowName = "Fogrim Vale";
inline constexpr const char* kNoDisplayLine = "no display to open a window on; --headless runs the game without one";
inline constexpr const char* kLossLine = "the connection to the display is lost; the game is closed";

class VideoStart {
 public:
  VideoStart();
  // The one teardown of video; a loss found there ends the program with the status reached.
  ~VideoStart();
  VideoStart(const VideoStart&) = delete;
  VideoStart& operator=(const VideoStart&) = delete;

  // A window can be seen: SDL's video driver shows one (not its offscreen or dummy driver), or
  // it is the one SDL_VIDEODRIVER chose, which stands.
  bool seen() const { return shows_ || chosen_; }
  // Where none can, the line that says why: the display named (DISPLAY) that could not be
  // opened and what SDL's own attempt met there, where it tells (the display is never tried
  // again: that would wait on it twice); the driver chosen that could not start, as SDL says it;
  // or that there is no display.
  const std::string& refusal() const { return refusal_; }

  // The status a loss ends the program with from now; 1 until the game plays (it did not start).
  void ends_with(int status);
  // While the game plays: a loss is a close, `close` says whether the play was kept (0, else 1).
  // Empty: back to the status set by ends_with.
  void closes_with(std::function<bool()> close);

  // `line` in an error box, until the player closes it; only on a display that shows windows.
  // A box that cannot be shown changes nothing. A close signal while it waits ends the program
  // with status 1 and takes the box with it; a refused game has nothing to save.
  void show_error(std::string_view line) const;

 private:
  bool started_ = false, shows_ = false, chosen_ = false;
  std::string refusal_;
};

// Gives the window `title`. SDL sets its UTF-8 name (_NET_WM_NAME) and its old-style name
// (WM_NAME), the latter typed in the locale's own encoding, which readers outside a UTF-8 locale
// cannot decode (a window manager's title bar, xdotool's search by name): so the old-style name
// is typed again as every reader takes it, STRING where Latin-1 holds the title and COMPOUND_TEXT
// beyond. SDL's part is skipped where its title is `title` already. Only on X11.
void name_window(SDL_Window* window, const char* title);

}  // namespace fv::sdl
