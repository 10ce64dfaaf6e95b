// voices.tsv as a person may have edited it: every clip kept names a plain file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hosts/common/voice_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace silabeo;
  Log log;
  VoiceManifest m = VoiceManifest::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", log);
  for (const std::string& clip : m.names()) {
    auto file = m.fileOf(clip);
    if (!file || !plainFileStem(*file)) std::abort();
  }
  return 0;
}
