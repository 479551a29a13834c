#include "runtime/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "runtime/close_signals.h"

namespace fv {

std::optional<std::string> FileSystem::read(const std::string& path) const {
  std::string out;
  if (!read_into(path, out)) return std::nullopt;
  return out;
}

int read_to_end(int fd, std::string& out) {
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    // A file that grows while it is read is cut off at the bound, never followed.
    if (out.size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxReadBytes)) return EFBIG;
    out.append(buf, static_cast<size_t>(n));
  }
}

namespace {
// The rest of a read once the file is open, `reading` as read_file has it. Closes `fd`.
int read_opened(int fd, std::string& out, Reading reading, unsigned seen) {
  const bool files_only = reading == Reading::files_only;
  // A directory is never read, nor a device where a file is wanted, nor one past the bound.
  struct stat st{};
  int err = ::fstat(fd, &st) != 0                                 ? errno
            : files_only && !S_ISREG(st.st_mode)                  ? EINVAL
            : S_ISDIR(st.st_mode)                                 ? EISDIR
            : S_ISREG(st.st_mode) && st.st_size > kMaxReadBytes   ? EFBIG
                                                                  : 0;
  if (err == 0) {
    if (S_ISREG(st.st_mode)) out.reserve(static_cast<size_t>(st.st_size));
    // A pipe's reads never block: the wait for more is one that a close signal ends. A named
    // pipe opened before its writer reads as ended until one comes: that is waited for first.
    if (!files_only && S_ISFIFO(st.st_mode) && !wait_unless_closing(fd, POLLIN, seen)) err = EINTR;
    // Each wait that ends with more to read (or the writer gone) reads on: a writer may write
    // in parts, or hold the pipe a while after its last line.
    while (err == 0 && (err = read_to_end(fd, out)) == EAGAIN && !files_only)
      err = wait_unless_closing(fd, POLLIN, seen) ? 0 : EINTR;
  }
  ::close(fd);
  if (err != 0) out.clear();
  return err;
}
}  // namespace

namespace {
// `name` in the folder `dir` (AT_FDCWD: a path) into `out`, as read_file reads; `flags` adds to
// the open's.
int read_at(int dir, const std::string& name, std::string& out, Reading reading, int flags, unsigned seen) {
  out.clear();
  // Never a blocking open, where a close signal could slip in unseen: a pipe in a file's place
  // is refused below, and a pipe's writer is waited for where a close signal ends the wait.
  const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
  if (fd < 0) return errno;
  return read_opened(fd, out, reading, seen);
}
}  // namespace

int read_file(const std::string& path, std::string& out, Reading reading, unsigned seen) {
  return read_at(AT_FDCWD, path, out, reading, 0, seen);
}

FileSystem::~FileSystem() {
  for (const FilePlace& p : places_)
    if (p.dir >= 0) ::close(p.dir);
}

void FileSystem::place(FilePlace place) {
  // A folder that cannot be held is no folder: every later call at the place fails and says
  // why, where falling back to the path would write where no lock is held.
  const int held = place.dir >= 0 ? ::fcntl(place.dir, F_DUPFD_CLOEXEC, 0) : -1;
  const int why = held >= 0 ? 0 : place.dir < 0 ? EBADF : errno;
  place.dir = held;
  for (Placed& p : places_)
    if (p.path == place.path && p.name.empty() == place.name.empty()) {
      if (p.dir >= 0) ::close(p.dir);
      p = Placed{std::move(place), why};
      return;
    }
  places_.push_back(Placed{std::move(place), why});
}

int FileSystem::unheld(const FilePlace*& place) const {
  for (const Placed& p : places_)
    if (p.unheld != 0) {
      place = &p;
      return p.unheld;
    }
  return 0;
}

bool FileSystem::unreachable(const Spot& at) const {
  if (at.unheld != 0) read_errno_ = at.unheld;
  return at.unheld != 0;
}

void FileSystem::spot(const std::string& path, Spot& out) const {
  // A file's own place first; then a file directly in a placed folder (the kept copies).
  for (const Placed& p : places_)
    if (!p.name.empty() && p.path == path) {
      out.dir = p.dir, out.placed = true, out.unheld = p.unheld;
      out.name.assign(p.name);
      return;
    }
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash + 1 < path.size())
    for (const Placed& p : places_)
      if (p.name.empty() && std::string_view(path).substr(0, slash) == p.path) {
        out.dir = p.dir, out.placed = true, out.unheld = p.unheld;
        out.name.assign(path, slash + 1);
        return;
      }
  out.dir = AT_FDCWD, out.placed = false, out.unheld = 0;
  out.name.assign(path);
}

