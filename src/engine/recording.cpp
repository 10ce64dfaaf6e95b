/*
 * Turns raw float samples into a clip: trim cuts the silent ends, level sets the loudness from
 * speechRms, and wav packs the samples into bytes whose duration wavSeconds can read back. Silence
 * is judged by the RMS of 10 ms windows, with one threshold shared by trim and speechRms. The
 * methods keep no state between calls.
 */
#include "engine/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace silabeo {

namespace {

// 44100 Hz gives 441 samples. The minimum of 1 matters below 100 Hz, where a zero step would leave
// the window loops running forever.
std::size_t windowOf(int sampleRate) { return std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate) / 100); }

float windowRms(const std::vector<float>& s, std::size_t from, std::size_t n) {
  double sum = 0;
  std::size_t end = std::min(s.size(), from + n);
  for (std::size_t i = from; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
  return end > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(end - from))) : 0.0f;
}

void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}
std::uint32_t get32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  // The cast to unsigned char keeps bytes above 127 from spreading sign bits. The caller must
  // ensure that four bytes exist from at.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}
std::uint16_t get16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

}  // namespace

std::vector<float> Recording::trim(const std::vector<float>& s, int sampleRate) {
  if (sampleRate <= 0) return {};
  std::size_t w = windowOf(sampleRate);
  // These start values are crossed, so a take with no loud window ends with first >= last and
  // returns empty.
  std::size_t first = s.size(), last = 0;
  for (std::size_t at = 0; at < s.size(); at += w) {
    if (windowRms(s, at, w) < kSilence) continue;
    first = std::min(first, at);
    last = std::min(s.size(), at + w);
  }
  if (first >= last) return {};
  // At 16000 Hz this is 960 samples: sound from 1600 to 3360 is returned as 640 to 4320, limited
  // to the ends of the take.
  auto around = static_cast<std::size_t>(kKeepAround * static_cast<float>(sampleRate));
  first = first > around ? first - around : 0;
  last = std::min(s.size(), last + around);
  return {s.begin() + static_cast<std::ptrdiff_t>(first), s.begin() + static_cast<std::ptrdiff_t>(last)};
}

float Recording::speechRms(const std::vector<float>& s, int sampleRate) {
  std::size_t w = windowOf(sampleRate);
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t at = 0; at < s.size(); at += w) {
    float r = windowRms(s, at, w);
    if (r < kSilence) continue;
    std::size_t end = std::min(s.size(), at + w);
    for (std::size_t i = at; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
    // Counts only the samples of loud windows, so pauses do not lower the result.
    n += end - at;
  }
  return n > 0 ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

std::vector<float> Recording::level(const std::vector<float>& s, int sampleRate) {
  std::vector<float> out(s.size());
  double sum = 0;
  std::size_t n = 0;
  for (float v : s)
    if (std::isfinite(v)) {
      sum += static_cast<double>(v) * v;
      ++n;
    }
  // The speech level decides the gain; the windows of silence kept around it do not count.
  float rms = speechRms(s, sampleRate);
  // No window was loud enough, so the RMS of the whole take serves instead: 0.005 leads to a gain
  // of 32.
  if (rms <= 0 && n > 0) rms = static_cast<float>(std::sqrt(sum / static_cast<double>(n)));
  float gain = rms > 1e-6f ? kTargetRms / rms : 1.0f;
  gain = std::min(gain, 60.0f);  // a whisper is raised, a silent line is not made into hiss
  // Magnitudes up to 0.6 keep their value; 0.89 becomes 0.6 + 0.29 * tanh(1), about 0.82.
  constexpr float knee = 0.6f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float v = std::isfinite(s[i]) ? s[i] * gain : 0.0f;
    float a = std::fabs(v);
    // Above the knee the peaks bend smoothly towards kPeak instead of being cut flat.
    if (a > knee) a = knee + (kPeak - knee) * std::tanh((a - knee) / (kPeak - knee));
    out[i] = std::copysign(a, v);
  }
  return out;
}

std::string Recording::wav(const std::vector<float>& s, int sampleRate) {
  auto data = static_cast<std::uint32_t>(s.size() * 2);
  std::string out;
  out.reserve(44 + data);
  out += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 44 + data - 8.
  put32(out, 36 + data);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, data);
  for (float v : s) {
    // Clamping before scaling keeps the product within 16 bits; non-finite samples become silence.
    float c = std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f);
    auto q = static_cast<std::int16_t>(std::lround(c * 32767.0f));
    put16(out, static_cast<std::uint16_t>(q));
  }
  return out;
}

std::optional<float> Recording::wavSeconds(const std::string& b) {
  // The size test comes first because the fixed offsets read below need 44 bytes. A file with
  // another chunk layout is refused.
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 || b.compare(36, 4, "data") != 0)
    return std::nullopt;
  std::uint16_t channels = get16(b, 22), bits = get16(b, 34);
  std::uint32_t rate = get32(b, 24), data = get32(b, 40);
  // Fewer than 8 bits a sample would mean no bytes a second: a broken file, not an endless clip.
  double perSecond = static_cast<double>(rate) * channels * (bits / 8u);
  if (perSecond <= 0 || data > b.size() - 44) return std::nullopt;
  // 24000 data bytes at 8000 Hz, mono, 16 bits, make 24000 / 16000 = 1.5 seconds.
  return static_cast<float>(data / perSecond);
}

}  // namespace silabeo
