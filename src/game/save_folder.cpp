#include "game/save_folder.h"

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

bool fail(std::string& error, const std::string& what, const std::string& path, int err) {
  error = what + " " + printable(path) + ": " + std::strerror(err);
  return false;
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

}  // namespace fv
