#include "hosts/common/wall_clock.h"

#include <ctime>

namespace silabeo {

WallTime systemWallTime() {
  std::time_t now = std::time(nullptr);
  WallTime w;
  w.unixSeconds = static_cast<std::int64_t>(now);
  std::tm local{};
  std::tm utc{};
#if defined(_WIN32)
  bool ok = localtime_s(&local, &now) == 0 && gmtime_s(&utc, &now) == 0;
#else
  bool ok = localtime_r(&now, &local) != nullptr && gmtime_r(&now, &utc) != nullptr;
#endif
  if (!ok) return w;
  // The offset from the two broken-down forms, without leaning on a non-standard field.
  utc.tm_isdst = local.tm_isdst;
  std::time_t asLocal = std::mktime(&utc);
  w.utcOffsetSeconds = static_cast<int>(now - asLocal);
  return w;
}

}  // namespace silabeo