bool FileSystem::read_into(const std::string& path, std::string& out) const {
  thread_local Spot at;
  spot(path, at);
  if (unreachable(at)) {
    out.clear();
    return false;
  }
  // A placed name is the end of the links as they stood at the start: a link made there since
  // is not followed out of the held folder.
  read_errno_ = read_at(at.dir, at.name, out, Reading::files_only, at.placed ? O_NOFOLLOW : 0, 0);
  return read_errno_ == 0;
}

std::string FileSystem::last_read_error() const { return read_errno_ == 0 ? "" : std::strerror(read_errno_); }

namespace {
// As read_into reaches it: a placed name is not followed.
bool look_at(int dir, const std::string& name, bool placed, struct stat& st) {
  return ::fstatat(dir, name.c_str(), &st, placed ? AT_SYMLINK_NOFOLLOW : 0) == 0;
}
}  // namespace

bool FileSystem::exists(const std::string& path) const {
  thread_local Spot at;
  spot(path, at);
  struct stat st{};
  return !unreachable(at) && look_at(at.dir, at.name, at.placed, st) && S_ISREG(st.st_mode);
}

bool FileSystem::stands(const std::string& path) const {
  thread_local Spot at;
  spot(path, at);
  // A folder not held shows nothing, which is no sign that nothing is there: a save unseen is
  // never taken for none and played over.
  if (unreachable(at)) return true;
  struct stat st{};
  return ::fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

long long FileSystem::regular_size(const std::string& path) const {
  thread_local Spot at;
  spot(path, at);
  struct stat st{};
  return !unreachable(at) && look_at(at.dir, at.name, at.placed, st) && S_ISREG(st.st_mode)
             ? static_cast<long long>(st.st_size)
             : -1;
}

long FileSystem::write_some(int fd, const char* data, unsigned long n) { return ::write(fd, data, n); }
int FileSystem::sync(int fd) { return ::fsync(fd); }

bool FileSystem::fail(int err) { return fail(err == 0 ? "Input/output error" : std::strerror(err)); }

bool FileSystem::fail(const char* why) {
  error_.assign(why);
  return false;
}

int write_whole(int fd, std::string_view bytes, const WriteSome& write_some, const std::function<bool(int fd)>& wait) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    errno = 0;
    const long n = write_some(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait && wait(fd)) continue;
    if (n == 0) return ENOSPC;
    if (n < 0) return errno != 0 ? errno : EIO;
    p += n, left -= static_cast<size_t>(n);
  }
  return 0;
}

bool FileSystem::write_all(int fd, std::string_view bytes) {
  const int err = write_whole(fd, bytes, [this](int f, const char* data, unsigned long n) { return write_some(f, data, n); });
  return err == 0 || fail(err);
}

void parent_dir(const std::string& path, std::string& dir) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) dir.assign(".");
  else if (slash == 0) dir.assign("/");
  else dir.assign(path, 0, slash);
}

int follow_links(const std::string& path, std::string& target) {
  target.assign(path);
  thread_local std::string dir;
  char link[PATH_MAX];
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st{};
    // What cannot be looked at is left to the write, which then fails with its own reason.
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    ssize_t n = ::readlink(target.c_str(), link, sizeof link);
    if (n < 0) return errno;
    if (n == static_cast<ssize_t>(sizeof link)) return ENAMETOOLONG;
    if (n == 0) return ENOENT;
    if (link[0] == '/') {
      target.assign(link, static_cast<size_t>(n));
    } else {
      parent_dir(target, dir);
      target.assign(dir).push_back('/');
      target.append(link, static_cast<size_t>(n));
    }
  }
  return ELOOP;
}

