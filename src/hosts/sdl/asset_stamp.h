// Remembers that the assets passed the start-up check, so that it runs once per change.
// The stamp, a small file in the data folder, holds a fingerprint of every checked file's
// path, size and change time, and the clip lengths the check measured; while the files
// are unchanged a start needs no rasterising or reading of them at all.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace silabeo {

class AssetStamp {
 public:
  static std::string fingerprint(const std::vector<std::string>& pictures, const std::vector<std::string>& clips,
                                 const std::filesystem::path& assets, const std::filesystem::path& ownVoices);
  // The lengths kept with a stamp of this fingerprint; nothing when there is none, it is of
  // other files, or it cannot be read.
  static std::optional<std::map<std::string, float>> read(const std::filesystem::path& file,
                                                          const std::string& fingerprint);
  // Written aside and renamed over the old stamp; false when it could not be (then the next
  // start checks again).
  static bool write(const std::filesystem::path& file, const std::string& fingerprint,
                    const std::map<std::string, float>& lengths);
};

}  // namespace silabeo
