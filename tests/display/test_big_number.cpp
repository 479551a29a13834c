// Big-number texts: tiers from exact powers of ten, the suffix table, no text for +inf and NaN.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "display/big_number.h"
#include "display/plain_text.h"

namespace fv {
namespace {

// Parsing the decimal text gives the double nearest to the power of ten. Repeated multiplication
// could drift by a rounding step, which would spoil the tier test, where the bound and its direct
// neighbour must differ.
double power_of_ten(int n) {
  const std::string text = "1e" + std::to_string(n);
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

struct Case {
  double value;
  const char* text;
};

TEST(FormatBigNumber, TextsOfTheTiers) {
  // The tier is the number of whole factors of 1000: 2.5e90 holds 30 of them, so it shows 2.5 with
  // suffix 30, "az". Negative values take no tier, so -5000 stays in full.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {999.5, "999.5"},
      {12.345, "12.34"},
      {-5000, "-5000"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {1000, "1k"},
      {1500, "1.5k"},
      {999999, "999.99k"},  // stays in "k": the tier comes from the value
      {1e6, "1m"},
      {1234567, "1.23m"},
      {1e9, "1b"},
      {1e12, "1t"},
      {1e15, "1aa"},
      {2.5e90, "2.5az"},
      {1e93, "1ba"},
      {1e306, "1dt"},
      {DBL_MAX, "179.76dt"},  // 179.769... cut, not rounded
      {553.8461538461538, "553.84"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_big_number(c.value), c.text) << c.value;
}

TEST(FormatBigNumber, NoTextForPositiveInfinityAndNaN) {
  EXPECT_FALSE(format_big_number(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(format_big_number(std::nan("")));

  // The _into form writes only when there is a text, so the old one outlives both bad values and
  // gives way to the next finite number.
  std::string text = "1.5k";
  format_big_number_into(text, std::numeric_limits<double>::infinity());
  EXPECT_EQ(text, "1.5k");
  format_big_number_into(text, std::nan(""));
  EXPECT_EQ(text, "1.5k");
  format_big_number_into(text, 2000);
  EXPECT_EQ(text, "2k");
}

// Every exact power of 1000 opens its tier; the double just below it stays in the tier below.
TEST(FormatBigNumber, TierBoundsAreExactPowersOfTen) {
  // Tier 102 opens at 1e306; the next power of 1000, 1e309, is too large for a double.
  for (int k = 1; k <= 102; ++k) {
    const double bound = power_of_ten(3 * k);
    const std::string suffix(big_number_suffixes[k]);
    EXPECT_EQ(format_big_number(bound), "1" + suffix) << "tier " << k;

    // This is the largest double under the bound, the hardest case for a tier picked by
    // comparison.
    const double below = std::nextafter(bound, 0.0);
    const auto text = format_big_number(below);
    ASSERT_TRUE(text) << "tier " << k;
    // Below 1000 there is no suffix to strip, so the plain text is expected instead.
    if (k == 1) {
      EXPECT_EQ(*text, plain_text(below));
    } else {
      const std::string lower(big_number_suffixes[k - 1]);
      // The sizes are unsigned, so a text shorter than its suffix would make the subtraction below
      // wrap round.
      ASSERT_GE(text->size(), lower.size());
      EXPECT_EQ(text->substr(text->size() - lower.size()), lower) << "tier " << k << ": " << *text;
      // The quotient lies just below 1000 (or is 1000 where the division rounds up).
      const std::string digits = text->substr(0, text->size() - lower.size());
      EXPECT_TRUE(digits == "999.99" || digits == "1000") << "tier " << k << ": " << *text;
    }
  }
}

TEST(FormatBigNumber, NoFiniteValueReachesTheUnusedSuffixes) {
  // DBL_MAX is about 1.8e308, still short of 1e309, so the table entries after "dt" are out of
  // reach.
  for (double v : {1e307, 1e308, DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
    const auto text = format_big_number(v);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(text->size() - 2), "dt") << v;
  }
}

TEST(BigNumberSuffixes, FollowTheLetterScheme) {
  EXPECT_EQ(big_number_suffixes.size(), 120u);
  EXPECT_EQ(big_number_suffixes[1], "k");
  EXPECT_EQ(big_number_suffixes[2], "m");
  EXPECT_EQ(big_number_suffixes[3], "b");
  EXPECT_EQ(big_number_suffixes[4], "t");
  for (int k = 5; k <= kBigNumberTiers; ++k) {
    // The two letters count in base 26 from "aa" at tier 5. Tier 102 gives i = 97, and 97 / 26 = 3
    // with 19 left over, hence "dt".
    const int i = k - 5;
    const std::string expected{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
    EXPECT_EQ(big_number_suffixes[k], expected) << "tier " << k;
  }
  EXPECT_EQ(big_number_suffixes[30], "az");
  EXPECT_EQ(big_number_suffixes[102], "dt");
  EXPECT_EQ(big_number_suffixes[119], "ek");
}

}  // namespace
}  // namespace fv
