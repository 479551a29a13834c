#pragma once
// Lines the game must say but has no screen for (a save that cannot be written, a damaged save
// kept aside). Each goes to stderr as "fogrim: LINE"; the last ones are kept for tests to read.
#include <cstddef>
#include <deque>
#include <string>

namespace fv {

class Notices {
 public:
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
