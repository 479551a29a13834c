#include "display/plain_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <string_view>

namespace fv {

namespace {

constexpr double kCutGuard = 1e-9;

// The digits of a whole value, the shortest that read back as the same double, padded with
// zeros: 1e300 is a 1 and 300 zeros, not the binary expansion's noise digits.
std::string whole_digits(double whole) {
  char buf[64];
  // Below 2^53 every whole value is an exact integer: its digits are the integer's.
  if (std::fabs(whole) < 9007199254740992.0) {
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(whole));
    return std::string(buf, r.ptr);
  }
  auto res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));  // "-1.25e+03"
  const auto e = sci.find('e');
  std::string text, digits;
  for (char c : sci.substr(0, e)) {
    if (c == '-') text += c;
    else if (c != '.') digits += c;
  }
  int exponent = 0;
  const auto exp_text = sci.substr(e + 1);
  std::from_chars(exp_text.data() + (exp_text[0] == '+'), exp_text.data() + exp_text.size(), exponent);
  // A whole value's shortest digits never reach past its units.
  const auto width = static_cast<std::size_t>(exponent < 0 ? 1 : exponent + 1);
  if (digits.size() < width) digits.append(width - digits.size(), '0');
  return text + digits;
}

std::string two_digits(double part) {
  int n = static_cast<int>(part);
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

namespace {

std::string compose_plain_text(double value);

// The screens show the same few amounts frame after frame: the last texts are kept by the
// value's bits, one slot each, and a text too long for its slot is simply made again.
struct RecentTexts {
  static constexpr int kSlots = 64;
  struct Slot {
    std::uint64_t bits = 0;
    std::uint8_t size = 0;  // 0: empty, as no text is empty
    char text[23];
  };
  std::array<Slot, kSlots> slots{};
};

}  // namespace

std::string plain_text(double value) {
  thread_local RecentTexts recent;
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  RecentTexts::Slot& slot = recent.slots[(bits * 0x9E3779B97F4A7C15ull) >> 58];
  if (slot.size != 0 && slot.bits == bits) return std::string(slot.text, slot.size);
  std::string text = compose_plain_text(value);
  if (!text.empty() && text.size() <= sizeof slot.text) {
    slot.bits = bits;
    slot.size = static_cast<std::uint8_t>(text.size());
    std::memcpy(slot.text, text.data(), text.size());
  }
  return text;
}

namespace {

std::string compose_plain_text(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (value == 0) return "0";  // also -0
  if (value == std::floor(value)) return whole_digits(value);

  // Not whole, so |value| < 2^52: the whole part and the fraction split exactly.
  const double magnitude = std::fabs(value);
  double whole = std::floor(magnitude);
  double cents = std::floor((magnitude - whole + kCutGuard) * 100.0);
  if (cents >= 100) whole += 1, cents = 0;
  if (whole == 0 && cents == 0) return "0";
  std::string text = value < 0 ? "-" : "";
  text += whole_digits(whole);
  if (cents != 0) {
    const int c = static_cast<int>(cents);
    text += '.';
    text += static_cast<char>('0' + c / 10);
    if (c % 10 != 0) text += static_cast<char>('0' + c % 10);
  }
  return text;
}

}  // namespace

std::string format_hms(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return "00:00:00";
  const double total = std::round(seconds);
  const double hours = std::floor(total / 3600.0);
  // For totals beyond 2^53 the split is approximate; keep the parts in range all the same.
  const double rest = std::fmax(0.0, total - hours * 3600.0);
  const double minutes = std::fmin(59.0, std::floor(rest / 60.0));
  const double secs = std::fmin(59.0, std::fmax(0.0, rest - minutes * 60.0));
  const std::string h = hours < 10 ? two_digits(hours) : whole_digits(hours);
  return h + ":" + two_digits(minutes) + ":" + two_digits(secs);
}

}  // namespace fv
