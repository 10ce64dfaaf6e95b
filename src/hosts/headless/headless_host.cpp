/*
 * Serves the engine's requests for sound, documents, microphone, web and time from memory, and
 * records them for whoever inspects the run. Public fields set by the caller decide many of the
 * answers, such as a missing microphone or a failing document. Once useDataFolder is called,
 * documents and recorded voices go to disk as well or instead. Driver calls pump() at the start of
 * each frame it runs and uses wantsFrameAt() to decide which frames to skip, so the two must agree
 * on what is due.
 */
#include "hosts/headless/headless_host.h"

#include "hosts/common/own_take.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/recording.h"

namespace silabeo {

// A line reads like "t=1.250 sound NAME", stamped with virtual time; without a transcript nothing
// is written.
void HeadlessHost::note(const std::string& kind, const std::string& detail) {
  if (transcript_ == nullptr) return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t=%.3f", static_cast<double>(now()));
  *transcript_ << stamp << ' ' << kind;
  if (!detail.empty()) *transcript_ << ' ' << detail;
  *transcript_ << '\n';
}

std::vector<std::string> HeadlessHost::soundNames() const {
  std::vector<std::string> out;
  for (const auto& s : sounds) out.push_back(s.clip);
  return out;
}

std::size_t HeadlessHost::soundCount(const std::string& clip) const {
  return static_cast<std::size_t>(
      std::count_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.clip == clip; }));
}

void HeadlessHost::present(const DrawList& list, bool changed) {
  ++presents;
  // An unchanged frame is counted, but last_ goes on holding the list from the latest change.
  if (changed) {
    ++changedPresents;
    last_ = list;
  }
}

// A recorded take comes first, from disk and then from memory, so it gives a length even for a
// clip listed as missing. After those come the missing list, answered with -1, the known lengths,
// a measurement and the default.
float HeadlessHost::clipLength(const std::string& clip) {
  clipsAsked.insert(clip);
  if (diskVoices_) {
    std::string why;
    if (auto file = diskVoices_->fileOf(clip))
      if (auto seconds = own_take::seconds(*file, why)) return *seconds;
  }
  if (auto own = ownVoiceFiles.find(clip); own != ownVoiceFiles.end())
    if (auto seconds = Recording::wavSeconds(own->second)) return *seconds;
  if (missingClips.count(clip) != 0) return -1;
  auto it = clipLengths.find(clip);
  if (it != clipLengths.end()) return it->second;
  if (!measureClip) return defaultClipLength;
  // The result is stored, the default for a failed measurement included, so the clip is not
  // measured again.
  return clipLengths[clip] = measureClip(clip).value_or(defaultClipLength);
}

void HeadlessHost::startVoice(const VoiceStart& v) {
  sounds.push_back({now(), v.id, v.clip, v.source, v.delay});
  voices_[v.id] = v.source;
  std::string what = v.source.empty() ? v.clip : v.source + " " + v.clip;
  std::string delay;
  if (v.delay > 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " delay=%.3f", static_cast<double>(v.delay));
    delay = buf;
    // Kept for pump(), which notes when the sound is really heard. One started at 2.0 with a delay
    // of 0.5 is noted now and again as heard on the first pump from about 2.5.
    delayed_[v.id] = {now() + v.delay, what};
  }
  note(v.source.empty() ? "sound" : "source-start", what + delay);
}

void HeadlessHost::stopVoice(VoiceId id) {
  stopped.push_back(id);
  stopTimes[id] = now();
  auto it = voices_.find(id);
  // The source is copied before its entry is erased, as the note below needs it. A voice without a
  // source, or an id not known here, is noted by its number.
  std::string source = it != voices_.end() ? it->second : "";
  if (it != voices_.end()) voices_.erase(it);
  delayed_.erase(id);  // stopped before it was heard
  note(source.empty() ? "sound-stop" : "source-stop", source.empty() ? std::to_string(id) : source);
}

// With extraLoadFrames at 2, a scene answers false, false, then true. Asking for a different scene
// restarts the count.
bool HeadlessHost::sceneAssetsReady(const std::string& scene) {
  if (scene != loading_) {
    loading_ = scene;
    loadWait_ = extraLoadFrames;
  }
  if (loadWait_ > 0) {
    --loadWait_;
    return false;
  }
  // Forgetting the name makes a later load of the same scene wait its frames again.
  loading_.clear();
  return true;
}

void HeadlessHost::sceneLoaded(const std::string& scene) {
  loadedScenes.push_back(scene);
  note("scene", scene);
}

void HeadlessHost::useDataFolder(std::shared_ptr<DataFolder> folder, VoiceManifest manifest,
                                 const std::string& voicesDir) {
  // Both members are filled first, because the voices object is built from them and the parameters
  // have been moved from. The folder must not be null.
  disk_ = std::move(folder);
  manifest_ = std::move(manifest);
  diskVoices_ = std::make_unique<OwnVoices>(disk_->ownVoicesFolder(voicesDir), manifest_, disk_->log());
}

std::optional<std::string> HeadlessHost::readDocument(const std::string& name) {
  if (disk_) return disk_->documents().read(name);
  auto it = documents.find(name);
  if (it == documents.end()) return std::nullopt;
  return it->second;
}

