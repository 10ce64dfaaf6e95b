// Critically damped smoothing toward a target, as panels and cards use to glide home.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math.h"

namespace silabeo {

// One step of a critically damped spring from current toward target. velocity is carried
// from step to step; the result never passes the target (it stops there, velocity zero).
inline Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                       float maxSpeed = std::numeric_limits<float>::infinity()) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  float maxChange = maxSpeed * smoothTime;
  float len = change.length();
  if (std::isfinite(maxChange) && len > maxChange && len > 0) change = change * (maxChange / len);
  Vec3 goal = current - change;
  Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vec3 out = goal + (change + temp) * decay;
  // Passing the target would overshoot: stop exactly on it.
  Vec3 toTarget = target - current, toOut = out - target;
  if (toTarget.x * toOut.x + toTarget.y * toOut.y + toTarget.z * toOut.z > 0) {
    out = target;
    velocity = {};
  }
  return out;
}

}  // namespace silabeo
