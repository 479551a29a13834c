#pragma once
// The process runs in another time zone for one scope, as a player who travels or whose
// machine changes zone would; the zone it had comes back at the end.
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>

#include "runtime/clock.h"

namespace fv::testing {

class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = getenv("TZ")) old_ = old;
    set(tz);
  }
  ~TimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

  void set(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// Seconds since 1970-01-01 UTC of a UTC date and time.
inline double unix_seconds(int year, int month, int day, int hour = 0, int minute = 0) {
  return (days_from_civil(year, month, day, hour, minute) - kUnixEpochDays) * 86400;
}

}  // namespace fv::testing
