/*
 * Opens SDL's audio subsystem and the mixer as two layers, falling back to the dummy driver when
 * the real one fails. The constructor brings up both and reads back the format the mixer really
 * has. rest closes only the mixer and wake reopens it, while the subsystem stays up until
 * destruction. The format fields outlive a rest, so wake can compare against them and lengths can
 * still be computed.
 */
#include "hosts/sdl/audio_device.h"

#include <SDL2/SDL.h>

#include <string>

namespace silabeo {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
}  // namespace

bool AudioDevice::start(bool dummy) {
  // SDL picks its driver when the subsystem starts, so the hint must be set before that call.
  if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The choice is for this device only; a later one picks its own driver again.
  if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!ok) return false;
  subsystem_ = true;
  if (openMixer()) return true;
  // Undoes the initialisation, so that a second try with the dummy driver begins afresh.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
  return false;
}

bool AudioDevice::openMixer() { return mix_->openAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) == 0; }

AudioDevice::AudioDevice(bool silent, Log& log) : log_(log), mix_(MixerLibrary::get()), silent_(silent) {
  if (mix_ == nullptr) {
    log.error("AudioDevice: " + MixerLibrary::why() + "; the game goes on without sound");
    return;
  }
  if ((mix_->init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    log.error(std::string("AudioDevice: this SDL_mixer cannot decode OGG (") + SDL_GetError() + ")");
  if (start(silent)) {
    open_ = true;
  } else {
    // Copied now because the second start may overwrite SDL's error text.
    std::string why = SDL_GetError();
    if (!silent && start(true)) {
      log.error("AudioDevice: no sound device (" + why + "); the game runs silently");
      silent_ = true;
      open_ = true;
    } else {
      log.error("AudioDevice: the mixer cannot start (" + why + "); clips have no length and nothing is heard");
      return;
    }
  }
  readSpec();
}

bool AudioDevice::readSpec() {
  Uint16 format = 0;
  if (mix_->querySpec(&frequency_, &format, &channels_) == 0) {
    log_.error(std::string("AudioDevice: the mixer reports no format (") + SDL_GetError() + ")");
    mix_->closeAudio();
    open_ = false;
    return false;
  }
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  format_ = format;
  // Repeated after each opening, as a newly opened mixer begins with its default number of
  // channels.
  mix_->allocateChannels(32);
  return true;
}

void AudioDevice::rest() {
  if (!open_) return;
  mix_->haltChannel(-1);
  mix_->closeAudio();
  open_ = false;
}

bool AudioDevice::wake() {
  // Already open counts as success; with no subsystem there is nothing to reopen.
  if (open_ || !subsystem_) return open_;
  if (!openMixer()) {
    log_.error(std::string("AudioDevice: the sound device cannot be opened again (") + SDL_GetError() + ")");
    return false;
  }
  open_ = true;
  // readSpec overwrites these fields, so the old format is copied first. On a mismatch wake
  // returns false though the device is open, and chunks decoded earlier no longer fit.
  const int frequency = frequency_, channels = channels_;
  const unsigned format = format_;
  if (!readSpec()) return false;
  return frequency == frequency_ && channels == channels_ && format == format_;
}

AudioDevice::~AudioDevice() {
  if (open_) {
    mix_->haltChannel(-1);
    mix_->closeAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// At 44100 Hz, 2 channels and 2 bytes a sample, a second takes 176400 bytes, so a chunk of 88200
// lasts 0.5. Before any format is known the result is 0.
float AudioDevice::seconds(const Mix_Chunk& chunk) const {
  double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
  if (bytesPerSecond <= 0) return 0;
  return static_cast<float>(static_cast<double>(chunk.alen) / bytesPerSecond);
}

}  // namespace silabeo
