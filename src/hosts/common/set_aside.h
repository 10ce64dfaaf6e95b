// Keeps a broken file out of the way under a name of its own, so nothing in it is lost.
// Each one gets the time it was set aside; only the newest few are kept.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace silabeo {

class SetAside {
 public:
  static constexpr std::size_t kKept = 5;

  // Renames <file> to <file>.bad-<UTC time>[-n] and removes the oldest such copies beyond
  // `kept`. The new name, or nothing with `why` when the file could not be moved.
  static std::optional<std::filesystem::path> keep(const std::filesystem::path& file, std::string& why,
                                                   std::size_t kept = kKept, std::time_t now = std::time(nullptr));

  // The copies kept for a file, oldest first.
  static std::vector<std::filesystem::path> copies(const std::filesystem::path& file);
};

}  // namespace silabeo
