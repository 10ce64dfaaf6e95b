#include "hosts/common/voice_manifest.h"

#include <fstream>
#include <sstream>

namespace silabeo {

bool plainFileStem(const std::string& stem) {
  if (stem.empty() || stem == "." || stem == ".." || stem.size() > 200) return false;
  for (char c : stem)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return stem.find("..") == std::string::npos;
}

VoiceManifest VoiceManifest::read(const std::filesystem::path& file, Log& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::stringstream buf;
  buf << in.rdbuf();
  return parse(buf.str(), file.string(), log);
}

VoiceManifest VoiceManifest::parse(const std::string& text, const std::string& origin, Log& log) {
  VoiceManifest m;
  auto skip = [&](const std::string& why) {
    log.error(why);
    m.problems_.push_back(why);
  };
  std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);  // an editor's BOM
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::string where = origin + " line " + std::to_string(lineNo);
    std::size_t tab1 = line.find('\t');
    if (tab1 == std::string::npos) {
      skip(where + ": expected name<TAB>file<TAB>text; skipped");
      continue;
    }
    std::size_t tab2 = line.find('\t', tab1 + 1);
    std::string name = line.substr(0, tab1);
    std::string file = line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
    if (name.empty() || !plainFileStem(file)) {
      skip(where + ": the name is empty or the file \"" + file + "\" is not a plain file name; skipped");
      continue;
    }
    if (!m.files_.emplace(name, file).second) skip(where + ": clip \"" + name + "\" is listed twice; first kept");
  }
  return m;
}

std::optional<std::string> VoiceManifest::fileOf(const std::string& clip) const {
  auto it = files_.find(clip);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> VoiceManifest::names() const {
  std::vector<std::string> out;
  out.reserve(files_.size());
  for (const auto& [name, file] : files_) out.push_back(name);
  return out;
}

}  // namespace silabeo
