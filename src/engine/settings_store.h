// The host's settings service: where the engine's Settings are read from once and written
// to after every change.
#pragma once

#include "engine/settings.h"

namespace silabeo {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual SettingsData loadSettings() = 0;
  virtual void saveSettings(const SettingsData& data) = 0;
};

// Nowhere to keep settings: every run starts from none, changes live in memory only.
class NoSettingsStore final : public SettingsStore {
 public:
  SettingsData loadSettings() override { return {}; }
  void saveSettings(const SettingsData& data) override { (void)data; }
};

}  // namespace silabeo
