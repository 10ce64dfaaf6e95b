#include "hosts/common/ogg_length.h"

#include <cstdint>
#include <string>

#include "hosts/common/bounded_file.h"

namespace silabeo {

namespace {

constexpr std::size_t kPageHeader = 27;  // "OggS", version, type, granule, serial, sequence, CRC, segments

std::uint64_t little(std::string_view s, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

bool pageAt(std::string_view s, std::size_t at) {
  return at + kPageHeader <= s.size() && s.substr(at, 4) == "OggS" && s[at + 4] == 0;
}

}  // namespace

std::optional<float> OggLength::ofBytes(std::string_view head, std::string_view tail) {
  // Identification header: the first packet of the first page.
  if (!pageAt(head, 0)) return std::nullopt;
  std::size_t segments = static_cast<unsigned char>(head[26]);
  std::size_t packet = kPageHeader + segments;
  if (packet + 16 > head.size()) return std::nullopt;
  if (head[packet] != 1 || head.substr(packet + 1, 6) != "vorbis") return std::nullopt;
  std::uint64_t serial = little(head, 14, 4);
  auto rate = static_cast<std::uint32_t>(little(head, packet + 12, 4));
  if (rate == 0) return std::nullopt;

  // The last page of the same stream whose granule position is set.
  // Backwards from the last place a page header fits, stopping only where an "O" is.
  if (tail.size() < kPageHeader) return std::nullopt;
  for (std::size_t at = tail.size() - kPageHeader + 1; at-- > 0;) {
    at = tail.rfind('O', at);
    if (at == std::string_view::npos) break;
    if (!pageAt(tail, at)) continue;
    std::uint64_t granule = little(tail, at + 6, 8);
    if (granule == ~std::uint64_t{0} || little(tail, at + 14, 4) != serial) continue;
    return static_cast<float>(static_cast<double>(granule) / rate);
  }
  return std::nullopt;
}

std::optional<float> OggLength::ofFile(const std::filesystem::path& file) {
  BoundedFile::Result got = BoundedFile::read(file, kMostBytes);
  if (got.status != BoundedFile::Status::Read) return std::nullopt;
  std::string_view all = got.bytes;
  return ofBytes(all.substr(0, kHead), all.substr(all.size() - std::min(all.size(), kTail)));
}

}  // namespace silabeo
