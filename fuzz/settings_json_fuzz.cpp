// Settings text from a file a person may have broken: read, written back, read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hosts/common/settings_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace silabeo;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Log log;
  SettingsJson json;
  std::string why;
  auto read = json.read(text, log, why);
  if (!read) return 0;
  // What the program writes it must read back as the same settings.
  std::string written = json.write(*read);
  SettingsJson again;
  auto back = again.read(written, log, why);
  if (!back || *back != *read) std::abort();
  return 0;
}
