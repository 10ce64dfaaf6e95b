#include "hosts/common/data_folder.h"

namespace silabeo {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path folder, Log& log)
    : folder_(std::move(folder)), log_(log), settings_(folder_ / "settings.json", log), documents_(folder_, log) {}

fs::path DataFolder::ownVoicesFolder(const std::string& voicesDir) const {
  if (voicesDir.empty()) return folder_ / "voces";
  fs::path p(voicesDir);
  return p.is_absolute() ? p : folder_ / p;
}

}  // namespace silabeo
