#include "game/save_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fv {

namespace {

bool absolute(const char* p) { return p && p[0] == '/'; }

// The path as it can stand in one line of a message.
std::string printable(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

bool fail(std::string& error, const std::string& what, const std::string& path, const char* why) {
  error = what + " " + printable(path) + ": " + why;
  return false;
}

bool fail(std::string& error, const std::string& what, const std::string& path, int err) {
  return fail(error, what, path, std::strerror(err));
}

// Whether the open file gives its first byte: the error number of a failed read, or 0. Start-up
// reads it whole after this, and stops the game before its first frame if the rest fails.
int read_first(int fd) {
  char c;
  for (;;) {
    if (::read(fd, &c, 1) >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

}  // namespace

std::string user_save_dir(const char* xdg_data_home, const char* home) {
  if (absolute(xdg_data_home)) return std::string(xdg_data_home) + "/fogrim-vale";
  if (absolute(home)) return std::string(home) + "/.local/share/fogrim-vale";
  return {};
}

bool prepare_save_dir(const std::string& dir, mode_t mode, std::string& error) {
  if (dir.empty()) {
    error = "no home folder to save in; --save-dir DIR names one";
    return false;
  }
  // Each level from the top down; one that appears meanwhile is as good as one made.
  for (size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
    const std::string level = dir.substr(0, end);
    struct stat st {};
    if (::stat(level.c_str(), &st) != 0) {
      if (errno != ENOENT) return fail(error, "cannot reach", level, errno);
      if (::mkdir(level.c_str(), mode) != 0 && errno != EEXIST) return fail(error, "cannot make", level, errno);
    }
    if (end == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return fail(error, "cannot make", dir, errno);
  if (!S_ISDIR(st.st_mode)) return fail(error, "cannot save in", dir, ENOTDIR);
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return fail(error, "cannot write in", dir, errno);
  return true;
}

bool save_readable(const std::string& path, std::string& error) {
  constexpr const char* kWhat = "cannot read the save";
  struct stat st {};
  // A link to nowhere is no new game: it may point at a drive not mounted now.
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || fail(error, kWhat, path, errno);
  // Non-blocking, so a pipe in the file's place cannot hang the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(error, kWhat, path, errno);
  int err = ::fstat(fd, &st) != 0 ? errno : 0;
  const bool regular = err == 0 && S_ISREG(st.st_mode);
  if (err == 0 && S_ISDIR(st.st_mode)) err = EISDIR;
  else if (regular) err = read_first(fd);
  ::close(fd);
  if (err != 0) return fail(error, kWhat, path, err);
  return regular || fail(error, kWhat, path, "it is no regular file");
}

SaveFolderLock::~SaveFolderLock() { release(); }

void SaveFolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
  fd_ = -1;
}

bool SaveFolderLock::take(const std::string& dir, std::string& error) {
  release();
  // The folder itself is locked, so no lock file stands among the saves. The lock belongs to
  // this open file description: a second open, in this process or another, is refused.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;  // a folder that cannot be opened cannot be held either
  int r;
  while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (r == 0) {
    fd_ = fd;
    return true;
  }
  const int err = errno;
  ::close(fd);
  if (err != EWOULDBLOCK) return true;  // no locks on this file system: played on unheld
  error = "another game is running on " + printable(dir);
  return false;
}

}  // namespace fv
