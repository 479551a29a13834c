#pragma once
// An X server of the test's own, for the window game: its display number, the X tools that find,
// click and read the game's windows there, and its end. Every wait on it is bounded.
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>

#include <functional>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace fv::testing {

class VirtualDisplay {
 public:
  // Whether Xvfb can be started here.
  static bool installed();
  // Starts Xvfb on a free display number, or the one `options` names (":N"), with a 24-bit
  // screen and no TCP, never resetting as its last client leaves, and `options` (e.g.
  // "-terminate", which ends it then instead); up() says whether it came up. No X client of the
  // test's own connects.
  explicit VirtualDisplay(const std::vector<std::string>& options = {});
  ~VirtualDisplay() { end(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool up() const { return !name_.empty(); }
  // ":N"
  const std::string& name() const { return name_; }
  // The path of its local socket.
  std::string socket_path() const;
  // Whether the server still runs.
  bool running();
  // Ends the server now and waits for it: its clients' connections break.
  void end();

  // An X tool's command line run on this display, within 10 seconds: what it printed, without
  // the last line break; empty when it failed.
  std::string run(const std::string& command) const;
  // The id of the first window named exactly `name`, or empty. A window appears in its time:
  // waits up to 30 seconds, while `looking` (when given) holds.
  std::string window(const std::string& name, const std::function<bool()>& looking = {}) const;
  // The name of window `id` as its UTF-8 property holds it.
  std::string window_name(const std::string& id) const;
  // Whether window `id`'s old-style name (WM_NAME) is `name`, of type `type`, and is found by
  // xdotool's search by name, which decodes it in the C locale, as `pattern`; within 10 seconds,
  // as a name set with another comes in its time. What it is otherwise.
  std::string old_style_name_is(const std::string& id, const std::string& type, const std::string& name,
                                const std::string& pattern) const;
  // What window `id` shows now, as xwd reads it; empty when it could not be read.
  Picture picture(const std::string& id) const;
  // A click of the primary button at (x, y) of window `id`.
  bool click(const std::string& id, int x, int y) const;

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Where display `number`'s local socket is: its path, and the address to reach it there or, by
// its abstract name (a NUL and the path), where xcb looks first.
std::string display_socket_path(int number);
struct DisplaySocket {
  sockaddr_un address{};
  socklen_t size = 0;
  const sockaddr* at() const { return reinterpret_cast<const sockaddr*>(&address); }
};
DisplaySocket display_socket(int number, bool abstract);

// The first display number of the hundred from `from` that no server answers at: neither its
// local socket, by path or abstract name, nor its TCP port; -1 where each has one.
int unanswered_display_number(int from);

// While it lives, the programs the test starts play on `display`: DISPLAY names it, nothing else
// chooses SDL's video (WAYLAND_DISPLAY, SDL_VIDEODRIVER), and the leak check of the sanitizer
// build is off, as the display libraries keep allocations to the end. Each entry of `env` changes
// the environment besides, as run_in takes it: "NAME=VALUE" sets, "NAME" unsets.
class PlayOn {
 public:
  explicit PlayOn(const VirtualDisplay& display, const std::vector<std::string>& env = {});
  ~PlayOn();
  PlayOn(const PlayOn&) = delete;
  PlayOn& operator=(const PlayOn&) = delete;

 private:
  struct Saved {
    std::string name, value;
    bool set;
  };
  std::vector<Saved> saved_;
};

}  // namespace fv::testing
