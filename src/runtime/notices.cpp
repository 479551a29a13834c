#include "runtime/notices.h"

#include <cstdio>

namespace fv {

void Notices::say(const std::string& line) {
  // One line each, whatever the text holds.
  std::string one = line;
  for (char& c : one)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (printing_) std::fprintf(stderr, "fogrim: %s\n", one.c_str());
  said_.push_back(std::move(one));
  if (said_.size() > kKept) said_.pop_front();
}

}  // namespace fv
