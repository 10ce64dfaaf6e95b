// The desktop's microphone through SDL's audio capture: mono float samples queued by SDL
// and taken on the main loop, so nothing here is shared between threads by hand.
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace silabeo {

class Microphone {
 public:
  Microphone() = default;
  ~Microphone() { stop(); }
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  // False with a reason for the grown-up when there is no microphone or it cannot be opened.
  bool start(int sampleRate, std::string& why);
  std::vector<float> take();
  void stop();

 private:
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace silabeo
