/*
 * Builds the lookup from clip name to file stem. read() fetches the bytes and parse() sorts out
 * the lines: a good one goes both into files_, ordered by name for fileOf() and names(), and into
 * lines_, which keeps the file's order and the spoken text. A bad one is reported and added to
 * problems_, and the rest still load.
 */
#include "hosts/common/voice_manifest.h"

#include "hosts/common/tsv_lines.h"
#include "engine/error_run.h"

#include "hosts/common/bounded_file.h"

namespace silabeo {

// Two dots in a row are refused anywhere, so "a..b" fails as ".." does; 200 bytes pass and 201 do
// not.
bool plainFileStem(const std::string& stem) {
  if (stem.empty() || stem == "." || stem == ".." || stem.size() > 200) return false;
  for (char c : stem)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return stem.find("..") == std::string::npos;
}

VoiceManifest VoiceManifest::read(const std::filesystem::path& file, Log& log) {
  BoundedFile::Result got = BoundedFile::read(file, kMostBytes);
  // Absence is normal and leaves no problem behind; any other failure to read is logged and
  // recorded.
  if (got.status == BoundedFile::Status::Absent) return {};
  if (got.status != BoundedFile::Status::Read) {
    VoiceManifest m;
    m.problems_.push_back(file.string() + " " + got.why);
    log.error("VoiceManifest: " + m.problems_.back() + "; no clip is listed");
    return m;
  }
  return parse(got.bytes, file.string(), log);
}

VoiceManifest VoiceManifest::parse(const std::string& text, const std::string& origin, Log& log) {
  VoiceManifest m;
  ErrorRun logged(log, "VoiceManifest: ", "broken lines", "; skipped");
  auto skip = [&](const std::string& why) {
    logged.error(why);
    m.problems_.push_back(why);
  };
  for (const TsvLine& line : TsvLines::of(text)) {
    // Said only of a broken line: a shipped manifest has hundreds of good ones.
    auto where = [&] { return origin + " line " + std::to_string(line.number); };
    if (line.fields.size() < 2) {
      skip(where() + ": expected name<TAB>file<TAB>text; skipped");
      continue;
    }
    const std::string& name = line.fields[0];
    const std::string& file = line.fields[1];
    if (name.empty() || !plainFileStem(file)) {
      skip(where() + ": the name is empty or the file \"" + file + "\" is not a plain file name; skipped");
      continue;
    }
    // emplace() leaves an existing key alone and says so. Skipping the rest keeps lines_ in step
    // with files_, one entry per clip.
    if (!m.files_.emplace(name, file).second) {
      skip(where() + ": clip \"" + name + "\" is listed twice; first kept");
      continue;
    }
    // The text is optional: two fields give an empty one, and fields after the third are ignored.
    m.lines_.emplace_back(name, line.fields.size() > 2 ? line.fields[2] : std::string());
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

std::vector<VoiceLine> VoiceManifest::voiceLines() const {
  std::vector<VoiceLine> out;
  out.reserve(lines_.size());
  for (const auto& [clip, text] : lines_) out.push_back({clip, text});
  return out;
}

}  // namespace silabeo
