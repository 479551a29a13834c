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
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      ::dup2(saved_, 2);
      ::close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace fv::sdl
