// Dates on the device's calendar: wall-clock seconds to a local date and time, day
// numbers for counting days, and the "YYYY-MM-DD HH:MM:SS" text the history keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device.h"

namespace silabeo {

struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

namespace calendar {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t dayNumber(int year, int month, int day);
inline std::int64_t dayNumber(const DateTime& t) { return dayNumber(t.year, t.month, t.day); }
// The date (at midnight) of a day number.
DateTime fromDayNumber(std::int64_t days);
DateTime local(WallTime t);

// "2026-03-02 17:05:09", and "2026-03-02" for the date alone.
std::string format(const DateTime& t);
std::string formatDate(const DateTime& t);
// Only the exact form that format writes, with a real date and time of day.
std::optional<DateTime> parse(std::string_view text);

}  // namespace calendar

}  // namespace silabeo
