// The desktop's microphone through SDL's audio capture: mono float samples queued by SDL
// and taken on the main loop, so nothing here is shared between threads by hand.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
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
  // When the event says the open microphone went away (unplugged mid-take), closes it and says
  // so for the grown-up; SDL would otherwise hand out silence as if all were well.
  std::optional<std::string> lostBy(const SDL_Event& e);
  SDL_AudioDeviceID device() const { return device_; }  // 0 when closed

 private:
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace silabeo
