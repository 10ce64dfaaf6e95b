#include "hosts/sdl/wav_length.h"

#include <SDL2/SDL.h>

namespace silabeo {

std::optional<float> WavLength::ofFile(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes) == nullptr) return std::nullopt;
  SDL_FreeWAV(buffer);
  double perSecond = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (perSecond <= 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(bytes) / perSecond);
}

}  // namespace silabeo
