#pragma once
// Short texts for amounts of any size: below 1000 the number itself, from 1000 up the number
// divided by a power of 1000 with a suffix ("1.5k", "12.34aa").
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fv {

inline constexpr int kBigNumberTiers = 119;

// Suffix of tier k (k = 1..119) at index k; index 0 is unused. Tier k covers
// 10^(3k) <= v < 10^(3k+3). With doubles only tiers 1 ("k") to 102 ("dt") can occur.
extern const std::array<std::string_view, kBigNumberTiers + 1> big_number_suffixes;

// The display text of an amount. No text for +infinity and NaN: the caller keeps the text it
// had. Negative values and -infinity take the plain branch.
std::optional<std::string> format_big_number(double value);

// Formats `value` into `text`, leaving `text` as it was when there is no result.
void format_big_number_into(std::string& text, double value);

}  // namespace fv
