// The desktop host: window, renderer, pointers, sound, settings file, web and ads.
// A window (or pixels of its own for screenshots) drawn with SDL's renderer, mouse and
// fingers, SDL_mixer sound, a settings file in the user's data folder, web requests on
// a worker thread, and the publisher's own house ads (a desktop has no ad network).
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/data_folder.h"
#include "hosts/common/house_ads.h"
#include "hosts/sdl/http_worker.h"
#include "hosts/common/letterbox.h"
#include "hosts/sdl/microphone.h"
#include "hosts/sdl/mixer.h"
#include "hosts/common/own_voices.h"
#include "hosts/sdl/picture_cache.h"
#include "hosts/sdl/pointer_input.h"
#include "hosts/sdl/renderer.h"
#include "hosts/sdl/sdl_session.h"
#include "hosts/common/settings_file.h"
#include "hosts/sdl/text_cache.h"
#include "engine/host.h"
#include "engine/settings_keys.h"

namespace silabeo {

class App;

struct SdlHostOptions {
  std::string assetsDir;  // empty: the assets.dir setting, else beside the executable
  std::string dataDir;    // empty: the user's data folder
  bool mute = false;
  bool fullscreen = false;
  int width = 1280, height = 720;
  bool offscreen = false;  // no window: draw into width x height pixels (screenshots)
  // The folders searched for Andika after the assets' fonts/; none: the system's.
  std::optional<std::vector<std::filesystem::path>> fontFolders;
  // Rasterised pictures kept across starts; empty: none are kept.
  std::filesystem::path pictureCacheDir;
  // Opens an address the game was allowed to open; empty means the system's browser.
  std::function<bool(const std::string& url)> openInBrowser;
};

class SdlHost final : public Screen,
                      public Speakers,
                      public SettingsStore,
                      public Documents,
                      public VoiceRecorder,
                      public Network,
                      public Device {
 public:
  // Throws std::runtime_error when there can be no window or no renderer.
  explicit SdlHost(SdlHostOptions options);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Every service is this host's; the ads are the house ads.
  Host services() { return Host{this, this, this, this, this, this, houseAds_.get(), this}; }

  // ---- Screen ----
  ScreenSize screenSize() const override { return box_.logical(); }
  void present(const DrawList& list, bool changed) override;
  // ---- Speakers ----
  float clipLength(const std::string& clip) override { return mixer_->length(clip); }
  void startVoice(const VoiceStart& voice) override { mixer_->start(voice); }
  void stopVoice(VoiceId id) override { mixer_->stop(id); }
  // ---- SettingsStore ----
  SettingsData loadSettings() override { return settings_; }
  void saveSettings(const SettingsData& data) override;
  // ---- Documents ----
  std::optional<std::string> readDocument(const std::string& name) override { return data_->documents().read(name); }
  // A database that could not be opened leaves the history in its text document.
  ChildRecords* childRecords() override { return data_->records(); }
  bool writeDocument(const std::string& name, const std::string& text) override {
    return data_->documents().write(name, text);
  }
  std::string exportFile(const std::string& name, const std::string& text) override {
    return data_->documents().exportFile(name, text);
  }
  // ---- VoiceRecorder ----
  std::vector<VoiceLine> voiceLines() override;
  bool startCapture(int sampleRate, std::string& why) override { return microphone_.start(sampleRate, why); }
  std::vector<float> takeCapture() override { return microphone_.take(); }
  void stopCapture() override { microphone_.stop(); }
  std::vector<VoiceNews> voiceNews() override { return std::exchange(news_, {}); }
  void playTake(const std::string& wav) override { mixer_->playTake(wav); }
  bool saveOwnVoice(const std::string& clip, const std::string& wav) override;
  bool removeOwnVoice(const std::string& clip) override;
  std::vector<std::string> ownVoices() override { return ownVoices_->recorded(); }
  std::vector<std::string> unheardOwnVoices() override { return ownVoices_->unheard(); }
  // ---- Network ----
  void httpGet(const std::string& url, std::function<void(const HttpResult&)> done) override;
  // ---- Device ----
  WallTime wallTime() const override;
  void openUrl(const std::string& url) override;
  void quit() override { quit_ = true; }
  void logLine(const LogLine& line) override;

  // ---- the loop ----
  // One event from SDL: the window, the keyboard's few keys, and pointers for the app.
  void handle(const SDL_Event& event, App& app);
  // Before each frame: the screen's size, the sound clock, and the completions due.
  void beginFrame(float dt);
  bool quitRequested() const { return quit_; }
  bool presentedLastFrame() const { return presented_; }
  // Seconds until the host itself has something due (a sound that starts later); infinity
  // when nothing. Web answers come as events and wake the loop themselves.
  double secondsToNextSound() const { return mixer_->secondsToNextWork(); }
  // The next frame is drawn even if nothing changed (frame-time measurements).
  void forceRedraw() { redraw_ = true; }
  bool vsync() const { return renderer_->vsync(); }
  void setVsync(bool on) { renderer_->setVsync(on); }
  const std::string& rendererName() const { return renderer_->name(); }
  // Bytes of screen-sized pictures the renderer keeps besides the caches' (its base).
  std::size_t rendererBytes() const { return renderer_->keptBytes(); }
  // The last frame's pixels; null when they cannot be read.
  SurfacePtr capture() const { return renderer_->read(); }
  bool saveScreenshot(const std::string& file);

  // ---- parts, for start-up checks and tests ----
  SDL_Window* window() const { return window_.get(); }  // null when drawing off screen
  Log& log() { return log_; }
  Mixer& mixer() { return *mixer_; }
  PictureCache& pictures() { return *pictures_; }
  TextCache& texts() { return *texts_; }
  HttpWorker& http() { return *http_; }
  // The house ads draw through the run, so they meet it once it exists.
  void attach(App& app) { houseAds_->attach(app); }
  const std::filesystem::path& assetsFolder() const { return assets_; }
  std::string ownVoicesFolder() const { return ownVoices_->folder().string(); }
  const std::filesystem::path& settingsPath() const { return data_->settings().path(); }

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  std::filesystem::path dataFolder(const std::string& option);
  std::string setting(const std::string& key) const;
  void refreshSize();
  PointerInput::Space pointerSpace() const;

  SdlHostOptions options_;
  Log log_;
  SdlSession session_;
  std::unique_ptr<DataFolder> data_;
  SettingsData settings_;
  std::filesystem::path assets_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<HttpWorker> http_;
  std::unique_ptr<OwnVoices> ownVoices_;
  Microphone microphone_;
  std::vector<VoiceNews> news_;  // learnt from SDL's events, for the own-voice screen
  std::unique_ptr<HouseAds> houseAds_;  // its promotions are read from the assets
  PointerInput pointers_;
  Letterbox box_;
  bool quit_ = false;
  bool redraw_ = true;
  bool hidden_ = false;
  bool presented_ = false;
  bool shown_ = false;            // a frame has been presented
  bool settingsWaiting_ = false;  // settings saved before it, written once it is up
};

}  // namespace silabeo
