// Replaces a file's bytes all at once: a crash at any moment leaves the old bytes or the new ones.
// Used for every file the app keeps for the user (settings, history).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace silabeo {

class AtomicFile {
 public:
  // Makes the file's folder if needed, writes <file>.tmp, flushes it to the disk, renames it
  // over the file and flushes the folder. On failure the file is as it was, no temporary file
  // is left, and `why` says what failed in words a person can act on.
  static bool write(const std::filesystem::path& file, std::string_view bytes, std::string& why);

  static std::filesystem::path temporaryPath(const std::filesystem::path& file);
};

}  // namespace silabeo
