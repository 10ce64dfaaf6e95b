// Keeps the stored settings on disk as one JSON object of integers and strings.
// The file is replaced atomically on every save; a broken one is set aside, not trusted.
#pragma once

#include <filesystem>

#include "platform/log.h"
#include "platform/settings.h"

namespace silabeo {

class SettingsFile {
 public:
  SettingsFile(std::filesystem::path file, Log& log);

  // An absent file reads as empty. An unreadable one is logged, renamed to <file>.bad
  // and reads as empty too; values of other types are logged and left out.
  SettingsData load();
  // Writes <file>.tmp, flushes it to the disk and renames it over the file, so a crash
  // at any point leaves either the old settings or the new ones. False when it failed.
  bool save(const SettingsData& data);

  const std::filesystem::path& path() const { return file_; }
  std::filesystem::path temporaryPath() const;
  std::filesystem::path setAsidePath() const;

 private:
  void setAside(const std::string& why);
  std::filesystem::path file_;
  Log& log_;
};

}  // namespace silabeo
