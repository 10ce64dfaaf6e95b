// The run's one shared random generator; tests may script the numbers it gives.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace silabeo {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

  void seed(std::uint32_t s) { engine_.seed(s); }

  // Uniform integer in [lo, hi); lo when the range is empty.
  int range(int lo, int hi);
  // Uniform float in [0, 1], both ends reachable.
  float value01();

  // Scripted numbers in [0, 1] are used first, one per draw: value01 returns
  // them as they are, range(lo, hi) maps u to lo + floor(u * (hi - lo)), capped at hi - 1.
  void script(std::initializer_list<float> values) { scripted_.insert(scripted_.end(), values); }
  void script(float value) { scripted_.push_back(value); }
  void clearScript() { scripted_.clear(); }
  std::size_t scriptedLeft() const { return scripted_.size(); }
  // How many numbers were drawn in this run.
  std::uint64_t draws() const { return draws_; }

  // A uniform integer in [0, n) straight from the generator (0 when n < 2), by our own
  // mapping, so a seed gives the same numbers on every standard library. Not scripted.
  std::uint32_t below(std::uint32_t n);

 private:
  float next01();
  std::mt19937 engine_;
  std::deque<float> scripted_;
  std::uint64_t draws_ = 0;
};

}  // namespace silabeo
