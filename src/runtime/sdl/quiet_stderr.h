#pragma once
// Silences stderr for a scope. The libraries SDL loads while it looks for a video or sound
// driver print their own errors straight to stderr (ALSA's "cannot find card", Wayland's
// XDG_RUNTIME_DIR); the game says itself, in one line, what it could not find.
//
// A scope that catches keeps what is written meanwhile instead, for a line of the game's own to
// take its reason from (an X server's refusal, which xcb writes there). It is kept in memory of a
// fixed size: a write past it fails at once, so no library, however much it writes, and no
// program started meanwhile ever waits on it or is ended by it.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace fv::sdl {

class QuietStderr {
 public:
  enum Mode { discarding, catching };

  explicit QuietStderr(Mode mode = discarding) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int caught = mode == catching && saved_ >= 0 ? catch_file() : -1;
    const int sink = caught >= 0 ? caught : ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && sink >= 0 && ::dup2(sink, 2) >= 0) active_ = saved_, catching_ = caught >= 0;
    if (sink >= 0) ::close(sink);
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
    catching_ = false;
  }

  // In a scope that catches: what is written from now on is what caught() gives; false elsewhere.
  static bool catch_afresh() { return catching_ && ::lseek(2, 0, SEEK_SET) == 0; }
  // What was written since catch_afresh, at most kCaught bytes; empty where nothing is caught.
  static std::string caught() {
    std::string text;
    const off_t end = catching_ ? ::lseek(2, 0, SEEK_CUR) : 0;
    if (end <= 0) return text;
    text.resize(static_cast<size_t>(end < kCaught ? end : kCaught));
    const ssize_t n = ::pread(2, text.data(), text.size(), 0);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
  }

  static constexpr off_t kCaught = 4096;

  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  // A file in memory of kCaught bytes, fewer under a file size limit, that can neither grow nor
  // shrink; -1 where none can be made. It stays below the limit: a write that reached it would
  // end the program (SIGXFSZ), where one past the file's end only fails.
  static int catch_file() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return -1;
    off_t size = kCaught;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= static_cast<rlim_t>(size)) size = static_cast<off_t>(limit.rlim_cur) - 1;
    if (size <= 0) return -1;
    const int fd = ::memfd_create("fogrim-stderr", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd >= 0 && ::ftruncate(fd, size) == 0 &&
        ::fcntl(fd, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) == 0)
      return fd;
    if (fd >= 0) ::close(fd);
    return -1;
  }

  int saved_ = -1;
  static inline int active_ = -1;  // the saved stderr of the scope that is quiet now
  static inline bool catching_ = false;  // whether that scope catches
};

}  // namespace fv::sdl
