#include "runtime/notices.h"

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace fv {

void ignore_broken_pipes() {
  struct sigaction sa {};
  sa.sa_handler = SIG_IGN;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGPIPE, &sa, nullptr);
}

namespace {

// The length of the whole UTF-8 character that starts at text[i], or 0 when none does there
// (a stray continuation byte, a cut-short or overlong sequence, a surrogate).
size_t character_at(std::string_view text, size_t i) {
  const auto at = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  const unsigned b = at(i);
  if (b < 0x80) return 1;
  // The second byte's range is narrower after some leads; the later ones are 0x80-0xBF.
  unsigned low = 0x80, high = 0xBF;
  size_t n = 0;
  if (b >= 0xC2 && b <= 0xDF) n = 2;
  else if (b >= 0xE0 && b <= 0xEF) n = 3, low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
  else if (b >= 0xF0 && b <= 0xF4) n = 4, low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  if (at(i + 1) < low || at(i + 1) > high) return 0;
  for (size_t k = 2; k < n; ++k)
    if ((at(i + k) & 0xC0) != 0x80) return 0;
  return n;
}

// The character that a cut before text[at] would split, as its start and length; none when
// the bytes before the cut are no character that runs on past it. A character is at most 4
// bytes, so only the 3 before the cut can start one: a run of stray bytes is never backed over.
std::pair<size_t, size_t> split_at(std::string_view text, size_t at) {
  for (size_t i = at; i > 0 && at - i < 3;) {
    --i;
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    const size_t n = character_at(text, i);
    if (i + n > at) return {i, n};
    break;
  }
  return {at, 0};
}

// The bytes for a line that has been through one_line.
std::string told_text(std::string_view clean) {
  std::string text = "fogrim: ";
  text += clean;
  // A pipe that shows room takes PIPE_BUF bytes without waiting, and as one piece; a write of
  // more may wait for its reader. So a longer line loses its middle: its start says what
  // failed and its end why. Neither cut splits a character.
  constexpr std::string_view kCut = "...";
  if (text.size() + 1 > PIPE_BUF) {
    const size_t room = PIPE_BUF - 1 - kCut.size();
    const auto [head, head_split] = split_at(text, room / 2);
    const auto [tail, tail_split] = split_at(text, text.size() - (room - room / 2));
    text = text.substr(0, head) + std::string(kCut) + text.substr(tail + tail_split);
  }
  text += '\n';
  return text;
}

}  // namespace

std::string one_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const size_t n = character_at(text, i);
    // C1 controls, U+0080-U+009F, are C2 80-C2 9F; a raw 0x80-0x9F a terminal may take as one
    // too (0x9B is its CSI).
    const bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (b < 0x20 || b == 0x7f || c1 || (n == 0 && b <= 0x9F)) out += '?';
    else out.append(text.substr(i, n ? n : 1));
    i += n ? n : 1;
  }
  return out;
}

std::string told(std::string_view line) { return told_text(one_line(line)); }

void write_told(std::string_view text) {
  const int saved = errno;
  pollfd p{STDERR_FILENO, POLLOUT, 0};
  if (::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
  }
  errno = saved;
}

void tell(std::string_view line) { write_told(told(line)); }

void Notices::say(const std::string& line) {
  std::string one = one_line(line);
  if (printing_) write_told(told_text(one));
  said_.push_back(std::move(one));
  if (said_.size() > kKept) said_.pop_front();
}

}  // namespace fv
