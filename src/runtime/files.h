#pragma once
// Whole files. `write_atomic` replaces its target whole or not at all: the bytes go to a sibling
// file that is flushed to disk and then renamed over the target, so a crash at any moment leaves
// either the old file or the new one. A file that is only ever read back and checked before use
// may skip that: `write_in_place` overwrites it where it stands. Both write through symbolic
// links: a file kept elsewhere behind a link is written there, and the link stays.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fv {

// No file the game reads is near this; a real save is some 12 KB. Past it a file is refused
// unread, so a huge or endless one can neither exhaust memory nor be copied.
inline constexpr long long kMaxReadBytes = 64LL * 1024 * 1024;

// Reads the open file `fd` to its end, appending to `out`: 0, or the errno of a failed read
// (EFBIG once `out` would pass kMaxReadBytes; what was read stays in `out`).
int read_to_end(int fd, std::string& out);

// What a read takes: a regular file only, or a stream such as a pipe or a terminal too.
enum class Reading { files_only, streams_too };

// The one reader of whole files: `path` into `out` (emptied first), within kMaxReadBytes. With
// `files_only` anything but a regular file is refused (EINVAL) without waiting on it; with
// `streams_too` a pipe or a terminal is read to its end too (a script on stdin), and a wait for
// more ends (EINTR) once the close signals seen pass `seen` (runtime/close_signals; 0: any since
// the start). 0, or the errno of the failure; `out` is empty then.
int read_file(const std::string& path, std::string& out, Reading reading, unsigned seen);

// One write(2)-like call: writes what it can of `n` bytes and says how many, or -1 with errno.
using WriteSome = std::function<long(int fd, const char* data, unsigned long n)>;
// Writes all of `bytes` to `fd`, one `write_some` after another: 0, or the errno that stopped it
// (ENOSPC when a write took nothing: a full disk says so too; EIO for a failure that names no
// errno). A write a signal cut short is tried again. A file that takes nothing now (EAGAIN: a
// full non-blocking pipe) fails, unless `wait` says to try again once it waited for room.
int write_whole(int fd, std::string_view bytes, const WriteSome& write_some,
                const std::function<bool(int fd)>& wait = {});

// A write's sibling is "<target>.fogrim-partial-XXXXXX": a name no player's file has, so what a
// killed writer leaves behind can be found and swept. The sweep takes the target's name from
// `partial_target` and removes only a leftover whose target is one of the game's own files.
inline constexpr std::string_view kPartialMark = ".fogrim-partial-";
inline constexpr int kPartialSuffix = 6;
// The target's name of a file name of exactly that shape; empty for any other name.
std::string_view partial_target(std::string_view name);
inline bool partial_name(std::string_view name) { return !partial_target(name).empty(); }
// What a sibling's name starts with for a target of this name (the last part of its path): the
// name itself, or its first bytes when the whole would not leave the mark room within NAME_MAX.
std::string_view sibling_stem(std::string_view name);

// The one line said of a file past kMaxReadBytes, however that was found: `what` names it ("the
// save").
std::string too_large_line(std::string_view what, const std::string& path);

// The file a write of `path` reaches: the end of its chain of links, relative links read from
// the folder of the link that holds them. A link to nowhere names the file to make. 0, or the
// errno of a chain that loops or cannot be read.
int follow_links(const std::string& path, std::string& target);
// The folder a path stands in, "." for a bare name.
void parent_dir(const std::string& path, std::string& dir);

enum class Flush { to_disk, none };

// Where one of the game's files was found at start-up: the folder it stands in, opened by
// whoever resolved it, and its name there, the end of the path's links. A folder that is moved
// keeps its files; a link changed later counts from the next start.
struct FilePlace {
  std::string path;  // as the game names the file ("./saves1.ini")
  int dir = -1;      // the folder's descriptor; FileSystem::place keeps a duplicate of its own
  std::string name;  // the name in that folder; empty: every file directly in the folder `path`
};

