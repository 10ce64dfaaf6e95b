// Reads the index of spoken clips, assets/voices.tsv: the one reader every host uses.
// One line "name<TAB>file<TAB>text" per clip maps the name the game asks for to the
// stem of its file. An editor's byte-order mark and CR line ends are taken in stride;
// a name listed twice keeps its first line.
#pragma once

#include <cstddef>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/voice_recorder.h"
#include "engine/log.h"

namespace silabeo {

class VoiceManifest {
 public:
  static constexpr std::size_t kMostBytes = 4u << 20;  // thousands of clips
  VoiceManifest() = default;
  // A missing file is an empty manifest; a bad line is logged and skipped.
  static VoiceManifest read(const std::filesystem::path& file, Log& log);
  static VoiceManifest parse(const std::string& text, const std::string& origin, Log& log);

  std::optional<std::string> fileOf(const std::string& clip) const;
  // Every clip with its spoken text, in the manifest's order.
  const std::vector<std::pair<std::string, std::string>>& lines() const { return lines_; }
  // The same, as a host hands them to the own-voice screen.
  std::vector<VoiceLine> voiceLines() const;
  std::size_t size() const { return files_.size(); }
  // Every clip named, in name order.
  std::vector<std::string> names() const;
  // The lines that were skipped, as they were logged.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::map<std::string, std::string> files_;
  std::vector<std::pair<std::string, std::string>> lines_;
  std::vector<std::string> problems_;
};

// A name that can stand for one file inside a folder: no separators, no "..", no NUL.
bool plainFileStem(const std::string& stem);

}  // namespace silabeo
