#pragma once
// Lines the game must say but has no screen for (a save that cannot be written, a damaged save
// kept aside). Each goes to stderr as "fogrim: LINE"; the last ones are kept for tests to read.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace fv {

// A stderr whose reader has gone must not end the game with its play unsaved: the write fails
// instead of raising SIGPIPE. Call once at the start of the process; programs it starts get the
// default back (see DesktopLinkOpener).
void ignore_broken_pipes();

// The text as it can stand in one line of a message: each control character becomes '?', the
// C1 ones too (U+0080-U+009F, or a raw byte 0x80-0x9F outside any UTF-8 character: a terminal
// may take 0x9B as its CSI). A file's name may hold a line break, so every line that names a
// path comes through here.
std::string one_line(std::string_view text);

// Says "fogrim: LINE" on stderr, on one line, and only when stderr takes it at once: the game
// never waits on its reader. A line longer than a pipe takes in one piece loses its middle,
// never part of a character, so its start and its reason stay.
void tell(std::string_view line);
// tell in two halves, for a line that must be said where nothing may be built (a crash's
// handler): the bytes, made ahead; then their write, as tell writes, with async-signal-safe
// calls only.
std::string told(std::string_view line);
void write_told(std::string_view text);

class Notices {
 public:
  // A line that stderr does not take at once (its reader gone, a pipe left full) is dropped.
  void say(const std::string& line);
  // The lines said so far, oldest first (the last kKept of them).
  const std::deque<std::string>& said() const { return said_; }
  void clear() { said_.clear(); }
  // Tests keep the lines without printing them.
  void set_printing(bool on) { printing_ = on; }

  static constexpr std::size_t kKept = 64;

 private:
  std::deque<std::string> said_;
  bool printing_ = true;
};

}  // namespace fv
