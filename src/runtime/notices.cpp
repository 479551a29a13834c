#include "runtime/notices.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace fv {

void ignore_broken_pipes() {
  struct sigaction sa {};
  sa.sa_handler = SIG_IGN;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGPIPE, &sa, nullptr);
}

namespace {

// One write a line, and only when stderr takes it now: the game never waits on its reader.
void print(const std::string& text) {
  const int saved = errno;
  pollfd p{STDERR_FILENO, POLLOUT, 0};
  if (::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
  }
  errno = saved;
}

}  // namespace

void Notices::say(const std::string& line) {
  // One line each, whatever the text holds.
  std::string one = line;
  for (char& c : one)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (printing_) print("fogrim: " + one + "\n");
  said_.push_back(std::move(one));
  if (said_.size() > kKept) said_.pop_front();
}

}  // namespace fv