class FileSystem {
 public:
  FileSystem() = default;
  virtual ~FileSystem();
  // It owns the descriptors of its places.
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;
  // From now on every read, write, rename and look at `place.path` (or, for a folder's place,
  // at any file directly in it) goes through the held folder, never through the path. The folder
  // is held by a duplicate of `place.dir`, closed with this or when the place is replaced; the
  // caller's descriptor may be closed at once. A folder whose descriptor cannot be duplicated
  // (the descriptor table full) is not held: every call at its place fails with that reason.
  void place(FilePlace place);
  // The first place whose folder is not held, in `place`, and why (EMFILE: the descriptor table
  // was full); 0 while every folder placed is held.
  int unheld(const FilePlace*& place) const;
  // The whole file, or nothing when it cannot be read.
  std::optional<std::string> read(const std::string& path) const;
  // The whole file into `out`, whose room is reused; false (and `out` empty) when it cannot be
  // read, or holds more than kMaxReadBytes (then or while it is read). A test overrides it to
  // play a failing disk.
  virtual bool read_into(const std::string& path, std::string& out) const;
  // False when the file could not be written; the old file then stays as it was. Only a regular
  // file is ever replaced: a pipe or a device at the end of the path's links is refused.
  virtual bool write_atomic(const std::string& path, std::string_view bytes, Flush flush = Flush::to_disk);
  // Overwrites the file where it stands, with no sibling, rename or flush, which spares the disk
  // its write-back. A write cut short leaves a short or mixed file, so use it only for a file that
  // its own writer reads back and checks and nobody else reads. Refuses what is no regular file.
  virtual bool write_in_place(const std::string& path, std::string_view bytes);
  // The looks. At a place whose folder is not held each one fails, its reason kept as a failed
  // read's: no file there can be read, and `stands` cannot say that nothing stands there.
  // A regular file stands there. A placed name is not followed, as read_into follows none.
  virtual bool exists(const std::string& path) const;
  // Anything stands there, whatever it is (a link too, not followed).
  virtual bool stands(const std::string& path) const;
  // The size of the regular file that read_into would read there; -1 when there is none.
  virtual long long regular_size(const std::string& path) const;
  // Why the last write failed ("No space left on device"); empty after one that worked. A write
  // overridden without reaching these leaves it as it was.
  const std::string& last_error() const { return error_; }
  // Why the last read_into, or a look at a place whose folder is not held, failed ("File too
  // large"); empty after a read that worked.
  std::string last_read_error() const;
  // Its error number (EFBIG past the bound); 0 after one that worked.
  int last_read_errno() const { return read_errno_; }

 protected:
  // The system calls under both writes; a test overrides them to play a full or failing disk.
  // `sync` flushes a file and, after a rename, its folder.
  virtual long write_some(int fd, const char* data, unsigned long n);
  virtual int sync(int fd);

 private:
  // The folder and the name a path is reached by: its place, else the path itself.
  struct Spot {
    int dir;
    std::string name;
    bool placed;
    int unheld;  // why its place's folder is not held; 0 when it is, or has no place
  };
  void spot(const std::string& path, Spot& out) const;
  // Whether nothing can be reached there, its folder not held; the reason is kept as a read's.
  bool unreachable(const Spot& at) const;
  bool write_all(int fd, std::string_view bytes);
  // Flushes the folder `dir` after a rename in it; false (with the reason noted) when that fails.
  bool synced_folder(int dir);
  // Notes why the write failed, an errno value or a text; always false.
  bool fail(int err);
  bool fail(const char* why);
  std::string error_;
  mutable int read_errno_ = 0;
  struct Placed : FilePlace {
    int unheld = 0;  // the errno of the duplicate that failed
  };
  std::vector<Placed> places_;
};

// A whole file loaded into memory (the autosave's copy of the temporary save).
struct ByteBuffer {
  std::string bytes;
  bool loaded = false;
};

std::optional<ByteBuffer> buffer_load(const FileSystem& fs, const std::string& path);
bool buffer_save(FileSystem& fs, const ByteBuffer& buffer, const std::string& path);

}  // namespace fv
