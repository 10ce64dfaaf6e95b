// What a host lends the App: one pointer per service it has (screen, sound, settings,
// documents, own voices, network, ads, device). An empty one is the service's null default.
#pragma once

#include "engine/ads.h"
#include "engine/device.h"
#include "engine/documents.h"
#include "engine/network.h"
#include "engine/screen.h"
#include "engine/settings_store.h"
#include "engine/speakers.h"
#include "engine/voice_recorder.h"

namespace silabeo {

// Every service must outlive the App it was lent to. Every callback a service hands back
// (web request completions, ad events) must be called on the thread that runs App::frame,
// between frames: the engine never locks.
struct Host {
  Screen* screen = nullptr;
  Speakers* speakers = nullptr;
  SettingsStore* settings = nullptr;
  Documents* documents = nullptr;
  VoiceRecorder* recorder = nullptr;
  Network* network = nullptr;
  AdService* ads = nullptr;
  Device* device = nullptr;
};

}  // namespace silabeo
