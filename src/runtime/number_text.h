#pragma once
// Integers written as text: the numbers of the command line and of the scripts.
#include <charconv>
#include <string_view>
#include <system_error>

namespace fv {

// An integer as the command line and the scripts write one: its digits (and a minus, where the
// type has one), nothing around them; false when it is no such number or does not fit.
template <class T>
bool read_integer(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [stop, err] = std::from_chars(text.data(), end, out);
  return !text.empty() && err == std::errc{} && stop == end;
}
// A count: digits alone, so not even "-0".
template <class T>
bool read_count(std::string_view text, T& out) {
  return !text.starts_with('-') && read_integer(text, out);
}

}  // namespace fv
