// Brings microphone samples from the rate a device hears at to the rate the game asks for,
// as they arrive in pieces. Each output sample is the mean of the stretch of input it stands
// for (a box filter): enough against aliasing for speech, and no piece boundary shows.
#pragma once

#include <cstddef>
#include <vector>

namespace silabeo {

class CaptureResampler {
 public:
  // Rates in samples per second; a rate that is not a plausible one passes samples through.
  CaptureResampler(double fromRate, double toRate);

  std::vector<float> push(const float* samples, std::size_t count);
  std::vector<float> push(const std::vector<float>& samples) { return push(samples.data(), samples.size()); }
  // The first rate given, for a caller that must notice the device's rate changed.
  double fromRate() const { return fromRate_; }

 private:
  double fromRate_;
  double step_ = 1;    // input samples per output sample
  double sum_ = 0;     // weighted input of the output sample being made
  double filled_ = 0;  // how much input (in samples) it has so far
};

}  // namespace silabeo
