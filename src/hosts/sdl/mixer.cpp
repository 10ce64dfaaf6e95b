#include "hosts/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hosts/common/bounded_file.h"
#include "hosts/common/ogg_length.h"
#include "hosts/common/wav_length.h"

namespace silabeo {

namespace {
constexpr int kMostChannels = 256;
}

Mixer::Mixer(ClipFiles files, bool mute, Log& log, bool openLater) : files_(std::move(files)), mute_(mute), log_(log) {
  // Muted, no device is opened at all: lengths come from the files' headers.
  deviceWanted_ = !mute_;
  if (!openLater) openDevice();
}

void Mixer::openDevice() {
  if (!deviceWanted_) return;
  deviceWanted_ = false;
  device_ = std::make_unique<AudioDevice>(false, log_);
  quietFrom_ = now_;
}

void Mixer::rest() {
  heardBeforeRest_ = device_->audible();
  device_->rest();
  resting_ = true;
  // The channels went with the device; a take being listened to is over.
  channelVoice_.clear();
  takeChannel_ = -1;
  for (Mix_Chunk* c : retired_) mix().freeChunk(c);
  retired_.clear();
}

bool Mixer::wakeDevice() {
  if (!resting_) return deviceOpen();
  resting_ = false;
  quietFrom_ = now_;
  if (!device_->wake()) {
    // Another format: what was decoded for the old one would play at the wrong pitch.
    for (auto& [name, c] : chunks_)
      if (c != nullptr) mix().freeChunk(c);
    chunks_.clear();
  }
  return deviceOpen();
}

void Mixer::heardFor(double seconds) { quietFrom_ = std::max(quietFrom_, now_ + std::max(0.0, seconds)); }

Mixer::~Mixer() {
  if (!device_ || device_->library() == nullptr) return;  // then nothing was ever decoded
  if (deviceOpen()) mix().haltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c != nullptr) mix().freeChunk(c);
  for (Mix_Chunk* c : retired_) mix().freeChunk(c);
  if (take_ != nullptr) mix().freeChunk(take_);
}

void Mixer::forget(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) {
    if (it->second != nullptr) retired_.push_back(it->second);
    chunks_.erase(it);
  }
  lengths_.erase(clip);
  files_.forget(clip);
}

void Mixer::playTake(const std::string& wav) {
  if (!audible() || !wakeDevice()) return;
  if (take_ != nullptr) {
    if (takeChannel_ >= 0) mix().haltChannel(takeChannel_);
    mix().freeChunk(take_);
    take_ = nullptr;
  }
  take_ = mix().loadWavRw(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (take_ == nullptr) {
    log_.error(std::string("Mixer: the take cannot be played (") + SDL_GetError() + ")");
    return;
  }
  takeChannel_ = mix().playChannel(-1, take_, 0);
  heardFor(device_->seconds(*take_));
}

void Mixer::noFile(const std::string& clip) {
  auto looked = files_.candidates(clip);
  log_.error("Mixer: no file for clip \"" + clip + "\"" +
             (looked.empty() ? std::string(" (not a file name)") : " (looked for " + looked.front().string() + ")"));
}

Mix_Chunk* Mixer::chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  auto file = files_.find(clip);
  if (!file) {
    noFile(clip);
  } else if (!deviceOpen()) {
    log_.error("Mixer: clip \"" + clip + "\" cannot be decoded without a mixer");
  } else {
    BoundedFile::Result got = BoundedFile::read(*file, WavLength::kMostBytes);
    if (got.status != BoundedFile::Status::Read)
      log_.error("Mixer: " + file->string() + " " + (got.why.empty() ? "is missing" : got.why));
    else if (!(c = mix().loadWavRw(SDL_RWFromConstMem(got.bytes.data(), static_cast<int>(got.bytes.size())), 1)))
      log_.error("Mixer: " + file->string() + " cannot be decoded (" + SDL_GetError() + ")");
  }
  chunks_[clip] = c;
  return c;
}

float Mixer::length(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end())
    return it->second != nullptr ? device_->seconds(*it->second) : -1.0f;
  if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
  float seconds = measure(clip);
  lengths_[clip] = seconds;
  return seconds;
}

