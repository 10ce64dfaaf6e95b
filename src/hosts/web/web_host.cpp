#include "hosts/web/web_host.h"

#include <cmath>
#include <cstdio>

#include "hosts/common/wall_clock.h"
#include "hosts/common/desktop_address.h"
#include "hosts/web/page_calls.h"
#include "engine/app.h"

namespace silabeo {

WebHost::WebHost() : settings_(log_), ownVoices_(log_) {
  log_.setSink([this](const LogLine& line) { logLine(line); });
  // The publisher's promotions are content of the site, as of the desktop's assets.
  std::string text = takePageText(silabeo_page_promotions()).value_or("");
  if (text.empty()) {
    log_.error("WebHost: the site has no promotions.tsv; the house ads show nothing");
  }
  promotions_ = Promotions::parse(text, "promotions.tsv", log_);
  renewAds();
  // Every clip a parent may record, with its words, as the desktop reads them.
  std::string voices = takePageText(silabeo_page_voice_manifest()).value_or("");
  ownVoices_.setManifest(VoiceManifest::parse(voices, "voices.tsv", log_));
  if (ownVoices_.manifest().size() == 0)
    log_.error("WebHost: the site has no voices.tsv; the parents cannot record their own voice");
}

void WebHost::attach(App& app) {
  app_ = &app;
  houseAds_->attach(app);
}

void WebHost::detach() {
  app_ = nullptr;
  microphone_.stop();
  news_.clear();
  requests_.clear();  // their answers would reach a run that is gone
  answers_.clear();
  pointers_ = WebPointers();
  quit_ = false;
  redraw_ = true;
}

void WebHost::note(const std::string& kind, const std::string& detail) {
  if (!transcript_) return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t=%.3f ", app_ != nullptr ? app_->preciseTime() : 0.0);
  std::string line = stamp + kind;
  if (!detail.empty()) line += " " + detail;
  silabeo_page_note(line.c_str());
}

void WebHost::resize(int outWidth, int outHeight) {
  if (outWidth == box_.outputWidth() && outHeight == box_.outputHeight()) return;
  box_ = Letterbox(outWidth, outHeight);
  redraw_ = true;
}

void WebHost::present(const DrawList& list, bool changed) {
  if (!changed && !redraw_) return;
  redraw_ = false;
  Color sky = list.clear.clamped();
  silabeo_page_frame_begin(box_.outputWidth(), box_.outputHeight(), box_.x(), box_.y(), box_.width(), box_.height(),
                           sky.r, sky.g, sky.b);
  // The list was laid out for its own screen size; normally that is the box's.
  float sx = list.width > 0 ? static_cast<float>(box_.width()) / static_cast<float>(list.width) : 1.0f;
  float sy = list.height > 0 ? static_cast<float>(box_.height()) / static_cast<float>(list.height) : 1.0f;
  for (const DrawItem& item : list.items) {
    const Rect& r = item.rect;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) continue;
    Color c = item.color.clamped();
    if (item.kind == DrawKind::Sprite) {
      if (r.w <= 0 || r.h <= 0) continue;
      silabeo_page_sprite(item.picture.c_str(), r.x * sx, r.y * sy, r.w * sx, r.h * sy, c.r, c.g, c.b, c.a);
    } else if (item.kind == DrawKind::Fill) {
      if (r.w <= 0 || r.h <= 0) continue;
      silabeo_page_fill(r.x * sx, r.y * sy, r.w * sx, r.h * sy, c.r, c.g, c.b, c.a);
    } else if (!item.text.empty() && std::isfinite(item.fontPixels)) {
      silabeo_page_text(item.text.c_str(), r.x * sx, r.y * sy, r.w * sx, r.h * sy, item.fontPixels * sy, c.r, c.g, c.b,
                        c.a);
    }
  }
  silabeo_page_frame_end();
}

// The parent's own take first, as the page plays it first.
float WebHost::clipLength(const std::string& clip) {
  float own = ownVoices_.seconds(clip);
  return own >= 0 ? own : silabeo_page_clip_length(clip.c_str());
}

