/*
 * Loads and saves settings through one SettingsJson member, which remembers the entries it last
 * read or wrote. That is why load() has to come before save() if keys that are not settings are to
 * survive. Input that cannot be read or parsed is moved away and gives empty settings, while a
 * refused save leaves the file on disk alone.
 */
#include "hosts/common/settings_file.h"

#include "hosts/common/atomic_file.h"
#include "hosts/common/bounded_file.h"
#include "hosts/common/set_aside.h"

namespace silabeo {

namespace fs = std::filesystem;

SettingsFile::SettingsFile(fs::path file, Log& log) : file_(std::move(file)), log_(log) {}

std::vector<fs::path> SettingsFile::setAside() const { return SetAside::copies(file_); }

void SettingsFile::setAside(const std::string& why) {
  json_.clear();
  std::string failure;
  if (auto kept = SetAside::keep(file_, failure))
    log_.error("SettingsFile: " + file_.string() + " " + why + "; kept as " + kept->string() +
               ", starting with no settings");
  else
    log_.error("SettingsFile: " + file_.string() + " " + why + "; it could not be set aside (" + failure +
               "); starting with no settings");
}

SettingsData SettingsFile::load() {
  BoundedFile::Result got = BoundedFile::read(file_, kMostBytes);
  if (got.status == BoundedFile::Status::Absent) {
    // Nothing is logged or set aside here. The clearing is explicit because json_.read(), which
    // forgets earlier entries itself, is not reached.
    json_.clear();
    return {};
  }
  if (got.status != BoundedFile::Status::Read) {
    setAside(got.why);
    return {};
  }
  std::string why;
  std::optional<SettingsData> data = json_.read(got.bytes, log_, why);
  if (!data) {
    setAside(why);
    return {};
  }
  return *data;
}

bool SettingsFile::save(const SettingsData& data) {
  // This also replaces the entries json_ remembers, before the size check and the disk write, so
  // after a false return they match the refused data, not the file.
  std::string text = json_.write(data);
  // A file larger than load() reads would be set aside at the next start, and every setting lost.
  if (text.size() > kMostBytes) {
    log_.error("SettingsFile: the settings would take " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(kMostBytes) + " a settings file may hold; not saved, the stored settings are unchanged");
    return false;
  }
  std::string why;
  if (AtomicFile::write(file_, text, why)) return true;
  log_.error("SettingsFile: cannot save the settings: " + why + "; the stored settings are unchanged");
  return false;
}

}  // namespace silabeo
