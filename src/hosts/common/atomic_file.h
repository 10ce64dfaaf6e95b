// Replaces a file's bytes all at once: a crash at any moment leaves the old bytes or the new ones.
// Used for every file the app writes (settings, history, takes, exports, caches).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace silabeo {

class AtomicFile {
 public:
  // Kept: the user's own (settings, history, takes, exports) is flushed to the disk before it
  // takes the file's name. Cache: what can be made again is only renamed into place.
  enum class Durability { Kept, Cache };
  // Replace: the new bytes take the file's name. New: a file already there is never touched,
  // and the write fails with `exists` set.
  enum class Mode { Replace, New };

  // Makes the file's folder if needed, writes a temporary file of its own beside the file
  // (<file>.tmp-<random>, created exclusively, never through a symbolic link), renames it
  // over the file and flushes the folder. On failure the file is as it was, no temporary
  // file is left, and `why` says what failed in words a person can act on.
  static bool write(const std::filesystem::path& file, std::string_view bytes, std::string& why,
                    Durability durability = Durability::Kept, Mode mode = Mode::Replace, bool* exists = nullptr);

  // Whether `candidate` is one of the temporary files write() makes for `file`.
  static bool isTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate);
  // Temporary files of `file` left by a run that was killed while writing, older than an hour.
  static void removeStale(const std::filesystem::path& file);
};

}  // namespace silabeo
