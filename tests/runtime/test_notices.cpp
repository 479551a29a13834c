// The lines the game says on stderr: each on one line with its control characters shown as '?',
// and one too long for a pipe's single write cut in its middle, never inside a character.
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "runtime/notices.h"

namespace fv {
namespace {

// What `say` writes on stderr, with stderr a pipe of the test's for that while.
std::string stderr_of(const std::function<void()>& say) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const int kept = ::dup(STDERR_FILENO);
  ::dup2(fds[1], STDERR_FILENO);
  ::close(fds[1]);
  say();
  ::dup2(kept, STDERR_FILENO);
  ::close(kept);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  return got;
}

// Whether the text is whole UTF-8 characters and ASCII (the test's lines hold no other bytes).
bool whole_characters(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

TEST(Notices, OneLineShowsEveryControlCharacterAsAQuestionMark) {
  struct Case {
    const char* name;
    std::string in, out;
  };
  const Case cases[] = {
      {"C0 controls and DEL", "a\nb\r\x1b[31m\x7f", "a?b??[31m?"},
      {"C1 controls in UTF-8", "\xC2\x80|\xC2\x9B[2J|\xC2\x9F", "?|?[2J|?"},
      {"a raw CSI and other raw C1 bytes", "\x9B[2J\x80\x85", "?[2J??"},
      {"C1 bytes after a cut-short or overlong lead", "\xE2\x82|\xC0\x9B|\xE0\x82\x9B", "\xE2?|\xC0?|\xE0??"},
      {"characters whose continuation bytes are 0x80-0x9F",
       "caf\xC3\xA9 \xE2\x82\xAC \xED\x9F\xBF \xF0\x9F\x98\x80 \xC2\xA0",
       "caf\xC3\xA9 \xE2\x82\xAC \xED\x9F\xBF \xF0\x9F\x98\x80 \xC2\xA0"},
      {"other stray bytes", "\xA0\xBF\xFE\xFF", "\xA0\xBF\xFE\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(one_line(c.in), c.out) << c.name;
}

// A line too long for one write keeps its start (what failed) and its end (why), so the whole
// line with its "fogrim: " and newline still goes in one write. Both writers say it alike.
TEST(Notices, ALongLineLosesItsMiddleAndKeepsItsStartAndItsReason) {
  const std::string reason = ": No space left on device";
  struct Case {
    std::string name, line, head, tail;
    size_t least;  // the shortest the written line may be
  };
  std::vector<Case> cases = {
      {"a short line, whole", "cannot read no\nsuch", "fogrim: cannot read no?such\n", "", 28},
      {"a long path", "cannot save to /a/b/" + std::string(4200, 'e') + "/saves1.ini" + reason,
       "fogrim: cannot save to /a/b/eee", "eee/saves1.ini" + reason + "\n", PIPE_BUF},
      {"raw 0x80 bytes", "cannot save to /" + std::string(4200, '\x80') + reason, "fogrim: cannot save to /???",
       "???" + reason + "\n", PIPE_BUF},
      {"raw 0xA0 bytes", "cannot save to /" + std::string(4200, '\xA0') + reason,
       "fogrim: cannot save to /\xA0\xA0\xA0", "\xA0\xA0\xA0" + reason + "\n", PIPE_BUF},
  };
  std::string cut_short;
  for (int i = 0; i < 1400; ++i) cut_short += "\xF0\x9F\x98";
  cases.push_back({"cut-short emoji", "cannot save to /" + cut_short + reason, "fogrim: cannot save to /\xF0??\xF0",
                   "\xF0??" + reason + "\n", PIPE_BUF});
  // Each width of character, with the cuts falling on each of its bytes.
  for (const std::string character : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
    for (size_t shift = 0; shift < 4; ++shift) {
      std::string path = "/" + std::string(shift, 's');
      while (path.size() < 4400) path += character;
      cases.push_back({std::to_string(character.size()) + "-byte characters, shifted " + std::to_string(shift),
                       "cannot save to " + path + reason,
                       "fogrim: cannot save to " + path.substr(0, 1 + shift) + character, character + reason + "\n",
                       PIPE_BUF - 6});
    }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int errno_after = 0;
    const std::string told = stderr_of([&] {
      errno = ENOSPC;
      tell(c.line);
      errno_after = errno;
    });
    EXPECT_EQ(errno_after, ENOSPC);
    EXPECT_LE(told.size(), static_cast<size_t>(PIPE_BUF));
    EXPECT_GE(told.size(), c.least);
    EXPECT_EQ(told.substr(0, c.head.size()), c.head);
    EXPECT_EQ(told.substr(told.size() - std::min(told.size(), c.tail.size())), c.tail);
    if (whole_characters(c.line)) {
      EXPECT_TRUE(whole_characters(told));
    }
    EXPECT_EQ(told.find("...") != std::string::npos, c.line.size() + 9 > PIPE_BUF);
    Notices notices;
    EXPECT_EQ(stderr_of([&] { notices.say(c.line); }), told);
    ASSERT_EQ(notices.said().size(), 1u);
    EXPECT_EQ(notices.said()[0], one_line(c.line));  // kept whole
  }
}

}  // namespace
}  // namespace fv
