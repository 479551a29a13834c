#include "runtime/out_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runtime/files.h"

namespace fv {

namespace {

// How often an open looks again for a pipe's reader.
constexpr std::chrono::milliseconds kOpenRetry{5};

bool waiting_on_a_reader(int err, const std::string& path) {
  // ENXIO: a pipe nobody has open for reading (a device or socket says it too, and never
  // changes its mind). EWOULDBLOCK: a lease on the file is being broken.
  struct stat st{};
  return (err == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) || err == EWOULDBLOCK;
}

// The open never blocks, so it never waits where a close signal could slip in unseen: a pipe
// with no reader yet is looked at again, within `wait`. -1 when it cannot be opened in it.
int open_out(const std::string& path, const OutWait& wait) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd >= 0 || !waiting_on_a_reader(errno, path)) return fd;
    const Deadline now = std::chrono::steady_clock::now();
    if (now >= wait.until || !wait_unless_closing(-1, 0, wait.seen, std::min(wait.until, now + kOpenRetry)))
      return -1;
  }
}

}  // namespace

bool write_out_file(const std::string& path, std::string_view bytes, const OutWait& wait) {
  const int fd = open_out(path, wait);
  if (fd < 0) return false;
  // The writes never block either: a full pipe is waited on where a close signal ends the wait.
  auto write_some = [](int f, const char* data, unsigned long n) -> long { return ::write(f, data, n); };
  auto room = [&wait](int f) {
    return std::chrono::steady_clock::now() < wait.until && wait_unless_closing(f, POLLOUT, wait.seen, wait.until);
  };
  const bool ok = write_whole(fd, bytes, write_some, room) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace fv
