#include "runtime/links.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fv {

bool LinkOpener::acceptable(const std::string& url) {
  if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}

bool LinkOpener::open(const std::string& url) {
  if (!acceptable(url)) return false;
  opened_.push_back(url);
  return true;
}

bool DesktopLinkOpener::open(const std::string& url) {
  if (!LinkOpener::open(url)) return false;
  // The address is one argument of the opener; no shell sees it.
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open hands over and exits quickly; reap it so no zombie stays.
  int status = 0;
  waitpid(pid, &status, 0);
  return true;
}

}  // namespace fv