float Mixer::measure(const std::string& clip) {
  auto file = files_.find(clip);
  if (file && file->extension() == ".ogg")
    if (auto s = OggLength::ofFile(*file); s && *s > 0) return *s;
  if (deviceOpen()) {
    Mix_Chunk* c = chunk(clip);  // a clip that cannot be had is logged there
    float seconds = c != nullptr ? device_->seconds(*c) : -1.0f;
    if (c != nullptr) {
      // Decoded again when it is first played.
      mix().freeChunk(c);
      chunks_.erase(clip);
    }
    return seconds;
  }
  if (!file) {
    noFile(clip);
    return -1;
  }
  std::string why;
  if (auto s = WavLength::ofFile(*file, why); s && *s > 0) return *s;
  log_.error("Mixer: " + file->string() + " cannot be measured without a sound device (" + why + ")");
  return -1;
}

void Mixer::remember(const std::map<std::string, float>& lengths) {
  for (const auto& [clip, seconds] : lengths)
    if (seconds > 0 && std::isfinite(seconds) && !chunks_.contains(clip)) lengths_.insert({clip, seconds});
}

void Mixer::start(const VoiceStart& voice) {
  float delay = voice.delay > 0 && std::isfinite(voice.delay) ? voice.delay : 0;
  // Before the device is open every voice waits, heard once it is, as late as that makes it.
  if (delay > 0 || deviceWanted_) {
    waiting_.push_back({voice.id, voice.clip, now_ + delay});
    return;
  }
  play(voice.id, voice.clip);
}

void Mixer::play(VoiceId id, const std::string& clip) {
  if (!audible() || !wakeDevice()) return;
  Mix_Chunk* c = chunk(clip);
  if (c == nullptr) return;
  int channel = mix().playChannel(-1, c, 0);
  if (channel < 0 && mix().allocateChannels(-1) < kMostChannels) {
    // Every channel busy: a crowd of sounds at once; make room rather than drop one.
    mix().allocateChannels(std::min(kMostChannels, std::max(8, mix().allocateChannels(-1) * 2)));
    channel = mix().playChannel(-1, c, 0);
  }
  if (channel < 0) {
    log_.error("Mixer: clip \"" + clip + "\" was not played (" + SDL_GetError() + ")");
    return;
  }
  if (static_cast<std::size_t>(channel) >= channelVoice_.size()) channelVoice_.resize(channel + 1, 0);
  channelVoice_[channel] = id;
  heardFor(device_->seconds(*c));
  ++started_;
}

void Mixer::stop(VoiceId id) {
  std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
  if (!deviceOpen()) return;
  for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
    if (channelVoice_[ch] != id) continue;
    // A channel that finished may already carry a newer voice; only this one's is halted.
    if (mix().playing(static_cast<int>(ch)) != 0) mix().haltChannel(static_cast<int>(ch));
    channelVoice_[ch] = 0;
  }
}

void Mixer::advance(float seconds) {
  if (seconds > 0 && std::isfinite(seconds)) now_ += seconds;
  if (deviceWanted_) return;
  std::vector<Waiting> due;
  std::erase_if(waiting_, [&](const Waiting& w) {
    if (w.at > now_ + 1e-9) return false;
    due.push_back(w);
    return true;
  });
  std::stable_sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) { return a.at < b.at; });
  for (const Waiting& w : due) play(w.id, w.clip);
  if (!device_) return;
  double next = nextWaiting();
  if (resting_) {
    if (heardBeforeRest_ && next - now_ <= kWakeAhead) wakeDevice();
    return;
  }
  if (!deviceOpen() || now_ < restAt()) return;
  // Lengths are the clips' own; a device that lags behind them is given more time.
  if (mix().playing(-1) > 0) {
    quietFrom_ = now_;
    return;
  }
  rest();
}

double Mixer::nextWaiting() const {
  double next = std::numeric_limits<double>::infinity();
  for (const Waiting& w : waiting_) next = std::min(next, w.at);
  return next;
}

double Mixer::restAt() const {
  double at = quietFrom_ + kRestAfter;
  // A voice due soon after would have to wake it again at once: it stays open for it.
  return nextWaiting() - at > kRestAfter ? at : std::numeric_limits<double>::infinity();
}

double Mixer::secondsToNextWork() const {
  double next = nextWaiting();
  if (resting_ && heardBeforeRest_) next -= kWakeAhead;
  if (deviceOpen()) next = std::min(next, restAt());
  return std::max(0.0, next - now_);
}

bool Mixer::waiting(VoiceId id) const {
  return std::any_of(waiting_.begin(), waiting_.end(), [id](const Waiting& w) { return w.id == id; });
}

}  // namespace silabeo
