#include "display/big_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "display/plain_text.h"

namespace fv {

const std::array<std::string_view, kBigNumberTiers + 1> big_number_suffixes = {
    "",
    "k", "m", "b", "t",
    "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am",
    "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az",
    "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm",
    "bn", "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz",
    "ca", "cb", "cc", "cd", "ce", "cf", "cg", "ch", "ci", "cj", "ck", "cl", "cm",
    "cn", "co", "cp", "cq", "cr", "cs", "ct", "cu", "cv", "cw", "cx", "cy", "cz",
    "da", "db", "dc", "dd", "de", "df", "dg", "dh", "di", "dj", "dk", "dl", "dm",
    "dn", "do", "dp", "dq", "dr", "ds", "dt", "du", "dv", "dw", "dx", "dy", "dz",
    "ea", "eb", "ec", "ed", "ee", "ef", "eg", "eh", "ei", "ej", "ek",
};

namespace {

// bounds[i] = 10^(3(i+1)), i = 0..119: the lower bound of tier i+1 and the upper bound of tier
// i. Parsed from decimal text, which is correctly rounded (a computed power may be off by an
// ulp and move an exact power of 1000 into the tier below). From 10^309 on: +infinity.
struct TierBounds {
  std::array<double, kBigNumberTiers + 1> v{};
  TierBounds() {
    for (int i = 0; i <= kBigNumberTiers; ++i) {
      const std::string text = "1e" + std::to_string(3 * (i + 1));
      double d = 0;
      auto res = std::from_chars(text.data(), text.data() + text.size(), d);
      v[i] = res.ec == std::errc::result_out_of_range ? HUGE_VAL : d;
    }
  }
};

const TierBounds& tier_bounds() {
  static const TierBounds bounds;  // constant after construction
  return bounds;
}

}  // namespace

std::optional<std::string> format_big_number(double value) {
  if (value < 1000) return plain_text(value);
  if (std::isnan(value)) return std::nullopt;
  const auto& b = tier_bounds().v;
  // The first bound above the value closes its tier; the bounds ascend, so this is the tier the
  // comparisons lower <= value < upper pick, exact powers of 1000 included.
  const auto upper = std::upper_bound(b.begin(), b.end(), value);
  if (upper == b.end()) return std::nullopt;  // +infinity
  const auto k = static_cast<std::size_t>(upper - b.begin());  // tier k: b[k-1] <= value < b[k]
  std::string text = plain_text(value / b[k - 1]);
  text += big_number_suffixes[k];
  return text;
}

void format_big_number_into(std::string& text, double value) {
  if (auto t = format_big_number(value)) text = std::move(*t);
}

}  // namespace fv
