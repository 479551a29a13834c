#include "game/save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/files.h"
#include "runtime/leaderboard.h"
#include "state/save_file.h"

namespace fv {

namespace {

bool absolute(const char* p) { return p && p[0] == '/'; }

bool fail(std::string& error, const std::string& what, const std::string& path, const char* why) {
  error = what + " " + path + ": " + why;
  return false;
}

bool fail(std::string& error, const std::string& what, const std::string& path, int err) {
  return fail(error, what, path, std::strerror(err));
}

// A file the game reads whole, refused past the bound before any of it is read.
bool within_bound(const char* what, const std::string& path, const struct stat& st, std::string& error) {
  if (!S_ISREG(st.st_mode) || st.st_size <= kMaxReadBytes) return true;
  error = too_large_line(what, path);
  return false;
}

// The same of a file that may be absent or unreadable: what cannot be looked at is no bigger.
bool within_bound(const char* what, const std::string& path, std::string& error) {
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 || within_bound(what, path, st, error);
}

// Whether the file at `path` carries the attribute (chattr's +i or +a, a mount on it).
bool has_attribute(const std::string& path, unsigned long long attr) {
  struct statx sx {};
  return ::statx(AT_FDCWD, path.c_str(), 0, 0, &sx) == 0 && (sx.stx_attributes_mask & attr) &&
         (sx.stx_attributes & attr);
}

// Why a rename over the file `target`, standing in `folder`, is refused though both can be
// written: in a sticky folder (as /tmp is) only the file's or the folder's owner may replace it;
// an immutable or append-only file, one in an append-only folder, or one mounted over, is never
// replaced. Null when it may be.
const char* unreplaceable(const std::string& target, const std::string& folder) {
  struct stat file {}, dir {};
  if (::stat(target.c_str(), &file) != 0 || ::stat(folder.c_str(), &dir) != 0) return nullptr;
  const uid_t me = ::geteuid();
  if ((dir.st_mode & S_ISVTX) && me != 0 && me != file.st_uid && me != dir.st_uid)
    return "Operation not permitted (another user's file in a sticky folder)";
  if (has_attribute(target, STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND) || has_attribute(folder, STATX_ATTR_APPEND))
    return "Operation not permitted (the file may not be replaced)";
  if (has_attribute(target, STATX_ATTR_MOUNT_ROOT)) return "Device or resource busy (a mount stands on the file)";
  return nullptr;
}

// Whether the file at `path`, through its links, can be written where it stands: by a sibling
// renamed over it (`by_sibling`, the writer of the save and of the boards), else in place.
bool writable_end(const std::string& path, bool by_sibling, std::string& error) {
  std::string target, folder;
  if (int err = follow_links(path, target)) return fail(error, "cannot write", path, err);
  struct stat st {};
  const bool stands = ::lstat(target.c_str(), &st) == 0;
  if (stands && !S_ISREG(st.st_mode)) return fail(error, "cannot write", target, "it is no regular file");
  if (stands && !by_sibling) return ::access(target.c_str(), W_OK) == 0 || fail(error, "cannot write", target, errno);
  parent_dir(target, folder);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return fail(error, "cannot write in", folder, errno);
  // A sibling could be made in an append-only folder, but never renamed nor removed again.
  if (!stands && by_sibling && has_attribute(folder, STATX_ATTR_APPEND))
    return fail(error, "cannot write in", folder, "Operation not permitted (an append-only folder)");
  const char* why = stands ? unreplaceable(target, folder) : nullptr;
  return !why || fail(error, "cannot replace", target, why);
}

bool no_locks_here(int err) { return err == ENOLCK || err == EOPNOTSUPP || err == ENOTSUP || err == EINVAL; }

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

bool save_readable(const std::string& path, std::string& error) { return file_readable(path, "the save", error); }

bool file_readable(const std::string& path, const char* what, std::string& error) {
  const std::string refused = std::string("cannot read ") + what;
  struct stat st {};
  // A link to nowhere is no new file: it may point at a drive not mounted now.
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || fail(error, refused, path, errno);
  // What is no file is not even opened: opening a device may do something.
  if (::stat(path.c_str(), &st) != 0) return fail(error, refused, path, errno);
  if (S_ISDIR(st.st_mode)) return fail(error, refused, path, EISDIR);
  if (!S_ISREG(st.st_mode)) return fail(error, refused, path, "it is no regular file");
  // Non-blocking, so a pipe swapped in meanwhile cannot hang the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(error, refused, path, errno);
  int err = ::fstat(fd, &st) != 0 ? errno : 0;
  const bool regular = err == 0 && S_ISREG(st.st_mode);
  if (regular && !within_bound(what, path, st, error)) err = -1;
  else if (regular) err = read_first(fd);
  ::close(fd);
  if (err == -1) return false;
  if (err != 0) return fail(error, refused, path, err);
  return regular || fail(error, refused, path, "it is no regular file");
}

SaveFolderLock::~SaveFolderLock() { release(); }

void SaveFolderLock::release() {
  for (const Held& h : held_) ::close(h.fd);  // closing lets go of the lock
  held_.clear();
  resolved_.clear();
}

bool SaveFolderLock::take(const std::string& dir, std::string& error, std::initializer_list<const char*> files) {
  release();
  dir_ = dir;
  Held* entry = nullptr;
  bool ok = hold(dir, error, entry);
  if (ok) entry->names.assign(files.begin(), files.end());
  std::string target, folder;
  for (const char* name : files) {
    // The writers follow the same chain, once, here. One that loops, or ends where no folder
    // stands, is resolved nowhere; the checks of the save that follow say why it cannot be played.
    if (!ok || follow_links(dir + "/" + name, target) != 0) continue;
    parent_dir(target, folder);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    ok = hold(folder, error, entry);
    if (!ok) break;
    std::string end(target, target.find_last_of('/') + 1);
    entry->names.push_back(end);
    resolved_.push_back({name, static_cast<size_t>(entry - held_.data()), std::move(end)});
  }
  if (!ok) release();
  return ok;
}

std::vector<FilePlace> SaveFolderLock::places() const {
  std::vector<FilePlace> out;
  if (held_.empty()) return out;
  for (const Resolved& r : resolved_) out.push_back({dir_ + "/" + r.name, held_[r.held].fd, r.end});
  out.push_back({dir_, held_.front().fd, ""});
  return out;
}

bool SaveFolderLock::hold(const std::string& folder, std::string& error, Held*& entry) {
  entry = nullptr;
  // The folder itself is locked, so no lock file stands among the saves. The lock belongs to
  // this open file description: a second open, in this process or another, is refused; so a
  // folder reached twice is held once.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(error, "cannot hold", folder, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(error, "cannot hold", folder, err);
  }
  int err = 0;
  for (Held& h : held_)
    if (h.dev == st.st_dev && h.ino == st.st_ino) {
      ::close(fd);
      entry = &h;
      return true;
    }
  while (err == 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) err = errno;
  // A file system that keeps no locks is played on unheld, but still reached through the folder.
  if (err == 0 || no_locks_here(err)) {
    entry = &held_.emplace_back(Held{fd, st.st_dev, st.st_ino, err == 0, {}});
    return true;
  }
  ::close(fd);
  if (err != EWOULDBLOCK) return fail(error, "cannot hold", folder, err);
  error = "another game is running on " + folder;
  return false;
}

namespace {

// Whether `target`, the name before a sibling's mark, is one of `names` or a kept copy of one.
bool own_file(std::string_view target, const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    // A name too long for the mark is cut in its sibling's name.
    if (target == n || target == sibling_stem(n)) return true;
    constexpr std::string_view kCopy = ".unread-";
    if (target.size() > n.size() + kCopy.size() && target.starts_with(n) &&
        target.substr(n.size(), kCopy.size()) == kCopy &&
        target.find_first_not_of("0123456789", n.size() + kCopy.size()) == std::string_view::npos)
      return true;
  }
  return false;
}

}  // namespace

