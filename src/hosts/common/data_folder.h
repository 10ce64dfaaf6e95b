// The user's data folder as every host with a disk keeps it: the settings file, the documents
// (history, exports), the children's records database and the folder of the parent's own
// recordings. One code path for the desktop and for a headless run given --data-dir.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "hosts/common/document_folder.h"
#include "hosts/common/own_voices.h"
#include "hosts/common/settings_file.h"
#include "hosts/common/sqlite_records.h"
#include "engine/log.h"

namespace silabeo {

class DataFolder {
 public:
  DataFolder(std::filesystem::path folder, Log& log);

  const std::filesystem::path& path() const { return folder_; }
  Log& log() const { return log_; }
  SettingsFile& settings() { return settings_; }
  DocumentFolder& documents() { return documents_; }
  // The children's records in <data>/silabeo.db, opened at the first call; nullptr when no
  // database can be had there (the history then stays in its text document).
  ChildRecords* records();

  // The folder of own recordings: `voices.dir` when set (a relative one inside the data folder,
  // never the working folder), else <data>/voces. Nothing is made here: OwnVoices makes it
  // when the first take is kept.
  std::filesystem::path ownVoicesFolder(const std::string& voicesDir) const;

 private:
  std::filesystem::path folder_;
  Log& log_;
  SettingsFile settings_;
  DocumentFolder documents_;
  std::unique_ptr<SqliteRecords> records_;
};

}  // namespace silabeo
