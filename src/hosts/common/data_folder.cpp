/*
 * Ties the parts of one data folder to a single path and log. The settings and documents are set
 * up at once, from `folder_`, which must stay declared before them.
 */
#include "hosts/common/data_folder.h"

namespace silabeo {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path folder, Log& log)
    : folder_(std::move(folder)), log_(log), settings_(folder_ / "settings.json", log), documents_(folder_, log) {}

ChildRecords* DataFolder::records() {
  // Made once: after a failed opening the object stays, and later calls return nullptr without
  // trying again.
  if (!records_) records_ = std::make_unique<SqliteRecords>((folder_ / SqliteRecords::kFileName).string(), log_);
  return records_->ok() ? records_.get() : nullptr;
}

fs::path DataFolder::ownVoicesFolder(const std::string& voicesDir) const {
  if (voicesDir.empty()) return folder_ / "voces";
  fs::path p(voicesDir);
  return p.is_absolute() ? p : folder_ / p;
}

}  // namespace silabeo
