// The host with no window and no speakers: a virtual screen, a mixer that only records,
// settings in memory, scripted web answers and a stand-in ad service. Tests and
// `silabeo --headless` run on it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "hosts/common/data_folder.h"
#include "hosts/common/own_voices.h"
#include "hosts/common/voice_manifest.h"
#include "hosts/headless/headless_ads.h"
#include "engine/host.h"

namespace silabeo {

class HeadlessHost final : public Screen,
                           public Speakers,
                           public SettingsStore,
                           public Documents,
                           public VoiceRecorder,
                           public Network,
                           public Device {
 public:
  // Every service is this host's; the ads are adService.
  Host services() { return Host{this, this, this, this, this, this, &adService, this}; }

  struct Sound {
    float time;
    VoiceId id;
    std::string clip;
    std::string source;  // empty for a one-shot
    float delay;
  };

  // ---- set-up ----
  ScreenSize screen{1280, 720};
  float defaultClipLength = 1.0f;
  std::map<std::string, float> clipLengths;  // overrides the default per clip
  // Measures a clip not in clipLengths when it is first asked for (its file's length); the
  // answer is kept there. Without one, or when it has none, the default length.
  std::function<std::optional<float>(const std::string&)> measureClip;
  std::set<std::string> missingClips;        // clips that fail to load
  int extraLoadFrames = 0;                   // frames a scene load waits for its assets
  SettingsData storedSettings;               // what "the disk" holds
  // Where a save goes besides storedSettings (a settings file); nowhere unless set.
  std::function<void(const SettingsData&)> settingsSaved;
  // Answers to web requests by address; others fail as if there were no network.
  std::map<std::string, HttpResult> httpAnswers;
  bool holdHttp = false;  // keep requests open until releaseHttp()
  HeadlessAds adService;
  bool buildFrames = true;  // false spares the draw list when nobody looks at it
  // The device's documents (the progress history) by name; a name in failingDocuments
  // cannot be written, as a full disk would refuse it.
  std::map<std::string, std::string> documents;
  std::set<std::string> failingDocuments;
  // What the host says of its storage (storageState), as a browser learns it after a write.
  StorageState storage;
  // The children's records: these when a test gives some, else the data folder's database
  // (--data-dir); none otherwise.
  std::unique_ptr<ChildRecords> records;
  // The microphone: none unless micPresent; micRefusal, when set, is the system saying no.
  // It hears micSamples in real time (virtual time), then silence.
  bool micPresent = false;
  std::string micRefusal;
  std::vector<float> micSamples;
  std::vector<VoiceLine> voices;                    // the voice manifest
  std::map<std::string, std::string> ownVoiceFiles;  // clip -> WAV bytes, as the own-voices folder holds them
  bool ownVoicesFail = false;                        // a full disk: nothing can be kept
  // Answers that come late, as a browser's do; handed out by the next voiceNews().
  std::vector<VoiceNews> lateNews;
  // With a data folder (--data-dir) the documents and the parent's own recordings live there,
  // kept by the same code as the desktop's; without one, in documents and ownVoiceFiles.
  void useDataFolder(std::shared_ptr<DataFolder> folder, VoiceManifest manifest, const std::string& voicesDir);
  const DataFolder* dataFolder() const { return disk_.get(); }

  // The wall clock at virtual time 0 (Monday 2 March 2026, 10:00 local); it runs with the run.
  WallTime wallClock{1772445600, 0};

  // A transcript line per event, stamped with the virtual time.
  void setTranscript(std::ostream* out) { transcript_ = out; }
  void setClock(std::function<float()> clock) { clock_ = std::move(clock); }
  void note(const std::string& kind, const std::string& detail);

  // ---- what happened ----
  std::vector<Sound> sounds;
  std::vector<VoiceId> stopped;
  std::map<VoiceId, float> stopTimes;  // when each stopped sound was stopped
  std::vector<std::string> urls;
  int quitRequests = 0;
  std::vector<std::string> loadedScenes;
  std::vector<std::string> httpRequests;
  std::set<std::string> clipsAsked;  // every clip the game looked up, found or not
  std::map<std::string, std::string> exports;  // files handed to the grown-up, by name
  std::vector<std::string> takesPlayed;          // takes listened to before keeping them
  bool capturing() const { return capturing_; }
  int presents = 0, changedPresents = 0;
  const DrawList& lastDrawList() const { return last_; }
  std::vector<std::string> soundNames() const;
  std::size_t soundCount(const std::string& clip) const;

  // Hands pending completions back between frames, as a real host does on its main thread;
  // notes the delayed sounds that have come due.
  void pump();
  void releaseHttp();
  // Whether the pump before a frame that starts at `now` (virtual seconds) has anything to
  // hand out or to note: a delayed sound heard, a web answer, an ad event, late news, the
  // microphone. A run may skip frames only while this is false.
  bool wantsFrameAt(float now) const;

  // ---- Screen ----
  ScreenSize screenSize() const override { return screen; }
  bool showsFrames() const override { return buildFrames; }
  void present(const DrawList& list, bool changed) override;
  bool sceneAssetsReady(const std::string& scene) override;
  void sceneLoaded(const std::string& scene) override;
  // ---- Speakers ----
  float clipLength(const std::string& clip) override;
  void startVoice(const VoiceStart& voice) override;
  void stopVoice(VoiceId id) override;
  // ---- SettingsStore ----
  SettingsData loadSettings() override { return storedSettings; }
  void saveSettings(const SettingsData& data) override {
    storedSettings = data;
    if (settingsSaved) settingsSaved(data);
  }
  // ---- Documents ----
  std::optional<std::string> readDocument(const std::string& name) override;
  bool writeDocument(const std::string& name, const std::string& text) override;
  std::string exportFile(const std::string& name, const std::string& text) override;
  ChildRecords* childRecords() override {
    if (records) return records.get();
    return disk_ ? disk_->records() : nullptr;
  }
  StorageState storageState() override { return storage; }
  // ---- VoiceRecorder ----
  std::vector<VoiceLine> voiceLines() override { return voices; }
  bool startCapture(int sampleRate, std::string& why) override;
  std::vector<float> takeCapture() override;
  void stopCapture() override;
  void playTake(const std::string& wav) override;
  bool saveOwnVoice(const std::string& clip, const std::string& wav) override;
  bool removeOwnVoice(const std::string& clip) override;
  std::vector<std::string> ownVoices() override;
  std::vector<std::string> unheardOwnVoices() override { return diskVoices_ ? diskVoices_->unheard() : std::vector<std::string>{}; }
  std::vector<VoiceNews> voiceNews() override;
  // ---- Network ----
  void httpGet(const std::string& url, std::function<void(const HttpResult&)> done) override;
  // ---- Device ----
  WallTime wallTime() const override;
  void openUrl(const std::string& url) override;
  void quit() override;
  void logLine(const LogLine& line) override;

 private:
  float now() const { return clock_ ? clock_() : 0.0f; }
  std::shared_ptr<DataFolder> disk_;
  VoiceManifest manifest_;                // the clips the own recordings may stand for
  std::unique_ptr<OwnVoices> diskVoices_;  // in disk_, after manifest_ which it reads
  std::ostream* transcript_ = nullptr;
  std::function<float()> clock_;
  DrawList last_;
  std::map<VoiceId, std::string> voices_;
  struct Delayed {
    float at;
    std::string what;  // as the transcript names it
  };
  std::map<VoiceId, Delayed> delayed_;  // scheduled with a delay and not heard yet
  bool capturing_ = false;
  int captureRate_ = 0;
  double heardUntil_ = 0;    // virtual seconds of the microphone already handed out
  std::size_t micNext_ = 0;  // the next sample of micSamples it will hear
  std::string loading_;
  int loadWait_ = 0;
  struct PendingHttp {
    std::string url;
    std::function<void(const HttpResult&)> done;
  };
  std::vector<PendingHttp> http_;
};

}  // namespace silabeo
