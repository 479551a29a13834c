#include "support/refusing_display.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>

#include "support/virtual_display.h"

namespace fv::testing {

namespace {

// The answer to any setup: "authenticate", with `reason` as the server's words. Its length
// counts in units of four bytes, in the client's byte order.
std::string refusal(const std::string& reason, bool lsb) {
  std::string text = reason;
  text.resize((text.size() + 3) / 4 * 4, ' ');
  const size_t units = text.size() / 4;
  std::string head(8, '\0');
  head[0] = 2;
  head[lsb ? 6 : 7] = static_cast<char>(units & 0xff);
  head[lsb ? 7 : 6] = static_cast<char>(units >> 8 & 0xff);
  return head + text;
}

// Made before the fork, for either byte order: the process it runs in allocates nothing.
[[noreturn]] void refuse(int listener, const std::string (&answers)[2], int counts) {
  for (;;) {
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    char setup[4096];
    const ssize_t n = ::read(client, setup, sizeof setup);
    // Only a client's greeting counts: another test that looks for a free display number
    // connects and goes without a word.
    if (n > 0 && (setup[0] == 'l' || setup[0] == 'B')) {
      (void)!::write(counts, "c", 1);
      const std::string& answer = answers[setup[0] == 'l'];
      for (size_t at = 0; at < answer.size();) {
        const ssize_t w = ::send(client, answer.data() + at, answer.size() - at, MSG_NOSIGNAL);
        if (w <= 0) break;
        at += static_cast<size_t>(w);
      }
    }
    ::close(client);
  }
}

}  // namespace

RefusingDisplay::RefusingDisplay(std::string reason) {
  if (reason.size() > 4 * 0xffff) return;
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::string name;
  for (int n = 700; listener >= 0 && n < 1000 && name.empty(); ++n) {
    // Where xcb looks first for display N; taken by nothing else once it binds.
    const DisplaySocket s = display_socket(n, true);
    if (::bind(listener, s.at(), s.size) == 0 && ::listen(listener, 8) == 0)
      name = ":" + std::to_string(n);
  }
  const std::string answers[2] = {refusal(reason, false), refusal(reason, true)};
  if (!name.empty()) process_.emplace([&](int tell) { refuse(listener, answers, tell); });
  if (listener >= 0) ::close(listener);
  if (process_ && process_->running()) name_ = name;
}

int RefusingDisplay::connections() {
  if (!up()) return 0;
  char buf[64];
  for (pollfd p{process_->told(), POLLIN, 0}; ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);) {
    const ssize_t n = ::read(process_->told(), buf, sizeof buf);
    if (n <= 0) break;
    seen_ += static_cast<int>(n);
  }
  return seen_;
}

}  // namespace fv::testing
