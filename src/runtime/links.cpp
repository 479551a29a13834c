#include "runtime/links.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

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

DesktopLinkOpener::~DesktopLinkOpener() { reap(); }

void DesktopLinkOpener::reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r != 0;  // ended (reaped) or no longer our child
  });
}

bool DesktopLinkOpener::open(const std::string& url) {
  reap();
  if (!LinkOpener::open(url)) return false;
  // The address is one argument of the opener; no shell sees it.
  std::string arg = url;
  char* argv[] = {program_.data(), arg.data(), nullptr};
  // The game ignores SIGPIPE (and may have been started with the close signals ignored or
  // blocked); the opener and the browser it starts get the usual signals.
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, sig);
  sigemptyset(&none);
  pid_t pid;
  const bool spawned = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0 &&
                       posix_spawnattr_setsigdefault(&attr, &defaults) == 0 &&
                       posix_spawnattr_setsigmask(&attr, &none) == 0 &&
                       posix_spawnp(&pid, program_.c_str(), nullptr, &attr, argv, environ) == 0;
  posix_spawnattr_destroy(&attr);
  if (!spawned) return false;
  children_.push_back(pid);
  return true;
}

}  // namespace fv
