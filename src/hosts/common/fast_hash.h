// A fast 64-bit hash of bytes (the XXH64 algorithm): names a picture's source and checks
// that a kept file reads back bit for bit. Not for secrets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace silabeo {

class FastHash {
 public:
  static std::uint64_t of(const void* bytes, std::size_t size, std::uint64_t seed = 0);
  static std::uint64_t of(std::string_view bytes, std::uint64_t seed = 0) {
    return of(bytes.data(), bytes.size(), seed);
  }
};

}  // namespace silabeo
