// Starts SDL for the life of a host and stops them after it.
// It also sets the hints the game relies on (a mouse never pretends to be a finger;
// pictures scale smoothly).
#pragma once

#include "engine/log.h"

namespace silabeo {

class SdlSession {
 public:
  // video false: events only, for drawing into pixels of our own. Throws when SDL cannot start,
  // or when it could only open a window nobody sees (no display).
  SdlSession(bool video, Log& log);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

 private:
  unsigned systems_;
};

}  // namespace silabeo
