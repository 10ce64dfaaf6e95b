// The browser's microphone for the web host: the page opens it with getUserMedia and keeps
// what it hears at the device's rate; this side takes those samples each frame and brings
// them to the rate the game asked for. A browser answers the permission question later:
// its refusal reaches the game as news (WebHost::voiceNews).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/common/capture_resampler.h"

namespace silabeo {

class WebMicrophone {
 public:
  // False with the page's reason (no microphone, refused, the browser still asking).
  bool start(int sampleRate, std::string& why);
  std::vector<float> take();
  void stop();

 private:
  int rate_ = 0;  // 0: closed
  std::optional<CaptureResampler> resampler_;
};

}  // namespace silabeo
