/*
 * Loads the whole WAV through SDL and divides its byte count by the bytes one second takes.
 */
#include "hosts/sdl/wav_length.h"

#include <SDL2/SDL.h>

namespace silabeo {

std::optional<float> WavLength::ofFile(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes) == nullptr) return std::nullopt;
  SDL_FreeWAV(buffer);
  // At 22050 Hz, mono, 16 bits, this is 44100, so 88200 bytes last 2 seconds.
  double perSecond = static_cast<double>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
  if (perSecond <= 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(bytes) / perSecond);
}

}  // namespace silabeo
