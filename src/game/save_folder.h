#pragma once
// The folder the game saves in: the per-user data folder, or one named on the command line.
// Every missing level is made, and a folder the game cannot write in is refused before play.
// One game at a time plays in a folder, and a save it cannot read is never played over.
#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/files.h"

namespace fv {

// $XDG_DATA_HOME/fogrim-vale, else `home`/.local/share/fogrim-vale. A relative or empty
// XDG_DATA_HOME counts as unset; empty when there is no absolute home either.
std::string user_save_dir(const char* xdg_data_home, const char* home);

// Makes each missing level of `dir` with `mode` and checks that files can be made in it. False
// with the reason in `error`, one line, when it cannot be made or written.
bool prepare_save_dir(const std::string& dir, mode_t mode, std::string& error);

// True when nothing stands at `path` (a new game) or a file there can be read. False with the
// reason in `error`, one line, when something stands there that cannot be read or is no regular
// file: a game started over it would write a new game over the save. A file past kMaxReadBytes
// is refused unread.
bool save_readable(const std::string& path, std::string& error);
// The same of any file the game reads back, `what` naming it in the line ("the leaderboard file").
bool file_readable(const std::string& path, const char* what, std::string& error);

// Holds a save folder for one game: a second game on the same folder is refused. The system lets
// go when the process ends however it ends; child processes do not inherit the hold.
class SaveFolderLock {
 public:
  SaveFolderLock() = default;
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // Holds `dir`, and the folder that the chain of links at each of `files` (names in `dir`) ends
  // in, however it is spelled: a game on another folder whose save leads to the same file is
  // refused too. False with the reason in `error`, one line, when another game holds one of them
  // or one cannot be opened to be held. A file system that keeps no locks is played on unheld.
  bool take(const std::string& dir, std::string& error, std::initializer_list<const char*> files = {});
  void release();
  // Where each file that `take` resolved stands: its held folder and its name there, and the
  // folder itself for any other file in it (the kept copies). The game reaches its files only
  // through these, so it writes only where it holds the lock. Valid until `release`; a
  // FileSystem placed at them holds duplicates of its own, and with them the lock, while it lives.
  std::vector<FilePlace> places() const;
  // Removes, from each folder held, what writers killed mid-write left there: regular files
  // named as the writer names the sibling of one of the game's own files (`files`, their kept
  // copies `NAME.unread-N`, and the names their links end in), nothing else.
  void sweep_partial_files() const;

 private:
  struct Held {
    int fd;
    dev_t dev;
    ino_t ino;
    bool locked;                     // false on a file system that keeps no locks
    std::vector<std::string> names;  // the game's files in this folder
  };
  // The folder's entry, opened once however often it is reached; null on a refusal, said in
  // `error`.
  bool hold(const std::string& folder, std::string& error, Held*& entry);
  std::vector<Held> held_;
  std::string dir_;
  // Each file `take` resolved: its name in `dir_`, and where it ends.
  struct Resolved {
    std::string name;
    size_t held;
    std::string end;
  };
  std::vector<Resolved> resolved_;
};

// Everything the game must be able to do with `dir` before its first frame: the folder made
// (`mode`) and writable, held in `lock`, the save readable, the files it reads within their
// bound, and the files behind the save's links writable where they stand. Then the partial
// files of killed writers are swept. False with the line to say in `error`.
bool open_save_folder(const std::string& dir, mode_t mode, SaveFolderLock& lock, std::string& error);

}  // namespace fv
