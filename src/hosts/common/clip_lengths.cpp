/*
 * Measures clips in two passes, first the names in the manifest and then the Ogg files in the
 * sounds folder, and gathers seconds by name. Both passes resolve names through ClipFiles.
 */
#include "hosts/common/clip_lengths.h"

#include <system_error>

#include "hosts/common/clip_files.h"
#include "hosts/common/ogg_length.h"

namespace silabeo {

namespace fs = std::filesystem;

std::map<std::string, float> ClipLengths::read(const fs::path& assets, Log& log) {
  std::map<std::string, float> out;
  ClipFiles files(assets, "", log);
  auto measure = [&](const std::string& clip) {
    // The first length found for a name stays.
    if (out.contains(clip)) return;
    if (auto file = files.find(clip); file && file->extension() == ".ogg")
      if (auto seconds = OggLength::ofFile(*file)) out[clip] = *seconds;
  };
  for (const std::string& clip : files.manifest().names()) measure(clip);
  std::error_code ec;
  // The stem is resolved again, so for a name outside the manifest voices/x.ogg is measured before
  // sounds/x.ogg. A missing folder sets `ec` and ends the loop without an error.
  for (fs::directory_iterator it(assets / "sounds", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".ogg") measure(it->path().stem().string());
  return out;
}

std::map<std::string, float> ClipLengths::read(const fs::path& assets) {
  Log quiet;
  return read(assets, quiet);
}

}  // namespace silabeo
