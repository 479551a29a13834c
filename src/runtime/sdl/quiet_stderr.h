#pragma once
// Silences stderr for a scope. The libraries SDL loads while it looks for a video or sound
// driver print their own errors straight to stderr (ALSA's "cannot find card", Wayland's
// XDG_RUNTIME_DIR); the game says itself, in one line, what it could not find.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace fv::sdl {

class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0 && ::dup2(null, 2) >= 0) active_ = saved_;
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      lift();
      ::close(saved_);
    }
  }
  // The real stderr back now, for a line that must reach it from inside a quiet scope (the
  // program ends there). Only async-signal-safe calls.
  static void lift() {
    if (active_ >= 0) ::dup2(active_, 2);
    active_ = -1;
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
  static inline int active_ = -1;  // the saved stderr of the scope that is quiet now
};

}  // namespace fv::sdl
