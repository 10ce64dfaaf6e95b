// Stored settings: integers and strings by key; absent keys read 0 and "".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace silabeo {

using SettingValue = std::variant<int, std::string>;
using SettingsData = std::map<std::string, SettingValue>;

class Settings {
 public:
  using Saver = std::function<void(const SettingsData&)>;

  Settings() = default;
  Settings(SettingsData data, Saver saver) : data_(std::move(data)), saver_(std::move(saver)) {}

  int getInt(const std::string& key) const;
  std::string getString(const std::string& key) const;
  // A string setting, or the fallback when it is absent or empty (addresses, ad units).
  std::string getString(const std::string& key, const std::string& fallback) const;
  bool has(const std::string& key) const { return data_.count(key) != 0; }
  // A switch the publisher sets by hand: an integer other than 0, or the text "1", "true",
  // "yes" or "on" in any case. Anything else, absent included, is off.
  bool getFlag(const std::string& key) const;

  // Each change is handed to the host at once, so nothing is lost if the app is killed.
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);

  const SettingsData& data() const { return data_; }

 private:
  void save();
  SettingsData data_;
  Saver saver_;
};

}  // namespace silabeo