namespace {

// Different in every write, across processes too: two games saving into one folder must never
// share a sibling. The system's entropy, mixed with the process and a count in case it is short.
std::uint64_t sibling_bits() {
  static std::atomic<std::uint64_t> count{0};
  std::uint64_t r = 0;
  (void)::getentropy(&r, sizeof r);
  std::uint64_t z = r ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^ ++count ^
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::string_view kSuffixChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Makes a new file "<target>.fogrim-partial-XXXXXX" beside the target `name` in `dir`, named by
// `tmp`; its descriptor, or -1 with errno set.
int open_sibling(int dir, const std::string& name, std::string& tmp, mode_t mode) {
  const size_t base = name.find_last_of('/') + 1;  // 0 for a bare name
  const std::string_view stem = sibling_stem(std::string_view(name).substr(base));
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp.assign(name, 0, base).append(stem).append(kPartialMark);
    std::uint64_t bits = sibling_bits();
    for (int i = 0; i < kPartialSuffix; ++i, bits /= kSuffixChars.size())
      tmp.push_back(kSuffixChars[bits % kSuffixChars.size()]);
    int fd = ::openat(dir, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}
}  // namespace

std::string_view partial_target(std::string_view name) {
  const size_t mark = name.size() - std::min(name.size(), kPartialMark.size() + kPartialSuffix);
  if (mark == 0 || name.substr(mark, kPartialMark.size()) != kPartialMark ||
      name.find_first_not_of(kSuffixChars, mark + kPartialMark.size()) != std::string_view::npos)
    return {};
  return name.substr(0, mark);
}

std::string_view sibling_stem(std::string_view name) {
  constexpr size_t kRoom = NAME_MAX - kPartialMark.size() - kPartialSuffix;
  return name.substr(0, kRoom);
}

std::string too_large_line(std::string_view what, const std::string& path) {
  return std::string(what) + " " + path + " is too large (more than " + std::to_string(kMaxReadBytes) + " bytes)";
}

namespace {
// A rename may replace a file only: never a pipe, a device, a socket or a link that stands in
// its place. (A folder refuses the rename itself.)
bool replaceable(int dir, const std::string& name) {
  struct stat st{};
  return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(st.st_mode) ||
         S_ISDIR(st.st_mode);
}
}  // namespace

bool FileSystem::write_atomic(const std::string& path, std::string_view bytes, Flush flush) {
  error_.clear();
  // The sibling is named for this write alone, so two games saving into one folder never write
  // into each other's. A crash leaves it behind; the save itself stays whole.
  // Reused: the autosave writes every two seconds.
  thread_local Spot at;
  thread_local std::string tmp, dir;
  spot(path, at);
  if (at.unheld != 0) return fail(at.unheld);
  // A placed file is its link's end already; elsewhere the links are followed now.
  if (!at.placed)
    if (int err = follow_links(path, at.name)) return fail(err);
  if (!replaceable(at.dir, at.name)) return fail("Not a regular file");
  // A file that exists keeps its mode; a new one is made as any other.
  struct stat st{};
  const bool keep_mode = ::fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
  const mode_t mode = keep_mode ? st.st_mode & 07777 : 0644;
  int fd = open_sibling(at.dir, at.name, tmp, mode);
  if (fd < 0) return fail(errno);
  // The creation's mode passed the umask; the old file's is kept as it was.
  if (keep_mode) (void)::fchmod(fd, mode);
  bool ok = write_all(fd, bytes);
  if (ok && flush == Flush::to_disk && sync(fd) != 0) ok = fail(errno);
  if (::close(fd) != 0 && ok) ok = fail(errno);
  // Looked at again: the target may have been swapped meanwhile.
  if (ok && !replaceable(at.dir, at.name)) ok = fail("Not a regular file");
  if (ok && ::renameat(at.dir, tmp.c_str(), at.dir, at.name.c_str()) != 0) ok = fail(errno);
  if (!ok) {
    ::unlinkat(at.dir, tmp.c_str(), 0);
    return false;
  }
  if (flush == Flush::none) return true;
  // Make the rename itself durable: until the folder is on disk a crash may bring back the old
  // file, so a folder that fails its flush fails the write.
  if (at.placed) return synced_folder(at.dir);
  parent_dir(at.name, dir);
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder one may write in but not read cannot be opened to be flushed; the rename stands.
  if (dfd < 0) return errno == EACCES || fail(errno);
  ok = synced_folder(dfd);
  ::close(dfd);
  return ok;
}

bool FileSystem::synced_folder(int dir) {
  if (sync(dir) == 0) return true;
  // Some file systems flush no folder at all and say so; the rename is as durable there as it
  // can be made.
  return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP || fail(errno);
}

bool FileSystem::write_in_place(const std::string& path, std::string_view bytes) {
  error_.clear();
  thread_local Spot at;
  spot(path, at);
  if (at.unheld != 0) return fail(at.unheld);
  // No O_TRUNC: ext4 starts writing back a file truncated to nothing, as it does one renamed
  // over. Non-blocking, so a pipe in the file's place cannot hang the game; it is refused below
  // (the flag means nothing to a regular file). The open follows links where the file has no
  // place (a placed name is its link's end), and the check below looks at the file it reached.
  int fd = ::openat(at.dir, at.name.c_str(),
                    O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (at.placed ? O_NOFOLLOW : 0), 0644);
  if (fd < 0) return fail(errno);
  struct stat st{};
  bool ok = ::fstat(fd, &st) == 0 || fail(errno);
  if (ok && !S_ISREG(st.st_mode)) ok = fail("Not a regular file");
  ok = ok && write_all(fd, bytes);
  if (ok && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) ok = fail(errno);
  if (::close(fd) != 0 && ok) ok = fail(errno);
  return ok;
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
