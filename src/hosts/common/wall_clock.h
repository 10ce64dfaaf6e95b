// The device's clock and time zone, read the one way both hosts that have them can.
#pragma once

#include "engine/device.h"

namespace silabeo {

WallTime systemWallTime();

}  // namespace silabeo
