/*
 * Takes values from the scripted queue while it holds any, and from the engine otherwise. A range
 * with hi at or below lo returns lo without using a draw.
 */
#include "platform/random.h"

#include <cmath>

namespace silabeo {

float Random::next01() {
  ++draws_;
  if (!scripted_.empty()) {
    float v = scripted_.front();
    scripted_.pop_front();
    return v < 0 ? 0 : (v > 1 ? 1 : v);
  }
  // 2^24 + 1 evenly spaced values from 0 to 1 inclusive, each exact in a float.
  std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
  return static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
}

float Random::value01() { return next01(); }

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  if (scripted_.empty()) {
    ++draws_;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
  }
  float u = next01();
  auto span = static_cast<std::int64_t>(hi) - lo;
  auto k = static_cast<std::int64_t>(std::floor(static_cast<double>(u) * static_cast<double>(span)));
  // A scripted 1 makes the floor equal span: range(0, 4) would give 4, so it is pulled back to 3.
  if (k >= span) k = span - 1;
  return static_cast<int>(lo + k);
}

}  // namespace silabeo
