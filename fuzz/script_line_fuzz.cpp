// A headless run's script file: any text parses into lines and errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  silabeo::parseScript(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
