#pragma once
// A hash for maps keyed by std::string that are looked up with any text, no string made.
#include <functional>
#include <string_view>

namespace fv {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace fv
