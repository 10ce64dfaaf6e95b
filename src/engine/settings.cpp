/*
 * Reads and writes a table of int or string values by key. A missing key, or one of the wrong type
 * for getInt or getString, reads as zero or empty, and a write passes the whole table to the saver
 * at once.
 */
#include "engine/settings.h"

namespace silabeo {

int Settings::getInt(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) return 0;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return 0;
}

std::string Settings::getString(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) return "";
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return "";
}

// A stored empty string or an int value also gives the fallback, not just a missing key.
std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  std::string v = getString(key);
  return v.empty() ? fallback : v;
}

bool Settings::getFlag(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) return false;
  if (const int* v = std::get_if<int>(&it->second)) return *v != 0;
  // Copied because it is lowercased in place: "TRUE" counts as set, while the string "2" does not,
  // though the int 2 does.
  std::string v = std::get<std::string>(it->second);
  for (char& c : v)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return v == "1" || v == "true" || v == "yes" || v == "on";
}

void Settings::setInt(const std::string& key, int value) {
  // Replaces the type along with the value, so getString on this key is empty afterwards.
  data_[key] = value;
  save();
}

void Settings::setString(const std::string& key, const std::string& value) {
  data_[key] = value;
  save();
}

void Settings::save() {
  if (saver_) saver_(data_);
}

}  // namespace silabeo
