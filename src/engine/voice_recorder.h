// The host's own-voice service: the clips the game speaks, the microphone, listening to a
// take, and keeping or removing a parent's recording of a clip.
#pragma once

#include <string>
#include <vector>

namespace silabeo {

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

class VoiceRecorder {
 public:
  virtual ~VoiceRecorder() = default;

  // Every clip the game speaks, from the voice manifest.
  virtual std::vector<VoiceLine> voiceLines() = 0;
  // Opens the microphone for mono samples at this rate. False, with a reason a grown-up can
  // act on, when there is none or the system refused it.
  virtual bool startCapture(int sampleRate, std::string& why) = 0;
  // The samples heard since the last call, -1..1; empty when nothing is open.
  virtual std::vector<float> takeCapture() = 0;
  virtual void stopCapture() = 0;
  // Plays a take (a WAV file's bytes) before it is kept.
  virtual void playTake(const std::string& wav) = 0;
  // Kept recordings are written atomically into the own-voices folder and used for the clip
  // from then on, in every scene; removing one brings back the shipped voice.
  virtual bool saveOwnVoice(const std::string& clip, const std::string& wav) = 0;
  virtual bool removeOwnVoice(const std::string& clip) = 0;
  virtual std::vector<std::string> ownVoices() = 0;
  // Those of ownVoices() whose recording cannot be played (the shipped voice is heard instead).
  virtual std::vector<std::string> unheardOwnVoices() { return {}; }
  // News of the calls above that came after they returned, oldest first, each handed out once.
  // Asked every frame while the own-voice screen is up. Default: none, all answers are at once.
  virtual std::vector<VoiceNews> voiceNews() { return {}; }
};

// No own voices: no clip to record, no microphone, nothing can be kept.
class NoVoiceRecorder final : public VoiceRecorder {
 public:
  std::vector<VoiceLine> voiceLines() override { return {}; }
  bool startCapture(int sampleRate, std::string& why) override {
    (void)sampleRate;
    why = "no microphone";
    return false;
  }
  std::vector<float> takeCapture() override { return {}; }
  void stopCapture() override {}
  void playTake(const std::string& wav) override { (void)wav; }
  bool saveOwnVoice(const std::string& clip, const std::string& wav) override {
    (void)clip;
    (void)wav;
    return false;
  }
  bool removeOwnVoice(const std::string& clip) override {
    (void)clip;
    return false;
  }
  std::vector<std::string> ownVoices() override { return {}; }
};

}  // namespace silabeo
