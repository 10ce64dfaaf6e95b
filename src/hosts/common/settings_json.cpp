#include "hosts/common/settings_json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace silabeo {

using nlohmann::json;

namespace {

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipSpace(std::string_view t, std::size_t at) {
  while (at < t.size() && space(t[at])) ++at;
  return at;
}

// `at` is on an opening quote; the index just past the closing one.
std::size_t skipString(std::string_view t, std::size_t at) {
  for (++at; at < t.size(); ++at) {
    if (t[at] == '\\')
      ++at;
    else if (t[at] == '"')
      return at + 1;
  }
  return t.size();
}

// The text of each member's value in a JSON object already known to be valid, so that what the
// app does not understand is written back byte for byte. A repeated key keeps its last value,
// as the parser does.
std::map<std::string, std::string> memberTexts(std::string_view t) {
  std::map<std::string, std::string> out;
  std::size_t at = t.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  at = skipSpace(t, at);
  if (at >= t.size() || t[at] != '{') return out;
  ++at;
  for (;;) {
    at = skipSpace(t, at);
    if (at >= t.size() || t[at] != '"') return out;
    std::size_t keyEnd = skipString(t, at);
    std::string key = json::parse(t.substr(at, keyEnd - at)).get<std::string>();
    at = skipSpace(t, keyEnd);
    if (at >= t.size() || t[at] != ':') return out;
    at = skipSpace(t, at + 1);
    std::size_t start = at;
    int depth = 0;
    for (; at < t.size(); ++at) {
      char c = t[at];
      if (c == '"') {
        at = skipString(t, at) - 1;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        break;
      }
    }
    std::size_t end = at;
    while (end > start && space(t[end - 1])) --end;
    out[key] = std::string(t.substr(start, end - start));
    if (at >= t.size() || t[at] != ',') return out;
    ++at;
  }
}

std::optional<SettingValue> settingOf(const std::string& key, const json& value, Log& log) {
  if (value.is_boolean()) return SettingValue(value.get<bool>() ? 1 : 0);
  if (value.is_string()) return SettingValue(value.get<std::string>());
  if (value.is_number_integer()) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                           : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
    if (fits) return SettingValue(value.get<int>());
    log.error("SettingsJson: setting \"" + key + "\" is too large for a whole number; not used, kept in the file as it is");
    return std::nullopt;
  }
  log.error("SettingsJson: setting \"" + key + "\" is neither a whole number nor a string; not used, kept in the file as it is");
  return std::nullopt;
}

std::string textOf(const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  // Invalid UTF-8 in a stored string is replaced rather than stopping the save.
  return json(std::get<std::string>(value)).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::optional<SettingsData> SettingsJson::read(std::string_view text, Log& log, std::string& why) {
  written_.clear();
  // A text file holds no NUL; the parser would stop there and take the front half for the whole.
  if (text.find('\0') != std::string_view::npos) {
    why = "holds a NUL byte, so it is not a text file";
    return std::nullopt;
  }
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    why = text.empty() ? "is empty" : "is not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    why = "does not hold a JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> texts = memberTexts(text);
  SettingsData data;
  for (const auto& [key, value] : doc.items()) {
    Entry e{texts.count(key) ? texts[key] : value.dump(), settingOf(key, value, log)};
    if (e.value) data[key] = *e.value;
    written_[key] = std::move(e);
  }
  return data;
}

std::string SettingsJson::write(const SettingsData& data) {
  std::map<std::string, Entry> next;
  for (const auto& [key, entry] : written_)
    if (!entry.value) next[key] = entry;  // not a setting: the app never owns it
  for (const auto& [key, value] : data) {
    auto old = written_.find(key);
    bool same = old != written_.end() && old->second.value && *old->second.value == value;
    next[key] = same ? old->second : Entry{textOf(value), value};
  }
  std::string out = "{";
  const char* sep = "\n";
  for (const auto& [key, entry] : next) {
    out += sep;
    out += "  " + json(key).dump(-1, ' ', false, json::error_handler_t::replace) + ": " + entry.text;
    sep = ",\n";
  }
  out += next.empty() ? "}\n" : "\n}\n";
  written_ = std::move(next);
  return out;
}

}  // namespace silabeo
