// The host's device service: the machine's clock and log, opening an address outside the
// game, and ending the run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/log.h"

namespace silabeo {

// The device's clock, for dating the progress history; game timing never reads it.
struct WallTime {
  std::int64_t unixSeconds = 0;
  int utcOffsetSeconds = 0;  // local time minus UTC
};

class Device {
 public:
  virtual ~Device() = default;

  virtual WallTime wallTime() const = 0;
  // The address has passed the engine's check already (web and store pages only).
  virtual void openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual void logLine(const LogLine& line) { (void)line; }
};

// A machine that has no clock (1970 in UTC), opens nothing, cannot end itself and keeps no log.
class NoDevice final : public Device {
 public:
  WallTime wallTime() const override { return {}; }
  void openUrl(const std::string& url) override { (void)url; }
  void quit() override {}
};

}  // namespace silabeo
