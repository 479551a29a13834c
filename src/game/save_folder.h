#pragma once
// The folder the game saves in: the per-user data folder, or one named on the command line.
// Every missing level is made, and a folder the game cannot write in is refused before play.
// One game at a time plays in a folder, and a save it cannot read is never played over.
#include <sys/types.h>

#include <string>

namespace fv {

// $XDG_DATA_HOME/fogrim-vale, else `home`/.local/share/fogrim-vale. A relative or empty
// XDG_DATA_HOME counts as unset; empty when there is no absolute home either.
std::string user_save_dir(const char* xdg_data_home, const char* home);

// Makes each missing level of `dir` with `mode` and checks that files can be made in it. False
// with the reason in `error`, one line, when it cannot be made or written.
bool prepare_save_dir(const std::string& dir, mode_t mode, std::string& error);

// True when nothing stands at `path` (a new game) or a file there can be read. False with the
// reason in `error`, one line, when something stands there that cannot be read: a game started
// over it would write a new game over the save.
bool save_readable(const std::string& path, std::string& error);

// Holds a save folder for one game: a second game on the same folder is refused. The system lets
// go when the process ends however it ends; child processes do not inherit the hold.
class SaveFolderLock {
 public:
  SaveFolderLock() = default;
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // False with the reason in `error`, one line, when another game holds `dir`. A file system
  // that keeps no locks is played on unheld rather than refused.
  bool take(const std::string& dir, std::string& error);
  void release();

 private:
  int fd_ = -1;
};

}  // namespace fv
