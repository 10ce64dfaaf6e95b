/*
 * Records through an SDL capture device whose queue take() empties. start() opens the device and
 * sets it running, and stop() or a matching removal event in lostBy() closes it; device_ being 0
 * marks the closed state throughout.
 */
#include "hosts/sdl/microphone.h"

namespace silabeo {

bool Microphone::start(int sampleRate, std::string& why) {
  // Closes a device still open, so starting twice does not leak one.
  stop();
  if ((SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("el sonido no está disponible (") + SDL_GetError() + ")";
    return false;
  }
  if (SDL_GetNumAudioDevices(1) <= 0) {
    why = "no hay ningún micrófono";
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = nullptr;  // queued: SDL keeps the samples until take() asks for them
  SDL_AudioSpec got{};
  // The final 0 allows no format changes: SDL converts to what was asked, so take() can read the
  // queue as mono floats.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &got, 0);
  if (device_ == 0) {
    // A system that refuses the microphone answers here too.
    why = std::string("el micrófono no se pudo abrir (") + SDL_GetError() + ")";
    return false;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::vector<float> Microphone::take() {
  std::vector<float> out;
  if (device_ == 0) return out;
  Uint32 bytes = SDL_GetQueuedAudioSize(device_);
  // Bytes to samples: 4096 queued bytes make 1024 floats.
  out.resize(bytes / sizeof(float));
  if (out.empty()) return out;
  Uint32 got = SDL_DequeueAudio(device_, out.data(), static_cast<Uint32>(out.size() * sizeof(float)));
  out.resize(got / sizeof(float));
  return out;
}

std::optional<std::string> Microphone::lostBy(const SDL_Event& e) {
  if (e.type != SDL_AUDIODEVICEREMOVED || e.adevice.iscapture == 0 || device_ == 0 || e.adevice.which != device_)
    return std::nullopt;
  stop();
  return "el micrófono se ha desconectado";
}

void Microphone::stop() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

}  // namespace silabeo
