#pragma once
// The folder the game saves in: the per-user data folder, or one named on the command line.
// Every missing level is made, and a folder the game cannot write in is refused before play.
#include <sys/types.h>

#include <string>

namespace fv {

// $XDG_DATA_HOME/fogrim-vale, else `home`/.local/share/fogrim-vale. A relative or empty
// XDG_DATA_HOME counts as unset; empty when there is no absolute home either.
std::string user_save_dir(const char* xdg_data_home, const char* home);

// Makes each missing level of `dir` with `mode` and checks that files can be made in it. False
// with the reason in `error`, one line, when it cannot be made or written.
bool prepare_save_dir(const std::string& dir, mode_t mode, std::string& error);

}  // namespace fv
