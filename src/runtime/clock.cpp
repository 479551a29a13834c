#include "runtime/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fv {

namespace {
// 1970-01-01 is day 25569 of the 1899-12-30 calendar.
constexpr double kUnixEpochDays = 25569;
}  // namespace

// Days since 1899-12-30, the calendar's day 0 (a Saturday).
double days_from_civil(int year, int month, int day, int hour, int minute, double second) {
  // Howard Hinnant's days_from_civil, shifted to the 1899-12-30 epoch.
  year -= month <= 2;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const double unix_days = era * 146097.0 + static_cast<double>(doe) - 719468.0;
  return unix_days + kUnixEpochDays + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

int Clock::weekday() const {
  double d = std::floor(now_days());
  int w = static_cast<int>(std::fmod(d + 6.0, 7.0));
  return w < 0 ? w + 7 : w;
}

double system_unix_seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::now_days() const {
  const double now = unix_seconds_();
  const double whole = std::floor(now);
  const std::time_t t = static_cast<std::time_t>(whole);
  std::tm local{};
  if (!localtime_r(&t, &local)) return now / 86400.0 + kUnixEpochDays;  // no zone: UTC
  return days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec + (now - whole));
}

double SystemClock::stamp_seconds() const { return unix_seconds_() + kUnixEpochDays * 86400.0; }

FakeClock fake_clock_from_now() {
  const SystemClock machine;
  const double days = machine.now_days();
  // Whole seconds: the two readings are a moment apart, and zones differ by whole seconds.
  const double zone = std::round(days * 86400.0 - machine.stamp_seconds());
  return FakeClock(days, zone);
}

bool parse_clock(const std::string& iso, double& days) {
  // Exactly YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS: digits where digits belong, nothing after.
  const std::string shape = iso.size() == 10 ? "dddd-dd-dd" : "dddd-dd-ddTdd:dd:dd";
  if (iso.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    bool digit = iso[i] >= '0' && iso[i] <= '9';
    if (shape[i] == 'd' ? !digit : iso[i] != shape[i]) return false;
  }
  auto num = [&](size_t at, size_t len) { return std::stoi(iso.substr(at, len)); };
  int y = num(0, 4), mo = num(5, 2), d = num(8, 2);
  int h = 0, mi = 0, s = 0;
  if (iso.size() > 10) h = num(11, 2), mi = num(14, 2), s = num(17, 2);
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mo < 1 || mo > 12) return false;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int month_days = kMonthDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
  if (d < 1 || d > month_days || h > 23 || mi > 59 || s > 59) return false;
  days = days_from_civil(y, mo, d, h, mi, s);
  return true;
}

}  // namespace fv
