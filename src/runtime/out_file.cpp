#include "runtime/out_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace fv {

bool write_out_file(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += static_cast<size_t>(n);
    else if (n < 0 && errno == EINTR) continue;  // a close signal came; the bytes still go
    else ok = false;
  }
  return ::close(fd) == 0 && ok;
}

}  // namespace fv
