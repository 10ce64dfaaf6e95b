#include "hosts/common/capture_resampler.h"

#include <algorithm>
#include <cmath>

namespace silabeo {

namespace {

bool plausible(double rate) { return std::isfinite(rate) && rate >= 1000 && rate <= 1000000; }

}  // namespace

CaptureResampler::CaptureResampler(double fromRate, double toRate) : fromRate_(fromRate) {
  if (plausible(fromRate) && plausible(toRate)) step_ = fromRate / toRate;
}

std::vector<float> CaptureResampler::push(const float* samples, std::size_t count) {
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(static_cast<double>(count) / step_) + 2);
  for (std::size_t i = 0; i < count; ++i) {
    double x = std::isfinite(samples[i]) ? std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) : 0.0;
    // A sample may end one output's stretch and begin the next one's (or, going up in
    // rate, fill several): its width is shared out between them.
    double left = 1;
    while (left > 1e-9) {
      double part = std::min(step_ - filled_, left);
      sum_ += x * part;
      filled_ += part;
      left -= part;
      if (filled_ >= step_ - 1e-9) {
        out.push_back(static_cast<float>(sum_ / step_));
        sum_ = 0;
        filled_ = 0;
      }
    }
  }
  return out;
}

}  // namespace silabeo
