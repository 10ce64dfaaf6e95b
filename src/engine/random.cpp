#include "engine/random.h"

#include <cmath>

namespace silabeo {

// The engine's numbers (Mersenne Twister) are the same everywhere; the standard's
// distributions are not (libstdc++ and libc++ map them differently), so ranges are
// mapped here: Lemire's multiply-and-reject, which is exactly uniform.
std::uint32_t Random::below(std::uint32_t n) {
  if (n <= 1) return 0;
  std::uint64_t m = static_cast<std::uint64_t>(engine_()) * n;
  auto low = static_cast<std::uint32_t>(m);
  if (low < n) {
    std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;  // 2^32 mod n
    while (low < threshold) {
      m = static_cast<std::uint64_t>(engine_()) * n;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

float Random::next01() {
  ++draws_;
  if (!scripted_.empty()) {
    float v = scripted_.front();
    scripted_.pop_front();
    return v < 0 ? 0 : (v > 1 ? 1 : v);
  }
  // 2^24 + 1 evenly spaced values from 0 to 1 inclusive, each exact in a float.
  return static_cast<float>(below((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::value01() { return next01(); }

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  auto span = static_cast<std::int64_t>(hi) - lo;
  if (scripted_.empty()) {
    ++draws_;
    return static_cast<int>(lo + static_cast<std::int64_t>(below(static_cast<std::uint32_t>(span))));
  }
  float u = next01();
  auto k = static_cast<std::int64_t>(std::floor(static_cast<double>(u) * static_cast<double>(span)));
  if (k >= span) k = span - 1;
  return static_cast<int>(lo + k);
}

}  // namespace silabeo
