#include "hosts/web/web_microphone.h"

#include "hosts/web/page_calls.h"

namespace silabeo {

namespace {

constexpr int kMostAtOnce = 1 << 20;  // samples: far more than a frame's, a bound on a broken page

}  // namespace

bool WebMicrophone::start(int sampleRate, std::string& why) {
  stop();
  char reason[512] = {0};
  if (silabeo_page_capture_start(reason, sizeof reason) == 0) {
    why = reason[0] != 0 ? reason : "el micrófono no se pudo abrir";
    return false;
  }
  rate_ = sampleRate;
  resampler_.reset();
  return true;
}

std::vector<float> WebMicrophone::take() {
  if (rate_ == 0) return {};
  int pending = silabeo_page_capture_pending();
  if (pending <= 0) return {};
  std::vector<float> heard(static_cast<std::size_t>(pending < kMostAtOnce ? pending : kMostAtOnce));
  int deviceRate = 0;
  int got = silabeo_page_capture_take(heard.data(), static_cast<int>(heard.size()), &deviceRate);
  heard.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  // The device's rate is known once it is open; a new one (another device) starts afresh.
  if (!resampler_ || resampler_->fromRate() != deviceRate) resampler_.emplace(deviceRate, rate_);
  return resampler_->push(heard);
}

void WebMicrophone::stop() {
  if (rate_ == 0) return;
  silabeo_page_capture_stop();
  rate_ = 0;
  resampler_.reset();
}

}  // namespace silabeo
