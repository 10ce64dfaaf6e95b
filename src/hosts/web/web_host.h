// The browser host: the page's canvas, Web Audio, browser storage, new tabs and fetch.
// Thin: the drawing, sound and requests are done by the page's JavaScript (page_calls.h);
// this side keeps the letterbox, the fingers, the pending requests and the house ads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hosts/common/letterbox.h"
#include "hosts/web/web_microphone.h"
#include "hosts/web/web_own_voices.h"
#include "hosts/web/web_pointers.h"
#include "hosts/web/web_records.h"
#include "hosts/web/web_settings.h"
#include "engine/host.h"
#include "hosts/common/house_ads.h"
#include "hosts/common/promotions.h"

namespace silabeo {

class App;

class WebHost final : public Screen,
                      public Speakers,
                      public SettingsStore,
                      public Documents,
                      public VoiceRecorder,
                      public Network,
                      public Device {
 public:
  WebHost();

  // Every service is this host's; the ads are the house ads of this run.
  Host services() { return Host{this, this, this, this, this, this, houseAds_.get(), this}; }

  // ---- set up by the page before the run starts ----
  void attach(App& app);
  // The run is about to end: nothing of it is kept (a new one may follow on the same host).
  void detach();
  // After the run has ended: the next run's ads start afresh.
  void renewAds() { houseAds_ = std::make_unique<HouseAds>(promotions_); }
  // Transcript lines for tests, stamped with the run's time.
  void setTranscript(bool on) { transcript_ = on; }

  // ---- from the page ----
  // The canvas in device pixels (after a resize or a change of pixel ratio).
  void resize(int outWidth, int outHeight);
  void redraw() { redraw_ = true; }
  WebPointers& pointers() { return pointers_; }
  const Letterbox& box() const { return box_; }
  void httpDone(unsigned request, HttpResult result);
  // The page's own take for a clip (at start, and when a write failed); empty wav: none.
  bool useOwnVoice(const std::string& clip, const std::string& wav) { return ownVoices_.use(clip, wav); }
  // The children's records from the image the page kept (empty: none), before the first run.
  void openRecords(const std::string& image) { records_.open(image); }
  WebRecords& records() { return records_; }
  // Something the page learnt after the call that asked (see VoiceNews).
  void tell(VoiceNews news) { news_.push_back(std::move(news)); }
  // Before each frame: answers that came in are handed to the game, between frames.
  void beginFrame();
  // Something for the next frame that the game's own clock does not know of: a redraw, or
  // an answer that came in.
  bool wantsFrame() const { return redraw_ || !answers_.empty(); }
  bool takeQuit() {
    bool q = quit_;
    quit_ = false;
    return q;
  }

  // ---- Screen ----
  ScreenSize screenSize() const override { return box_.logical(); }
  void present(const DrawList& list, bool changed) override;
  bool sceneAssetsReady(const std::string& scene) override;
  void sceneLoaded(const std::string& scene) override;
  // ---- Speakers ----
  float clipLength(const std::string& clip) override;
  void startVoice(const VoiceStart& voice) override;
  void stopVoice(VoiceId id) override;
  // ---- SettingsStore ----
  SettingsData loadSettings() override { return settings_.load(); }
  void saveSettings(const SettingsData& data) override;
  // ---- Documents ----
  // The history in the browser's storage, a key per document; exports become downloads.
  std::optional<std::string> readDocument(const std::string& name) override;
  bool writeDocument(const std::string& name, const std::string& text) override;
  std::string exportFile(const std::string& name, const std::string& text) override;
  ChildRecords* childRecords() override { return records_.records(); }
  StorageState storageState() override { return {records_.keeping(), ownVoices_.keeping()}; }
  // How a write of the records or of an own voice went, as the page learnt it after the call.
  void stored(bool voices, Keeping how) { voices ? ownVoices_.stored(how) : records_.stored(how); }
  // ---- VoiceRecorder ----
  // The own voice: getUserMedia, Web Audio, and the takes in the browser's storage.
  std::vector<VoiceLine> voiceLines() override;
  bool startCapture(int sampleRate, std::string& why) override { return microphone_.start(sampleRate, why); }
  std::vector<float> takeCapture() override { return microphone_.take(); }
  void stopCapture() override { microphone_.stop(); }
  void playTake(const std::string& wav) override;
  bool saveOwnVoice(const std::string& clip, const std::string& wav) override;
  bool removeOwnVoice(const std::string& clip) override;
  std::vector<std::string> ownVoices() override { return ownVoices_.recorded(); }
  std::vector<VoiceNews> voiceNews() override;
  // ---- Network ----
  void httpGet(const std::string& url, std::function<void(const HttpResult&)> done) override;
  // ---- Device ----
  WallTime wallTime() const override;
  void openUrl(const std::string& url) override;
  void quit() override;
  void logLine(const LogLine& line) override;

 private:
  void note(const std::string& kind, const std::string& detail);

  App* app_ = nullptr;
  Log log_;  // the host's own lines, before and beside the run's
  WebSettings settings_;
  Letterbox box_;
  WebPointers pointers_;
  std::vector<Promotion> promotions_;  // the site's promotions.tsv, read once
  std::unique_ptr<HouseAds> houseAds_;
  WebOwnVoices ownVoices_;
  WebRecords records_;
  WebMicrophone microphone_;
  std::vector<VoiceNews> news_;
  bool redraw_ = true;
  bool quit_ = false;
  bool transcript_ = false;
  unsigned nextRequest_ = 1;
  std::map<unsigned, std::function<void(const HttpResult&)>> requests_;
  struct Answer {
    unsigned request;
    HttpResult result;
  };
  std::vector<Answer> answers_;
};

}  // namespace silabeo
