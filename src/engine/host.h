// The one door from the engine to the outside: screen, sound, storage, addresses,
// quitting, web requests and ads. Implemented by the desktop and the headless hosts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/child_records.h"
#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace silabeo {

using VoiceId = std::uint32_t;

// One sound started by the engine: a one-shot or an object's audio source.
struct VoiceStart {
  VoiceId id = 0;
  std::string clip;
  float delay = 0;     // seconds before it is heard
  std::string source;  // the object whose audio source plays, empty for a one-shot
};

struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string error;  // empty when ok
  std::string body;
};

// The device's clock, for dating the progress history; game timing never reads it.
struct WallTime {
  std::int64_t unixSeconds = 0;
  int utcOffsetSeconds = 0;  // local time minus UTC
};

// One clip the game speaks, as the voice manifest lists it.
struct VoiceLine {
  std::string clip;
  std::string text;
};

// What a host learns only after the call that asked has returned: a browser asks the grown-up
// for the microphone, and writes its storage a moment later.
struct VoiceNews {
  enum class Kind {
    MicrophoneLost,  // refused or missing after all: nothing is being heard
    NotKept,         // a take saveOwnVoice accepted could not be written: the clip has the voice it had
    NotRemoved,      // a recording removeOwnVoice dropped is still there
  };
  Kind kind = Kind::MicrophoneLost;
  std::string clip;  // the recording it is about; empty for the microphone
  std::string why;   // in Spanish, for the grown-up
};

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

// Every callback a host hands back (web request completions, ad events) must be
// called on the thread that runs App::frame, between frames: the engine never locks.
class Host {
 public:
  virtual ~Host() = default;

  virtual ScreenSize screenSize() const = 0;
  // changed is false when the list equals the previous one: the host may skip presenting.
  virtual void present(const DrawList& list, bool changed) = 0;
  // A host that shows nothing (a fast headless run) spares the engine building the list.
  virtual bool showsFrames() const { return true; }

  // Length of a clip in seconds, or a negative number when it cannot be loaded.
  virtual float clipLength(const std::string& clip) = 0;
  virtual void startVoice(const VoiceStart& voice) = 0;
  virtual void stopVoice(VoiceId id) = 0;

  // Asked on every frame while a scene load is in progress; false keeps the load going.
  virtual bool sceneAssetsReady(const std::string& scene) {
    (void)scene;
    return true;
  }
  virtual void sceneLoaded(const std::string& scene) { (void)scene; }

  virtual SettingsData loadSettings() = 0;
  virtual void saveSettings(const SettingsData& data) = 0;

  // Small text documents kept on the device by name (the progress history). A write
  // replaces the whole document atomically: a failure leaves the old one. nullopt: none.
  virtual std::optional<std::string> readDocument(const std::string& name) {
    (void)name;
    return std::nullopt;
  }
  virtual bool writeDocument(const std::string& name, const std::string& text) {
    (void)name;
    (void)text;
    return false;
  }
  // Hands the grown-up a file (a CSV export): a file in the data folder, a download in a
  // browser. Says where it went, for the screen; empty when it could not be done.
  virtual std::string exportFile(const std::string& name, const std::string& text) {
    (void)name;
    (void)text;
    return "";
  }
  virtual WallTime wallTime() const { return {}; }
  // What each child did, kept by the host; none on a host that keeps no records (then the
  // history stays in its text document).
  virtual ChildRecords* childRecords() { return nullptr; }

  // The parent's own voice. Every clip the game speaks, from the voice manifest.
  virtual std::vector<VoiceLine> voiceLines() { return {}; }
  // Opens the microphone for mono samples at this rate. False, with a reason a grown-up can
  // act on, when there is none or the system refused it.
  virtual bool startCapture(int sampleRate, std::string& why) {
    (void)sampleRate;
    why = "no microphone";
    return false;
  }
  // The samples heard since the last call, -1..1; empty when nothing is open.
  virtual std::vector<float> takeCapture() { return {}; }
  virtual void stopCapture() {}
  // Plays a take (a WAV file's bytes) before it is kept.
  virtual void playTake(const std::string& wav) { (void)wav; }
  // Kept recordings are written atomically into the own-voices folder and used for the clip
  // from then on, in every scene; removing one brings back the shipped voice.
  virtual bool saveOwnVoice(const std::string& clip, const std::string& wav) {
    (void)clip;
    (void)wav;
    return false;
  }
  virtual bool removeOwnVoice(const std::string& clip) {
    (void)clip;
    return false;
  }
  virtual std::vector<std::string> ownVoices() { return {}; }
  // Those of ownVoices() whose recording cannot be played (the shipped voice is heard instead).
  virtual std::vector<std::string> unheardOwnVoices() { return {}; }
  // News of the calls above that came after they returned, oldest first, each handed out once.
  // Asked every frame while the own-voice screen is up. Default: none, all answers are at once.
  virtual std::vector<VoiceNews> voiceNews() { return {}; }

  virtual void openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual void httpGet(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
  virtual AdService& ads() = 0;

  virtual void logLine(const LogLine& line) { (void)line; }
};

}  // namespace silabeo
