#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace fv {

std::optional<std::string> FileSystem::read(const std::string& path) const {
  std::string out;
  if (!read_into(path, out)) return std::nullopt;
  return out;
}

bool FileSystem::read_into(const std::string& path, std::string& out) const {
  out.clear();
  // Non-blocking, so a pipe in the file's place cannot hang the game; it is refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // A directory or a device is no file to load.
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool FileSystem::exists(const std::string& path) const {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long FileSystem::write_some(int fd, const char* data, unsigned long n) { return ::write(fd, data, n); }
int FileSystem::sync(int fd) { return ::fsync(fd); }

bool FileSystem::write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    long n = write_some(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    // 0 bytes written for a non-empty request is a full disk too.
    if (n <= 0) return false;
    p += n, left -= static_cast<size_t>(n);
  }
  return true;
}

namespace {

void parent_dir(const std::string& path, std::string& dir) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) dir.assign(".");
  else if (slash == 0) dir.assign("/");
  else dir.assign(path, 0, slash);
}
}  // namespace

bool FileSystem::write_atomic(const std::string& path, std::string_view bytes, Flush flush) {
  // One fixed sibling per target: a write cut short by a crash is overwritten by the next one
  // instead of leaving a stray file per process.
  // Reused: the autosave writes every two seconds.
  thread_local std::string tmp;
  tmp.assign(path).append(".tmp");
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, bytes);
  if (flush == Flush::to_disk) ok = ok && sync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (flush == Flush::none) return true;
  // Make the rename itself durable.
  thread_local std::string dir;
  parent_dir(path, dir);
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool FileSystem::write_in_place(const std::string& path, std::string_view bytes) {
  // No O_TRUNC: ext4 starts writing back a file truncated to nothing, as it does one renamed
  // over. Non-blocking, so a pipe in the file's place cannot hang the game; it is refused below
  // (the flag means nothing to a regular file).
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  struct stat st{};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = ok && write_all(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  return (::close(fd) == 0) && ok;
}

std::optional<ByteBuffer> buffer_load(const FileSystem& fs, const std::string& path) {
  auto bytes = fs.read(path);
  if (!bytes) return std::nullopt;
  return ByteBuffer{std::move(*bytes), true};
}

bool buffer_save(FileSystem& fs, const ByteBuffer& buffer, const std::string& path) {
  if (!buffer.loaded) return false;
  return fs.write_atomic(path, buffer.bytes);
}

}  // namespace fv
