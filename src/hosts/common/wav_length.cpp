/*
 * Works out how many seconds a WAV sound plays from its headers, without decoding it. ofFile()
 * loads the bytes and ofBytes() walks the chunks, where "fmt " must come before "data"; on failure
 * `why` gets a phrase that can follow the file's name.
 */
#include "hosts/common/wav_length.h"

#include <algorithm>
#include <cstdint>

#include "hosts/common/bounded_file.h"

namespace silabeo {

namespace {

// Lowest byte first: 44 AC 00 00 in hex gives 0xAC44, 44100. The caller checks that the bytes are
// there.
std::uint32_t little(std::string_view s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

}  // namespace

std::optional<float> WavLength::ofBytes(std::string_view b, std::string& why) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
    why = "is no WAV file";
    return std::nullopt;
  }
  std::uint32_t channels = 0, rate = 0, bits = 0, format = 0;
  bool haveFormat = false;
  // Chunks one after another, each padded to an even length; a cut-off last chunk counts
  // for what is there, as players do.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::string_view id = b.substr(at, 4);
    std::uint64_t size = little(b, at + 4, 4);
    std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) break;
      format = little(b, body, 2);
      channels = little(b, body + 2, 2);
      rate = little(b, body + 4, 4);
      bits = little(b, body + 14, 2);
      // The extensible form keeps the real format in the first two bytes of its subformat field,
      // 24 bytes into the chunk, hence the 26.
      if (format == kExtensible && size >= 26 && body + 26 <= b.size()) format = little(b, body + 24, 2);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) break;
      bool plain = (format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                   (format == kFloat && (bits == 32 || bits == 64));
      if (!plain || channels == 0 || channels > 64 || rate == 0 || rate > 768000) {
        why = "is no plain PCM sound (format " + std::to_string(format) + ", " + std::to_string(channels) +
              " channels, " + std::to_string(bits) + " bits, " + std::to_string(rate) + " Hz)";
        return std::nullopt;
      }
      std::uint64_t there = std::min<std::uint64_t>(size, b.size() - body);
      // 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, so 352800 bytes last 2
      // seconds.
      double perSecond = static_cast<double>(rate) * channels * (bits / 8);
      // Less than one sample for each channel counts as silence.
      if (there < static_cast<std::uint64_t>(channels) * (bits / 8)) {
        why = "holds no sound";
        return std::nullopt;
      }
      return static_cast<float>(static_cast<double>(there) / perSecond);
    }
    // An odd size has one padding byte: a body at 20 of size 5 puts the next chunk at 26.
    at = body + size + (size & 1);
    if (at < body) break;  // no wrap-around on a huge size
  }
  why = haveFormat ? "has no sound data" : "has no format chunk";
  return std::nullopt;
}

std::optional<float> WavLength::ofFile(const std::filesystem::path& file, std::string& why) {
  BoundedFile::Result got = BoundedFile::read(file, kMostBytes);
  if (got.status != BoundedFile::Status::Read) {
    why = got.status == BoundedFile::Status::Absent ? "is missing" : got.why;
    return std::nullopt;
  }
  return ofBytes(got.bytes, why);
}

}  // namespace silabeo
