// Addresses from a settings file: what may be opened or fetched is always a plain web or store
// address, and any address can be shown in a log line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace silabeo;
  std::string_view url(reinterpret_cast<const char*>(data), size);
  bool open = address::mayOpen(url), fetch = address::mayFetch(url);
  std::string scheme = address::scheme(url);
  if (fetch && !open) std::abort();
  if (open && scheme != "http" && scheme != "https" && scheme != "market") std::abort();
  if (fetch && scheme == "market") std::abort();
  if (open && (url.size() > address::kMostBytes || url.find_first_of(" \"'<>\\\t\r\n") != std::string_view::npos))
    std::abort();
  std::string shown = address::printable(url);
  for (unsigned char c : shown)
    if (c < 0x20 || c == 0x7f) std::abort();
  return 0;
}
