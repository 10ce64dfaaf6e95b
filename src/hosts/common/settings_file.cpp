#include "hosts/common/settings_file.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace silabeo {

namespace fs = std::filesystem;
using nlohmann::json;

SettingsFile::SettingsFile(fs::path file, Log& log) : file_(std::move(file)), log_(log) {}

fs::path SettingsFile::temporaryPath() const { return fs::path(file_.string() + ".tmp"); }
fs::path SettingsFile::setAsidePath() const { return fs::path(file_.string() + ".bad"); }

void SettingsFile::setAside(const std::string& why) {
  std::error_code ec;
  fs::rename(file_, setAsidePath(), ec);
  if (ec)
    log_.error("settings file " + file_.string() + " " + why + "; it could not be set aside (" + ec.message() +
               "); starting with no settings");
  else
    log_.error("settings file " + file_.string() + " " + why + "; kept as " + setAsidePath().string() +
               ", starting with no settings");
}

SettingsData SettingsFile::load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return {};

  std::string text;
  std::FILE* f = std::fopen(file_.c_str(), "rb");
  if (f == nullptr) {
    setAside("cannot be opened");
    return {};
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (readError) {
    setAside("cannot be read");
    return {};
  }

  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    setAside(text.empty() ? "is empty" : "is not valid JSON");
    return {};
  }
  if (!doc.is_object()) {
    setAside("does not hold a JSON object");
    return {};
  }

  SettingsData data;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_number_integer()) {
      constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
      bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                             : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
      if (fits)
        data[key] = value.get<int>();
      else
        log_.error("setting \"" + key + "\" is too large for a whole number; left out");
      continue;
    }
    if (value.is_string()) {
      data[key] = value.get<std::string>();
      continue;
    }
    log_.error("setting \"" + key + "\" is neither a whole number nor a string; left out");
  }
  return data;
}

bool SettingsFile::save(const SettingsData& data) {
  json doc = json::object();
  for (const auto& [key, value] : data) {
    if (const int* i = std::get_if<int>(&value))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(value);
  }
  // Invalid UTF-8 in a stored string is replaced rather than stopping the save.
  std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);

  fs::path tmp = temporaryPath();
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (f == nullptr) {
    log_.error("cannot write the settings to " + tmp.string() + "; the stored settings are unchanged");
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
  ok = ::fsync(fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    log_.error("writing the settings to " + tmp.string() + " failed; the stored settings are unchanged");
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, file_, ec);
  if (ec) {
    log_.error("cannot replace " + file_.string() + " (" + ec.message() + "); the stored settings are unchanged");
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace silabeo
