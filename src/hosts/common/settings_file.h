// Keeps the stored settings on disk as one JSON object (see SettingsJson for what it holds).
// The file is replaced atomically on every save; a broken one is set aside, not trusted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "hosts/common/settings_json.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace silabeo {

class SettingsFile {
 public:
  // Far more than any publisher writes; a larger file is not a settings file.
  static constexpr std::size_t kMostBytes = 1 << 20;

  SettingsFile(std::filesystem::path file, Log& log);

  // An absent file reads as empty. A broken one (not JSON, not an object, unreadable, larger
  // than kMostBytes, or a pipe, device or folder in its place) is logged, set aside under a
  // name of its own (the newest few are kept) and reads as empty too, without blocking.
  SettingsData load();
  // Writes the settings atomically (AtomicFile), keeping every key of the file read by load()
  // that is not a setting exactly as it was. False, with a log line, when it failed or when the
  // text would be larger than load() reads back (then the old file stays as it was).
  bool save(const SettingsData& data);

  const std::filesystem::path& path() const { return file_; }
  // The broken files kept so far, oldest first.
  std::vector<std::filesystem::path> setAside() const;

 private:
  void setAside(const std::string& why);
  std::filesystem::path file_;
  Log& log_;
  SettingsJson json_;
};

}  // namespace silabeo
