#pragma once
// Wall clock as days since 1899-12-30 with the time of day as fraction (local time), and the
// local day of the week (0 = Sunday). Beside it the stamp: seconds since the same epoch counted
// in UTC, so time measured between two launches does not move with the time zone or with
// summer time.
#include <cmath>
#include <optional>
#include <string>

namespace fv {

// 1970-01-01, where Unix time starts, is day 25569 of the calendar.
inline constexpr double kUnixEpochDays = 25569;

// The latest moment a clock holds, 10000-01-01T00:00:00 in calendar days: a clock moved on past it
// stays there, so every time it gives, and every gap measured on it, is a finite number of seconds.
inline constexpr double kClockLatestDays = 2958466;

class Clock {
 public:
  virtual ~Clock() = default;
  // The calendar: local days, for the weekday and dates.
  virtual double now_days() const = 0;
  int weekday() const;
  // The stamp and every elapsed time compared with it.
  virtual double stamp_seconds() const = 0;
  // Called by the runtime once per frame.
  virtual void on_frame() {}
};

// Seconds since 1970-01-01 UTC, from the machine's clock.
double system_unix_seconds();

// The machine's clock; its calendar is in the zone set by TZ. Tests may give it another source
// of the moment.
class SystemClock : public Clock {
 public:
  using Source = double (*)();
  explicit SystemClock(Source unix_seconds = system_unix_seconds) : unix_seconds_(unix_seconds) {}
  double now_days() const override;
  double stamp_seconds() const override;

 private:
  Source unix_seconds_;
};

// Starts at a given time and advances 1/30 s per frame; scripts and tests can move it on. Its
// stamp is its own time less `zone_seconds` (local time's lead on UTC; none unless given).
class FakeClock : public Clock {
 public:
  explicit FakeClock(double days = 0, double zone_seconds = 0) : days_(days), zone_seconds_(zone_seconds) {}
  double zone_seconds() const { return zone_seconds_; }
  double now_days() const override { return days_; }
  double stamp_seconds() const override { return days_ * 86400.0 - zone_seconds_; }
  // Both stop at the latest moment, however far or often they move the clock; a move that is no
  // number leaves it where it is.
  void on_frame() override { days_ = std::fmin(days_ + 1.0 / 30.0 / 86400.0, kClockLatestDays); }
  void set_days(double d) { days_ = d; }
  void advance_seconds(double s) {
    if (!std::isnan(s)) days_ = std::fmin(days_ + s / 86400.0, kClockLatestDays);
  }

 private:
  double days_;
  double zone_seconds_;
};

// A fake clock that starts at the machine's time, in its zone, and stamps in UTC as the machine's
// clock does.
FakeClock fake_clock_from_now();

// The fake clock a `--clock` text starts: "2026-12-22T10:00:00" or "2026-12-22" is local time in
// the zone TZ names, stamped at that local moment's UTC instant; "2026-12-22T10:00:00Z" is that
// instant in UTC, its calendar the local time there, as the machine's clock would show it. None
// when the text does not parse or names no real date.
std::optional<FakeClock> fake_clock_at(const std::string& iso);

// "2026-12-22T10:00:00" or "2026-12-22" as days, the figures as given; false when it does not
// parse or names no real date.
bool parse_clock(const std::string& iso, double& days);
// Days for a calendar date and time (no time zone applied).
double days_from_civil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

}  // namespace fv
