// Keeps the stored settings in the browser's storage as the desktop keeps its settings file:
// the same JSON object under one key (SettingsJson), and a broken value set aside under a key
// of its own (the newest few are kept) with the game starting from no settings.
#pragma once

#include <cstddef>
#include <string>

#include "hosts/common/settings_json.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace silabeo {

class WebSettings {
 public:
  static constexpr const char* kKey = "silabeo.settings";
  static constexpr std::size_t kMostBytes = 1 << 20;  // as the settings file
  static constexpr int kKept = 5;                      // set-aside copies, as the settings file

  explicit WebSettings(Log& log) : log_(log) {}

  SettingsData load();
  // False, with a log line, when the browser refused to store them.
  bool save(const SettingsData& data);

 private:
  void setAside(const std::string& why);
  Log& log_;
  SettingsJson json_;
};

}  // namespace silabeo
