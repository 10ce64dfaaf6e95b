/*
 * Plays an object's clip through Audio, remembering the latest voice so that playing again
 * replaces it.
 */
#include "engine/audio_source.h"

#include "engine/app.h"
#include "engine/game_object.h"

namespace silabeo {

void AudioSource::play() { playDelayed(0); }

void AudioSource::playDelayed(float seconds) {
  Audio& audio = owner_->app().audio();
  // This may have ended already; stopping it then does nothing.
  if (voice_ != 0) audio.stop(voice_);
  voice_ = audio.start(clip, seconds, owner_->name());
}

void AudioSource::stop() {
  if (voice_ != 0) owner_->app().audio().stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && owner_->app().audio().isPlaying(voice_); }

}  // namespace silabeo
