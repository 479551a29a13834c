#include "runtime/notices.h"

#include <limits.h>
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

std::string one_line(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

void tell(std::string_view line) {
  const int saved = errno;
  std::string text = "fogrim: " + one_line(line);
  // A pipe that shows room takes PIPE_BUF bytes without waiting, and as one piece; a write of
  // more may wait for its reader. So a longer line is cut, never at a character's middle byte.
  constexpr std::string_view kCut = "...";
  if (text.size() + 1 > PIPE_BUF) {
    size_t keep = PIPE_BUF - 1 - kCut.size();
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    text.resize(keep);
    text += kCut;
  }
  text += '\n';
  pollfd p{STDERR_FILENO, POLLOUT, 0};
  if (::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
  }
  errno = saved;
}

void Notices::say(const std::string& line) {
  std::string one = one_line(line);
  if (printing_) tell(one);
  said_.push_back(std::move(one));
  if (said_.size() > kKept) said_.pop_front();
}

}  // namespace fv
