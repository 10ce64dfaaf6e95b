/*
 * Loads and saves the settings as one JSON text in the page's storage. A text that is too large or
 * cannot be read goes through setAside(), and load() then returns default settings.
 */
#include "hosts/web/web_settings.h"

#include <optional>

#include "hosts/web/page_calls.h"

namespace silabeo {

void WebSettings::setAside(const std::string& why) {
  json_.clear();
  char kept[128] = {0};
  // After the call below, kept holds the copy's name on success and the reason on failure.
  std::string where = std::string("WebSettings: the settings in the browser's storage (") + kKey + ") ";
  if (silabeo_page_storage_set_aside(kKey, kKept, kept, sizeof kept) != 0)
    log_.error(where + why + "; kept as " + kept + ", starting with no settings");
  else
    log_.error(where + why + "; they could not be set aside (" + kept + "); starting with no settings");
}

SettingsData WebSettings::load() {
  std::optional<std::string> text = takePageText(silabeo_page_storage_get(kKey));
  // Nothing stored is no error: defaults, with no log line and nothing set aside.
  if (!text) {
    json_.clear();
    return {};
  }
  // Checked before parsing. A text of exactly 1048576 bytes is still read.
  if (text->size() > kMostBytes) {
    setAside("are larger than " + std::to_string(kMostBytes) + " bytes");
    return {};
  }
  std::string why;
  std::optional<SettingsData> data = json_.read(*text, log_, why);
  if (!data) {
    setAside(why);
    return {};
  }
  return *data;
}

bool WebSettings::save(const SettingsData& data) {
  char why[256] = {0};
  if (silabeo_page_storage_put(kKey, json_.write(data).c_str(), why, sizeof why) != 0) return true;
  log_.error(std::string("WebSettings: cannot save the settings: ") + why + "; the stored settings are unchanged");
  return false;
}

}  // namespace silabeo