void SaveFolderLock::sweep_partial_files() const {
  for (const Held& h : held_) {
    // Only under the lock: another game may be writing into an unheld folder.
    if (!h.locked) continue;
    // A description of its own: reading the folder moves its offset.
    const int fd = ::openat(h.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!d) {
      if (fd >= 0) ::close(fd);
      continue;
    }
    while (const dirent* e = ::readdir(d)) {
      struct stat st {};
      // Never through a link: only the writer's own leftovers go.
      const std::string_view target = partial_target(e->d_name);
      if (!target.empty() && own_file(target, h.names) &&
          ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(d);
  }
}

bool open_save_folder(const std::string& dir, mode_t mode, SaveFolderLock& lock, std::string& error) {
  auto unsaved = [&error] {
    error.insert(0, "nothing can be saved: ");
    return false;
  };
  if (!prepare_save_dir(dir, mode, error)) return unsaved();
  // One game at a time on a save, held while this process lives; a save that cannot be read is
  // not played over, for the game's first save would replace it with a new game.
  const std::string save = dir + "/" + kSaveFile, temp = dir + "/" + kTempSaveFile;
  const std::string boards = dir + "/" + kLeaderboardFile;
  if (!lock.take(dir, error, {kSaveFile, kTempSaveFile, kLeaderboardFile}) || !save_readable(save, error) ||
      !within_bound("the save", temp, error) || !file_readable(boards, "the leaderboard file", error))
    return false;
  // The autosave writes the temporary file in place; the save and the boards are written by a
  // sibling renamed over them.
  if (!writable_end(save, true, error) || !writable_end(temp, false, error) || !writable_end(boards, true, error))
    return unsaved();
  lock.sweep_partial_files();
  return true;
}

}  // namespace fv
