/*
 * Turns wall-clock seconds into calendar fields, converts dates to day numbers and back, and reads
 * and writes the history's text form. The path from the clock adds the UTC offset, splits off
 * whole days by floor division and rebuilds the date from the day number. Both date conversions
 * count years from March, so the leap day falls at the end of a year. Nothing is kept between
 * calls.
 */
#include "engine/calendar.h"

#include <cstdio>

namespace silabeo::calendar {

namespace {

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// Floor division, so dates before 1970 and times before midnight count the right way.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// The civil-calendar algorithms of H. Hinnant ("chrono-compatible low-level date algorithms").
std::int64_t dayNumber(int year, int month, int day) {
  std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  std::int64_t era = floorDiv(y, 400);
  std::int64_t yoe = y - era * 400;
  // March becomes month 0 and February month 11: 1970-01-01 has y 1969, mp 10 and doy 306, and the
  // sum comes to day 0.
  std::int64_t mp = (month + 9) % 12;
  std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

DateTime fromDayNumber(std::int64_t days) {
  std::int64_t z = days + 719468;
  std::int64_t era = floorDiv(z, 146097);
  std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. The last term counts only on the final day of
  // an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, not 400.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
  return t;
}

DateTime local(WallTime w) {
  std::int64_t s = w.unixSeconds + w.utcOffsetSeconds;
  std::int64_t days = floorDiv(s, 86400);
  // Stays within 0 to 86399 even for negative s: -1 gives day -1 and rest 86399, which is
  // 23:59:59.
  std::int64_t rest = s - days * 86400;
  DateTime t = fromDayNumber(days);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

std::string format(const DateTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::string formatDate(const DateTime& t) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::optional<DateTime> parse(std::string_view s) {
  // YYYY-MM-DD HH:MM:SS, digits where digits go.
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
  auto num = [&](std::size_t at, std::size_t n, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      out = out * 10 + (s[i] - '0');
    }
    return true;
  };
  DateTime t;
  if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
      !num(14, 2, t.minute) || !num(17, 2, t.second))
    return std::nullopt;
  // The month is tested before daysIn uses it as a table index; 0 or 13 would read outside the
  // table.
  if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysIn(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace silabeo::calendar
