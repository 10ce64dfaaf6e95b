// Reads a script file for a headless run, refusing what cannot be a script: an empty path,
// a folder, a file that cannot be read, or one larger than a script could sensibly be.
#pragma once

#include <cstddef>
#include <string>

namespace silabeo {

struct ScriptFile {
  std::string text;
  std::string error;  // empty when the text was read

  // At most this many bytes; an endless device stops the reading here, not at memory's end.
  static constexpr std::size_t kMaxBytes = 1 << 20;
  static ScriptFile read(const std::string& path);
};

}  // namespace silabeo