bool HeadlessHost::writeDocument(const std::string& name, const std::string& text) {
  // Checked before either store, so a write meant to fail leaves the old text in place.
  if (failingDocuments.count(name) != 0) return false;
  if (disk_) return disk_->documents().write(name, text);
  documents[name] = text;
  return true;
}

std::string HeadlessHost::exportFile(const std::string& name, const std::string& text) {
  exports[name] = text;
  note("export", name);
  if (disk_) return disk_->documents().exportFile(name, text);
  return "headless/" + name;
}

WallTime HeadlessHost::wallTime() const {
  WallTime t = wallClock;
  // Whole seconds only: 2.9 seconds into the run adds 2. The other fields stay as they were set.
  t.unixSeconds += static_cast<std::int64_t>(now());
  return t;
}

bool HeadlessHost::startCapture(int sampleRate, std::string& why) {
  if (!micPresent) {
    why = "no hay ningún micrófono";
    return false;
  }
  if (!micRefusal.empty()) {
    why = micRefusal;
    return false;
  }
  capturing_ = true;
  captureRate_ = sampleRate;
  // Capture counts from this moment, so the time before it yields no samples.
  heardUntil_ = now();
  note("microphone", "on");
  return true;
}

std::vector<float> HeadlessHost::takeCapture() {
  std::vector<float> out;
  if (!capturing_) return out;
  double t = now();
  // Only whole samples are handed out. At 16000 a second, a frame of 1/60 second holds about
  // 266.7, so 266 are given.
  auto n = static_cast<std::size_t>(std::floor((t - heardUntil_) * captureRate_));
  // Moves on by the samples given rather than to the present, so the left-over fraction counts in
  // the next call and the rate does not drift. Once micSamples runs out, silence follows.
  heardUntil_ += static_cast<double>(n) / captureRate_;
  for (std::size_t i = 0; i < n; ++i) out.push_back(micNext_ < micSamples.size() ? micSamples[micNext_++] : 0.0f);
  return out;
}

void HeadlessHost::stopCapture() {
  if (!capturing_) return;
  capturing_ = false;
  note("microphone", "off");
}

void HeadlessHost::playTake(const std::string& wav) {
  takesPlayed.push_back(wav);
  note("take", std::to_string(wav.size()) + " bytes");
}

bool HeadlessHost::saveOwnVoice(const std::string& clip, const std::string& wav) {
  if (ownVoicesFail) return false;
  // Disk goes first: if it refuses, the copy in memory stays as it was and nothing is noted.
  if (diskVoices_ && !diskVoices_->save(clip, wav)) return false;
  ownVoiceFiles[clip] = wav;
  note("own-voice", clip);
  return true;
}

bool HeadlessHost::removeOwnVoice(const std::string& clip) {
  if (ownVoicesFail) return false;
  if (diskVoices_ && !diskVoices_->remove(clip)) return false;
  ownVoiceFiles.erase(clip);
  note("own-voice-removed", clip);
  return true;
}

std::vector<std::string> HeadlessHost::ownVoices() {
  if (diskVoices_) return diskVoices_->recorded();
  std::vector<std::string> out;
  for (const auto& [clip, wav] : ownVoiceFiles) out.push_back(clip);
  return out;
}

std::vector<VoiceNews> HeadlessHost::voiceNews() {
  std::vector<VoiceNews> out;
  // The swap empties lateNews, so each piece of news is handed over once.
  out.swap(lateNews);
  return out;
}

void HeadlessHost::openUrl(const std::string& url) {
  urls.push_back(url);
  note("url", url);
}

void HeadlessHost::quit() {
  if (++quitRequests == 1) note("quit", "");  // the app ends here; later requests say nothing new
}

void HeadlessHost::httpGet(const std::string& url, std::function<void(const HttpResult&)> done) {
  httpRequests.push_back(url);
  note("http", url);
  http_.push_back({url, std::move(done)});
}

void HeadlessHost::releaseHttp() {
  std::vector<PendingHttp> now;
  // Taken out before the answers are given, since a callback may call httpGet again; that request
  // then waits for the next release. A url with no prepared answer gets a failure.
  now.swap(http_);
  for (auto& p : now) {
    auto it = httpAnswers.find(p.url);
    HttpResult r = it != httpAnswers.end() ? it->second : HttpResult{false, 0, "no network in a headless run", ""};
    if (p.done) p.done(r);
  }
}

bool HeadlessHost::wantsFrameAt(float at) const {
  // Capture needs each frame, because samples are collected as time passes. Held web requests
  // don't count, as pump() would leave them waiting.
  if (capturing_ || !lateNews.empty() || adService.waiting() != 0 || (!holdHttp && !http_.empty())) return true;
  for (const auto& [id, d] : delayed_)
    if (d.at <= at + 1e-4f) return true;  // as pump() hears it
  return false;
}

void HeadlessHost::pump() {
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    // The small margin absorbs float rounding: a sound due at 2.5 is heard by a pump at 2.49995
    // instead of a frame late. wantsFrameAt() must use the same margin.
    if (it->second.at <= now() + 1e-4f) {
      note("sound-heard", it->second.what);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  if (!holdHttp) releaseHttp();
  adService.pump();
}

void HeadlessHost::logLine(const LogLine& line) {
  // Levels other than Error share the "info" kind.
  note(line.level == LogLevel::Error ? "error" : "info", line.text);
}

}  // namespace silabeo