void WebHost::startVoice(const VoiceStart& voice) {
  note(voice.source.empty() ? "sound" : "source-start", voice.source.empty() ? voice.clip : voice.source + " " + voice.clip);
  silabeo_page_voice_start(voice.id, voice.clip.c_str(), voice.delay);
}

void WebHost::stopVoice(VoiceId id) { silabeo_page_voice_stop(id); }

// The pictures are fetched while the first screen waits for a tap, a scene's clips (and
// decoded) while it loads; a scene shows once every one has arrived (or failed), never half
// drawn, and every clip it starts is heard from its first sample.
bool WebHost::sceneAssetsReady(const std::string& scene) {
  return silabeo_page_pictures_pending() == 0 && silabeo_page_clips_pending(scene.c_str()) == 0;
}

void WebHost::sceneLoaded(const std::string& scene) { note("scene", scene); }

void WebHost::saveSettings(const SettingsData& data) { settings_.save(data); }

namespace {

std::string documentKey(const std::string& name) { return "silabeo.doc." + name; }

}  // namespace

std::optional<std::string> WebHost::readDocument(const std::string& name) {
  return takePageText(silabeo_page_storage_get(documentKey(name).c_str()));
}

bool WebHost::writeDocument(const std::string& name, const std::string& text) {
  char why[256] = {0};
  // One setItem replaces the whole value at once: the browser's own atomic write.
  if (silabeo_page_storage_put(documentKey(name).c_str(), text.c_str(), why, sizeof why) != 0) return true;
  log_.error("WebHost: " + documentKey(name) + " cannot be kept in the browser's storage (" + why + ")");
  return false;
}

std::string WebHost::exportFile(const std::string& name, const std::string& text) {
  if (silabeo_page_download(name.c_str(), text.c_str()) == 0) return "";
  return name + " (en las descargas del navegador)";
}

WallTime WebHost::wallTime() const { return systemWallTime(); }

std::vector<VoiceLine> WebHost::voiceLines() { return ownVoices_.manifest().voiceLines(); }

void WebHost::playTake(const std::string& wav) {
  note("take", std::to_string(wav.size()) + " bytes");
  silabeo_page_play_take(reinterpret_cast<const unsigned char*>(wav.data()), static_cast<int>(wav.size()));
}

bool WebHost::saveOwnVoice(const std::string& clip, const std::string& wav) {
  if (!ownVoices_.save(clip, wav)) return false;
  note("own-voice", clip);
  return true;
}

bool WebHost::removeOwnVoice(const std::string& clip) {
  if (!ownVoices_.remove(clip)) return false;
  note("own-voice-removed", clip);
  return true;
}

std::vector<VoiceNews> WebHost::voiceNews() {
  std::vector<VoiceNews> out;
  out.swap(news_);
  return out;
}

void WebHost::openUrl(const std::string& url) {
  note("url", url);
  // The same addresses as on the desktop: store pages become their web pages, and
  // anything but http, https and market is refused.
  DesktopAddress a = DesktopAddress::of(url);
  if (!a.allowed) {
    log_.error("WebHost: not opening \"" + url + "\": " + a.reason);
    return;
  }
  silabeo_page_open(a.url.c_str());
}

// A browser game cannot close its own tab: the game goes back to the menu instead.
void WebHost::quit() {
  note("quit", "");
  quit_ = true;
}

void WebHost::httpGet(const std::string& url, std::function<void(const HttpResult&)> done) {
  note("http", url);
  unsigned request = nextRequest_++;
  requests_[request] = std::move(done);
  silabeo_page_get(request, url.c_str());
}

void WebHost::httpDone(unsigned request, HttpResult result) { answers_.push_back({request, std::move(result)}); }

void WebHost::beginFrame() {
  std::vector<Answer> due;
  due.swap(answers_);
  for (Answer& a : due) {
    auto it = requests_.find(a.request);
    if (it == requests_.end()) continue;  // answered twice: the first answer counts
    auto done = std::move(it->second);
    requests_.erase(it);
    if (done) done(a.result);
  }
}

void WebHost::logLine(const LogLine& line) {
  note(line.level == LogLevel::Error ? "error" : "info", line.text);
  silabeo_page_log(line.level == LogLevel::Error ? 1 : 0, line.text.c_str());
}

}  // namespace silabeo
