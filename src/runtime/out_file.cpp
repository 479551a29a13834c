#include "runtime/out_file.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "runtime/close_signals.h"
#include "runtime/files.h"

namespace fv {

bool write_out_file(const std::string& path, std::string_view bytes) {
  // A close signal from here on ends a write that waits for a reader who no longer reads; one
  // that came before (the one that stopped the run) lets the last dump go out whole.
  const unsigned seen = close_signals_seen();
  // The open waits for a pipe's reader, and a signal cuts that short.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The writes never block: a full pipe is waited on where a close signal ends the wait.
  const int flags = ::fcntl(fd, F_GETFL);
  bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
  ok = ok && write_whole(fd, bytes, [](int f, const char* data, unsigned long n) -> long { return ::write(f, data, n); },
                         [seen](int f) { return wait_unless_closing(f, POLLOUT, seen); }) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace fv
