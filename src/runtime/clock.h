#pragma once
// Wall clock as days since 1899-12-30 with the time of day as fraction (local time), and the
// local day of the week (0 = Sunday).
#include <string>

namespace fv {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now_days() const = 0;
  int weekday() const;
  double now_seconds() const { return now_days() * 86400.0; }
  // Called by the runtime once per frame.
  virtual void on_frame() {}
};

class SystemClock : public Clock {
 public:
  double now_days() const override;
};

// Starts at a given time and advances 1/30 s per frame; scripts and tests can move it on.
class FakeClock : public Clock {
 public:
  explicit FakeClock(double days = 0) : days_(days) {}
  double now_days() const override { return days_; }
  void on_frame() override { days_ += 1.0 / 30.0 / 86400.0; }
  void set_days(double d) { days_ = d; }
  void advance_seconds(double s) { days_ += s / 86400.0; }

 private:
  double days_;
};

// "2026-12-22T10:00:00" or "2026-12-22" as local days; false when it does not parse or names no
// real date.
bool parse_clock(const std::string& iso, double& days);
// Days for a calendar date and time (no time zone applied).
double days_from_civil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

}  // namespace fv
