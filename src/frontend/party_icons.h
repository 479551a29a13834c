#pragma once
// The icon arts of races and classes, as the party screen's slots and carousels show them.
#include <optional>
#include <string>

namespace fv {

// A whole number in lo..hi, or none: values from the save never index unchecked.
std::optional<int> whole_in(double v, int lo, int hi);

// The icon art of a race (1..16) or a class (1..12); none for any other value.
std::optional<std::string> race_icon_art(double race);
std::optional<std::string> class_icon_art(double cls);

}  // namespace fv
