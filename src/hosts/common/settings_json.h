// Turns the text of a settings file into settings and back, keeping what it does not understand.
// Shared by every host: a file on the desktop, the browser's storage on the web.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/settings.h"

namespace silabeo {

class SettingsJson {
 public:
  // The settings in a JSON object: whole numbers that fit 32 bits, strings, and true/false as
  // 1/0 (a publisher's natural way to write a switch). Any other value is logged and not used,
  // but remembered for write(). Nothing, with `why`, when the text is no JSON object.
  std::optional<SettingsData> read(std::string_view text, Log& log, std::string& why);

  // The text to store for `data`: every key read before that `data` does not replace comes back
  // exactly as it was written, and so does a setting whose value has not changed.
  std::string write(const SettingsData& data);

  // Forgets what was read (the text was set aside, or there was none).
  void clear() { written_.clear(); }

 private:
  struct Entry {
    std::string text;                   // the value as it stands in the file
    std::optional<SettingValue> value;  // what it reads as, when it is a setting
  };
  std::map<std::string, Entry> written_;
};

}  // namespace silabeo
