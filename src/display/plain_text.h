#pragma once
// The one conversion of a number to the text the screens show.
#include <string>

namespace fv {

// Whole values without decimals, other values with at most two decimals, cut rather than
// rounded and without trailing zeros: 1.5 -> "1.5", 0.29 -> "0.29", 999.999 -> "999.99".
// A guard of 1e-9 keeps representation error from cutting a digit off (0.29 is 0.28999...).
// Infinities read "inf" and "-inf", NaN "nan". Independent of the locale.
std::string plain_text(double value);

// A duration as hh:mm:ss. The total is rounded to whole seconds before it is split, so no
// part ever reads 60. Each part below 10 gets a leading 0; hours are not capped at 99.
// Negative, infinite and NaN durations read "00:00:00".
std::string format_hms(double seconds);

}  // namespace fv
