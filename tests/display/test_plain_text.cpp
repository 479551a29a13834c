// The plain number text: cut to two decimals, no trailing zeros, whole values without a point.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "display/plain_text.h"

namespace fv {
namespace {

struct Case {
  double value;
  const char* text;
};

TEST(PlainText, CutsToTwoDecimalsWithoutTrailingZeros) {
  const double inf = std::numeric_limits<double>::infinity();
  // The cut must not fall for binary noise: 0.29 is stored slightly below its decimal value, and
  // cutting that directly would give 0.28. Real excess digits still go, as in 2.999 to 2.99.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {7, "7"},
      {999, "999"},
      {1.5, "1.5"},
      {0.6000000000000001, "0.6"},
      {0.29, "0.29"},  // 0.28999999999999998 in binary
      {0.57, "0.57"},
      {1.1, "1.1"},
      {999.999, "999.99"},  // cut, not rounded up
      {999.5, "999.5"},
      {2.999, "2.99"},
      {0.001, "0"},
      {-0.001, "0"},  // no "-0"
      {-5000, "-5000"},
      {-1.555, "-1.55"},  // cut towards zero
      {-0.5, "-0.5"},
      {553.8461538461538, "553.84"},
      {179.76931348623157, "179.76"},
      {4503599627370495.5, "4503599627370495.5"},  // the largest value with a fraction
      {9007199254740993.0, "9007199254740992"},
      {1e20, "100000000000000000000"},
      {-inf, "-inf"},
      {inf, "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain_text(c.value), c.text) << c.value;
  EXPECT_EQ(plain_text(std::nan("")), "nan");
  // Asked again, after thousands of other values have taken and retaken the kept texts: the
  // same texts, -0 no different from 0.
  for (int i = 0; i < 5000; ++i) plain_text(i * 0.37);
  for (const auto& c : cases) EXPECT_EQ(plain_text(c.value), c.text) << c.value;
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(plain_text(i), std::to_string(i));
}

TEST(PlainText, HugeWholeValuesPrintTheirShortestDigits) {
  // The double nearest to 1e300 is not exactly that power of ten; the text shows its shortest
  // digits and fills up with zeros.
  EXPECT_EQ(plain_text(1e300), "1" + std::string(300, '0'));
  const std::string max = plain_text(DBL_MAX);
  EXPECT_EQ(max.size(), 309u);
  EXPECT_EQ(max.substr(0, 17), "17976931348623157");
  EXPECT_EQ(plain_text(-DBL_MAX), "-" + max);
}

TEST(PlainText, IgnoresTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The name is copied because later setlocale calls may overwrite the string behind the returned
  // pointer.
  const std::string saved = old ? old : "C";
  // The first locale that can be set stays in force, so the second is tried only if the first is
  // not installed.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  // EXPECT lets the test go on after a failure, so the old locale is still restored for the tests
  // that follow.
  EXPECT_EQ(plain_text(1.5), "1.5");
  EXPECT_EQ(plain_text(1234567), "1234567");
  std::setlocale(LC_ALL, saved.c_str());
}

struct HmsCase {
  double seconds;
  const char* text;
};

TEST(FormatHms, RoundsTheTotalBeforeSplitting) {
  // Rounding comes first, so 3599.6 becomes 3600 and carries into a full hour. Hours do not wrap
  // at 24, and negative or non-finite totals show as zero.
  const HmsCase cases[] = {
      {0, "00:00:00"},
      {5, "00:00:05"},
      {59.4, "00:00:59"},
      {59.5, "00:01:00"},  // never 00:00:60
      {3599.6, "01:00:00"},
      {3661, "01:01:01"},
      {36000, "10:00:00"},
      {86399.5, "24:00:00"},
      {360000, "100:00:00"},
      {-3, "00:00:00"},
      {std::numeric_limits<double>::infinity(), "00:00:00"},
      {std::nan(""), "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_hms(c.seconds), c.text) << c.seconds;
}

TEST(FormatHms, HugeTotalsKeepTheirPartsInRange) {
  const std::string t = format_hms(1e300);
  const auto n = t.size();
  // The separators are found from the end, since the hours can have any number of digits; the
  // length check keeps n - 6 from wrapping round.
  ASSERT_GT(n, 6u);
  EXPECT_EQ(t[n - 3], ':');
  EXPECT_EQ(t[n - 6], ':');
  // Both sides have two characters, so comparing them as text orders them like numbers.
  EXPECT_LE(t.substr(n - 5, 2), "59");
  EXPECT_LE(t.substr(n - 2, 2), "59");
}

}  // namespace
}  // namespace fv
