#include "runtime/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fv {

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

namespace {
// The calendar at a moment (seconds since 1970 UTC) in the zone TZ names.
double local_days_at(double unix_seconds) {
  const double whole = std::floor(unix_seconds);
  const std::time_t t = static_cast<std::time_t>(whole);
  std::tm local{};
  if (!localtime_r(&t, &local)) return unix_seconds / 86400.0 + kUnixEpochDays;  // no zone: UTC
  return days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec + (unix_seconds - whole));
}
}  // namespace

double SystemClock::now_days() const { return local_days_at(unix_seconds_()); }

double SystemClock::stamp_seconds() const { return unix_seconds_() + kUnixEpochDays * 86400.0; }

FakeClock fake_clock_from_now() {
  const SystemClock machine;
  const double days = machine.now_days();
  // Whole seconds: the two readings are a moment apart, and zones differ by whole seconds.
  const double zone = std::round(days * 86400.0 - machine.stamp_seconds());
  return FakeClock(days, zone);
}

namespace {
struct Civil {
  int year, month, day, hour = 0, minute = 0, second = 0;
};

// Exactly YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS naming a real date and time of day.
std::optional<Civil> parse_civil(const std::string& iso) {
  // Digits where digits belong, nothing after.
  const std::string shape = iso.size() == 10 ? "dddd-dd-dd" : "dddd-dd-ddTdd:dd:dd";
  if (iso.size() != shape.size()) return std::nullopt;
  for (size_t i = 0; i < shape.size(); ++i) {
    bool digit = iso[i] >= '0' && iso[i] <= '9';
    if (shape[i] == 'd' ? !digit : iso[i] != shape[i]) return std::nullopt;
  }
  auto num = [&](size_t at, size_t len) { return std::stoi(iso.substr(at, len)); };
  Civil c{num(0, 4), num(5, 2), num(8, 2)};
  if (iso.size() > 10) c.hour = num(11, 2), c.minute = num(14, 2), c.second = num(17, 2);
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (c.month < 1 || c.month > 12) return std::nullopt;
  bool leap = (c.year % 4 == 0 && c.year % 100 != 0) || c.year % 400 == 0;
  int month_days = kMonthDays[c.month - 1] + (c.month == 2 && leap ? 1 : 0);
  if (c.day < 1 || c.day > month_days || c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
  return c;
}

double days_of(const Civil& c) { return days_from_civil(c.year, c.month, c.day, c.hour, c.minute, c.second); }
}  // namespace

bool parse_clock(const std::string& iso, double& days) {
  const auto c = parse_civil(iso);
  if (!c) return false;
  days = days_of(*c);
  return true;
}

std::optional<FakeClock> fake_clock_at(const std::string& iso) {
  // A trailing Z names UTC; it follows a time of day only.
  const bool utc = iso.size() == 20 && iso.back() == 'Z';
  const auto c = parse_civil(utc ? iso.substr(0, 19) : iso);
  if (!c) return std::nullopt;
  const double days = days_of(*c);
  // The figures counted as UTC, in whole seconds; a zone's lead is a whole number of them.
  const double figures = std::round((days - kUnixEpochDays) * 86400.0);
  if (utc) {
    const double local = local_days_at(figures);
    return FakeClock(local, std::round((local - kUnixEpochDays) * 86400.0) - figures);
  }
  // The local figures' instant as the zone has it. A time that summer time skips or shows twice
  // takes the instant mktime picks (glibc picks standard time's, in the gap and the overlap
  // alike); the calendar keeps the figures as given either way.
  std::tm local{};
  local.tm_year = c->year - 1900;
  local.tm_mon = c->month - 1;
  local.tm_mday = c->day;
  local.tm_hour = c->hour;
  local.tm_min = c->minute;
  local.tm_sec = c->second;
  local.tm_isdst = -1;
  local.tm_wday = -1;  // mktime sets it when it succeeds; -1 is also a valid instant
  const std::time_t instant = std::mktime(&local);
  if (local.tm_wday < 0) return FakeClock(days);  // no zone to be had: the figures are UTC
  return FakeClock(days, figures - static_cast<double>(instant));
}

}  // namespace fv
