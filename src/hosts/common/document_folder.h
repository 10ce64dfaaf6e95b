// Keeps the game's small documents (the progress history) as text files in the data
// folder, each replaced atomically, and writes the files handed to the grown-up (exports).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/log.h"

namespace silabeo {

class DocumentFolder {
 public:
  static constexpr std::size_t kMaxBytes = 16u << 20;  // far beyond 2,000 games
  static constexpr int kMostExports = 999;               // of one name

  DocumentFolder(std::filesystem::path folder, Log& log);

  // <folder>/<name>.txt, without a byte-order mark. Absent: nullopt. One that cannot be read,
  // is no file, or is far too large to be ours, is logged and set aside (SetAside: time-stamped,
  // the newest few kept), so nothing in it is lost.
  std::optional<std::string> read(const std::string& name);
  // Writes <file>.tmp, flushes it to the disk and renames it over the file.
  bool write(const std::string& name, const std::string& text);
  // A new file named `name` in the folder (name-2, name-3 ... when that is taken: an export
  // never replaces another); its full path, or empty.
  std::string exportFile(const std::string& name, const std::string& text);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path pathOf(const std::string& name) const;

 private:
  void setAside(const std::filesystem::path& file, const std::string& why);
  std::filesystem::path folder_;
  Log& log_;
};

}  // namespace silabeo
